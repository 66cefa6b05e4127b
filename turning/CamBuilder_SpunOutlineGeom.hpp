#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

#include <vector>

class PARAM;
class FEATURE_RECORD;
class SPUNOUTLINE_parms;
struct SPUNOUTLINE_parms_data_s;

// Creation methods of a spun outline: 0 none, 1 without section planes, 2 planes by angle, 3 planes by points,
// 4 (blank only) as the part.
enum PARAM_turn_spun_outline_type_t : int {};
// The dialog's order of the creation methods.
enum JA_CAM_SPUN_OUTLINE_GEOM_creation_types : int {};
enum PARAM_scs_type_t : int {};

namespace VORN::CamBuilder {

extern MERROW_API int SpunOutlineGeomClassId;

// The spun outline of a turning boundary, for the part (item 3450) or the blank (3451): the creation method and
// the section-plane rows by angle and by points. Its commit generates or updates the outline's feature and keeps
// it in the boundary.
class MERROW_API SpunOutlineGeom : public CamCiBaseBuilder {
    MERROW_OM_CLASS(SpunOutlineGeom);

public:
    // The PARAM its rows belong to, for the dialog's row builders.
    using CamCiBaseBuilder::GetParamObject;
    char* ask_journal_class_name() override;
    void cascade_destroy() override;
    // 1630001 when its item index is no parameter item, 1630002 when that item applies and holds no int: what
    // the commit would raise on writing the method.
    int validate_nothrow() override;
    // Checks its item before it changes anything, even when validation is skipped.
    void CommitToImpl() override;
    // Reads the method and rows from the boundary's spun-outline parameters, else from its items.
    void UpdateData() override;

    virtual int GetPlanesListCount(int method) const;
    virtual bool SetPlanesListCount(int method, int count);
    // The rows of the method into each non-null array; returns the row count.
    virtual int GetPlanesList(int method, double* startAngles, double* increments, int* numbers,
                              unsigned* points) const;
    virtual void SetPlanesList(int method, int count, const double* startAngles, const double* increments,
                               const int* numbers, const unsigned* points);
    // The solid bodies of the boundary's part or blank; empty off a turning boundary.
    virtual std::vector<tag_t> GetSolidGeometry();
    virtual bool HasBoundary();
    // Generates or updates the outline's feature by the method; false when that failed.
    virtual bool GenerateSpunOutline(int method);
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
    // The feature this builder made, null when none (or when it is gone).
    FEATURE_RECORD* GetFeature() const;

    // The rows one by one: an index equal to the length appends, beyond it (or below 0) raises the object
    // manager's index error.
    double GetStartAngle(int index) const;
    void SetStartAngle(int index, double value);
    int GetStartAngleCount() const { return m_startAngle.size(); }
    void SetStartAngleCount(int count) { merrow::glue::SetLength(this, m_startAngleAttId, count); }
    double GetAngleIncrement(int index) const;
    void SetAngleIncrement(int index, double value);
    int GetAngleIncrementCount() const { return m_incrementForAngle.size(); }
    void SetAngleIncrementCount(int count) { merrow::glue::SetLength(this, m_incrementForAngleAttId, count); }
    int GetAngleNumberPlanes(int index) const;
    void SetAngleNumberPlanes(int index, int value);
    int GetAngleNumberPlanesCount() const { return m_numOfPlanesForAngle.size(); }
    void SetAngleNumberPlanesCount(int count) { merrow::glue::SetLength(this, m_numOfPlanesForAngleAttId, count); }
    tag_t GetPoints(int index) const;
    void SetPoints(int index, tag_t value);
    int GetPointsCount() const { return m_points.size(); }
    void SetPointsCount(int count) { merrow::glue::SetLength(this, m_pointsAttId, count); }
    double GetPointIncrement(int index) const;
    void SetPointIncrement(int index, double value);
    int GetPointIncrementCount() const { return m_incrementForPoint.size(); }
    void SetPointIncrementCount(int count) { merrow::glue::SetLength(this, m_incrementForPointAttId, count); }
    int GetPointNumberPlanes(int index) const;
    void SetPointNumberPlanes(int index, int value);
    int GetPointNumberPlanesCount() const { return m_numOfPlanesForPoint.size(); }
    void SetPointNumberPlanesCount(int count) { merrow::glue::SetLength(this, m_numOfPlanesForPointAttId, count); }

    static constexpr int kPartIndex = 3450;
    static constexpr int kBlankIndex = 3451;

protected:
    SpunOutlineGeom(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, int paramIndex);

private:
    // The parameters the record is compared with: the made feature's, else the boundary's; false for none.
    bool GetSpunOutlineParms(SPUNOUTLINE_parms& parms);
    // The feature to update: the made one, else the boundary's.
    FEATURE_RECORD* GetSpunOutlineFeature();
    bool DoGenerate(const SPUNOUTLINE_parms_data_s& data);
    void StoreFeature();
    bool HasParmsChanged(const SPUNOUTLINE_parms_data_s* data);
    void ClearSpunOutline();
    void DeleteMadeFeature();
    void WriteItems();

#define SpunOutlineGeom_ATTRIBUTES(A)                                                                                 \
    A(OM::Vla<double>, startAngle)                                                                                    \
    A(OM::Vla<double>, incrementForAngle)                                                                             \
    A(OM::Vla<int>, numOfPlanesForAngle)                                                                              \
    A(OM::Vla<tag_t>, points)                                                                                         \
    A(OM::Vla<double>, incrementForPoint)                                                                             \
    A(OM::Vla<int>, numOfPlanesForPoint)                                                                              \
    A(OM::Ref<SpunOutlineGeom>, partSpunOutline, MERROW_ALLOWED("VORN::CamBuilder::SpunOutlineGeom"))                 \
    A(OM::Ref<FEATURE_RECORD>, feature, MERROW_ALLOWED("VORN::FEATURE_RECORD"))                                       \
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
