// Rows of the random program (tests/framework/test_random_program.cpp) for the generic-motion builders.
#include "corvane/manual_move.hpp"
#include "merrow_carries.hpp"
#include "dostrel/memory.hpp"
#if MERROW_CARRIES(UdeParameter)
#include "framework/CamBuilder_UdeParameter.hpp"
#endif
#include "corvane/path.hpp"
#if MERROW_CARRIES(MoveBuilder)
#include "motion/CamBuilder_MoveBuilder.hpp"
#endif
#if MERROW_CARRIES(RotaryToolAxisMoveBuilder)
#include "motion/CamBuilder_RotaryToolAxisMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(RotaryPolarMoveBuilder)
#include "motion/CamBuilder_RotaryPolarMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(RotaryPointMoveBuilder)
#include "motion/CamBuilder_RotaryPointMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(RotaryMachineMoveBuilder)
#include "motion/CamBuilder_RotaryMachineMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(CircularAboutAxisMoveBuilder)
#include "motion/CamBuilder_CircularAboutAxisMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(OffsetDataBuilder)
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#endif
#if MERROW_CARRIES(AlongMachineAxisMoveBuilder)
#include "motion/CamBuilder_AlongMachineAxisMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(AlongMcsAxisMoveBuilder)
#include "motion/CamBuilder_AlongMcsAxisMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(AlongToolAxisMoveBuilder)
#include "motion/CamBuilder_AlongToolAxisMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(DeltaMoveBuilder)
#include "motion/CamBuilder_DeltaMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(MoveToPointBuilder)
#include "motion/CamBuilder_MoveToPointBuilder.hpp"
#endif
#if MERROW_CARRIES(NormalToToolAxisMoveBuilder)
#include "motion/CamBuilder_NormalToToolAxisMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(VectorDistanceMoveBuilder)
#include "motion/CamBuilder_VectorDistanceMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(SmartVectorCompBuilder)
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#endif
#if MERROW_CARRIES(SubopContainer)
#include "motion/CamBuilder_SubopContainer.hpp"
#endif
#if MERROW_CARRIES(SubopRootContainer)
#include "motion/CamBuilder_SubopRootContainer.hpp"
#endif
#if MERROW_CARRIES(ToolPositioningBuilder)
#include "motion/CamBuilder_ToolPositioningBuilder.hpp"
#endif
#if MERROW_CARRIES(UdeMoveBuilder)
#include "motion/CamBuilder_UdeMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(UserDefinedMoveBuilder)
#include "motion/CamBuilder_UserDefinedMoveBuilder.hpp"
#endif
#include "trevalt/move_proc.hpp"
#include "trevalt/processor_data.hpp"
#include "zarric/offset_engine.hpp"
#include "lurrin/point.hpp"
#include "corvane/gmc_op.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#if MERROW_CARRIES(GmcOpBuilder)
#include "motion/CamBuilder_GmcOpBuilder.hpp"
#endif
#if MERROW_CARRIES(GmcRoot)
#include "motion/CamBuilder_GmcRoot.hpp"
#endif
#if MERROW_CARRIES(ProbeControlParametersBuilder)
#include "motion/CamBuilder_ProbeControlParametersBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeMoveBuilder)
#include "motion/CamBuilder_ProbeMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeParamsBuilder)
#include "motion/CamBuilder_ProbeParamsBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeProtectedParametersBuilder)
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeStockParametersBuilder)
#include "motion/CamBuilder_ProbeStockParametersBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeToleranceParametersBuilder)
#include "motion/CamBuilder_ProbeToleranceParametersBuilder.hpp"
#endif
#if MERROW_CARRIES(SubopMoveBuilder)
#include "motion/CamBuilder_SubopMoveBuilder.hpp"
#endif
#include "support/random_program.hpp"
#include "corvane/solid_trackpoint.hpp"
#if MERROW_CARRIES(ProbeCalibrateLengthMoveBuilder)
#include "motion/CamBuilder_ProbeCalibrateLengthMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeCalibrateSphereMoveBuilder)
#include "motion/CamBuilder_ProbeCalibrateSphereMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeCalibrateStylusMoveBuilder)
#include "motion/CamBuilder_ProbeCalibrateStylusMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeClearanceMoveBuilder)
#include "motion/CamBuilder_ProbeClearanceMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeToolBuilder)
#include "motion/CamBuilder_ProbeToolBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeTrackingBuilder)
#include "motion/CamBuilder_ProbeTrackingBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeTrackpointListBuilder)
#include "motion/CamBuilder_ProbeTrackpointListBuilder.hpp"
#endif
#include "corvane/cutter.hpp"
#include "corvane/subop_list.hpp"
#include "corvane/trackpoint_offsets.hpp"
#if MERROW_CARRIES(FollowCurveMoveBuilder)
#include "motion/CamBuilder_FollowCurveMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(FollowGeometryMoveBuilder)
#include "motion/CamBuilder_FollowGeometryMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(FollowPartMoveBuilder)
#include "motion/CamBuilder_FollowPartMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(RotateToolMoveBuilder)
#include "motion/CamBuilder_RotateToolMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(InheritableToolDepBuilder)
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#endif
#include "ostrane/section.hpp"
#include "wystral/evaluator.hpp"
#include "corvane/geomstore.hpp"
#include "yandor/brep.hpp"
#if MERROW_CARRIES(ToolTrackingPointBuilder)
#include "motion/CamBuilder_ToolTrackingPointBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeInspectBorebossMoveBuilder)
#include "motion/CamBuilder_ProbeInspectBorebossMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeInspectPointMoveBuilder)
#include "motion/CamBuilder_ProbeInspectPointMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(ProbeInspectSurfacePointMoveBuilder)
#include "motion/CamBuilder_ProbeInspectSurfacePointMoveBuilder.hpp"
#endif
#if MERROW_CARRIES(TeachmodeLinearMove)
#include "motion/CamBuilder_TeachmodeLinearMove.hpp"
#endif
#if MERROW_CARRIES(TeachmodeProfileMove)
#include "motion/CamBuilder_TeachmodeProfileMove.hpp"
#endif
#include "corvane/gm_list.hpp"
#include "corvane/turn_tool.hpp"
#include "corvane/operations.hpp"
#if MERROW_CARRIES(TeachmodeEngageSettings)
#include "motion/CamBuilder_TeachmodeEngageSettings.hpp"
#endif
#if MERROW_CARRIES(TeachmodeRetractSettings)
#include "motion/CamBuilder_TeachmodeRetractSettings.hpp"
#endif
#if MERROW_CARRIES(TeachmodeRoot)
#include "motion/CamBuilder_TeachmodeRoot.hpp"
#endif
#if MERROW_CARRIES(TeachmodeTurning)
#include "motion/CamBuilder_TeachmodeTurning.hpp"
#endif
#if MERROW_CARRIES(TurnEngageRetractBuilder)
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"
#endif

#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

#if !MERROW_OLDER_BUILD
// A parameter index: mostly one of the builder's, sometimes one past or below.
int RandomMotionParameter(Program& p, CB::MoveBuilder* b)
{
    // The count is read anew for each draw, because it belongs to the builder at hand. With no
    // parameters there is no index to choose, so the result is any integer.
    int n = b->GetNumParameters();
    // Chance stands before the test of n, so it is drawn even for a builder without parameters.
    // With n = 5, four draws in five go to Index(5), the rest take an arbitrary integer.
    return p.Chance(80) && n > 0 ? p.Index(n) : p.Int();
}
#endif

#if MERROW_CARRIES(SubopContainer) || MERROW_CARRIES(SubopRootContainer)
// Any live object that is a sub-operation, or null.
Cam::ISubop* RandomMotionSubop(Program& p) { return dynamic_cast<Cam::ISubop*>(p.Live(0)); }
#endif

#if MERROW_CARRIES(AlongMachineAxisMoveBuilder) || MERROW_CARRIES(AlongMcsAxisMoveBuilder) || \
    MERROW_CARRIES(AlongToolAxisMoveBuilder) || MERROW_CARRIES(DeltaMoveBuilder) || \
    MERROW_CARRIES(MoveToPointBuilder) || MERROW_CARRIES(NormalToToolAxisMoveBuilder) || \
    MERROW_CARRIES(OffsetDataBuilder) || MERROW_CARRIES(ProbeCalibrateLengthMoveBuilder) || \
    MERROW_CARRIES(ProbeCalibrateSphereMoveBuilder) || MERROW_CARRIES(ProbeCalibrateStylusMoveBuilder) || \
    MERROW_CARRIES(ProbeClearanceMoveBuilder) || MERROW_CARRIES(ProbeControlParametersBuilder) || \
    MERROW_CARRIES(ProbeInspectBorebossMoveBuilder) || MERROW_CARRIES(ProbeInspectPointMoveBuilder) || \
    MERROW_CARRIES(ProbeInspectSurfacePointMoveBuilder) || MERROW_CARRIES(ProbeMoveBuilder) || \
    MERROW_CARRIES(ProbeProtectedParametersBuilder) || MERROW_CARRIES(ProbeStockParametersBuilder) || \
    MERROW_CARRIES(ProbeToleranceParametersBuilder) || MERROW_CARRIES(SubopMoveBuilder) || \
    MERROW_CARRIES(ToolPositioningBuilder) || MERROW_CARRIES(UdeMoveBuilder) || \
    MERROW_CARRIES(UserDefinedMoveBuilder) || MERROW_CARRIES(VectorDistanceMoveBuilder)
// A move to edit: mostly one made for the builder, with or without data; else any PARAM. The program deletes a
// move made here at its end when nothing reaches it.
PARAM* RandomMotionMove(Program& p)
{
    // Of 100 calls about 40 make a move, and about 29 of these have both the kind 901 and data
    // (0.4 x 0.8 x 0.9). The other 60 take whatever PARAM the program offers, which need not be a
    // move.
    if (p.Chance(40)) {
        Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, p.Chance(80) ? 901 : p.Int(), p.Chance(90));
        // Hands the new move to the program before a builder sees it, so it has an owner even when
        // the builder refuses it.
        p.TakeOver(move);
        return move;
    }
    return p.Param();
}
#endif

#if MERROW_CARRIES(AlongMachineAxisMoveBuilder) || MERROW_CARRIES(AlongMcsAxisMoveBuilder) || \
    MERROW_CARRIES(AlongToolAxisMoveBuilder) || MERROW_CARRIES(DeltaMoveBuilder) || \
    MERROW_CARRIES(MoveToPointBuilder) || MERROW_CARRIES(NormalToToolAxisMoveBuilder) || \
    MERROW_CARRIES(ProbeCalibrateLengthMoveBuilder) || MERROW_CARRIES(ProbeCalibrateSphereMoveBuilder) || \
    MERROW_CARRIES(ProbeCalibrateStylusMoveBuilder) || MERROW_CARRIES(ProbeClearanceMoveBuilder) || \
    MERROW_CARRIES(ProbeInspectBorebossMoveBuilder) || MERROW_CARRIES(ProbeInspectPointMoveBuilder) || \
    MERROW_CARRIES(ProbeInspectSurfacePointMoveBuilder) || MERROW_CARRIES(VectorDistanceMoveBuilder)
// A move for a linear move builder: none (a new move) a third of the time, else as RandomMotionMove.
PARAM* RandomMotionLinearMove(Program& p) { return p.Chance(33) ? nullptr : RandomMotionMove(p); }
#endif

#if MERROW_CARRIES(AlongMachineAxisMoveBuilder) || MERROW_CARRIES(AlongMcsAxisMoveBuilder) || \
    MERROW_CARRIES(AlongToolAxisMoveBuilder) || MERROW_CARRIES(CircularAboutAxisMoveBuilder) || \
    MERROW_CARRIES(DeltaMoveBuilder) || MERROW_CARRIES(FollowCurveMoveBuilder) || \
    MERROW_CARRIES(FollowGeometryMoveBuilder) || MERROW_CARRIES(FollowPartMoveBuilder) || \
    MERROW_CARRIES(GmcOpBuilder) || MERROW_CARRIES(GmcRoot) || MERROW_CARRIES(MoveToPointBuilder) || \
    MERROW_CARRIES(NormalToToolAxisMoveBuilder) || MERROW_CARRIES(ProbeCalibrateLengthMoveBuilder) || \
    MERROW_CARRIES(ProbeCalibrateSphereMoveBuilder) || MERROW_CARRIES(ProbeCalibrateStylusMoveBuilder) || \
    MERROW_CARRIES(ProbeClearanceMoveBuilder) || MERROW_CARRIES(ProbeInspectBorebossMoveBuilder) || \
    MERROW_CARRIES(ProbeInspectPointMoveBuilder) || MERROW_CARRIES(ProbeInspectSurfacePointMoveBuilder) || \
    MERROW_CARRIES(ProbeMoveBuilder) || MERROW_CARRIES(RotaryMachineMoveBuilder) || \
    MERROW_CARRIES(RotaryPointMoveBuilder) || MERROW_CARRIES(RotaryPolarMoveBuilder) || \
    MERROW_CARRIES(RotaryToolAxisMoveBuilder) || MERROW_CARRIES(RotateToolMoveBuilder) || \
    MERROW_CARRIES(SubopMoveBuilder) || MERROW_CARRIES(ToolTrackingPointBuilder) || MERROW_CARRIES(UdeMoveBuilder) || \
    MERROW_CARRIES(UserDefinedMoveBuilder) || MERROW_CARRIES(VectorDistanceMoveBuilder)
// What the moves' commits make for their caller.
bool RandomMotionMade(const VORN::OM::Object* o)
{
    // The rows pass this test as their last entry. Subclasses match too, so a derived manual move
    // needs no entry of its own here; a new class of object made by a commit does.
    return VORN::OM::IsSubClass(o->GetClassId(), Cam::ManualMove::ClassId) ||
           VORN::OM::IsSubClass(o->GetClassId(), TTMOPR_mce::ClassId)
#if MERROW_OLDER_BUILD
           // A probe move's cycle event set: the older moves write their tags as given, so a later write of
           // another move can drop the item that held one.
           || VORN::OM::IsSubClass(o->GetClassId(), PATH_ud_entity::ClassId)
#endif
        ;
}
#endif

// The manual move base: its concrete moves make it.
const bool g_motion = mtest::random::Register({
#if MERROW_CARRIES(MoveBuilder)
    {"MoveBuilder", &CB::MoveBuilderClassId, nullptr,
     {
         On<CB::MoveBuilder>("Setters", [](Program& p, CB::MoveBuilder* b) {
             // One setter per run, so that over several runs the values pile up in any mix and
             // order. The number given to Pick has to match the cases: 5 means 0 to 3 and the
             // default.
             switch (p.Pick(5)) {
             case 0: b->SetMotionType(p.Enum<JA_CAM_MOVE_BUILDER_motion>(11)); break;
             case 1: b->SetFeedType(p.Enum<JA_CAM_MOVE_BUILDER_feed>(3)); break;
             case 2: b->SetFeedRate(p.Double()); break;
             case 3: b->SetFeedUnit(p.Enum<CB::JA_CAM_TYPEDEFS_feed_rate_unit>(5)); break;
             default: b->SetProtectedMove(p.Bool()); break;
             }
         }),
         On<CB::MoveBuilder>("Getters", [](Program&, CB::MoveBuilder* b) {
             // The answers are dropped; the calls themselves are what is exercised. InitProcessor
             // comes after the plain getters in the same run.
             b->GetMotionType(), b->GetFeedType(), b->GetFeedRate(), b->GetFeedUnit(), b->GetProtectedMove();
             b->InitProcessor();
#if !MERROW_OLDER_BUILD
             b->GetNumParameters();
#endif
             // The name comes back as memory the caller has to release, so the call is wrapped in
             // SM_free directly. The same pattern is used wherever this name is asked for in the
             // rows below.
             SM_free(b->ask_journal_class_name());
         }),
         // The older release's moves carry no custom parameters.
#if !MERROW_OLDER_BUILD
         On<CB::MoveBuilder>("CustomItems", [](Program&, CB::MoveBuilder* b) {
             // One vector serves both calls, so the second one receives it as the first left it,
             // possibly with entries already in it.
             std::vector<int> items;
             b->GetCustomItems(items);
             b->GetCustomParameterItems(items);
         }),
         On<CB::MoveBuilder>("ParameterSetters", [](Program& p, CB::MoveBuilder* b) {
             // The index is drawn once and used by whichever setter is picked, without asking the
             // parameter's type. A text parameter can so be given a number, and an index outside
             // the list can reach any of the setters.
             int i = RandomMotionParameter(p, b);
             switch (p.Pick(6)) {
             case 0: b->SetIntegerValue(i, p.Int()); break;
             case 1: b->SetDoubleValue(i, p.Double()); break;
             case 2: b->SetBooleanValue(i, p.Bool()); break;
             case 3: b->SetStringValue(i, VORN::UString(p.Text())); break;
             case 4: b->SetTagValue(i, p.Tag()); break;
             default: b->SetParameterActive(i, p.Bool()); break;
             }
         }),
         On<CB::MoveBuilder>("ParameterGetters", [](Program& p, CB::MoveBuilder* b) {
             // The same index goes through the whole chain, so the answers all concern one
             // parameter, or one index that does not exist.
             int i = RandomMotionParameter(p, b);
             b->GetParameterName(i), b->GetParameterLabel(i), b->IsParameterOptional(i), b->IsParameterActive(i);
             b->GetParameterType(i), b->GetIntegerValue(i), b->GetDoubleValue(i), b->GetBooleanValue(i);
             b->GetStringValue(i), b->GetNumOptions(i), b->GetTagValue(i);
             // The option index depends on the number of options of this very parameter. The count
             // plus one lets it reach one past the last: for 3 options, index 3 is a normal draw.
             // One time in five it is any integer.
             b->GetOptions(i, p.Chance(80) ? p.Index(b->GetNumOptions(i) + 1) : p.Int());
         }),
         On<CB::MoveBuilder>("GetParameter", [](Program& p, CB::MoveBuilder* b) {
             int n = b->GetNumParameters();
             // Seven times in ten the name of an existing parameter is looked up, which should
             // lead back to it; the other draws use any text. Without parameters there is no name
             // to take, so the n > 0 test leads to the text.
             b->GetParameter(p.Chance(70) && n > 0 ? b->GetParameterName(p.Index(n)) : p.Text());
         }),
         On<CB::MoveBuilder>("UpdateParameters", [](Program& p, CB::MoveBuilder* b) { b->UpdateParameters(p.Param()); }),
         On<CB::MoveBuilder>("CommitParameters", [](Program&, CB::MoveBuilder* b) { b->CommitParameters(); }),
#endif
     }},
#endif
});

// Sub-operation trees and the event and user-defined moves.
const bool g_motionTrees = mtest::random::Register({
#if MERROW_CARRIES(SubopRootContainer)
    {"SubopRootContainer", &CB::SubopRootContainerClassId,
     [](Program& p) -> Object* {
         // Each of the four objects is drawn on its own, so the path, the operation and the cutter
         // need not belong together, and one that has no live candidate is null.
         return CB::SubopRootContainerFactory::Create(p.Live<VORN::OM::TaggedObject>(0), p.Live<OPR>(OPR::ClassId),
                                                      p.Live<PATH_entity>(PATH_entity::ClassId),
                                                      p.Live<CUTTER>(CUTTER::ClassId));
     },
     {
         On<CB::SubopRootContainer>("Setters", [](Program& p, CB::SubopRootContainer* b) {
             // Cases 5 and 6 set two flags in one run, the other cases a single value. With
             // Pick(9) the numbers 0 to 7 have a case and 8 goes to the default.
             switch (p.Pick(9)) {
             case 0: b->SetRoot(p.Live<VORN::OM::TaggedObject>(0)); break;
             case 1: b->SetOperation(p.Live<OPR>(OPR::ClassId)); break;
             case 2: b->SetPath(p.Live<PATH_entity>(PATH_entity::ClassId)); break;
             case 3: b->SetCutter(p.Live<CUTTER>(CUTTER::ClassId)); break;
             case 4: b->SetCurrentSubop(RandomMotionSubop(p)); break;
             // The two flags are drawn independently, so both may be on, or neither, and not only
             // one of the pair.
             case 5: b->SetCutAction(p.Bool()), b->SetCopyAction(p.Bool()); break;
             case 6: b->SetTipOffsetRotated(p.Bool()), b->SetCheckTpChange(p.Bool()); break;
             case 7: b->SetClipBoardCount(p.Length()); break;
             default: b->SetCreatedSubopsCount(p.Length()); break;
             }
         }),
         On<CB::SubopRootContainer>("Elements", [](Program& p, CB::SubopRootContainer* b) {
             // Both counts are read before the choice, so an index is measured against the list it
             // is meant for: the clipboard's for cases 0 and 1, the created ones' for the others.
             int clip = b->GetClipBoardCount(), made = b->GetCreatedSubopsCount();
             switch (p.Pick(4)) {
             // Index gets the count plus one, so that the place just after the last item is tried
             // along with the existing ones. The item itself may be null, as RandomMotionSubop
             // gives null for an object of another kind.
             case 0: b->SetNthClipBoardItem(p.Chance(80) ? p.Index(clip + 1) : p.Int(), RandomMotionSubop(p)); break;
             case 1: b->GetNthClipBoardItem(p.Chance(80) ? p.Index(clip + 1) : p.Int()); break;
             case 2: b->SetNthCreatedSubops(p.Chance(80) ? p.Index(made + 1) : p.Int(), RandomMotionSubop(p)); break;
             default: b->GetNthCreatedSubops(p.Chance(80) ? p.Index(made + 1) : p.Int()); break;
             }
         }),
         On<CB::SubopRootContainer>("Queries", [](Program& p, CB::SubopRootContainer* b) {
             // GetName is given no length, so the buffer has to be large enough for whatever it
             // writes: 32 characters and the terminator.
             char name[33];
             b->GetName(name);
             VORN::Math::Point3 point;
             VORN::Math::Vector3 vector;
             MTX4_s matrix;
             // The position is asked for a drawn sub-operation or null, while the tool offset here
             // and the transform in the next statement are asked with null on each run. The
             // outputs are real locals, so only the input is missing.
             b->GetPosition(RandomMotionSubop(p), &point, &vector), b->GetToolOffset(nullptr, &vector);
             b->GetToolTransform(nullptr, &matrix), b->GetAvailableSubopTypes(), b->GetNthSubop(p.Int());
             b->GetRoot(), b->GetOperation(), b->GetPath(), b->GetCutter(), b->GetCurrentSubop();
             // The copy made by CopySubop is not kept here; the row has to cope with a null source
             // too.
             b->CopySubop(RandomMotionSubop(p)), b->SupportRounding(), b->GetSubopCount(), b->GetFirstSubop();
             b->GetLastSubop(), b->IsCutAction(), b->IsCopyAction(), b->IsTipOffsetRotated(), b->IsCheckTpChange();
             // GetSubopIndices is called with a count of zero and no arrays, the empty case of its
             // arguments. It comes after Generate and SetModified, so the tree has been through
             // both by then.
             b->Generate(), b->SetModified(), b->GetSubopIndices(0, nullptr, nullptr);
             SM_free(b->ask_journal_class_name());
         }),
         On<CB::SubopRootContainer>("Api", [](Program& p, CB::SubopRootContainer* b) {
             // The two arguments of ApiInsert are separate draws. They can be the same object, can
             // be null, or can belong to another tree than this one.
             if (p.Bool())
                 b->ApiAppend(RandomMotionSubop(p));
             else
                 b->ApiInsert(RandomMotionSubop(p), RandomMotionSubop(p));
         }),
     }},
#endif
#if MERROW_CARRIES(SubopContainer)
    {"SubopContainer", &CB::SubopContainerClassId,
     [](Program& p) -> Object* { return CB::SubopContainerFactory::Create(p.Live<PATH_entity>(PATH_entity::ClassId)); },
     {
         On<CB::SubopContainer>("SetPathObject", [](Program& p, CB::SubopContainer* b) {
             b->SetPathObject(p.Live<PATH_entity>(PATH_entity::ClassId));
         }),
         On<CB::SubopContainer>("GetSubops", [](Program&, CB::SubopContainer* b) {
             // Only the array is the caller's to free. The sub-operations it points to stay with
             // their owner, so they are not touched here.
             Cam::ISubop** subops = nullptr;
             b->GetSubops(&subops);
             SM_free(subops);
             b->GetSubopCount(), b->GetFirstSubop(), b->GetLastSubop(), b->GetPathObject();
         }),
         On<CB::SubopContainer>("Edits", [](Program& p, CB::SubopContainer* b) {
             // The comma fixes the order: append, then insert, then, in the next statement,
             // remove. Each draws its own objects, so the removed one need not be in the
             // container.
             b->AppendSubop(RandomMotionSubop(p)), b->InsertSubop(RandomMotionSubop(p), RandomMotionSubop(p));
             b->RemoveSubop(RandomMotionSubop(p));
         }),
     }},
#endif
#if MERROW_CARRIES(UdeMoveBuilder)
    {"UdeMoveBuilder", &CB::UdeMoveBuilderClassId,
     [](Program& p) -> Object* {
#if MERROW_OLDER_BUILD
         return CB::UdeMoveBuilderFactory::Create(RandomMotionMove(p));
#else
         // The newer factory also wants an operation. Half of the requests ask for an OPR and half
         // for a TTMOPR, so the builder is tried with both kinds of operation.
         const int kinds[] = {OPR::ClassId, TTMOPR::ClassId};
         return CB::UdeMoveBuilderFactory::Create(RandomMotionMove(p), p.Param(kinds[p.Pick(2)]));
#endif
     },
     {
         On<CB::UdeMoveBuilder>("SetUdes", [](Program& p, CB::UdeMoveBuilder* b) { b->SetUdes(p.Tag()); }),
#if MERROW_OLDER_BUILD
         On<CB::UdeMoveBuilder>("Getters", [](Program&, CB::UdeMoveBuilder* b) { b->GetUdes(); }),
#else
         On<CB::UdeMoveBuilder>("Getters", [](Program&, CB::UdeMoveBuilder* b) { b->GetUdes(), b->GetUdeSet(); }),
#endif
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(UserDefinedMoveBuilder)
    {"UserDefinedMoveBuilder", &CB::UserDefinedMoveBuilderClassId,
     [](Program& p) -> Object* {
         // Half of the calls give no move at all. The const_cast only suits the char* parameter;
         // the text still belongs to the program, so a Create that wrote into it would change the
         // program's own data.
         return CB::UserDefinedMoveBuilderFactory::Create(p.Chance(50) ? nullptr : RandomMotionMove(p),
                                                          p.Param(OPR::ClassId), const_cast<char*>(p.Text()));
     },
     {},
     {},
     RandomMotionMade},
#endif
});

// The linear moves and their point helpers.
const bool g_motionLinear = mtest::random::Register({
#if MERROW_CARRIES(OffsetDataBuilder)
    {"OffsetDataBuilder", &CB::OffsetDataBuilderClassId,
     [](Program& p) -> Object* { return CB::OffsetDataBuilderFactory::Create(RandomMotionMove(p)); },
     {
         On<CB::OffsetDataBuilder>("Setters", [](Program& p, CB::OffsetDataBuilder* b) {
             // The older release has no direction builder to replace.
             switch (p.Pick(MERROW_OLDER_BUILD ? 6 : 7)) {
             // In the older release Pick(6) gives 0 to 5 and the default is not compiled; in the
             // newer one 6 lands in the default. The count and the compiled cases have to be
             // changed together.
             case 0: b->SetOffsetType(p.Enum<JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method>(3)); break;
             case 1: b->SetOffsetVector(p.Tag()); break;
             // Swaps the edited object in the middle of the builder's life, so values set earlier
             // are then met by another move, or by a PARAM that is no move.
             case 2: b->SetParamObject(RandomMotionMove(p)); break;
             case 3: b->SetPoint(p.Tag()); break;
             case 4: b->SetOffsetDistance(p.Double()); break;
             case 5: b->SetOffsetDirection(p.Bool()); break;
#if !MERROW_OLDER_BUILD
             default:
                 // The replacement is any live vector builder, possibly one that another builder
                 // already uses, or null when there is none.
                 b->SetOffsetVectorBuilder(
                     p.Live<CB::SmartVectorCompBuilder>(CB::SmartVectorCompBuilderClassId));
                 break;
#endif
             }
         }),
         On<CB::OffsetDataBuilder>("Getters", [](Program& p, CB::OffsetDataBuilder* b) {
             // The face for GetNormalToFace is a random tag and not one taken from the point, so
             // the call also has to deal with tags that are no face.
             b->GetOffsetType(), b->GetNormalToFace(p.Tag()), b->IsPointOnFace(), b->GetOffsetVector();
             b->GetPoint(), b->GetOffsetDistance(), b->GetOffsetDirection();
#if !MERROW_OLDER_BUILD
             b->GetOffsetVectorBuilder();
#endif
             b->GetParamObject();
         }),
     }},
#endif
#if MERROW_CARRIES(VectorDistanceMoveBuilder)
    {"VectorDistanceMoveBuilder", &CB::VectorDistanceMoveBuilderClassId,
     [](Program& p) -> Object* {
#if MERROW_OLDER_BUILD
         return CB::VectorDistanceMoveBuilderFactory::Create(RandomMotionLinearMove(p));
#else
         // A null first argument asks for a new move. Taken together with RandomMotionMove, about
         // 33 of 100 calls give null, 27 a freshly made move (0.67 x 0.4) and 40 some PARAM of the
         // program.
         return CB::VectorDistanceMoveBuilderFactory::Create(RandomMotionLinearMove(p), p.Param(OPR::ClassId));
#endif
     },
     {
         On<CB::VectorDistanceMoveBuilder>("Setters", [](Program& p, CB::VectorDistanceMoveBuilder* b) {
             // The older release holds the vector as a tag, with no builder to replace.
             switch (p.Pick(MERROW_OLDER_BUILD ? 4 : 5)) {
             // The end type and the values it might need are set by separate cases, so a run can
             // leave the builder with an end type whose point, distance or vector was not given.
             case 0: b->SetMoveEnd(p.Enum<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(3)); break;
             case 1: b->SetVector(p.Tag()); break;
             case 2: b->SetDistance(p.Double()); break;
             case 3: b->SetEndPoint(p.Tag()); break;
#if !MERROW_OLDER_BUILD
             default: b->SetVectorBuilder(p.Live<CB::SmartVectorCompBuilder>(CB::SmartVectorCompBuilderClassId)); break;
#endif
             }
         }),
         On<CB::VectorDistanceMoveBuilder>("Getters", [](Program&, CB::VectorDistanceMoveBuilder* b) {
             // GetRoundPointBuilder answers a builder object, which stays with this one: nothing
             // is released here.
             b->GetMoveEnd(), b->GetVector(), b->GetDistance(), b->GetEndPoint(), b->GetRoundPointBuilder();
#if !MERROW_OLDER_BUILD
             b->GetVectorBuilder();
#endif
         }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(AlongToolAxisMoveBuilder)
    {"AlongToolAxisMoveBuilder", &CB::AlongToolAxisMoveBuilderClassId,
     [](Program& p) -> Object* {
#if MERROW_OLDER_BUILD
         return CB::AlongToolAxisMoveBuilderFactory::Create(RandomMotionLinearMove(p));
#else
         return CB::AlongToolAxisMoveBuilderFactory::Create(RandomMotionLinearMove(p), p.Param(OPR::ClassId));
#endif
     },
     {
         On<CB::AlongToolAxisMoveBuilder>("SetDistance", [](Program& p, CB::AlongToolAxisMoveBuilder* b) {
             // The distance is whatever Double gives, with no filter for sign or size, so the
             // builder's own checks are what stand between it and the commit.
             b->SetDistance(p.Double());
         }),
         On<CB::AlongToolAxisMoveBuilder>("Getters", [](Program&, CB::AlongToolAxisMoveBuilder* b) {
             b->GetDistance(), b->GetRoundPointBuilder();
         }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(NormalToToolAxisMoveBuilder)
    {"NormalToToolAxisMoveBuilder", &CB::NormalToToolAxisMoveBuilderClassId,
     [](Program& p) -> Object* {
#if MERROW_OLDER_BUILD
         return CB::NormalToToolAxisMoveBuilderFactory::Create(RandomMotionLinearMove(p));
#else
         // The same move source as for the other linear builders, which means the move can be of a
         // kind meant for a different builder.
         return CB::NormalToToolAxisMoveBuilderFactory::Create(RandomMotionLinearMove(p), p.Param(OPR::ClassId));
#endif
     },
     {
         On<CB::NormalToToolAxisMoveBuilder>("Setters", [](Program& p, CB::NormalToToolAxisMoveBuilder* b) {
             // Five cases in the older release, six in the newer one. The extra one is the default
             // with the vector builder, which is compiled only there; the numbers 0 to 4 mean the
             // same in both.
             switch (p.Pick(MERROW_OLDER_BUILD ? 5 : 6)) {
             case 0: b->SetMoveType(p.Enum<JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation>(3)); break;
             case 1: b->SetVector(p.Tag()); break;
             case 2: b->SetAngle(p.Double()); break;
             case 3: b->SetDistance(p.Double()); break;
             case 4: b->SetPoint(p.Tag()); break;
#if !MERROW_OLDER_BUILD
             default: b->SetVectorBuilder(p.Live<CB::SmartVectorCompBuilder>(CB::SmartVectorCompBuilderClassId)); break;
#endif
             }
         }),
         On<CB::NormalToToolAxisMoveBuilder>("Getters", [](Program&, CB::NormalToToolAxisMoveBuilder* b) {
             b->GetMoveType(), b->GetVector(), b->GetAngle(), b->GetDistance(), b->GetPoint();
             b->GetRoundPointBuilder();
#if !MERROW_OLDER_BUILD
             b->GetVectorBuilder();
#endif
         }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(DeltaMoveBuilder)
    {"DeltaMoveBuilder", &CB::DeltaMoveBuilderClassId,
     [](Program& p) -> Object* {
#if MERROW_OLDER_BUILD
         return CB::DeltaMoveBuilderFactory::Create(RandomMotionLinearMove(p));
#else
         return CB::DeltaMoveBuilderFactory::Create(RandomMotionLinearMove(p), p.Param(OPR::ClassId));
#endif
     },
     {
         On<CB::DeltaMoveBuilder>("Setters", [](Program& p, CB::DeltaMoveBuilder* b) {
             // No vector is involved here, so the cases are the same in both releases and the
             // count does not depend on the build.
             switch (p.Pick(4)) {
             case 0: b->SetIntent(p.Enum<JA_CAM_DELTA_MOVE_BUILDER_intent_type>(3)); break;
             case 1: b->SetDeltaX(p.Double()); break;
             case 2: b->SetDeltaY(p.Double()); break;
             default: b->SetDeltaZ(p.Double()); break;
             }
         }),
         On<CB::DeltaMoveBuilder>("Getters", [](Program&, CB::DeltaMoveBuilder* b) {
             b->GetIntent(), b->GetDeltaX(), b->GetDeltaY(), b->GetDeltaZ(), b->GetRoundPointBuilder();
         }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(AlongMcsAxisMoveBuilder)
    {"AlongMcsAxisMoveBuilder", &CB::AlongMcsAxisMoveBuilderClassId,
     [](Program& p) -> Object* {
#if MERROW_OLDER_BUILD
         return CB::AlongMcsAxisMoveBuilderFactory::Create(RandomMotionLinearMove(p));
#else
         return CB::AlongMcsAxisMoveBuilderFactory::Create(RandomMotionLinearMove(p), p.Param(OPR::ClassId));
#endif
     },
     {
         On<CB::AlongMcsAxisMoveBuilder>("Setters", [](Program& p, CB::AlongMcsAxisMoveBuilder* b) {
             // Sets the three axes in one run, unlike the delta move above, which changes one
             // component at a time.
             b->SetXAxis(p.Double()), b->SetYAxis(p.Double()), b->SetZAxis(p.Double());
         }),
         On<CB::AlongMcsAxisMoveBuilder>("Getters", [](Program&, CB::AlongMcsAxisMoveBuilder* b) {
             b->GetXAxis(), b->GetYAxis(), b->GetZAxis();
         }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(AlongMachineAxisMoveBuilder)
    {"AlongMachineAxisMoveBuilder", &CB::AlongMachineAxisMoveBuilderClassId,
     [](Program& p) -> Object* {
#if MERROW_OLDER_BUILD
         return CB::AlongMachineAxisMoveBuilderFactory::Create(RandomMotionLinearMove(p));
#else
         return CB::AlongMachineAxisMoveBuilderFactory::Create(RandomMotionLinearMove(p), p.Param(OPR::ClassId));
#endif
     },
     {
         On<CB::AlongMachineAxisMoveBuilder>("Outputs", [](Program& p, CB::AlongMachineAxisMoveBuilder* b) {
             // The outputs are set with any integer and not only with valid choices, so values
             // outside the range the builder knows are tried as well.
             b->SetXOutput(p.Int()), b->SetYOutput(p.Int()), b->SetZOutput(p.Int());
             b->SetAOutput(p.Int()), b->SetBOutput(p.Int()), b->SetCOutput(p.Int());
         }),
         On<CB::AlongMachineAxisMoveBuilder>("Values", [](Program& p, CB::AlongMachineAxisMoveBuilder* b) {
             // Kept apart from the outputs: an axis can have a value without its output having
             // been set, and the other way round.
             b->SetXAxis(p.Double()), b->SetYAxis(p.Double()), b->SetZAxis(p.Double());
             b->SetAAxis(p.Double()), b->SetBAxis(p.Double()), b->SetCAxis(p.Double());
         }),
         On<CB::AlongMachineAxisMoveBuilder>("Getters", [](Program&, CB::AlongMachineAxisMoveBuilder* b) {
             b->GetXOutput(), b->GetYOutput(), b->GetZOutput(), b->GetAOutput(), b->GetBOutput(), b->GetCOutput();
             b->GetXAxis(), b->GetYAxis(), b->GetZAxis(), b->GetAAxis(), b->GetBAxis(), b->GetCAxis();
         }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(MoveToPointBuilder)
    {"MoveToPointBuilder", &CB::MoveToPointBuilderClassId,
     [](Program& p) -> Object* {
#if MERROW_OLDER_BUILD
         return CB::MoveToPointBuilderFactory::Create(RandomMotionLinearMove(p));
#else
         // As for its neighbours, the operation is asked for by class, but Param may still answer
         // null or another kind.
         return CB::MoveToPointBuilderFactory::Create(RandomMotionLinearMove(p), p.Param(OPR::ClassId));
#endif
     },
     {
         On<CB::MoveToPointBuilder>("SetPoint", [](Program& p, CB::MoveToPointBuilder* b) { b->SetPoint(p.Tag()); }),
         On<CB::MoveToPointBuilder>("Getters", [](Program&, CB::MoveToPointBuilder* b) {
             // Besides the point, this asks for the two helper builders, so they are reached even
             // in a run where no point was set.
             b->GetPoint(), b->GetOffsetDataBuilder(), b->GetRoundPointBuilder();
         }),
     },
     {},
     RandomMotionMade},
#endif
});

#if MERROW_CARRIES(ToolPositioningBuilder)
// Tool positioning: an operation with or without part geometry, and engines that find none, one or several
// positions.
std::vector<VORN::Math::Point3> RandomToolPositions(Program& p)
{
    // Pick(4) gives a size from 0 to 3, which covers no position, exactly one, and several. The
    // vector is built with that many entries first and each is then overwritten.
    std::vector<VORN::Math::Point3> positions(static_cast<std::size_t>(p.Pick(4)));
    for (VORN::Math::Point3& position : positions)
        position = {p.Double(), p.Double(), p.Double()};
    return positions;
}
#endif

#if MERROW_CARRIES(CircularAboutAxisMoveBuilder) || MERROW_CARRIES(FollowCurveMoveBuilder) || \
    MERROW_CARRIES(FollowGeometryMoveBuilder) || MERROW_CARRIES(FollowPartMoveBuilder) || \
    MERROW_CARRIES(RotaryPointMoveBuilder) || MERROW_CARRIES(RotaryPolarMoveBuilder) || \
    MERROW_CARRIES(ToolPositioningBuilder)
tag_t RandomToolPositionPoint(Program& p)
{
    // Without a live point the test stops before Chance is drawn, and any tag is the answer. With
    // one, about seven draws in ten use its tag, so the receiver gets a real point more often than
    // chance alone would give.
    VORN::OM::Object* point = p.Live(ES_point::ClassId);
    return point && p.Chance(70) ? point->GetObjectTag() : p.Tag();
}
#endif

// Each entry is inside its own condition, so in a build that carries none of the classes the list
// handed to Register is simply empty.
const bool g_motionToolPositioning = mtest::random::Register({
#if MERROW_CARRIES(ToolPositioningBuilder)
    {"ToolPositioningBuilder", &CB::ToolPositioningBuilderClassId,
     [](Program& p) -> Object* {
         PARAM* operation = p.Param(OPR::ClassId);
         // Only a real OPR can be given processor data. A null or other PARAM skips the block and
         // goes to the factory as it is.
         if (auto* opr = dynamic_cast<OPR*>(operation); opr && p.Chance(60)) {
             // Part list, tolerances and tool data are prepared together and before Create, so
             // they are in place if the builder reads them while it is being made. The part list
             // has a single entry, which may be a tag that is no point.
             HOST_set_processor_part_list(opr, {RandomToolPositionPoint(p)});
             HOST_set_processor_tolerances(opr, p.Double(), p.Double());
             HOST_set_processor_tool(opr, p.Double(), p.Double());
         }
         // The engine's answer is set on the host without naming an operation, so it is set here
         // for each new builder and not only for the prepared ones. The flag and the positions are
         // independent: failure with positions and success with none both occur.
         HOST_set_offset_engine_answer(p.Bool(), RandomToolPositions(p));
         return CB::ToolPositioningBuilderFactory::Create(RandomMotionMove(p), operation);
     },
     {
         On<CB::ToolPositioningBuilder>("Setters", [](Program& p, CB::ToolPositioningBuilder* b) {
             // The point comes from RandomToolPositionPoint and is often real, while the axis is
             // any tag. Case 3 may change the edited object under the values that the other cases
             // have set.
             switch (p.Pick(5)) {
             case 0: b->SetToolPositioning(p.Enum<JA_CAM_TOOL_POSITIONING_BUILDER_tool_positioning>(4)); break;
             case 1: b->SetPoint(RandomToolPositionPoint(p)); break;
             case 2: b->SetToolAxis(p.Tag()); break;
             case 3: b->SetParamObject(RandomMotionMove(p)); break;
             default:
                 b->SetToolAxisBuilder(p.Live<CB::SmartVectorCompBuilder>(CB::SmartVectorCompBuilderClassId));
                 break;
             }
         }),
         On<CB::ToolPositioningBuilder>("Positions", [](Program& p, CB::ToolPositioningBuilder* b) {
             // Scripts a fresh answer just before the questions, so that the builder is also asked
             // about positions that differ from those at its creation.
             HOST_set_offset_engine_answer(p.Bool(), RandomToolPositions(p));
             VORN::Math::Point3 position;
             std::vector<VORN::Math::Point3> positions;
             // The reference point has no relation to the scripted positions, so the nearest one,
             // if that is what is wanted, can be any of them.
             b->GetToolPosition({p.Double(), p.Double(), p.Double()}, position);
             // The list is asked for first and the yes-or-no question after it, both against the
             // same scripted answer.
             b->GetMultiplePositions(positions), b->HasMultiplePositions();
         }),
         On<CB::ToolPositioningBuilder>("Getters", [](Program&, CB::ToolPositioningBuilder* b) {
             b->GetToolPositioning(), b->GetParamToolPositioning(), b->GetToolAxis(), b->GetPoint();
             b->GetParamObject(), b->GetToolAxisBuilder(), b->GetGeomOffsetEngine();
         }),
     }},
#endif
});


#if MERROW_CARRIES(CircularAboutAxisMoveBuilder) || MERROW_CARRIES(FollowCurveMoveBuilder) || \
    MERROW_CARRIES(FollowGeometryMoveBuilder) || MERROW_CARRIES(FollowPartMoveBuilder) || \
    MERROW_CARRIES(RotaryMachineMoveBuilder) || MERROW_CARRIES(RotaryPointMoveBuilder) || \
    MERROW_CARRIES(RotaryPolarMoveBuilder) || MERROW_CARRIES(RotaryToolAxisMoveBuilder) || \
    MERROW_CARRIES(RotateToolMoveBuilder) || MERROW_CARRIES(ToolTrackingPointBuilder)
// The rotary moves, over a new move, a rotary move made for them (with or without data) or any PARAM.
PARAM* RandomRotaryMove(Program& p, int kind)
{
    // Null asks for a new move. Out of 100 calls about 30 end here, 35 make a move (half of the
    // remaining 70) and 35 take any PARAM.
    if (p.Chance(30))
        return nullptr;
    // The kind is the caller's nine times in ten, otherwise any integer, so the builder also gets
    // a manual move of a wrong kind. One in ten is made without its data.
    if (p.Chance(50))
        return HOST_create_manual_move(NULL_TAG, p.Chance(90) ? kind : p.Int(), p.Chance(90));
    return p.Param();
}
#endif

// Each rotary builder passes its own kind to RandomRotaryMove, from 810 for the point move to 814
// for the circular one. A wrong number would still run, but the builder would mostly be given
// moves meant for another.
const bool g_motionRotary = mtest::random::Register({
#if MERROW_CARRIES(RotaryPointMoveBuilder)
    {"RotaryPointMoveBuilder", &CB::RotaryPointMoveBuilderClassId,
     [](Program& p) -> Object* {
#if MERROW_OLDER_BUILD
         return CB::RotaryPointMoveBuilderFactory::Create(RandomRotaryMove(p, 810));
#else
         return CB::RotaryPointMoveBuilderFactory::Create(RandomRotaryMove(p, 810), p.Param(OPR::ClassId));
#endif
     },
     {
         On<CB::RotaryPointMoveBuilder>("Setters", [](Program& p, CB::RotaryPointMoveBuilder* b) {
             switch (p.Pick(MERROW_OLDER_BUILD ? 2 : 3)) {
             // The point is drawn with a preference for real points, the vector is any tag; the
             // two are set in separate runs and so may be combined or missing.
             case 0: b->SetPoint(RandomToolPositionPoint(p)); break;
             case 1: b->SetVector(p.Tag()); break;
#if !MERROW_OLDER_BUILD
             default:
                 b->SetVectorBuilder(p.Live<CB::SmartVectorCompBuilder>(CB::SmartVectorCompBuilderClassId));
                 break;
#endif
             }
         }),
         On<CB::RotaryPointMoveBuilder>("Getters", [](Program&, CB::RotaryPointMoveBuilder* b) {
             b->GetPoint(), b->GetVector(), b->GetOffsetDataBuilder(), b->GetRoundPointBuilder();
#if !MERROW_OLDER_BUILD
             // The newer release also has a tool positioning builder here, so this row reaches
             // that class through its owner as well as through the row of its own above.
             b->GetVectorBuilder(), b->GetToolPositioningBuilder();
#endif
         }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(RotaryPolarMoveBuilder)
    {"RotaryPolarMoveBuilder", &CB::RotaryPolarMoveBuilderClassId,
     [](Program& p) -> Object* {
#if MERROW_OLDER_BUILD
         return CB::RotaryPolarMoveBuilderFactory::Create(RandomRotaryMove(p, 811));
#else
         return CB::RotaryPolarMoveBuilderFactory::Create(RandomRotaryMove(p, 811), p.Param(OPR::ClassId));
#endif
     },
     {
         On<CB::RotaryPolarMoveBuilder>("Setters", [](Program& p, CB::RotaryPolarMoveBuilder* b) {
             switch (p.Pick(4)) {
             case 0: b->SetPoint(RandomToolPositionPoint(p)); break;
             // Lock axis, lock plane and lock position are changed one by one, so the builder can
             // hold a position for an axis or plane that was chosen later.
             case 1: b->SetLockAxis(p.Enum<JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_axis_direction>(4)); break;
             case 2: b->SetLockPlane(p.Enum<JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_plane_type>(4)); break;
             default: b->SetLockPos(p.Double()); break;
             }
         }),
         On<CB::RotaryPolarMoveBuilder>("Getters", [](Program&, CB::RotaryPolarMoveBuilder* b) {
             b->GetPoint(), b->GetLockAxis(), b->GetLockPlane(), b->GetLockPos(), b->GetOffsetDataBuilder();
             b->GetRoundPointBuilder();
         }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(RotaryToolAxisMoveBuilder)
    {"RotaryToolAxisMoveBuilder", &CB::RotaryToolAxisMoveBuilderClassId,
     [](Program& p) -> Object* { return CB::RotaryToolAxisMoveBuilderFactory::Create(RandomRotaryMove(p, 812)); },
     {
         On<CB::RotaryToolAxisMoveBuilder>("Angle", [](Program& p, CB::RotaryToolAxisMoveBuilder* b) {
             // Setting and reading happen in one run, so the getter is called with the value just
             // given and not only with a default.
             b->SetAngle(p.Double());
             b->GetAngle();
         }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(RotaryMachineMoveBuilder)
    {"RotaryMachineMoveBuilder", &CB::RotaryMachineMoveBuilderClassId,
     [](Program& p) -> Object* { return CB::RotaryMachineMoveBuilderFactory::Create(RandomRotaryMove(p, 813)); },
     {
         On<CB::RotaryMachineMoveBuilder>("Setters", [](Program& p, CB::RotaryMachineMoveBuilder* b) {
             switch (p.Pick(4)) {
             // Zero has its own 30 percent, besides whatever Double may give, so an axis that is
             // exactly zero turns up often. The same holds for the other two axes.
             case 0: b->SetAAxis(p.Chance(30) ? 0 : p.Double()); break;
             case 1: b->SetBAxis(p.Chance(30) ? 0 : p.Double()); break;
             case 2: b->SetCAxis(p.Chance(30) ? 0 : p.Double()); break;
             // The intent is a plain integer in this interface, so the range is not held by a
             // type: half of the draws are 0 or 1, the others any integer.
             default: b->SetIntent(p.Chance(50) ? p.Pick(2) : p.Int()); break;
             }
         }),
         On<CB::RotaryMachineMoveBuilder>("Getters", [](Program&, CB::RotaryMachineMoveBuilder* b) {
             b->GetAAxis(), b->GetBAxis(), b->GetCAxis(), b->GetIntent();
         }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(CircularAboutAxisMoveBuilder)
    {"CircularAboutAxisMoveBuilder", &CB::CircularAboutAxisMoveBuilderClassId,
     [](Program& p) -> Object* {
#if MERROW_OLDER_BUILD
         return CB::CircularAboutAxisMoveBuilderFactory::Create(RandomRotaryMove(p, 814));
#else
         // The kind 814 belongs to the move, while the operation is drawn apart from it, so the
         // two need not be related.
         return CB::CircularAboutAxisMoveBuilderFactory::Create(RandomRotaryMove(p, 814), p.Param(OPR::ClassId));
#endif
     },
     {
         On<CB::CircularAboutAxisMoveBuilder>("Types", [](Program& p, CB::CircularAboutAxisMoveBuilder* b) {
             // The three type choices are one action and the values another. A run can therefore
             // change how the end or the axis is defined while the values of the former choice are
             // still there.
             switch (p.Pick(3)) {
             case 0: b->SetArcAxisType(p.Enum<JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_axis_type>(3)); break;
             case 1: b->SetMotionEndType(p.Enum<JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_end_type>(3)); break;
             default: b->SetArcExtendMethod(p.Enum<JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_extension_type>(3)); break;
             }
         }),
         On<CB::CircularAboutAxisMoveBuilder>("Values", [](Program& p, CB::CircularAboutAxisMoveBuilder* b) {
             // Six values in the older release, numbers 0 to 5; the newer one adds the vector
             // builder as the default. Centre and end may get the same point, since each is drawn
             // on its own.
             switch (p.Pick(MERROW_OLDER_BUILD ? 6 : 7)) {
             case 0: b->SetCenterPoint(RandomToolPositionPoint(p)); break;
             case 1: b->SetEndPoint(RandomToolPositionPoint(p)); break;
             case 2: b->SetSweepAngle(p.Double()); break;
             case 3: b->SetExtendAngle(p.Double()); break;
             case 4: b->SetExtendDistance(p.Double()); break;
             case 5: b->SetArcAxis(p.Tag()); break;
#if !MERROW_OLDER_BUILD
             default:
                 b->SetArcAxisVectorBuilder(p.Live<CB::SmartVectorCompBuilder>(CB::SmartVectorCompBuilderClassId));
                 break;
#endif
             }
         }),
         On<CB::CircularAboutAxisMoveBuilder>("Getters", [](Program&, CB::CircularAboutAxisMoveBuilder* b) {
             b->GetArcAxisType(), b->GetMotionEndType(), b->GetArcExtendMethod(), b->GetArcAxis();
             b->GetCenterPoint(), b->GetEndPoint(), b->GetSweepAngle(), b->GetExtendAngle();
             b->GetExtendDistance();
#if !MERROW_OLDER_BUILD
             b->GetArcAxisVectorBuilder();
#endif
         }),
     },
     {},
     RandomMotionMade},
#endif
});

#if MERROW_CARRIES(ProbeTrackingBuilder)
// Probes: the tool, its tracking points and their list.
tag_t RandomProbeCutter(Program& p)
{
    // The tag of a real tool three times in four. If Param answers null even then, the inner test
    // fails and the function goes on to the last line, so a tag is returned in any case.
    if (p.Chance(75))
        if (PARAM* tool = p.Param(CUTTER::ClassId))
            return tool->GetObjectTag();
    return p.Tag();
}
#endif

#if MERROW_CARRIES(ProbeTrackingBuilder)
// A probe or solid tracking point of the tool now and then (listed in its item 1060 or not), else any object.
CSO* RandomProbePoint(Program& p, tag_t cutter)
{
    // The tag may stand for no object or for something other than a tool; then the cast is null
    // and no point is made for it.
    auto* tool = dynamic_cast<CUTTER*>(TAG_ask_pointer_of_tag(cutter));
    if (tool && p.Chance(40)) {
        // Seven in ten of the made points are probe points, the rest plain solid ones. Both are
        // held through the common SolidTrackpoint type, so the location can be set without asking
        // which it is.
        Cam::SolidTrackpoint* made = p.Chance(70) ? Cam::ProbeTrackpointFactory::Object(cutter)
                                                  : Cam::SolidTrackpointFactory::Object(cutter);
        made->SetLocation(p.Tag());
        // Axis and diameter exist only on the probe kind, so the cast decides whether they are
        // set. A plain solid point skips the block.
        if (auto* probe = dynamic_cast<Cam::ProbeTrackpoint*>(made)) {
            probe->SetAxis(p.Tag());
            probe->SetDiameter(p.Double());
        }
        // One in five of the made points is left out of the tool's list. Such a point was made for
        // the tool but cannot be found through it, which a builder that searches the list has to
        // bear.
        if (p.Chance(80))
            PARAM_append_tag_to_vla(tool, 1060, made->GetObjectTag());
        p.TakeOver(made);
        return made;
    }
    return p.Live<CSO>(CSO::ClassId);
}
#endif

#if MERROW_CARRIES(ProbeTrackingBuilder)
bool RandomProbeMadePoint(const VORN::OM::Object* o)
{
    // Testing for the solid class is enough for both kinds, since a probe point is a solid point
    // too.
    return VORN::OM::IsSubClass(o->GetClassId(), Cam::SolidTrackpoint::ClassId);
}
#endif

// The probe tool, its tracking points, the calibration and clearance moves and the point list
// share one table. The tools are asked for by the CUTTER class, the moves come from
// RandomMotionLinearMove.
const bool g_probeTools = mtest::random::Register({
#if MERROW_CARRIES(ProbeToolBuilder)
    {"ProbeToolBuilder", &CB::ProbeToolBuilderClassId,
     [](Program& p) -> Object* { return CB::ProbeToolBuilderFactory::Create(p.Param(CUTTER::ClassId)); },
     {
         On<CB::ProbeToolBuilder>("ToolValidation", [](Program&, CB::ProbeToolBuilder* b) { b->ToolValidation(); }),
     }},
#endif
#if MERROW_CARRIES(ProbeTrackingBuilder)
    {"ProbeTrackingBuilder", &CB::ProbeTrackingBuilderClassId,
     [](Program& p) -> Object* {
         // The cutter is drawn once and used twice: for the point and for the builder. Two
         // separate draws would mostly give the builder a point made for a different tool.
         const tag_t cutter = RandomProbeCutter(p);
         return CB::ProbeTrackingBuilderFactory::Create(RandomProbePoint(p, cutter), cutter);
     },
     {
         On<CB::ProbeTrackingBuilder>("Setters", [](Program& p, CB::ProbeTrackingBuilder* b) {
             // The two tags are set as a pair from separate draws, so they may be equal, or be no
             // geometry at all.
             b->SetTPAxisTag(p.Tag());
             b->SetTPStemTopTag(p.Tag());
         }),
         On<CB::ProbeTrackingBuilder>("Getters", [](Program&, CB::ProbeTrackingBuilder* b) {
             b->GetTPAxisTag(), b->GetTPStemTopTag();
         }),
     },
     {},
     RandomProbeMadePoint},
#endif
#if MERROW_CARRIES(ProbeCalibrateLengthMoveBuilder)
    {"ProbeCalibrateLengthMoveBuilder", &CB::ProbeCalibrateLengthMoveBuilderClassId,
     [](Program& p) -> Object* {
         // The second argument is any PARAM and not one asked for as an operation, so the factory
         // is more often given an unsuitable one than those of the linear moves.
         return CB::ProbeCalibrateLengthMoveBuilderFactory::Create(RandomMotionLinearMove(p), p.Param());
     },
     {
         On<CB::ProbeCalibrateLengthMoveBuilder>("Setters", [](Program& p, CB::ProbeCalibrateLengthMoveBuilder* b) {
             // Point and tool offset change together in each run here, while the other calibration
             // moves below change one value at a time.
             b->SetPoint(p.Tag());
             b->SetToolOffset(p.Int());
         }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(ProbeCalibrateSphereMoveBuilder)
    {"ProbeCalibrateSphereMoveBuilder", &CB::ProbeCalibrateSphereMoveBuilderClassId,
     [](Program& p) -> Object* {
         return CB::ProbeCalibrateSphereMoveBuilderFactory::Create(RandomMotionLinearMove(p), p.Param());
     },
     {
         On<CB::ProbeCalibrateSphereMoveBuilder>("Setters", [](Program& p, CB::ProbeCalibrateSphereMoveBuilder* b) {
             // Sphere, point and diameter are separate cases next to the geometry type, so the
             // builder can hold a type together with the inputs of the other type.
             switch (p.Pick(5)) {
             case 0: b->SetSphere(p.Tag()); break;
             case 1: b->SetPoint(p.Tag()); break;
             case 2: b->SetDiameter(p.Double()); break;
             case 3: b->SetToolOffset(p.Int()); break;
             default: b->SetGeometryType(p.Enum<JA_CAM_PROBE_CALIBRATE_SPHERE_MOVE_BUILDER_geometry>(2)); break;
             }
         }),
     },
     {"m_geometryType"},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(ProbeCalibrateStylusMoveBuilder)
    {"ProbeCalibrateStylusMoveBuilder", &CB::ProbeCalibrateStylusMoveBuilderClassId,
     [](Program& p) -> Object* {
         return CB::ProbeCalibrateStylusMoveBuilderFactory::Create(RandomMotionLinearMove(p), p.Param());
     },
     {
         On<CB::ProbeCalibrateStylusMoveBuilder>("Values", [](Program& p, CB::ProbeCalibrateStylusMoveBuilder* b) {
             // Seven values, one per run. The switch for the work offset and its number are
             // separate cases, 4 and 5, so a number can be set while the output is off.
             switch (p.Pick(7)) {
             case 0: b->SetCylinder(p.Tag()); break;
             case 1: b->SetPoint(p.Tag()); break;
             case 2: b->SetDiameter(p.Double()); break;
             case 3: b->SetCalibrationDepth(p.Double()); break;
             case 4: b->SetOutputWorkOffset(p.Chance(50)); break;
             case 5: b->SetWorkOffset(p.Int()); break;
             default: b->SetArcVector(p.Tag()); break;
             }
         }),
         On<CB::ProbeCalibrateStylusMoveBuilder>("Types", [](Program& p, CB::ProbeCalibrateStylusMoveBuilder* b) {
             // The types are kept out of the Values action, so a type change is a step of its own
             // and meets whatever values were set before it.
             switch (p.Pick(3)) {
             case 0: b->SetGeometryType(p.Enum<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_geometry>(2)); break;
             case 1:
                 b->SetCalibrationType(p.Enum<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_calibrate_stylus_type>(3));
                 break;
             default: b->SetDepthType(p.Enum<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_depth>(2)); break;
             }
         }),
         On<CB::ProbeCalibrateStylusMoveBuilder>("Getters", [](Program&, CB::ProbeCalibrateStylusMoveBuilder* b) {
             // The three getters exist in both releases; the vector builder is asked for only
             // where the vector is held by a builder.
             b->GetArcVector(), b->GetCalibrationType(), b->GetDepthType();
#if !MERROW_OLDER_BUILD
             b->GetArcVectorBuilder();
#endif
         }),
     },
     {"m_geometryType", "m_calibrationType", "m_depthType"},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(ProbeClearanceMoveBuilder)
    {"ProbeClearanceMoveBuilder", &CB::ProbeClearanceMoveBuilderClassId,
     [](Program& p) -> Object* {
         return CB::ProbeClearanceMoveBuilderFactory::Create(RandomMotionLinearMove(p), p.Param());
     },
     {
         On<CB::ProbeClearanceMoveBuilder>("GetClearanceBuilder",
                                           [](Program&, CB::ProbeClearanceMoveBuilder* b) { b->GetClearanceBuilder(); }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(ProbeTrackpointListBuilder)
    {"ProbeTrackpointListBuilder", &CB::ProbeTrackpointListBuilderClassId,
     [](Program& p) -> Object* { return CB::ProbeTrackpointListBuilderFactory::Create(p.Param(CUTTER::ClassId)); },
     {}},
#endif
});

#if MERROW_CARRIES(RotateToolMoveBuilder) || MERROW_CARRIES(ToolTrackingPointBuilder)
// The tracking-point and rotate-tool moves. The rotate-tool move searches the operation's list of sub-operations
// and the tool's tracking points, which the program fills with moves of any kind and points with any data.
template <class B>
void RandomTrackingData(Program& p, B* b)
{
    // Works on any builder with these setter names, which is why it is a template: the tracking
    // point and the rotate tool rows both use it. Pick(13) gives 0 to 12, with 12 in the default.
    switch (p.Pick(13)) {
    // Half of the indices are -1, 0, 1 or 2 (Pick(4) less one), near the start of a short list and
    // just below it. The other half are any integer.
    case 0: b->SetTrackingPointIndex(p.Chance(50) ? p.Pick(4) - 1 : p.Int()); break;
    case 1: b->SetXDelta(p.Double()); break;
    case 2: b->SetYDelta(p.Double()); break;
    case 3: b->SetZDelta(p.Double()); break;
    case 4: b->SetXOffset(p.Double()); break;
    case 5: b->SetYOffset(p.Double()); break;
    case 6: b->SetZOffset(p.Double()); break;
    // The toggles are set apart from the values they belong to, so an offset can be present with
    // its toggle off, and a toggle can be on with no offset given.
    case 7: b->SetXoffsetToggleStatus(p.Bool()); break;
    case 8: b->SetYoffsetToggleStatus(p.Bool()); break;
    case 9: b->SetZoffsetToggleStatus(p.Bool()); break;
    case 10: b->SetAdjustRegisterToggleStatus(p.Bool()); break;
    case 11: b->SetAdjustRegister(p.Int()); break;
    default: b->SetTurnTool(p.Bool()); break;
    }
}
#endif
#if MERROW_CARRIES(RotateToolMoveBuilder) || MERROW_CARRIES(ToolTrackingPointBuilder)
// Goes with RandomTrackingData: a setter added there needs its getter here, or the new value is
// written but not read back by either row.
template <class B>
void RandomTrackingGetters(B* b)
{
    b->GetTrackingPointIndex(), b->GetXDelta(), b->GetYDelta(), b->GetZDelta(), b->GetXOffset(), b->GetYOffset();
    b->GetZOffset(), b->GetXoffsetToggleStatus(), b->GetYoffsetToggleStatus(), b->GetZoffsetToggleStatus();
    b->GetAdjustRegisterToggleStatus(), b->GetAdjustRegister(), b->IsTurnTool();
}
#endif

#if MERROW_CARRIES(RotateToolMoveBuilder)
// Gives the operation a list of live sub-operations and its tool a type and tracking points.
void RandomTrackingOperation(Program& p, PARAM* operation)
{
    // Anything but an OPR, null included, leaves the function here without change, so the caller
    // need not test what it drew.
    auto* opr = dynamic_cast<OPR*>(operation);
    if (!opr)
        return;
    std::vector<Cam::Subop*> subops;
    // The limit is drawn once, in the loop's first part, so it stays fixed: 0 to 4 entries. In the
    // loop condition it would be drawn again on each pass.
    for (int i = 0, n = p.Pick(5); i < n; ++i) {
        if (p.Chance(50)) {
            // 902 and 903 are the kinds that the two rows below ask for, tracking point and rotate
            // tool, so the list holds moves that these builders know.
            Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, p.Chance(70) ? 902 : 903, p.Chance(90));
            // A move made without data answers null here and goes into the list bare. Of those
            // with data one in five is left as it was made, so the search also meets items that
            // were not set.
            if (Cam::MoveData* data = move->GetManualMoveData(); data && p.Chance(80)) {
                // Small values from 0 to 3 in half of the cases, so that several moves are likely
                // to share one; any integer otherwise.
                data->set_int(7042, p.Chance(50) ? p.Pick(4) : p.Int());
                data->set_int(7048, p.Pick(3)), data->set_int(7043, p.Int());
                data->set_int(1104, p.Pick(2)), data->SetLength(1035, p.Double());
            }
            subops.push_back(move);
        } else {
            // Any live sub-operation, which may belong to another operation, may come up twice, or
            // may be null when there is none. The entry is added in each of these cases, so the
            // list length is the number drawn.
            subops.push_back(dynamic_cast<Cam::Subop*>(p.Live(Cam::Subop::ClassId)));
        }
    }
    // The list is handed over once it is complete, in the order in which it was drawn. An empty
    // one is handed over as well.
    HOST_set_subops(opr, subops);
    // An operation may have no cutter; then there is no tool to prepare and only the list has been
    // set.
    if (CUTTER* tool = opr->ask_cutter(); tool && p.Chance(50)) {
        const int types[] = {1, 3, 4, 5, 9, 11};
        // The bound in Pick has to stay equal to the length of the array, now 6. One type in five
        // is any integer instead of a listed one.
        HOST_set_tool_type(tool, p.Chance(80) ? types[p.Pick(6)] : p.Int(), 0);
        if (p.Chance(50)) {
            TRACKPOINT* point = HOST_add_tracking_point(tool, "TP");
            // Answers and offsets are scripted on the new point from small ranges, 0 to 1 or 0 to
            // 2, while the three lengths are free. A point is added in half of the prepared tools.
            HOST_set_tracking_point_answers(point, p.Pick(2), p.Pick(3), p.Pick(2));
            HOST_set_tracking_point_offsets(point, p.Pick(2), p.Pick(2), p.Double(), p.Double(), p.Double());
            // The point was made here and not by the builder under test, so the program takes it
            // over like the moves and operations made in other helpers.
            p.TakeOver(point);
        }
    }
}
#endif

// Both builders read tracking data, so they share the setter and getter templates above. Only the
// rotate tool row prepares the operation, since its builder searches the list and the tool.
const bool g_motionTracking = mtest::random::Register({
#if MERROW_CARRIES(ToolTrackingPointBuilder)
    {"ToolTrackingPointBuilder", &CB::ToolTrackingPointBuilderClassId,
     [](Program& p) -> Object* {
#if MERROW_OLDER_BUILD
         return CB::ToolTrackingPointBuilderFactory::Create(RandomRotaryMove(p, 902));
#else
         // 902 is the same kind that RandomTrackingOperation puts into an operation's list most of
         // the time.
         return CB::ToolTrackingPointBuilderFactory::Create(RandomRotaryMove(p, 902), p.Param(OPR::ClassId));
#endif
     },
     {
         On<CB::ToolTrackingPointBuilder>("Setters", [](Program& p, CB::ToolTrackingPointBuilder* b) {
             RandomTrackingData(p, b);
         }),
         On<CB::ToolTrackingPointBuilder>("Getters", [](Program&, CB::ToolTrackingPointBuilder* b) {
             RandomTrackingGetters(b);
         }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(RotateToolMoveBuilder)
    {"RotateToolMoveBuilder", &CB::RotateToolMoveBuilderClassId,
     [](Program& p) -> Object* {
         // The operation is drawn first because it has to be prepared before Create sees it. Three
         // in five are prepared; the others are tried with the list and the tool they already
         // have.
         PARAM* operation = p.Param(OPR::ClassId);
         if (p.Chance(60))
             RandomTrackingOperation(p, operation);
         // The index is drawn apart from the operation, so it may be a sub-operation that is not
         // in its list. Three times in ten it is any PARAM, which need not be a sub-operation at
         // all.
         PARAM* index = p.Chance(70) ? p.Live<PARAM>(Cam::Subop::ClassId) : p.Param();
         return CB::RotateToolMoveBuilderFactory::Create(RandomRotaryMove(p, 903), operation, index);
     },
     {
         On<CB::RotateToolMoveBuilder>("Setters", [](Program& p, CB::RotateToolMoveBuilder* b) {
             // Two tests in a row: 15 percent set the index, 15 percent of the remaining 85 (about
             // 13) the angle, and the other 72 go to the shared tracking data, which has far more
             // values to cover.
             if (p.Chance(15))
                 b->SetIndex(dynamic_cast<Cam::Subop*>(p.Live(Cam::Subop::ClassId)));
             else if (p.Chance(15))
                 b->SetOrientAngle(p.Double());
             else
                 RandomTrackingData(p, b);
         }),
         On<CB::RotateToolMoveBuilder>("Getters", [](Program&, CB::RotateToolMoveBuilder* b) {
             // The shared getters first, then the two that only this builder has.
             RandomTrackingGetters(b);
             b->GetIndex(), b->GetOrientAngle();
         }),
     },
     {},
     RandomMotionMade},
#endif
});

#if MERROW_CARRIES(FollowCurveMoveBuilder)
// The follow moves, over a new move (made at creation), a follow move made for them or any PARAM. Curves answer
// the closest-point search as the program scripts them.
std::vector<tag_t> RandomFollowCurves(Program& p)
{
    std::vector<tag_t> curves;
    // From 0 to 3 curves. With 0 the caller passes an empty list, so that case needs no action of
    // its own.
    for (int i = 0, n = p.Pick(4); i < n; ++i) {
        tag_t curve = p.Tag();
        // About three curves in ten are not scripted here and go in as bare tags, which need not
        // be curves. For the scripted ones the point and the derivative are free values and do not
        // have to fit each other.
        if (p.Chance(70)) {
            const double at[3] = {p.Double(), p.Double(), p.Double()};
            const double derivative[3] = {p.Double(), p.Double(), p.Double()};
            // The number in the second place is 1 in four cases out of five and any integer in the
            // last, so an unusual count or code is met too.
            HOST_script_curve(curve, p.Chance(80) ? 1 : p.Int(), at, derivative);
            // An error is added to a curve that already has an answer, for one in ten of the
            // scripted curves. Both are stored under the same tag.
            if (p.Chance(10))
                HOST_script_curve_error(curve, 1990103);
        }
        curves.push_back(curve);
    }
    return curves;
}
#endif

// The general row comes first and covers the start point, start axis and extensions; the curve and
// part rows add only what their own builders bring, such as the end point.
const bool g_motionFollow = mtest::random::Register({
#if MERROW_CARRIES(FollowGeometryMoveBuilder)
    {"FollowGeometryMoveBuilder", &CB::FollowGeometryMoveBuilderClassId,
     [](Program& p) -> Object* {
         // The kind of the move and the kind given as last argument are drawn apart. The move may
         // be an 822 while 821 is asked for, so the factory also has to deal with a move that does
         // not match.
         const int kinds[] = {821, 822};
         return CB::FollowGeometryMoveBuilderFactory::Create(RandomRotaryMove(p, kinds[p.Pick(2)]),
                                                             p.Param(OPR::ClassId), p.Chance(80) ? 821 : p.Int());
     },
     {
         On<CB::FollowGeometryMoveBuilder>("Setters", [](Program& p, CB::FollowGeometryMoveBuilder* b) {
             switch (p.Pick(4)) {
             case 0: b->SetStartPoint(RandomToolPositionPoint(p)); break;
             case 1: b->SetStartToolAxis(p.Tag()); break;
             case 2:
                 // Start and end take their builder from the same pool of live ones, so one object
                 // can be given for both ends. With none alive the setter is called with null.
                 b->SetStartExtensionBuilder(
                     p.Live<CB::InheritableToolDepBuilder>(CB::InheritableToolDepBuilderClassId));
                 break;
             default:
                 b->SetEndExtensionBuilder(p.Live<CB::InheritableToolDepBuilder>(CB::InheritableToolDepBuilderClassId));
                 break;
             }
         }),
         On<CB::FollowGeometryMoveBuilder>("Getters", [](Program&, CB::FollowGeometryMoveBuilder* b) {
             // The two distances are asked for right after the builders they are named for, in a
             // run that may have had either of them replaced.
             b->GetStartPoint(), b->GetStartToolAxis(), b->GetStartExtensionBuilder(), b->GetEndExtensionBuilder();
             b->GetStartExtensionDistance(), b->GetEndExtensionDistance(), b->needs_defaults();
         }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(FollowCurveMoveBuilder)
    {"FollowCurveMoveBuilder", &CB::FollowCurveMoveBuilderClassId,
     [](Program& p) -> Object* {
         return CB::FollowCurveMoveBuilderFactory::Create(RandomRotaryMove(p, 821), p.Param(OPR::ClassId));
     },
     {
         On<CB::FollowCurveMoveBuilder>("Setters", [](Program& p, CB::FollowCurveMoveBuilder* b) {
             switch (p.Pick(3)) {
             case 0:
                 if (p.Chance(50)) {
                     // A new section holds one random tag. One in five is marked as not valid
                     // before it is given to the builder, so SetGeometry and the later commit meet
                     // such a section too.
                     SC_section* section = HOST_create_section({p.Tag()});
                     HOST_set_section_valid(section, p.Chance(80));
                     // The section is handed to the program before the builder gets it, so the
                     // program stays answerable for it whatever SetGeometry does.
                     p.TakeOver(section);
                     b->SetGeometry(section);
                 } else {
                     // The other half uses a live section, which may already serve another
                     // builder, or null when there is none.
                     b->SetGeometry(p.Live<SC_section>(SC_section::ClassId));
                 }
                 break;
             case 1: b->SetEndPoint(RandomToolPositionPoint(p)); break;
             default: b->SetEndToolAxis(p.Tag()); break;
             }
         }),
         On<CB::FollowCurveMoveBuilder>("ReferenceDirection", [](Program& p, CB::FollowCurveMoveBuilder* b) {
             // The curves are passed straight from the helper, which has scripted their answers by
             // then. The builder's own geometry plays no part in the arguments.
             b->GetReferenceDirection(RandomFollowCurves(p), {p.Double(), p.Double(), p.Double()});
         }),
         On<CB::FollowCurveMoveBuilder>("Getters", [](Program&, CB::FollowCurveMoveBuilder* b) {
             b->GetGeometry(), b->GetEndPoint(), b->GetEndToolAxis();
         }),
     },
     {},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(FollowPartMoveBuilder)
    {"FollowPartMoveBuilder", &CB::FollowPartMoveBuilderClassId,
     [](Program& p) -> Object* {
         PARAM* operation = p.Param(OPR::ClassId);
         // The same preparation as for tool positioning, with the same 60 percent, and then the
         // part geometry, which only this row adds.
         if (auto* opr = dynamic_cast<OPR*>(operation); opr && p.Chance(60)) {
             HOST_set_processor_part_list(opr, {RandomToolPositionPoint(p)});
             HOST_set_processor_tolerances(opr, p.Double(), p.Double());
             HOST_set_processor_tool(opr, p.Double(), p.Double());
             // The part geometry a later row may store over; the program deletes what nothing reaches at the end.
             if (p.Chance(50)) {
                 // The body has to exist before the store, because the store refers to it by tag.
                 const tag_t body = HOST_create_body();
                 // The store may answer several items and each needs an owner, so they are taken
                 // over one by one, the body last. Their tags come from the calls just above, so
                 // the pointers are used without a test.
                 for (tag_t item : HOST_store_geometry(opr, 3000, {{.entity = body}}))
                     p.TakeOver(TAG_ask_pointer_of_tag(item)->AsTaggedObject());
                 p.TakeOver(TAG_ask_pointer_of_tag(body)->AsTaggedObject());
             }
         }
         // The operation is passed on whether or not it was prepared, so the builder is also made
         // over one without part geometry.
         return CB::FollowPartMoveBuilderFactory::Create(RandomRotaryMove(p, 822), operation);
     },
     {
         On<CB::FollowPartMoveBuilder>("Setters", [](Program& p, CB::FollowPartMoveBuilder* b) {
             if (p.Chance(50))
                 b->SetEndPoint(RandomToolPositionPoint(p));
             else
                 b->SetMoveDirection(p.Enum<JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types>(4));
         }),
         On<CB::FollowPartMoveBuilder>("OffsetSection", [](Program&, CB::FollowPartMoveBuilder* b) {
             // An action of its own, so the offset section can be asked for without the plain
             // getters running in the same step.
             b->GetOffsetSection();
         }),
         On<CB::FollowPartMoveBuilder>("Getters", [](Program& p, CB::FollowPartMoveBuilder* b) {
             b->GetEndPoint(), b->GetMoveDirection(), b->GetGeomOffsetEngine();
             // The direction given here is a drawn one and not the builder's present choice, so
             // choices that were not set are asked about too.
             b->GetParamMoveDirection(p.Enum<JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types>(4));
         }),
     },
     {},
     RandomMotionMade},
#endif
});

// The generic-motion operation, its tree and move placement; the probe move base and the probe parameter groups.

#if MERROW_CARRIES(GmcOpBuilder) || MERROW_CARRIES(GmcRoot) || MERROW_CARRIES(ProbeControlParametersBuilder) || \
    MERROW_CARRIES(ProbeParamsBuilder) || MERROW_CARRIES(ProbeProtectedParametersBuilder) || \
    MERROW_CARRIES(ProbeStockParametersBuilder) || MERROW_CARRIES(ProbeToleranceParametersBuilder)
// A generic-motion operation: mostly a live one, else a new one (some holding a move kind not supported) that the
// program takes over.
Cam::GmcOp* RandomGmcOperation(Program& p)
{
    // Six times in ten a live one is wanted. If there is none the inner test fails and a new one
    // is made, so at the start of a program more than four in ten are new.
    if (p.Chance(60))
        if (auto* live = p.Live<Cam::GmcOp>(Cam::GmcOp::ClassId))
            return live;
    auto* operation = HOST_create<Cam::GmcOp>("GMC");
    // The new operation is placed in the work part before anything else is set on it.
    HOST_set_part_of_object(operation->GetObjectTag(), CONTEXT_ask_work_part());
    // Three in ten get no cutter here, and the others may still be given null when no tool is
    // alive.
    if (p.Chance(70))
        HOST_set_cutter(operation, p.Live<CUTTER>(CUTTER::ClassId));
    // One new operation in ten is marked as holding moves that are not supported, the case that
    // the tree and move builders have to refuse or leave alone.
    HOST_set_gmc_moves_supported(operation, p.Chance(90));
    // The last step before the return, so each operation made here is the program's to delete,
    // just as a live one already is.
    p.TakeOver(operation);
    return operation;
}
#endif

#if MERROW_CARRIES(ProbeControlParametersBuilder) || MERROW_CARRIES(ProbeParamsBuilder) || \
    MERROW_CARRIES(ProbeProtectedParametersBuilder) || MERROW_CARRIES(ProbeStockParametersBuilder) || \
    MERROW_CARRIES(ProbeToleranceParametersBuilder)
// The operation for a probe group's defaults: a generic-motion one mostly, else any PARAM.
PARAM* RandomGmcDefaults(Program& p) { return p.Chance(70) ? RandomGmcOperation(p) : p.Param(); }
#endif

#if MERROW_CARRIES(ProbeControlParametersBuilder) || MERROW_CARRIES(ProbeMoveBuilder) || \
    MERROW_CARRIES(ProbeProtectedParametersBuilder) || MERROW_CARRIES(ProbeStockParametersBuilder) || \
    MERROW_CARRIES(ProbeToleranceParametersBuilder)
// The target of a probe group: none (a new move), a move, or any PARAM.
PARAM* RandomProbeTarget(Program& p) { return p.Chance(30) ? nullptr : RandomMotionMove(p); }
#endif

#if MERROW_CARRIES(GmcOpBuilder) || MERROW_CARRIES(GmcRoot) || MERROW_CARRIES(ProbeMoveBuilder) || \
    MERROW_CARRIES(SubopMoveBuilder)
// What probe moves and the cylinder of a face make for their caller.
bool RandomProbeMade(const VORN::OM::Object* o)
{
    // Wider than the motion test, which it includes: it adds scalars, points and directions, and
    // also the operations themselves. A class derived from one of these is accepted too.
    return RandomMotionMade(o) || VORN::OM::IsSubClass(o->GetClassId(), SO_scalar::ClassId) ||
           VORN::OM::IsSubClass(o->GetClassId(), ES_point::ClassId) ||
           VORN::OM::IsSubClass(o->GetClassId(), DIRR::ClassId) || VORN::OM::IsSubClass(o->GetClassId(), Cam::GmcOp::ClassId);
}
#endif

// The probe groups can be made over a target of their own or be reached through their owners
// further down, ProbeParamsBuilder, ProbeMoveBuilder and GmcOpBuilder. Both ways are in this
// table.
const bool g_motionGmcProbe = mtest::random::Register({
#if MERROW_CARRIES(ProbeControlParametersBuilder)
    {"ProbeControlParametersBuilder", &CB::ProbeControlParametersBuilderClassId,
     [](Program& p) -> Object* {
         // The target is what the group edits and may be null; the second object gives the
         // defaults. They are separate draws, so a target can come with defaults from an operation
         // it is not part of.
         return CB::ProbeControlParametersBuilderFactory::Create(RandomProbeTarget(p), RandomGmcDefaults(p));
     },
     {
         On<CB::ProbeControlParametersBuilder>("Setters", [](Program& p, CB::ProbeControlParametersBuilder* b) {
             switch (p.Pick(9)) {
             case 0: b->SetPrint(p.Enum<JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_print_type>(3)); break;
             case 1: b->SetAdjustment(p.Enum<JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_adjustment_types>(4)); break;
             // Switch and number are set together in one case, but from separate draws, so a
             // number can be given with the switch off. One number in five is 1000, the rest are
             // any integer.
             case 2: b->SetOutputWorkOffset(p.Bool()), b->SetWorkOffset(p.Chance(20) ? 1000 : p.Int()); break;
             case 3: b->SetOutputToolOffset(p.Bool()), b->SetToolOffset(p.Int()); break;
             case 4: b->SetOutputPercentFeedback(p.Bool()), b->SetPercentFeedback(p.Double()); break;
             case 5: b->SetOutputOvertravel(p.Bool()), b->SetOvertravel(p.Double()); break;
             case 6: b->SetOutputExperience(p.Bool()), b->SetExperience(p.Int()); break;
             // Changes the edited object, and in about three runs out of ten takes it away by
             // giving null, with the values set before still in the builder.
             case 7: b->SetParamObject(RandomProbeTarget(p)); break;
             // The setting stays in the builder, so it affects a commit in a later step and not
             // this one.
             default: b->SetSkipValidationOnCommit(p.Bool()); break;
             }
         }),
         On<CB::ProbeControlParametersBuilder>("Getters", [](Program&, CB::ProbeControlParametersBuilder* b) {
             b->GetPrint(), b->GetAdjustment(), b->GetOutputWorkOffset(), b->GetWorkOffset();
             b->GetOutputToolOffset(), b->GetToolOffset(), b->GetOutputPercentFeedback(), b->GetPercentFeedback();
             b->GetOutputOvertravel(), b->GetOvertravel(), b->GetOutputExperience(), b->GetExperience();
             b->GetParamObject(), b->validate_nothrow();
             SM_free(b->ask_journal_class_name());
         }),
         On<CB::ProbeControlParametersBuilder>("CommitTo", [](Program&, CB::ProbeControlParametersBuilder* b) {
             // A step of its own, as in the other probe groups, so that no setter changes anything
             // in the same step as the commit.
             b->CommitTo();
         }),
     },
     {"m_print", "m_adjustment"}},
#endif
#if MERROW_CARRIES(ProbeProtectedParametersBuilder)
    {"ProbeProtectedParametersBuilder", &CB::ProbeProtectedParametersBuilderClassId,
     [](Program& p) -> Object* {
         return CB::ProbeProtectedParametersBuilderFactory::Create(RandomProbeTarget(p), RandomGmcDefaults(p));
     },
     {
         On<CB::ProbeProtectedParametersBuilder>("Setters", [](Program& p, CB::ProbeProtectedParametersBuilder* b) {
             // Three flags, two distances and the target, one per run. The distances are not tied
             // to each other, so the clearance can be smaller than the standoff.
             switch (p.Pick(6)) {
             case 0: b->SetApproachFlag(p.Enum<JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_app_method_types>(2)); break;
             case 1: b->SetReturnFlag(p.Enum<JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_dep_method_types>(2)); break;
             case 2:
                 b->SetCollisionFlag(p.Enum<JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_collision_flag_types>(2));
                 break;
             case 3: b->SetStandoffDistance(p.Double()); break;
             case 4: b->SetClearanceDistance(p.Double()); break;
             default: b->SetParamObject(RandomProbeTarget(p)); break;
             }
         }),
         On<CB::ProbeProtectedParametersBuilder>("Getters", [](Program&, CB::ProbeProtectedParametersBuilder* b) {
             // Reads the five values and the target and then runs the validation, which sees the
             // builder as the last setter left it.
             b->GetApproachFlag(), b->GetReturnFlag(), b->GetCollisionFlag(), b->GetStandoffDistance();
             b->GetClearanceDistance(), b->GetParamObject(), b->validate_nothrow();
             SM_free(b->ask_journal_class_name());
         }),
         On<CB::ProbeProtectedParametersBuilder>("CommitTo", [](Program&, CB::ProbeProtectedParametersBuilder* b) {
             b->CommitTo();
         }),
     },
     {"m_approachFlag", "m_returnFlag", "m_collisionFlag"}},
#endif
#if MERROW_CARRIES(ProbeStockParametersBuilder)
    {"ProbeStockParametersBuilder", &CB::ProbeStockParametersBuilderClassId,
     [](Program& p) -> Object* {
         return CB::ProbeStockParametersBuilderFactory::Create(RandomProbeTarget(p), RandomGmcDefaults(p));
     },
     {
         On<CB::ProbeStockParametersBuilder>("Setters", [](Program& p, CB::ProbeStockParametersBuilder* b) {
             // This group has a single value, so half of the runs set it and the other half change
             // the target.
             if (p.Bool())
                 b->SetStockAllowance(p.Double());
             else
                 b->SetParamObject(RandomProbeTarget(p));
         }),
         On<CB::ProbeStockParametersBuilder>("Getters", [](Program&, CB::ProbeStockParametersBuilder* b) {
             b->GetStockAllowance(), b->GetParamObject(), b->validate_nothrow();
             SM_free(b->ask_journal_class_name());
         }),
         On<CB::ProbeStockParametersBuilder>("CommitTo", [](Program&, CB::ProbeStockParametersBuilder* b) {
             b->CommitTo();
         }),
     }},
#endif
#if MERROW_CARRIES(ProbeToleranceParametersBuilder)
    {"ProbeToleranceParametersBuilder", &CB::ProbeToleranceParametersBuilderClassId,
     [](Program& p) -> Object* {
         return CB::ProbeToleranceParametersBuilderFactory::Create(RandomProbeTarget(p), RandomGmcDefaults(p));
     },
     {
         On<CB::ProbeToleranceParametersBuilder>("Setters", [](Program& p, CB::ProbeToleranceParametersBuilder* b) {
             // Each tolerance is set together with its output switch. The switch is drawn on its
             // own, so a tolerance can be stored with its output off.
             switch (p.Pick(5)) {
             case 0: b->SetOutputTolerance(p.Bool()), b->SetTolerance(p.Double()); break;
             case 1: b->SetOutputCylTolerance(p.Bool()), b->SetCylTolerance(p.Double()); break;
             case 2: b->SetOutputUpperTolerance(p.Bool()), b->SetUpperTolerance(p.Double()); break;
             case 3: b->SetOutputNullBandTolerance(p.Bool()), b->SetNullBandTolerance(p.Double()); break;
             default: b->SetParamObject(RandomProbeTarget(p)); break;
             }
         }),
         On<CB::ProbeToleranceParametersBuilder>("Getters", [](Program&, CB::ProbeToleranceParametersBuilder* b) {
             b->GetOutputTolerance(), b->GetTolerance(), b->GetOutputCylTolerance(), b->GetCylTolerance();
             b->GetOutputUpperTolerance(), b->GetUpperTolerance(), b->GetOutputNullBandTolerance();
             // Validation comes after the reads, and the class name last, since it is the only
             // answer that has to be freed.
             b->GetNullBandTolerance(), b->GetParamObject(), b->validate_nothrow();
             SM_free(b->ask_journal_class_name());
         }),
         On<CB::ProbeToleranceParametersBuilder>("CommitTo", [](Program&, CB::ProbeToleranceParametersBuilder* b) {
             b->CommitTo();
         }),
     }},
#endif
#if MERROW_CARRIES(ProbeParamsBuilder)
    {"ProbeParamsBuilder", &CB::ProbeParamsBuilderClassId,
     [](Program& p) -> Object* { return CB::ProbeParamsBuilderFactory::Create(RandomGmcDefaults(p)); },
     {
         On<CB::ProbeParamsBuilder>("Getters", [](Program&, CB::ProbeParamsBuilder* b) {
             // The four groups are asked for through their owner here, which is another way to
             // reach the classes that have rows of their own above.
             b->GetParamObject(), b->GetProbeControlParametersBuilder(), b->GetProbeProtectedParametersBuilder();
             b->GetProbeStockParametersBuilder(), b->GetProbeToleranceParametersBuilder(), b->validate_nothrow();
             SM_free(b->ask_journal_class_name());
         }),
         // Apart from the commit: the commit check compares what the commit alone changed.
         On<CB::ProbeParamsBuilder>("SetSkipValidationOnCommit", [](Program& p, CB::ProbeParamsBuilder* b) {
             b->SetSkipValidationOnCommit(p.Chance(30));
         }),
         On<CB::ProbeParamsBuilder>("CommitTo", [](Program&, CB::ProbeParamsBuilder* b) { b->CommitTo(); }),
     }},
#endif
#if MERROW_CARRIES(ProbeMoveBuilder)
    {"ProbeMoveBuilder", &CB::ProbeMoveBuilderClassId,
     [](Program& p) -> Object* { return CB::ProbeMoveBuilderFactory::Create(RandomProbeTarget(p)); },
     {
         On<CB::ProbeMoveBuilder>("Name", [](Program& p, CB::ProbeMoveBuilder* b) {
             // The text is read back in the same run. It can be any text of the program, with no
             // cut to a length as for the tracking point names.
             b->SetName(p.Text());
             b->GetName();
         }),
         On<CB::ProbeMoveBuilder>("Getters", [](Program&, CB::ProbeMoveBuilder* b) {
             b->GetProbeUdes(), b->GetProbeProtectedParametersBuilder(), b->GetProbeControlParametersBuilder();
             b->GetProbeStockParametersBuilder(), b->GetProbeToleranceParametersBuilder();
         }),
         On<CB::ProbeMoveBuilder>("DeriveCylinder", [](Program& p, CB::ProbeMoveBuilder*) {
             // DeriveCylinder is called through the class, so the builder of this row is not used
             // and its state has no part in the result.
             const tag_t face = p.Tag();
             // Four faces in ten are not scripted here, so the call also meets tags without
             // cylinder data set by this step.
             if (p.Chance(60)) {
                 HOST_CylinderData cylinder;
                 cylinder.diameter = p.Double();
                 cylinder.length = p.Double();
                 // The axis points up or down along the third component, half and half, so that a
                 // direction which has to be turned round is as likely as one which has not.
                 cylinder.axis[2] = p.Chance(50) ? 1 : -1;
                 // The last argument is 0 in four cases out of five and any integer otherwise;
                 // cylinder data is stored in both cases.
                 HOST_set_cylinder_data(face, cylinder, p.Chance(80) ? 0 : p.Int());
             }
             tag_t point = NULL_TAG, direction = NULL_TAG;
             double diameter = 0, length = 0;
             auto* move = dynamic_cast<Cam::ManualMove*>(RandomMotionMove(p));
             // The cast gives null when the drawn PARAM is no manual move, and a move made without
             // data also answers null. DeriveCylinder is then called with null data in most of
             // those runs.
             PARAM* data = move ? move->GetManualMoveData() : nullptr;
             // Data of the move in 80 percent, any PARAM in the rest. Pick(3) less one gives -1, 0
             // or 1, one value on each side of zero and zero itself.
             CB::ProbeMoveBuilder::DeriveCylinder(face, p.Chance(80) ? data : p.Param(), p.Pick(3) - 1, &point,
                                                  &direction, &diameter, &length);
         }),
     },
     {},
     RandomProbeMade},
#endif
#if MERROW_CARRIES(GmcOpBuilder)
    {"GmcOpBuilder", &CB::GmcOpBuilderClassId,
     [](Program& p) -> Object* { return CB::GmcOpBuilderFactory::Create(p.Chance(85) ? RandomGmcOperation(p) : p.Param()); },
     {
         On<CB::GmcOpBuilder>("Getters", [](Program&, CB::GmcOpBuilder* b) {
             // Asks for the probe settings of the operation; the newer release also has the tree
             // of moves, so GmcRoot is reached from here as well as from its own row.
             b->GetProbeParamsBuilder();
#if !MERROW_OLDER_BUILD
             b->GetGmcRoot();
#endif
             SM_free(b->ask_journal_class_name());
         }),
     },
     {},
     RandomProbeMade},
#endif
#if MERROW_CARRIES(GmcRoot)
    {"GmcRoot", &CB::GmcRootClassId,
     [](Program& p) -> Object* {
         // The path, the operation and the cutter are drawn apart. In three cases out of ten the
         // operation is any live OPR, which may be of a kind that holds no generic-motion moves.
         return CB::GmcRootFactory::Create(p.Live<PATH_entity>(PATH_entity::ClassId),
                                           p.Chance(70) ? RandomGmcOperation(p) : p.Live<OPR>(OPR::ClassId),
                                           p.Live<CUTTER>(CUTTER::ClassId));
     },
     {},
     {},
     RandomProbeMade},
#endif
#if MERROW_CARRIES(SubopMoveBuilder)
    {"SubopMoveBuilder", &CB::SubopMoveBuilderClassId,
#if MERROW_OLDER_BUILD
     [](Program& p) -> Object* {
         // RandomMotionMove itself makes a move in only 40 percent, so about 28 of 100 calls get a
         // fresh one (0.7 x 0.4) and the others some PARAM.
         PARAM* move = p.Chance(70) ? RandomMotionMove(p) : p.Param();
         PARAM* owner = p.Chance(70) ? RandomGmcOperation(p) : p.Param();
         // Null in at least half of the runs: the draw can leave it out, and the cast gives null
         // for a PARAM that is no sub-operation.
         auto* index = dynamic_cast<Cam::Subop*>(p.Chance(50) ? p.Param(Cam::Subop::ClassId) : nullptr);
         auto* processor = dynamic_cast<VORN::OM::MethodicObject*>(p.Live(0));
         return CB::SubopMoveBuilderFactory::Create(move, owner, index, processor);
     },
     {
         On<CB::SubopMoveBuilder>("SetMoveSubop", [](Program& p, CB::SubopMoveBuilder* b) { b->SetMoveSubop(p.Tag()); }),
         On<CB::SubopMoveBuilder>("Getters", [](Program&, CB::SubopMoveBuilder* b) {
             b->GetSubopOwner(), b->GetIndex(), b->GetProcessor();
             SM_free(b->ask_journal_class_name());
         }),
     },
#else
     [](Program& p) -> Object* {
         // The newer release takes the container as its root, so a live SubopRootContainer is
         // needed for a useful call. Without one the root is null.
         auto* root = p.Live<CB::SubopRootContainer>(CB::SubopRootContainerClassId);
         auto* subop = dynamic_cast<Cam::Subop*>(p.Param(Cam::Subop::ClassId));
         auto* processor = dynamic_cast<VORN::OM::MethodicObject*>(p.Live(0));
         // Create and ForEdit take the same three objects, but in a different order: root first in
         // Create, the edited sub-operation first in ForEdit.
         if (p.Bool())
             return CB::SubopMoveBuilderFactory::Create(root, subop, processor);
         return CB::SubopMoveBuilderFactory::ForEdit(subop, root, processor);
     },
     {
         On<CB::SubopMoveBuilder>("Setters", [](Program& p, CB::SubopMoveBuilder* b) {
             switch (p.Pick(4)) {
             // The cast turns an unsuitable PARAM into null, so the new sub-operation is either a
             // real one or cleared.
             case 0: b->SetNewSubop(dynamic_cast<Cam::Subop*>(p.Chance(70) ? RandomMotionMove(p) : p.Param())); break;
             case 1: b->SetMoveSubop(p.Tag()); break;
             case 2: b->SetCreatedSubopsCount(p.Length()); break;
             default: {
                 // The count is read just before the index is drawn, as case 2 of an earlier run
                 // may have changed it. With a count of 2 the places 0, 1 and 2 are the normal
                 // draws.
                 const int n = b->GetCreatedSubopsCount();
                 b->SetNthCreatedSubops(p.Chance(80) ? p.Index(n + 1) : p.Int(), dynamic_cast<Cam::Subop*>(p.Param()));
                 break;
             }
             }
         }),
         On<CB::SubopMoveBuilder>("Getters", [](Program& p, CB::SubopMoveBuilder* b) {
             b->GetSubopRoot(), b->GetCurrentSubop(), b->GetNewSubop(), b->GetProcessor(), b->IsEdit();
             b->GetCreatedSubopsCount();
             // The count is used without adding one, unlike in the setter above, so that most
             // reads are aimed at existing places.
             b->GetNthCreatedSubops(p.Chance(80) ? p.Index(b->GetCreatedSubopsCount()) : p.Int());
             SM_free(b->ask_journal_class_name());
         }),
     },
#endif
     {},
     RandomProbeMade},
#endif
});

// The probe inspection moves.
const bool g_motionProbeInspection = mtest::random::Register({
#if MERROW_CARRIES(ProbeInspectPointMoveBuilder)
    {"ProbeInspectPointMoveBuilder", &CB::ProbeInspectPointMoveBuilderClassId,
     [](Program& p) -> Object* {
         // The second argument is any PARAM, as for the calibration moves, so the factory has to
         // find out for itself whether it is an operation.
         return CB::ProbeInspectPointMoveBuilderFactory::Create(RandomMotionLinearMove(p), p.Param());
     },
     {
         On<CB::ProbeInspectPointMoveBuilder>("Setters", [](Program& p, CB::ProbeInspectPointMoveBuilder* b) {
             if (p.Bool())
                 b->SetPoint(p.Tag());
             else
                 b->SetDirectionType(p.Enum<JA_CAM_PROBE_INSPECT_POINT_MOVE_BUILDER_direction>(8));
         }),
         On<CB::ProbeInspectPointMoveBuilder>("Direction", [](Program& p, CB::ProbeInspectPointMoveBuilder* b) {
             // The direction to use is asked for along with the type that was set, and whether the
             // point lies on a face in between. The normal is asked for a random tag, which need
             // not be that face.
             b->GetDirTypeToUse(), b->IsPointOnFace(), b->GetDirectionType(), b->GetPoint();
             b->GetNormalToFace(p.Tag());
         }),
     },
     {"m_directionType"},
     RandomMotionMade},
#endif
#if MERROW_CARRIES(ProbeInspectSurfacePointMoveBuilder)
    {"ProbeInspectSurfacePointMoveBuilder", &CB::ProbeInspectSurfacePointMoveBuilderClassId,
     [](Program& p) -> Object* {
         return CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(RandomMotionLinearMove(p), p.Param());
     },
     {
         On<CB::ProbeInspectSurfacePointMoveBuilder>(
             "Setters", [](Program& p, CB::ProbeInspectSurfacePointMoveBuilder* b) {
                 // Five numbers in both releases, but in the older one case 3 is not compiled: 3
                 // then falls to the default together with 4, so the measurement type is set in
                 // two runs out of five instead of one.
                 switch (p.Pick(5)) {
                 case 0: b->SetPoint(p.Tag()); break;
                 case 1: b->SetVector(p.Tag()); break;
                 case 2: b->SetDirectionType(p.Enum<JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_direction>(9)); break;
#if !MERROW_OLDER_BUILD
                 case 3: b->SetToolAxisType(p.Enum<JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_tool_axis>(4)); break;
#endif
                 default:
                     b->SetMeasurementType(p.Enum<JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_measurement>(3));
                     break;
                 }
             }),
         On<CB::ProbeInspectSurfacePointMoveBuilder>(
             "Getters", [](Program& p, CB::ProbeInspectSurfacePointMoveBuilder* b) {
                 // The getters that both releases share stand outside the condition; the vector
                 // builder and the tool axis type are asked for only where they exist.
                 b->GetVector(), b->IsPointOnFace(), b->GetDirectionType();
                 b->GetMeasurementType(), b->GetPoint();
#if !MERROW_OLDER_BUILD
                 b->GetVectorBuilder(), b->GetToolAxisType();
#endif
                 b->GetNormalToFace(p.Tag());
             }),
     },
#if MERROW_OLDER_BUILD
     {"m_directionType", "m_measurementType"},
#else
     {"m_directionType", "m_toolAxisType", "m_measurementType"},
#endif
     RandomMotionMade},
#endif
#if MERROW_CARRIES(ProbeInspectBorebossMoveBuilder)
    {"ProbeInspectBorebossMoveBuilder", &CB::ProbeInspectBorebossMoveBuilderClassId,
     [](Program& p) -> Object* {
         return CB::ProbeInspectBorebossMoveBuilderFactory::Create(RandomMotionLinearMove(p), p.Param());
     },
     {
         On<CB::ProbeInspectBorebossMoveBuilder>("Values", [](Program& p, CB::ProbeInspectBorebossMoveBuilder* b) {
             // Nine values, one per run. The cylinder is one way to give the shape and the point,
             // diameter and vector another, so the builder can end up with both at once.
             switch (p.Pick(9)) {
             case 0: b->SetCylinder(p.Tag()); break;
             case 1: b->SetPoint(p.Tag()); break;
             case 2: b->SetDiameter(p.Double()); break;
             case 3: b->SetMeasurementDepth(p.Double()); break;
             // The three angles are set independently, so equal or unordered angles are possible.
             case 4: b->SetAngle1(p.Double()); break;
             case 5: b->SetAngle2(p.Double()); break;
             case 6: b->SetAngle3(p.Double()); break;
             case 7: b->SetBossDimension(p.Double()); break;
             default: b->SetArcVector(p.Tag()); break;
             }
         }),
         On<CB::ProbeInspectBorebossMoveBuilder>("Types", [](Program& p, CB::ProbeInspectBorebossMoveBuilder* b) {
             // The four types are one action and the values another, so a type can change while
             // the values of the earlier type remain.
             switch (p.Pick(4)) {
             case 0: b->SetGeometryType(p.Enum<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_geometry>(3)); break;
             case 1: b->SetCycleType(p.Enum<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_cycle>(3)); break;
             case 2: b->SetAngleType(p.Enum<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_angle>(3)); break;
             default: b->SetDepthType(p.Enum<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_depth>(3)); break;
             }
         }),
         On<CB::ProbeInspectBorebossMoveBuilder>("Getters", [](Program&, CB::ProbeInspectBorebossMoveBuilder* b) {
             b->GetArcVector(), b->GetGeometryType(), b->GetCycleType();
#if !MERROW_OLDER_BUILD
             b->GetArcVectorBuilder();
#endif
             // Cylinder and point are read even when the geometry type makes use of only one of
             // them.
             b->GetAngleType(), b->GetDepthType(), b->GetCylinder(), b->GetPoint();
         }),
     },
     {"m_geometryType", "m_cycleType", "m_angleType", "m_depthType"},
     RandomMotionMade},
#endif
});

// Teach-mode moves: the linear and the profile move over the items of a teach-mode operation.

#if MERROW_CARRIES(TeachmodeEngageSettings) || MERROW_CARRIES(TeachmodeLinearMove) || \
    MERROW_CARRIES(TeachmodeProfileMove) || MERROW_CARRIES(TeachmodeRetractSettings) || \
    MERROW_CARRIES(TeachmodeRoot) || MERROW_CARRIES(TeachmodeTurning)
// A teach-mode operation: mostly a live one, else a new one with a turned spindle frame that the program takes
// over; now and then any PARAM.
PARAM* RandomTeachmodeOperation(Program& p)
{
    // Of 100 calls about 10 end here, 54 want a live operation (0.9 x 0.6) and 36 make a new one.
    // With no live operation those 54 make a new one too.
    if (p.Chance(10))
        return p.Param();
    if (p.Chance(60))
        if (auto* live = p.Live<TTMOPR>(TTMOPR::ClassId))
            return live;
    auto* operation = HOST_create<TTMOPR>("TEACH");
    HOST_set_part_of_object(operation->GetObjectTag(), CONTEXT_ask_work_part());
    const double z[3] = {0, 0, 1};
    // The rotation is about the third axis, by 30 or by 0, so half of the new operations keep an
    // unturned frame.
    HOST_set_spindle_matrix(operation, HOST_rotation(z, p.Chance(50) ? 30 : 0));
    // Done for a new operation only; a live one has its owner already.
    p.TakeOver(operation);
    return operation;
}
#endif

#if MERROW_CARRIES(TeachmodeEngageSettings) || MERROW_CARRIES(TeachmodeLinearMove) || \
    MERROW_CARRIES(TeachmodeProfileMove) || MERROW_CARRIES(TeachmodeRetractSettings)
// The item of a teach-mode move: none (a new one) a third of the time, mostly a live item of its kind, else any.
PARAM* RandomTeachmodeItem(Program& p, int classId) { return p.Chance(33) ? nullptr : p.Param(classId); }
#endif

#if MERROW_CARRIES(TeachmodeEngageSettings) || MERROW_CARRIES(TeachmodeLinearMove) || \
    MERROW_CARRIES(TeachmodeProfileMove) || MERROW_CARRIES(TeachmodeRetractSettings) || \
    MERROW_CARRIES(TeachmodeRoot) || MERROW_CARRIES(TeachmodeTurning)
// What the teach-mode moves make for their caller: their items, kept once committed.
bool RandomTeachmodeMade(const VORN::OM::Object* o)
{
    // The operations are included because RandomTeachmodeOperation makes them while a row's
    // builder is being made, so they can show up next to the items.
    return VORN::OM::IsSubClass(o->GetClassId(), TTMOPR_item::ClassId) ||
           VORN::OM::IsSubClass(o->GetClassId(), TTMOPR::ClassId);
}
#endif

const bool g_motionTeachmode = mtest::random::Register({
#if MERROW_CARRIES(TeachmodeLinearMove)
    {"TeachmodeLinearMove", &CB::TeachmodeLinearMoveClassId,
     [](Program& p) -> Object* {
         // The operation is drawn in a statement of its own, so its draws come before those of the
         // item. As two arguments of one call their order would be left to the compiler.
         PARAM* operation = RandomTeachmodeOperation(p);
         return CB::TeachmodeLinearMoveFactory::Create(RandomTeachmodeItem(p, TTMOPR_linear::ClassId), operation);
     },
     {
         On<CB::TeachmodeLinearMove>("Setters", [](Program& p, CB::TeachmodeLinearMove* b) {
             // Two curves, each with a tool position and a stock, stand next to a point as the end
             // of the move. They are set one by one, so a run can leave only the second curve
             // given.
             switch (p.Pick(13)) {
             case 0: b->SetMoveType(p.Enum<JA_TEACHMODE_LINEAR_MOVE_BUILDER_move_types>(5)); break;
             case 1: b->SetEndPositionType(p.Enum<JA_TEACHMODE_LINEAR_MOVE_BUILDER_end_position_types>(2)); break;
             case 2: b->SetPoint(p.Tag()); break;
             case 3: b->SetFirstCurve(p.Tag()); break;
             case 4:
                 b->SetFirstCurveToolPosition(p.Enum<JA_TEACHMODE_LINEAR_MOVE_BUILDER_curve_tool_position_types>(3));
                 break;
             case 5: b->SetFirstCurveStock(p.Double()); break;
             case 6: b->SetSecondCurve(p.Tag()); break;
             case 7:
                 b->SetSecondCurveToolPosition(p.Enum<JA_TEACHMODE_LINEAR_MOVE_BUILDER_curve_tool_position_types>(3));
                 break;
             case 8: b->SetSecondCurveStock(p.Double()); break;
             case 9: b->SetInitialRetractType(p.Enum<JA_TEACHMODE_LINEAR_MOVE_BUILDER_initial_retract_types>(3)); break;
             case 10: b->SetInitialRetractAngle(p.Double()); break;
             case 11: b->SetInitialRetractDistance(p.Double()); break;
             default: b->SetLinearMotionType(p.Enum<JA_CAM_MOVE_BUILDER_motion>(10)); break;
             }
         }),
         On<CB::TeachmodeLinearMove>("Getters", [](Program&, CB::TeachmodeLinearMove* b) {
             // Reads back the same thirteen values that the Setters action can change; a value
             // added to one list belongs in the other as well.
             b->GetMoveType(), b->GetEndPositionType(), b->GetPoint(), b->GetFirstCurve();
             b->GetFirstCurveToolPosition(), b->GetFirstCurveStock(), b->GetSecondCurve();
             b->GetSecondCurveToolPosition(), b->GetSecondCurveStock(), b->GetInitialRetractType();
             b->GetInitialRetractAngle(), b->GetInitialRetractDistance(), b->GetLinearMotionType();
         }),
     },
     {},
     RandomTeachmodeMade},
#endif
#if MERROW_CARRIES(TeachmodeProfileMove)
    {"TeachmodeProfileMove", &CB::TeachmodeProfileMoveClassId,
     [](Program& p) -> Object* {
         PARAM* operation = RandomTeachmodeOperation(p);
         PARAM* item = RandomTeachmodeItem(p, TTMOPR_profile::ClassId);
         // Only a real TTMOPR can hold the former geometry. Half of them get some, two random
         // tags, and this happens before Create so that the builder finds it there.
         if (auto* teach = dynamic_cast<TTMOPR*>(operation); teach && p.Chance(50))
             HOST_set_prev_geom(teach, p.Pick(2), {p.Tag(), p.Tag()});
         // Works on an existing item only, as the cast is null for a new move. Three lists are
         // given: one tag, one tag and none, so an empty list is among them.
         if (auto* profile = dynamic_cast<TTMOPR_profile*>(item); profile && p.Chance(50))
             HOST_set_bnd_geometry(profile, {{p.Tag()}, {p.Tag()}, {}});
         return CB::TeachmodeProfileMoveFactory::Create(item, operation);
     },
     {
         On<CB::TeachmodeProfileMove>("Setters", [](Program& p, CB::TeachmodeProfileMove* b) {
             // Pick(16) gives 0 to 15: fifteen cases and the default. Start and stop have the same
             // set of values, so a change to one half usually has its counterpart in the other.
             switch (p.Pick(16)) {
             case 0: b->SetDriveGeometryType(p.Enum<JA_TEACHMODE_PROFILE_MOVE_BUILDER_drive_geometry_types>(4)); break;
             case 1: b->SetRadialSafeClearance(p.Double()); break;
             case 2: b->SetAxialSafeClearance(p.Double()); break;
             // Boolean settings like this one and the engage and retract switches are separate
             // cases, so each can be on without the values it governs.
             case 3: b->SetStartStopBeforeBoundaryOffset(p.Bool()); break;
             case 4:
                 b->SetStartPositionMethod(p.Enum<JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods>(3));
                 break;
             case 5: b->SetStartPoint(p.Tag()); break;
             case 6: b->SetStartCheckConstantStock(p.Double()); break;
             case 7: b->SetStartCheckFaceStock(p.Double()); break;
             case 8: b->SetStartCheckRadialStock(p.Double()); break;
             case 9: b->SetApplyEngageSettings(p.Bool()); break;
             case 10:
                 b->SetStopPositionMethod(p.Enum<JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods>(3));
                 break;
             case 11: b->SetStopPoint(p.Tag()); break;
             case 12: b->SetStopCheckConstantStock(p.Double()); break;
             case 13: b->SetStopCheckFaceStock(p.Double()); break;
             case 14: b->SetStopCheckRadialStock(p.Double()); break;
             default: b->SetApplyRetractSettings(p.Bool()); break;
             }
         }),
         On<CB::TeachmodeProfileMove>("InitDriveGeometryList", [](Program& p, CB::TeachmodeProfileMove* b) {
             // Both arguments are drawn afresh, so the list can be filled from another operation
             // and item than the builder was made for. A failed cast gives null for either.
             b->InitDriveGeometryList(dynamic_cast<TTMOPR*>(RandomTeachmodeOperation(p)),
                                      dynamic_cast<TTMOPR_profile*>(p.Param(TTMOPR_profile::ClassId)));
         }),
         On<CB::TeachmodeProfileMove>("Getters", [](Program&, CB::TeachmodeProfileMove* b) {
             b->GetDriveGeometryType(), b->GetRadialSafeClearance(), b->GetAxialSafeClearance();
             b->GetStartStopBeforeBoundaryOffset(), b->GetStartPositionMethod(), b->GetStartPoint();
             b->GetStartCheckConstantStock(), b->GetStartCheckFaceStock(), b->GetStartCheckRadialStock();
             b->GetApplyEngageSettings(), b->GetStopPositionMethod(), b->GetStopPoint();
             b->GetStopCheckConstantStock(), b->GetStopCheckFaceStock(), b->GetStopCheckRadialStock();
             b->GetApplyRetractSettings(), b->GetDirection(), b->GetCutterClearance(), b->GetFinishStock();
             b->GetTolerances(), b->GetCornerControlNormal(), b->GetCornerControlShallow(), b->GetFeeds();
             // The lists are only counted here. They stay the builder's, so nothing is released.
             GM_ask_count_of_items_in_list(b->GetDriveGeometryList());
             GM_ask_count_of_items_in_list(b->GetStartCheckGeometryList());
             GM_ask_count_of_items_in_list(b->GetStopCheckGeometryList());
         }),
     },
     {},
     RandomTeachmodeMade,
     // The lists live outside the object model: an undo that brings back a list pointer must bring back the list.
     [](Object* o, std::string& text) {
         // The static_cast relies on the row: this function is given objects of the row's own
         // class. The three labels keep the lists apart in the text, so a change in one is not
         // taken for a change in another.
         auto* b = static_cast<CB::TeachmodeProfileMove*>(o);
         mtest::random::AnswerList(text, "drive", b->GetDriveGeometryList());
         mtest::random::AnswerList(text, "start check", b->GetStartCheckGeometryList());
         mtest::random::AnswerList(text, "stop check", b->GetStopCheckGeometryList());
     }},
#endif
});

// Teach-mode turning: the operation, its item tree, the engage and retract settings items (their operations from
// RandomTeachmodeOperation above, now and then ready to generate).

#if MERROW_CARRIES(TeachmodeRoot)
TTMOPR* RandomTeachmodeReady(Program& p)
{
    // The cast is null when the drawn object is no TTMOPR, which can happen through the ten
    // percent of arbitrary PARAMs; the null is then returned as it is.
    auto* operation = dynamic_cast<TTMOPR*>(RandomTeachmodeOperation(p));
    // Three operations in ten have their state changed. This also touches live ones, so a builder
    // that already works on the operation meets the new state too.
    if (operation && p.Chance(30))
        HOST_set_teachmode_state(operation, 0, 1);
    return operation;
}
#endif

const bool g_motionTeachmodeOperation = mtest::random::Register({
#if MERROW_CARRIES(TeachmodeTurning)
    {"TeachmodeTurning", &CB::TeachmodeTurningClassId,
     [](Program& p) -> Object* { return CB::TeachmodeTurningFactory::Create(RandomTeachmodeOperation(p)); },
     {
         On<CB::TeachmodeTurning>("Getters", [](Program&, CB::TeachmodeTurning* b) {
             // The tree is asked for through the operation builder, besides the row below that
             // makes a TeachmodeRoot directly.
             b->GetTeachmodeRoot();
             SM_free(b->ask_journal_class_name());
         }),
     },
     {},
     RandomTeachmodeMade},
#endif
#if MERROW_CARRIES(TeachmodeRoot)
    {"TeachmodeRoot", &CB::TeachmodeRootClassId,
     [](Program& p) -> Object* {
         // Three times in ten the operation is any live OPR instead of a teach-mode one. Path and
         // cutter are separate draws and may not fit the operation.
         return CB::TeachmodeRootFactory::Create(p.Live<PATH_entity>(PATH_entity::ClassId),
                                                 p.Chance(70) ? RandomTeachmodeReady(p) : p.Live<OPR>(OPR::ClassId),
                                                 p.Live<CUTTER>(CUTTER::ClassId));
     },
     {},
     {},
     RandomTeachmodeMade},
#endif
#if MERROW_CARRIES(TeachmodeEngageSettings)
    {"TeachmodeEngageSettings", &CB::TeachmodeEngageSettingsClassId,
     [](Program& p) -> Object* {
         // Drawn before the item for the same reason as in the linear move row: separate
         // statements have a fixed order.
         PARAM* operation = RandomTeachmodeOperation(p);
         return CB::TeachmodeEngageSettingsFactory::Create(RandomTeachmodeItem(p, TTMOPR_setting::ClassId), operation);
     },
     {
         On<CB::TeachmodeEngageSettings>("Builder", [](Program& p, CB::TeachmodeEngageSettings* b) {
             // One run in five replaces the builder, possibly by null; the getter follows in each
             // run, so it is asked both with the original and with a replaced one.
             if (p.Chance(20))
                 b->SetEngageBuilder(p.Live<CB::TurnEngageRetractBuilder>(CB::TurnEngageRetractBuilderClassId));
             b->GetEngageBuilder();
         }),
     },
     {},
     RandomTeachmodeMade},
#endif
#if MERROW_CARRIES(TeachmodeRetractSettings)
    {"TeachmodeRetractSettings", &CB::TeachmodeRetractSettingsClassId,
     [](Program& p) -> Object* {
         PARAM* operation = RandomTeachmodeOperation(p);
         // The retract settings use the same item class as the engage settings, TTMOPR_setting, so
         // either builder may be given an item made for the other.
         return CB::TeachmodeRetractSettingsFactory::Create(RandomTeachmodeItem(p, TTMOPR_setting::ClassId),
                                                            operation);
     },
     {
         On<CB::TeachmodeRetractSettings>("Builder", [](Program& p, CB::TeachmodeRetractSettings* b) {
             if (p.Chance(20))
                 b->SetRetractBuilder(p.Live<CB::TurnEngageRetractBuilder>(CB::TurnEngageRetractBuilderClassId));
             b->GetRetractBuilder();
         }),
     },
     {},
     RandomTeachmodeMade},
#endif
});

#if MERROW_CARRIES(MoveBuilder)
// The move a move builder made for its dialog, until its commit puts it in the operation.
void RandomMotionUncommitted(const VORN::OM::Object* o, std::vector<tag_t>* into)
{
    // The function is given objects of any class, and only move builders have the two attributes
    // looked for below.
    if (!dynamic_cast<const CB::MoveBuilder*>(o))
        return;
    bool made = false;
    tag_t param = NULL_TAG;
    // The two attributes are collected first and judged after the loop, so it does not matter
    // which one comes first in the list.
    for (const HOST_Attribute& a : HOST_attributes(o)) {
        // The flag arrives as text, and any text other than 0 or false counts as true. If the
        // attribute is missing, the result stays false and nothing is reported.
        if (a.name == "m_builderCanDestroyParamObject")
            made = a.value != "0" && a.value != "false";
        else if (a.name == "m_paramObject" && !a.tags.empty())
            param = a.tags.front();
    }
    // Both are needed. A builder that edits an existing move has an object but not the right to
    // destroy it, so that move is not reported as uncommitted.
    if (made && param)
        into->push_back(param);
}
// Hands the function to the random program while this constant is initialised. The names of the
// two attributes are plain text above, so renaming those members would silently end the reports.
const bool g_uncommitted = mtest::random::SetUncommittedOf(&RandomMotionUncommitted);
#endif

} // namespace
