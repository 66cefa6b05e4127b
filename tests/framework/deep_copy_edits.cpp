// The walk's named edits: each leaves the builder owning something new and uncommitted, where a copy that shares it
// with its original loses it when the original goes.
#include "framework/deep_copy_edits.hpp"

#include "merrow_carries.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/bounding.hpp"
#include "corvane/operations.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "trevalt/taxis_interpolate.hpp"
#if MERROW_CARRIES(FollowCurveMoveBuilder)
#include "motion/CamBuilder_FollowCurveMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(CircularAboutAxisMoveBuilder)
#include "motion/CamBuilder_CircularAboutAxisMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(RotaryPolarMoveBuilder)
#include "motion/CamBuilder_RotaryPolarMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(RotaryPointMoveBuilder)
#include "motion/CamBuilder_RotaryPointMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeCalibrateLengthMoveBuilder)
#include "motion/CamBuilder_ProbeCalibrateLengthMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(TeachmodeLinearMove)
#include "motion/CamBuilder_TeachmodeLinearMove.hpp"
#endif
#if MERROW_CARRIES(VectorDistanceMoveBuilder)
#include "motion/CamBuilder_VectorDistanceMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(NormalToToolAxisMoveBuilder)
#include "motion/CamBuilder_NormalToToolAxisMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(FollowGeometryMoveBuilder)
#include "motion/CamBuilder_FollowGeometryMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(TeachmodeProfileMove)
#include "motion/CamBuilder_TeachmodeProfileMove.hpp"
#endif
#if MERROW_CARRIES(SmartVectorCompBuilder)
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#endif
#if MERROW_CARRIES(CamGeometry)
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#endif
#if MERROW_CARRIES(Geometry)
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometrySet.hpp"
#include "kelmora/list.hpp"
#endif
#if MERROW_CARRIES(DerivedBlankDefinition)
#include "geometry/CamBuilder_DerivedBlankDefinition.hpp"
#endif
#if MERROW_CARRIES(ToolAxisInterpolate)
#include "contouring/CamBuilder_ToolAxisInterpolate.hpp"
#endif
#if MERROW_CARRIES(InterpolateAngle)
#include "contouring/CamBuilder_InterpolateAngle.hpp"
#endif
#if MERROW_CARRIES(InterpolateVector)
#include "contouring/CamBuilder_InterpolateVector.hpp"
#endif
#if MERROW_CARRIES(CustomizeSubops)
#include "feature/CamBuilder_CustomizeSubopParameter.hpp"
#include "feature/CamBuilder_CustomizeSubops.hpp"
#endif
#if MERROW_CARRIES(MoveToPointBuilder)
#include "motion/CamBuilder_MoveToPointBuilder.hpp"
#endif
#if MERROW_CARRIES(UdeMoveBuilder)
#include "motion/CamBuilder_UdeMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeInspectPointMoveBuilder)
#include "motion/CamBuilder_ProbeInspectPointMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeInspectSurfacePointMoveBuilder)
#include "motion/CamBuilder_ProbeInspectSurfacePointMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(AlongMachineAxisMoveBuilder)
#include "motion/CamBuilder_AlongMachineAxisMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(DeltaMoveBuilder)
#include "motion/CamBuilder_DeltaMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(FeatureMillingBuilder)
#include "milling/CamBuilder_FeatureMillingBuilder.hpp"
#endif
#if MERROW_CARRIES(Blade) && !MERROW_OLDER_BUILD
#include "contouring/CamBuilder_Blade.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#endif
#if MERROW_CARRIES(CenterlineDrillVariableIncrementBuilder)
#include "holes/CamBuilder_CenterlineDrillVariableIncrementBuilder.hpp"
#endif
#if MERROW_CARRIES(DmAmBuilder) && MERROW_OLDER_BUILD
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#endif
#if MERROW_CARRIES(TurnConcaveCornerControl)
#include "turning/CamBuilder_TurnConcaveCornerControl.hpp"
#endif
#if MERROW_CARRIES(OperationBuilder) && MERROW_CARRIES(FeedsBuilder)
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#endif
#if MERROW_CARRIES(FlowBuilder)
#include "contouring/CamBuilder_FlowBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#endif
#if MERROW_CARRIES(ThreadTurningBuilder)
#include "turning/CamBuilder_ThreadCutParameters.hpp"
#include "turning/CamBuilder_ThreadTurningBuilder.hpp"
#endif
#if MERROW_CARRIES(RoughTurningBuilder) && !MERROW_OLDER_BUILD
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "turning/CamBuilder_RoughTurningBuilder.hpp"
#endif
#if MERROW_CARRIES(PlanarOperationBuilder) && MERROW_OLDER_BUILD
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmOperationBuilder)
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "wedm/CamBuilder_WedmOperationBuilder.hpp"
#endif
#if MERROW_CARRIES(AlongToolAxisMoveBuilder)
#include "motion/CamBuilder_AlongToolAxisMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(PlungeMillingBuilder)
#include "milling/CamBuilder_PlungeMillingBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeCalibrateSphereMoveBuilder)
#include "motion/CamBuilder_ProbeCalibrateSphereMoveBuilder.hpp"
#endif
#include "ostrane/section.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace mtest::deep_copy_edits {

namespace {

namespace CB = VORN::CamBuilder;
using Edit = std::function<void(mtest::random::Program&, VORN::OM::Object*)>;

#if MERROW_CARRIES(ToolAxisInterpolate)
// The operation the builder edits, which it keeps to itself.
struct InterpolateAccess : CB::ToolAxisInterpolate {
    using CB::ToolAxisInterpolate::GetParamObject;
};
// The using-declaration in InterpolateAccess only makes the member nameable here. The pointer
// formed through it is still a pointer to a member of ToolAxisInterpolate, so it can be applied to
// b as it is, with no cast to InterpolateAccess. The result is null when the builder's object is
// not a SCOPR, and both callers test for that.
SCOPR* OperationOf(CB::ToolAxisInterpolate* b)
{
    return dynamic_cast<SCOPR*>((b->*&InterpolateAccess::GetParamObject)());
}

// Items committed to the operation before the edit: the ones only the factory knows (u, rail, system) included.
void CommitInterpolateItems(CB::ToolAxisInterpolate* b)
{
    // Without an operation nothing is committed and nothing is reported; the edits that call this
    // go on with their own changes all the same.
    auto* operation = OperationOf(b);
    if (!operation)
        return;
    const tag_t e1 = HOST_create_point(0, 1, 0), e2 = HOST_create_point(0, 2, 0);
    HOST_set_interpolate_drive_geometry(true);
    // The two items differ in each number they carry (lead 3 and 5, tilt 4 and 6, u 0.5 and 0.25,
    // rail 2 and 1), so rows that were swapped or mixed up show in the text
    // JournalInterpolateWritten makes of them.
    HOST_set_interpolate_defaults({{.point = HOST_create_point(1, 0, 0),
                                    .vector = HOST_create_direction({0, 0, 0}, {0, 0, 1}),
                                    .entity = e1, .lead = 3, .tilt = 4, .u = 0.5, .rail = 2, .system = true},
                                   {.point = HOST_create_point(2, 0, 0),
                                    .vector = HOST_create_direction({0, 0, 0}, {1, 0, 0}),
                                    .entity = e2, .lead = 5, .tilt = 6, .u = 0.25, .rail = 1}});
    // A second builder over the same operation does the committing, so that b itself is left
    // uncommitted.
    CB::ToolAxisInterpolate* setup = CB::ToolAxisInterpolateFactory::Create(operation);
    // The type is carried over from b before the reset, so that the reset and the commit work on
    // the kind of interpolation b edits.
    setup->SetInterpolateType(b->GetInterpolateType());
    setup->ResetToDefault();
    setup->CommitTo();
    // From here on the temporary builder is gone and b alone goes on with the operation.
    setup->cascade_destroy();
    UPDATE_do_update();
    // The builder reads them again, as one made now would.
    b->ClearInterpolateData();
}
#endif

#if MERROW_CARRIES(Blade) && !MERROW_OLDER_BUILD
// Gives Validatable a way to name Blade's GetParamObject, by the same member pointer as
// InterpolateAccess. No object of this type is made.
struct BladeAccess : CB::Blade {
    using CB::Blade::GetParamObject;
};
// Keeps what follows the last colon, so "A::HubFinish" gives "HubFinish". In a name without a
// colon rfind returns npos, and npos + 1 wraps round to 0, so the whole name comes back.
std::string DeepCopiesEditsShortName(int classId)
{
    const std::string name = OM_ask_class_name(classId);
    return name.substr(name.rfind(':') + 1);
}
#endif

// Maps a class name to its edit. An entry exists only where the build carries the class, and Apply
// and HasEdit both look here, so they agree on which names have one. Each edit casts the object
// statically to the class its key stands for, so the name passed to Apply must be that of the
// builder's own class; a wrong one would make the cast undefined.
const std::map<std::string, Edit>& Edits()
{
    // Built on the first call and kept for the rest of the run, so the returned reference and the
    // iterators into it stay valid. The lambdas capture nothing and leave the Program parameter
    // unnamed, so no edit draws on the random program.
    static const std::map<std::string, Edit> edits = {
#if MERROW_CARRIES(FollowCurveMoveBuilder)
        // Over no move it makes its own: a curve to follow, and both ends' points and axes.
        {"FollowCurveMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The two ends get different points, (1, 2, 3) and (4, 5, 6), and each axis starts at
             // the point of its own end, so a copy that confused start and end would differ.
             auto* b = static_cast<CB::FollowCurveMoveBuilder*>(o);
             b->SetGeometry(HOST_create_section({HOST_create_point(2, 3, 4)}));
             b->SetStartPoint(HOST_create_point(1, 2, 3));
             b->SetStartToolAxis(HOST_create_direction({1, 2, 3}, {0, 0, 1}));
             b->SetEndPoint(HOST_create_point(4, 5, 6));
             b->SetEndToolAxis(HOST_create_direction({4, 5, 6}, {0, 0, 1}));
         }},
#endif
#if MERROW_CARRIES(MoveToPointBuilder)
        {"MoveToPointBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The point is made for this call, so the builder is the only one that has been
             // handed its tag.
             static_cast<CB::MoveToPointBuilder*>(o)->SetPoint(HOST_create_point(5, 0, 0));
         }},
#endif
#if MERROW_CARRIES(UdeMoveBuilder)
        // The events of an operation.
        {"UdeMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The events come from the first live operation. With none alive the edit sets
             // nothing, yet Apply still reports it as done.
             const std::vector<VORN::OM::Object*> operations = HOST_live_objects(OPR::ClassId);
             if (!operations.empty())
                 static_cast<CB::UdeMoveBuilder*>(o)->SetUdes(operations.front()->GetObjectTag());
         }},
#endif
#if MERROW_CARRIES(ProbeInspectPointMoveBuilder)
        // A point, probed along a direction of its own (the point is on no face).
        {"ProbeInspectPointMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             auto* b = static_cast<CB::ProbeInspectPointMoveBuilder*>(o);
             b->SetPoint(HOST_create_point(5, 0, 0));
             // Only type 0 is replaced, by type 1; a builder that already has another type keeps
             // it.
             if (b->GetDirectionType() == 0)
                 b->SetDirectionType(JA_CAM_PROBE_INSPECT_POINT_MOVE_BUILDER_direction(1));
         }},
#endif
#if MERROW_CARRIES(ProbeInspectSurfacePointMoveBuilder)
        {"ProbeInspectSurfacePointMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The point and the vector, which points along -Z, are both new, so neither depends
             // on what the builder held before.
             auto* b = static_cast<CB::ProbeInspectSurfacePointMoveBuilder*>(o);
             b->SetPoint(HOST_create_point(5, 0, 0));
             b->SetVector(HOST_create_direction({0, 0, 0}, {0, 0, -1}));
         }},
#endif
#if MERROW_CARRIES(AlongMachineAxisMoveBuilder)
        // One axis output.
        {"AlongMachineAxisMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The value and the output setting belong to the same axis, X; the other axes are
             // left as they were.
             auto* b = static_cast<CB::AlongMachineAxisMoveBuilder*>(o);
             b->SetXAxis(5);
             b->SetXOutput(1);
         }},
#endif
#if MERROW_CARRIES(DeltaMoveBuilder)
        {"DeltaMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) { static_cast<CB::DeltaMoveBuilder*>(o)->SetDeltaX(5); }},
#endif
#if MERROW_CARRIES(FeatureMillingBuilder)
        // A ramp method among the three, not the helical one (which asks for a diameter); no fewer than no extra
        // profile passes.
        {"FeatureMillingBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The ramp method is set whatever it was, but the passes only when below zero: -1
             // becomes 0, while 2 stays 2.
             auto* b = static_cast<CB::FeatureMillingBuilder*>(o);
             b->SetEngAutoRampMethod(JA_FEATURE_MILLING_BUILDER_eng_auto_ramp_method_types(1));
             if (b->GetExtraProfilePasses() < 0)
                 b->SetExtraProfilePasses(0);
         }},
#endif
#if MERROW_CARRIES(CenterlineDrillVariableIncrementBuilder)
        // Increments that sum past the tolerance.
        {"CenterlineDrillVariableIncrementBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             static_cast<CB::CenterlineDrillVariableIncrementBuilder*>(o)->SetListData(2, 1.5);
         }},
#endif
#if MERROW_CARRIES(DmAmBuilder) && MERROW_OLDER_BUILD
        // A stepover distance.
        {"DmAmBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The change lands in a builder that the edited one hands out, not in the edited one
             // itself, so a copy has to carry the nested builder's state too. Where there is none,
             // nothing is set.
             if (CB::AmStepoverCiBuilder* stepover = static_cast<CB::DmAmBuilder*>(o)->GetStepoverCiBuilder()) {
                 stepover->SetAmStepoverType(0);
                 stepover->SetStepoverDist(1.0);
             }
         }},
#endif
#if MERROW_CARRIES(FlowBuilder)
        // A concavity angle within its range.
        {"FlowBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The angle is held by a nested value builder, and a missing one is passed over.
             if (CB::InheritableDoubleBuilder* angle = static_cast<CB::FlowBuilder*>(o)->GetMaxConcavityAngleBuilder())
                 angle->SetValue(120);
         }},
#endif
#if MERROW_CARRIES(ThreadTurningBuilder)
        // One thread start.
        {"ThreadTurningBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The cut parameters come back as a more general type. The cast gives null both when
             // there are none and when they are of another kind, and in either case the number of
             // starts is left alone.
             if (auto* cut =
                     dynamic_cast<CB::ThreadCutParameters*>(static_cast<CB::ThreadTurningBuilder*>(o)->GetCutParameters()))
                 cut->SetNumStarts(1);
         }},
#endif
#if MERROW_CARRIES(RoughTurningBuilder) && !MERROW_OLDER_BUILD
        // A constant rough stepover of 1.
        {"RoughTurningBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // Two levels down: the stepover builder, then its distance builder, each tested for
             // null. The type is set to constant even where no distance builder comes back to take
             // the value.
             if (CB::StepoverBuilder* stepover = static_cast<CB::RoughTurningBuilder*>(o)->GetRoughStepoverBuilder()) {
                 stepover->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_constant);
                 if (CB::InheritableToolDepBuilder* distance = stepover->GetDistanceBuilder())
                     distance->SetValue(1);
             }
         }},
#endif
#if MERROW_CARRIES(PlanarOperationBuilder) && MERROW_OLDER_BUILD
        // A trochoidal path width, which the older form checks whatever the cut pattern.
        {"PlanarOperationBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The width sits in a nested value builder, so the edit reaches one level below the
             // operation builder and does nothing where that builder is missing.
             if (CB::InheritableToolDepBuilder* width =
                     static_cast<CB::PlanarOperationBuilder*>(o)->GetTrochoidPathWidthDistBuilder())
                 width->SetValue(50);
         }},
#endif
#if MERROW_CARRIES(WedmOperationBuilder)
        // Convex corners cut as loops, with a loop radius and angles; smoothed corners with a radius and angles.
        {"WedmOperationBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             auto* b = static_cast<CB::WedmOperationBuilder*>(o);
             // Six value builders, each paired with the value it is to get; null ones are skipped.
             // The first element is spelled std::pair because it alone fixes the element type for
             // the braced ones after it. In both groups the minimum angle, 10, stays below the
             // maximum, 90, and a change to one must keep that order.
             for (const auto& [value, to] :
                  {std::pair{b->GetLoopRadius(), 0.5}, {b->GetMinimumLoopAngle(), 10.0}, {b->GetMaximumLoopAngle(), 90.0},
                   {b->GetCornerRadiusBuilder(), 0.5}, {b->GetCornerMinimumAngleBuilder(), 10.0},
                   {b->GetCornerMaximumAngleBuilder(), 90.0}})
                 if (value)
                     value->SetValue(to);
         }},
#endif
#if MERROW_CARRIES(AlongToolAxisMoveBuilder)
        {"AlongToolAxisMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The distance is a plain number, so unlike most moves here this one needs no host
             // object made for it.
             static_cast<CB::AlongToolAxisMoveBuilder*>(o)->SetDistance(5);
         }},
#endif
#if MERROW_CARRIES(PlungeMillingBuilder)
        // Transfers at the level.
        {"PlungeMillingBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             static_cast<CB::PlungeMillingBuilder*>(o)->SetTransferMethod(
                 JA_PLUNGE_MILLING_BUILDER_transfer_method_types(1));
         }},
#endif
#if MERROW_CARRIES(ProbeCalibrateSphereMoveBuilder)
        // A sphere given by its centre and diameter.
        {"ProbeCalibrateSphereMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The geometry type is chosen first, and the centre and diameter that go with it
             // follow.
             auto* b = static_cast<CB::ProbeCalibrateSphereMoveBuilder*>(o);
             b->SetGeometryType(JA_CAM_PROBE_CALIBRATE_SPHERE_MOVE_BUILDER_geometry(1));
             b->SetPoint(HOST_create_point(5, 0, 0));
             b->SetDiameter(10);
             // A tool offset below zero becomes 1; zero or more is kept as it is.
             if (b->GetToolOffset() < 0)
                 b->SetToolOffset(1);
         }},
#endif
#if MERROW_CARRIES(TurnConcaveCornerControl)
        // Bound to the items a turning operation's cut parameters bind it to.
        {"TurnConcaveCornerControl",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The number of indexes is given before any is filled in. The loop then binds
             // positions 0, 1 and 2 to items 2645, 2646 and 2647.
             auto* b = static_cast<CB::TurnConcaveCornerControl*>(o);
             b->SetParamIndexNum(3);
             for (int i = 0; i < 3; ++i)
                 b->SetParamIndex(i, 2645 + i);
         }},
#endif
        // Moves given what their validation asks for (points, a vector, a distance, a sweep), so that the walk
        // compares a commit of each.
#if MERROW_CARRIES(CircularAboutAxisMoveBuilder)
        {"CircularAboutAxisMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The end point lies 5 along X from the centre and the axis runs along Z, so the end
             // is off the axis and in the plane square to it, which makes the arc well defined. An
             // end point on the axis would give no radius.
             auto* b = static_cast<CB::CircularAboutAxisMoveBuilder*>(o);
             b->SetCenterPoint(HOST_create_point(0, 0, 0));
             b->SetEndPoint(HOST_create_point(5, 0, 0));
             b->SetArcAxis(HOST_create_direction({0, 0, 0}, {0, 0, 1}));
             b->SetSweepAngle(90);
         }},
#endif
#if MERROW_CARRIES(RotaryPolarMoveBuilder)
        {"RotaryPolarMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The point is put off the origin, at 5 along X, so that it has a radius as well as
             // an angle about the Z axis.
             auto* b = static_cast<CB::RotaryPolarMoveBuilder*>(o);
             b->SetPoint(HOST_create_point(5, 0, 0));
             b->SetLockPos(1);
         }},
#endif
#if MERROW_CARRIES(RotaryPointMoveBuilder)
        {"RotaryPointMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The point is 5 away from the Z line through the origin on which the vector lies, so
             // the two do not coincide.
             auto* b = static_cast<CB::RotaryPointMoveBuilder*>(o);
             b->SetPoint(HOST_create_point(5, 0, 0));
             b->SetVector(HOST_create_direction({0, 0, 0}, {0, 0, 1}));
         }},
#endif
#if MERROW_CARRIES(ProbeCalibrateLengthMoveBuilder)
        {"ProbeCalibrateLengthMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             auto* b = static_cast<CB::ProbeCalibrateLengthMoveBuilder*>(o);
             // Both settings are given outright, the offset of 1 included, whatever the builder
             // held; the sphere edit, by contrast, keeps an offset that is not below zero.
             b->SetPoint(HOST_create_point(5, 0, 0));
             b->SetToolOffset(1);
         }},
#endif
#if MERROW_CARRIES(TeachmodeLinearMove)
        {"TeachmodeLinearMove",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             static_cast<CB::TeachmodeLinearMove*>(o)->SetPoint(HOST_create_point(5, 0, 0));
         }},
#endif
#if MERROW_CARRIES(VectorDistanceMoveBuilder)
        {"VectorDistanceMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The three settings agree with each other: a distance of 5 along (1, 0, 0) from the
             // origin ends at (5, 0, 0), the end point given.
             auto* b = static_cast<CB::VectorDistanceMoveBuilder*>(o);
             b->SetEndPoint(HOST_create_point(5, 0, 0));
             b->SetVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
             b->SetDistance(5);
         }},
#endif
#if MERROW_CARRIES(NormalToToolAxisMoveBuilder)
        {"NormalToToolAxisMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // Point, vector and distance are each given, so the result rests on nothing the
             // builder was created with for those three.
             auto* b = static_cast<CB::NormalToToolAxisMoveBuilder*>(o);
             b->SetPoint(HOST_create_point(5, 0, 0));
             b->SetVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
             b->SetDistance(5);
         }},
#endif
#if MERROW_CARRIES(FollowGeometryMoveBuilder)
        {"FollowGeometryMoveBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // Only the start is filled in, with its point and its tool axis along Z.
             auto* b = static_cast<CB::FollowGeometryMoveBuilder*>(o);
             b->SetStartPoint(HOST_create_point(5, 0, 0));
             b->SetStartToolAxis(HOST_create_direction({0, 0, 0}, {0, 0, 1}));
         }},
#endif
#if MERROW_CARRIES(TeachmodeProfileMove)
        // Its three geometry lists filled.
        {"TeachmodeProfileMove",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             auto* b = static_cast<CB::TeachmodeProfileMove*>(o);
             b->SetRadialSafeClearance(1.5);
             b->SetStartPoint(HOST_create_point(0, 0, 9));
             // Counts the lists that exist, since it is raised only when an item is made. With all
             // three present the points lie at x = 1, 2 and 3; were the second missing, the others
             // would get 1 and 2. No two lists share a point, so a mix-up of lists would be
             // visible.
             int n = 0;
             for (RING_header_s* list :
                  {b->GetDriveGeometryList(), b->GetStartCheckGeometryList(), b->GetStopCheckGeometryList()})
                 if (list)
                     CAMGEOM_init_item(list, CAMGEOM_create_item(list), HOST_create_point(++n, 0, 0), 0.01,
                                       CAMGEOM_HOLES_none, MATERIAL_SIDE_1);
         }},
#endif
#if MERROW_CARRIES(SmartVectorCompBuilder)
        // Another direction given where the item held one (or none); an inherited one moved in place.
        {"SmartVectorCompBuilder",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             auto* b = static_cast<CB::SmartVectorCompBuilder*>(o);
             b->SetObjectTag(HOST_create_direction({0, 0, 3}, {1, 0, 0}));
             // The tag is asked for again, not reused from the line above, so this changes
             // whichever direction the builder holds by now, the new one or an inherited one. Its
             // origin goes to (1, 1, 2) and its vector to (0, 1, 0), both different from what it
             // was created with.
             HOST_set_direction(b->GetObjectTag(), {1, 1, 2}, {0, 1, 0});
         }},
#endif
#if MERROW_CARRIES(CamGeometry)
        // A new row's collector, and a plain entity after it.
        {"CamGeometry",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             auto* b = static_cast<CB::CamGeometry*>(o);
             // Both items go into the list the builder itself hands out. Storing that list is left
             // to Commit, which passes the same list to StoreGeomList.
             if (RING_header_s* list = b->GetGeomList()) {
                 // The item takes a tag, so the collector, which holds one point, is made first
                 // and only its tag is kept here.
                 const tag_t collector = HOST_create_collector({HOST_create_point(0, 0, 0)})->GetObjectTag();
                 CB::GEOMETRY__CreateGeometryItem(list, collector, 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_1);
                 CB::GEOMETRY__CreateGeometryItem(list, HOST_create_point(1, 0, 0), 0.01, CAMGEOM_HOLES_none,
                                                  MATERIAL_SIDE_1);
             }
         }},
#endif
#if MERROW_CARRIES(Geometry)
        // A new row's own collector filled, its loops all ignored and its second entity's side 2: what only the
        // row holds until the commit stores it.
        {"Geometry",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             auto* g = static_cast<CB::Geometry*>(o);
             // With no list there is nowhere to append a new row, so the edit ends before it makes
             // one.
             UICOMPJA_list* rows = g->GetGeometryJaList();
             if (!rows)
                 return;
             // The first row is used again if there is one; GetSet is asked for index 0 only when
             // the count is not zero.
             CB::GeometrySet* row = g->GetSetCount() ? g->GetSet(0) : nullptr;
             // A row without a collector is no use here, as the members go into the collector, so
             // a new row is made and appended. The assignment inside the argument makes row point
             // at it, and the lines below work on the old or the new row alike.
             if (!row || !row->GetSc())
                 rows->append(row = g->CreateGeometrySet(nullptr));
             const tag_t members[] = {HOST_create_point(5, 0, 0), HOST_create_point(6, 0, 0)};
             // The collector is filled before a side is set for members[1], the point at (6, 0,
             // 0), so that the side belongs to an entity the row already has.
             row->GetSc()->set_members(2, members);
             row->SetIntol(0.01);
             row->SetOuttol(0.01);
             row->SetIgnoreLoopsStatus(CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_ALL);
             row->InsertEntityMaterialSide(members[1], MATERIAL_SIDE_2);
             // Called last, once the members, tolerances, loop setting and side are all in place,
             // so the row is told of the change in its final state.
             row->NotifySelectionChanged();
         }},
#endif
#if MERROW_CARRIES(DerivedBlankDefinition)
        {"DerivedBlankDefinition",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // Only the axis is changed here, to X. The body is not made until Commit calls
             // CreateDerivedBody.
             static_cast<CB::DerivedBlankDefinition*>(o)->SetBlankAxis({1, 0, 0});
         }},
#endif
#if MERROW_CARRIES(ToolAxisInterpolate)
        // Committed items, then one moved and the method changed.
        {"ToolAxisInterpolate",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             auto* b = static_cast<CB::ToolAxisInterpolate*>(o);
             // This has to come before the move: item 0 can only go down if there is another item
             // below it, and the two committed here provide that.
             CommitInterpolateItems(b);
             b->SetInterpolationMethod(CB::JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types(1));
             b->MoveDownItem(0);
             b->SetCurrentData(1);
         }},
#endif
#if MERROW_CARRIES(InterpolateAngle)
        {"InterpolateAngle",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             auto* b = static_cast<CB::InterpolateAngle*>(o);
             // Committed items first, so that the builder then holds rows read from the operation
             // beside one that only it knows, and so that Modify has an item 0 to change.
             CommitInterpolateItems(b);
             b->Add(1, HOST_create_point(3, 0, 0), HOST_create_point(0, 3, 0), 7, 8);
             b->Modify(0, HOST_create_point(4, 0, 0), 1, 2);
         }},
#endif
#if MERROW_CARRIES(InterpolateVector)
        {"InterpolateVector",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // As for InterpolateAngle, a row of the builder's own is added to the committed ones,
             // here with a direction in place of the two angles.
             auto* b = static_cast<CB::InterpolateVector*>(o);
             CommitInterpolateItems(b);
             b->Add(1, HOST_create_point(3, 0, 0), HOST_create_direction({0, 0, 0}, {0, 1, 0}),
                    HOST_create_point(0, 3, 0));
         }},
#endif
#if MERROW_CARRIES(CustomizeSubops)
        // A new move type, the first switched off, a custom parameter added to one.
        {"CustomizeSubops",
         [](mtest::random::Program&, VORN::OM::Object* o) {
             // The list is updated straight after the new move type is added and before the first
             // entry is switched off, so the index 0 refers to the updated list.
             auto* b = static_cast<CB::CustomizeSubops*>(o);
             b->AddSubop(1, VORN::UString("Drill"));
             b->UpdateCustomList();
             b->UpdateCheckedStatus(0, false);
             // The ids 10001 to 10009 are tried in turn. The first that has a builder gets the
             // parameter and the break ends the search, so at most one is changed; if none has a
             // builder, no parameter is added.
             for (int id = 10001; id < 10010; ++id)
                 if (CB::CustomizeSubopParameter* parameters = b->GetSubopBuilder(id)) {
                     VORN::UString name("Depth");
                     parameters->AddItem(-1, CB::CUSTOM_SUBOP_PARAM_DOUBLE, name);
                     break;
                 }
         }},
#endif
    };
    return edits;
}

#if MERROW_CARRIES(ToolAxisInterpolate)
// What a commit wrote to the operation's interpolation, which no PARAM item shows.
void JournalInterpolateWritten(CB::ToolAxisInterpolate* b)
{
    // Writes one journal entry with the type, the method and a bracket for each item, its eight
    // fields in a fixed order. The first default item of CommitInterpolateItems would end in "3 4
    // 0.5 2 1" after its three tags. Two commits can then be compared as text, so the order of the
    // fields must not change between them.
    auto* operation = OperationOf(b);
    HOST_InterpolateWritten written;
    // No entry at all is made when there is no operation or nothing has been written to it, which
    // keeps that case apart from a commit that wrote no items.
    if (!operation || !HOST_interpolate_written(operation, &written))
        return;
    std::ostringstream text;
    text << "type " << written.type << " method " << written.method;
    for (const HOST_InterpolateItem& i : written.items)
        text << " [" << i.point << " " << i.vector << " " << i.entity << " " << i.lead << " " << i.tilt << " " << i.u
             << " " << i.rail << " " << i.system << "]";
    HOST_JournalEntry e;
    e.call = "interpolate_written";
    e.value = text.str();
    HOST_journal_record(std::move(e));
}
#endif

// What the validation of a whole family of builders asks for and the tree cannot give, as a user would set it:
// an operation's cut feed where its own is none (an operation the builder's row makes has no feeds), a blade
// drive's cut pattern where the one read is not valid for the operation. True when it set anything.
bool Validatable(VORN::OM::Object* builder)
{
    // The checks below go by class id with IsSubClass, so a builder derived from one of these
    // classes is prepared as well, whether or not it has an edit of its own.
    const int classId = builder->GetClassId();
    bool set = false;
    (void)classId;
#if MERROW_CARRIES(OperationBuilder) && MERROW_CARRIES(FeedsBuilder)
    // The feed is replaced only when it is the builder's own, zero is not allowed and its size is
    // below 1. So 0 or 0.5 becomes 250, while 1 or 300 stays, and an inherited feed is never
    // touched.
    if (VORN::OM::IsSubClass(classId, CB::OperationBuilderClassId))
        if (CB::FeedsBuilder* feeds = static_cast<CB::OperationBuilder*>(builder)->GetFeedsBuilder())
            if (CB::InheritableFeedBuilder* cut = feeds->GetFeedCutBuilder();
                cut && !cut->IsInherited() && !feeds->IsZeroCutFeedrateAllowed() && std::fabs(cut->GetValue()) < 1) {
                cut->SetValue(250);
                set = true;
            }
#endif
#if MERROW_CARRIES(Blade) && !MERROW_OLDER_BUILD
    if (VORN::OM::IsSubClass(classId, CB::BladeClassId)) {
        auto* blade = static_cast<CB::Blade*>(builder);
        CB::CutPatternBuilder* pattern = blade->GetDpmCutPatternBuilder();
        // Reached through a member pointer, as in OperationOf, because Blade does not let outside
        // code call it by name.
        PARAM* operation = (blade->*&BladeAccess::GetParamObject)();
        // A pattern that is already valid leaves both the pattern and the operation's drive as
        // they were.
        if (pattern && operation && !pattern->IsValidOption(pattern->GetJaCutPattern())) {
            // The operation's drive is the blade drive's own, as making the drive sets it.
            const std::string name = DeepCopiesEditsShortName(classId);
            // Chosen by the short class name. Any blade class not named here, a newly added one
            // included, falls through to 130.
            const int drive = name == "HubFinish"     ? 140
                              : name == "BladeFinish" ? 150
                              : name == "BlendFinish" ? 160
                              : name == "EdgeFinish"  ? 170
                                                      : 130;
            // Both items are written straight to the operation, and before the loop, so that the
            // options are tried against an operation whose drive is already in place.
            operation->set_int(373, 0);
            operation->set_int(291, drive);
            // Options 0 to 63 are tried in rising order and the first valid one is taken, so the
            // result does not depend on the old pattern. If none is valid the pattern stays as it
            // was.
            for (int option = 0; option < 64; ++option)
                if (pattern->IsValidOption(CB::JA_CUT_PATTERN_BUILDER_types(option))) {
                    pattern->SetJaCutPattern(CB::JA_CUT_PATTERN_BUILDER_types(option));
                    break;
                }
            // Set even when the loop found no option, because the operation's two items have been
            // changed by then.
            set = true;
        }
    }
#endif
    return set;
}

} // namespace

// Prepares the builder for validation, runs the edit named for its class, and then updates. The
// result is empty when nothing was done, "done" when either step acted, or "error", the number and
// the message when one of them raised. A null builder gives an empty result at once, without an
// update.
std::string Apply(const std::string& className, mtest::random::Program& p, VORN::OM::Object* builder)
{
    if (!builder)
        return "";
    const auto edit = Edits().find(className);
    std::string outcome;
    try {
        // Comes before the class's own edit, so that where both touch the same setting the edit
        // has the last word. An error here also skips the edit, as both stand in one try block.
        if (Validatable(builder))
            outcome = "done";
        if (edit != Edits().end()) {
            edit->second(p, builder);
            // Reported for each edit that returns, even one that found no nested builder or
            // operation to change.
            outcome = "done";
        }
    } catch (const VORN::ERROR::Exception& e) {
        // Replaces a "done" left by Validatable. What was set before the error is not taken back.
        // Only this exception type is turned into text; another would pass to the caller and skip
        // the update below.
        outcome = "error " + std::to_string(e.Number()) + ": " + e.Message();
    }
    // Runs after an error as well, so that changes made before it are brought up to date before
    // the caller goes on with the builder.
    UPDATE_do_update();
    return outcome;
}

// Speaks only for the named edits of this build. Apply may still answer "done" for a class without
// one, when Validatable set something.
bool HasEdit(const std::string& className) { return Edits().count(className) != 0; }

// Stores a builder's edits by the calls its class has for that, and returns true for the three
// families it handles so: CamGeometry, CustomizeSubops and DerivedBlankDefinition. Any other
// builder gives false with nothing done, except that for an interpolation builder the data already
// written to its operation is journalled.
bool Commit(VORN::OM::Object* builder)
{
    const int classId = builder->GetClassId();
    (void)classId;
#if MERROW_CARRIES(ToolAxisInterpolate)
    if (VORN::OM::IsSubClass(classId, CB::ToolAxisInterpolateClassId)) {
        JournalInterpolateWritten(static_cast<CB::ToolAxisInterpolate*>(builder));
        // False although an entry may have been journalled, since nothing was committed here; this
        // branch only reads what an earlier commit wrote.
        return false;
    }
#endif
#if MERROW_CARRIES(CamGeometry)
    if (VORN::OM::IsSubClass(classId, CB::CamGeometryClassId)) {
        auto* b = static_cast<CB::CamGeometry*>(builder);
        // The builder's own list is handed back to it to be stored, with the items its edit added,
        // and PostCommit follows only once that is done.
        b->StoreGeomList(b->GetGeomList());
        b->PostCommit();
        return true;
    }
#endif
#if MERROW_CARRIES(CustomizeSubops)
    if (VORN::OM::IsSubClass(classId, CB::CustomizeSubopsClassId)) {
        static_cast<CB::CustomizeSubops*>(builder)->CommitSubopTypes();
        return true;
    }
#endif
#if MERROW_CARRIES(DerivedBlankDefinition)
    if (VORN::OM::IsSubClass(classId, CB::DerivedBlankDefinitionClassId)) {
        // Starts at 0 so that the journalled number is defined even if the call fills in nothing.
        int count = 0;
        int* bodies = nullptr;
        const bool made = static_cast<CB::DerivedBlankDefinition*>(builder)->CreateDerivedBody(
            2, 1, 3, Cam::IParametricGeometryData::BlankType1, &count, &bodies);
        // The array is the caller's to free. Its contents are not looked at, as only the count
        // goes into the journal, so it can go before the entry is written.
        SM_free(bodies);
        HOST_JournalEntry e;
        e.call = "CreateDerivedBody";
        // The bool is turned into a number, so a body made with a count of 1 reads "1 1" and a
        // failure with none reads "0 0".
        e.value = std::to_string(made) + " " + std::to_string(count);
        HOST_journal_record(std::move(e));
        // True even when no body was made: the failure is told by the journal entry, not by the
        // return value.
        return true;
    }
#endif
    return false;
}

} // namespace mtest::deep_copy_edits
