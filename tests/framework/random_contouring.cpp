// Rows of the random program (tests/framework/test_random_program.cpp) for the surface-contouring operation
// and its drive methods.
#include "contouring/CamBuilder_DmRadBuilder.hpp"
#include "contouring/CamBuilder_DmSpiralBuilder.hpp"
#include "contouring/CamBuilder_DmUserExitCiBuilder.hpp"
#include "contouring/CamBuilder_DmUserParmsCiBuilder.hpp"
#include "contouring/CamBuilder_MultiBladeBladeBlendGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"
#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"
#include "contouring/CamBuilder_ScopStepoverBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "pellarn/scopr.hpp"
#include "support/random_program.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// The drive codes, and now and then one without drive data of its own kind or none.
int DriveCode(Program& p)
{
    static const int codes[] = {20, 30, 35, 40, 60, 70, 90, 100, 130, 140, 150, 0};
    return p.Chance(90) ? codes[p.Pick(12)] : p.Int();
}

// A contouring operation of the program most of the time; else a new one with its drive data (and a flow-cut
// containment now and then), which the program deletes at its end when nothing reaches it.
PARAM* Contouring(Program& p)
{
    if (PARAM* s = p.Live<PARAM>(SCOPR::ClassId); s && p.Chance(70))
        return s;
    if (p.Chance(10))
        return p.Param();
    const char* name = "SC";
    PARAM* param;
    if (p.Chance(15)) {
        param = HOST_create_param(Cam::Containment::ClassId, name, nullptr);
    } else {
        param = HOST_create_param(SCOPR::ClassId, name, nullptr);
        SCOPR_change_dpm(param, DriveCode(p));
        param->set_int(373, p.Chance(80) ? 0 : 10);
        if (p.Chance(30)) {
            const double center[3] = {p.Double(), p.Double(), p.Double()};
            SCOPR_set_center(param, center);
        }
        if (p.Chance(30))
            SCOPR_set_bnd_dir(param, p.Bool());
    }
    p.TakeOver(param);
    return param;
}

CB::SurfaceContourBuilder* Owner(Program& p)
{
    return p.Live<CB::SurfaceContourBuilder>(CB::SurfaceContourBuilderClassId);
}

const bool g_contouring = mtest::random::Register({
    {"SurfaceContourBuilder", &CB::SurfaceContourBuilderClassId,
     [](Program& p) -> Object* { return CB::SurfaceContourBuilderFactory::Create(Contouring(p)); },
     {
         On<CB::SurfaceContourBuilder>("SetScMethod", [](Program& p, CB::SurfaceContourBuilder* b) {
             b->SetScMethod(p.Chance(80) ? 10 * p.Pick(2) : p.Int());
         }),
         On<CB::SurfaceContourBuilder>("SetDriveMethod", [](Program& p, CB::SurfaceContourBuilder* b) {
             b->SetDriveMethod(DriveCode(p));
         }),
         On<CB::SurfaceContourBuilder>("SetValues", [](Program& p, CB::SurfaceContourBuilder* b) {
             b->SetCutDirType(p.Int());
             b->SetApplyAutoAuxFloor(p.Bool());
             b->SetAutoAuxFloorDis(p.Double());
             b->SetOutputMode(p.Int());
             b->SetCleanupType(p.Int());
         }),
         On<CB::SurfaceContourBuilder>("AccessVector", [](Program& p, CB::SurfaceContourBuilder* b) {
             b->SetAccessVectorMethod(p.Enum<CB::JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type>(3));
             double v[3] = {p.Double(), p.Double(), p.Double()};
             b->SetAccessVector(p.Chance(90) ? v : nullptr);
             b->GetAccessVector(p.Chance(90) ? v : nullptr);
         }),
         On<CB::SurfaceContourBuilder>("Getters", [](Program&, CB::SurfaceContourBuilder* b) {
             b->GetDriveMethodOption(), b->GetAccessVectorMethod(), b->GetScMethod(), b->GetDriveMethod(),
                 b->GetCutDirType(), b->GetApplyAutoAuxFloor(), b->GetAutoAuxFloorDis(), b->GetOutputMode(),
                 b->GetCleanupType(), b->GetDmSpiralBuilder(), b->GetDmRadBuilder(), b->GetDmUserParmsCiBuilder(),
                 b->GetDmUserExitCiBuilder(), b->GetStockPartBuilder(), b->GetToolAxisFixed(), b->GetNumberOfBlades();
         }),
     }},
    {"SCDriveMethodBuilder", &CB::SCDriveMethodBuilderClassId,
     [](Program& p) -> Object* { return CB::SCDriveMethodBuilderFactory::Create(Contouring(p)); },
     {
         On<CB::SCDriveMethodBuilder>("SetDpmCutPattern", [](Program& p, CB::SCDriveMethodBuilder* b) {
             b->SetDpmCutPattern(p.Chance(80) ? p.Pick(32) : p.Int());
         }),
         On<CB::SCDriveMethodBuilder>("SetParentBuilder", [](Program& p, CB::SCDriveMethodBuilder* b) {
             b->SetParentBuilder(Owner(p));
         }),
         On<CB::SCDriveMethodBuilder>("UpdateData", [](Program&, CB::SCDriveMethodBuilder* b) { b->UpdateData(); }),
         On<CB::SCDriveMethodBuilder>("CommitTo", [](Program&, CB::SCDriveMethodBuilder* b) { b->CommitTo(); }),
         On<CB::SCDriveMethodBuilder>("Getters", [](Program&, CB::SCDriveMethodBuilder* b) {
             b->GetDriveMethod(), b->GetDpmCutPattern(), b->GetDpmCutPatternBuilder(), b->GetDpmStepoverBuilder(),
                 b->GetParentBuilder();
         }),
     }},
    {"ScopCutPatternBuilder", &CB::ScopCutPatternBuilderClassId,
     [](Program& p) -> Object* {
         return CB::ScopCutPatternBuilderFactory::Create(Contouring(p), p.Chance(80) ? 1713 : p.Item());
     },
     {
         On<CB::ScopCutPatternBuilder>("SetCutPattern", [](Program& p, CB::ScopCutPatternBuilder* b) {
             b->SetCutPattern(p.Chance(80) ? p.Pick(32) - 1 : p.Int());
         }),
         On<CB::ScopCutPatternBuilder>("IsValidOption", [](Program& p, CB::ScopCutPatternBuilder* b) {
             b->IsValidOption(p.Enum<CB::JA_CUT_PATTERN_BUILDER_types>(34));
             b->GetCutPattern();
         }),
     }},
    // The stepover's calls (random_milling.cpp) reach the overrides.
    {"ScopStepoverBuilder", &CB::ScopStepoverBuilderClassId,
     [](Program& p) -> Object* { return CB::ScopStepoverBuilderFactory::Create(Contouring(p)); }, {}},
    {"DmSpiralBuilder", &CB::DmSpiralBuilderClassId,
     [](Program& p) -> Object* { return CB::DmSpiralBuilderFactory::Create(Contouring(p), Owner(p)); },
     {
         On<CB::DmSpiralBuilder>("SetPatternCenterPoint", [](Program& p, CB::DmSpiralBuilder* b) {
             b->SetPatternCenterPoint(p.Tag());
         }),
         On<CB::DmSpiralBuilder>("Getters", [](Program&, CB::DmSpiralBuilder* b) {
             b->GetSpiralRadiusBuilder(), b->GetPatternCenterPoint();
         }),
     }},
    {"DmRadBuilder", &CB::DmRadBuilderClassId,
     [](Program& p) -> Object* { return CB::DmRadBuilderFactory::Create(Contouring(p), Owner(p)); },
     {
         On<CB::DmRadBuilder>("SetDpmrcBoundaryDir", [](Program& p, CB::DmRadBuilder* b) {
             b->SetDpmrcBoundaryDir(p.Enum<CB::JA_DM_RAD_BUILDER_rad_traverse_dir_type>(2));
         }),
         On<CB::DmRadBuilder>("Getters", [](Program&, CB::DmRadBuilder* b) {
             b->GetDpmrcBoundaryDir(), b->GetDpmrcBoundaryRightBuilder(), b->GetDpmrcBoundaryLeftBuilder();
         }),
     }},
    {"DmUserParmsCiBuilder", &CB::DmUserParmsCiBuilderClassId,
     [](Program& p) -> Object* { return CB::DmUserParmsCiBuilderFactory::Create(Contouring(p)); }, {}},
    {"DmUserExitCiBuilder", &CB::DmUserExitCiBuilderClassId,
     [](Program& p) -> Object* { return CB::DmUserExitCiBuilderFactory::Create(Contouring(p)); },
     {
         On<CB::DmUserExitCiBuilder>("SetDpmudEnvVarName", [](Program& p, CB::DmUserExitCiBuilder* b) {
             b->SetDpmudEnvVarName(p.Text());
         }),
         On<CB::DmUserExitCiBuilder>("UpdateData", [](Program&, CB::DmUserExitCiBuilder* b) { b->UpdateData(); }),
         On<CB::DmUserExitCiBuilder>("CommitTo", [](Program&, CB::DmUserExitCiBuilder* b) { b->CommitTo(); }),
         On<CB::DmUserExitCiBuilder>("GetDpmudEnvVarName", [](Program&, CB::DmUserExitCiBuilder* b) {
             b->GetDpmudEnvVarName();
         }),
     }},
    // The multi-blade geometries of the geometry page.
    {"MultiBladeBaseGeometry", &CB::MultiBladeBaseGeometryClassId,
     [](Program& p) -> Object* { return CB::MultiBladeBaseGeometryFactory::Create(p.Param(), 7097 + p.Pick(3)); },
     {
         On<CB::MultiBladeBaseGeometry>("GetParamIndex", [](Program&, CB::MultiBladeBaseGeometry* b) {
             b->GetParamIndex();
         }),
     }},
    {"MultiBladeBladeBlendGeometry", &CB::MultiBladeBladeBlendGeometryClassId,
     [](Program& p) -> Object* {
         auto geometry = [&p] { return p.Live<CB::MultiBladeBaseGeometry>(CB::MultiBladeBaseGeometryClassId); };
         return CB::MultiBladeBladeBlendGeometryFactory::Create(p.Param(), geometry(), geometry());
     },
     {
         On<CB::MultiBladeBladeBlendGeometry>("Getters", [](Program&, CB::MultiBladeBladeBlendGeometry* b) {
             b->GetBladeBuilder(), b->GetHubBuilder();
         }),
     }},
    {"MultiBladeSplittersGeometry", &CB::MultiBladeSplittersGeometryClassId,
     [](Program& p) -> Object* { return CB::MultiBladeSplittersGeometryFactory::Create(p.Param()); },
     {
         On<CB::MultiBladeSplittersGeometry>("SetHubBuilder", [](Program& p, CB::MultiBladeSplittersGeometry* b) {
             b->SetHubBuilder(p.Live<CB::MultiBladeBaseGeometry>(CB::MultiBladeBaseGeometryClassId));
         }),
         On<CB::MultiBladeSplittersGeometry>("GetHubBuilder", [](Program&, CB::MultiBladeSplittersGeometry* b) {
             b->GetHubBuilder();
         }),
     }},
});

} // namespace
