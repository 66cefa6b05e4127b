#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ToolAxisAdvancedClassId;
class InterpolateVector;
class ParamBuilder;

// 1 interpolated vectors (record type 80), 2 and 3 (81, 82), 0 any other record type.
enum JA_TOOL_AXIS_ADVANCED_type : int {
    JA_TOOL_AXIS_ADVANCED_type_0 = 0,
    JA_TOOL_AXIS_ADVANCED_type_interpolate_vector = 1,
    JA_TOOL_AXIS_ADVANCED_type_2 = 2,
    JA_TOOL_AXIS_ADVANCED_type_3 = 3,
};

// The core's rotation choices, passed on unchanged.
enum JA_TOOL_AXIS_ADVANCED_rotate_about_type : int {};

// The tool axis of the multi-blade drives of a surface-contouring operation: the type in the operation's tool-axis
// record, a tilt and the leading-edge, splitter and trailing-edge angles (degrees), the rotation choice, and for
// interpolated vectors their builder, whose tilt clearance is this axis's tilt.
class MERROW_API ToolAxisAdvanced : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ToolAxisAdvanced);

public:
    int validate_nothrow() override;
    void CommitToImpl() override;
    // Reads everything again; the interpolated type gets a new interpolation builder.
    void UpdateData() override;
    char* ask_journal_class_name() override;
    void cascade_destroy() override;

    virtual JA_TOOL_AXIS_ADVANCED_type GetToolAxisType();
    // Type 1 without an interpolation builder yet also sets the record to 80 at once and makes the builder; a type
    // other than 0 to 3 changes nothing.
    virtual void SetToolAxisType(JA_TOOL_AXIS_ADVANCED_type type);

    // A new interpolation builder of this axis; one made before is kept until the axis goes.
    void CreateInterpolateBuilder();

    double GetTiltAngle() const { return m_tiltAngle; }
    void SetTiltAngle(double angle) { merrow::glue::Store(this, m_tiltAngle, angle); }
    double GetLeadingAngle() const { return m_leadingAngle; }
    void SetLeadingAngle(double angle) { merrow::glue::Store(this, m_leadingAngle, angle); }
    double GetSplitterAngle() const { return m_splitterAngle; }
    void SetSplitterAngle(double angle) { merrow::glue::Store(this, m_splitterAngle, angle); }
    double GetTrailingAngle() const { return m_trailingAngle; }
    void SetTrailingAngle(double angle) { merrow::glue::Store(this, m_trailingAngle, angle); }
    JA_TOOL_AXIS_ADVANCED_rotate_about_type GetRotateAbout() const { return m_rotateAbout; }
    void SetRotateAbout(JA_TOOL_AXIS_ADVANCED_rotate_about_type rotate) { merrow::glue::Store(this, m_rotateAbout, rotate); }
    // The record's type code.
    int GetTlaxisType() const { return m_tlaxisType; }
    void SetTlaxisType(int type) { merrow::glue::Store(this, m_tlaxisType, type); }
    ParamBuilder* GetParentBuilder() const;
    void SetParentBuilder(ParamBuilder* builder);
    InterpolateVector* GetInterpolateVectorBuilder() const;

protected:
    ToolAxisAdvanced(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, ParamBuilder* owner);

private:
    void Initialize() override;

#define ToolAxisAdvanced_ATTRIBUTES(A)                                                                               \
    A(OM::Ref<ParamBuilder>, parentBuilder, MERROW_ALLOWED("VORN::CamBuilder::ParamBuilder"))                        \
    A(int, tlaxisType)                                                                                               \
    A(double, tiltAngle)                                                                                             \
    A(double, leadingAngle)                                                                                          \
    A(double, splitterAngle)                                                                                         \
    A(double, trailingAngle)                                                                                         \
    A(merrow::glue::OwnedRef<InterpolateVector>, interpolateVectorBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InterpolateVector"))                                                         \
    A(JA_TOOL_AXIS_ADVANCED_rotate_about_type, rotateAbout)
    MERROW_ATTRIBUTES(ToolAxisAdvanced_ATTRIBUTES);
#define ToolAxisAdvanced_KEPT(K) K(retired, retired)
    MERROW_KEPT(ToolAxisAdvanced_KEPT);

    // Not an attribute: the interpolation builders a later one replaced (a caller may still hold one); they go
    // with the axis.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API ToolAxisAdvancedFactory {
public:
    static ToolAxisAdvanced* Create(PARAM* param, ParamBuilder* owner);
};

} // namespace VORN::CamBuilder
