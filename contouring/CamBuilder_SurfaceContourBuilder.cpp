#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/CamBuilder_DmRadBuilder.hpp"
#include "contouring/CamBuilder_DmSpiralBuilder.hpp"
#include "contouring/CamBuilder_DmUserExitCiBuilder.hpp"
#include "contouring/CamBuilder_DmUserParmsCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/operations.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
enum SurfaceContourItem : int { kScbDriveCode = 291, kScbMethod = 373 };
constexpr int kScbFlowCut = 10;

using Option = JA_SURFACE_CONTOUR_BUILDER_drive_method_types;

// The option of each drive code under contouring method 0.
struct ScbDriveOption {
    int code;
    Option option;
};
constexpr ScbDriveOption kScbDriveOptions[] = {
    {20, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_curve_point},
    {30, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_surface_area},
    {35, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_drive_35},
    {50, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_tool_path},
    {60, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_radial_cut},
    {70, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_spiral},
    {90, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_user_function},
    {100, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_area_milling},
    {110, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_drive_110},
    {120, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_contour_profile},
    {130, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_rough},
    {140, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_hub_finish},
    {150, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_finish},
    {160, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blend_finish},
    {170, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_edge_finish},
};
} // namespace

void SurfaceContourBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "SurfaceContourBuilder class received no PARAM object.");
    MillOperationBuilder::InitCreate(param);
    if (!OM::IsSubClass(param->GetClassId(), SCOPR::ClassId))
        return;
    if (param->ask_status(kScbDriveCode) != PARAM_STATUS_NOT_APPLICABLE)
        SetDriveMethod(param->ask_int(kScbDriveCode));
    if (param->ask_status(kScbMethod) != PARAM_STATUS_NOT_APPLICABLE)
        SetScMethod(param->ask_int(kScbMethod));
}

char* SurfaceContourBuilder::ask_journal_class_name() { return SM_string_copy("CAM.SurfaceContourBuilder"); }

Option SurfaceContourBuilder::GetDriveMethodOption()
{
    if (m_scMethod != 0)
        return m_scMethod == kScbFlowCut ? JA_SURFACE_CONTOUR_BUILDER_drive_method_types_flow_cut
                                         : JA_SURFACE_CONTOUR_BUILDER_drive_method_types_boundary;
    for (const ScbDriveOption& d : kScbDriveOptions)
        if (d.code == m_driveMethod)
            return d.option;
    return JA_SURFACE_CONTOUR_BUILDER_drive_method_types_boundary;
}

JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type SurfaceContourBuilder::GetAccessVectorMethod()
{
    return m_accessVectorMethod == 1 || m_accessVectorMethod == 2 ? m_accessVectorMethod
                                                                  : JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type_0;
}

void SurfaceContourBuilder::SetAccessVectorMethod(JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type method)
{
    if (method >= 0 && method <= 2)
        merrow::glue::Store(this, m_accessVectorMethod, method);
}

void SurfaceContourBuilder::GetAccessVector(double* const vector) const
{
    if (vector)
        std::copy(m_accessVector, m_accessVector + 3, vector);
}

void SurfaceContourBuilder::SetAccessVector(double* const vector)
{
    if (!vector)
        return;
    if (!(GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(this);
    std::copy(vector, vector + 3, m_accessVector);
}

DmSpiralBuilder* SurfaceContourBuilder::GetDmSpiralBuilder() const { return m_spiralBuilder.get(); }
DmRadBuilder* SurfaceContourBuilder::GetDmRadBuilder() const { return m_dmRadBuilder.get(); }
DmUserParmsCiBuilder* SurfaceContourBuilder::GetDmUserParmsCiBuilder() const { return m_dmUserParmsCiBuilder.get(); }
DmUserExitCiBuilder* SurfaceContourBuilder::GetDmUserExitCiBuilder() const { return m_dmUserExitCiBuilder.get(); }
InheritableDoubleBuilder* SurfaceContourBuilder::GetStockPartBuilder() const { return m_stockPartBuilder.get(); }
ToolAxisFixed* SurfaceContourBuilder::GetToolAxisFixed() const { return m_toolAxisFixed.get(); }
InheritableIntBuilder* SurfaceContourBuilder::GetNumberOfBlades() const { return m_numberOfBlades.get(); }

} // namespace VORN::CamBuilder
