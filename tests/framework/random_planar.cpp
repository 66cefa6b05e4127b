// Random program rows of the planar operation base and its tool-axis page (tests/framework/test_random_program.cpp
// tells how rows work).
#include "merrow_carries.hpp"
#include "contouring/CamBuilder_PmopToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/cutter.hpp"
#include "corvane/milling.hpp"
#include "corvane/planar.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#if MERROW_CARRIES(EngravingBuilder)
#include "milling/CamBuilder_EngravingBuilder.hpp"
#endif
#include "milling/CamBuilder_MultiplePassesBuilder.hpp"
#if MERROW_CARRIES(PlanarMillingBuilder)
#include "milling/CamBuilder_PlanarMillingBuilder.hpp"
#endif
#if MERROW_CARRIES(PlanarOperationBuilder)
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"
#endif
#if MERROW_CARRIES(PlungeMillingBuilder)
#include "milling/CamBuilder_PlungeMillingBuilder.hpp"
#endif
#include "support/random_program.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

#if MERROW_CARRIES(PlanarOperationBuilder) || MERROW_CARRIES(PlanarMillingBuilder) || MERROW_CARRIES(EngravingBuilder) || \
    MERROW_CARRIES(PlungeMillingBuilder)
// A planar-type operation of the program most of the time; else a new one of a kind that takes other
// non-cutting moves or writes other items, which the program deletes at its end when nothing reaches it.
PARAM* Planar(Program& p)
{
    // The result is passed on unchecked. It may be null or of another class, so a caller that
    // needs an operation has to test it, as PlanarMilling does.
    if (p.Chance(75))
        return p.Param(PMOP::ClassId);
    // The literal 5 in the Pick below has to match the length of this array. A kind added here
    // without raising it would never be drawn.
    const int kinds[] = {PMOP_pl::ClassId, PMOP_pm::ClassId, PMOP_cv::ClassId, PMOP_zl::ClassId, PMOP_fb::ClassId};
    PARAM* param = HOST_create_param(kinds[p.Pick(5)], "PL", nullptr);
    // The cast relies on all five kinds above deriving from PMOP. A kind outside that class must
    // not be added to the array without changing this line.
    if (p.Chance(30))
        HOST_set_allow_max_trav_dist_btw_rough_regions(static_cast<PMOP*>(param), true);
    // Ownership passes to the program before the pointer is returned, so callers must not delete
    // the operation themselves.
    p.TakeOver(param);
    return param;
}

#endif

// Draws 0 to count - 1 in 75 of 100 calls, so a count of 3 gives 0, 1 or 2; the rest are arbitrary
// ints. The result is a plain int, and setters that take an enumeration need a cast around it.
int RandomPlanarChoice(Program& p, int count) { return p.Chance(75) ? p.Pick(count) : p.Int(); }

// The entries are registered during static initialisation. The conditions around them match those
// around the includes, since an entry can compile only where its builder's header was included.
// The tool-axis entry stands outside the conditions and is registered in each build.
const bool g_planar = mtest::random::Register({
#if MERROW_CARRIES(PlanarOperationBuilder)
    {"PlanarOperationBuilder", &CB::PlanarOperationBuilderClassId,
     [](Program& p) -> Object* {
         // This setting takes no operation as an argument, so it is not tied to the one created
         // next. It is drawn again before each creation, so builders are made under both values.
         HOST_set_apply_blank_overhang_to_tracing(p.Bool());
         return CB::PlanarOperationBuilderFactory::Create(Planar(p));
     },
     {
         On<CB::PlanarOperationBuilder>("SetValues", [](Program& p, CB::PlanarOperationBuilder* b) {
             // All of these setters run in one call, so a single step can change many values
             // together, with allowed and arbitrary numbers mixed.
             b->SetGougeChecking(p.Bool());
             b->SetCutUndercutToggle(p.Bool());
             b->SetCutIslandCleanup(p.Bool());
             b->SetCornerLoops(RandomPlanarChoice(p, 3));
             b->SetDeferCuttingStatus(RandomPlanarChoice(p, 3));
             b->SetStockPartUse(RandomPlanarChoice(p, 3));
             b->SetTlMinLengthUsage(RandomPlanarChoice(p, 3));
             b->SetTlMinLength(p.Double());
             // The shift by one lets the usual draw include a negative number: Pick(4) gives 0 to
             // 3, which becomes -1, 0, 1 or 2. A quarter of the draws are arbitrary ints instead.
             b->SetExtraProfilePasses(p.Chance(75) ? p.Pick(4) - 1 : p.Int());
#if !MERROW_OLDER_BUILD
             // The helper returns int, so the value is cast to the enumeration. A count of 2 gives
             // 0 or 1 in the usual draw.
             b->SetAutomaticPartBoundaryMethod(
                 static_cast<JA_PLANAR_OPERATION_BUILDER_automatic_part_boundary_method_types>(RandomPlanarChoice(p, 2)));
#endif
         }),
         On<CB::PlanarOperationBuilder>("CutVolumeActual", [](Program& p, CB::PlanarOperationBuilder* b) {
             // The array has two elements and serves both calls, so the getter is handed the same
             // storage the setter was just given. Null is drawn separately for each, so either
             // call can get null while the other gets the array.
             double volume[2] = {p.Double(), p.Double()};
             b->SetCutVolumeActual(p.Chance(90) ? volume : nullptr);
             b->GetCutVolumeActual(p.Chance(90) ? volume : nullptr);
         }),
#if MERROW_OLDER_BUILD
         On<CB::PlanarOperationBuilder>("SetOlderValues", [](Program& p, CB::PlanarOperationBuilder* b) {
             // One setter runs per call. Pick(12) gives 0 to 11: cases 0 to 10 are written out and
             // the default takes 11. A new case has to come with a larger bound, or it is never
             // reached.
             switch (p.Pick(12)) {
             // Both values are drawn independently, so neither their order nor their sign is
             // constrained.
             case 0: b->SetTolInOut(p.Double(), p.Double()); break;
             case 1: b->SetStockCheck(p.Double()); break;
             case 2: b->SetCornerSlowdownStatus(RandomPlanarChoice(p, 2)); break;
             case 3: b->SetCornerSlowdownLengthMethod(RandomPlanarChoice(p, 3)); break;
             case 4: b->SetCutFollowProgression(RandomPlanarChoice(p, 3)); break;
             case 5: b->SetCuttingRegionConnection(RandomPlanarChoice(p, 2)); break;
             case 6: b->SetMaxCutTraverseType(RandomPlanarChoice(p, 3)); break;
             case 7: b->SetMaxCutTrasverseStatus(p.Bool()); break;
             case 8: b->SetCutlevRangeSubdivType(RandomPlanarChoice(p, 3)); break;
             case 9: b->SetCornerFilletType(RandomPlanarChoice(p, 2)); break;
             case 10: b->SetFilletSupported(p.Bool()); break;
             default: b->SetCutVolumeMin(p.Double()); break;
             }
         }),
         On<CB::PlanarOperationBuilder>("Queries", [](Program&, CB::PlanarOperationBuilder* b) {
             // The results are discarded. These calls check that the queries can run in any state
             // the setters have left, including one with arbitrary ints in it.
             b->GetExtraProfilePasses(), b->GetFilletingStatus(), b->GetFilletSupported(), b->GetCutPattern();
             b->GetCornerFilletType(), b->GetStockFloorStatus(), b->GetCutBetweenMethod();
         }),
         On<CB::PlanarOperationBuilder>("Getters", [](Program&, CB::PlanarOperationBuilder* b) {
             // These getters fetch the nested builders, kept apart from the plain queries so that
             // a random program can reach one group without the other.
             b->GetPmopCutMethodCiBuilder(), b->GetStepoverCiBuilder(), b->GetBndStepoverCiBuilder();
             b->GetCutlevDepthPerCutBuilder(), b->GetToolAxisCiBuilder(), b->GetToolAxisFixed();
             b->GetArcOutputTypeCiBuilder(), b->GetRoundPointBuilder(), b->GetFinishPassesBuilder();
             b->GetSmallAreaBuilder();
         }),
#else
         On<CB::PlanarOperationBuilder>("SetMachiningData", [](Program& p, CB::PlanarOperationBuilder* b) {
             // The two numbers are drawn in order, since a braced list is evaluated from left to
             // right, and the third member is always null. The structure is local, so its address
             // is no longer valid once this step returns. One call in ten passes null instead.
             PARAM_set_machining_data_s data{p.Double(), p.Double(), nullptr};
             b->SetMachiningData(p.Chance(90) ? &data : nullptr);
         }),
         On<CB::PlanarOperationBuilder>("Queries", [](Program&, CB::PlanarOperationBuilder* b) {
             // This group holds state queries, while the next one reads back the values set above
             // and fetches the nested builders.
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
#endif
     }},
#endif
    {"PmopToolAxisCiBuilder", &CB::PmopToolAxisCiBuilderClassId,
     [](Program& p) -> Object* {
         // Param is called without a class id here, so the parameter object is not narrowed to
         // planar operations. The fixed tool axis is drawn separately and need not belong to that
         // object. Both are passed on unchecked.
         return CB::PmopToolAxisCiBuilderFactory::Create(p.Param(), p.Live<CB::ToolAxisFixed>(CB::ToolAxisFixedClassId));
     },
     {
         On<CB::PmopToolAxisCiBuilder>("GetToolAxisFixed", [](Program&, CB::PmopToolAxisCiBuilder* b) {
             // Only the call itself matters; the returned object is neither kept nor compared.
             b->GetToolAxisFixed();
         }),
     }},
});

#if MERROW_CARRIES(PlanarMillingBuilder) || MERROW_CARRIES(EngravingBuilder)
// Planar milling over the program's planar operations, or now and then over a profile of a kind of its own (3-D
// curve, single 2-D, drive point), which the program deletes at its end when nothing reaches it. The tool's type
// varies, and now and then it gets a tracking point (deleted at the end when the tree no longer reaches it).
PARAM* PlanarMilling(Program& p)
{
    // Starts from Planar, so the object can be null, of another class, or a newly made operation.
    // The later steps may replace it or change its tool.
    PARAM* param = Planar(p);
    // Only an OPR can be asked for its cutter. For null or any other class the pointer becomes
    // null, and the tool below is then null too.
    auto* operation = param && VORN::OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param)
                                                                                        : nullptr;
    // The tool is read before the operation may be replaced below, because the replacement is
    // given this same cutter.
    CUTTER* tool = operation ? operation->ask_cutter() : nullptr;
    if (p.Chance(30)) {
        // From here on the pointer means the new operation, and the one drawn first is no longer
        // returned. Its tool is carried over, and that can be null when the first object had none
        // or was not an operation.
        operation = static_cast<OPR*>(HOST_create_param(PMOP_pm::ClassId, "PM", nullptr));
        // Pick(3) gives 0 to 2, so the subtype is 1, 2 or 3.
        HOST_set_subtype(operation, 1 + p.Pick(3));
        HOST_set_cutter(operation, tool);
        p.TakeOver(operation);
        param = operation;
    }
    // The change is made on the cutter itself, not on a copy, so it also shows through any other
    // operation that holds the same cutter. Without a tool the whole block is skipped.
    if (tool && p.Chance(50)) {
        // The first number is 15 or 1 with equal chance, and the second is 0 to 5. They are drawn
        // independently, so any of the twelve pairs can occur.
        HOST_set_tool_type(tool, p.Chance(50) ? 15 : 1, p.Pick(6));
        if (p.Chance(40)) {
            // The name comes from NonNullText, so a tracking point is never added with a null
            // name.
            TRACKPOINT* point = HOST_add_tracking_point(tool, p.NonNullText());
            // Each of the three answers is 0 or 1, drawn separately, which gives eight
            // combinations.
            HOST_set_tracking_point_answers(point, p.Pick(2), p.Pick(2), p.Pick(2));
            HOST_set_tracking_point_diameter(point, p.Double());
            p.TakeOver(point);
        }
    }
    return param;
}
#endif

// A second table, because its entries use PlanarMilling, defined after the first one.
// MultiplePassesBaseBuilder has null where others have a function that makes the object, so its
// calls need an object obtained elsewhere. EngravingBuilder has an empty list of calls and is
// exercised only by being created.
const bool g_planarMilling = mtest::random::Register({
    {"MultiplePassesBaseBuilder", &CB::MultiplePassesBaseBuilderClassId, nullptr,
     {
         On<CB::MultiplePassesBaseBuilder>("SetValues", [](Program& p, CB::MultiplePassesBaseBuilder* b) {
             b->SetDoSidePasses(p.Bool());
             b->SetSideStepMethod(RandomPlanarChoice(p, 3));
             b->SetDoDepthPasses(p.Bool());
             b->SetMultipassOrder(RandomPlanarChoice(p, 2));
         }),
         On<CB::MultiplePassesBaseBuilder>("SetBuilders", [](Program& p, CB::MultiplePassesBaseBuilder* b) {
             // The double builder is drawn before the branch is chosen, so it is drawn even when
             // the default branch does not use it. Moving it into the cases would change the
             // sequence of draws.
             auto* value = p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId);
             switch (p.Pick(3)) {
             case 0: b->SetTotalThicknessBuilder(value); break;
             case 1: b->SetSideIncrementBuilder(value); break;
             // The number of passes takes an int builder, unlike the thickness and the increment,
             // so it needs a draw of its own.
             default: b->SetNumSidePassesBuilder(p.Live<CB::InheritableIntBuilder>(CB::InheritableIntBuilderClassId));
             }
         }),
         On<CB::MultiplePassesBaseBuilder>("Getters", [](Program&, CB::MultiplePassesBaseBuilder* b) {
             // The values, the nested builders and the names are all read in one step, with the
             // results discarded.
             b->GetDoSidePasses(), b->GetSideStepMethod(), b->GetDoDepthPasses(), b->GetMultipassOrder();
             b->GetTotalThicknessBuilder(), b->GetSideIncrementBuilder(), b->GetNumSidePassesBuilder();
             b->GetTotalDepthBuilder(), b->GetDepthIncrementBuilder(), b->GetNumDepthPassesBuilder();
             b->GetDepthStepMethodBuilder(), b->GetJaNameForDepthStepMethod();
             b->GetJaNameForDoSidePasses(), b->GetJaNameForSideStepMethod(), b->GetJaNameForDoDepthPasses();
         }),
     }},
    {"MultiplePassesBuilder", &CB::MultiplePassesBuilderClassId,
     [](Program& p) -> Object* { return CB::MultiplePassesBuilderFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::MultiplePassesBuilder>("DepthStepMethod", [](Program& p, CB::MultiplePassesBuilder* b) {
             // The getter follows at once on the same builder, so it runs right after either a
             // usual value of 0 to 2 or an arbitrary int was set.
             b->SetDepthStepMethod(RandomPlanarChoice(p, 3));
             b->GetDepthStepMethod();
         }),
     }},
#if MERROW_CARRIES(PlanarMillingBuilder)
    {"PlanarMillingBuilder", &CB::PlanarMillingBuilderClassId,
     [](Program& p) -> Object* { return CB::PlanarMillingBuilderFactory::Create(PlanarMilling(p)); },
     {
         On<CB::PlanarMillingBuilder>("SetValues", [](Program& p, CB::PlanarMillingBuilder* b) {
             // The range follows the builder's present number of tracking points: with two of them
             // the usual draw is 0, 1 or 2, and with none it is 0. PlanarMilling adds points to
             // the tool at times, so the bound varies between builders.
             b->SetDrivePoint(RandomPlanarChoice(p, b->GetTpNum() + 1));
             // This flag is drawn independently of the drive point set just before, so the two
             // need not agree.
             b->SetDrivePointFound(p.Bool());
             b->SetBndProfilePass(p.Bool());
             b->SetProfileMethod(RandomPlanarChoice(p, 3));
             b->SetProfilePassStock(p.Double());
             b->SetZdepthOffset(p.Double());
         }),
         On<CB::PlanarMillingBuilder>("Getters", [](Program&, CB::PlanarMillingBuilder* b) {
             // The names and tags of the tracking points are asked for without a prior check of
             // their number, so these getters also run when there are none.
             b->GetTpNum(), b->GetTrackingPointNames(), b->GetTrackingPointTags(), b->GetDrivePoint();
             b->IsDrivePointFound(), b->IsBndProfilePass(), b->GetProfileMethod(), b->GetProfilePassStock();
             b->GetZdepthOffset(), b->GetMultiplePassesBuilder(), b->GetCutLevelPlanar();
         }),
         On<CB::PlanarMillingBuilder>("SetReferenceTool", [](Program& p, CB::PlanarMillingBuilder* b) {
             // The cutter is drawn from the program's live objects and need not be the one the
             // operation uses.
             b->SetReferenceTool(p.Live<CUTTER>(CUTTER::ClassId));
         }),
     }},
#endif
#if MERROW_CARRIES(EngravingBuilder)
    {"EngravingBuilder", &CB::EngravingBuilderClassId,
     [](Program& p) -> Object* { return CB::EngravingBuilderFactory::Create(PlanarMilling(p)); },
     {}},
#endif
#if MERROW_CARRIES(PlungeMillingBuilder)
    {"PlungeMillingBuilder", &CB::PlungeMillingBuilderClassId,
     [](Program& p) -> Object* { return CB::PlungeMillingBuilderFactory::Create(Planar(p)); },
     {
         On<CB::PlungeMillingBuilder>("TransferMethod", [](Program& p, CB::PlungeMillingBuilder* b) {
             // Set and read back in one step. The usual draw is 0 or 1, cast because the setter
             // takes an enumeration.
             b->SetTransferMethod(static_cast<JA_PLUNGE_MILLING_BUILDER_transfer_method_types>(RandomPlanarChoice(p, 2)));
             b->GetTransferMethod();
         }),
         On<CB::PlungeMillingBuilder>("Getters", [](Program&, CB::PlungeMillingBuilder* b) {
             // Nested builders and the two output queries are called together, and nothing is kept
             // from them.
             b->GetMaxCutWidthDistBuilder(), b->GetStepAheadDistBuilder(), b->GetRetAutoAngleBuilder();
             b->GetClrVertBuilder(), b->GetStepUpBuilder(), b->AllowOutputNurbs(), b->AllowOutputSplines();
         }),
     }},
#endif
});

} // namespace
