#include "legacy/CamBuilder_ScopBndCutAngleCiBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "corvane/operations.hpp"
#include "dostrel/om.hpp"
#include "pellarn/scopr.hpp"
#include "wendal/wcs.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
constexpr int kScopBndCutAngleDrive = 40;
constexpr double kScopBndCutAngleZero = 1e-10;
constexpr double kScopBndCutAngleDegrees = 57.29577951308235;
} // namespace

void ScopBndCutAngleCiBuilder::InitCreate(PARAM* param, void* parentBuilder)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ScopBndCutAngleCiBuilder class received no PARAM object.");
    if (parentBuilder)
        SetParentBuilder(parentBuilder);
    BndCutAngleCiBuilder::InitCreate(param);
}

bool ScopBndCutAngleCiBuilder::BoundaryDriveActive()
{
    PARAM* param = GetParamObject();
    if (!param || !OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) || !SCOPR_ask_dpm(param))
        return false;
    // The parent is untyped: only a live surface-contouring operation builder is asked, as one gone since, or
    // of another kind, has no drive method to give.
    if (m_parentBuilder && OM_valid_pointer(m_parentBuilder))
        if (auto* operation = dynamic_cast<SurfaceContourBuilder*>(static_cast<OM::Object*>(m_parentBuilder)))
            return operation->GetDriveMethod() == kScopBndCutAngleDrive;
    return SCOPR_ask_dpm_type(param) == kScopBndCutAngleDrive;
}

void ScopBndCutAngleCiBuilder::InitData()
{
    if (!BoundaryDriveActive()) {
        SetCutAngleType(JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_automatic);
        SetCutAngle(0.0);
        return;
    }
    double zig[3];
    GetCutZigDir(zig);
    map11(zig);
    double angle = 0.0;
    if (std::fabs(zig[1]) > kScopBndCutAngleZero || std::fabs(zig[0]) > kScopBndCutAngleZero) {
        angle = std::atan2(zig[1], zig[0]) * kScopBndCutAngleDegrees;
    } else if (GetCutAngleType() != JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_specify) {
        // No direction in the work plane: the zig falls back to the work X axis.
        double wcs[9];
        WCS_ask_matrix(wcs);
        const double xAxis[3] = {wcs[0], wcs[1], wcs[2]};
        SetCutZigDir(xAxis);
    }
    SetCutAngle(angle);
}

void ScopBndCutAngleCiBuilder::CommitToImpl()
{
    // Without a PARAM the drive test fails, and the base's validation raises before anything is written.
    if (BoundaryDriveActive() && GetCutAngleType() == JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_specify) {
        double a = std::fmod(GetCutAngle(), 360.0);
        if (a > 180.0)
            a -= 360.0;
        if (a < -180.0)
            a += 360.0;
        SetCutAngle(a);
    }
    BndCutAngleCiBuilder::CommitToImpl();
}

} // namespace VORN::CamBuilder
