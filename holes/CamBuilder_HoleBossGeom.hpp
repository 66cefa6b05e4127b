#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_UdeTextArray.hpp"
#include "lurrin/csys.hpp"

class PARAM;
namespace Cam {
class IThreadTable;
}

namespace VORN::CamBuilder {

extern MERROW_API int HoleBossGeomClassId;

// Which kind of set the geometry holds: 0 hole, 1 boss, 2 threaded hole, 3 threaded boss.
enum JA_HOLE_BOSS_GEOM_hole_boss_types : int {};
// Where thread form and pitch come from: 1, 2 or 3.
enum JA_HOLE_BOSS_GEOM_form_pitch_types : int {};
// Thread rotation, 0 or 1.
enum JA_HOLE_BOSS_GEOM_rotation_types : int {};
// Thread forms as the automation layer numbers them, 0 to 17 (17: user-defined).
enum JA_HOLE_BOSS_GEOM_form_types : int {};

// The hole and boss geometry of a feature operation.
class MERROW_API HoleBossGeom : public CamCiBaseBuilder {
    MERROW_OM_CLASS(HoleBossGeom);

public:
    // The user-defined form: 17 as the automation layer numbers it, 20 in the library's numbering.
    static constexpr int kUserDefinedForm = 17;
    static constexpr int kUserDefinedLibraryForm = 20;

    char* ask_journal_class_name() override;
    using CamCiBaseBuilder::GetParamObject;

    // A new system on a transform of the work part, a copy of the PARAM's item 59 when that has a transform.
    virtual CSYSTEM* CreateCSYS();
    // Copies origin and axes of one system's transform into the other's; false when either has none.
    virtual bool CopyCSYS(CSYSTEM* from, CSYSTEM* to);
    // The index of the size among the threaded kind's sizes; 0 when it is none of them.
    virtual int GetThreadSizeIndex(const char* size);
    // The form in force, as the automation layer numbers it.
    virtual JA_HOLE_BOSS_GEOM_form_types GetFormStandard();
    // Stores the form in the library's numbering, without an undo log.
    virtual void SetFormStandard(JA_HOLE_BOSS_GEOM_form_types form);
    // The thread table of the threaded kind; null for the others.
    virtual Cam::IThreadTable* GetThreadTable();
    // Automation form to library form and back.
    virtual void MapJaFormToTlForm(int jaForm, int& tlForm);
    virtual void MapTlFormToJaForm(int tlForm, int& jaForm);

    JA_HOLE_BOSS_GEOM_hole_boss_types GetHoleBossType() const { return m_holeBossType; }
    void SetHoleBossType(JA_HOLE_BOSS_GEOM_hole_boss_types type) { merrow::glue::Store(this, m_holeBossType, type); }
    JA_HOLE_BOSS_GEOM_form_pitch_types GetFormPitch() const { return m_formPitch; }
    void SetFormPitch(JA_HOLE_BOSS_GEOM_form_pitch_types formPitch)
    {
        merrow::glue::Store(this, m_formPitch, formPitch);
    }
    // The form in the library's numbering, as stored.
    int GetFormStandardValue() const { return m_formStandard; }
    void SetFormStandardValue(int form) { merrow::glue::Store(this, m_formStandard, form); }
    const char* GetFormUserDefined() const { return merrow::glue::Text(m_formUserDefined); }
    void SetFormUserDefined(const char* name) { merrow::glue::StoreText(this, m_formUserDefined, name); }
    bool GetFormIsTapered() const { return m_formIsTapered; }
    void SetFormIsTapered(bool tapered) { merrow::glue::Store(this, m_formIsTapered, tapered); }
    double GetPitch() const { return m_pitch; }
    void SetPitch(double pitch) { merrow::glue::Store(this, m_pitch, pitch); }
    JA_HOLE_BOSS_GEOM_rotation_types GetRotation() const { return m_rotation; }
    void SetRotation(JA_HOLE_BOSS_GEOM_rotation_types rotation) { merrow::glue::Store(this, m_rotation, rotation); }

    // The caller's lists of thread forms, sizes and radial engagements: "" and 0 while unset; an index equal to the
    // count appends, one beyond raises the object manager's index error.
    const char* GetNthHoleForm(int i) const { return UdeTextArray::Get(m_threadHoleForm, i); }
    void SetNthHoleForm(int i, const char* text) { SetNth(m_threadHoleFormAttId, m_threadHoleForm, i, text); }
    int GetNumHoleForm() const { return m_threadHoleForm.size(); }
    void SetNumHoleForm(int n) { UdeTextArray::SetLength(this, m_threadHoleFormAttId, n); }
    const char* GetNthBossForm(int i) const { return UdeTextArray::Get(m_threadBossForm, i); }
    void SetNthBossForm(int i, const char* text) { SetNth(m_threadBossFormAttId, m_threadBossForm, i, text); }
    int GetNumBossForm() const { return m_threadBossForm.size(); }
    void SetNumBossForm(int n) { UdeTextArray::SetLength(this, m_threadBossFormAttId, n); }
    const char* GetNthHoleSize(int i) const { return UdeTextArray::Get(m_threadHoleSize, i); }
    void SetNthHoleSize(int i, const char* text) { SetNth(m_threadHoleSizeAttId, m_threadHoleSize, i, text); }
    int GetNumHoleSize() const { return m_threadHoleSize.size(); }
    void SetNumHoleSize(int n) { UdeTextArray::SetLength(this, m_threadHoleSizeAttId, n); }
    const char* GetNthBossSize(int i) const { return UdeTextArray::Get(m_threadBossSize, i); }
    void SetNthBossSize(int i, const char* text) { SetNth(m_threadBossSizeAttId, m_threadBossSize, i, text); }
    int GetNumBossSize() const { return m_threadBossSize.size(); }
    void SetNumBossSize(int n) { UdeTextArray::SetLength(this, m_threadBossSizeAttId, n); }
    const char* GetNthHoleRadialEngage(int i) const { return UdeTextArray::Get(m_threadHoleRadialEngage, i); }
    void SetNthHoleRadialEngage(int i, const char* text)
    {
        SetNth(m_threadHoleRadialEngageAttId, m_threadHoleRadialEngage, i, text);
    }
    int GetNumHoleRadialEngage() const { return m_threadHoleRadialEngage.size(); }
    void SetNumHoleRadialEngage(int n) { UdeTextArray::SetLength(this, m_threadHoleRadialEngageAttId, n); }

protected:
    HoleBossGeom(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    void SetNth(const OM::AttributeId& att, OM::Vla<char*>& array, int i, const char* text)
    {
        m_texts.Set(this, att, array, i, text);
    }

#define HoleBossGeom_ATTRIBUTES(A)                                                                                   \
    A(JA_HOLE_BOSS_GEOM_hole_boss_types, holeBossType)                                                               \
    A(JA_HOLE_BOSS_GEOM_form_pitch_types, formPitch)                                                                 \
    A(int, formStandard)                                                                                             \
    A(char*, formUserDefined)                                                                                        \
    A(bool, formIsTapered)                                                                                           \
    A(double, pitch)                                                                                                 \
    A(JA_HOLE_BOSS_GEOM_rotation_types, rotation)                                                                    \
    A(OM::Vla<char*>, threadHoleForm)                                                                                \
    A(OM::Vla<char*>, threadBossForm)                                                                                \
    A(OM::Vla<char*>, threadHoleSize)                                                                                \
    A(OM::Vla<char*>, threadBossSize)                                                                                \
    A(OM::Vla<char*>, threadHoleRadialEngage)
    MERROW_ATTRIBUTES(HoleBossGeom_ATTRIBUTES);

    // Not an attribute: the texts of the five text arrays.
    UdeTextArray m_texts;
};

class MERROW_API HoleBossGeomFactory {
public:
    static HoleBossGeom* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
