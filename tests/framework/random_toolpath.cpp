// Rows of the random program (tests/framework/test_random_program.cpp) for the tool-path, display and simulation
// builders.
#include "corvane/nca.hpp"
#include "corvane/ncmct.hpp"
#include "corvane/param.hpp"
#include "corvane/subop_selection.hpp"
#include "corvane/trim_data.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "hambry/ring.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_attributes.hpp"
#include "kestrin/tp_topol.hpp"
#include "merrow_carries.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/line.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "noveth/transf.hpp"
#include "support/random_program.hpp"
#if MERROW_CARRIES(CollisionConfigurationBuilder)
#include "toolpath/CamBuilder_CollisionConfigurationBuilder.hpp"
#endif
#if MERROW_CARRIES(CollisionPairBuilder)
#include "toolpath/CamBuilder_CollisionPairBuilder.hpp"
#endif
#if MERROW_CARRIES(GougeCheckBuilder)
#include "toolpath/CamBuilder_GougeCheckBuilder.hpp"
#endif
#if MERROW_CARRIES(IsvControlPanelBuilder)
#include "toolpath/CamBuilder_IsvControlPanelBuilder.hpp"
#endif
#if MERROW_CARRIES(NCAssistantBuilder)
#include "toolpath/CamBuilder_NCAssistantBuilder.hpp"
#endif
#if MERROW_CARRIES(NcmctPartMountingBuilder)
#include "toolpath/CamBuilder_NcmctPartMountingBuilder.hpp"
#endif
#if MERROW_CARRIES(OperationPathDisplayColorsBuilder)
#include "toolpath/CamBuilder_OperationPathDisplayColorsBuilder.hpp"
#endif
#if MERROW_CARRIES(OperationTransformBuilder)
#include "toolpath/CamBuilder_OperationTransformBuilder.hpp"
#endif
#if MERROW_CARRIES(Page)
#include "toolpath/CamBuilder_Page.hpp"
#endif
#if MERROW_CARRIES(PathDisplayColors)
#include "toolpath/CamBuilder_PathDisplayColors.hpp"
#endif
#if MERROW_CARRIES(SimDebugBuilder)
#include "toolpath/CamBuilder_SimDebugBuilder.hpp"
#endif
#if MERROW_CARRIES(SimKimAxisBuilder)
#include "toolpath/CamBuilder_SimKimAxisBuilder.hpp"
#endif
#if MERROW_CARRIES(SimKimJunctionSeedBuilder)
#include "toolpath/CamBuilder_SimKimJunctionSeedBuilder.hpp"
#endif
#if MERROW_CARRIES(SimKimComponentBuilder)
#include "toolpath/CamBuilder_SimKimComponentBuilder.hpp"
#endif
#if MERROW_CARRIES(SimulationOptionsBuilder)
#include "toolpath/CamBuilder_SimulationOptionsBuilder.hpp"
#endif
#if MERROW_CARRIES(TPTopolNode)
#include "toolpath/CamBuilder_TPTopolNode.hpp"
#endif
#if MERROW_CARRIES(TPTopolRoot)
#include "toolpath/CamBuilder_TPTopolRoot.hpp"
#endif
#if MERROW_CARRIES(ToolPath)
#include "toolpath/CamBuilder_ToolPath.hpp"
#endif
#if MERROW_CARRIES(ToolPathDivideBuilder)
#include "toolpath/CamBuilder_ToolPathDivideBuilder.hpp"
#endif
#if MERROW_CARRIES(ToolPathEditorBuilder)
#include "toolpath/CamBuilder_ToolPathEditorBuilder.hpp"
#endif
#if MERROW_CARRIES(ToolPathSplitBuilder)
#include "toolpath/CamBuilder_ToolPathSplitBuilder.hpp"
#endif
#if MERROW_CARRIES(ToolPathTiltBuilder)
#include "toolpath/CamBuilder_ToolPathTiltBuilder.hpp"
#endif
#if MERROW_CARRIES(TpeRangeSelectionBuilder)
#include "toolpath/CamBuilder_TpeRangeSelectionBuilder.hpp"
#endif
#if MERROW_CARRIES(TrimToolPathBuilder)
#include "toolpath/CamBuilder_TrimToolPathBuilder.hpp"
#endif
#if MERROW_CARRIES(VmExportBuilder)
#include "toolpath/CamBuilder_VmExportBuilder.hpp"
#endif
#include "trevalt/tool_path_edit.hpp"
#include "ulmark/journal_state.hpp"
#include "vetrix/kim.hpp"
#include "vetrix/sim_manager.hpp"
#include "vetrix/sim_options.hpp"
#include <algorithm>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

#if MERROW_CARRIES(OperationPathDisplayColorsBuilder)
// The rows of this file stand behind MERROW_CARRIES, the same condition as the include of their
// builder, so a build without the class neither names it nor registers a row for it.
const bool g_displayColors = mtest::random::Register({
    {"OperationPathDisplayColorsBuilder", &CB::OperationPathDisplayColorsBuilderClassId,
     [](Program& p) -> Object* {
         // The colours builder is taken from the live objects instead of being made for this one,
         // so several operation builders may share a single PathDisplayColors.
         return CB::OperationPathDisplayColorsBuilderFactory::Create(
             p.Live<CB::PathDisplayColors>(CB::PathDisplayColorsClassId));
     },
     {
         On<CB::OperationPathDisplayColorsBuilder>("GetPathDisplayColorsBuilder",
                                                   [](Program&, CB::OperationPathDisplayColorsBuilder* b) {
                                                       b->GetPathDisplayColorsBuilder();
                                                   }),
     }},
});
#endif

#if MERROW_CARRIES(OperationTransformBuilder)
// Operations of the program for a transformation, one to three, now and then none or null.
CB::OperationTransformBuilder* MakeOperationTransform(Program& p)
{
    // A null array with a count of 1 contradicts itself, so the factory must look at the pointer
    // and not just at the count. The return comes before any operation is drawn.
    if (p.Chance(5))
        return CB::OperationTransformBuilderFactory::Create(nullptr, 1);
    // All three places are filled whatever count follows, so the count of 1 to 3 on the next line
    // stays within the array. A count of 0 with a valid array comes in one call of twenty, and a
    // place may hold null or the same operation as another.
    PARAM* operations[3] = {p.Param(OPR::ClassId), p.Param(OPR::ClassId), p.Param(OPR::ClassId)};
    return CB::OperationTransformBuilderFactory::Create(operations, p.Chance(5) ? 0 : 1 + p.Pick(3));
}

const bool g_operationTransform = mtest::random::Register({
    {"OperationTransformBuilder", &CB::OperationTransformBuilderClassId,
     [](Program& p) -> Object* { return MakeOperationTransform(p); },
     {
         On<CB::OperationTransformBuilder>("SetKind", [](Program& p, CB::OperationTransformBuilder* b) {
             b->SetTransformType(p.Enum<JA_OPERATION_TRANSFORM_BUILDER_transform>(10));
             b->SetMotionType(p.Enum<JA_OPERATION_TRANSFORM_BUILDER_motion>(2));
             b->SetAngleMethod(p.Enum<JA_OPERATION_TRANSFORM_BUILDER_angle>(2));
             b->SetLineMethod(p.Enum<JA_OPERATION_TRANSFORM_BUILDER_line>(3));
             b->SetMoveCopyInstance(p.Enum<JA_OPERATION_TRANSFORM_BUILDER_result>(3));
             // Usually 0 to 3 copies, so a request for no copy is an ordinary case. The divisions
             // on the next line start at 1, which leaves a division by zero or a negative number
             // to the free integers in the other 30 of 100 draws.
             b->SetNumOfCopyInstance(p.Chance(70) ? p.Pick(4) : p.Int());
             b->SetDistanceAngleDivision(p.Chance(70) ? 1 + p.Pick(3) : p.Int());
         }),
         On<CB::OperationTransformBuilder>("SetValues", [](Program& p, CB::OperationTransformBuilder* b) {
             // All values are set whatever transform type is chosen at the time, so the builder
             // also holds numbers for types that are not active. SetKind may switch to such a type
             // later, and the stored numbers then come into use.
             b->SetDeltaXC(p.Double()), b->SetDeltaYC(p.Double()), b->SetDeltaZC(p.Double());
             b->SetScaleFactor(p.Double()), b->SetAngleValue(p.Double());
             b->SetArrayNumberAlongXC(p.Int()), b->SetArrayNumberAlongYC(p.Int());
             b->SetArrayOffsetXC(p.Double()), b->SetArrayOffsetYc(p.Double()), b->SetArrayAngle(p.Double());
             b->SetArrayCircularNumber(p.Int()), b->SetArrayCircularRadius(p.Double());
             b->SetArrayCircularStartAngle(p.Double()), b->SetArrayCircularIncrementAngle(p.Double());
             b->SetDeleteBuilder(p.Bool()), b->SetDeleteTransform(p.Bool());
         }),
         On<CB::OperationTransformBuilder>("SetPoints", [](Program& p, CB::OperationTransformBuilder* b) {
             // What the call makes is the caller's: the program deletes what the tree does not reach at the end.
             auto mine = [&](tag_t made) {
                 // Finds the object behind the new tag, hands it to the program and gives the tag
                 // back, so that a setter can take the made object within a single expression.
                 p.TakeOver(TAG_ask_pointer_of_tag(made)->AsTaggedObject());
                 return made;
             };
             // Each use of this lambda draws again, so the nine point setters get nine separate
             // choices: a new point at height zero in 60 of 100, else a tag of any object, which
             // need not be a point.
             auto point = [&] { return p.Chance(60) ? mine(HOST_create_point(p.Double(), p.Double(), 0)) : p.Tag(); };
             b->SetReferencePoint(point()), b->SetToPoint(point()), b->SetAnglePivotPoint(point());
             b->SetAngleStartPoint(point()), b->SetAngleEndPoint(point()), b->SetLineStartPoint(point());
             b->SetLineEndPoint(point()), b->SetLinePoint(point()), b->SetArrayOriginPoint(point());
             // The made direction, plane and coordinate systems have fixed values, while the other
             // half of the draws passes any tag. The two systems have the origins 0, 0, 0 and 1,
             // 2, 3, so a reposition between made ones has a real distance to cover.
             b->SetLineVector(p.Chance(50) ? mine(HOST_create_direction({0, 0, 0}, {1, 0, 0})) : p.Tag());
             b->SetPlane(p.Chance(50) ? mine(HOST_create_plane({0, 0, 0}, {0, 0, 1})) : p.Tag());
             b->SetRepositionFromCSYS(p.Chance(50) ? mine(HOST_create_csys({0, 0, 0})) : p.Tag());
             b->SetRepositionToCSYS(p.Chance(50) ? mine(HOST_create_csys({1, 2, 3})) : p.Tag());
             // The selection may be missing, hence the test. The end point has 1 as its second
             // coordinate, so the line has a length even when the random coordinate is 0; the pick
             // point lies on the first axis and need not be on the line.
             if (SELECT_OBJECT* line = b->GetLineSelection()) {
                 const double start[3] = {0, 0, 0}, end[3] = {p.Double(), 1, 0}, pick[3] = {p.Double(), 0, 0};
                 line->set_object(p.Chance(60) ? mine(HOST_create_line(start, end)) : p.Tag());
                 line->set_pick_point(pick);
             }
         }),
         On<CB::OperationTransformBuilder>("CreatesSome", [](Program& p, CB::OperationTransformBuilder*) {
             // Sets up the host alone; the builder is not touched, and the effect shows when a
             // later call carries out a transform. The list is empty in half of the calls and
             // whenever there is no operation, and otherwise names one operation that the program
             // already has.
             PARAM* made = p.Param(OPR::ClassId);
             HOST_script_transform_creates(p.Chance(50) || !made ? std::vector<tag_t>{}
                                                                 : std::vector<tag_t>{made->GetObjectTag()});
         }),
         On<CB::OperationTransformBuilder>("GetCommittedObjects", [](Program&, CB::OperationTransformBuilder* b) {
             int count = 0;
             // The returned array is the caller's to free, which is done at once. The count is
             // needed as an output only and is not read.
             SM_free(b->GetCommittedObjects(&count));
         }),
         On<CB::OperationTransformBuilder>("DeleteTransform", [](Program& p, CB::OperationTransformBuilder* b) {
             // The length is asked first, so GetParamObject(0) is not called on an empty list. The
             // cast to OPR two lines below is covered by the class test, since the list may hold
             // other kinds of PARAM.
             if (PARAM* o = b->GetParamObjectListLength() ? b->GetParamObject(0) : nullptr)
                 if (p.Chance(50) && VORN::OM::IsSubClass(o->GetClassId(), OPR::ClassId)) {
                     // An identity matrix except for its fourth entry: a draw of 5 makes the first
                     // four entries 1, 0, 0, 5. The operation thus has a matrix of its own before
                     // its transform is deleted, in about half of the cases where it is an
                     // operation.
                     const double moved[16] = {1, 0, 0, p.Double(), 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
                     HOST_set_operation_matrix(static_cast<OPR*>(o), moved);
                 }
             // The answer is dropped and the deletion follows in any case, so DeleteTransform has
             // to deal with the state in which deletion is not possible.
             b->CanDeleteTransform();
             b->DeleteTransform();
         }),
         On<CB::OperationTransformBuilder>("Getters", [](Program& p, CB::OperationTransformBuilder* b) {
             b->GetLineSelection(), b->GetNewParamObjectListLength(), b->CanDeleteBuilder(), b->HasDeleteTransform();
             // The length is tested before it is given to Pick, which would otherwise have to draw
             // from an empty range. With a length of 2 the index is 0 or 1.
             if (b->GetNewParamObjectListLength())
                 b->GetNewParamObject(p.Pick(b->GetNewParamObjectListLength()));
         }),
     }},
});
#endif

#if MERROW_CARRIES(Page)
// Pages of the program's tool paths, and the calls of a page standing in a chain of events.
const bool g_toolPathPages = mtest::random::Register({
    {"Page", &CB::PageClassId,
     [](Program& p) -> Object* {
         // Page numbers are 1, 2 or 3 in four of five draws and a free integer otherwise. The tool
         // path comes from the live ones, so several pages may stand for the same path and even
         // the same number.
         return CB::PageFactory::Create(p.Live<CB::ToolPath>(CB::ToolPathClassId), p.Chance(80) ? 1 + p.Pick(3) : p.Int());
     },
     {
         On<CB::Page>("Names", [](Program&, CB::Page* b) {
             // Both name calls write into the same buffer, the second over the first, and nothing
             // reads it afterwards. Its length is the room those calls must stay within, and the
             // topology rows use the same length.
             char name[134];
             b->GetSubopName(name), b->GetSmallIconName(name);
             b->GetContainer(), b->GetNumber(), b->IsContainer(), b->CanAnimate(), b->CanBeDeleted();
         }),
         On<CB::Page>("SetNumber", [](Program& p, CB::Page* b) { b->SetNumber(p.Int()); }),
         On<CB::Page>("Link", [](Program& p, CB::Page* b) {
             // Links are set one side at a time: nothing here sets the matching link in the event,
             // so a page may name a neighbour that does not name it back. A null neighbour in one
             // call of five ends the chain on that side.
             auto* event = p.Live<PATH_event>(PATH_event::ClassId);
             if (p.Bool())
                 b->SetNextSubop(p.Chance(80) ? event : nullptr);
             else
                 b->SetPreviousSubop(p.Chance(80) ? event : nullptr);
             b->GetNextSubop(), b->GetPreviousSubop();
         }),
         On<CB::Page>("Append", [](Program& p, CB::Page* b) {
             b->AppendSubop(p.Live<PATH_event>(PATH_event::ClassId));
         }),
         On<CB::Page>("Ends", [](Program& p, CB::Page* b) {
             // First and last are set in separate calls from any live event, so the two ends need
             // not belong to one chain, and one may be set while the other is not. Both are read
             // after each set.
             auto* event = p.Live<PATH_event>(PATH_event::ClassId);
             p.Bool() ? b->SetFirstSubop(event) : b->SetLastSubop(event);
             b->GetFirstSubop(), b->GetLastSubop();
         }),
         On<CB::Page>("Count", [](Program& p, CB::Page* b) {
             b->GetSubopCount();
             // The count is overwritten with a free integer just before the list is asked for, so
             // GetSubops runs with a stored count that need not match the events in the chain.
             b->SetSubopCount(p.Int());
             Cam::ISubop** subops = nullptr;
             // The array is the caller's and is freed here; the pointer starts as null so that it
             // has a defined value if the call writes nothing. Only the array goes, not the events
             // it names.
             b->GetSubops(&subops);
             SM_free(subops);
         }),
         On<CB::Page>("TreeItem", [](Program& p, CB::Page* b) {
             // The variable is static because the page may hold on to the address after the call
             // has returned. Its address alone serves as the item, and its value has no part in
             // the call.
             static int item;
             b->SetTlItem(p.Bool() ? &item : nullptr);
             b->GetTlItem();
         }),
         On<CB::Page>("Unchanging", [](Program&, CB::Page* b) {
             // These calls get zero counts and null pointers, so they must accept empty input.
             // DeleteSubop stands among them, and the page is used again by the next statement, so
             // it must not destroy the page.
             b->SetSubops(0, nullptr), b->InsertSubop(nullptr, nullptr), b->DeleteSubop();
             b->PrepareToRemove(0, nullptr);
         }),
     }},
});
#endif

// Divide, split and tilt of a path, and the gouge-check settings.
#if MERROW_CARRIES(ToolPathTiltBuilder)
CB::InheritableToolDepBuilder* RandomPathEditValue(Program& p)
{
    // Of 100 draws 20 give null. Of the other 80, half look for a live builder, so about 40 share
    // one and 40 make a new one; if none is live, all 80 make a new one. A shared builder may
    // already serve another clearance of the same path builder.
    if (p.Chance(20))
        return nullptr;
    if (p.Chance(50))
        if (auto* live = p.Live<CB::InheritableToolDepBuilder>(CB::InheritableToolDepBuilderClassId))
            return live;
    return CB::InheritableToolDepBuilderFactory::Create(p.Param(OPR::ClassId), 7425);
}
#endif

#if MERROW_CARRIES(GougeCheckBuilder)
CB::GougeCheckBuilder* MakeGougeCheckBuilder(Program& p)
{
    std::vector<PARAM*> objects;
    // Fills one to three places, each null in one case of ten, and the upper bound is drawn once
    // when the loop starts. The factory thus gets null entries inside a valid array as well as the
    // null array further down.
    for (int i = 0, n = 1 + p.Pick(3); i < n; ++i)
        objects.push_back(p.Chance(90) ? p.Param() : nullptr);
    if (p.Chance(5))
        return CB::GougeCheckBuilderFactory::Create(nullptr, 1);
    // The true size goes with the array except in one call of twenty, where the count is 0
    // although the array has entries. No count here is larger than the array, as the factory has
    // no means to notice that.
    return CB::GougeCheckBuilderFactory::Create(objects.data(), p.Chance(5) ? 0 : static_cast<int>(objects.size()));
}
#endif

// One registration holds up to four rows, each behind the condition of its own builder. With none
// of them carried the list is empty and Register still runs.
const bool g_pathEdits = mtest::random::Register({
#if MERROW_CARRIES(ToolPathDivideBuilder)
    {"ToolPathDivideBuilder", &CB::ToolPathDivideBuilderClassId,
     [](Program& p) -> Object* { return CB::ToolPathDivideBuilderFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::ToolPathDivideBuilder>("SetValues", [](Program& p, CB::ToolPathDivideBuilder* b) {
             // Types 0 to 2 come in 70 of 100 draws and free integers in the rest. The limits are
             // set together with the type, whichever limit that type goes by.
             b->SetDivideType(p.Chance(70) ? p.Pick(3) : p.Int());
             b->SetTimeLimit(p.Double()), b->SetDistanceLimit(p.Double()), b->SetTolerancePercent(p.Double());
             b->SetClearancePlane(p.Tag()), b->SetUnloadOnDestroy(p.Bool());
         }),
#if !MERROW_OLDER_BUILD
         On<CB::ToolPathDivideBuilder>("DivideEvents", [](Program& p, CB::ToolPathDivideBuilder* b) {
             // Index gets n + 1 so that the place after the last event can be drawn: with two
             // events that is index 2. The count is asked for again before GetDivideEvent, as the
             // set and the removal in between may have changed it.
             const int n = b->GetNumberOfDivideEvents();
             b->SetDivideEvent(p.Index(n + 1), p.Chance(50) ? p.Pick(4) : p.Int());
             b->RemoveDivideEvent(p.Pick(4));
             b->GetDivideEvent(p.Index(b->GetNumberOfDivideEvents()));
         }),
         On<CB::ToolPathDivideBuilder>("GetAllDivideEvents", [](Program& p, CB::ToolPathDivideBuilder* b) {
             int count = 0;
             // The array is freed at once, as it belongs to the caller. The list is emptied only
             // after that and in one call of five, so events can gather over several calls before
             // they are cleared.
             SM_free(b->GetAllDivideEvents(&count));
             if (p.Chance(20))
                 b->ClearDivideEvents();
         }),
         On<CB::ToolPathDivideBuilder>("SetToolPathBuilder", [](Program& p, CB::ToolPathDivideBuilder* b) {
             b->SetToolPathBuilder(p.Chance(30) ? nullptr : p.Live<CB::ToolPath>(CB::ToolPathClassId));
             b->GetToolPathBuilder();
         }),
#endif
         On<CB::ToolPathDivideBuilder>("ResetData", [](Program&, CB::ToolPathDivideBuilder* b) { b->ResetData(); }),
         On<CB::ToolPathDivideBuilder>("SetParamObject", [](Program& p, CB::ToolPathDivideBuilder* b) {
             // Puts another operation under a builder that may already hold values for the one it
             // was made with. The later calls then work on old values with a new operation, or
             // with none if the program has no operation to give.
             b->SetParamObject(p.Param(OPR::ClassId));
         }),
         On<CB::ToolPathDivideBuilder>("Getters", [](Program&, CB::ToolPathDivideBuilder* b) {
             b->GetStartOfPathBuilder(), b->GetEndOfPathBuilder(), b->GetClearancePlane();
             b->GetUnloadOnDestroy(), b->GetParamObject();
         }),
     }},
#endif
#if MERROW_CARRIES(ToolPathSplitBuilder)
    {"ToolPathSplitBuilder", &CB::ToolPathSplitBuilderClassId,
     [](Program& p) -> Object* { return CB::ToolPathSplitBuilderFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::ToolPathSplitBuilder>("SetValues", [](Program& p, CB::ToolPathSplitBuilder* b) {
             b->SetSplitType(p.Int()), b->SetTransferUsingType(p.Int()), b->SetTransferType(p.Int());
             b->SetUnloadOnDestroy(p.Bool());
         }),
         On<CB::ToolPathSplitBuilder>("ResetData", [](Program&, CB::ToolPathSplitBuilder* b) { b->ResetData(); }),
         On<CB::ToolPathSplitBuilder>("GetToolPathSplitHeightBuilder", [](Program& p, CB::ToolPathSplitBuilder* b) {
             // The height has a builder of its own, which is asked for each time and tested for
             // null, since there may be none. The value goes into that builder and not through a
             // setter of the split builder.
             if (CB::InheritableToolDepBuilder* height = b->GetToolPathSplitHeightBuilder())
                 height->SetValue(p.Double());
         }),
         On<CB::ToolPathSplitBuilder>("SetParamObject", [](Program& p, CB::ToolPathSplitBuilder* b) {
             b->SetParamObject(p.Param(OPR::ClassId));
         }),
     }},
#endif
#if MERROW_CARRIES(ToolPathTiltBuilder)
    {"ToolPathTiltBuilder", &CB::ToolPathTiltBuilderClassId,
     [](Program& p) -> Object* { return CB::ToolPathTiltBuilderFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::ToolPathTiltBuilder>("SetAngles", [](Program& p, CB::ToolPathTiltBuilder* b) {
             // Pick(200) gives whole numbers from 0 to 199, so angles beyond 180 are drawn along
             // with usual ones. The other half takes any double, and the two angles are
             // independent of each other.
             b->SetMaxTiltAngle(p.Chance(50) ? p.Pick(200) : p.Double());
             b->SetMaxToolAxisChange(p.Chance(50) ? p.Pick(200) : p.Double());
             b->SetUnloadOnDestroy(p.Bool());
         }),
         On<CB::ToolPathTiltBuilder>("SetValueBuilders", [](Program& p, CB::ToolPathTiltBuilder* b) {
             // One of the four values is replaced in each call while the other three keep what
             // they had. After a few calls a builder holds a mixture of null, shared and new value
             // builders.
             switch (p.Pick(4)) {
             case 0: b->SetFanDis(RandomPathEditValue(p)); break;
             case 1: b->SetMinHolderClearance(RandomPathEditValue(p)); break;
             case 2: b->SetMinShankClearance(RandomPathEditValue(p)); break;
             default: b->SetMinNeckClearance(RandomPathEditValue(p)); break;
             }
         }),
         On<CB::ToolPathTiltBuilder>("ResetData", [](Program&, CB::ToolPathTiltBuilder* b) { b->ResetData(); }),
         On<CB::ToolPathTiltBuilder>("SetParamObject", [](Program& p, CB::ToolPathTiltBuilder* b) {
             b->SetParamObject(p.Param(OPR::ClassId));
         }),
         On<CB::ToolPathTiltBuilder>("Getters", [](Program&, CB::ToolPathTiltBuilder* b) {
             b->GetFanDis(), b->GetMinHolderClearance(), b->GetMinShankClearance(), b->GetMinNeckClearance();
             b->GetParamObject(), b->GetUnloadOnDestroy();
         }),
     }},
#endif
#if MERROW_CARRIES(GougeCheckBuilder)
    {"GougeCheckBuilder", &CB::GougeCheckBuilderClassId, [](Program& p) -> Object* { return MakeGougeCheckBuilder(p); },
     {
         On<CB::GougeCheckBuilder>("SetSettings", [](Program& p, CB::GougeCheckBuilder* b) {
             b->SetCheckCollision(p.Bool()), b->SetPauseOnFirstGouge(p.Bool()), b->SetStopLimitReached(p.Bool());
             // Half of the limits are 0 to 4, small enough for a check to reach them, with 0 as
             // the edge case. The rest are free integers, negative ones included.
             b->SetMaxLimit(p.Chance(50) ? p.Pick(5) : p.Int());
         }),
         On<CB::GougeCheckBuilder>("Commit", [](Program&, CB::GougeCheckBuilder* b) { b->Commit(); }),
         On<CB::GougeCheckBuilder>("Reset", [](Program&, CB::GougeCheckBuilder* b) { b->Reset(); }),
         On<CB::GougeCheckBuilder>("GetObjects", [](Program& p, CB::GougeCheckBuilder* b) {
             // The index for GetParamObject is drawn from the length at this moment and not from
             // the count the builder was made with, since null or refused entries may have made
             // the list shorter.
             b->GetObjects();
             b->GetParamObject(p.Index(b->GetParamObjectListLength()));
         }),
     }},
#endif
});

// Simulation options and the collision configuration, over the kinematic model of the work part: now and then
// without machine model, now and then with components for the pairs to name.
#if MERROW_CARRIES(SimulationOptionsBuilder) || MERROW_CARRIES(CollisionConfigurationBuilder) || MERROW_CARRIES(IsvControlPanelBuilder) || MERROW_CARRIES(SimKimComponentBuilder)
tag_t RandomSimulationModel(Program& p)
{
    // One call in ten returns a tag of any object, so the callers also get something that is no
    // simulation model.
    if (p.Chance(10))
        return p.Tag();
    const tag_t part = CONTEXT_ask_work_part();
    // The model must be set before HOST_kim_model is asked for it. The same part is used each
    // time, so builders made by several calls work on one model, and a later call may change the
    // machine state or add components under a builder that is already live.
    HOST_set_kim_model(part, true);
    SIM_KIM_model* model = HOST_kim_model(part);
    p.TakeOver(model); // the model is an object of the part
    // The machine is drawn anew in each call, so a model that had one can lose it again: 15 of 100
    // calls leave the model without.
    HOST_set_kim_machine(model, p.Chance(85));
    // The component is named SPINDLE or TABLE, two of the names that RandomCollisionObjectName
    // draws, so a pair can name something that exists. Name and class are separate draws, so
    // either name comes with class 2 or 32.
    if (p.Chance(30))
        HOST_add_machine_component(model, p.Bool() ? "SPINDLE" : "TABLE", p.Bool() ? 2 : 32);
    return model->GetObjectTag();
}
#endif

#if MERROW_CARRIES(CollisionPairBuilder)
// Mixes fixed names with free text. SPINDLE and TABLE match the components that
// RandomSimulationModel adds, and the last entry is there for its length. The Pick(8) below must
// follow the number of entries in the table.
const char* RandomCollisionObjectName(Program& p)
{
    static const char* const names[] = {"None", "_TOOL", "_PART", "Tool", "SPINDLE", "TABLE", "",
                                        "A NAME OF FORTY BYTES, TOO LONG FOR ITS FIELD"};
    return p.Chance(70) ? names[p.Pick(8)] : p.Text();
}
#endif

#if MERROW_CARRIES(SimulationOptionsBuilder) || MERROW_CARRIES(CollisionConfigurationBuilder) || MERROW_CARRIES(CollisionPairBuilder)
const bool g_simulationOptions = mtest::random::Register({
#if MERROW_CARRIES(SimulationOptionsBuilder)
    {"SimulationOptionsBuilder", &CB::SimulationOptionsBuilderClassId,
     [](Program& p) -> Object* {
         // The model is prepared while the arguments are worked out, so it stands before the
         // factory runs. The dialog type and the last argument are drawn apart from it, and each
         // of them occurs with and without a machine.
         return CB::SimulationOptionsBuilderFactory::Create(
             RandomSimulationModel(p), p.Enum<JA_SIMULATION_OPTIONS_BUILDER_DialogType>(4), p.Pick(3));
     },
     {
         On<CB::SimulationOptionsBuilder>("SetOptions", [](Program& p, CB::SimulationOptionsBuilder* b) {
             // Every option is set in one call, each from its own draw, so combinations occur that
             // a dialog might not offer, such as a stop on collision while the collision check is
             // off. Sizes, colours and times are free numbers.
             b->SetEnableDisplay(p.Enum<JA_SIMULATION_OPTIONS_BUILDER_Enable>(2));
             b->SetDisplayStationary(p.Enum<JA_SIMULATION_OPTIONS_BUILDER_Stationary>(2));
             b->SetEnableCollision(p.Enum<JA_SIMULATION_OPTIONS_BUILDER_Enable>(2));
             b->SetEnableIpw(p.Enum<JA_SIMULATION_OPTIONS_BUILDER_IpwEnable>(2));
             b->SetIpwResolution(p.Enum<JA_SIMULATION_OPTIONS_BUILDER_Resolution>(4));
             b->SetAnimationAccuracy(p.Enum<JA_SIMULATION_OPTIONS_BUILDER_Accuracy>(2));
             b->SetHistoryBuffer(p.Int()), b->SetStopOnHistoryBuffer(p.Bool()), b->SetIpwColor(p.Int());
             b->SetTranslucencyValue(p.Int()), b->SetSaveAsPartfile(p.Bool()), b->SetCheckToolHolder(p.Bool());
             b->SetStopOnRapidCut(p.Bool()), b->SetMaxLengthIncr(p.Double()), b->SetMaxAngularIncr(p.Double());
             b->SetDisplayByTime(p.Bool()), b->SetMinSimulationTime(p.Double()), b->SetChordalTolerance(p.Double());
             b->SetGougeTolerance(p.Double()), b->SetStopOnCollision(p.Bool()), b->SetStopOnLimitViolation(p.Bool());
             b->SetCacheNcProgram(p.Bool()), b->SetInterpretContactContour(p.Bool());
         }),
         On<CB::SimulationOptionsBuilder>("Commit", [](Program& p, CB::SimulationOptionsBuilder* b) {
             // Changes the record behind the builder's back, through the pointer it gives out, so
             // the commit finds a driver type of 0 to 2 that no setter has seen. Without a record,
             // or in 70 of 100 calls, the commit runs on the builder's own state.
             if (Sim::SIM_sim_opt_data_t* record = b->GetSimOptData(); record && p.Chance(30))
                 record->driverType = p.Pick(3); // as the control panel changes it
             b->commit();
         }),
         // Only its own: the configuration edits the record's collision options and goes with the record.
         On<CB::SimulationOptionsBuilder>("SetCollisionConfigurationBuilder",
                                          [](Program&, CB::SimulationOptionsBuilder* b) {
                                              // The setter gets the pointer it already holds. It
                                              // must keep the object in that case: if it deleted
                                              // the old one before storing the new, it would store
                                              // a pointer to a deleted configuration.
                                              b->SetCollisionConfigurationBuilder(b->GetCollisionConfigurationBuilder());
                                          }),
         On<CB::SimulationOptionsBuilder>("Getters", [](Program&, CB::SimulationOptionsBuilder* b) {
             b->GetEnableDisplay(), b->GetDisplayStationary(), b->GetEnableCollision(), b->GetEnableIpw();
             b->GetIpwResolution(), b->GetAnimationAccuracy(), b->GetSimKimMain(), b->GetSimOptData();
         }),
     }},
#endif
#if MERROW_CARRIES(CollisionConfigurationBuilder)
    {"CollisionConfigurationBuilder", &CB::CollisionConfigurationBuilderClassId,
     [](Program& p) -> Object* {
         // Options only the options builder's own configuration edits: a record lives as long as its builder.
         return CB::CollisionConfigurationBuilderFactory::Create(RandomSimulationModel(p), nullptr);
     },
     {
         On<CB::CollisionConfigurationBuilder>("AddPair", [](Program& p, CB::CollisionConfigurationBuilder* b) {
             // One pair in five is a live one, which may already stand in this list or in that of
             // another configuration. Lists may therefore share a pair or hold it twice, and a
             // change to it shows in each of them.
             CB::CollisionPairBuilder* pair = p.Chance(80)
                                                  ? CB::CollisionPairBuilderFactory::Create()
                                                  : p.Live<CB::CollisionPairBuilder>(CB::CollisionPairBuilderClassId);
             // List and pair are both tested, as either can be missing. The pair is appended to
             // the list itself, without a call of the builder, so the builder learns of it when it
             // next goes through its list, as a commit may do.
             if (UICOMPJA_list* list = b->GetList(); list && pair)
                 list->append(pair);
         }),
         On<CB::CollisionConfigurationBuilder>("Commit", [](Program&, CB::CollisionConfigurationBuilder* b) {
             b->commit();
         }),
         On<CB::CollisionConfigurationBuilder>("SetCollisionOptData",
                                               [](Program& p, CB::CollisionConfigurationBuilder* b) {
                                                   // Either clears the options or hands back the
                                                   // pointer the builder already has. No record of
                                                   // another builder is offered here, since the
                                                   // configuration would then keep a pointer that ends
                                                   // with that builder.
                                                   b->SetCollisionOptData(p.Chance(50) ? nullptr
                                                                                       : b->GetCollisionOptData());
                                               }),
         On<CB::CollisionConfigurationBuilder>("Getters", [](Program&, CB::CollisionConfigurationBuilder* b) {
             b->GetList(), b->GetSimKimMain();
         }),
     }},
#endif
#if MERROW_CARRIES(CollisionPairBuilder)
    {"CollisionPairBuilder", &CB::CollisionPairBuilderClassId,
     [](Program&) -> Object* { return CB::CollisionPairBuilderFactory::Create(); },
     {
         On<CB::CollisionPairBuilder>("SetObjects", [](Program& p, CB::CollisionPairBuilder* b) {
             b->SetFirstObjectFilter(p.Enum<JA_COLLISION_PAIR_BUILDER_filter>(3));
             b->SetSecondObjectFilter(p.Enum<JA_COLLISION_PAIR_BUILDER_filter>(3));
             // Filter and name are drawn independently, so a filter may stand beside a name that
             // does not suit it. Both sides use the same source of names, and the pair can name
             // the same object twice.
             b->SetFirstObjectName(RandomCollisionObjectName(p));
             b->SetSecondObjectName(RandomCollisionObjectName(p));
             b->GetFirstObjectFilter(), b->GetSecondObjectFilter(), b->GetFirstObjectName(), b->GetSecondObjectName();
         }),
         On<CB::CollisionPairBuilder>("SetValues", [](Program& p, CB::CollisionPairBuilder* b) {
             b->SetCollisionClearance(p.Double()), b->SetCollisionEnable(p.Bool()), b->SetPosition(p.Int());
             // The address of the collision part is formed only when there is a record, since
             // taking it through a null pointer is undefined. No options builder and a builder
             // without a record both end in null.
             auto* options = p.Live<CB::SimulationOptionsBuilder>(CB::SimulationOptionsBuilderClassId);
             Sim::SIM_sim_opt_data_t* record = options ? options->GetSimOptData() : nullptr;
             b->SetCollisionOptData(record ? &record->collision : nullptr); // kept, never read by the pair
         }),
         On<CB::CollisionPairBuilder>("Commit", [](Program&, CB::CollisionPairBuilder* b) { b->commit(); }),
     }},
#endif
});
#endif

#if MERROW_CARRIES(SimDebugBuilder)
// The simulation debug switches.
const bool g_simDebugSwitches = mtest::random::Register({
    {"SimDebugBuilder", &CB::SimDebugBuilderClassId, [](Program&) -> Object* { return CB::SimDebugBuilderFactory::Create(); },
     {
         On<CB::SimDebugBuilder>("SetDriver", [](Program& p, CB::SimDebugBuilder* b) {
             b->SetDriver(p.Enum<JA_SIM_DEBUG_BUILDER_DriverType>(3));
         }),
         On<CB::SimDebugBuilder>("SetFlags", [](Program& p, CB::SimDebugBuilder* b) {
             // Each switch has its own draw, so a builder can have any mixture of them. Nothing
             // shows until CommitTo is called, if that is where the builder passes its switches
             // on; until then the calls just overwrite one another.
             b->SetDisplayMomEvent(p.Bool()), b->SetShowPartAndTipJunctions(p.Bool()), b->SetGenerateSpinningTools(p.Bool());
             b->SetUseHybridGougeChecker(p.Bool()), b->SetUseMtbOldDialogs(p.Bool()), b->SetUseFastTicker(p.Bool());
             b->SetPrintOutTags(p.Bool()), b->SetPrintOutTraceSerialNumbers(p.Bool());
             b->SetPrintOutTimesInPerformanceTrace(p.Bool());
         }),
         On<CB::SimDebugBuilder>("SetTraces", [](Program& p, CB::SimDebugBuilder* b) {
             b->SetTraceButtonDown(p.Bool()), b->SetTraceVcr(p.Bool()), b->SetTraceIpw(p.Bool());
             // The thirteen traces are drawn one by one like the flags above, so detailed traces
             // may be on while the trace they belong to is off.
             b->SetTracePerformance(p.Bool()), b->SetTraceCollision(p.Bool()), b->SetTraceGouge(p.Bool());
             b->SetTraceHighlighting(p.Bool()), b->SetTraceDetails(p.Bool()), b->SetTracePisv(p.Bool());
             b->SetTraceSpinning(p.Bool()), b->SetTraceKinematicModel(p.Bool()), b->SetTraceEvent(p.Bool());
             b->SetTraceLineServer(p.Bool());
         }),
         On<CB::SimDebugBuilder>("SetDump", [](Program& p, CB::SimDebugBuilder* b) {
             b->SetDump(p.Enum<JA_SIM_DEBUG_BUILDER_DumpType>(6));
         }),
         On<CB::SimDebugBuilder>("SetDumpOutput", [](Program& p, CB::SimDebugBuilder* b) {
             b->SetDumpOutput(p.Enum<JA_SIM_DEBUG_BUILDER_OutputType>(5));
         }),
         On<CB::SimDebugBuilder>("SetDumpToFileName", [](Program& p, CB::SimDebugBuilder* b) {
             // The text is free and need not be a usable file name. It is read back right after
             // the set, while the dump type and the output come from other calls, so a file name
             // may be present although no dump goes to a file.
             b->SetDumpToFileName(p.Text());
             b->GetDumpToFileName();
         }),
         On<CB::SimDebugBuilder>("SetKinematicModelType", [](Program& p, CB::SimDebugBuilder* b) {
             b->SetKinematicModelType(p.Enum<JA_SIM_DEBUG_BUILDER_KinematicModelType>(4));
         }),
         On<CB::SimDebugBuilder>("ShowKinematicModelState",
                                 [](Program&, CB::SimDebugBuilder* b) { b->ShowKinematicModelState(); }),
         On<CB::SimDebugBuilder>("CommitTo", [](Program&, CB::SimDebugBuilder* b) { b->CommitTo(); }),
     }},
});
#endif

#if MERROW_CARRIES(IsvControlPanelBuilder)
// The simulation panel, over a manager the host makes ready (now and then not, or with controller emulation).
CB::IsvControlPanelBuilder* MakeIsvControlPanel(Program& p)
{
    // Describes the first manager in full: ready and with a player nine times in ten, with
    // controller emulation three times in ten. The active flag is drawn without regard to
    // emulation, so it may be set where there is none.
    HOST_SimManagerScript script;
    script.ready = p.Chance(90);
    script.player = p.Chance(90);
    script.ipwCore = p.Chance(80);
    script.controllerEmulation = p.Chance(30);
    script.controllerActive = p.Bool();
    // Two managers are scripted, the second with its ready flag alone and the other fields as they
    // start. This has to come before the factory, since the panel is made over the managers the
    // host has ready at that point.
    HOST_script_sim_managers({script, {.ready = p.Chance(70)}});
    HOST_set_ipw_generation_status(p.Chance(20) ? -3 : p.Pick(3));
    std::vector<unsigned int> operations;
    // Asks for none, one or two operations and leaves out the null ones, so the list may be
    // shorter than n. With n = 2 and no operation in the program it is empty.
    for (int i = 0, n = p.Pick(3); i < n; ++i)
        if (PARAM* o = p.Param(OPR::ClassId))
            operations.push_back(o->GetObjectTag());
    // The count is taken from the list itself, so it always fits the array. For an empty list it
    // is 0, and data() may then be null. The list is local and ends with this function, so the
    // panel must not keep the pointer to it.
    return CB::IsvControlPanelBuilderFactory::Create(
        RandomSimulationModel(p), p.Enum<JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType>(3),
        static_cast<int>(operations.size()), operations.data(), p.Pick(4), p.Chance(20) ? "program.ptp" : p.Text());
}

SV_step_dir_t RandomStepDirection(Program& p) { return p.Bool() ? SV_STEP_FORWARD : SV_STEP_BACKWARD; }

const bool g_isvControlPanel = mtest::random::Register({
    {"IsvControlPanelBuilder", &CB::IsvControlPanelBuilderClassId,
     [](Program& p) -> Object* { return MakeIsvControlPanel(p); },
     {
         On<CB::IsvControlPanelBuilder>("Playback", [](Program& p, CB::IsvControlPanelBuilder* b) {
             // One kind of movement for each call. Times are free doubles, so negative ones and
             // ones past the end of the program reach PlayToTime and JumpToTime.
             switch (p.Pick(6)) {
             case 0: b->Play(RandomStepDirection(p)); break;
             case 1: b->SingleStep(RandomStepDirection(p)); break;
             case 2: b->StepNextOperation(RandomStepDirection(p)); break;
             case 3: b->PlayToTime(p.Double()); break;
             case 4: b->JumpToTime(p.Double()); break;
             default:
                 HOST_set_details_time(3, p.Chance(50) ? -1.0 : p.Double());
                 b->JumpToDetailsLine(p.Chance(50) ? 3 : p.Int());
                 break;
             }
         }),
         On<CB::IsvControlPanelBuilder>("Displays", [](Program& p, CB::IsvControlPanelBuilder* b) {
             // Draws the status again, -3 in one call of five and 0 to 2 otherwise, because the
             // calls below show and generate the workpiece and should not run under the same
             // answer that held when the panel was made.
             HOST_set_ipw_generation_status(p.Chance(20) ? -3 : p.Pick(3));
             b->ShowToolPath(p.Bool()), b->ShowIpw(p.Bool()), b->GenerateIpw();
             // The slider positions go from 0 to 2 here and from 0 to 9 on the next line, each
             // with 30 of 100 free integers, so the panel has to deal with positions outside its
             // range.
             b->UpdateSingleStep(p.Chance(70) ? p.Pick(3) : p.Int());
             b->UpdateAnimationSpeed(p.Chance(70) ? p.Pick(10) : p.Int());
         }),
         On<CB::IsvControlPanelBuilder>("CreateSimManager", [](Program& p, CB::IsvControlPanelBuilder* b) {
             // Now and then no manager at all: the panel then destroys itself.
             HOST_script_sim_managers({{.ready = p.Chance(80)}, {.ready = p.Chance(80)}});
             // Has to stay the last statement that uses b: the panel may no longer exist when the
             // call returns. The driver type is cast from 0 to 2.
             b->CreateSimManager(static_cast<Sim::SimManager::DriverType>(p.Pick(3)));
         }),
         On<CB::IsvControlPanelBuilder>("DeleteSimManager", [](Program&, CB::IsvControlPanelBuilder* b) {
             b->DeleteSimManager();
         }),
         On<CB::IsvControlPanelBuilder>("SetDriverType", [](Program& p, CB::IsvControlPanelBuilder* b) {
             b->SetDriverType(p.Enum<JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType>(3));
         }),
         On<CB::IsvControlPanelBuilder>("ApplySimulationOptions", [](Program& p, CB::IsvControlPanelBuilder* b) {
             // Journal state and printing are set before the options are applied, so that the call
             // runs with and without a journal. Nothing puts them back here, and later calls find
             // them as this one left them.
             HOST_set_journal_state(false, p.Bool(), false);
             HOST_set_journal_printing(p.Bool());
             b->ApplySimulationOptions();
         }),
         On<CB::IsvControlPanelBuilder>("Controller", [](Program& p, CB::IsvControlPanelBuilder* b) {
             b->IsZORVMode();
             // One of the three resets follows, whatever the mode question answered and whether or
             // not the manager has a controller, so each reset must cope with a panel that has
             // none.
             switch (p.Pick(3)) {
             case 0: b->NcReset(); break;
             case 1: b->NcPartReset(); break;
             default: b->NcFastReset(); break;
             }
         }),
         On<CB::IsvControlPanelBuilder>("Setters", [](Program& p, CB::IsvControlPanelBuilder* b) {
             b->SetShowStatusTime(p.Bool()), b->SetShowStatusTool(p.Bool()), b->SetShowStatusSpeed(p.Bool());
             b->SetShowStatusFeedRate(p.Bool()), b->SetShowStatusSurfaceSpeed(p.Bool());
             b->SetShowStatusMaxSpindleSpeed(p.Bool()), b->SetShowStatusCoolant(p.Bool());
             b->SetShowStatusCutcom(p.Bool()), b->SetShowMachineCoordinatesGroup(p.Bool());
             b->SetShowNcProgramGroup(p.Bool()), b->SetShowDetailsGroup(p.Bool()), b->SetShowIpw(p.Bool());
             b->SetShowToolPath(p.Bool()), b->SetSingleStep(p.Int()), b->SetAnimationSpeed(p.Int());
             b->SetFilename(p.Text());
         }),
         // Only their own: the options and the debug switches are the panel's.
         On<CB::IsvControlPanelBuilder>("SubBuilders", [](Program&, CB::IsvControlPanelBuilder* b) {
             // Both setters get the pointer the panel already has and must leave that object
             // alive. The getters that follow would otherwise run over a panel whose sub-builders
             // are gone.
             b->SetSimOptionsBuilder(b->GetSimOptionsBuilder());
             b->SetSimDebugBuilder(b->GetSimDebugBuilder());
             b->GetSimManager(), b->GetSimKimMain(), b->GetDriverType(), b->GetFilename();
         }),
     },
     {"m_simManager"}},
});
#endif

// The tool-path editor, trim definitions and range selection.
#if MERROW_CARRIES(ToolPathEditorBuilder)
void RandomEditorSelect(Program& p, CB::ToolPathEditorBuilder* b)
{
    // One call in five sets null, which is a different input from the empty list that a count of 0
    // gives below.
    if (p.Chance(20)) {
        b->SetSelectedEvents(nullptr);
        return;
    }
    Cam::SubopList* list = Cam::SubopListFactory::CreateSubopList();
    // Adds none to three entries. An entry is null in at least 15 of 100 cases, and the same event
    // may be drawn more than once, so the selection can hold gaps and duplicates, and events of
    // other paths than the one being edited.
    for (int i = 0, n = p.Pick(4); i < n; ++i)
        list->Append(p.Chance(85) ? p.Live<PATH_event>(PATH_event::ClassId) : nullptr);
    b->SetSelectedEvents(list);
    // Gives up this function's hold on the list, which it got when the list was created. It comes
    // after SetSelectedEvents, so the builder must by then have taken its own hold or copied the
    // events; the list is not used here afterwards.
    list->Release();
}
#endif

const bool g_toolPathEditor = mtest::random::Register({
#if MERROW_CARRIES(ToolPathEditorBuilder)
    {"ToolPathEditorBuilder", &CB::ToolPathEditorBuilderClassId,
     [](Program& p) -> Object* { return CB::ToolPathEditorBuilderFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::ToolPathEditorBuilder>("SetMoveValues", [](Program& p, CB::ToolPathEditorBuilder* b) {
             b->SetMotionMethod(p.Enum<JA_TOOL_PATH_EDITOR_BUILDER_motion_method_type>(2));
             b->SetDeltaXC(p.Double()), b->SetDeltaYC(p.Double()), b->SetDeltaZC(p.Double());
             // Gives a new point in 60 of 100 cases and a free tag otherwise. A made point is
             // handed to the program at once, as the tree may not reach it. The two setters below
             // each call the lambda, so they get separate points.
             auto point = [&] {
                 if (!p.Chance(60))
                     return p.Tag();
                 tag_t made = HOST_create_point(p.Double(), p.Double(), 0);
                 p.TakeOver(TAG_ask_pointer_of_tag(made)->AsTaggedObject());
                 return made;
             };
             b->SetToPoint(point()), b->SetRefPoint(point());
             b->SetMoveStartPoint(p.Bool()), b->SetTransformCircles(p.Bool());
         }),
         On<CB::ToolPathEditorBuilder>("SetExtendValues", [](Program& p, CB::ToolPathEditorBuilder* b) {
             b->SetExtendMethod(p.Enum<JA_TOOL_PATH_EDITOR_BUILDER_extend_method_type>(6));
             b->SetExtendDirectionNeeded(p.Bool()), b->SetExtendDirection(p.Tag());
             // The index is asked of Index(2), as there are two origins. The three coordinates
             // stand in a braced list, which C++ evaluates from left to right.
             b->SetExtendOrigin(p.Index(2), {p.Double(), p.Double(), p.Double()});
             b->SetCurrentIndex(p.Index(2));
             b->SetFirstLinearDistance(p.Double()), b->SetSecondLinearDistance(p.Double());
             b->SetArcAngle(p.Double()), b->SetArcRadius(p.Double());
             b->GetExtendOrigin(p.Index(2));
         }),
         On<CB::ToolPathEditorBuilder>("SetTrimValues", [](Program& p, CB::ToolPathEditorBuilder* b) {
             b->SetTrimGeometryType(p.Enum<JA_TOOL_PATH_EDITOR_BUILDER_trim_geometry_type>(4));
             b->SetTrimSide(p.Enum<JA_TOOL_PATH_EDITOR_BUILDER_trim_side_type>(3));
             b->SetTrimConnectionMethod(p.Enum<JA_TOOL_PATH_EDITOR_BUILDER_connection_method_type>(2));
             b->SetTrimClearanceMethod(p.Enum<JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type>(2));
             b->SetPermBnd(p.Tag()), b->SetTrimPlane(p.Tag()), b->SetTrimLine(p.Tag());
             // Neither the axis made here nor the planes below are handed over by the call. The
             // object test at the end of this row names both classes as the caller's, and the two
             // have to be changed together.
             b->SetTrimDirection(p.Chance(50) ? HOST_create_axis({0, 0, 0}, {0, 0, 1}) : p.Tag());
             b->SetClearancePlane(p.Chance(50) ? HOST_create_plane({0, 0, p.Double()}, {0, 0, 1}) : p.Tag());
             b->SetTrimPlaneOrigin({p.Double(), 0, 0}), b->SetTrimLineDir({0, p.Double(), 0});
             b->SetViewNormal({0, 0, p.Double()});
             // Static, so that the address stays valid while the builder keeps it. It stands for a
             // dialog by its address alone.
             static int dialog;
             // The temporary boundary is the dialog's list: none here, as a list of the call would not outlive it.
             b->SetUiParam(p.Bool() ? &dialog : nullptr), b->SetTempBnd(nullptr);
         }),
         On<CB::ToolPathEditorBuilder>("SetGougeValues", [](Program& p, CB::ToolPathEditorBuilder* b) {
             b->SetHolderCheck(p.Bool());
             b->SetGchkClearanceMethod(p.Enum<JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type>(2));
             // Independent of the clearance plane set with the trim values: the gouge check has a
             // method and a plane of its own. The operation's own plane is given below by origin
             // and normal, and a draw of 0 makes that normal a zero vector.
             b->SetGchkClearancePlane(p.Chance(50) ? HOST_create_plane({0, 0, p.Double()}, {0, 0, 1}) : p.Tag());
             b->SetOperationHasClrPlane(p.Bool());
             b->SetOprClrPlaneOrigin({0, 0, p.Double()}), b->SetOprClrPlaneNormal({0, 0, p.Double()});
         }),
         On<CB::ToolPathEditorBuilder>("Select", [](Program& p, CB::ToolPathEditorBuilder* b) {
             RandomEditorSelect(p, b);
             // The ring that GetSelectedEvents returns is the caller's and is deleted here. This
             // does not touch the list that was set, so the selection holds for the edits of later
             // calls.
             RING_delete(b->GetSelectedEvents());
         }),
         On<CB::ToolPathEditorBuilder>("Edit", [](Program& p, CB::ToolPathEditorBuilder* b) {
             // Decides beforehand whether the edit succeeds, 70 times in 100. The answer is given
             // to the edit object and not to the builder, so it can be set only where the builder
             // has one.
             if (Cam::ToolPathEdit* edit = b->GetToolPathEdit())
                 HOST_set_tool_path_edit_answer(edit, p.Chance(70));
             switch (p.Pick(4)) {
             case 0: b->Move(); break;
             case 1: b->Extend(); break;
             case 2: b->Reverse(); break;
             default:
                 // Sets the failure on each trim, with 0 in 70 of 100 cases. Passing the 0 also
                 // clears a failure that an earlier trim left behind, so the line may not be
                 // skipped when no failure is wanted.
                 HOST_fail_perform_trim(p.Chance(30) ? 1234 : 0);
                 b->Trim();
                 break;
             }
         }),
         On<CB::ToolPathEditorBuilder>("Gouges", [](Program& p, CB::ToolPathEditorBuilder* b) {
             if (Cam::ToolPathEdit* edit = b->GetToolPathEdit()) {
                 // Makes a list of 0 to 3 copies of a single tag, since the tag is drawn once and
                 // then repeated. A size of 3 thus gives the same gouge three times, and stepping
                 // to the next one lands on an equal tag.
                 std::vector<tag_t> gouges(static_cast<std::size_t>(p.Pick(4)), p.Tag());
                 HOST_script_gouges(edit, gouges);
             }
             // The check runs in 40 of 100 calls. In the others the selection below works on the
             // gouges of an earlier check or on none, so next and previous must also hold up
             // before any check was made.
             if (p.Chance(40))
                 b->GougeCheck();
             switch (p.Pick(4)) {
             case 0: b->SelectAllGouges(); break;
             case 1: b->SelectNextGouge(); break;
             case 2: b->SelectPreviousGouge(); break;
             default: b->MoveGougesToClerancePlane(); break;
             }
             b->GetNumberOfGouges();
         }),
         On<CB::ToolPathEditorBuilder>("GetOperClearancePlane", [](Program&, CB::ToolPathEditorBuilder* b) {
             b->GetOperClearancePlane();
         }),
     },
     {},
     // The axes and planes the calls make are the caller's.
     [](const VORN::OM::Object* o) {
         // Covers the axes and planes that SetTrimValues and SetGougeValues create without handing
         // them to the program. Points need no entry, as SetMoveValues takes them over itself.
         return VORN::OM::IsSubClass(o->GetClassId(), AXIS::ClassId) ||
                VORN::OM::IsSubClass(o->GetClassId(), PLANE::ClassId);
     }},
#endif
#if MERROW_CARRIES(TrimToolPathBuilder)
    {"TrimToolPathBuilder", &CB::TrimToolPathBuilderClassId,
     [](Program& p) -> Object* {
         // Of 100 draws 60 ask for live trim data, 12 (30 of the other 40) take any PARAM and 28
         // leave null. The pointer has a common base class as its type, so the factory has to find
         // out for itself what it was given.
         VORN::OM::MethodicObject* data = nullptr;
         if (p.Chance(60))
             data = p.Live<Cam::TrimToolPathData>(Cam::TrimToolPathData::ClassId);
         else if (p.Chance(30))
             data = p.Param();
         return CB::TrimToolPathBuilderFactory::Create(data);
     },
     {
         On<CB::TrimToolPathBuilder>("SetValues", [](Program& p, CB::TrimToolPathBuilder* b) {
             // Geometry kind, side, connection and plane source are drawn apart from the geometry
             // itself, so the kind may ask for a plane where only a line was set, or for geometry
             // that is absent.
             b->SetTrimGeom(p.Enum<Cam::TrimToolPathData::TrimGeom>(4));
             b->SetKeep(p.Enum<Cam::TrimToolPathData::KeepSide>(3));
             b->SetConnMethod(p.Enum<Cam::TrimToolPathData::ConnectMethod>(2));
             b->SetClearancePlaneSource(p.Enum<Cam::TrimToolPathData::ClearancePlaneSource>(2));
             b->SetTrimPlaneOrigin({p.Double(), 0, 0}), b->SetTrimLineDir({0, p.Double(), 0});
             b->SetDirection({0, 0, p.Double()});
             static int dialog;
             b->SetUiParam(p.Bool() ? &dialog : nullptr);
             // The address of an int stands in for a ring, and on the next line for a memory pool.
             // This holds only as long as the builder stores these pointers without reading
             // through them; a builder that starts to use either one needs a real object here.
             b->SetTempBnd(p.Bool() ? reinterpret_cast<RING_header_s*>(&dialog) : nullptr);
             b->SetMemPool(p.Bool() ? reinterpret_cast<CMEM_pool_s*>(&dialog) : nullptr);
             b->SetPermBnd(p.Tag()), b->SetTrimPlane(p.Tag()), b->SetClearancePlane(p.Tag());
             b->SetOperationHasClrPlane(p.Bool());
         }),
         On<CB::TrimToolPathBuilder>("SetTrimLine", [](Program& p, CB::TrimToolPathBuilder* b) {
             // Only a line of its own: the builder has its trim line deleted when it goes.
             const double start[3] = {0, 0, 0}, end[3] = {p.Double(), 1, 0};
             // Each call makes a new line, as one shared between two builders would be deleted by
             // both. The 1 in the end point gives the line a length even when the random
             // coordinate is 0, and NULL_TAG takes the trim line away.
             b->SetTrimLine(p.Chance(70) ? HOST_create_line(start, end) : NULL_TAG);
         }),
         On<CB::TrimToolPathBuilder>("Commit", [](Program&, CB::TrimToolPathBuilder* b) { b->commit(); }),
     },
     {},
     // The trim data its commits make and the lines it was given are the caller's.
     [](const VORN::OM::Object* o) {
         // Lines are listed although the builder deletes the trim line it holds at its end, since
         // a line replaced by a later SetTrimLine may still be there.
         return VORN::OM::IsSubClass(o->GetClassId(), Cam::TrimToolPathData::ClassId) ||
                VORN::OM::IsSubClass(o->GetClassId(), ES_line::ClassId);
     }},
#endif
#if MERROW_CARRIES(TpeRangeSelectionBuilder)
    {"TpeRangeSelectionBuilder", &CB::TpeRangeSelectionBuilderClassId,
     [](Program& p) -> Object* {
         // One call in ten creates the builder without a path, and SetPathOwner may give it one
         // later. Until then the event count and ranges have to work with no owner.
         return CB::TpeRangeSelectionBuilderFactory::Create(p.Chance(90) ? p.Live<CB::ToolPath>(CB::ToolPathClassId)
                                                                         : nullptr);
     },
     {
         On<CB::TpeRangeSelectionBuilder>("SetValues", [](Program& p, CB::TpeRangeSelectionBuilder* b) {
             b->SetSelectionMethod(p.Enum<CB::TpeRangeSelectionBuilder::SelectionMethods>(3));
             // The count is changed before the indexes are drawn, so these follow the new count.
             // Index gets one more than the number of events for the set, which reaches the place
             // after the last: with three events, index 3.
             if (p.Chance(20))
                 b->SetNumEvents(p.Count());
             b->SetStartEvent(p.Index(b->GetNumEvents() + 1), p.Live<PATH_event>(PATH_event::ClassId));
             b->GetStartEvent(p.Index(b->GetNumEvents()));
             b->SetEndEvent(p.Live<PATH_event>(PATH_event::ClassId));
             if (p.Chance(20))
                 b->SetPathOwner(p.Live<CB::ToolPath>(CB::ToolPathClassId));
             b->GetEndEvent(), b->GetPathOwner(), b->GetRanges();
         }),
         On<CB::TpeRangeSelectionBuilder>("Ranges", [](Program& p, CB::TpeRangeSelectionBuilder* b) {
             // The ranges are the caller's: made, tested and let go within the call.
             auto* event = p.Live<PATH_event>(PATH_event::ClassId);
             // Each branch fills this with a ring that the call owns, or leaves null if the
             // builder finds no range. The calls below take it as it is, so AddRange has to accept
             // null.
             RING_header_s* range = nullptr;
             switch (p.Pick(4)) {
             case 0: range = b->SelectRangeFromTo(event, p.Live<PATH_event>(PATH_event::ClassId)); break;
             case 1: range = b->SelectRangeBetweenRapids(event); break;
             case 2: range = b->SelectRangeCutLevel(event); break;
             default:
                 // A caller's range of the events themselves, of any path.
                 range = RING_create_private();
                 // Puts two live events into a ring made by hand, so a range need not come from
                 // one of the builder's own selections. The events may be equal, null or of
                 // different paths.
                 RING_append(range, event);
                 RING_append(range, p.Live<PATH_event>(PATH_event::ClassId));
                 break;
             }
             // The builder is lent the range and does not become its owner. IsEventInRange is
             // asked while the range is in place, with an event that may or may not belong to it.
             b->AddRange(range);
             b->IsEventInRange(p.Live<PATH_event>(PATH_event::ClassId));
             // The flattened ring is a separate one that the caller deletes. It has to be taken
             // before DeleteRange, while there is still a range to flatten.
             RING_delete(b->GetFlattenedRange());
             b->DeleteRange();
             // Freed after DeleteRange has made the builder let go of it. The other way round, the
             // builder would still refer to a ring that no longer exists.
             RING_delete(range);
         }),
     }},
#endif
});

#if MERROW_CARRIES(NCAssistantBuilder) || MERROW_CARRIES(NcmctPartMountingBuilder) || MERROW_CARRIES(VmExportBuilder)
// ---- NC assistant, part mounting, export to a virtual machine.

PART_part* RandomNcAssistantPart(Program& p)
{
    // The work part in 90 of 100 calls and null otherwise. The cast relies on the tag being that
    // of a part, as it comes straight from the context.
    return p.Chance(90) ? static_cast<PART_part*>(TAG_ask_pointer_of_tag(CONTEXT_ask_work_part())) : nullptr;
}

// A direction, plane or coordinate system the caller makes (the program deletes what the tree does not reach),
// or any tag.
tag_t RandomNcAssistantReference(Program& p)
{
    // Three of the four cases make an object and go on to the TakeOver below. The fourth returns
    // at once, because a tag drawn from the program names an object that this function did not
    // make and must not hand over.
    tag_t made = NULL_TAG;
    switch (p.Pick(4)) {
    // The last component is 1, so the direction has a length for any draw, 0 included. The plane
    // in the next case has a fixed normal and a random height.
    case 0: made = HOST_create_direction({0, 0, 0}, {p.Double(), 0, 1}); break;
    case 1: made = HOST_create_plane({0, 0, p.Double()}, {0, 0, 1}); break;
    case 2: made = HOST_create_csys({p.Double(), 0, 0}); break;
    default: return p.Tag();
    }
    p.TakeOver(TAG_ask_pointer_of_tag(made)->AsTaggedObject());
    return made;
}

// The caller's analysis record and export settings, alive for the whole run; their contents are read only where
// a call has just set them.
NCA_data_s g_randomNcaRecord;
// Two records are shared by all export builders of the run, so two live builders often hold the
// same one, and a value written through one of them shows in the other.
Cam::VmExportData g_randomVmExportData[2];

Cam::VmExportData* RandomVmExportData(Program& p)
{
    // Refills the chosen record in place. A live builder may already hold it and then finds its
    // settings changed without a call of its own.
    Cam::VmExportData& data = g_randomVmExportData[p.Pick(2)];
    data.SetExportTools(p.Bool()), data.SetExportBlank(p.Bool()), data.SetExportPart(p.Bool());
    data.SetExportFixture(p.Bool()), data.SetExportNcPrograms(p.Bool());
    data.SetToolNaming(p.Enum<Cam::ToolNaming>(2));
    data.SetTriangleTolerance(p.Double());
    data.SetDestination(p.Text());
    // The count is set before the names, as it says how many places there are. The loop asks the
    // record for the count again instead of using the drawn one, so it follows whatever the setter
    // accepted.
    data.SetNumNcPrograms(p.Count());
    for (int i = 0; i < data.GetNumNcPrograms(); ++i)
        data.SetNcProgram(i, p.Chance(30) ? "SAME" : p.Text());
    return &data;
}

// Names the two library classes as objects left to the caller. It serves the part mounting row as
// its last field and works by class alone, so it does not ask which call made the object.
bool RandomMountingLibraryMade(const VORN::OM::Object* o)
{
    return VORN::OM::IsSubClass(o->GetClassId(), NCMCT_lib::ClassId) ||
           VORN::OM::IsSubClass(o->GetClassId(), NCMCT::ClassId);
}

const bool g_ncAssistantAndExport = mtest::random::Register({
#if MERROW_CARRIES(NCAssistantBuilder)
    {"NCAssistantBuilder", &CB::NCAssistantBuilderClassId,
     [](Program& p) -> Object* { return CB::NCAssistantBuilderFactory::Create(RandomNcAssistantPart(p)); },
     {
         On<CB::NCAssistantBuilder>("SetFaces", [](Program& p, CB::NCAssistantBuilder* b) {
             std::vector<tag_t> faces;
             // The count is kept in a variable because the loop and the setter must agree on it.
             // For 0 the setter gets null, which spells out the empty case instead of leaving it
             // to data() of an empty vector.
             int count = p.Count();
             for (int i = 0; i < count; ++i)
                 faces.push_back(p.Tag());
             b->SetFaces(count, faces.empty() ? nullptr : faces.data());
         }),
         On<CB::NCAssistantBuilder>("SetRanges", [](Program& p, CB::NCAssistantBuilder* b) {
             // Lower and upper bounds are independent draws, so a range may be reversed, such as a
             // minimum level of 5 with a maximum of 2. Tolerances are free doubles too and can be
             // negative.
             b->SetMinimumLevel(p.Double()), b->SetMaximumLevel(p.Double());
             b->SetMinimumRadius(p.Double()), b->SetMaximumRadius(p.Double());
             b->SetMinimumAngle(p.Double()), b->SetMaximumAngle(p.Double());
             b->SetDistanceTolerance(p.Double()), b->SetAngleTolerance(p.Double());
             b->SetRadiusTolerance(p.Double());
         }),
         On<CB::NCAssistantBuilder>("SetReferences", [](Program& p, CB::NCAssistantBuilder* b) {
             // The helper returns a direction, plane, coordinate system or any other tag without
             // regard to the setter, so the vector may be given a plane and the plane a direction.
             // NULL_TAG comes in 30 of 100 calls for each and clears the reference.
             b->SetReferenceVector(p.Chance(30) ? NULL_TAG : RandomNcAssistantReference(p));
             b->SetReferencePlane(p.Chance(30) ? NULL_TAG : RandomNcAssistantReference(p));
         }),
         On<CB::NCAssistantBuilder>("SetAnalysisType", [](Program& p, CB::NCAssistantBuilder* b) {
             b->SetAnalysisType(p.Enum<JA_NCASSISTANT_BUILDER_analysis_types>(4));
         }),
         On<CB::NCAssistantBuilder>("SetFlags", [](Program& p, CB::NCAssistantBuilder* b) {
             b->SetSaveFaceColorsOnExit(p.Bool()), b->SetDisplayRegeneration(p.Bool());
             b->SetIsColorChanged(p.Bool());
         }),
         On<CB::NCAssistantBuilder>("SetNcaData", [](Program& p, CB::NCAssistantBuilder* b) {
             b->SetNcaData(p.Bool() ? &g_randomNcaRecord : nullptr);
         }),
         On<CB::NCAssistantBuilder>("SetResultData", [](Program& p, CB::NCAssistantBuilder* b) {
             // Either clears the result or hands back the one the builder has, so the setter must
             // keep an object that is passed to itself. No result from elsewhere is offered.
             b->SetResultData(p.Bool() ? nullptr : b->GetResultData());
         }),
         On<CB::NCAssistantBuilder>("AnalyzeGeometry", [](Program& p, CB::NCAssistantBuilder* b) {
             // In 70 of 100 calls the host gets a new script that fits the present faces. In the
             // others the analysis runs with the script of an earlier call, which may speak of
             // faces that have since been replaced, or with none.
             if (p.Chance(70)) {
                 tag_t* faces = nullptr;
                 int count = b->GetFaces(&faces);
                 // The faces are copied into the script's vector, which is why the array can be
                 // freed two lines further on. The code after the empty group list is 0 in 70 of
                 // 100 scripts and a free integer otherwise.
                 HOST_NcaScript script{std::vector<tag_t>(faces, faces + count), {}, p.Chance(70) ? 0 : p.Int(),
                                       p.Chance(85)};
                 SM_free(faces);
                 // Walks through the face indexes in steps of 1 to 3 and notes each as the last of
                 // a group. With five faces and steps of 2 and 3 it notes 0 and 2 and stops at 5.
                 // One entry in ten is a free integer, so a group may end outside the list.
                 for (int last = 0; last < count; last += 1 + p.Pick(3))
                     script.groupLasts.push_back(p.Chance(90) ? last : p.Int());
                 HOST_script_nca(std::move(script));
             }
             b->AnalyzeGeometry();
         }),
         On<CB::NCAssistantBuilder>("Information", [](Program&, CB::NCAssistantBuilder* b) { b->Information(); }),
         On<CB::NCAssistantBuilder>("UpdateNcaData", [](Program& p, CB::NCAssistantBuilder* b) {
             // Starts zeroed and lives for this call only, unlike the record that SetNcaData hands
             // out. The builder may fill it but must not keep its address; null comes in one call
             // of ten.
             NCA_data_s record{};
             b->UpdateNcaData(p.Chance(90) ? &record : nullptr);
         }),
         On<CB::NCAssistantBuilder>("Getters", [](Program&, CB::NCAssistantBuilder* b) {
             // The array is the caller's and goes at once. The other results are dropped, as the
             // calls are made for what they do with the builder's state and not to compare values.
             tag_t* faces = nullptr;
             b->GetFaces(&faces);
             SM_free(faces);
             b->GetAnalysisType(), b->GetReferenceVector(), b->GetReferencePlane(), b->GetMinimumLevel();
             b->GetMaximumLevel(), b->GetMinimumRadius(), b->GetMaximumRadius(), b->GetMinimumAngle();
             b->GetMaximumAngle(), b->GetDistanceTolerance(), b->GetAngleTolerance(), b->GetRadiusTolerance();
             b->GetSaveFaceColorsOnExit(), b->GetDisplayRegeneration(), b->GetIsColorChanged(), b->GetResultData();
             b->GetNcaData(), b->GetFacesToAnalyze();
         }),
     },
     {"m_analysisType"}},
#endif
#if MERROW_CARRIES(NcmctPartMountingBuilder)
    {"NcmctPartMountingBuilder", &CB::NcmctPartMountingBuilderClassId,
     [](Program& p) -> Object* {
         // Mostly the same library name, so several mounting builders ask for one library, and a
         // later one finds what an earlier one has made. The other 30 of 100 use free text.
         return CB::NcmctPartMountingBuilderFactory::Create(p.Chance(70) ? "MACHINE_LIBRARY" : p.Text());
     },
     {
         On<CB::NcmctPartMountingBuilder>("SetValues", [](Program& p, CB::NcmctPartMountingBuilder* b) {
             // Positioning is usually 0 to 4 and the layer option 0 to 3, each with free integers
             // in 30 of 100 draws. The layer is set as well when the option in force has no use
             // for it.
             b->SetPositioning(p.Chance(70) ? p.Pick(5) : p.Int());
             b->SetLayerOption(p.Chance(70) ? p.Pick(4) : p.Int());
             b->SetLayer(p.Int());
         }),
         On<CB::NcmctPartMountingBuilder>("SetPartMountJunction", [](Program& p, CB::NcmctPartMountingBuilder* b) {
             // The helper gives a coordinate system in only one of its four cases, so the setter
             // often receives a direction, a plane or something else. NULL_TAG, in one call of
             // five, takes the junction away.
             tag_t csys = p.Chance(20) ? NULL_TAG : RandomNcAssistantReference(p);
             b->SetPartMountJunction(csys);
         }),
         On<CB::NcmctPartMountingBuilder>("SelectParts", [](Program& p, CB::NcmctPartMountingBuilder* b) {
             if (SELECT_OBJECT_list* parts = b->GetSelectionParts()) {
                 // All three tags are drawn, so the count of 1 to 3 below stays within the array.
                 // The list is cleared in one call of five and otherwise grows, and a tag may be
                 // added that it already has.
                 tag_t tags[3] = {p.Tag(), p.Tag(), p.Tag()};
                 if (p.Chance(20))
                     parts->clear();
                 parts->add_object_tags(1 + p.Pick(3), tags);
             }
         }),
         On<CB::NcmctPartMountingBuilder>("Getters", [](Program&, CB::NcmctPartMountingBuilder* b) {
             b->GetPartMountJunction(), b->GetPositioning(), b->GetLayerOption(), b->GetLayer();
             b->GetSelectionParts(), b->GetSetupReplaceData(), b->GetNcmctLib(), b->GetNcmct();
         }),
     },
     {},
     RandomMountingLibraryMade},
#endif
#if MERROW_CARRIES(VmExportBuilder)
    {"VmExportBuilder", &CB::VmExportBuilderClassId,
     [](Program& p) -> Object* {
         return CB::VmExportBuilderFactory::Create(p.Chance(90) ? RandomVmExportData(p) : nullptr);
     },
     {
         On<CB::VmExportBuilder>("SetExports", [](Program& p, CB::VmExportBuilder* b) {
             b->SetExportTools(p.Bool()), b->SetExportBlank(p.Bool()), b->SetExportPart(p.Bool());
             b->SetExportFixture(p.Bool()), b->SetExportNcPrograms(p.Bool());
         }),
         On<CB::VmExportBuilder>("SetValues", [](Program& p, CB::VmExportBuilder* b) {
             b->SetToolNaming(p.Enum<Cam::ToolNaming>(2));
             // Half of the tolerances are 0, 0.001 or 0.002, so an exact zero is common beside
             // very small values. The rest are free doubles, which may be negative or very large.
             b->SetTriangleTolerance(p.Chance(50) ? 0.001 * p.Pick(3) : p.Double());
             b->SetDestination(p.Text());
             b->SetZeroPointNaming(p.Enum<Cam::ZeroPointOutput>(2));
         }),
         On<CB::VmExportBuilder>("SetNcProgram", [](Program& p, CB::VmExportBuilder* b) {
             // Index gets one more than the number of programs, so the place after the last can be
             // drawn, and with no program there is still place 0. The fixed name turns up in 30 of
             // 100 calls, which gives several places equal names.
             b->SetNcProgram(p.Index(b->GetNumNcPrograms() + 1), p.Chance(30) ? "SAME" : p.Text());
         }),
         On<CB::VmExportBuilder>("SetNumNcPrograms", [](Program& p, CB::VmExportBuilder* b) {
             // Changes the number of places without giving names to new ones, so a later
             // GetNcProgram may ask for a place that was not filled, and a smaller number drops
             // names that were set.
             b->SetNumNcPrograms(p.Length());
         }),
         On<CB::VmExportBuilder>("GetNcProgram", [](Program& p, CB::VmExportBuilder* b) {
             b->GetNcProgram(p.Index(b->GetNumNcPrograms()));
         }),
         On<CB::VmExportBuilder>("SetExportData", [](Program& p, CB::VmExportBuilder* b) {
             // Switches the builder to one of the two shared records without refilling it. The
             // record is as the last writer left it, or as it was constructed if no call has
             // filled it yet.
             b->SetExportData(p.Chance(30) ? nullptr : &g_randomVmExportData[p.Pick(2)]);
         }),
         On<CB::VmExportBuilder>("Getters", [](Program&, CB::VmExportBuilder* b) {
             b->GetExportTools(), b->GetExportBlank(), b->GetExportPart(), b->GetExportFixture();
             b->GetExportNcPrograms(), b->GetToolNaming(), b->GetTriangleTolerance(), b->GetDestination();
             b->GetZeroPointNaming(), b->GetNumNcPrograms(), b->GetExportData();
         }),
     }},
#endif
});
#endif

#if MERROW_CARRIES(TPTopolRoot) || MERROW_CARRIES(TPTopolNode)
// Topologies in the navigator: small trees of each node kind, kept by the host until its reset; the nodes' calls.
Cam::ITPTopol* RandomTopology(Program& p)
{
    // One call in ten gives no topology, which reaches the factory of the root and, through
    // RandomTopologyNode, that of a node as null.
    if (p.Chance(10))
        return nullptr;
    auto* root = new Cam::TPPathRoot(nullptr);
    // Up to two regions, with up to three contours each and up to two moves in each contour. The
    // largest tree has 1 + 2 + 6 + 12 = 21 nodes and the smallest has the root alone.
    for (int r = 0, regions = p.Pick(3); r < regions; ++r) {
        Cam::ITPNode* region = p.Chance(80) ? static_cast<Cam::ITPNode*>(new Cam::TPRegionRoot(nullptr))
                                            : new Cam::TPPatternRoot(nullptr);
        root->AddChild(region);
        for (int c = 0, contours = p.Pick(4); c < contours; ++c) {
            Cam::ITPNode* contour = new Cam::TPContourRoot(nullptr);
            region->AddChild(contour);
            // A move is one of two kinds and gets no children here, so the tree ends at this
            // level. Children are added to a node that already hangs in the tree, and each belongs
            // to a single parent.
            for (int m = 0, moves = p.Pick(3); m < moves; ++m)
                contour->AddChild(p.Bool() ? static_cast<Cam::ITPNode*>(new Cam::TPMove(nullptr))
                                           : new Cam::TPMoveRoot(nullptr));
        }
    }
    // The child count is tested because the first node is taken from place 0 of the children. In
    // half of these graphs the first node is null, so a graph without an entry point occurs too.
    if (p.Chance(20) && root->GetChildCount() > 0) {
        root->SetGraph(true);
        root->SetFirstNode(p.Bool() ? root->GetChildren()[0] : nullptr);
    }
    auto* topol = new Cam::TPTopol(nullptr, root, Cam::TPIteratorFactory::MakeDepthFirstTreeIterator());
    // The host becomes the keeper of the topology and of the tree within it. The returned pointer
    // is for use only: neither the callers here nor the builders may delete it.
    HOST_keep_topology(topol);
    return topol;
}

// A node of a new topology, its root or deeper; now and then none.
Cam::ITPNode* RandomTopologyNode(Program& p)
{
    Cam::ITPTopol* topol = RandomTopology(p);
    Cam::ITPNode* node = topol ? topol->GetRoot() : nullptr;
    // Goes down one level with a chance of 60 in 100 each time and stops at a node without
    // children. A move lies three levels down, so it is reached in at most 0.6 x 0.6 x 0.6, about
    // 22 of 100 calls. A null root ends the loop before the count is asked.
    while (node && node->GetChildCount() > 0 && p.Chance(60))
        node = node->GetChildren()[static_cast<std::size_t>(p.Pick(node->GetChildCount()))];
    return node;
}

// A live node builder in 85 of 100 draws and null otherwise. It may be a builder of another tree,
// or the very one whose setter is called, so links across trees and to itself occur.
CB::TPTopolNode* RandomTopologySubop(Program& p)
{
    return p.Chance(85) ? p.Live<CB::TPTopolNode>(CB::TPTopolNodeClassId) : nullptr;
}

const bool g_topologyTree = mtest::random::Register({
#if MERROW_CARRIES(TPTopolRoot)
    {"TPTopolRoot", &CB::TPTopolRootClassId,
     [](Program& p) -> Object* { return CB::TPTopolRootFactory::Create(RandomTopology(p)); },
     {
         On<CB::TPTopolRoot>("Navigation", [](Program& p, CB::TPTopolRoot* b) {
             // One value changes in each call and all three are read afterwards. The count is set
             // apart from the ends, so a count of 4 may stand beside a first and last entry that
             // are null.
             switch (p.Pick(3)) {
             case 0: b->SetFirstSubop(RandomTopologySubop(p)); break;
             case 1: b->SetLastSubop(RandomTopologySubop(p)); break;
             default: b->SetSubopCount(p.Chance(70) ? p.Pick(5) : p.Int()); break;
             }
             b->GetFirstSubop(), b->GetLastSubop(), b->GetSubopCount();
             // The array starts as null, is filled by the call and is freed here as the caller's.
             // Its entries are builders that live on.
             Cam::ISubop** subops = nullptr;
             b->GetSubops(&subops);
             SM_free(subops);
         }),
         On<CB::TPTopolRoot>("Names", [](Program& p, CB::TPTopolRoot* b) {
             char name[134];
             b->GetSubopName(name);
             // Static, since the root may keep the address beyond this call. The navigator's item
             // is represented by the address, and the int is not read.
             static int item;
             b->SetTlItem(p.Bool() ? &item : nullptr);
             b->GetTlItem();
         }),
         On<CB::TPTopolRoot>("SetRootSubop", [](Program& p, CB::TPTopolRoot* b) {
             b->SetRootSubop(RandomTopologySubop(p));
             b->GetRootSubop();
         }),
     }},
#endif
#if MERROW_CARRIES(TPTopolNode)
    {"TPTopolNode", &CB::TPTopolNodeClassId,
     [](Program& p) -> Object* {
         // The node comes from a topology made for this builder, while the number beside it, 0 to
         // 3 or a free integer, does not depend on where the node stands in the tree.
         return CB::TPTopolNodeFactory::Create(RandomTopologyNode(p), p.Chance(80) ? p.Pick(4) : p.Int());
     },
     {
         On<CB::TPTopolNode>("Names", [](Program&, CB::TPTopolNode* b) {
             char name[134];
             b->GetSubopName(name), b->GetSmallIconName(name);
             b->IsContainer(), b->CanAnimate(), b->CanBeDeleted(), b->GetNumber(), b->GetTPNode();
         }),
         On<CB::TPTopolNode>("Links", [](Program& p, CB::TPTopolNode* b) {
             // Sets one side only, so the neighbour's link back stays as it was. Chains may be
             // one-sided or closed into a ring, and code that follows them cannot count on
             // reaching an end.
             p.Bool() ? b->SetNextSubop(RandomTopologySubop(p)) : b->SetPreviousSubop(RandomTopologySubop(p));
             b->GetNextSubop(), b->GetPreviousSubop();
         }),
         On<CB::TPTopolNode>("Container", [](Program& p, CB::TPTopolNode* b) {
             // Ends, count and contents are changed in separate calls, so they need not agree when
             // the list is asked for below. AppendSubop may get null or a builder that stands in
             // another chain.
             switch (p.Pick(5)) {
             case 0: b->SetFirstSubop(RandomTopologySubop(p)); break;
             case 1: b->SetLastSubop(RandomTopologySubop(p)); break;
             case 2: b->SetSubopCount(p.Chance(70) ? p.Pick(5) : p.Int()); break;
             case 3: b->AppendSubop(RandomTopologySubop(p)); break;
             default: b->PrepareToRemove(0, nullptr); break;
             }
             Cam::ISubop** subops = nullptr;
             b->GetSubops(&subops);
             SM_free(subops);
             b->GetFirstSubop(), b->GetLastSubop(), b->GetSubopCount();
             // Empty input for two more calls: no entries with a null array, and null for both
             // arguments. They come after the getters, so these still see what the switch above
             // has done.
             b->SetSubops(0, nullptr), b->InsertSubop(nullptr, nullptr);
         }),
         On<CB::TPTopolNode>("TreeItem", [](Program& p, CB::TPTopolNode* b) {
             static int item;
             b->SetTlItem(p.Bool() ? &item : nullptr);
             b->GetTlItem();
         }),
         On<CB::TPTopolNode>("Display", [](Program&, CB::TPTopolNode* b) { b->Display(); }),
         On<CB::TPTopolNode>("DeleteSubop", [](Program& p, CB::TPTopolNode* b) {
             if (p.Chance(30))
                 b->DeleteSubop();
         }),
     }},
#endif
});
#endif

#if MERROW_CARRIES(SimKimJunctionSeedBuilder) || MERROW_CARRIES(SimKimAxisBuilder) || MERROW_CARRIES(SimKimComponentBuilder)
// Kinematic junctions and axes, over components of the work part's model: now and then none, now and then a new
// component (a tool, a pocket, a device) at the model's top or below one the program has.
SV_KIM_component* RandomKimComponent(Program& p)
{
    // One in ten is null. About half of the rest come from the live components, so junctions, axes
    // and builders often share one; if none is live, a new one is made.
    if (p.Chance(10))
        return nullptr;
    if (p.Chance(50))
        if (auto* live = p.Live<SV_KIM_component>(SV_KIM_component::ClassId))
            return live;
    const tag_t part = CONTEXT_ask_work_part();
    // The model must be set before it is asked for in the next line, as a new component is
    // attached to it or to a component within it. The model goes to the program in the same way as
    // in RandomSimulationModel.
    HOST_set_kim_model(part, true);
    SV_KIM* model = HOST_kim_model(part);
    p.TakeOver(model);
    static const char* const names[] = {"HEAD", "TABLE", "SPINDLE", "NEW_NAME", "NEW_NAME_1", "X"};
    const char* name = p.Chance(80) ? names[p.Pick(6)] : p.Text();
    // The second draw is made only if the first fails, so a new component is a tool in 20 of 100
    // cases, a pocket in 16 (a fifth of 80) and a plain one in 64. The name does not depend on the
    // kind.
    SV_KIM_component* c = p.Chance(20)   ? SIM_KIM_tool_create(name)
                          : p.Chance(20) ? SIM_KIM_pocket_create(name)
                                         : SV_KIM_component_create(name);
    // None or a single class bit. The classes do not follow the kind made above, so a tool may
    // carry the bit of another kind or none. Pick(8) has to match the number of entries.
    static const int classes[] = {0, 1, 2, 4, 8, 32, 1024, 0x4000};
    c->set_classes(classes[p.Pick(8)]);
    p.TakeOver(c);
    // The new component has already been handed over and may therefore be the live one drawn here;
    // the comparison keeps it from becoming its own child. In every other case it goes to the top
    // of the model, so it does not stay loose.
    if (auto* above = p.Live<SV_KIM_component>(SV_KIM_component::ClassId); above && above != c && p.Chance(50))
        above->add_child(c);
    else
        SV_KIM_add_component(model, c);
    // Attributes are set on the work part and not on the component, so they stay for later calls
    // and for builders that work on other components of the part.
    if (p.Chance(20)) // tool attributes of the part now and then
        HOST_set_part_attribute(part, p.Bool() ? "CAM_TOOL_ATT_Z(1)" : "G4ATT_LQ(1)", {p.Double()});
    if (p.Chance(20))
        HOST_set_part_attribute(part, p.Bool() ? "ADAPTER_AXIS" : "NORMAL_AXIS", {p.Double(), p.Double(), p.Double()});
    return c;
}

SV_KIM_junction* RandomKimJunction(Program& p)
{
    // Of 100 draws 30 are null and 35, half of the rest, ask for a live junction. The remaining
    // 35, and more if none is live, make a new one. A live junction may sit on another component
    // than the one a caller draws beside it.
    if (p.Chance(30))
        return nullptr;
    if (p.Chance(50))
        if (auto* live = p.Live<SV_KIM_junction>(SV_KIM_junction::ClassId))
            return live;
    // Four in five new junctions have the same name, so a component often ends up with several of
    // that name and a search by name has more than one match.
    SV_KIM_junction* j = SV_KIM_junction_create(p.Chance(80) ? "J" : p.Text());
    p.TakeOver(j);
    static const int classes[] = {0, 1, 2, 4, 8, 16, 32, 64};
    j->set_classes(classes[p.Pick(8)]);
    // Three junctions in ten have no coordinate system, and the builders have to deal with that. A
    // system made here is not handed over by the call; MadeByKimBuilders lists its class.
    if (p.Chance(70))
        j->set_csys(HOST_create_csys({p.Double(), p.Double(), p.Double()}));
    // RandomKimComponent may return null, and the junction then stays without a component. It was
    // handed to the program before, so it has an owner in that case too.
    if (SV_KIM_component* on = RandomKimComponent(p))
        on->add_junction(j);
    return j;
}

// Covers components, junctions, axes and coordinate systems, the four classes that these calls and
// helpers create. A builder that begins to make objects of another class needs its class id in
// this list.
bool MadeByKimBuilders(const VORN::OM::Object* o)
{
    for (int classId : {SV_KIM_component::ClassId, SV_KIM_junction::ClassId, SV_KIM_degof::ClassId, CSYS::ClassId})
        if (VORN::OM::IsSubClass(o->GetClassId(), classId))
            return true;
    return false;
}

#if MERROW_CARRIES(SimKimJunctionSeedBuilder)
const bool g_simKimJunctions = mtest::random::Register({
    {"SimKimJunctionSeedBuilder", &CB::SimKimJunctionSeedBuilderClassId,
     [](Program& p) -> Object* {
         // Component and junction are drawn separately, so the junction may be null, loose or
         // attached to another component. The builder must not take it for granted that its parent
         // holds the junction.
         return CB::SimKimJunctionSeedBuilderFactory::Create(RandomKimComponent(p), RandomKimJunction(p));
     },
     {
         On<CB::SimKimJunctionSeedBuilder>("SetJunctionName", [](Program& p, CB::SimKimJunctionSeedBuilder* b) {
             // The fixed name is the one RandomKimJunction gives to most of its junctions, so the
             // name is often in use on the same component already.
             b->SetJunctionName(p.Chance(70) ? "J" : p.Text());
             b->GetJunctionName();
         }),
         On<CB::SimKimJunctionSeedBuilder>("SetJunctionClassification",
                                           [](Program& p, CB::SimKimJunctionSeedBuilder* b) {
                                               // Seven usual values, 0 to 6, and free integers in
                                               // one draw of five. The getter follows at once, so
                                               // it also runs after a value that the setter may
                                               // have refused.
                                               b->SetJunctionClassification(p.Chance(80) ? p.Pick(7) : p.Int());
                                               b->GetJunctionClassification();
                                           }),
         On<CB::SimKimJunctionSeedBuilder>("CreateDefaultCsys", [](Program& p, CB::SimKimJunctionSeedBuilder* b) {
             // Starts at 0, so the test below holds back when the call makes nothing. A made
             // system is set on the junction in half of the cases; in the others the builder keeps
             // the one it had.
             unsigned int csys = 0;
             b->CreateDefaultCsys(&csys);
             if (csys && p.Bool())
                 b->SetJunctionCsys(csys);
         }),
         On<CB::SimKimJunctionSeedBuilder>("CreateToolTipCsys", [](Program& p, CB::SimKimJunctionSeedBuilder* b) {
             // Same pattern for the tool tip. What it yields can depend on the part attributes
             // that RandomKimComponent sets now and then, so the same builder may answer
             // differently from one call to the next.
             unsigned int csys = 0;
             b->CreateToolTipCsys(&csys);
             if (csys && p.Bool())
                 b->SetJunctionCsys(csys);
         }),
         On<CB::SimKimJunctionSeedBuilder>("SetJunctionCsys", [](Program& p, CB::SimKimJunctionSeedBuilder* b) {
             b->SetJunctionCsys(p.Chance(60) ? HOST_create_csys({p.Double(), 0, 0}) : p.Tag());
             b->GetJunctionCsys();
         }),
         On<CB::SimKimJunctionSeedBuilder>("SetJunction", [](Program& p, CB::SimKimJunctionSeedBuilder* b) {
             // Exchanges the junction under the builder while name, classification and system may
             // still be those of the old one. SetParent does the same on the other side, so the
             // two can drift apart in either order.
             b->SetJunction(RandomKimJunction(p));
             b->GetJunction();
         }),
         On<CB::SimKimJunctionSeedBuilder>("SetParent", [](Program& p, CB::SimKimJunctionSeedBuilder* b) {
             b->SetParent(RandomKimComponent(p));
             b->GetParent();
         }),
         On<CB::SimKimJunctionSeedBuilder>("SetPosition", [](Program& p, CB::SimKimJunctionSeedBuilder* b) {
             b->SetPosition(p.Int());
             b->GetPosition(), b->FoundToolOffsetsFromPartAttributes();
         }),
         On<CB::SimKimJunctionSeedBuilder>("commit", [](Program&, CB::SimKimJunctionSeedBuilder* b) { b->commit(); }),
     },
     {"m_junctionClassification"},
     MadeByKimBuilders},
});
#endif

// Of 100 draws 40 are null, 30 ask for a live axis and 30 make a new one, with more new ones if
// none is live. New axes are attached to a component when one is drawn and are loose otherwise.
SV_KIM_degof* RandomKimAxis(Program& p)
{
    if (p.Chance(40))
        return nullptr;
    if (p.Chance(50))
        if (auto* live = p.Live<SV_KIM_degof>(SV_KIM_degof::ClassId))
            return live;
    static const char* const names[] = {"X", "Y", "NEW_NAME", "NEW_NAME_1", "B"};
    SV_KIM_degof* axis = SV_KIM_degof_create(p.Chance(80) ? names[p.Pick(5)] : p.Text());
    p.TakeOver(axis);
    axis->set_direction(p.Chance(80) ? p.Pick(8) : p.Int());
    axis->set_type(p.Pick(4));
    axis->set_flag(1, p.Bool());
    // Upper and lower limit are independent, so the lower one may be the greater. The velocity is
    // a free double and can be 0 or negative.
    axis->set_upper_limit(p.Double()), axis->set_lower_limit(p.Double()), axis->set_velocity(p.Double());
    if (SV_KIM_component* on = RandomKimComponent(p))
        on->add_axis(axis);
    return axis;
}

using KimAxisMotion = CB::SimKimAxisBuilder::AxisMotion;

#if MERROW_CARRIES(SimKimAxisBuilder)
const bool g_simKimAxes = mtest::random::Register({
    {"SimKimAxisBuilder", &CB::SimKimAxisBuilderClassId,
     [](Program& p) -> Object* {
         // Asked for in a line of its own, before the component is drawn. RandomKimComponent may
         // set up the model only later, so this is the model the part had until then.
         SV_KIM* model = p.Chance(80) ? HOST_kim_model(CONTEXT_ask_work_part()) : nullptr;
         return CB::SimKimAxisBuilderFactory::Create(model, RandomKimComponent(p), RandomKimJunction(p),
                                                     RandomKimAxis(p));
     },
     {
         On<CB::SimKimAxisBuilder>("SetAxisName", [](Program& p, CB::SimKimAxisBuilder* b) {
             // The usual name is a small letter with a blank on each side, which shows what the
             // builder does with blanks and case, and the names of RandomKimAxis include a capital
             // X to compare with. ValidateAxisName is given another text than the one just set.
             b->SetAxisName(p.Chance(60) ? " x " : p.Text());
             b->GetAxisName(), b->ValidateAxisName(p.Text());
         }),
         On<CB::SimKimAxisBuilder>("SetJunctionSelection", [](Program& p, CB::SimKimAxisBuilder* b) {
             // The kind of selection is set without a junction or name to go with it, so the
             // builder may be told to use one that it lacks. Those come from SetJunctionName and
             // SetObjects.
             b->SetJunctionSelection(p.Enum<CB::SimKimAxisBuilder::JunctionSelectionType>(3));
             b->GetJunctionSelection();
         }),
         On<CB::SimKimAxisBuilder>("SetJunctionName", [](Program& p, CB::SimKimAxisBuilder* b) {
             b->SetJunctionName(p.Text());
             b->GetJunctionName();
         }),
         On<CB::SimKimAxisBuilder>("SetAxisDirection", [](Program& p, CB::SimKimAxisBuilder* b) {
             b->SetAxisDirection(p.Enum<CB::SimKimAxisBuilder::AxisDirection>(6));
             b->GetAxisDirection();
         }),
         On<CB::SimKimAxisBuilder>("SetAxisMotion", [](Program& p, CB::SimKimAxisBuilder* b) {
             b->SetAxisMotion(p.Enum<KimAxisMotion>(4));
             b->GetAxisMotion();
         }),
         On<CB::SimKimAxisBuilder>("SetValues", [](Program& p, CB::SimKimAxisBuilder* b) {
             // Start value, current value and limits are free draws, so a current value may lie
             // outside the limits and the limits may be reversed. The switch for the limits is
             // drawn apart from them.
             b->SetInitValue(p.Double()), b->SetAxisLimits(p.Bool()), b->SetUpperLimit(p.Double());
             b->SetLowerLimit(p.Double()), b->SetStepSize(p.Double()), b->SetCurrentValue(p.Double());
             // The fixed 400 in 60 of 100 calls means that a velocity is often set again to the
             // value it already has.
             b->SetMaxVelocity(p.Chance(60) ? 400 : p.Double());
             b->GetInitValue(), b->GetAxisLimits(), b->GetUpperLimit(), b->GetLowerLimit(), b->GetStepSize();
             b->GetCurrentValue(), b->GetMaxVelocity();
         }),
         On<CB::SimKimAxisBuilder>("SetObjects", [](Program& p, CB::SimKimAxisBuilder* b) {
             // Replaces one of the four objects in each call and leaves the others, so model,
             // parent, junction and axis may come from different places. Each can also be replaced
             // by null, and the getters read all four after the change.
             switch (p.Pick(4)) {
             case 0: b->SetSimKim(p.Bool() ? HOST_kim_model(CONTEXT_ask_work_part()) : nullptr); break;
             case 1: b->SetParent(RandomKimComponent(p)); break;
             case 2: b->SetJunction(RandomKimJunction(p)); break;
             default: b->SetAxis(RandomKimAxis(p)); break;
             }
             b->GetSimKim(), b->GetParent(), b->GetJunction(), b->GetAxis();
         }),
         On<CB::SimKimAxisBuilder>("commit", [](Program&, CB::SimKimAxisBuilder* b) { b->commit(); }),
     },
     {"m_junctionSelectionType", "m_axisDirection", "m_axisMotion"},
     MadeByKimBuilders},
});
#endif

// ---- Components of the machine's kinematic model.

const char* RandomEditedComponentName(Program& p)
{
    // The first name is also among those that RandomKimComponent gives, so an edited component can
    // ask for a name that another one has.
    static const char* const names[] = {"NEW_NAME", "CUTTING", "C", "P", "TURRET", ""};
    return p.Chance(60) ? names[p.Pick(6)] : p.Text();
}

// Gives a single class bit in 85 of 100 draws and a free integer, with any number of bits, in the
// rest. The Pick(10) must follow the number of entries in the table.
int RandomEditedComponentClass(Program& p)
{
    static const int classes[] = {1, 2, 4, 8, 32, 64, 128, 1024, 2048, 0x4000};
    return p.Chance(85) ? classes[p.Pick(10)] : p.Int();
}

#if MERROW_CARRIES(SimKimComponentBuilder)
const bool g_kimComponents = mtest::random::Register({
    {"SimKimComponentBuilder", &CB::SimKimComponentBuilderClassId,
     [](Program& p) -> Object* {
         // The component has a line of its own, so it is drawn before the parent. Both may be the
         // same live component, and the parent may even lie below the component, so the builder
         // cannot rely on a proper tree.
         SV_KIM_component* component = RandomKimComponent(p);
         return CB::SimKimComponentBuilderFactory::Create(RandomKimComponent(p), component);
     },
     {
         On<CB::SimKimComponentBuilder>("SetTexts", [](Program& p, CB::SimKimComponentBuilder* b) {
             b->SetStringName(RandomEditedComponentName(p)), b->SetDeviceID(p.Chance(70) ? "12" : p.Text());
             b->GetStringName(), b->GetDeviceID();
         }),
         On<CB::SimKimComponentBuilder>("SetRegisters", [](Program& p, CB::SimKimComponentBuilder* b) {
             // Registers and the holder number are free integers, negative ones included. Their
             // types are set in SetTypes by other draws, so a number may be present while the type
             // in force does not use it.
             b->SetHolderID(p.Int()), b->SetAdjustRegister(p.Int()), b->SetCutcomRegister(p.Int());
             b->SetAngle(p.Double());
             b->GetHolderID(), b->GetAdjustRegister(), b->GetCutcomRegister(), b->GetAngle();
         }),
         On<CB::SimKimComponentBuilder>("SetTypes", [](Program& p, CB::SimKimComponentBuilder* b) {
             b->SetAdjustRegisterType(p.Enum<CB::SimKimComponentBuilder::RegisterType>(2));
             b->SetCutcomRegisterType(p.Enum<CB::SimKimComponentBuilder::RegisterType>(2));
             b->SetWorkPosAngle(p.Enum<CB::SimKimComponentBuilder::WorkPosAngleType>(2));
             b->GetAdjustRegisterType(), b->GetCutcomRegisterType(), b->GetWorkPosAngle();
         }),
         On<CB::SimKimComponentBuilder>("Classes", [](Program& p, CB::SimKimComponentBuilder* b) {
             switch (p.Pick(3)) {
             // Adds or removes a single class, or replaces the whole set by two joined draws: 4
             // and 32 give 36, while the same class twice gives that one bit. A removal may name a
             // class that is not set.
             case 0: b->AddSystemClass(RandomEditedComponentClass(p)); break;
             case 1: b->RemoveSystemClass(RandomEditedComponentClass(p)); break;
             default: b->SetSystemClasses(RandomEditedComponentClass(p) | RandomEditedComponentClass(p)); break;
             }
             b->GetSystemClasses();
         }),
         On<CB::SimKimComponentBuilder>("Geometry", [](Program& p, CB::SimKimComponentBuilder* b) {
             // Starts as any tag and is replaced by a new point in 40 of 100 calls. The point goes
             // to the program at once, since several of the cases below may leave it out of the
             // component.
             tag_t geometry = p.Tag();
             if (p.Chance(40)) {
                 geometry = HOST_create_point(p.Double(), 0, 0);
                 p.TakeOver(TAG_ask_pointer_of_tag(geometry)->AsTaggedObject());
             }
             switch (p.Pick(5)) {
             case 0: b->AddGeometry(geometry); break;
             // A removal of the new geometry would seldom hit, so half of the calls take the first
             // entry of the list. The count is tested before GetGeometry(0), and an empty list
             // falls back to the drawn geometry.
             case 1: b->RemoveGeometry(p.Chance(50) && b->GetNumberOfGeometries() > 0 ? b->GetGeometry(0) : geometry); break;
             case 2: b->SetGeometry(p.Index(b->GetNumberOfGeometries()), geometry); break;
             case 3: b->SetNumberOfGeometries(p.Length()); break;
             default: {
                 const unsigned int tags[] = {geometry, p.Tag()};
                 // A caller's array holds the count it gives: one the host takes is given as that many tags (at
                 // most 16 of them), one it refuses as it stands, which the builder refuses before reading any.
                 auto set = [&](int count, const unsigned int* given) {
                     unsigned int held[16];
                     if (given && count > 2 && count <= VORN::OM::MaxArrayLength) {
                         // For a count of 500 the builder gets 16: the count is cut first, as held
                         // has room for no more, then all places are filled with the first tag and
                         // the second place gets the second tag. Counts of 0 to 2 skip this and
                         // use the two tags as they are.
                         count = std::min(count, 16);
                         std::fill(held, held + count, given[0]);
                         held[1] = given[1];
                         given = held;
                     }
                     b->SetGeometries(count, given);
                 };
                 set(p.Chance(20) ? p.Int() : p.Pick(3), p.Chance(10) ? nullptr : tags);
                 break;
             }
             }
             // Reads the list back after any of the cases. The array is the caller's and is freed,
             // and the index for GetGeometry is drawn from the count as it is now, since the
             // change above may have made the list shorter.
             int count = 0;
             unsigned int* tags = nullptr;
             b->GetGeometries(&count, &tags);
             SM_free(tags);
             b->GetGeometry(p.Index(b->GetNumberOfGeometries()));
         }),
         On<CB::SimKimComponentBuilder>("Names", [](Program& p, CB::SimKimComponentBuilder* b) {
             // Half of the calls use the fixed names, so a removal or renaming often meets a name
             // that an earlier call has added, and an addition one that is already there. A
             // renaming may also end on a name that the list holds.
             const char* name = p.Chance(50) ? "A" : p.Text();
             const char* other = p.Chance(50) ? "B" : p.Text();
             // Three lists, each with add, remove, rename and set by index. The index is drawn
             // from the length of the same list, so a case must not be given the count of another
             // one.
             switch (p.Pick(12)) {
             case 0: b->AddUserClass(name); break;
             case 1: b->RemoveUserClass(name); break;
             case 2: b->RenameUserClass(name, other); break;
             case 3: b->AddHoldingSystem(name); break;
             case 4: b->RemoveHoldingSystem(name); break;
             case 5: b->RenameHoldingSystem(name, other); break;
             case 6: b->AddChannelName(name); break;
             case 7: b->RemoveChannelName(name); break;
             case 8: b->RenameChannelName(name, other); break;
             case 9: b->SetUserClass(p.Index(b->GetNumberOfUserClasses()), name); break;
             case 10: b->SetHoldingSystem(p.Index(b->GetNumberOfHoldingSystems()), name); break;
             default: b->SetChannelName(p.Index(b->GetNumberOfChannels()), name); break;
             }
             // Three calls in four then change the length of one list, which need not be the list
             // edited above. Growing leaves places without a name, and shrinking may drop the name
             // just added.
             switch (p.Pick(4)) {
             case 0: b->SetNumberOfUserClasses(p.Length()); break;
             case 1: b->SetNumberOfHoldingSystems(p.Length()); break;
             case 2: b->SetNumberOfChannels(p.Length()); break;
             default: break;
             }
             // The counts are asked for again, as both switches may have changed them. With an
             // empty list the index is drawn from 0, so the getters must be able to refuse it.
             b->GetUserClass(p.Index(b->GetNumberOfUserClasses()));
             b->GetHoldingSystem(p.Index(b->GetNumberOfHoldingSystems()));
             b->GetChannelName(p.Index(b->GetNumberOfChannels()));
         }),
         On<CB::SimKimComponentBuilder>("Switches", [](Program& p, CB::SimKimComponentBuilder* b) {
             // The switches are set whatever classes the component has, so a tool tip junction may
             // be asked for on one that is no tool. GetJunctionList comes last, after all four
             // switches are in place.
             b->SetEnableMachineZeroJunction(p.Bool()), b->SetEnableToolMountJunction(p.Bool());
             b->SetEnableToolTipJunction(p.Bool()), b->SetEnableLatheWorkPlane(p.Bool());
             b->GetEnableMachineZeroJunction(), b->GetEnableToolMountJunction(), b->GetEnableToolTipJunction();
             b->GetEnableLatheWorkPlane(), b->GetJunctionList();
         }),
         On<CB::SimKimComponentBuilder>("References", [](Program& p, CB::SimKimComponentBuilder* b) {
             // Exchanges one of the three references and leaves the other two. The component may
             // thus belong to another model than the one named by SetSimKimMain, and the values
             // the builder has read may be those of an earlier component.
             switch (p.Pick(3)) {
             case 0: b->SetParent(RandomKimComponent(p)); break;
             case 1: b->SetComponent(RandomKimComponent(p)); break;
             // Half of the calls give NULL_TAG, a quarter a model from RandomSimulationModel and a
             // quarter any tag, which need not be a model.
             default: b->SetSimKimMain(p.Chance(50) ? NULL_TAG : p.Chance(50) ? RandomSimulationModel(p) : p.Tag()); break;
             }
             b->GetParent(), b->GetComponent(), b->GetSimKimMain();
         }),
         On<CB::SimKimComponentBuilder>("AddJunction", [](Program& p, CB::SimKimComponentBuilder* b) {
             // Four builders in five are new and are made for the component being edited. The
             // fifth is a live one, which may belong to another component or stand in this list
             // already.
             CB::SimKimJunctionSeedBuilder* j =
                 p.Chance(80) ? CB::SimKimJunctionSeedBuilderFactory::Create(b->GetComponent(), RandomKimJunction(p))
                              : p.Live<CB::SimKimJunctionSeedBuilder>(CB::SimKimJunctionSeedBuilderClassId);
             // Gives the junction a coordinate system in 70 of 100 cases, so that some reach the
             // commit without one. The system is handed over here, and not left to
             // MadeByKimBuilders, as the junction may not be committed at all.
             if (j && p.Chance(70)) {
                 const tag_t csys = HOST_create_csys({p.Double(), 0, 0});
                 p.TakeOver(TAG_ask_pointer_of_tag(csys)->AsTaggedObject());
                 j->SetJunctionCsys(csys);
             }
             // The junction builder goes straight into the list, without a call of the component
             // builder, so it takes part in whatever next walks through that list.
             if (UICOMPJA_list* list = b->GetJunctionList(); list && j)
                 list->append(j);
         }),
         On<CB::SimKimComponentBuilder>("MachineTool", [](Program& p, CB::SimKimComponentBuilder* b) {
             if (p.Chance(30)) {
                 // Filled by the library call in the next line, whose own result, the object
                 // handed to the program, is a different one. The pointer is then used to tie the
                 // tool to a model.
                 NCMCT* tool = nullptr;
                 p.TakeOver(NCMCT_lib_crea_and_rtrv_in_part(nullptr, "KIM", &tool));
                 SIM_KIM_model* model = HOST_kim_model(CONTEXT_ask_work_part());
                 // The model is tested before its tag is read, so a part without one gives
                 // NULL_TAG, as do 20 of 100 calls with one. IsSetupConfigurator below thus meets
                 // tools with and without a kinematic model.
                 HOST_set_ncmct_kinematic_model(tool, model && p.Chance(80) ? model->GetObjectTag() : NULL_TAG);
             }
             b->IsSetupConfigurator();
         }),
         On<CB::SimKimComponentBuilder>("Validate", [](Program&, CB::SimKimComponentBuilder* b) {
             b->validate_nothrow();
         }),
         On<CB::SimKimComponentBuilder>("Commit", [](Program& p, CB::SimKimComponentBuilder* b) {
             // The answer to the name check is set before each commit, so a refusal from an
             // earlier commit does not stay in force. One in five draws from 0 to 5, and as 0 is
             // among them, a code other than 0 comes in about 17 of 100 commits.
             HOST_set_kim_name_validate(p.Chance(80) ? 0 : p.Pick(6));
             b->commit();
         }),
     },
     {"m_adjustRegisterType", "m_cutcomRegisterType", "m_workPosAngle", "m_systemClasses"},
     MadeByKimBuilders},
});
#endif
#endif

} // namespace
