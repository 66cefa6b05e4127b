// Random program rows of the planar operation base and its tool-axis page (tests/framework/test_random_program.cpp
// tells how rows work).
#include "contouring/CamBuilder_PmopToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/milling.hpp"
#include "corvane/planar.hpp"
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"
#include "support/random_program.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// A planar-type operation of the program most of the time; else a new one of a kind that takes other
// non-cutting moves or writes other items, which the program deletes at its end when nothing reaches it.
PARAM* Planar(Program& p)
{
    if (p.Chance(75))
        return p.Param(PMOP::ClassId);
    const int kinds[] = {PMOP_pl::ClassId, PMOP_pm::ClassId, PMOP_cv::ClassId, PMOP_zl::ClassId, PMOP_fb::ClassId};
    PARAM* param = HOST_create_param(kinds[p.Pick(5)], "PL", nullptr);
    if (p.Chance(30))
        HOST_set_allow_max_trav_dist_btw_rough_regions(static_cast<PMOP*>(param), true);
    p.TakeOver(param);
    return param;
}

int Choice(Program& p, int count) { return p.Chance(75) ? p.Pick(count) : p.Int(); }

const bool g_planar = mtest::random::Register({
    {"PlanarOperationBuilder", &CB::PlanarOperationBuilderClassId,
     [](Program& p) -> Object* {
         HOST_set_apply_blank_overhang_to_tracing(p.Bool());
         return CB::PlanarOperationBuilderFactory::Create(Planar(p));
     },
     {
         On<CB::PlanarOperationBuilder>("SetValues", [](Program& p, CB::PlanarOperationBuilder* b) {
             b->SetGougeChecking(p.Bool());
             b->SetCutUndercutToggle(p.Bool());
             b->SetCutIslandCleanup(p.Bool());
             b->SetCornerLoops(Choice(p, 3));
             b->SetDeferCuttingStatus(Choice(p, 3));
             b->SetStockPartUse(Choice(p, 3));
             b->SetTlMinLengthUsage(Choice(p, 3));
             b->SetTlMinLength(p.Double());
             b->SetExtraProfilePasses(Choice(p, 4) - 1);
             b->SetAutomaticPartBoundaryMethod(
                 static_cast<JA_PLANAR_OPERATION_BUILDER_automatic_part_boundary_method_types>(Choice(p, 2)));
         }),
         On<CB::PlanarOperationBuilder>("CutVolumeActual", [](Program& p, CB::PlanarOperationBuilder* b) {
             double volume[2] = {p.Double(), p.Double()};
             b->SetCutVolumeActual(p.Chance(90) ? volume : nullptr);
             b->GetCutVolumeActual(p.Chance(90) ? volume : nullptr);
         }),
         On<CB::PlanarOperationBuilder>("SetMachiningData", [](Program& p, CB::PlanarOperationBuilder* b) {
             PARAM_set_machining_data_s data{p.Double(), p.Double(), nullptr};
             b->SetMachiningData(p.Chance(90) ? &data : nullptr);
         }),
         On<CB::PlanarOperationBuilder>("Queries", [](Program&, CB::PlanarOperationBuilder* b) {
             b->GetExtraProfilePasses(), b->GetFilletingStatus(), b->GetCornerLoopsStatus(), b->GetFilletSupported();
             b->PmopIsTrochoidalOut(), b->IsUsingRefOper(), b->IsPlungeFinishing(), b->IsUsingRefTool();
             b->IsUsing3dIpw(), b->GetAutomaticPartBoundaryMethod();
         }),
         On<CB::PlanarOperationBuilder>("Getters", [](Program&, CB::PlanarOperationBuilder* b) {
             b->GetGougeChecking(), b->GetCutUndercutToggle(), b->IsCutIslandCleanup(), b->GetCornerLoops();
             b->GetDeferCuttingStatus(), b->GetStockPartUse(), b->GetTlMinLengthUsage(), b->GetTlMinLength();
             b->GetBndStepoverBuilder(), b->GetCutPatternBuilder(), b->GetCutlevDepthPerCutBuilder();
             b->GetToolAxisCiBuilder(), b->GetToolAxisFixed(), b->GetCutLevel();
         }),
     }},
    {"PmopToolAxisCiBuilder", &CB::PmopToolAxisCiBuilderClassId,
     [](Program& p) -> Object* {
         return CB::PmopToolAxisCiBuilderFactory::Create(p.Param(), p.Live<CB::ToolAxisFixed>(CB::ToolAxisFixedClassId));
     },
     {
         On<CB::PmopToolAxisCiBuilder>("GetToolAxisFixed", [](Program&, CB::PmopToolAxisCiBuilder* b) {
             b->GetToolAxisFixed();
         }),
     }},
});

} // namespace
