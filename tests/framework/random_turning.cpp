// Rows of the random program (tests/framework/test_random_program.cpp) for the turning builders.
#include "merrow_carries.hpp"
#include "corvane/operations.hpp"
#include "corvane/udop.hpp"
#include "dostrel/memory.hpp"
#include "saltra/feature_record.hpp"
#include "yandor/brep.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "support/random_program.hpp"
#if MERROW_CARRIES(ChipControl)
#include "turning/CamBuilder_ChipControl.hpp"
#endif
#if MERROW_CARRIES(ContourAngle)
#include "turning/CamBuilder_ContourAngle.hpp"
#endif
#if MERROW_CARRIES(CutDwell)
#include "turning/CamBuilder_CutDwell.hpp"
#endif
#if MERROW_CARRIES(FinishTurningStepoverBuilder)
#include "turning/CamBuilder_FinishTurningStepoverBuilder.hpp"
#endif
#if MERROW_CARRIES(InitialProfilePlunge)
#include "turning/CamBuilder_InitialProfilePlunge.hpp"
#endif
#if MERROW_CARRIES(MinCutDepth)
#include "turning/CamBuilder_MinCutDepth.hpp"
#endif
#if MERROW_CARRIES(MinCutLength)
#include "turning/CamBuilder_MinCutLength.hpp"
#endif
#if MERROW_CARRIES(MultiRamp)
#include "turning/CamBuilder_MultiRamp.hpp"
#endif
#if MERROW_CARRIES(NcmTurnRoughBuilder)
#include "turning/CamBuilder_NcmTurnRoughBuilder.hpp"
#endif
#if MERROW_CARRIES(NcmTurnRoughFinishBuilder)
#include "turning/CamBuilder_NcmTurnRoughFinishBuilder.hpp"
#endif
#if MERROW_CARRIES(NcmTurnThreadBuilder)
#include "turning/CamBuilder_NcmTurnThreadBuilder.hpp"
#endif
#if MERROW_CARRIES(NcmTurningBuilder)
#include "turning/CamBuilder_NcmTurningBuilder.hpp"
#endif
#if MERROW_CARRIES(ReliefCut)
#include "turning/CamBuilder_ReliefCut.hpp"
#endif
#if MERROW_CARRIES(ReliefPlunge)
#include "turning/CamBuilder_ReliefPlunge.hpp"
#endif
#if MERROW_CARRIES(FinishTurningBuilder)
#include "turning/CamBuilder_FinishTurningBuilder.hpp"
#endif
#if MERROW_CARRIES(RoughFinishTurningBuilder)
#include "turning/CamBuilder_RoughFinishTurningBuilder.hpp"
#endif
#if MERROW_CARRIES(RoughTurningBuilder)
#include "turning/CamBuilder_RoughTurningBuilder.hpp"
#endif
#if MERROW_CARRIES(RoughTurningStepoverBuilder)
#include "turning/CamBuilder_RoughTurningStepoverBuilder.hpp"
#endif
#if MERROW_CARRIES(SpunOutline)
#include "turning/CamBuilder_SpunOutline.hpp"
#endif
#include "turning/CamBuilder_SpunOutlineGeom.hpp"
#if MERROW_CARRIES(SpunOutlineSet)
#include "turning/CamBuilder_SpunOutlineSet.hpp"
#endif
#if MERROW_CARRIES(ThreadTurningStepoverBuilder)
#include "turning/CamBuilder_ThreadTurningStepoverBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnAvoidanceApproachBuilder)
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnAvoidanceClearanceBuilder)
#include "turning/CamBuilder_TurnAvoidanceClearanceBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnAvoidanceDepartureBuilder)
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnAvoidanceFromBuilder)
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnAvoidanceGeomBuilder)
#include "turning/CamBuilder_TurnAvoidanceGeomBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnBoundaryGeomBuilder)
#include "turning/CamBuilder_TurnBoundaryGeomBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnFeatureGeomBuilder)
#include "turning/CamBuilder_TurnFeatureGeomBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnGeomBuilder)
#include "turning/CamBuilder_TurnGeomBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnAvoidanceGohomeBuilder)
#include "turning/CamBuilder_TurnAvoidanceGohomeBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnAvoidancePathPointsBuilder)
#include "turning/CamBuilder_TurnAvoidancePathPointsBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnAvoidanceReturnBuilder)
#include "turning/CamBuilder_TurnAvoidanceReturnBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnAvoidanceStartBuilder)
#include "turning/CamBuilder_TurnAvoidanceStartBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnAvoidanceStartOfEngageBuilder)
#include "turning/CamBuilder_TurnAvoidanceStartOfEngageBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnConcaveCornerControl)
#include "turning/CamBuilder_TurnConcaveCornerControl.hpp"
#endif
#if MERROW_CARRIES(TurnCornerControlBuilder)
#include "turning/CamBuilder_TurnCornerControlBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnCutParameters)
#include "turning/CamBuilder_TurnCutParameters.hpp"
#endif
#if MERROW_CARRIES(TurnCutterClearance)
#include "turning/CamBuilder_TurnCutterClearance.hpp"
#endif
#if MERROW_CARRIES(TurnEngageRetractBuilder)
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnOverlap)
#include "turning/CamBuilder_TurnOverlap.hpp"
#endif
#if MERROW_CARRIES(TurnRoughCutMethodBuilder)
#include "turning/CamBuilder_TurnRoughCutMethodBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnRoughFinishCutMethodBuilder)
#include "turning/CamBuilder_TurnRoughFinishCutMethodBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnRoughFinishDirectionBuilder)
#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnRoughFinishDwellBuilder)
#include "turning/CamBuilder_TurnRoughFinishDwellBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnRoughFinishLocalReturnBuilder)
#include "turning/CamBuilder_TurnRoughFinishLocalReturnBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnRoughFinishMachiningSequenceBuilder)
#include "turning/CamBuilder_TurnRoughFinishMachiningSequenceBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnRoughFinishSpringPassesBuilder)
#include "turning/CamBuilder_TurnRoughFinishSpringPassesBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnRoughFinishStopAtBuilder)
#include "turning/CamBuilder_TurnRoughFinishStopAtBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnRoughFinishTestCut)
#include "turning/CamBuilder_TurnRoughFinishTestCut.hpp"
#endif
#if MERROW_CARRIES(TurnRoughFirstPlungeBuilder)
#include "turning/CamBuilder_TurnRoughFirstPlungeBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnRoughRampingModeBuilder)
#include "turning/CamBuilder_TurnRoughRampingModeBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnRoughVariableIncrementBuilder)
#include "turning/CamBuilder_TurnRoughVariableIncrementBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnStock)
#include "turning/CamBuilder_TurnStock.hpp"
#endif
#if MERROW_CARRIES(TurnThreadEngageRetractBuilder)
#include "turning/CamBuilder_TurnThreadEngageRetractBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnTrimPlaneBuilder)
#include "turning/CamBuilder_TurnTrimPlaneBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnTrimPointBuilder)
#include "turning/CamBuilder_TurnTrimPointBuilder.hpp"
#endif
#if MERROW_CARRIES(TurningCutAngle)
#include "turning/CamBuilder_TurningCutAngle.hpp"
#endif
#if MERROW_CARRIES(TurningOperationBuilder)
#include "turning/CamBuilder_TurningOperationBuilder.hpp"
#endif
#include "milling/CamBuilder_StepoverBuilder.hpp"
#if MERROW_CARRIES(LatheMachineControlBuilder)
#include "turning/CamBuilder_LatheMachineControlBuilder.hpp"
#endif
#if MERROW_CARRIES(LatheUserDefinedBuilder)
#include "turning/CamBuilder_LatheUserDefinedBuilder.hpp"
#endif
#if MERROW_CARRIES(PitchSetting)
#include "turning/CamBuilder_PitchSetting.hpp"
#endif
#if MERROW_CARRIES(ThreadCutParameters)
#include "turning/CamBuilder_ThreadCutParameters.hpp"
#endif
#if MERROW_CARRIES(ThreadTurningBuilder)
#include "turning/CamBuilder_ThreadTurningBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnThreadFinishPassesBuilder)
#include "turning/CamBuilder_TurnThreadFinishPassesBuilder.hpp"
#endif

#include <algorithm>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// The call runs while namespace-scope objects are initialised; the bool is there so that a call
// can stand at this level. After its steps the row has two more entries, an empty one and a
// predicate that checks an object's class against FSET_group.
const bool g_turning = mtest::random::Register({
    {"SpunOutlineGeom", &CB::SpunOutlineGeomClassId,
     [](Program& p) -> Object* { return CB::SpunOutlineGeomFactory::Create(p.Param(), 3450 + p.Pick(2)); },
     {
         On<CB::SpunOutlineGeom>("SetPartSpunOutline", [](Program& p, CB::SpunOutlineGeom* b) {
             // Live draws from objects that exist already, so the part outline may stand over
             // another param than this builder. Nothing here keeps the draw from being null or
             // this same builder.
             b->SetPartSpunOutline(p.Live<CB::SpunOutlineGeom>(CB::SpunOutlineGeomClassId));
         }),
         On<CB::SpunOutlineGeom>("Getters", [](Program&, CB::SpunOutlineGeom* b) {
             // The comma operator runs the calls left to right and drops the results. What counts
             // is that each getter gets through on whatever state the earlier steps left.
             b->GetPartSpunOutline(), b->GetParamIndex(), b->GetSpunOutlineOption(), b->GetUiOption();
             b->GetDoCommit(), b->IsGeneratedFailure(), b->GetDelFeatureOnDestroy(), b->HasBoundary();
             b->HasValidDefinition(), b->HasPartPlaneDefinition(), b->GetPartSpunOutlineOption();
             // Both outputs start from zero values, so they are defined even if the call leaves
             // one untouched.
             unsigned tag = 0;
             PARAM_scs_type_t type{};
             b->GetCsysInfo(&tag, &type);
         }),
         On<CB::SpunOutlineGeom>("SetOptionsAndFlags", [](Program& p, CB::SpunOutlineGeom* b) {
             // Pick(5) gives 0 to 4, with 4 going to the default branch. That branch passes no new
             // value but calls UpdateData, so updates fall in between changes of options and
             // flags.
             switch (p.Pick(5)) {
             case 0: b->SetUiOption(p.Enum<JA_CAM_SPUN_OUTLINE_GEOM_creation_types>(5)); break;
             case 1: b->SetSpunOutlineOption(p.Enum<PARAM_turn_spun_outline_type_t>(5)); break;
             case 2: b->SetDoCommit(p.Bool()); break;
             case 3: b->SetGeneratedFailure(p.Bool()); break;
             default: b->UpdateData(); break;
             }
         }),
         On<CB::SpunOutlineGeom>("SetPlanesList", [](Program& p, CB::SpunOutlineGeom* b) {
             // One method number from 0 to 3 serves the write and the read-back below, so the list
             // that was just set is also the one whose length sizes the output buffers.
             const int method = p.Pick(4);
             // The clamp ties the count to the eight entries of the buffers below. A drawn 12
             // becomes 8 and a drawn -3 becomes 0, so SetPlanesList is not told of entries that
             // are not there.
             const int count = std::clamp(p.Count(), 0, 8);
             // Each vector holds eight copies of one drawn value, not eight draws. Eight is also
             // the upper bound of the clamp above, so the two numbers must change together.
             std::vector<double> starts(8, p.Double()), increments(8, p.Double());
             std::vector<int> numbers(8, p.Int());
             std::vector<unsigned> points(8, p.Tag());
             b->SetPlanesList(method, count, starts.data(), increments.data(), numbers.data(), points.data());
             // Sized from the count read back after the write, plus one, so that data() points at
             // storage even for an empty list: a count of 3 gives four slots, a count of 0 gives
             // one.
             std::vector<double> out(static_cast<std::size_t>(b->GetPlanesListCount(method)) + 1);
             std::vector<int> outNumbers(out.size());
             std::vector<unsigned> outPoints(out.size());
             // Starts and increments go into the same buffer. That works because nothing reads
             // them afterwards and the buffer is long enough for either.
             b->GetPlanesList(method, out.data(), out.data(), outNumbers.data(), outPoints.data());
         }),
         On<CB::SpunOutlineGeom>("Generate", [](Program& p, CB::SpunOutlineGeom* b) {
             // Chance is drawn only when the param is a TURN_bnd, so for other params the block is
             // skipped and no draw is used up. A null param object also ends here, as the cast
             // passes null through.
             if (auto* boundary = dynamic_cast<TURN_bnd*>(b->GetParamObject()); boundary && p.Chance(30)) {
                 const tag_t body = HOST_create_body();
                 // The new body is handed to the program before the boundary refers to it, so the
                 // program knows of it whatever later steps do to the boundary.
                 p.TakeOver(TAG_ask_pointer_of_tag(body)->AsTaggedObject());
                 HOST_set_turn_solids(boundary, p.Bool(), {body});
             }
             // Runs whether or not a solid was set above, so generation also meets params without
             // one. The index may lie outside 0 to 4, since Index can return values as far off as
             // INT_MIN.
             b->GenerateSpunOutline(p.Index(5));
             b->GetSolidGeometry(), b->GetFeature();
         }),
         On<CB::SpunOutlineGeom>("Rows", [](Program& p, CB::SpunOutlineGeom* b) {
             // Setters and getters share this switch. Each index is drawn against the count of the
             // list it is used on, read just before the call; for an empty list some index is
             // still passed, which the builder has to turn down itself.
             switch (p.Pick(8)) {
             case 0: b->SetStartAngle(p.Index(b->GetStartAngleCount()), p.Double()); break;
             case 1: b->SetAngleNumberPlanes(p.Index(b->GetAngleNumberPlanesCount()), p.Int()); break;
             case 2: b->SetPoints(p.Index(b->GetPointsCount()), p.Tag()); break;
             case 3: b->SetPointIncrement(p.Index(b->GetPointIncrementCount()), p.Double()); break;
             // Kept to 0 to 8, like the plane lists above, so that one drawn count cannot make the
             // list grow without limit.
             case 4: b->SetAngleIncrementCount(std::clamp(p.Count(), 0, 8)); break;
             case 5: b->GetStartAngle(p.Index(b->GetStartAngleCount())); break;
             case 6: b->GetPoints(p.Index(b->GetPointsCount())); break;
             default: b->GetPointNumberPlanes(p.Index(b->GetPointNumberPlanesCount())); break;
             }
         }),
     },
     {},
     [](const VORN::OM::Object* o) { return VORN::OM::IsSubClass(o->GetClassId(), FSET_group::ClassId); }},
});

#if MERROW_CARRIES(TurningOperationBuilder)
using TurningOp = CB::TurningOperationBuilder;
#endif

// The turning bases.
const bool g_turningBases = mtest::random::Register({
#if MERROW_CARRIES(TurningOperationBuilder)
    {"TurningOperationBuilder", &CB::TurningOperationBuilderClassId,
     [](Program& p) -> Object* {
         // Mostly a turning operation; a lathe machine-control one is no TOPR, so its holder angle raises.
         const int kinds[] = {TROPR::ClassId, TFOPR::ClassId, TCDOPR::ClassId, TTMOPR::ClassId, LMCOP::ClassId};
         // The bound given to Pick must equal the number of kinds; five entries go with 0 to 4.
         // The array is local to the maker, so the class ids are read when an object is made and
         // not when the table is built.
         return CB::TurningOperationBuilderFactory::Create(p.Param(kinds[p.Pick(5)]));
     },
     {
         On<TurningOp>("Setters", [](Program& p, TurningOp* b) {
             // One setter runs in each step, so the getters see many mixtures of old and new
             // values. The last three settings take an unbounded int, which lets numbers other
             // than 0 and 1 reach them.
             switch (p.Pick(8)) {
             case 0: b->SetMachUseMachine(p.Bool()); break;
             case 1: b->SetMachAAxis(p.Bool()); break;
             case 2: b->SetMachAdditional(p.Text()); break;
             case 3: b->SetMachMotion(p.Enum<JA_TURNING_OPERATION_BUILDER_motion_output_options>(4)); break;
             case 4: b->SetMachCycleSubroutineName(p.Text()); break;
             case 5: b->SetTurnMachUseBAxis(p.Int()); break;
             case 6: b->SetRotateTrackingPoint(p.Int()); break;
             default: b->SetUpdateIpwMode(p.Int()); break;
             }
         }),
         On<TurningOp>("Getters", [](Program&, TurningOp* b) {
             b->GetMachUseMachine(), b->GetMachAAxis(), b->GetMachAdditional(), b->GetMachMotion();
             b->GetMachCycleSubroutineName(), b->GetTurnMachUseBAxis(), b->GetRotateTrackingPoint();
             b->GetUpdateIpwMode(), b->GetTurnMachTlHolderAngleBuilder(), b->GetFeedsTurnBuilder();
             b->GetLayoutCiBuilder();
         }),
         On<TurningOp>("GetValidMotionOutputTypes", [](Program& p, TurningOp* b) {
             // The list passed in already holds zero to two entries of -1, so the call has to cope
             // with a list that is not empty.
             std::vector<int> types(static_cast<std::size_t>(p.Pick(3)), -1);
             b->GetValidMotionOutputTypes(types);
         }),
     }},
#endif
});

#if MERROW_CARRIES(TurnCornerControlBuilder)
using Corner = CB::TurnCornerControlBuilder;
#endif
#if MERROW_CARRIES(TurnConcaveCornerControl)
using Concave = CB::TurnConcaveCornerControl;
#endif
#if MERROW_CARRIES(TurnRoughVariableIncrementBuilder)
using Increments = CB::TurnRoughVariableIncrementBuilder;
#endif

// Two, three or a hostile number of the program's items.
#if MERROW_CARRIES(ContourAngle) || MERROW_CARRIES(TurnConcaveCornerControl) || MERROW_CARRIES(TurnCornerControlBuilder) || MERROW_CARRIES(TurnCutterClearance) || MERROW_CARRIES(TurnRoughFinishDirectionBuilder) || MERROW_CARRIES(TurnRoughVariableIncrementBuilder) || MERROW_CARRIES(TurnStock)
std::vector<int> IndicesOf(Program& p, int usual)
{
    // Four of five calls keep the usual length. The others take 0 to 4, which can be too short,
    // too long or, by luck, the usual one.
    const int count = p.Chance(80) ? usual : p.Pick(5);
    // One entry more than the count, so that data() is not null for a count of 0. The callers pass
    // size() minus 1 as the length: a usual 3 gives four entries and a length of 3, and a count of
    // 0 gives one entry and a length of 0.
    std::vector<int> indices(static_cast<std::size_t>(count) + 1);
    // The spare last entry gets an item as well, so the vector holds no leftover zero.
    for (int& index : indices)
        index = p.Item();
    return indices;
}

// The items bound to the operation's indices.
#endif
// Each row stands under the guard of its own class, the one that also guards the class's header at
// the top, so a row is built only together with its header.
const bool g_turningItems = mtest::random::Register({
#if MERROW_CARRIES(TurnStock)
    {"TurnStock", &CB::TurnStockClassId,
     [](Program& p) -> Object* {
         // As a turning operation's cut parameters make it: over its part, profile or blank stock items.
         const int items[][3] = {{265, 502, 503}, {2650, 2651, 2652}, {2656, 2657, 2658}};
         // Points at one row of the local table, which lives until Create returns. Taking a whole
         // row keeps its three items together: 265, 502 and 503 are not mixed with items of
         // another row.
         const int* at = items[p.Pick(3)];
         return CB::TurnStockFactory::Create(p.Param(TROPR::ClassId), at[0], at[1], at[2]);
     },
     {
         On<CB::TurnStock>("SetStocks", [](Program& p, CB::TurnStock* b) {
             // Drawn before the case is chosen, so the same draws are used up whichever setter
             // runs. The builder may be null or one that something else already holds.
             auto* other = p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId);
             switch (p.Pick(3)) {
             case 0: b->SetConstantStock(other); break;
             case 1: b->SetFaceStock(other); break;
             default: b->SetRadialStock(other); break;
             }
         }),
         On<CB::TurnStock>("Getters", [](Program&, CB::TurnStock* b) {
             b->GetConstantStock(), b->GetFaceStock(), b->GetRadialStock();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnCornerControlBuilder)
    {"TurnCornerControlBuilder", &CB::TurnCornerControlBuilderClassId,
     [](Program& p) -> Object* {
         // The usual count is itself drawn, 2 or 3, and IndicesOf may still replace it. With a 3
         // that is kept, the vector has four entries and Create is told of three.
         std::vector<int> indices = IndicesOf(p, 2 + p.Pick(2));
         return CB::TurnCornerControlBuilderFactory::Create(p.Param(), indices.data(),
                                                            static_cast<int>(indices.size()) - 1);
     },
     {
         On<Corner>("Setters", [](Program& p, Corner* b) {
             switch (p.Pick(5)) {
             case 0: b->SetCornerControlType(p.Int()); break;
             case 1: b->SetCornerControlDouble(p.Double()); break;
             case 2: b->SetShallowAngle(p.Double()); break;
             // This changes the count from which later index draws take their range, both in the
             // next case and in Getters, so steps on one builder affect each other.
             case 3: b->SetParamIndexNum(p.Count()); break;
             default: b->SetParamIndex(p.Index(b->GetParamIndexNum()), p.Item()); break;
             }
         }),
         On<Corner>("Getters", [](Program& p, Corner* b) {
             b->GetCornerControlType(), b->GetCornerControlDouble(), b->GetShallowAngle(), b->IsShallowCorner();
             // Goes by the present index count, which may differ from the length the builder was
             // made with.
             b->GetParamIndex(p.Index(b->GetParamIndexNum()));
         }),
     }},
#endif
#if MERROW_CARRIES(TurnConcaveCornerControl)
    {"TurnConcaveCornerControl", &CB::TurnConcaveCornerControlClassId,
     [](Program& p) -> Object* {
         // The usual length is fixed at 3 here, where the corner row above takes 2 or 3. The
         // length passed on again leaves out the spare entry.
         std::vector<int> indices = IndicesOf(p, 3);
         return CB::TurnConcaveCornerControlFactory::Create(p.Param(), indices.data(),
                                                            static_cast<int>(indices.size()) - 1);
     },
     {
         On<Concave>("Setters", [](Program& p, Concave* b) {
             // The type and the radius option are drawn as plain ints, so numbers that stand for
             // no choice can reach the setters too. Whatever checking there is must be the
             // builder's.
             switch (p.Pick(5)) {
             case 0: b->SetConcaveCornerControlType(p.Int()); break;
             case 1: b->SetConcaveCornerControlRadiusOption(p.Int()); break;
             case 2: b->SetConcaveCornerControlRadius(p.Double()); break;
             case 3: b->SetParamIndexNum(p.Count()); break;
             // The index is drawn from the count as it stands now, and the item is one of the
             // program's, not necessarily one that suits a corner.
             default: b->SetParamIndex(p.Index(b->GetParamIndexNum()), p.Item()); break;
             }
         }),
         On<Concave>("Getters", [](Program& p, Concave* b) {
             b->GetConcaveCornerControlType(), b->GetConcaveCornerControlRadiusOption();
             b->GetConcaveCornerControlRadius(), b->GetParamIndex(p.Index(b->GetParamIndexNum()));
         }),
     }},
#endif
#if MERROW_CARRIES(ContourAngle)
    {"ContourAngle", &CB::ContourAngleClassId,
     [](Program& p) -> Object* {
         // As a turning operation's cut parameters make it: its face or diameter angle items.
         const bool face = p.Pick(2) == 0;
         return CB::ContourAngleFactory::Create(p.Param(TROPR::ClassId), face ? 2740 : 2742, face ? 2741 : 2743);
     },
     {
         On<CB::ContourAngle>("Setters", [](Program& p, CB::ContourAngle* b) {
             switch (p.Pick(3)) {
             case 0: b->SetMinAngle(p.Double()); break;
             case 1: b->SetMaxAngle(p.Double()); break;
             // The angle is made over two items, hence Index(2), though the draw may still lie
             // outside 0 and 1. The new item can be any that Item gives, not just one of the four
             // angle items above.
             default: b->SetParamIndex(p.Index(2), p.Item()); break;
             }
         }),
         On<CB::ContourAngle>("Getters", [](Program& p, CB::ContourAngle* b) {
             b->GetMinAngle(), b->GetMaxAngle(), b->GetParamIndex(p.Index(2));
         }),
     }},
#endif
#if MERROW_CARRIES(TurnRoughFinishDirectionBuilder)
    {"TurnRoughFinishDirectionBuilder", &CB::TurnRoughFinishDirectionBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnRoughFinishDirectionBuilderFactory::Create(p.Param(), p.Item()); },
     {
         On<CB::TurnRoughFinishDirectionBuilder>(
             "Direction", [](Program& p, CB::TurnRoughFinishDirectionBuilder* b) { b->SetDirection(p.Int()), b->GetDirection(); }),
     }},
#endif
#if MERROW_CARRIES(TurnCutterClearance)
    {"TurnCutterClearance", &CB::TurnCutterClearanceClassId,
     [](Program& p) -> Object* { return CB::TurnCutterClearanceFactory::Create(p.Param()); },
     {
         On<CB::TurnCutterClearance>("Angles", [](Program& p, CB::TurnCutterClearance* b) {
             // The conditional operator serves as a short if and else over two void calls. Only
             // the chosen side is evaluated, so one double is drawn.
             p.Bool() ? b->SetFirstEdgeAngle(p.Double()) : b->SetLastEdgeAngle(p.Double());
             // Both angles are read after either write, so the one left alone in this step is read
             // as well.
             b->GetFirstEdgeAngle(), b->GetLastEdgeAngle();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnRoughVariableIncrementBuilder)
    {"TurnRoughVariableIncrementBuilder", &CB::TurnRoughVariableIncrementBuilderClassId,
     [](Program& p) -> Object* {
         // The class is fixed to TROPR here, while the two rows before this one leave the choice
         // of param to the program.
         return CB::TurnRoughVariableIncrementBuilderFactory::Create(p.Param(TROPR::ClassId));
     },
     {
         On<Increments>("Rows", [](Program& p, Increments* b) {
             // Read once, before any case changes the list. It gives the range for the index draws
             // and the buffer length for the read, and no case uses it after a change.
             const int rows = b->GetItemsNumber();
             switch (p.Pick(6)) {
             // The range is one more than the rows because a new row may go behind the last one:
             // with 3 rows the positions are 0 to 3. The number of passes is 0 to 4 in four of
             // five draws and any int otherwise.
             case 0: b->AddNewItem(p.Index(rows + 1), p.Chance(80) ? p.Pick(5) : p.Int(), p.Double()); break;
             case 1: b->ModifySelectedItem(p.Index(rows), p.Int(), p.Double()); break;
             case 2: b->DeleteSelectedItem(p.Index(rows)); break;
             // The first row is in range here, and the last one in the case below, so moves that
             // have nowhere to go are drawn along with real ones.
             case 3: b->MoveUpSelectedItem(p.Index(rows)); break;
             case 4: b->MoveDownSelectedItem(p.Index(rows)); break;
             default: {
                 // GetAllData takes bare pointers and no length, so both buffers need one entry
                 // for each row the builder has at this moment. Nothing may change the rows
                 // between the count above and the copy.
                 std::vector<int> passes(static_cast<std::size_t>(rows));
                 std::vector<double> increments(static_cast<std::size_t>(rows));
                 b->GetAllData(passes.data(), increments.data());
                 break;
             }
             }
         }),
         On<Increments>("Setters", [](Program& p, Increments* b) {
             switch (p.Pick(3)) {
             // Mostly a limit of 0 to 9, low enough for the rows added in the other step to reach
             // it. The rest are any ints, negative ones included.
             case 0: b->SetMaxItemsNum(p.Chance(80) ? p.Pick(10) : p.Int()); break;
             case 1: b->SetSelectedItem(p.Int()); break;
             default: b->SetHasOneDefaultItem(p.Bool()); break;
             }
         }),
         On<Increments>("Getters", [](Program& p, Increments* b) {
             b->GetMaxItemsNum(), b->GetSelectedItem(), b->GetHasOneDefaultItem();
             b->GetNumberOfPassesCount(), b->GetIncrementCount();
             // Passes and increments are each read by an index from their own count, so the step
             // does not rely on the two lists being equally long.
             b->GetNumberOfPassesElement(p.Index(b->GetNumberOfPassesCount()));
             b->GetIncrementElement(p.Index(b->GetIncrementCount()));
         }),
     }},
#endif
});

// The approach and departure path points, on rough, finish and centerline drilling operations.
#if MERROW_CARRIES(TurnAvoidancePathPointsBuilder)
using PathPoints = CB::TurnAvoidancePathPointsBuilder;
#endif

const bool g_turningPathPoints = mtest::random::Register({
#if MERROW_CARRIES(TurnAvoidancePathPointsBuilder)
    {"TurnAvoidancePathPointsBuilder", &CB::TurnAvoidancePathPointsBuilderClassId,
     [](Program& p) -> Object* {
         const int kinds[] = {TROPR::ClassId, TFOPR::ClassId, TCDOPR::ClassId};
         // The path type is 0 or 1 in nine of ten draws. The tenth is any int, so Create also
         // meets a type outside the two.
         const int pathType = p.Chance(90) ? p.Pick(2) : p.Int();
         return CB::TurnAvoidancePathPointsBuilderFactory::Create(p.Param(kinds[p.Pick(3)]), pathType);
     },
     {
         On<PathPoints>("Rows", [](Program& p, PathPoints* b) {
             // Taken before a case can change the list. It serves the index ranges below and the
             // length of the buffers in the default branch.
             const int rows = b->GetListLength();
             // Drawn one by one, so that a seed replays the same values.
             const tag_t point = p.Tag();
             const auto method = p.Enum<PathPoints::motion_types>(4);
             const auto mode = p.Enum<PathPoints::feedrate_modes_types>(3);
             const double feed = p.Double();
             const auto unit = p.Enum<PathPoints::custom_feedrate_unit_types>(2);
             const auto status = p.Enum<PathPoints::point_status>(2);
             // The declarators of one statement are initialised in the order written, so the start
             // value is drawn before the end value, here and in the next line.
             const int startFlag = p.Int(), endFlag = p.Int();
             const tag_t startPath = p.Tag(), endPath = p.Tag();
             // The row values are all drawn by now, also for the cases that have no use for them,
             // so up to this point the sequence of draws is the same whichever case follows.
             switch (p.Pick(7)) {
             case 0: {
                 // The entry after which to insert: one before a drawn index (INT_MIN has none before it).
                 const int at = p.Index(rows + 1);
                 // INT_MIN is passed on unchanged because taking 1 from it would overflow a signed
                 // int. Otherwise the index moves down by one: with two rows, draws of 0, 1 and 2
                 // become -1, 0 and 1, where -1 means before the first entry.
                 b->SetListData(at == INT_MIN ? at : at - 1, point, method, mode, feed, unit, status, startFlag,
                                startPath, endFlag, endPath);
                 break;
             }
             case 1:
                 // Takes the same drawn values as the insertion but names an existing row, so the
                 // index is used as drawn, without the shift by one.
                 b->UpdateListData(p.Index(rows), point, method, mode, feed, unit, status, startFlag, startPath, endFlag,
                                   endPath);
                 break;
             case 2: b->DeleteListData(p.Index(rows)); break;
             case 3: b->MoveUpListData(p.Index(rows)); break;
             case 4: b->MoveDownListData(p.Index(rows)); break;
             case 5: {
                 // The outputs start from zero values, so whatever GetListData leaves unwritten,
                 // as it may for an index outside the list, is still defined.
                 tag_t outPoint = 0, outStart = 0, outEnd = 0;
                 PathPoints::motion_types outMethod{};
                 PathPoints::feedrate_modes_types outMode{};
                 double outFeed = 0;
                 PathPoints::custom_feedrate_unit_types outUnit{};
                 PathPoints::point_status outStatus{};
                 int outStartFlag = 0, outEndFlag = 0;
                 // The point output is null in half of the calls. The other outputs are given each
                 // time, so this step says nothing about null for them.
                 b->GetListData(p.Index(rows), p.Bool() ? &outPoint : nullptr, &outMethod, &outMode, &outFeed, &outUnit,
                                &outStatus, &outStartFlag, &outStart, &outEndFlag, &outEnd);
                 break;
             }
             default: {
                 // The getter below takes ten pointers and no length, so each of the ten buffers
                 // needs one entry per row. The count is still right, as this branch changes no
                 // rows.
                 const std::size_t n = static_cast<std::size_t>(rows);
                 std::vector<tag_t> points(n), starts(n), ends(n);
                 std::vector<PathPoints::motion_types> methods(n);
                 std::vector<PathPoints::feedrate_modes_types> modes(n);
                 std::vector<double> feeds(n);
                 std::vector<PathPoints::custom_feedrate_unit_types> units(n);
                 std::vector<PathPoints::point_status> statuses(n);
                 std::vector<int> startFlags(n), endFlags(n);
                 b->GetAllAvoidancePathPoints(points.data(), methods.data(), modes.data(), feeds.data(), units.data(),
                                              statuses.data(), startFlags.data(), starts.data(), endFlags.data(),
                                              ends.data());
                 break;
             }
             }
         }),
         On<PathPoints>("InitData", [](Program& p, PathPoints* b) { b->InitData(p.Chance(90) ? p.Pick(2) : p.Int()); }),
         On<PathPoints>("Elements", [](Program& p, PathPoints* b) {
             // These calls work on single lists below the level of whole rows. One list can change
             // while the others stay as they are, and the row calls then have to cope with what is
             // left.
             switch (p.Pick(8)) {
             // The range goes one past the end, so an in-range draw may name the slot just behind
             // the last element: with 4 elements it is 0 to 4.
             case 0: b->SetAvoidancePathMethodsElement(p.Index(b->GetAvoidancePathMethodsCount() + 1),
                                                       p.Enum<PathPoints::motion_types>(4));
                 break;
             case 1: b->SetAvoidancePathPointsElement(p.Index(b->GetAvoidancePathPointsCount() + 1), p.Tag()); break;
             // Changes the length of the points list alone. The methods, flags and end events have
             // cases of their own, so the lists can end up with different lengths.
             case 2: b->SetAvoidancePathPointsCount(p.Count()); break;
             case 3: b->SetAvoidancePathMethodsCount(p.Length()); break;
             case 4: b->SetAvoidancePathStartEventsPathsElement(
                         p.Index(b->GetAvoidancePathStartEventsPathsCount() + 1), p.Tag());
                 break;
             case 5: b->SetAvoidancePathBAxisAnglesElement(p.Index(b->GetAvoidancePathBAxisAnglesCount() + 1),
                                                           p.Double());
                 break;
             case 6: b->SetAvoidancePathFlagsCount(p.Length()); break;
             default: b->SetAvoidancePathEndEventsPathsCount(p.Length()); break;
             }
         }),
         On<PathPoints>("Setters", [](Program& p, PathPoints* b) {
             switch (p.Pick(4)) {
             // In four of five draws the dialog mode is 0 to 2 and, in the next case, the number
             // of points 0 to 4; the remaining draws are any int.
             case 0: b->SetAvoidancePathDialogMode(p.Chance(80) ? p.Pick(3) : p.Int()); break;
             case 1: b->SetAvoidancePathNoOfPoints(p.Chance(80) ? p.Pick(5) : p.Int()); break;
             case 2: b->SetAvoidancePathCsMode(p.Enum<PathPoints::cs_types>(2)); break;
             // Any int, with no tie to the length of the list, so a selected point that does not
             // exist can be set as well.
             default: b->SetSelectedAvoidancePathPoint(p.Int()); break;
             }
         }),
         On<PathPoints>("Getters", [](Program& p, PathPoints* b) {
             b->GetMcsTag(), b->GetCscType(), b->GetAvoidancePathDialogMode(), b->GetAvoidancePathNoOfPoints();
             b->GetAvoidancePathCsMode(), b->GetSelectedAvoidancePathPoint(), b->GetAvoidancePathPointsBuilder();
             // Each element read below draws its index from the count of that very list, because
             // the single-list setters can leave the lists unequal. The count is evaluated first,
             // then the draw, then the read.
             b->GetAvoidancePathMethodsElement(p.Index(b->GetAvoidancePathMethodsCount()));
             b->GetAvoidancePathPointsElement(p.Index(b->GetAvoidancePathPointsCount()));
             b->GetAvoidancePathCustomFeedrateUnitsElement(p.Index(b->GetAvoidancePathCustomFeedrateUnitsCount()));
             b->GetAvoidancePathEndEventsPathsElement(p.Index(b->GetAvoidancePathEndEventsPathsCount()));
         }),
     }},
#endif
});

#if MERROW_CARRIES(TurnRoughFinishSpringPassesBuilder)
using Spring = CB::TurnRoughFinishSpringPassesBuilder;
#endif

// The plain value items and the finish-pass items.
const bool g_turningPlainItems = mtest::random::Register({
#if MERROW_CARRIES(ReliefPlunge)
    {"ReliefPlunge", &CB::ReliefPlungeClassId,
     [](Program& p) -> Object* { return CB::ReliefPlungeFactory::Create(p.Param()); },
     {
         On<CB::ReliefPlunge>("Values", [](Program& p, CB::ReliefPlunge* b) {
             // One of the three values is written in a step and then all three are read, so the
             // two left alone are read beside the new one.
             switch (p.Pick(3)) {
             case 0: b->SetReliefPlungeTog(p.Int()); break;
             case 1: b->SetReliefPlungeUnit(p.Int()); break;
             default: b->SetWallDistance(p.Double()); break;
             }
             b->GetReliefPlungeTog(), b->GetReliefPlungeUnit(), b->GetWallDistance();
         }),
     }},
#endif
#if MERROW_CARRIES(CutDwell)
    {"CutDwell", &CB::CutDwellClassId, [](Program& p) -> Object* { return CB::CutDwellFactory::Create(p.Param()); },
     {
         On<CB::CutDwell>("Values", [](Program& p, CB::CutDwell* b) {
             switch (p.Pick(4)) {
             case 0: b->SetDwellFlag(p.Int()); break;
             // Half of the draws are 0 to 2. Drawn from the whole int range, such small numbers
             // would hardly come up.
             case 1: b->SetDwellUnit(p.Chance(50) ? p.Pick(3) : p.Int()); break;
             case 2: b->SetDwell(p.Double()); break;
             default: b->SetDwellModes(p.Enum<CB::JA_CUT_DWELL_types>(3)); break;
             }
             // GetDwellModes also runs after the raw writes of flag and unit, so it has to give an
             // answer for numbers that did not come through SetDwellModes.
             b->GetDwellFlag(), b->GetDwellUnit(), b->GetDwell(), b->GetDwellModes();
         }),
     }},
#endif
#if MERROW_CARRIES(MinCutDepth)
    {"MinCutDepth", &CB::MinCutDepthClassId,
     [](Program& p) -> Object* { return CB::MinCutDepthFactory::Create(p.Param()); },
     {
         On<CB::MinCutDepth>("Values", [](Program& p, CB::MinCutDepth* b) {
             // Writes the toggle or the depth, not both in one step, so a depth can be set
             // whatever the toggle holds, and the toggle changed while an old depth stays.
             p.Bool() ? b->SetMinDepthTog(p.Int()) : b->SetMinDepth(p.Double());
             b->GetMinDepthTog(), b->GetMinDepth();
         }),
     }},
#endif
#if MERROW_CARRIES(MinCutLength)
    {"MinCutLength", &CB::MinCutLengthClassId,
     [](Program& p) -> Object* { return CB::MinCutLengthFactory::Create(p.Param()); },
     {
         On<CB::MinCutLength>("Values", [](Program& p, CB::MinCutLength* b) {
             // The length is handled like the cut depth above: toggle and value change in separate
             // steps, and both are read each time.
             p.Bool() ? b->SetMinLengthTog(p.Int()) : b->SetMinLength(p.Double());
             b->GetMinLengthTog(), b->GetMinLength();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnOverlap)
    {"TurnOverlap", &CB::TurnOverlapClassId,
     [](Program& p) -> Object* { return CB::TurnOverlapFactory::Create(p.Param()); },
     {
         On<CB::TurnOverlap>("Values", [](Program& p, CB::TurnOverlap* b) {
             // The distance and the percentage are written without a look at the mode, and the
             // mode is any int, so the getters below meet combinations that were not chosen to
             // fit.
             switch (p.Pick(3)) {
             case 0: b->SetOverlapMode(p.Int()); break;
             case 1: b->SetOverlapDistance(p.Double()); break;
             default: b->SetOverlapPercentage(p.Double()); break;
             }
             b->GetOverlapMode(), b->GetOverlapDistance(), b->GetOverlapPercentage();
         }),
     }},
#endif
#if MERROW_CARRIES(MultiRamp)
    {"MultiRamp", &CB::MultiRampClassId, [](Program& p) -> Object* { return CB::MultiRampFactory::Create(p.Param()); },
     {
         On<CB::MultiRamp>("Values", [](Program& p, CB::MultiRamp* b) {
             switch (p.Pick(4)) {
             case 0: b->SetMultiRamp(p.Int()); break;
             case 1: b->SetMultiRampPattern(p.Int()); break;
             case 2: b->SetMultiRampPatternType(p.Enum<CB::JA_MULTI_RAMP_types>(3)); break;
             default:
                 // The sub-builder is a live one drawn from the program or null, not one made for
                 // this ramp. The getter below fetches it straight after the swap.
                 b->SetMaxRampLengthBuilder(p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId));
                 break;
             }
             b->GetMultiRamp(), b->GetMultiRampPattern(), b->GetMultiRampPatternType(), b->GetMaxRampLengthBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(ChipControl)
    {"ChipControl", &CB::ChipControlClassId,
     [](Program& p) -> Object* { return CB::ChipControlFactory::Create(p.Param()); },
     {
         On<CB::ChipControl>("Values", [](Program& p, CB::ChipControl* b) {
             switch (p.Pick(4)) {
             case 0: b->SetChipcrtlTog(p.Int()); break;
             // Half of the draws are 0 to 4 and the rest any int, so low mode numbers are frequent
             // without shutting out the others.
             case 1: b->SetChipctrlMode(p.Chance(50) ? p.Pick(5) : p.Int()); break;
             case 2: b->SetChipctrlFpoTog(p.Bool()); break;
             default: b->SetChipControlType(p.Enum<CB::JA_CHIP_CONTROL_types>(5)); break;
             }
             b->GetChipcrtlTog(), b->GetChipctrlMode(), b->GetChipctrlFpoTog(), b->GetChipControlType();
         }),
         On<CB::ChipControl>("SubBuilders", [](Program& p, CB::ChipControl* b) {
             // Drawn ahead of the switch, and so also when the last branch, which needs a builder
             // of another class, has no use for it.
             auto* other = p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId);
             switch (p.Pick(3)) {
             case 0: b->SetChipctrlConstIncrementBuilder(other); break;
             case 1: b->SetDistanceBuilder(other); break;
             default:
                 b->SetVariableIncrementBuilder(
                     p.Live<CB::TurnRoughVariableIncrementBuilder>(CB::TurnRoughVariableIncrementBuilderClassId));
                 break;
             }
             // The three sub-builders are fetched right after the swap, so a foreign or null one
             // is met in the same step.
             b->GetChipctrlConstIncrementBuilder(), b->GetVariableIncrementBuilder(), b->GetDistanceBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(ReliefCut)
    {"ReliefCut", &CB::ReliefCutClassId, [](Program& p) -> Object* { return CB::ReliefCutFactory::Create(p.Param()); },
     {
         On<CB::ReliefCut>("Values", [](Program& p, CB::ReliefCut* b) {
             // Depth and distance each have a unit with a case of its own, so a step that changes
             // a unit does not touch the number, and one that changes the number does not touch
             // the unit.
             switch (p.Pick(6)) {
             case 0: b->SetReliefCutMode(p.Int()); break;
             case 1: b->SetReliefCutNumber(p.Int()); break;
             case 2: b->SetReliefCutDepth(p.Double()); break;
             case 3: b->SetReliefCutDepthUnit(p.Int()); break;
             case 4: b->SetReliefCutDistance(p.Double()); break;
             default: b->SetReliefCutDistanceUnit(p.Int()); break;
             }
             b->GetReliefCutMode(), b->GetReliefCutNumber(), b->GetReliefCutDepth(), b->GetReliefCutDepthUnit();
             b->GetReliefCutDistance(), b->GetReliefCutDistanceUnit();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnRoughFinishDwellBuilder)
    {"TurnRoughFinishDwellBuilder", &CB::TurnRoughFinishDwellBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnRoughFinishDwellBuilderFactory::Create(p.Param()); },
     {
         On<CB::TurnRoughFinishDwellBuilder>("Values", [](Program& p, CB::TurnRoughFinishDwellBuilder* b) {
             // The mode is an unbounded int and the value a drawn double; nothing is filtered
             // here, so limits are left to the setters.
             p.Bool() ? b->SetFinishDwellMode(p.Int()) : b->SetFinishDwellValue(p.Double());
             b->GetFinishDwellMode(), b->GetFinishDwellValue();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnRoughFinishMachiningSequenceBuilder)
    {"TurnRoughFinishMachiningSequenceBuilder", &CB::TurnRoughFinishMachiningSequenceBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnRoughFinishMachiningSequenceBuilderFactory::Create(p.Param()); },
     {
         On<CB::TurnRoughFinishMachiningSequenceBuilder>(
             "Values", [](Program& p, CB::TurnRoughFinishMachiningSequenceBuilder* b) {
                 // Write and read form one comma expression, which fixes their order: the getter
                 // sees the outcome of this very setter.
                 b->SetMachiningSequence(p.Int()), b->GetMachiningSequence();
             }),
     }},
#endif
#if MERROW_CARRIES(TurnRoughFinishSpringPassesBuilder)
    {"TurnRoughFinishSpringPassesBuilder", &CB::TurnRoughFinishSpringPassesBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnRoughFinishSpringPassesBuilderFactory::Create(p.Param()); },
     {
         On<Spring>("Values", [](Program& p, Spring* b) {
             // Half of the draws for the plain spring passes are 0 to 3, while the alternate ones
             // get any int. One of the setters runs, then both getters.
             p.Bool() ? b->SetSpringPasses(p.Chance(50) ? p.Pick(4) : p.Int()) : b->SetAlternateSpringPasses(p.Int());
             b->GetSpringPasses(), b->GetAlternateSpringPasses();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnRoughFinishStopAtBuilder)
    {"TurnRoughFinishStopAtBuilder", &CB::TurnRoughFinishStopAtBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnRoughFinishStopAtBuilderFactory::Create(p.Param()); },
     {
         On<CB::TurnRoughFinishStopAtBuilder>("Values", [](Program& p, CB::TurnRoughFinishStopAtBuilder* b) {
             switch (p.Pick(4)) {
             // 0 to 3 in half of the draws, so the getters below often run with a low mode number
             // and at times with one far out of range.
             case 0: b->SetStopAtMode(p.Chance(50) ? p.Pick(4) : p.Int()); break;
             case 1: b->SetStopAtDistance(p.Double()); break;
             case 2: b->SetStopAtPercentage(p.Double()); break;
             // Nothing promises that this is a point: the tag may name an object of another class,
             // one that is gone, or nothing.
             default: b->SetStopAtPoint(p.Tag()); break;
             }
             b->GetStopAtMode(), b->GetStopAtDistance(), b->GetStopAtPercentage(), b->GetStopAtPoint();
         }),
     }},
#endif
});

// Strategy, plunge and cut-angle items; the program's turning operation has a subtype and a turned spindle frame.
#if MERROW_CARRIES(TurnRoughFirstPlungeBuilder)
using FirstPlunge = CB::TurnRoughFirstPlungeBuilder;
#endif
#if MERROW_CARRIES(InitialProfilePlunge)
using ProfilePlunge = CB::InitialProfilePlunge;
#endif

// The first plunge and the cut angle are made over a TROPR by name. The other rows of this table
// call Param without a class and take what the program gives them.
const bool g_turningStrategies = mtest::random::Register({
#if MERROW_CARRIES(TurnRoughCutMethodBuilder)
    {"TurnRoughCutMethodBuilder", &CB::TurnRoughCutMethodBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnRoughCutMethodBuilderFactory::Create(p.Param()); },
     {
         On<CB::TurnRoughCutMethodBuilder>("Strategy", [](Program& p, CB::TurnRoughCutMethodBuilder* b) {
             // The strategy can be set through the enum or as a plain int. Both getters follow
             // either setter, so each view is also read after a write through the other.
             p.Bool() ? b->SetCutStrategy(p.Enum<CB::JA_CUT_STRATEGY_types>(11)) : b->SetTroprCutStrategy(p.Int());
             b->GetCutStrategy(), b->GetTroprCutStrategy();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnRoughFinishCutMethodBuilder)
    {"TurnRoughFinishCutMethodBuilder", &CB::TurnRoughFinishCutMethodBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnRoughFinishCutMethodBuilderFactory::Create(p.Param()); },
     {
         On<CB::TurnRoughFinishCutMethodBuilder>("Strategy", [](Program& p, CB::TurnRoughFinishCutMethodBuilder* b) {
             // The same two-way write as in the rough row, with an enum and a plain int setter
             // that belong to this class.
             p.Bool() ? b->SetCutStrategy(p.Enum<CB::JA_PROFILE_STRATEGY_types>(9))
                      : b->SetTrfoprCutStrategy(p.Int());
             b->GetCutStrategy(), b->GetTrfoprCutStrategy();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnRoughRampingModeBuilder)
    {"TurnRoughRampingModeBuilder", &CB::TurnRoughRampingModeBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnRoughRampingModeBuilderFactory::Create(p.Param()); },
     {
         On<CB::TurnRoughRampingModeBuilder>("Mode", [](Program& p, CB::TurnRoughRampingModeBuilder* b) {
             // Cast from a plain int and not drawn with Enum like the strategies above, so the
             // value need not be one of the enumerators. The getter then reads back what the
             // builder made of it.
             b->SetRampingMode(static_cast<CB::JA_RAMPING_MODE_types>(p.Int())), b->GetRampingMode();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnRoughFirstPlungeBuilder)
    {"TurnRoughFirstPlungeBuilder", &CB::TurnRoughFirstPlungeBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnRoughFirstPlungeBuilderFactory::Create(p.Param(TROPR::ClassId)); },
     {
         On<FirstPlunge>("Setters", [](Program& p, FirstPlunge* b) {
             // The mode and the point change in separate steps, so a point can be set under a mode
             // picked earlier for no such reason, and a mode picked before there is a point.
             p.Bool() ? b->SetFirstPlungeMode(p.Enum<CB::JA_FIRST_PLUNGE_positions>(3))
                      : b->SetFirstPlungePoint(p.Tag());
         }),
         On<FirstPlunge>("Getters", [](Program&, FirstPlunge* b) {
             // The axial and radial builders are only fetched; this row has no step that replaces
             // them.
             b->GetAxialBuilder(), b->GetRadialBuilder(), b->GetFirstPlungeMode(), b->GetFirstPlungePoint();
         }),
     }},
#endif
#if MERROW_CARRIES(InitialProfilePlunge)
    {"InitialProfilePlunge", &CB::InitialProfilePlungeClassId,
     [](Program& p) -> Object* { return CB::InitialProfilePlungeFactory::Create(p.Param()); },
     {
         On<ProfilePlunge>("Setters", [](Program& p, ProfilePlunge* b) {
             // As with the first plunge, one step changes either the mode or the point and leaves
             // the other as it was.
             p.Bool() ? b->SetInitialProfilePlungeMode(p.Enum<CB::JA_INITIAL_PROFILE_PLUNGE_modes>(5))
                      : b->SetInitialProfilePlungePoint(p.Tag());
         }),
         On<ProfilePlunge>("Getters", [](Program&, ProfilePlunge* b) {
             // Four sub-builders are fetched without a setter step for them in this row; only the
             // mode and the point can have been changed above.
             b->GetAxialBuilder(), b->GetRadialBuilder(), b->GetExtendDistanceBuilder();
             b->GetStopDistanceBuilder(), b->GetInitialProfilePlungeMode(), b->GetInitialProfilePlungePoint();
         }),
     }},
#endif
#if MERROW_CARRIES(TurningCutAngle)
    {"TurningCutAngle", &CB::TurningCutAngleClassId,
     [](Program& p) -> Object* { return CB::TurningCutAngleFactory::Create(p.Param(TROPR::ClassId)); }, {}},
#endif
});

#if MERROW_CARRIES(TurnTrimPlaneBuilder)
using TrimPlane = CB::TurnTrimPlaneBuilder;
#endif
#if MERROW_CARRIES(TurnTrimPointBuilder)
using TrimPoint = CB::TurnTrimPointBuilder;
#endif
#if MERROW_CARRIES(TurnRoughFinishTestCut)
using TestCut = CB::TurnRoughFinishTestCut;
#endif

// The owners' index tables, else a count and items of the program's.
#if MERROW_CARRIES(TurnRoughFinishTestCut) || MERROW_CARRIES(TurnTrimPlaneBuilder) || MERROW_CARRIES(TurnTrimPointBuilder)
std::vector<int> TrimIndicesOf(Program& p, std::vector<std::vector<int>> tables)
{
    // Eight of ten calls return a whole table as a copy, which the caller is free to resize. Pick
    // needs something to choose from, so tables must not be empty.
    if (p.Chance(80))
        return tables[static_cast<std::size_t>(p.Pick(static_cast<int>(tables.size())))];
    // Otherwise 0 to 13 items, which is fewer or more than the 3 of the plane tables and the 12 of
    // the point tables below, and now and then just as many.
    std::vector<int> indices(static_cast<std::size_t>(p.Pick(14)));
    for (int& index : indices)
        index = p.Item();
    return indices;
}

#endif
const bool g_turningTrims = mtest::random::Register({
#if MERROW_CARRIES(TurnTrimPlaneBuilder)
    {"TurnTrimPlaneBuilder", &CB::TurnTrimPlaneBuilderClassId,
     [](Program& p) -> Object* {
         std::vector<int> indices = TrimIndicesOf(
             p, {{2555, 2556, 2557}, {2558, 2559, 2560}, {2561, 2562, 2563}, {2564, 2565, 2566}});
         // The length passed to Create is taken after this resize, so it is at least 3. A draw of
         // one item becomes that item and two zeros with a length of 3, and a draw of 13 stays 13.
         // The type is spelled out because size() and the literal differ in type.
         indices.resize(std::max<std::size_t>(indices.size(), 3));
         return CB::TurnTrimPlaneBuilderFactory::Create(p.Param(), indices.data(), static_cast<int>(indices.size()));
     },
     {
         On<TrimPlane>("Setters", [](Program& p, TrimPlane* b) {
             switch (p.Pick(4)) {
             case 0: b->SetTrimPlaneMode(p.Int()); break;
             case 1: b->SetContent(p.Int()); break;
             case 2: b->SetTrimPlanePoint(p.Tag()); break;
             default: {
                 // The braced list draws the three items left to right. The array has to be in
                 // scope at the call, which takes it as a bare pointer; one call in ten passes
                 // null in its place.
                 int indices[3] = {p.Item(), p.Item(), p.Item()};
                 b->SetParamIndex(p.Chance(10) ? nullptr : indices);
             }
             }
         }),
         On<TrimPlane>("Getters", [](Program&, TrimPlane* b) {
             // Three slots, matching the array that SetParamIndex takes. They have no starting
             // values because the step does not read them.
             int indices[3];
             b->GetParamIndex(indices), b->GetTrimPlanePoint(), b->GetTrimPlanePointBuilder();
             b->GetTrimPlaneValueBuilder(), b->GetTrimPlaneMode(), b->GetContent();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnTrimPointBuilder)
    {"TurnTrimPointBuilder", &CB::TurnTrimPointBuilderClassId,
     [](Program& p) -> Object* {
         // Each table is one run of twelve items that are not in numerical order. The array goes
         // to Create as it stands, so keep the order when editing.
         std::vector<int> indices =
             TrimIndicesOf(p, {{2604, 2576, 2605, 2577, 2578, 2579, 2587, 2575, 3808, 3809, 3810, 3811},
                               {2606, 2581, 2607, 2582, 2583, 2584, 2588, 2580, 3812, 3813, 3814, 3815}});
         // Taken before the resize below, the other way round from the plane row, so Create hears
         // the drawn length while the buffer has at least twelve entries. A draw of 5 items gives
         // a count of 5 and seven trailing zeros; a table gives 12 and 12.
         const int count = static_cast<int>(indices.size());
         indices.resize(std::max<std::size_t>(indices.size(), 12));
         return CB::TurnTrimPointBuilderFactory::Create(p.Param(TROPR::ClassId), indices.data(), count);
     },
     {
         On<TrimPoint>("Setters", [](Program& p, TrimPoint* b) {
             switch (p.Pick(8)) {
             case 0: b->SetTrimPointMode(p.Int()); break;
             case 1: b->SetTrimPointAngleMode(p.Int()); break;
             case 2: b->SetTrimPointRampAngleMode(p.Int()); break;
             case 3: b->SetTrimPointCheckPartGeometry(p.Bool()); break;
             // Two setters share this case, so each of them comes up half as often as a setter
             // with a case to itself.
             case 4: p.Bool() ? b->SetTrimPointVector(p.Tag()) : b->SetTrimPointRampAngleVector(p.Tag()); break;
             case 5: b->SetTrimPointPoint(p.Tag()); break;
             case 6: {
                 // One live vector builder, or null, goes into either of the two slots. Over
                 // several steps the same builder may end up in both.
                 auto* other = p.Live<CB::SmartVectorCompBuilder>(CB::SmartVectorCompBuilderClassId);
                 p.Bool() ? b->SetTrimPointVectorBuilder(other) : b->SetTrimPointRampAngleVectorBuilder(other);
                 break;
             }
             default: {
                 // The twelve items are drawn before the choice of null, so the number of item
                 // draws does not depend on whether the array is used.
                 int indices[12];
                 for (int& index : indices)
                     index = p.Item();
                 b->SetParamIndex(p.Chance(10) ? nullptr : indices);
             }
             }
         }),
         On<TrimPoint>("Getters", [](Program&, TrimPoint* b) {
             // SetParamIndex works on twelve items, so the getter is given room for twelve; it has
             // no length argument to go by.
             int indices[12];
             b->GetParamIndex(indices), b->GetTrimPointVector(), b->GetTrimPointRampAngleVector();
             b->GetTrimPointPoint(), b->GetTrimPointPointBuilder(), b->GetTrimPointExtendDistanceBuilder();
             b->GetTrimPointVectorBuilder(), b->GetTrimPointAngleBuilder(), b->GetTrimPointAngleOffsetBuilder();
             b->GetTrimPointRampAngleVectorBuilder(), b->GetTrimPointRampAngleBuilder();
             b->GetTrimPointRampAngleOffsetBuilder(), b->GetTrimPointMode(), b->GetTrimPointAngleMode();
             b->GetTrimPointRampAngleMode(), b->GetTrimPointCheckPartGeometry();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnRoughFinishTestCut)
    {"TurnRoughFinishTestCut", &CB::TurnRoughFinishTestCutClassId,
     [](Program& p) -> Object* { return CB::TurnRoughFinishTestCutFactory::Create(p.Param(), p.Bool()); },
     {
         On<TestCut>("IntSetters", [](Program& p, TestCut* b) {
             // Eleven cases take an unbounded int. The default branch sets the secondary flag
             // instead, so that flag can change during the life of one builder.
             switch (p.Pick(12)) {
             case 0: b->SetSequence(p.Int()); break;
             case 1: b->SetSecondarySequence(p.Int()); break;
             case 2: b->SetCutType(p.Int()); break;
             case 3: b->SetDirection(p.Int()); break;
             case 4: b->SetMeasuringPosition(p.Int()); break;
             case 5: b->SetNumberOfPasses(p.Int()); break;
             case 6: b->SetStockMode(p.Int()); break;
             case 7: b->SetStopPosition(p.Int()); break;
             case 8: b->SetFeedIn(p.Int()); break;
             case 9: b->SetFeedOut(p.Int()); break;
             case 10: b->SetReturnMove(p.Int()); break;
             default: b->SetIsSecondaryTestCut(p.Bool()); break;
             }
         }),
         On<TestCut>("OtherSetters", [](Program& p, TestCut* b) {
             // Ten branches, the last of which spreads over seven event builders. Each of those
             // seven setters is thus reached in about one call in seventy.
             switch (p.Pick(10)) {
             case 0: b->SetStock(p.Double()); break;
             case 1: b->SetStopDistance(p.Double()); break;
             case 2: b->SetStopPercentage(p.Double()); break;
             case 3: b->SetFeedInAngle(p.Double()); break;
             case 4: b->SetFeedInLength(p.Double()); break;
             case 5: b->SetFeedOutAngle(p.Double()); break;
             case 6: b->SetFeedOutLength(p.Double()); break;
             case 7: b->SetMeasuringPoint(p.Tag()); break;
             case 8: p.Bool() ? b->SetStopPoint(p.Tag()) : b->SetReturnMovePoint(p.Tag()); break;
             default: {
                 // Drawn before the slot is chosen. The same live builder can land in several
                 // slots over time, and null can be handed in too.
                 auto* other = p.Live<CB::PostEventsCiBuilder>(CB::PostEventsCiBuilderClassId);
                 switch (p.Pick(7)) {
                 case 0: b->SetStartOfTestCut(other); break;
                 case 1: b->SetEndOfTestCut(other); break;
                 case 2: b->SetMeasuringStop(other); break;
                 case 3: b->SetStartOfFinishPass(other); break;
                 case 4: b->SetSecondaryStartOfTestCut(other); break;
                 case 5: b->SetSecondaryEndOfTestCut(other); break;
                 default: b->SetSecondaryMeasuringStop(other); break;
                 }
             }
             }
         }),
         On<TestCut>("Getters", [](Program&, TestCut* b) {
             // The primary and secondary values are read together whatever the secondary flag
             // says, so each getter has to work on both kinds of test cut.
             b->GetSequence(), b->GetSecondarySequence(), b->GetCutType(), b->GetDirection();
             b->GetMeasuringPosition(), b->GetMeasuringPoint(), b->GetNumberOfPasses(), b->GetStockMode();
             b->GetStock(), b->GetStopPosition(), b->GetStopPoint(), b->GetStopDistance(), b->GetStopPercentage();
             b->GetFeedIn(), b->GetFeedInAngle(), b->GetFeedInLength(), b->GetFeedOut(), b->GetFeedOutAngle();
             b->GetFeedOutLength(), b->GetReturnMove(), b->GetReturnMovePoint(), b->GetIsSecondaryTestCut();
             b->GetStartOfTestCut(), b->GetEndOfTestCut(), b->GetMeasuringStop(), b->GetStartOfFinishPass();
             b->GetSecondaryStartOfTestCut(), b->GetSecondaryEndOfTestCut(), b->GetSecondaryMeasuringStop();
         }),
     }},
#endif
});

// The depth-of-cut stepovers of rough, finish and thread turning.
const bool g_turningStepovers = mtest::random::Register({
#if MERROW_CARRIES(RoughTurningStepoverBuilder)
    {"RoughTurningStepoverBuilder", &CB::RoughTurningStepoverBuilderClassId,
     [](Program& p) -> Object* {
         // The strategy is 0 to 9 in four of five draws and any int in the fifth.
         return CB::RoughTurningStepoverBuilderFactory::Create(p.Param(), p.Chance(80) ? p.Pick(10) : p.Int());
     },
     {
         On<CB::RoughTurningStepoverBuilder>("SetCutStrategy", [](Program& p, CB::RoughTurningStepoverBuilder* b) {
             // The same mix as in the maker, so a builder can move from a low strategy number to
             // one far outside that range and back again.
             b->SetCutStrategy(p.Chance(80) ? p.Pick(10) : p.Int());
         }),
         On<CB::RoughTurningStepoverBuilder>("GetCutStrategy",
                                             [](Program&, CB::RoughTurningStepoverBuilder* b) { b->GetCutStrategy(); }),
     }},
#endif
#if MERROW_CARRIES(FinishTurningStepoverBuilder)
    {"FinishTurningStepoverBuilder", &CB::FinishTurningStepoverBuilderClassId,
     [](Program& p) -> Object* { return CB::FinishTurningStepoverBuilderFactory::Create(p.Param()); }, {}},
#endif
#if MERROW_CARRIES(ThreadTurningStepoverBuilder)
    {"ThreadTurningStepoverBuilder", &CB::ThreadTurningStepoverBuilderClassId,
     [](Program& p) -> Object* { return CB::ThreadTurningStepoverBuilderFactory::Create(p.Param()); }, {}},
#endif
});

#if MERROW_CARRIES(TurnEngageRetractBuilder)
using EngageRetract = CB::TurnEngageRetractBuilder;
#endif
#if MERROW_CARRIES(TurnThreadEngageRetractBuilder)
using ThreadEngageRetract = CB::TurnThreadEngageRetractBuilder;
#endif
#if MERROW_CARRIES(TurnRoughFinishLocalReturnBuilder)
using LocalReturn = CB::TurnRoughFinishLocalReturnBuilder;
#endif

// Engage and retract moves, of thread turning too, and the local return.
const bool g_turningEngageRetract = mtest::random::Register({
#if MERROW_CARRIES(TurnEngageRetractBuilder)
    {"TurnEngageRetractBuilder", &CB::TurnEngageRetractBuilderClassId,
     [](Program& p) -> Object* {
         // The third kind is TTMOPR_setting, not the TTMOPR that the avoidance helper further down
         // uses; the two are easy to mistake for each other.
         const int kinds[] = {TROPR::ClassId, TFOPR::ClassId, TTMOPR_setting::ClassId};
         // 0 to 5 in nine of ten draws, any int in the tenth.
         const int context = p.Chance(90) ? p.Pick(6) : p.Int();
         // Pick(11) minus 1 gives -1 to 9, so one value below zero is tried beside ten others.
         return CB::TurnEngageRetractBuilderFactory::Create(p.Param(kinds[p.Pick(3)]), p.Pick(11) - 1, context,
                                                           p.Bool());
     },
     {
         On<EngageRetract>("Setters", [](Program& p, EngageRetract* b) {
             // Several cases call two or three setters in one go. The commas fix the order of the
             // calls and so of the draws: the case with angle, radius and distance uses up three
             // doubles in that order.
             switch (p.Pick(8)) {
             case 0: b->SetDeltaXc(p.Double()), b->SetDeltaYc(p.Double()); break;
             case 1: b->SetAngle(p.Double()), b->SetRadius(p.Double()), b->SetDistance(p.Double()); break;
             case 2: b->SetFirstRadius(p.Double()), b->SetSecondRadius(p.Double()); break;
             case 3: b->SetSafeDistance(p.Double()), b->SetExtendDistance(p.Double()); break;
             case 4: b->SetEngageRetractType(p.Enum<CB::JA_TURN_ENGAGE_RETRACT_BUILDER_types>(8)); break;
             case 5: b->SetPoint(p.Tag()), b->SetDirectTrimPoint(p.Int()); break;
             case 6: b->SetAutomaticOption(p.Enum<CB::JA_TURN_ENGAGE_RETRACT_BUILDER_auto_options>(8)); break;
             // CutStrategyUpdate comes before the flag changes, so it runs under the shared-item
             // setting that earlier steps left.
             default: b->CutStrategyUpdate(p.Int()), b->SetLeaveSharedItem(p.Bool()); break;
             }
         }),
         On<EngageRetract>("Getters", [](Program&, EngageRetract* b) {
             // Only these four are read; the distances, radii and point set above have no getter
             // call in this row.
             b->GetAutomaticOption(), b->SharedItemChanged(), b->GetExtendMethod(), b->GetTangentialExtension();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnThreadEngageRetractBuilder)
    {"TurnThreadEngageRetractBuilder", &CB::TurnThreadEngageRetractBuilderClassId,
     [](Program& p) -> Object* {
         return CB::TurnThreadEngageRetractBuilderFactory::Create(p.Param(TFOPR::ClassId), p.Bool());
     },
     {
         On<ThreadEngageRetract>("Setters", [](Program& p, ThreadEngageRetract* b) {
             switch (p.Pick(4)) {
             // The value has two slots, hence Index(2). The getter step draws an index of its own
             // and need not read the slot written here.
             case 0: b->SetVectorValue(p.Index(2), p.Double()); break;
             case 1: b->SetAngle(p.Double()); break;
             case 2: b->SetEngageRetractType(p.Enum<CB::JA_TURN_THREAD_ENGAGE_RETRACT_BUILDER_engage_retract_types>(3)); break;
             default: b->SetMoveType(p.Enum<CB::JA_TURN_THREAD_ENGAGE_RETRACT_BUILDER_move_types>(3)); break;
             }
         }),
         On<ThreadEngageRetract>("Getters", [](Program& p, ThreadEngageRetract* b) {
             b->GetVectorValue(p.Index(2)), b->GetAngle();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnRoughFinishLocalReturnBuilder)
    {"TurnRoughFinishLocalReturnBuilder", &CB::TurnRoughFinishLocalReturnBuilderClassId,
     [](Program& p) -> Object* {
         return CB::TurnRoughFinishLocalReturnBuilderFactory::Create(p.Param(TROPR::ClassId), p.Bool(), p.Bool());
     },
     {
         On<LocalReturn>("Setters", [](Program& p, LocalReturn* b) {
             switch (p.Pick(8)) {
             case 0: b->SetLocalReturnMode(p.Enum<CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_mode_types>(6)); break;
             // Two independent draws, lower first, so the lower limit can end up above the upper
             // one and the builder has to live with that.
             case 1: b->SetLowerLimitValue(p.Double()), b->SetUpperLimitValue(p.Double()); break;
             case 2: b->SetDwellUnit(p.Enum<CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_dwell_unit_types>(3)); break;
             case 3: b->SetLocalOperatorMsg(p.Text()); break;
             // The range is the count plus one, so an in-range draw may name the slot just behind
             // the last entry; with no entries that slot is 0.
             case 4: b->SetLocalRtnOrderElement(p.Index(b->GetLocalRtnOrderCount() + 1), p.Int()); break;
             case 5: b->SetLocalRtnPt(p.Tag()), b->SetLocalFrequency(p.Int()); break;
             case 6: b->SetLocalAdjustmentMode(p.Enum<CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_adjustment_mode_types>(3)); break;
             // The number of passes is any int, and the shared-item flag changes right after it,
             // so the passes are set under the flag of an earlier step.
             default: b->SetLocalNoOfPasses(p.Int()), b->SetLeaveSharedItem(p.Bool()); break;
             }
         }),
         On<LocalReturn>("Getters", [](Program&, LocalReturn* b) {
             b->GetLowerLimitValue(), b->GetUpperLimitValue(), b->GetDwellUnit(), b->GetLocalOperatorMsg();
             // SharedItemChanged is asked at a random point, so it may follow a change of the
             // flag, a change of values, both or neither.
             b->GetStartOfPathBuilder(), b->GetEndOfPathBuilder(), b->SharedItemChanged();
         }),
     }},
#endif
});

// The avoidance builders and their geometry group.
#if MERROW_CARRIES(TurnAvoidanceFromBuilder)
using AvFrom = CB::TurnAvoidanceFromBuilder;
#endif
#if MERROW_CARRIES(TurnAvoidanceStartBuilder)
using AvStart = CB::TurnAvoidanceStartBuilder;
#endif
#if MERROW_CARRIES(TurnAvoidanceReturnBuilder)
using AvReturn = CB::TurnAvoidanceReturnBuilder;
#endif
#if MERROW_CARRIES(TurnAvoidanceGohomeBuilder)
using AvGohome = CB::TurnAvoidanceGohomeBuilder;
#endif
#if MERROW_CARRIES(TurnAvoidanceStartOfEngageBuilder)
using AvEngage = CB::TurnAvoidanceStartOfEngageBuilder;
#endif
#if MERROW_CARRIES(TurnAvoidanceApproachBuilder)
using AvApproach = CB::TurnAvoidanceApproachBuilder;
#endif
#if MERROW_CARRIES(TurnAvoidanceDepartureBuilder)
using AvDeparture = CB::TurnAvoidanceDepartureBuilder;
#endif
#if MERROW_CARRIES(TurnAvoidanceClearanceBuilder)
using AvClearance = CB::TurnAvoidanceClearanceBuilder;
#endif
#if MERROW_CARRIES(TurnAvoidanceGeomBuilder)
using AvGeom = CB::TurnAvoidanceGeomBuilder;
#endif

#if MERROW_CARRIES(TurnAvoidanceApproachBuilder) || MERROW_CARRIES(TurnAvoidanceClearanceBuilder) || MERROW_CARRIES(TurnAvoidanceDepartureBuilder) || MERROW_CARRIES(TurnAvoidanceFromBuilder) || MERROW_CARRIES(TurnAvoidanceGeomBuilder) || MERROW_CARRIES(TurnAvoidanceGohomeBuilder) || MERROW_CARRIES(TurnAvoidanceReturnBuilder) || MERROW_CARRIES(TurnAvoidanceStartBuilder) || MERROW_CARRIES(TurnAvoidanceStartOfEngageBuilder)
// Compiled when at least one of the avoidance rows below is, since with none of them it would be
// an unused function. A new row that calls it must add its class to the guard.
PARAM* AvoidanceParam(Program& p)
{
    const int kinds[] = {TROPR::ClassId, TFOPR::ClassId, TTMOPR::ClassId, TCDOPR::ClassId};
    return p.Param(kinds[p.Pick(4)]);
}

#endif
// Many setters here are steps of their own, where the tables above mostly put them behind a
// switch, so the step's name tells which setter ran. The param of each row comes from
// AvoidanceParam, apart from half of the draws for the geometry group.
const bool g_turningAvoidance = mtest::random::Register({
#if MERROW_CARRIES(TurnAvoidanceFromBuilder)
    {"TurnAvoidanceFromBuilder", &CB::TurnAvoidanceFromBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnAvoidanceFromBuilderFactory::Create(AvoidanceParam(p)); },
     {
         On<AvFrom>("SetFromPointMode",
                    [](Program& p, AvFrom* b) { b->SetFromPointMode(p.Enum<AvFrom::from_point_modes>(3)); }),
         On<AvFrom>("SetFromPoint", [](Program& p, AvFrom* b) { b->SetFromPoint(p.Tag()); }),
         On<AvFrom>("Getters", [](Program&, AvFrom* b) {
             // The mode is read first and the point after it, whichever of the two was set last;
             // the steps above may run in either order or not at all.
             b->GetFromPointMode(), b->GetFromPoint(), b->GetFromPointBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnAvoidanceStartBuilder)
    {"TurnAvoidanceStartBuilder", &CB::TurnAvoidanceStartBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnAvoidanceStartBuilderFactory::Create(AvoidanceParam(p)); },
     {
         On<AvStart>("SetStartPointMotionType", [](Program& p, AvStart* b) {
             // The motion type and the mode are set in separate steps and are not matched to each
             // other, so they can form pairs that nobody chose on purpose.
             b->SetStartPointMotionType(p.Enum<AvStart::start_point_motion_types>(7));
         }),
         On<AvStart>("SetStartPointMode", [](Program& p, AvStart* b) {
             b->SetStartPointMode(p.Enum<AvStart::start_point_modes>(5));
         }),
         On<AvStart>("SetStartPoint", [](Program& p, AvStart* b) { b->SetStartPoint(p.Tag()); }),
         On<AvStart>("SetStartDeltaVector", [](Program& p, AvStart* b) { b->SetStartDeltaVector(p.Tag()); }),
         On<AvStart>("SetValues", [](Program& p, AvStart* b) {
             // The four values are replaced together, in this order. This row has no step that
             // changes one of them alone.
             b->SetStartDeltaAngle(p.Double());
             b->SetStartDeltaDistance(p.Double());
             b->SetStartDeltaX(p.Double());
             b->SetStartDeltaY(p.Double());
         }),
         On<AvStart>("Getters", [](Program&, AvStart* b) {
             b->GetStartPointMotionType(), b->GetStartPointMode(), b->GetStartPoint(), b->GetStartDeltaVector();
             b->GetStartDeltaAngle(), b->GetStartDeltaDistance(), b->GetStartDeltaX(), b->GetStartDeltaY();
             b->GetStartPointBuilder(), b->GetStartDeltaVectorBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnAvoidanceReturnBuilder)
    {"TurnAvoidanceReturnBuilder", &CB::TurnAvoidanceReturnBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnAvoidanceReturnBuilderFactory::Create(AvoidanceParam(p)); },
     {
         On<AvReturn>("SetReturnPointMotionType", [](Program& p, AvReturn* b) {
             // The return motion types are an enum of their own, drawn with 10 where the start and
             // go-home rows use 7, so the number cannot be copied from row to row.
             b->SetReturnPointMotionType(p.Enum<AvReturn::return_point_motion_types>(10));
         }),
         On<AvReturn>("SetReturnPointMode", [](Program& p, AvReturn* b) {
             b->SetReturnPointMode(p.Enum<AvReturn::return_point_modes>(6));
         }),
         On<AvReturn>("SetReturnPoint", [](Program& p, AvReturn* b) { b->SetReturnPoint(p.Tag()); }),
         On<AvReturn>("SetReturnDeltaVector", [](Program& p, AvReturn* b) { b->SetReturnDeltaVector(p.Tag()); }),
         On<AvReturn>("SetReturnDeltaVectorBuilder", [](Program& p, AvReturn* b) {
             // The vector builder itself can be swapped here, which the start row does not do. The
             // new one is any live builder of that class, or null, and Getters fetches it again.
             b->SetReturnDeltaVectorBuilder(p.Live<CB::SmartVectorCompBuilder>(CB::SmartVectorCompBuilderClassId));
         }),
         On<AvReturn>("SetValues", [](Program& p, AvReturn* b) {
             // As in the start row the values change as a set: angle and distance first, then the
             // two offsets, each from a draw of its own.
             b->SetReturnDeltaAngle(p.Double());
             b->SetReturnDeltaDistance(p.Double());
             b->SetReturnDeltaX(p.Double());
             b->SetReturnDeltaY(p.Double());
         }),
         On<AvReturn>("Getters", [](Program&, AvReturn* b) {
             b->GetReturnPointMotionType(), b->GetReturnPointMode(), b->GetReturnPoint(), b->GetReturnDeltaVector();
             b->GetReturnDeltaAngle(), b->GetReturnDeltaDistance(), b->GetReturnDeltaX(), b->GetReturnDeltaY();
             b->GetReturnPointBuilder(), b->GetReturnDeltaVectorBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnAvoidanceGohomeBuilder)
    {"TurnAvoidanceGohomeBuilder", &CB::TurnAvoidanceGohomeBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnAvoidanceGohomeBuilderFactory::Create(AvoidanceParam(p)); },
     {
         On<AvGohome>("SetGohomePointMotionType", [](Program& p, AvGohome* b) {
             b->SetGohomePointMotionType(p.Enum<AvGohome::gohome_point_motion_types>(7));
         }),
         On<AvGohome>("SetGohomePointMode", [](Program& p, AvGohome* b) {
             b->SetGohomePointMode(p.Enum<AvGohome::gohome_point_modes>(3));
         }),
         On<AvGohome>("SetGohomePoint", [](Program& p, AvGohome* b) { b->SetGohomePoint(p.Tag()); }),
         On<AvGohome>("Getters", [](Program&, AvGohome* b) {
             // The point builder is fetched although no step here replaces it; the point is
             // changed by tag alone.
             b->GetGohomePointMotionType(), b->GetGohomePointMode(), b->GetGohomePoint(), b->GetGohomePointBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnAvoidanceStartOfEngageBuilder)
    {"TurnAvoidanceStartOfEngageBuilder", &CB::TurnAvoidanceStartOfEngageBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnAvoidanceStartOfEngageBuilderFactory::Create(AvoidanceParam(p)); },
     {
         On<AvEngage>("SetStartOfEngageMotionType", [](Program& p, AvEngage* b) {
             // The motion type is the one setting this row changes, so the builder's state varies
             // only through it and through the param it was made over.
             b->SetStartOfEngageMotionType(p.Enum<AvEngage::start_of_engage_motion_types>(7));
         }),
         On<AvEngage>("Getters", [](Program&, AvEngage* b) { b->GetStartOfEngageMotionType(); }),
     }},
#endif
#if MERROW_CARRIES(TurnAvoidanceApproachBuilder)
    {"TurnAvoidanceApproachBuilder", &CB::TurnAvoidanceApproachBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnAvoidanceApproachBuilderFactory::Create(AvoidanceParam(p)); },
     {
         On<AvApproach>("SetApproachPathMode", [](Program& p, AvApproach* b) {
             b->SetApproachPathMode(p.Enum<AvApproach::approach_path_modes>(5));
         }),
         On<AvApproach>("Getters", [](Program&, AvApproach* b) {
             // The path points builder is only fetched here; this row has no step that edits its
             // points.
             b->GetApproachPathMode(), b->GetApproachPathPointsBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnAvoidanceDepartureBuilder)
    {"TurnAvoidanceDepartureBuilder", &CB::TurnAvoidanceDepartureBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnAvoidanceDepartureBuilderFactory::Create(AvoidanceParam(p)); },
     {
         On<AvDeparture>("SetDeparturePathMode", [](Program& p, AvDeparture* b) {
             // Drawn with 6, one more than the approach mode above, as the two enums are declared
             // by different classes.
             b->SetDeparturePathMode(p.Enum<AvDeparture::departure_path_modes>(6));
         }),
         On<AvDeparture>("Getters", [](Program&, AvDeparture* b) {
             b->GetDeparturePathMode(), b->GetDeparturePathPointsBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnAvoidanceClearanceBuilder)
    {"TurnAvoidanceClearanceBuilder", &CB::TurnAvoidanceClearanceBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnAvoidanceClearanceBuilderFactory::Create(AvoidanceParam(p)); },
     {
         On<AvClearance>("SetModes", [](Program& p, AvClearance* b) {
             // The radial and the axial mode change in the same step but from separate draws, so
             // the two planes can stand in different modes.
             b->SetRadialPlaneMode(p.Enum<AvClearance::radial_plane_modes>(3));
             b->SetAxialPlaneMode(p.Enum<AvClearance::axial_plane_modes>(3));
         }),
         On<AvClearance>("SetPoints", [](Program& p, AvClearance* b) {
             // Two separate tags, either of which may be no point at all. They are set without
             // regard to the modes from the step above.
             b->SetRadialPlanePoint(p.Tag());
             b->SetAxialPlanePoint(p.Tag());
         }),
         On<AvClearance>("SetValues", [](Program& p, AvClearance* b) {
             // The values are set in a step apart from modes and points, so a plane can hold a
             // value and a point at once, whichever its mode uses.
             b->SetRadialPlaneValue(p.Double());
             b->SetAxialPlaneValue(p.Double());
         }),
         On<AvClearance>("Getters", [](Program&, AvClearance* b) {
             b->GetRadialPlaneMode(), b->GetAxialPlaneMode(), b->GetRadialPlanePoint(), b->GetAxialPlanePoint();
             b->GetRadialPlaneValue(), b->GetAxialPlaneValue(), b->GetRadialPlanePointBuilder();
             b->GetAxialPlanePointBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnAvoidanceGeomBuilder)
    {"TurnAvoidanceGeomBuilder", &CB::TurnAvoidanceGeomBuilderClassId,
     [](Program& p) -> Object* {
         // Half of the calls leave the class of the param open and half take one of the four
         // operation kinds, so the group is not made over turning operations alone.
         return CB::TurnAvoidanceGeomBuilderFactory::Create(p.Chance(50) ? p.Param() : AvoidanceParam(p));
     },
     {
         On<AvGeom>("Getters", [](Program&, AvGeom* b) {
             // The eight sub-builders are fetched and none is replaced, as this row has no setter
             // step.
             b->GetAvoidanceFromBuilder(), b->GetAvoidanceStartBuilder(), b->GetAvoidanceApproachBuilder();
             b->GetAvoidanceStartOfEngageBuilder(), b->GetAvoidanceDepartureBuilder();
             b->GetAvoidanceReturnBuilder(), b->GetAvoidanceGohomeBuilder(), b->GetAvoidanceClearanceBuilder();
         }),
     }},
#endif
});

// The non-cutting moves of the lathe operations.
#if MERROW_CARRIES(NcmTurningBuilder)
using NcmTurning = CB::NcmTurningBuilder;
#endif
#if MERROW_CARRIES(NcmTurnRoughFinishBuilder)
using NcmRoughFinish = CB::NcmTurnRoughFinishBuilder;
#endif
#if MERROW_CARRIES(NcmTurnThreadBuilder)
using NcmThread = CB::NcmTurnThreadBuilder;
#endif

#if MERROW_CARRIES(NcmTurnRoughBuilder) || MERROW_CARRIES(NcmTurnRoughFinishBuilder) || MERROW_CARRIES(NcmTurnThreadBuilder) || MERROW_CARRIES(NcmTurningBuilder)
// Draws from the same four kinds as AvoidanceParam. The two helpers stand under different guards,
// and a build may have these rows without the avoidance ones, so one cannot simply call the other.
PARAM* NcmTurningParam(Program& p)
{
    const int kinds[] = {TROPR::ClassId, TFOPR::ClassId, TTMOPR::ClassId, TCDOPR::ClassId};
    return p.Param(kinds[p.Pick(4)]);
}

#endif
const bool g_turningNonCuttingMoves = mtest::random::Register({
#if MERROW_CARRIES(NcmTurningBuilder)
    {"NcmTurningBuilder", &CB::NcmTurningBuilderClassId,
     [](Program& p) -> Object* { return CB::NcmTurningBuilderFactory::Create(NcmTurningParam(p)); },
     {
         On<NcmTurning>("InitFrom", [](Program&, NcmTurning* b) { b->InitFrom(); }),
         On<NcmTurning>("SetToggles", [](Program& p, NcmTurning* b) {
             // The three toggles take any int and not a bool, so the setters also get numbers
             // other than 0 and 1.
             switch (p.Pick(3)) {
             case 0: b->SetAvoidancePreferDirectMotionToFirstEngageTog(p.Int()); break;
             case 1: b->SetAvoidancePreferDirectMotionBetweenRegionsTog(p.Int()); break;
             default: b->SetAvoidancePreferDirectMotionAfterLastRetractTog(p.Int()); break;
             }
         }),
         On<NcmTurning>("Getters", [](Program&, NcmTurning* b) {
             // InitFrom is a step of its own and may have run several times by now, so the
             // sub-builders also have to be there after a repeated set-up.
             b->GetAvoidanceFromBuilder(), b->GetAvoidanceStartBuilder(), b->GetAvoidanceStartOfEngageBuilder();
             b->GetAvoidanceDepartureBuilder(), b->GetAvoidanceReturnBuilder(), b->GetAvoidanceGohomeBuilder();
             b->GetAvoidanceApproachBuilder(), b->GetAvoidanceClearanceBuilder(), b->GetCutcomBuilder();
             b->GetAvoidancePreferDirectMotionToFirstEngageTog(), b->GetAvoidancePreferDirectMotionBetweenRegionsTog();
             b->GetAvoidancePreferDirectMotionAfterLastRetractTog();
         }),
     }},
#endif
#if MERROW_CARRIES(NcmTurnRoughFinishBuilder)
    {"NcmTurnRoughFinishBuilder", &CB::NcmTurnRoughFinishBuilderClassId,
     [](Program& p) -> Object* { return CB::NcmTurnRoughFinishBuilderFactory::Create(NcmTurningParam(p)); },
     {
         On<NcmRoughFinish>("Setters", [](Program& p, NcmRoughFinish* b) {
             // Two doubles and three int switches, one of them changed in each step. The engage,
             // retract and local return builders are left alone; Getters only fetches them.
             switch (p.Pick(5)) {
             case 0: b->SetFromDia(p.Double()); break;
             case 1: b->SetFromFace(p.Double()); break;
             case 2: b->SetAvoidanceAdditionalCheckingForAutomaticEngage(p.Int()); break;
             case 3: b->SetAvoidanceAdditionalCheckingForAutomaticRetract(p.Int()); break;
             default: b->SetAvoidanceAdditionalCheckingForMinimumClearance(p.Int()); break;
             }
         }),
         On<NcmRoughFinish>("Getters", [](Program&, NcmRoughFinish* b) {
             b->GetFromDia(), b->GetFromFace(), b->GetEngageProfileBuilder(), b->GetRetractProfileBuilder();
             b->GetLocalReturnBuilder(), b->GetAvoidanceAdditionalCheckingForAutomaticEngage();
             b->GetAvoidanceAdditionalCheckingForAutomaticRetract();
             b->GetAvoidanceAdditionalCheckingForMinimumClearance();
         }),
     }},
#endif
#if MERROW_CARRIES(NcmTurnRoughBuilder)
    {"NcmTurnRoughBuilder", &CB::NcmTurnRoughBuilderClassId,
     [](Program& p) -> Object* { return CB::NcmTurnRoughBuilderFactory::Create(NcmTurningParam(p)); },
     {
         On<CB::NcmTurnRoughBuilder>("Getters", [](Program&, CB::NcmTurnRoughBuilder* b) {
             // The row's one step. It fetches ten sub-builders; the engage side has a safe-level
             // one for which the retract side has no counterpart here.
             b->GetEngageLevelBlankBuilder(), b->GetEngageLevelPartBuilder(), b->GetEngageLevelSafeBuilder();
             b->GetEngagePlungeBuilder(), b->GetEngageFirstPlungeBuilder(), b->GetRetractLevelBlankBuilder();
             b->GetRetractLevelPartBuilder(), b->GetRetractPlungeBuilder(), b->GetRetractFirstPlungeBuilder();
             b->GetRoughLocalReturnBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(NcmTurnThreadBuilder)
    {"NcmTurnThreadBuilder", &CB::NcmTurnThreadBuilderClassId,
     [](Program& p) -> Object* { return CB::NcmTurnThreadBuilderFactory::Create(NcmTurningParam(p)); },
     {
         On<NcmThread>("SetReturnMove", [](Program& p, NcmThread* b) {
             // Not to be confused with SetLocalReturnMove in the next step: this one takes an
             // enum, that one a plain int.
             b->SetReturnMove(p.Enum<CB::JA_NCM_TURN_THREAD_BUILDER_local_return_types>(11));
         }),
         On<NcmThread>("Setters", [](Program& p, NcmThread* b) {
             // The local return values are set one at a time, so a return point can be stored
             // whatever the return move says.
             switch (p.Pick(4)) {
             case 0: b->SetLocalLocalRetPt(p.Int()); break;
             case 1: b->SetLocalReturnMove(p.Int()); break;
             case 2: b->SetLocalReturnPoint(p.Tag()); break;
             default: b->SetNopstops(p.Int()); break;
             }
         }),
         On<NcmThread>("Getters", [](Program&, NcmThread* b) {
             // Reads both return moves in one step, so the value set through the enum and the one
             // set as an int are seen side by side.
             b->GetReturnMove(), b->GetLocalLocalRetPt(), b->GetLocalReturnMove(), b->GetLocalReturnPoint();
             b->GetNopstops(), b->GetMinimumClearanceBuilder(), b->GetTurnThreadEngageBuilder();
             b->GetTurnThreadRetractBuilder();
         }),
     }},
#endif
});

#if MERROW_CARRIES(TurnCutParameters)
using TurnCutPage = CB::TurnCutParameters;
#endif

// The turning cut-parameter page.
const bool g_turnCutParameters = mtest::random::Register({
#if MERROW_CARRIES(TurnCutParameters)
    {"TurnCutParameters", &CB::TurnCutParametersClassId,
     [](Program& p) -> Object* {
         const int kinds[] = {TROPR::ClassId, TFOPR::ClassId, TCDOPR::ClassId};
         return CB::TurnCutParametersFactory::Create(p.Param(kinds[p.Pick(3)]));
     },
     {
         On<TurnCutPage>("SetValues", [](Program& p, TurnCutPage* b) {
             // One of eight settings changes in each step. The undercut toggle is the only one
             // given as a plain int; the others are bools or enums.
             switch (p.Pick(8)) {
             case 0: b->SetUndercutTog(p.Int()); break;
             case 1: b->SetContinuousCutsOnly(p.Enum<JA_CUT_PARAMETERS_cut_connection_types>(3)); break;
             case 2: b->SetCleanupControl(p.Enum<JA_CUT_PARAMETERS_cleanup_control_types>(3)); break;
             case 3: b->SetOmitLastPass(p.Bool()); break;
             case 4: b->SetProfiling(p.Bool()); break;
             case 5: b->SetProfilingOverrideAutodetect(p.Enum<JA_CUT_PARAMETERS_profile_cut_regions_types>(3)); break;
             case 6: b->SetFillets(p.Enum<JA_CUT_PARAMETERS_fillets_types>(3)); break;
             default: b->SetCutDepthAlternate(p.Enum<JA_CUT_PARAMETERS_finish_passes_types>(3)); break;
             }
         }),
         On<TurnCutPage>("SetItems", [](Program& p, TurnCutPage* b) {
             // Puts a live item made elsewhere, or null, into one of the page's slots. Nothing
             // keeps an item from being given to two pages. Only six slots are tried; the other
             // sub-builders in Getters are fetched but not replaced.
             switch (p.Pick(6)) {
             case 0: b->SetTestCut(p.Live<CB::TurnRoughFinishTestCut>(CB::TurnRoughFinishTestCutClassId)); break;
             case 1: b->SetTurnOverlap(p.Live<CB::TurnOverlap>(CB::TurnOverlapClassId)); break;
             case 2: b->SetTurnPartStock(p.Live<CB::TurnStock>(CB::TurnStockClassId)); break;
             // The drawn corner builder goes into the shallow slot, although Live asks only for
             // its class and not for how it was made. The normal corner has no such step.
             case 3: b->SetCornerShallow(p.Live<Corner>(CB::TurnCornerControlBuilderClassId)); break;
             case 4: b->SetContourLevelAngle(p.Live<CB::ContourAngle>(CB::ContourAngleClassId)); break;
             default: b->SetCutDepthBuilder(p.Live<CB::FinishTurningStepoverBuilder>(
                          CB::FinishTurningStepoverBuilderClassId));
                 break;
             }
         }),
         On<TurnCutPage>("Getters", [](Program&, TurnCutPage* b) {
             // Follows any number of swaps, so a slot may hold the page's first item, a foreign
             // one or null. None of the results is used further, which keeps this step free of
             // null checks.
             b->GetReliefPlunge(), b->GetReliefCut(), b->GetCutDwell(), b->GetMinCutDepth(), b->GetMinCutLength();
             b->GetChipControl(), b->GetTurnPartStock(), b->GetTurnProfileStock(), b->GetTurnBlankStock();
             b->GetCornerNormal(), b->GetCornerShallow(), b->GetCornerConcave(), b->GetContourFaceAngle();
             b->GetContourDiameterAngle(), b->GetContourSteepAngle(), b->GetContourLevelAngle(), b->GetTestCut();
             b->GetSecondaryTestCut(), b->GetRampingMode(), b->GetMultiRamp(), b->GetTrfoperCutMethodBuilder();
             b->GetTrfoprDirectionBuilder(), b->GetInitialProfilePlunge(), b->GetTurnRoughFinishStopAtBuilder();
             b->GetCutDepthBuilder(), b->GetTurnRoughFinishSpringPassesBuilder(), b->GetTurnOverlap();
             b->GetTurnRoughFinishDwellBuilder(), b->GetTurnRoughFinishMachiningSequenceBuilder();
             b->GetTurnCutterClearance(), b->GetUndercutTog(), b->GetContinuousCutsOnly(), b->GetCleanupControl();
             b->GetOmitLastPass(), b->GetProfiling(), b->GetProfilingOverrideAutodetect(), b->GetFillets();
             b->GetCutDepthAlternate();
         }),
     }},
#endif
});

#if MERROW_CARRIES(RoughFinishTurningBuilder)
using RoughFinish = CB::RoughFinishTurningBuilder;
#endif

// The rough and finish turning base.
const bool g_roughFinishTurning = mtest::random::Register({
#if MERROW_CARRIES(RoughFinishTurningBuilder)
    {"RoughFinishTurningBuilder", &CB::RoughFinishTurningBuilderClassId,
     [](Program& p) -> Object* {
         // LMCOP is drawn as often as each of the other two kinds, so one call in three asks for
         // the rough and finish base over a lathe machine-control operation.
         const int kinds[] = {TROPR::ClassId, TFOPR::ClassId, LMCOP::ClassId};
         return CB::RoughFinishTurningBuilderFactory::Create(p.Param(kinds[p.Pick(3)]));
     },
     {
         On<RoughFinish>("SetSwitches", [](Program& p, RoughFinish* b) {
             // One switch or mode changes in each step, and the region selection point is among
             // them, so a point can be stored before the mode that asks for one.
             switch (p.Pick(8)) {
             case 0: b->SetOmitReversals(p.Bool()); break;
             case 1: b->SetIgnoreMinBoringDia(p.Bool()); break;
             case 2:
                 b->SetSurfaceSensitivityMode(p.Enum<JA_ROUGH_FINISH_TURNING_BUILDER_custom_member_data_types>(3));
                 break;
             case 3:
                 b->SetToleranceOffsetMode(p.Enum<JA_ROUGH_FINISH_TURNING_BUILDER_tolerance_offset_types>(3));
                 break;
             case 4:
                 b->SetCutRegionSelectionMode(p.Enum<JA_ROUGH_FINISH_TURNING_BUILDER_region_selection_types>(3));
                 break;
             case 5: b->SetCutRegionSelectionPoint(p.Tag()); break;
             case 6:
                 b->SetTurnMultipleCutRegionsTog(p.Enum<JA_ROUGH_FINISH_TURNING_BUILDER_region_machining_types>(3));
                 break;
             default:
                 // Cast from a plain int where the neighbouring cases use Enum, so a number that
                 // matches no enumerator can be passed in too.
                 b->SetTurnMultipleCutRegions(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_cut_regions_types>(p.Int()));
                 break;
             }
         }),
         On<RoughFinish>("SetAreasAndSizes", [](Program& p, RoughFinish* b) {
             // Sizes, units and modes of the two areas change one at a time and from separate
             // draws, so a minimum area larger than the maximum can come about.
             switch (p.Pick(8)) {
             case 0: b->SetMinimumAreaActive(p.Int()); break;
             case 1: b->SetMinimumArea(p.Double()); break;
             case 2: b->SetMinimumAreaUnit(p.Enum<JA_ROUGH_FINISH_TURNING_BUILDER_minmax_area_units>(3)); break;
             case 3: b->SetMaximumAreaMode(p.Enum<JA_ROUGH_FINISH_TURNING_BUILDER_maximum_area_modes>(3)); break;
             case 4: b->SetMaximumArea(p.Double()); break;
             case 5: b->SetMaximumAreaUnit(p.Enum<JA_ROUGH_FINISH_TURNING_BUILDER_minmax_area_units>(3)); break;
             case 6: b->SetMinimumSizeMode(p.Enum<JA_ROUGH_FINISH_TURNING_BUILDER_minmax_size_modes>(3)); break;
             default: b->SetMaximumSizeMode(p.Enum<JA_ROUGH_FINISH_TURNING_BUILDER_minmax_size_modes>(3)); break;
             }
         }),
         On<RoughFinish>("SetOffsetsAndAngles", [](Program& p, RoughFinish* b) {
             // Start and end are set in separate steps with nothing tying one to the other. The
             // extension at the end of the switch takes any int.
             switch (p.Pick(6)) {
             case 0: b->SetSurfaceSensitivityTolerance(p.Double()); break;
             case 1: b->SetStartOffset(p.Double()); break;
             case 2: b->SetEndOffset(p.Double()); break;
             case 3: b->SetStartAngle(p.Double()); break;
             case 4: b->SetEndAngle(p.Double()); break;
             default: b->SetTangentialStartEndExtension(p.Int()); break;
             }
         }),
         On<RoughFinish>("Getters", [](Program&, RoughFinish* b) {
             // Reads what the three setter steps above write, and then fetches the trim planes,
             // trim points and size items, for which this row has no setter.
             b->GetOmitReversals(), b->GetIgnoreMinBoringDia(), b->GetSurfaceSensitivityMode();
             b->GetSurfaceSensitivityTolerance(), b->GetToleranceOffsetMode(), b->GetCutRegionSelectionMode();
             b->GetCutRegionSelectionPoint(), b->GetTurnMultipleCutRegionsTog(), b->GetTurnMultipleCutRegions();
             b->GetMinimumAreaActive(), b->GetMinimumArea(), b->GetMinimumAreaUnit(), b->GetMaximumAreaMode();
             b->GetMaximumArea(), b->GetMaximumAreaUnit(), b->GetMinimumSizeMode(), b->GetMaximumSizeMode();
             b->GetStartOffset(), b->GetEndOffset(), b->GetStartAngle(), b->GetEndAngle();
             b->GetTangentialStartEndExtension(), b->GetRadialTrimPlane1Builder(), b->GetRadialTrimPlane2Builder();
             b->GetAxialTrimPlane1Builder(), b->GetAxialTrimPlane2Builder(), b->GetTrimPoint1Builder();
             b->GetTrimPoint2Builder(), b->GetMinimumSizeAxial(), b->GetMinimumSizeRadial();
             b->GetMaximumSizeAxial(), b->GetMaximumSizeRadial(), b->GetLevelOrStepAngleBuilder();
         }),
     }},
#endif
});

#if MERROW_CARRIES(ThreadCutParameters)
using ThreadCut = CB::ThreadCutParameters;
#endif
#if MERROW_CARRIES(PitchSetting)
using Pitch = CB::PitchSetting;
#endif
#if MERROW_CARRIES(TurnThreadFinishPassesBuilder)
using FinishPasses = CB::TurnThreadFinishPassesBuilder;
#endif
#if MERROW_CARRIES(ThreadTurningBuilder)
using ThreadOp = CB::ThreadTurningBuilder;
#endif
#if MERROW_CARRIES(LatheMachineControlBuilder)
using LatheControl = CB::LatheMachineControlBuilder;
#endif

// Thread turning with its cut parameters, and the lathe machine-control and user-defined operations.
const bool g_turningThread = mtest::random::Register({
#if MERROW_CARRIES(ThreadCutParameters)
    {"ThreadCutParameters", &CB::ThreadCutParametersClassId,
     [](Program& p) -> Object* { return CB::ThreadCutParametersFactory::Create(p.Param(TTDOPR::ClassId)); },
     {
         On<ThreadCut>("Setters", [](Program& p, ThreadCut* b) {
             // Two counts and four sub-builders. The counts are any ints, so zero or negative
             // numbers of starts and chases can reach the setters.
             switch (p.Pick(6)) {
             case 0: b->SetNumStarts(p.Int()); break;
             case 1: b->SetNumChases(p.Int()); break;
             case 2: b->SetToleranceBuilder(p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId)); break;
             case 3: b->SetPitchSetting(p.Live<Pitch>(CB::PitchSettingClassId)); break;
             case 4: b->SetTurnThreadFinishPassesBuilder(p.Live<FinishPasses>(CB::TurnThreadFinishPassesBuilderClassId)); break;
             // Live is asked for StepoverBuilder in general, not for the thread turning stepover
             // by name, so the stepover need not have been made for threads.
             default: b->SetThreadStepoverBuilder(p.Live<CB::StepoverBuilder>(CB::StepoverBuilderClassId)); break;
             }
         }),
         On<ThreadCut>("Getters", [](Program&, ThreadCut* b) {
             b->GetNumStarts(), b->GetNumChases(), b->GetToleranceBuilder(), b->GetPitchSetting();
             b->GetTurnThreadFinishPassesBuilder(), b->GetThreadStepoverBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(PitchSetting)
    {"PitchSetting", &CB::PitchSettingClassId,
     [](Program& p) -> Object* { return CB::PitchSettingFactory::Create(p.Param(TTDOPR::ClassId)); },
     {
         On<Pitch>("Setters", [](Program& p, Pitch* b) {
             // Drawn first, so the three enum cases use up the draw without needing it and the
             // three builder cases share it. The same builder can thus come to sit in more than
             // one slot.
             auto* value = p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId);
             switch (p.Pick(6)) {
             case 0: b->SetPitchOption(p.Enum<JA_PITCH_SETTING_option_types>(4)); break;
             case 1: b->SetPitchVariance(p.Enum<JA_PITCH_SETTING_variance_types>(3)); break;
             case 2: b->SetOutputUnit(p.Enum<JA_PITCH_SETTING_output_unit_types>(2)); break;
             case 3: b->SetDistanceBuilder(value); break;
             case 4: b->SetThreadBuilder(value); break;
             default: b->SetEndIncrementBuilder(value); break;
             }
         }),
         On<Pitch>("Getters", [](Program&, Pitch* b) {
             b->GetPitchOption(), b->GetPitchVariance(), b->GetOutputUnit(), b->GetDistanceBuilder();
             b->GetThreadBuilder(), b->GetEndIncrementBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(TurnThreadFinishPassesBuilder)
    {"TurnThreadFinishPassesBuilder", &CB::TurnThreadFinishPassesBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnThreadFinishPassesBuilderFactory::Create(p.Param(TTDOPR::ClassId)); },
     {
         On<FinishPasses>("Rows", [](Program& p, FinishPasses* b) {
             // Adding takes any number of passes and any increment. Changing and deleting draw the
             // row from the item count at that moment, so on an empty list they still run, with an
             // index that names no row.
             switch (p.Pick(4)) {
             case 0: b->Add(p.Int(), p.Double()); break;
             case 1: b->Modify(p.Index(b->GetItemsNumber()), p.Int(), p.Double()); break;
             case 2: b->Delete(p.Index(b->GetItemsNumber())); break;
             // Any int, so the selection may name a row that does not exist or one that a later
             // deletion removes.
             default: b->SetSelectedTurnThreadFinishPasses(p.Int()); break;
             }
         }),
         On<FinishPasses>("Getters", [](Program& p, FinishPasses* b) {
             // Starting values for the two outputs, which the call may leave alone when the index
             // names no row.
             int passes = 0;
             double increment = 0;
             b->GetTurnThreadFinishPasses(p.Index(b->GetItemsNumber()), &passes, &increment);
             b->GetNumPassesCount(), b->GetIncrementCount(), b->GetMaxTurnThreadFinishPassesNumber();
             b->GetSelectedTurnThreadFinishPasses();
             int* allPasses = nullptr;
             double* allIncrements = nullptr;
             // The call returns a number and hands over two arrays. The arrays are freed only when
             // that number is above zero, and then both of them, since from there on they are the
             // caller's.
             if (b->GetAllTurnThreadFinishPasses(&allPasses, &allIncrements) > 0) {
                 SM_free(allPasses);
                 SM_free(allIncrements);
             }
         }),
         On<FinishPasses>("InitData", [](Program&, FinishPasses* b) { b->InitData(); }),
     }},
#endif
#if MERROW_CARRIES(ThreadTurningBuilder)
    {"ThreadTurningBuilder", &CB::ThreadTurningBuilderClassId,
     [](Program& p) -> Object* { return CB::ThreadTurningBuilderFactory::Create(p.Param(TTDOPR::ClassId)); },
     {
         On<ThreadOp>("Setters", [](Program& p, ThreadOp* b) {
             // The three lines are set by any tag, so an object that is no line, or none at all,
             // may stand for crest, root or end. The direction can be set before there is a crest
             // line.
             switch (p.Pick(5)) {
             case 0: b->SetCrestLineTag(p.Tag()); break;
             case 1: b->SetRootLineTag(p.Tag()); break;
             case 2: b->SetEndLineTag(p.Tag()); break;
             case 3: b->SetCrestLineDirection(p.Bool()); break;
             default: b->SetDepthOption(p.Enum<JA_THREAD_TURNING_BUILDER_depth_option_types>(3)); break;
             }
         }),
         On<ThreadOp>("Getters", [](Program&, ThreadOp* b) {
             // The offset, depth and angle builders are fetched without setter steps of their own.
             // ResetData is a separate step, so these reads fall both before and after a reset.
             b->GetCrestLineTag(), b->GetRootLineTag(), b->GetEndLineTag(), b->GetCrestLineDirection();
             b->GetDepthOption(), b->GetStartOffsetBuilder(), b->GetEndOffsetBuilder(), b->GetCrestOffsetBuilder();
             b->GetRootOffsetBuilder(), b->GetTotalDepthBuilder(), b->GetThreadAngleBuilder();
         }),
         On<ThreadOp>("ResetData", [](Program&, ThreadOp* b) { b->ResetData(); }),
     }},
#endif
#if MERROW_CARRIES(LatheMachineControlBuilder)
    {"LatheMachineControlBuilder", &CB::LatheMachineControlBuilderClassId,
     [](Program& p) -> Object* {
         // Mostly a lathe machine-control operation; another turning one has no select-tool flag.
         const int kinds[] = {LMCOP::ClassId, LMCOP::ClassId, TROPR::ClassId};
         // LMCOP stands twice in the array, which gives it two of three draws without a separate
         // Chance. To change the odds, change the entries and keep the bound of Pick equal to
         // their number.
         return CB::LatheMachineControlBuilderFactory::Create(p.Param(kinds[p.Pick(3)]));
     },
     {
         On<LatheControl>("SetSelectToolFlag", [](Program& p, LatheControl* b) { b->SetSelectToolFlag(p.Bool()); }),
         On<LatheControl>("Getters", [](Program&, LatheControl* b) {
             b->GetFeedsTurnBuilder(), b->GetUdeSet(), b->GetSelectToolFlag();
         }),
         On<LatheControl>("ResetData", [](Program&, LatheControl* b) { b->ResetData(); }),
     }},
#endif
#if MERROW_CARRIES(LatheUserDefinedBuilder)
    {"LatheUserDefinedBuilder", &CB::LatheUserDefinedBuilderClassId,
     [](Program& p) -> Object* { return CB::LatheUserDefinedBuilderFactory::Create(p.Param(UDOP::ClassId)); },
     {
         On<CB::LatheUserDefinedBuilder>("SetEnvVarName", [](Program& p, CB::LatheUserDefinedBuilder* b) {
             // The name is the only thing set, and the row has no getter step to read it back.
             b->SetEnvVarName(p.Text());
         }),
     }},
#endif
});

// The turning geometry, boundary and containment groups.
#if MERROW_CARRIES(TurnFeatureGeomBuilder)
using TurnContainment = CB::TurnFeatureGeomBuilder;
#endif

// The first two rows only make objects and have no steps of their own; the containment row at the
// end is the one whose values are changed.
const bool g_turnGeometryGroups = mtest::random::Register({
#if MERROW_CARRIES(TurnGeomBuilder)
    {"TurnGeomBuilder", &CB::TurnGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnGeomBuilderFactory::Create(p.Param()); }, {}},
#endif
#if MERROW_CARRIES(TurnBoundaryGeomBuilder)
    {"TurnBoundaryGeomBuilder", &CB::TurnBoundaryGeomBuilderClassId,
     [](Program& p) -> Object* {
         // TURN_bnd is also the class that the Generate step of SpunOutlineGeom casts its param to
         // before setting solids on it.
         return CB::TurnBoundaryGeomBuilderFactory::Create(p.Param(TURN_bnd::ClassId));
     },
     {}},
#endif
#if MERROW_CARRIES(TurnFeatureGeomBuilder)
    {"TurnFeatureGeomBuilder", &CB::TurnFeatureGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnFeatureGeomBuilderFactory::Create(p.Param()); },
     {
         On<TurnContainment>("SetModes", [](Program& p, TurnContainment* b) {
             // The three modes are enums of this class and are drawn with 3, 2 and 3; like-named
             // modes of the rough and finish turning base have enums of their own.
             switch (p.Pick(3)) {
             case 0:
                 b->SetSurfaceSensitivityMode(p.Enum<JA_TURN_FEATURE_GEOM_BUILDER_surface_sensitivity_modes>(3));
                 break;
             case 1: b->SetToleranceOffsetMode(p.Enum<JA_TURN_FEATURE_GEOM_BUILDER_tolerance_offset_modes>(2)); break;
             default:
                 b->SetCutRegionSelectionMode(p.Enum<JA_TURN_FEATURE_GEOM_BUILDER_cut_region_selection_modes>(3));
                 break;
             }
         }),
         On<TurnContainment>("SetValues", [](Program& p, TurnContainment* b) {
             // Sets the tolerance or the point, one of them in each step and without regard to the
             // modes chosen above.
             if (p.Chance(50))
                 b->SetSurfaceSensitivityTolerance(p.Double());
             else
                 b->SetCutRegionSelectionPoint(p.Tag());
         }),
         On<TurnContainment>("Getters", [](Program&, TurnContainment* b) {
             // The trim planes and trim points come from builders that no step here replaces, so
             // these calls only check that they can be fetched in any mode.
             b->GetSurfaceSensitivityMode(), b->GetSurfaceSensitivityTolerance(), b->GetToleranceOffsetMode();
             b->GetCutRegionSelectionMode(), b->GetCutRegionSelectionPoint(), b->GetRadialTrimPlane1Builder();
             b->GetRadialTrimPlane2Builder(), b->GetAxialTrimPlane1Builder(), b->GetAxialTrimPlane2Builder();
             b->GetTrimPoint1Builder(), b->GetTrimPoint2Builder();
         }),
     }},
#endif
});

#if MERROW_CARRIES(RoughTurningBuilder)
using RoughTurning = CB::RoughTurningBuilder;
#endif

// Rough and finish turning operations.
const bool g_roughAndFinishTurningOps = mtest::random::Register({
#if MERROW_CARRIES(RoughTurningBuilder)
    {"RoughTurningBuilder", &CB::RoughTurningBuilderClassId,
     [](Program& p) -> Object* {
         // Both kinds are offered here and again in the finish row below, so each builder is also
         // made over the operation that belongs to the other.
         const int kinds[] = {TROPR::ClassId, TFOPR::ClassId};
         return CB::RoughTurningBuilderFactory::Create(p.Param(kinds[p.Pick(2)]));
     },
     {
         On<RoughTurning>("SetValues", [](Program& p, RoughTurning* b) {
             // SetOmitReversals also stands among the switches of the rough and finish turning
             // base; here it is called through the rough class. The other five settings belong to
             // this row alone.
             switch (p.Pick(6)) {
             case 0: b->SetReversalMode(p.Enum<JA_ROUGH_TURNING_BUILDER_reversal_mode_types>(5)); break;
             case 1: b->SetCleanupMode(p.Enum<JA_ROUGH_TURNING_BUILDER_cleanup_types>(8)); break;
             case 2: b->SetLevelDepthMode(p.Enum<JA_ROUGH_TURNING_BUILDER_level_depth_mode_types>(3)); break;
             case 3: b->SetLevelDepth(p.Double()); break;
             case 4: b->SetSafeDistance(p.Double()); break;
             default: b->SetOmitReversals(p.Bool()); break;
             }
         }),
         On<RoughTurning>("Getters", [](Program&, RoughTurning* b) {
             // HasPart is asked along with the plain values, so it runs at random points and over
             // either kind of operation.
             b->GetReversalMode(), b->GetCleanupMode(), b->GetLevelDepthMode(), b->GetLevelDepth();
             b->GetSafeDistance(), b->HasPart(), b->GetRoughCutMethodBuilder(), b->GetRoughDirectionBuilder();
             b->GetFirstPlungeBuilder(), b->GetRoughStepoverBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(FinishTurningBuilder)
    {"FinishTurningBuilder", &CB::FinishTurningBuilderClassId,
     [](Program& p) -> Object* {
         const int kinds[] = {TROPR::ClassId, TFOPR::ClassId};
         return CB::FinishTurningBuilderFactory::Create(p.Param(kinds[p.Pick(2)]));
     },
     {
         On<CB::FinishTurningBuilder>("SetOmitReversals",
                                      [](Program& p, CB::FinishTurningBuilder* b) { b->SetOmitReversals(p.Bool()); }),
         On<CB::FinishTurningBuilder>("HasPart", [](Program&, CB::FinishTurningBuilder* b) { b->HasPart(); }),
     }},
#endif
});

// The spun outline's dialog list and its rows.
#if MERROW_CARRIES(SpunOutline)
using SpunList = CB::SpunOutline;
#endif
#if MERROW_CARRIES(SpunOutlineSet)
using SpunRow = CB::SpunOutlineSet;
#endif

const bool g_spunOutlineRows = mtest::random::Register({
#if MERROW_CARRIES(SpunOutline)
    {"SpunOutline", &CB::SpunOutlineClassId,
     [](Program& p) -> Object* {
         // The geometry builder may be null. The outline type is drawn apart from it, so it need
         // not agree with the option that builder holds.
         return CB::SpunOutlineFactory::Create(p.Live<CB::SpunOutlineGeom>(CB::SpunOutlineGeomClassId),
                                               p.Enum<PARAM_turn_spun_outline_type_t>(4));
     },
     {
         On<SpunList>("Rows", [](Program& p, SpunList* b) {
             // An appended row may be in this list already or belong to another, and a deleted one
             // may not be in it at all, since both are drawn from the live rows without a look at
             // the list.
             switch (p.Pick(3)) {
             case 0: b->AppendSectionPlaneSet(p.Live<SpunRow>(CB::SpunOutlineSetClassId)); break;
             case 1: b->DeleteSectionPlaneSet(p.Live<SpunRow>(CB::SpunOutlineSetClassId)); break;
             default:
                 // Makes a row for this very list and appends it at once, so the list can grow
                 // even when no row is live.
                 b->AppendSectionPlaneSet(CB::SpunOutlineSetFactory::Create(b, p.Double(), p.Double(), p.Int(), p.Tag()));
                 break;
             }
         }),
         On<SpunList>("Getters", [](Program& p, SpunList* b) {
             b->IsSpunOutlineForPart(), b->GetGeomBuilder(), b->GetCreationMethod(), b->GetPlaneListLength();
             // Pick needs at least one row to choose from, hence the test. The element asked for
             // is then 0 to n - 1, unlike the Index draws elsewhere, which may miss the list.
             if (const int n = b->GetPlaneListLength(); n > 0)
                 b->GetPlaneListElement(p.Pick(n));
             // GetSolidBoxing gets a bare pointer and no length, so the array has to keep its six
             // entries; they start at zero in case the call writes nothing.
             double box[6] = {};
             b->GetSolidBoxing(box);
             b->GetSectionPlaneAngles();
             // The three defaults come back through pointers and start at zero, so they are
             // defined whatever the call does.
             double start = 0, increment = 0;
             int number = 0;
             b->GetDefaultSettings(&start, &increment, &number);
         }),
     }},
#endif
#if MERROW_CARRIES(SpunOutlineSet)
    {"SpunOutlineSet", &CB::SpunOutlineSetClassId,
     [](Program& p) -> Object* {
         // The first argument is a live list or null. This maker does not append the row; that is
         // left to the Rows step of the list above.
         return CB::SpunOutlineSetFactory::Create(p.Live<SpunList>(CB::SpunOutlineClassId), p.Double(), p.Double(),
                                                  p.Int(), p.Tag());
     },
     {
         On<SpunRow>("Setters", [](Program& p, SpunRow* b) {
             // The values of a row can change after it was put in a list, as these setters run on
             // any live row.
             switch (p.Pick(5)) {
             case 0: b->SetStartAngle(p.Double()); break;
             case 1: b->SetIncrement(p.Double()); break;
             case 2: b->SetNumber(p.Int()); break;
             case 3: b->SetPoint(p.Tag()); break;
             // The flag is set at random and not by what happened to the row, so the getters also
             // see it on rows that have been around for long.
             default: b->SetNewBuilder(p.Bool()); break;
             }
         }),
         On<SpunRow>("Getters", [](Program&, SpunRow* b) {
             // The creation method has no setter in this row, so it is read as the row itself
             // gives it.
             b->GetStartAngle(), b->GetIncrement(), b->GetNumber(), b->GetPoint(), b->GetCreationMethod();
             b->IsNewBuilder();
         }),
     }},
#endif
});

} // namespace
