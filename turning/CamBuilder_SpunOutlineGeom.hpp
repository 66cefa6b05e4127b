#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

#include <vector>

class PARAM;
class FEATURE_RECORD;

// Creation methods of a spun outline: 0 none, 1 without section planes, 2 planes by angle, 3 planes by points,
// 4 (blank only) as the part.
enum PARAM_turn_spun_outline_type_t : int {};
// The dialog's order of the creation methods.
enum JA_CAM_SPUN_OUTLINE_GEOM_creation_types : int {};
enum PARAM_scs_type_t : int {};

namespace VORN::CamBuilder {

extern MERROW_API int SpunOutlineGeomClassId;

// The spun outline of a turning boundary, for the part (item 3450) or the blank (3451): the creation method and
// the section-plane rows by angle and by points.
class MERROW_API SpunOutlineGeom : public CamCiBaseBuilder {
    MERROW_OM_CLASS(SpunOutlineGeom);

public:
    char* ask_journal_class_name() override;
    // Reads the method and rows from the boundary's spun-outline parameters, else from its items.
    virtual void UpdateData();

    virtual int GetPlanesListCount(int method) const;
    virtual bool SetPlanesListCount(int method, int count);
    // The rows of the method into each non-null array; returns the row count.
    virtual int GetPlanesList(int method, double* startAngles, double* increments, int* numbers,
                              unsigned* points) const;
    virtual void SetPlanesList(int method, int count, const double* startAngles, const double* increments,
                               const int* numbers, const unsigned* points);
    virtual bool HasBoundary();
    virtual bool IsSpunOutlineForPart() const { return m_paramIndex == kPartIndex; }
    // The part's option, also on the blank's builder; a blank builder without part builder notes it.
    virtual int GetPartSpunOutlineOption();
    virtual bool HasPartPlaneDefinition() const;
    virtual bool HasValidDefinition() const { return GetPlanesListCount(m_spunOutlineOption) > 0; }
    virtual void GetDefaultSettings(double* startAngle, double* increment, int* number) const;
    virtual void GetCsysInfo(unsigned* tag, PARAM_scs_type_t* type);
    virtual JA_CAM_SPUN_OUTLINE_GEOM_creation_types GetUiOption() const;
    // Stores the option for dialog values 0 to 4; marks the builder for commit whatever the value.
    virtual void SetUiOption(JA_CAM_SPUN_OUTLINE_GEOM_creation_types option);

    int GetParamIndex() const { return m_paramIndex; }
    void SetParamIndex(int index) { merrow::glue::StoreValue(this, m_paramIndex, index); }
    // On the blank's builder: the part's one.
    SpunOutlineGeom* GetPartSpunOutline() const { return m_partSpunOutline.get(); }
    void SetPartSpunOutline(SpunOutlineGeom* part) { OM::SetReferencedObject(this, m_partSpunOutlineAttId, part); }
    PARAM_turn_spun_outline_type_t GetSpunOutlineOption() const { return m_spunOutlineOption; }
    void SetSpunOutlineOption(PARAM_turn_spun_outline_type_t option)
    {
        merrow::glue::StoreValue(this, m_spunOutlineOption, option);
    }
    bool GetDoCommit() const { return m_doCommit; }
    void SetDoCommit(bool on) { merrow::glue::StoreValue(this, m_doCommit, on); }
    bool IsGeneratedFailure() const { return m_generatedFailure; }
    void SetGeneratedFailure(bool on) { merrow::glue::StoreValue(this, m_generatedFailure, on); }
    bool GetDelFeatureOnDestroy() const { return m_delFeatureOnDestroy; }
    void SetDelFeatureOnDestroy(bool on) { merrow::glue::StoreValue(this, m_delFeatureOnDestroy, on); }

    static constexpr int kPartIndex = 3450;
    static constexpr int kBlankIndex = 3451;

protected:
    SpunOutlineGeom(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, int paramIndex);

private:
#define SpunOutlineGeom_ATTRIBUTES(A)                                                                                 \
    A(OM::Vla<double>, startAngle)                                                                                    \
    A(OM::Vla<double>, incrementForAngle)                                                                             \
    A(OM::Vla<int>, numOfPlanesForAngle)                                                                              \
    A(OM::Vla<tag_t>, points)                                                                                         \
    A(OM::Vla<double>, incrementForPoint)                                                                             \
    A(OM::Vla<int>, numOfPlanesForPoint)                                                                              \
    A(OM::Ref<SpunOutlineGeom>, partSpunOutline, MERROW_ALLOWED("VORN::CamBuilder::SpunOutlineGeom"))                 \
    A(tag_t, feature)                                                                                                 \
    A(int, paramIndex)                                                                                                \
    A(PARAM_turn_spun_outline_type_t, spunOutlineOption)                                                              \
    A(bool, delFeatureOnDestroy)                                                                                      \
    A(bool, generatedFailure)                                                                                         \
    A(bool, doCommit)
    MERROW_ATTRIBUTES(SpunOutlineGeom_ATTRIBUTES);
};

class MERROW_API SpunOutlineGeomFactory {
public:
    static SpunOutlineGeom* Create(PARAM* param, int paramIndex);
};

} // namespace VORN::CamBuilder
