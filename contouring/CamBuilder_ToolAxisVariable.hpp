#pragma once
#include "contouring/CamBuilder_ToolAxisBase.hpp"
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

#include <vector>

class PARAM;
struct TAXDS_s;
struct TAXPS_s;

namespace VORN::CamBuilder {

extern MERROW_API int ToolAxisVariableClassId;
class InterpolateAngle;
class InterpolateVector;

// The types of the variable tool axis, 0 to 24: 0 to 9 and 21 to 24 from the operation's tool-axis record, 5 its
// default, 10 to 20 from the drive's tool-axis data (10, 11, 12 interpolated).
enum JA_TOOL_AXIS_VARIABLE_types : int {};

// The variable tool axis of a surface-contouring operation: kept by the core in the operation's tool-axis record and,
// for the curve and surface-area drives, in the drive's tool-axis data. Angles are edited in degrees.
class MERROW_API ToolAxisVariable : public ToolAxisBase {
    MERROW_OM_CLASS(ToolAxisVariable);

public:
    int validate_nothrow() override;
    // Nothing while commits are disabled; else the record, then the drive data of the drive in force.
    void CommitToImpl() override;
    // Reads everything again, with new interpolation builders.
    void UpdateData() override;
    char* ask_journal_class_name() override;
    void cascade_destroy() override;

    virtual JA_TOOL_AXIS_VARIABLE_types GetToolAxisType();
    virtual void SetToolAxisType(JA_TOOL_AXIS_VARIABLE_types type);
    // Reads the values of that type from the core again, keeping the type; directions already held stay.
    virtual void UpdateToolAxisType(JA_TOOL_AXIS_VARIABLE_types type);
    // 10, 11 or 12 by the drive data's interpolation record.
    virtual JA_TOOL_AXIS_VARIABLE_types GetInterpolateType();

    double GetLeadAngle() const { return m_leadAngle; }
    void SetLeadAngle(double angle) { merrow::glue::Store(this, m_leadAngle, angle); }
    double GetMinimumLeadAngle() const { return m_minimumLeadAngle; }
    void SetMinimumLeadAngle(double angle) { merrow::glue::Store(this, m_minimumLeadAngle, angle); }
    double GetMaximumLeadAngle() const { return m_maximumLeadAngle; }
    void SetMaximumLeadAngle(double angle) { merrow::glue::Store(this, m_maximumLeadAngle, angle); }
    double GetTiltAngle() const { return m_tiltAngle; }
    void SetTiltAngle(double angle) { merrow::glue::Store(this, m_tiltAngle, angle); }
    double GetMinimumTiltAngle() const { return m_minimumTiltAngle; }
    void SetMinimumTiltAngle(double angle) { merrow::glue::Store(this, m_minimumTiltAngle, angle); }
    double GetMaximumTiltAngle() const { return m_maximumTiltAngle; }
    void SetMaximumTiltAngle(double angle) { merrow::glue::Store(this, m_maximumTiltAngle, angle); }
    double GetMinimumHeelClearanceDistance() const { return m_minimumHeelClearanceDistance; }
    void SetMinimumHeelClearanceDistance(double d) { merrow::glue::Store(this, m_minimumHeelClearanceDistance, d); }
    int GetMaximumLeadAngleType() const { return m_maximumLeadAngleType; }
    void SetMaximumLeadAngleType(int type) { merrow::glue::Store(this, m_maximumLeadAngleType, type); }
    int GetNominalLeadAngleType() const { return m_nominalLeadAngleType; }
    void SetNominalLeadAngleType(int type) { merrow::glue::Store(this, m_nominalLeadAngleType, type); }
    double GetNominalLeadAngle() const { return m_nominalLeadAngle; }
    void SetNominalLeadAngle(double angle) { merrow::glue::Store(this, m_nominalLeadAngle, angle); }
    double GetSwarfTiltAngle() const { return m_swarfTiltAngle; }
    void SetSwarfTiltAngle(double angle) { merrow::glue::Store(this, m_swarfTiltAngle, angle); }
    bool GetApplySmoothing() const { return m_applySmoothing; }
    void SetApplySmoothing(bool apply) { merrow::glue::Store(this, m_applySmoothing, apply); }
    int GetRulingType() const { return m_rulingType; }
    void SetRulingType(int type) { merrow::glue::Store(this, m_rulingType, type); }
    double GetZigAngle() const { return m_zigAngle; }
    void SetZigAngle(double angle) { merrow::glue::Store(this, m_zigAngle, angle); }
    tag_t GetZigVector() const { return m_zigVector; }
    void SetZigVector(tag_t vector) { merrow::glue::Store(this, m_zigVector, vector); }
    double GetZigLead() const { return m_zigLead; }
    void SetZigLead(double angle) { merrow::glue::Store(this, m_zigLead, angle); }
    double GetZigTilt() const { return m_zigTilt; }
    void SetZigTilt(double angle) { merrow::glue::Store(this, m_zigTilt, angle); }
    double GetZagAngle() const { return m_zagAngle; }
    void SetZagAngle(double angle) { merrow::glue::Store(this, m_zagAngle, angle); }
    tag_t GetZagVector() const { return m_zagVector; }
    void SetZagVector(tag_t vector) { merrow::glue::Store(this, m_zagVector, vector); }
    double GetZagLead() const { return m_zagLead; }
    void SetZagLead(double angle) { merrow::glue::Store(this, m_zagLead, angle); }
    double GetZagTilt() const { return m_zagTilt; }
    void SetZagTilt(double angle) { merrow::glue::Store(this, m_zagTilt, angle); }
    bool GetDisableCommit() const { return m_disableCommit; }
    void SetDisableCommit(bool disable) { merrow::glue::Store(this, m_disableCommit, disable); }

    InterpolateVector* GetInterpolateVectorBuilder() const;
    InterpolateAngle* GetInterpolateAnglePartBuilder() const;
    InterpolateAngle* GetInterpolateAngleDriveBuilder() const;

protected:
    ToolAxisVariable(int a, void* b) : ToolAxisBase(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
    void Initialize() override;
    // A point or direction the record's type takes that is gone (handed over and deleted since): 580105.
    int AskCommitRefusal(bool raise) override;
    void ReadRecord(const TAXPS_s& record, int type);
    void ReadDriveData(const TAXDS_s& data, int type);
    // The drive's tool-axis data: of the curve drive (code 20) or the surface-area drives (30, 35); null for none.
    TAXDS_s* DriveData(int code);
    int DriveCode();
    // A direction object of the direction as the core holds it, 0 for one that is unset or has no length.
    tag_t MakeDirection(const double direction[3], const double anchor[3]);
    void MakeAxisAnchor(double anchor[3]);
    tag_t MakePoint(const double point[3]);
    void CommitRecord(TAXPS_s& record, const double point[3], const double vector[3], const double zig[3],
                      const double zag[3]);
    void CommitDriveData(int code, const double zig[3], const double zag[3]);
    bool CommitInterpolation();
    void implement_destroy();

#define ToolAxisVariable_ATTRIBUTES(A)                                                                               \
    A(double, leadAngle)                                                                                             \
    A(double, minimumLeadAngle)                                                                                      \
    A(double, maximumLeadAngle)                                                                                      \
    A(double, tiltAngle)                                                                                             \
    A(double, minimumTiltAngle)                                                                                      \
    A(double, maximumTiltAngle)                                                                                      \
    A(double, minimumHeelClearanceDistance)                                                                          \
    A(int, maximumLeadAngleType)                                                                                     \
    A(int, nominalLeadAngleType)                                                                                     \
    A(double, nominalLeadAngle)                                                                                      \
    A(double, swarfTiltAngle)                                                                                        \
    A(bool, applySmoothing)                                                                                          \
    A(int, rulingType)                                                                                               \
    A(double, zigAngle)                                                                                              \
    A(tag_t, zigVector)                                                                                              \
    A(double, zigLead)                                                                                               \
    A(double, zigTilt)                                                                                               \
    A(double, zagAngle)                                                                                              \
    A(tag_t, zagVector)                                                                                              \
    A(double, zagLead)                                                                                               \
    A(double, zagTilt)                                                                                               \
    A(merrow::glue::OwnedRef<InterpolateVector>, interpolateVectorBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InterpolateVector"))                                                         \
    A(merrow::glue::OwnedRef<InterpolateAngle>, interpolateAnglePartBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InterpolateAngle"))                                                          \
    A(merrow::glue::OwnedRef<InterpolateAngle>, interpolateAngleDriveBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InterpolateAngle"))                                                          \
    A(bool, disableCommit)
    MERROW_ATTRIBUTES(ToolAxisVariable_ATTRIBUTES);
#define ToolAxisVariable_KEPT(K) K(retired, retired) K(made, made)
    MERROW_KEPT(ToolAxisVariable_KEPT);

    // Not attributes: the interpolation builders a later Initialize replaced (a caller may still hold one), and the
    // points and directions this builder made (nothing in the core holds them: the record and the drive data keep
    // coordinates); both go with it.
    FeedsRetiredBuilders m_retired;
    std::vector<tag_t> m_made;
};

class MERROW_API ToolAxisVariableFactory {
public:
    static ToolAxisVariable* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
