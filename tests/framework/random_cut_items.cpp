// Random program rows of the milling strategy items: cut pattern, cut direction, cut angle, corner
// control and the fixed tool axis (tests/framework/test_random_program.cpp tells how rows work).
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_CamBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_CutAngle.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "support/random_program.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// The angle setters leave undo logging to their caller, as a careful caller does it.
void LogForUndo(CB::CutAngle* b) { VORN::OM::OM__log(b); }

// Runs during static initialization; the const bool gives the Register call a place to stand at
// namespace scope. A row holds a class name, the address of its class id, a maker and a list of
// named operations. Where the maker is null, as for ToolAxisBase, the operations need objects that
// other rows made.
const bool g_cutItems = mtest::random::Register({
    {"CutPatternBuilder", &CB::CutPatternBuilderClassId,
     [](Program& p) -> Object* {
         // Four draws in five use index 300; the rest take an item the program draws, so builders
         // over other indices take part too.
         return CB::CutPatternBuilderFactory::Create(p.Param(), p.Chance(80) ? 300 : p.Item());
     },
     {
         On<CB::CutPatternBuilder>("GetDataFromParam", [](Program&, CB::CutPatternBuilder* b) {
             b->GetDataFromParam();
         }),
         On<CB::CutPatternBuilder>("IsValidOption", [](Program& p, CB::CutPatternBuilder* b) {
             b->IsValidOption(p.Enum<CB::JA_CUT_PATTERN_BUILDER_types>(16));
         }),
         On<CB::CutPatternBuilder>("CutPattern", [](Program& p, CB::CutPatternBuilder* b) {
             b->GetCutPattern();
             // This setter takes a plain int, unlike SetJaCutPattern with its enum. Half the draws
             // lie in 0 to 12; the other half may be any int, negative or large ones included.
             b->SetCutPattern(p.Chance(50) ? p.Pick(13) : p.Int());
         }),
         On<CB::CutPatternBuilder>("SetJaCutPattern", [](Program& p, CB::CutPatternBuilder* b) {
             b->SetJaCutPattern(p.Enum<CB::JA_CUT_PATTERN_BUILDER_types>(16));
         }),
         On<CB::CutPatternBuilder>("SetPreviousCutPattern", [](Program& p, CB::CutPatternBuilder* b) {
             b->SetPreviousCutPattern(p.Enum<CB::JA_CUT_PATTERN_BUILDER_types>(16));
         }),
         On<CB::CutPatternBuilder>("SetParamIndex", [](Program& p, CB::CutPatternBuilder* b) {
             // Half the draws go to 300, the index most of these builders start with, so a run can
             // move a builder away from it and back again.
             b->SetParamIndex(p.Chance(50) ? 300 : p.Item());
         }),
         On<CB::CutPatternBuilder>("Getters", [](Program&, CB::CutPatternBuilder* b) {
             // The comma operator makes the calls in turn, left to right, and drops their values:
             // what counts here is that the calls are made between other operations.
             b->GetJaCutPattern(), b->GetPreviousCutPattern(), b->GetParamIndex();
         }),
     }},
    {"BndCutDirCiBuilder", &CB::BndCutDirCiBuilderClassId,
     [](Program& p) -> Object* { return CB::BndCutDirCiBuilderFactory::Create(p.Param()); },
     {
         On<CB::BndCutDirCiBuilder>("GetCutDirType", [](Program&, CB::BndCutDirCiBuilder* b) { b->GetCutDirType(); }),
         On<CB::BndCutDirCiBuilder>("SetCutDirType", [](Program& p, CB::BndCutDirCiBuilder* b) {
             // Three draws in ten cast an arbitrary int to the enum, so the setter also meets
             // values that need not match an enumerator.
             b->SetCutDirType(p.Chance(70) ? p.Enum<CB::JA_CUT_DIRECTION_types>(5)
                                           : static_cast<CB::JA_CUT_DIRECTION_types>(p.Int()));
         }),
         On<CB::BndCutDirCiBuilder>("SetItems", [](Program& p, CB::BndCutDirCiBuilder* b) {
             // One item is written per step, so the three values can drift apart and other
             // operations may run between two of the writes. Each takes an arbitrary int, not just
             // 0 or 1.
             switch (p.Pick(3)) {
             case 0: b->SetSidefg(p.Int()); break;
             case 1: b->SetClimbConvertional(p.Int()); break;
             default: b->SetForwardReverse(p.Int()); break;
             }
         }),
         On<CB::BndCutDirCiBuilder>("Getters", [](Program&, CB::BndCutDirCiBuilder* b) {
             b->GetSidefg(), b->GetClimbConvertional(), b->GetForwardReverse();
         }),
     }},
    // Its own loading always raises: only subclasses are made.
    {"CutAngle", &CB::CutAngleClassId,
     [](Program& p) -> Object* { return CB::CutAngleFactory::Create(p.Param()); },
     {
         On<CB::CutAngle>("SetCutAngle", [](Program& p, CB::CutAngle* b) {
             // The log must come before the setter: undo needs the object as it was before the
             // change.
             LogForUndo(b);
             // Pick(1440) gives 0 to 1439, so the angle runs from -720 to 719 in whole steps: a
             // draw of 0 gives -720 and a draw of 900 gives 180. The other draws take an arbitrary
             // double.
             b->SetCutAngle(p.Chance(70) ? p.Pick(1440) - 720.0 : p.Double());
         }),
         On<CB::CutAngle>("SetCutAngleType", [](Program& p, CB::CutAngle* b) {
             LogForUndo(b);
             b->SetCutAngleType(p.Enum<CB::JA_CUT_ANGLE_types>(5));
         }),
         On<CB::CutAngle>("IsParallelToToolAxis", [](Program& p, CB::CutAngle* b) {
             // Half the time the builder's own direction is passed back in, so the question is
             // also asked about the very tag it holds and not just about unrelated ones.
             b->IsParallelToToolAxis(p.Chance(50) ? b->GetDirection() : p.Tag());
         }),
         On<CB::CutAngle>("IsPerpendicularToWorkPlane", [](Program& p, CB::CutAngle* b) {
             b->IsPerpendicularToWorkPlane(p.Tag());
         }),
         On<CB::CutAngle>("SetDirection", [](Program& p, CB::CutAngle* b) { b->SetDirection(p.Tag()); }),
         On<CB::CutAngle>("Getters", [](Program&, CB::CutAngle* b) {
             b->GetCutAngle(), b->GetCutAngleType(), b->GetDirection();
         }),
     }},
    {"MillingCutAngle", &CB::MillingCutAngleClassId,
     [](Program& p) -> Object* { return CB::MillingCutAngleFactory::Create(p.Param()); },
     {
         On<CB::MillingCutAngle>("GetCutZigDirection", [](Program& p, CB::MillingCutAngle* b) {
             VORN::Math::Vector3 v;
             // One call in ten passes null for the result, so the null path is taken as well as
             // the normal one.
             b->GetCutZigDirection(p.Chance(90) ? &v : nullptr);
         }),
         On<CB::MillingCutAngle>("SetCutZigDirection", [](Program& p, CB::MillingCutAngle* b) {
             LogForUndo(b);
             // A braced list is evaluated left to right, so the three components take their draws
             // in a fixed order and the same seed gives the same vector. The vector is local: its
             // address is good for this call and no longer.
             VORN::Math::Vector3 v{p.Double(), p.Double(), p.Double()};
             b->SetCutZigDirection(p.Chance(90) ? &v : nullptr);
         }),
         On<CB::MillingCutAngle>("SetToolAxis", [](Program& p, CB::MillingCutAngle* b) {
             // Live can come back null when no fitting object exists, so this also covers taking
             // the tool axis away.
             b->SetToolAxis(p.Live<CB::ToolAxisFixed>(CB::ToolAxisFixedClassId));
         }),
     }},
    {"CornerControlBuilder", &CB::CornerControlBuilderClassId,
     [](Program& p) -> Object* {
         // Stands in for a parent: its address matters, not its value. It is static because the
         // builder may keep the pointer after this lambda has returned, and a plain local would
         // then leave it dangling.
         static int parent;
         return CB::CornerControlBuilderFactory::Create(p.Param(), p.Bool() ? &parent : nullptr);
     },
     {
         On<CB::CornerControlBuilder>("Choices", [](Program& p, CB::CornerControlBuilder* b) {
             // All choices and both statuses are read before one choice is changed, so a step sees
             // the state left by the earlier steps, and a later run of this operation sees the
             // change made here.
             b->GetCornerCtrlMthd(), b->GetCornerFilletType(), b->GetCornerCirFeedCompType();
             b->GetCornerSlowdownLengthMethod(), b->GetSmoothCornersAtType();
             b->GetFilletingStatus(), b->GetSlowdownStatus();
             // Pick(5) gives 0 to 4, and 4 falls to the default branch, so the five choices have
             // equal chances and one of them changes per step.
             switch (p.Pick(5)) {
             case 0: b->SetCornerCtrlMthd(p.Enum<CB::JA_CORNER_CONTROL_BUILDER_corner_control_methods>(3)); break;
             case 1: b->SetCornerFilletType(p.Enum<CB::JA_CORNER_CONTROL_BUILDER_smoothing_options>(2)); break;
             case 2:
                 b->SetCornerCirFeedCompType(p.Enum<CB::JA_CORNER_CONTROL_BUILDER_adjust_feed_rate_options>(2));
                 break;
             case 3:
                 b->SetCornerSlowdownLengthMethod(
                     p.Enum<CB::JA_CORNER_CONTROL_BUILDER_slowdown_distance_options>(3));
                 break;
             default:
                 b->SetSmoothCornersAtType(p.Enum<CB::JA_CORNER_CONTROL_BUILDER_smooth_corners_at_options>(3));
                 break;
             }
         }),
         On<CB::CornerControlBuilder>("SetValues", [](Program& p, CB::CornerControlBuilder* b) {
             // A different variable from the one in the maker, so setting it really changes the
             // pointer of a builder that was created with a parent. Static for the same reason as
             // there.
             static int parent;
             switch (p.Pick(3)) {
             case 0: b->SetCornerLoopsStatus(p.Int()); break;
             case 1: b->SetCornerNumSteps(p.Int()); break;
             default: b->SetParentBuilder(p.Bool() ? &parent : nullptr); break;
             }
         }),
         On<CB::CornerControlBuilder>("SetBuilders", [](Program& p, CB::CornerControlBuilder* b) {
             // The value is drawn from the live builders, not made for this slot, so it may be
             // null, may be held by another object already, and may end up in both slots of this
             // one over several steps.
             auto* value = p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId);
             if (p.Bool())
                 b->SetCornerPrevTlDiamBuilder(value);
             else
                 b->SetCornerFeedAdjustPercentBuilder(value);
         }),
         On<CB::CornerControlBuilder>("Getters", [](Program&, CB::CornerControlBuilder* b) {
             b->GetParentBuilder(), b->GetCornerLoopsStatus(), b->GetCornerNumSteps(), b->GetFilletSupported();
             b->GetCornerFilletPathRadiusBuilder(), b->GetMinCompFactorBuilder(), b->GetMaxCompFactorBuilder();
             b->GetCornerTlDiamPercentBuilder(), b->GetCornerPrevTlDiamBuilder();
             b->GetCornerFeedAdjustPercentBuilder(), b->GetCornerMinAngleBuilder(), b->GetCornerMaxAngleBuilder();
         }),
     }},
    {"ToolAxisBase", &CB::ToolAxisBaseClassId, nullptr,
     {
         On<CB::ToolAxisBase>("SetParentBuilder", [](Program& p, CB::ToolAxisBase* b) {
             // The parent is a live CamBuilder of whatever kind the program finds, or null; it
             // need not be the one that holds this tool axis.
             b->SetParentBuilder(p.Live<CB::CamBuilder>(CB::CamBuilderClassId));
         }),
         On<CB::ToolAxisBase>("Getters", [](Program&, CB::ToolAxisBase* b) { b->GetParentBuilder(), b->GetVector(); }),
     }},
    {"ToolAxisFixed", &CB::ToolAxisFixedClassId,
     [](Program& p) -> Object* { return CB::ToolAxisFixedFactory::Create(p.Param()); },
     {
         On<CB::ToolAxisFixed>("GetToolAxis", [](Program& p, CB::ToolAxisFixed* b) {
             VORN::Math::Vector3 v;
             b->GetToolAxis(p.Chance(90) ? &v : nullptr);
             b->GetNormalToFloorOpt(), b->GetNormalToFirstFaceOpt();
         }),
     }},
});

} // namespace
