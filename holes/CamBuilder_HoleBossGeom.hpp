#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_UdeTextArray.hpp"
#include "lurrin/csys.hpp"

#include <vector>

class PARAM;
class SELECT_OBJECT;
class UICOMPJA_list;
struct CMEM_pool_s;
namespace Cam {
class IFeature;
class IFeatureSet;
class IFeatureSetMutator;
class IThreadTable;
} // namespace Cam

namespace VORN::CamBuilder {

extern MERROW_API int HoleBossGeomClassId;
class HoleBossSet;

// Which kind of set the geometry holds: 0 hole, 1 boss, 2 threaded hole, 3 threaded boss.
enum JA_HOLE_BOSS_GEOM_hole_boss_types : int {};
// Where thread form and pitch come from: 1, 2 or 3.
enum JA_HOLE_BOSS_GEOM_form_pitch_types : int {};
// Thread rotation, 0 or 1.
enum JA_HOLE_BOSS_GEOM_rotation_types : int {};
// Thread forms as the automation layer numbers them, 0 to 17 (17: user-defined).
enum JA_HOLE_BOSS_GEOM_form_types : int {};
// Point-ordering level: 1 asks for the optimised order.
enum JA_HOLE_BOSS_GEOM_optimization_types : int {};
// Depth limit of the holes: 0 through, 1 blind, 2 mixed.
enum JA_HOLE_BOSS_GEOM_depth_limit_types : int {};

// The hole and boss geometry of a feature operation: its machining features (item 7239) read once, at creation,
// into sets of four kinds, one list each; the commit builds a new feature set from the sets of the kind in force.
class MERROW_API HoleBossGeom : public CamCiBaseBuilder {
    MERROW_OM_CLASS(HoleBossGeom);

public:
    // The user-defined form: 17 as the automation layer numbers it, 20 in the library's numbering.
    static constexpr int kUserDefinedForm = 17;
    static constexpr int kUserDefinedLibraryForm = 20;

    char* ask_journal_class_name() override;
    using CamCiBaseBuilder::GetParamObject;
    // Read once, at creation: a refresh reads nothing.
    void UpdateData() override {}
    void Initialize() override {}
    int validate_nothrow() override;
    // Writes the dialog items, then replaces the feature set of item 7239 by one built from the sets, unless it
    // equals the old one; nothing while item 7239 does not apply or is inherited.
    void CommitToImpl() override;
    // The pool and the texts named are the original's: the copy takes copies of the texts and makes its own pool
    // on request.
    void post_copy() override;

    // The kind, the form-and-pitch source and the common thread values from item 7240 and the first feature (or,
    // without features, items 7241 to 7244); true.
    virtual bool SetCommonParameters(Cam::IFeatureSet* set);
    // The sets of the kind in force, in list order, in a host-heap array the caller frees with SM_free (null when
    // none); an element that is no set is null.
    virtual void GetSetBuilder(int* count, HoleBossSet*** sets);
    // The list of the kind in force; null for another kind.
    virtual UICOMPJA_list* GetJAList();
    // Over an array of sets; null elements are passed over, and fewer than two sets are uniform.
    virtual bool IsThreadPitchUniform(HoleBossSet** sets, int count);
    virtual bool IsRotationUniform(HoleBossSet** sets, int count);
    virtual bool IsFormUniform(HoleBossSet** sets, int count);
    virtual bool IsDepthLimitUniform(HoleBossSet**, int) { return true; }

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
    // The number of sets of the kind in force.
    virtual int GetFeatureCount();
    // Displays the entities of the sets in force and each set's number at its axis origin.
    virtual void Highlight();
    // Orders the sets in force for short travel between them.
    virtual void ReorderList();

    // A set of the caller's picked entities, or an empty one; value is its depth.
    HoleBossSet* CreateHoleBossSet(const std::vector<tag_t>& entities, double value);
    // The depth limit the sets in force share: 0 without sets, 2 when they differ.
    JA_HOLE_BOSS_GEOM_depth_limit_types GetDepthLimit();
    // Gives every set in force the limit; 2 changes nothing.
    void SetDepthLimit(JA_HOLE_BOSS_GEOM_depth_limit_types limit);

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
    JA_HOLE_BOSS_GEOM_optimization_types GetOptimization() const { return m_optimization; }
    void SetOptimization(JA_HOLE_BOSS_GEOM_optimization_types level)
    {
        merrow::glue::Store(this, m_optimization, level);
    }
    bool GetIsChanged() const { return m_isChanged; }
    void SetIsChanged(bool changed) { merrow::glue::Store(this, m_isChanged, changed); }
    bool IsPitchChanged() const { return m_pitchChanged; }
    void SetPitchChanged(bool changed) { merrow::glue::Store(this, m_pitchChanged, changed); }
    bool IsRotationChanged() const { return m_rotationChanged; }
    void SetRotationChanged(bool changed) { merrow::glue::Store(this, m_rotationChanged, changed); }
    bool IsFormChanged() const { return m_formChanged; }
    void SetFormChanged(bool changed) { merrow::glue::Store(this, m_formChanged, changed); }
    UICOMPJA_list* GetHoleJaList() const;
    UICOMPJA_list* GetBossJaList() const;
    UICOMPJA_list* GetThreadHoleJaList() const;
    UICOMPJA_list* GetThreadBossJaList() const;
    SELECT_OBJECT* GetSelection() const;
    void SetSelection(SELECT_OBJECT* selection);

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
    ~HoleBossGeom() override;
    // A null PARAM raises 3775002. Makes the four lists and a set of each hole or boss feature of item 7239.
    void InitCreate(PARAM* param);

private:
    void SetNth(const OM::AttributeId& att, OM::Vla<char*>& array, int i, const char* text)
    {
        m_texts.Set(this, att, array, i, text);
    }
    // The geometry's own pool, made on the first request; it goes with the object itself (an undo may bring the
    // object back after its destruction).
    virtual CMEM_pool_s* GetMemoryPool();
    // The sets in force, null elements left out.
    std::vector<HoleBossSet*> Sets();
    // A set of the feature, in its list; nothing for a feature that is neither hole nor boss or links nothing.
    void ReadFeature(Cam::IFeature* feature);
    void UpdateDialogMemory(PARAM* param);
    // A new feature of the kind in force and the set's depth limit; null when the kind has none or the factory
    // made none.
    Cam::IFeature* CreateFeature(HoleBossSet* set);
    void UpdateFeature(Cam::IFeature* feature, HoleBossSet* set);
    // Puts the new set (null: none) in place of the old one unless they are equal, and discards the other.
    void UpdateFeatureContainer(PARAM* param, Cam::IFeatureSetMutator* made);

#define HoleBossGeom_ATTRIBUTES(A)                                                                                   \
    A(JA_HOLE_BOSS_GEOM_hole_boss_types, holeBossType)                                                               \
    A(JA_HOLE_BOSS_GEOM_form_pitch_types, formPitch)                                                                 \
    A(int, formStandard)                                                                                             \
    A(char*, formUserDefined)                                                                                        \
    A(bool, formIsTapered)                                                                                           \
    A(double, pitch)                                                                                                 \
    A(JA_HOLE_BOSS_GEOM_rotation_types, rotation)                                                                    \
    A(CMEM_pool_s*, memoryPool)                                                                                      \
    A(bool, isChanged)                                                                                               \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, holeJaList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                      \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, bossJaList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                      \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, threadHoleJaList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, threadBossJaList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                \
    A(OM::Ref<SELECT_OBJECT>, selection, MERROW_ALLOWED("VORN::SELECT_OBJECT"))                                      \
    A(OM::Vla<char*>, threadHoleForm)                                                                                \
    A(OM::Vla<char*>, threadBossForm)                                                                                \
    A(OM::Vla<char*>, threadHoleSize)                                                                                \
    A(OM::Vla<char*>, threadBossSize)                                                                                \
    A(OM::Vla<char*>, threadHoleRadialEngage)                                                                        \
    A(bool, pitchChanged)                                                                                            \
    A(bool, rotationChanged)                                                                                         \
    A(bool, formChanged)                                                                                             \
    A(JA_HOLE_BOSS_GEOM_optimization_types, optimization)
    MERROW_ATTRIBUTES(HoleBossGeom_ATTRIBUTES);
#define HoleBossGeom_KEPT(K) K(owned, texts) K(owned, ownPool)
    MERROW_KEPT(HoleBossGeom_KEPT);

    // Not an attribute: the texts of the five text arrays.
    UdeTextArray m_texts;
    // Not an attribute: the pool this geometry made. An undo may take m_memoryPool back; the pool goes only with
    // the object itself.
    CMEM_pool_s* m_ownPool = nullptr;
};

class MERROW_API HoleBossGeomFactory {
public:
    static HoleBossGeom* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
