// The graphical tool-path editor: what each edit hands the core's edit object, how a changed path is applied and
// marked, the trim request and its clean-up, gouge stepping, the operation's clearance plane and the selection.
#include "corvane/clearance.hpp"
#include "corvane/gm_boundary.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/operation_clearance.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/subop_selection.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "fendrel/undo.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_ToolPathEditorBuilder.hpp"
#include "trevalt/tool_path_edit.hpp"
#include "wendal/wcs.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using EditorCallNames = std::vector<std::string>;

// Walks the path from its first event until the next one is null, so the vector is in path order.
// The fixture's e is built this way, and the tests name events by their indexes in it.
std::vector<PATH_event*> EditorPathEvents(PATH_entity* path)
{
    std::vector<PATH_event*> events;
    for (PATH_event* e = path->ask_first_event(); e; e = path->ask_next_event(e, 1))
        events.push_back(e);
    return events;
}

std::vector<tag_t> EditorTags(std::initializer_list<PATH_event*> events)
{
    std::vector<tag_t> tags;
    for (PATH_event* e : events)
        tags.push_back(e->GetObjectTag());
    return tags;
}

// The editor turns the builder's attributes and selection into calls on an edit object, and the
// HOST_ functions give those calls back. Calls gives their names in order, Last the arguments of
// one of them, and ExpectEdited checks the marks that an applied edit leaves on the operation and
// its path.
class ToolPathEditorTest : public ::testing::Test {
protected:
    CB::ToolPathEditorBuilder* Make(OPR* operation = nullptr)
    {
        return CB::ToolPathEditorBuilderFactory::Create(operation ? operation : op);
    }
    // Selects the sub-operations through a list of the caller's, which the editor copies.
    static void Select(CB::ToolPathEditorBuilder* b, std::initializer_list<Cam::ISubop*> subops)
    {
        Cam::SubopList* list = Cam::SubopListFactory::CreateSubopList();
        for (Cam::ISubop* s : subops)
            list->Append(s);
        b->SetSelectedEvents(list);
        list->Release();
    }
    static EditorCallNames Calls(CB::ToolPathEditorBuilder* b) { return HOST_tool_path_edit_call_names(b->GetToolPathEdit()); }
    static HOST_ToolPathEditCall Last(CB::ToolPathEditorBuilder* b, const char* name)
    {
        // If no call has the name, the record stays empty, and its zeros and false flags look like
        // those of a real call. A test that expects such values needs Calls as well to show that
        // the call was made.
        HOST_ToolPathEditCall found{};
        for (const HOST_ToolPathEditCall& c : HOST_tool_path_edit_calls(b->GetToolPathEdit()))
            if (c.call == name)
                found = c;
        return found;
    }
    void ExpectEdited(bool edited)
    {
        // An applied edit clears the save flag, marks the operation's path as changed and puts the
        // path in state 1. Without an edit the path keeps its initial state 2, so all three are
        // checked in both directions.
        EXPECT_EQ(PATH_ask_save_flag(path->GetObjectTag()), !edited);
        EXPECT_EQ(OPR_ask_path_changed(op), edited);
        EXPECT_EQ(path->ask_state(), edited ? 1 : 2);
    }

    mtest::Fixture f;
    // Members are initialised in the order of declaration, and each needs the one before: op takes
    // its group from f, path belongs to op, and e lists the events of path. Reordering them would
    // read an uninitialised member.
    OPR* op = f.operation("O", f.group("G"));
    PATH_entity* path = [this] {
        // The trim test further down expects the events made from 156, 162 and 183, at indexes 1,
        // 3 and 5, to be adjusted as arcs, with 162 as the helical one. A change of these numbers
        // changes what the tests may expect.
        PATH_entity* p = HOST_create_tool_path(op, {150, 156, 210, 162, 150, 183});
        p->set_state(2);
        return p;
    }();
    std::vector<PATH_event*> e = EditorPathEvents(path);
};

TEST_F(ToolPathEditorTest, CreationMakesThePoolTheActionAndTheEditObjectAndDestructionLeavesNothing)
{
    const long memory = HOST_memory_outstanding();
    const int objects = HOST_live_object_count();
    CB::ToolPathEditorBuilder* b = Make();
    ASSERT_NE(b->GetToolPathEdit(), nullptr);
    EXPECT_EQ(HOST_cmem_pools_alive("Tool Path Editor Pool"), 1);
    Cam::ToolPathEdit* edit = b->GetToolPathEdit();
    EXPECT_EQ(edit->GetOperation(), op);
    ASSERT_NE(edit->GetAction(), nullptr);
    EXPECT_EQ(edit->GetAction()->pool, edit->GetPool());
    EXPECT_EQ(HOST_cmem_pool_name(edit->GetPool()), std::string("Tool Path Editor Pool"));
    EXPECT_EQ(mtest::JournalName(b), "CAM.ToolPathEditorBuilder");
    EXPECT_EQ(b->commit(), NULL_TAG);
    EXPECT_EQ(b->validate_nothrow(), 0);

    // Two selections in a row: the second replaces the first, whose copy has to be released for
    // the memory count at the end to match.
    Select(b, {e[0], e[1]});
    Select(b, {e[3]});
    RING_delete(b->GetSelectedEvents());
    b->cascade_destroy();
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
    EXPECT_EQ(HOST_live_objects(Cam::ToolPathEdit::ClassId).size(), 0u);
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST_F(ToolPathEditorTest, AnOperationIsRequired)
{
    // Null and a group fail in the same way. A group is a PARAM too, so the pointer's type does
    // not suffice and the factory has to check what the object is.
    for (PARAM* bad : {static_cast<PARAM*>(nullptr), static_cast<PARAM*>(f.group("H"))}) {
        VORN::ERROR::Exception error = mtest::Raised([&] { CB::ToolPathEditorBuilderFactory::Create(bad); });
        EXPECT_EQ(error.Number(), 3775002);
        EXPECT_EQ(error.Message(), "ToolPathEditorBuilder class received no PARAM object.");
    }
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
}

TEST_F(ToolPathEditorTest, MoveByDeltaIsTurnedIntoTheWorkCoordinateSystemAndApplied)
{
    // The turned X axis is (0, 1, 0), so a delta XC of 10 becomes 10 * (0, 1, 0) = (0, 10, 0). The
    // origin (5, 5, 5) does not enter, because a delta is a displacement and not a position.
    const double origin[3] = {5, 5, 5}, turned[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    HOST_set_wcs(origin, turned);
    CB::ToolPathEditorBuilder* b = Make();
    b->SetDeltaXC(10);
    b->SetMoveStartPoint(true);
    Select(b, {e[1], e[3]});
    EXPECT_TRUE(b->Move());
    HOST_ToolPathEditCall move = Last(b, "Move");
    EXPECT_DOUBLE_EQ(move.vector[0], 0);
    EXPECT_DOUBLE_EQ(move.vector[1], 10);
    EXPECT_DOUBLE_EQ(move.vector[2], 0);
    EXPECT_EQ(move.events, EditorTags({e[1], e[3]}));
    EXPECT_TRUE(move.flags[0]);
    EXPECT_FALSE(move.flags[1]);
    EXPECT_EQ(Calls(b), (EditorCallNames{"Move", "ApplyAction", "FinishAction"}));
    ExpectEdited(true);
}

TEST_F(ToolPathEditorTest, MoveFromPointToPointReadsThePointsThroughTheJournalledInterface)
{
    CB::ToolPathEditorBuilder* b = Make();
    // With motion method 1 the vector is the to point minus the reference point: (4 - 1, 6 - 2, 8
    // - 3) = (3, 4, 5). No events are selected, yet the move still goes out, with an empty list.
    b->SetMotionMethod(JA_TOOL_PATH_EDITOR_BUILDER_motion_method_type{1});
    b->SetRefPoint(HOST_create_point(1, 2, 3));
    b->SetToPoint(HOST_create_point(4, 6, 8));
    std::vector<std::string> journal = mtest::Fixture::journal_of([&] { EXPECT_TRUE(b->Move()); });
    EXPECT_EQ(mtest::Only(journal, {"Point."}).size(), 2u);
    HOST_ToolPathEditCall move = Last(b, "Move");
    EXPECT_DOUBLE_EQ(move.vector[0], 3);
    EXPECT_DOUBLE_EQ(move.vector[1], 4);
    EXPECT_DOUBLE_EQ(move.vector[2], 5);
    EXPECT_TRUE(move.events.empty());

    // A move the core refuses applies nothing.
    CB::ToolPathEditorBuilder* refused = Make();
    HOST_set_tool_path_edit_answer(refused->GetToolPathEdit(), false);
    path->set_state(2);
    EXPECT_FALSE(refused->Move());
    EXPECT_FALSE(refused->Reverse());
    // A refusal ends the edit at once: neither ApplyAction nor FinishAction follows, nor
    // CancelAction, which a failed trim does call.
    EXPECT_EQ(Calls(refused), (EditorCallNames{"Move", "Reverse"}));
    EXPECT_EQ(path->ask_state(), 2);
}

TEST_F(ToolPathEditorTest, TheExtensionRecordCarriesTheValuesOfItsMethod)
{
    struct Row {
        int method;
        double first, angle, radius, second;
    };
    // All four values are set on the builder for each method, so a 0 in a row means that the
    // method leaves that value out. Method 1 sends angle 2 and radius 3 but drops the distances 1
    // and 4; method 5 sends all four.
    const Row rows[] = {
        {0, 1, 0, 0, 0}, {1, 0, 2, 3, 0}, {2, 1, 2, 3, 0}, {3, 0, 2, 3, 4}, {5, 1, 2, 3, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method);
        CB::ToolPathEditorBuilder* b = Make();
        b->SetExtendMethod(JA_TOOL_PATH_EDITOR_BUILDER_extend_method_type{row.method});
        b->SetFirstLinearDistance(1);
        b->SetArcAngle(2);
        b->SetArcRadius(3);
        b->SetSecondLinearDistance(4);
        b->SetExtendDirectionNeeded(row.method == 3);
        b->SetExtendOrigin(0, {1, 1, 1});
        b->SetExtendOrigin(1, {4, 5, 6});
        // The current index picks the origin that the direction points to. With index 1 it is (4,
        // 5, 6) - (1, 1, 1) = (3, 4, 5), with index 0 the negative of that. The direction is
        // filled in whether or not directionNeeded is set.
        b->SetCurrentIndex(row.method % 2);
        Select(b, {e[4]});
        EXPECT_TRUE(b->Extend());
        const Cam::ToolPathEditExtendData d = Last(b, "Extend").extend;
        EXPECT_EQ(d.firstLinearDistance, row.first);
        EXPECT_EQ(d.arcAngle, row.angle);
        EXPECT_EQ(d.arcRadius, row.radius);
        EXPECT_EQ(d.secondLinearDistance, row.second);
        EXPECT_TRUE(d.always);
        EXPECT_EQ(d.directionNeeded, row.method == 3);
        const double sign = row.method % 2 ? 1 : -1; // origin[current] - the other
        EXPECT_EQ(d.direction[0], sign * 3);
        EXPECT_EQ(d.direction[1], sign * 4);
        EXPECT_EQ(d.direction[2], sign * 5);
        EXPECT_EQ(Last(b, "Extend").events, EditorTags({e[4]}));
        b->cascade_destroy();
    }
}

class ToolPathEditorTrimTest : public ToolPathEditorTest {
protected:
    apply_trim_data_s TrimWith(CB::ToolPathEditorBuilder* b)
    {
        // The count before and after shows that this Trim made exactly one request, so back() is
        // the request of this call and not one left by an earlier trim in the same test. The
        // record is returned by value, so a test can compare it after further trims.
        const std::size_t before = HOST_perform_trim_calls().size();
        EXPECT_EQ(b->Trim(), 0);
        EXPECT_EQ(HOST_perform_trim_calls().size(), before + 1);
        return HOST_perform_trim_calls().back();
    }
    static void ExpectTriple(const double* v, double x, double y, double z)
    {
        EXPECT_DOUBLE_EQ(v[0], x);
        EXPECT_DOUBLE_EQ(v[1], y);
        EXPECT_DOUBLE_EQ(v[2], z);
    }
    tag_t axis = HOST_create_axis({0, 0, 0}, {0, 0, 1});
};

TEST_F(ToolPathEditorTrimTest, PlaneAndLineTrimsSendThePointTheReversedAxisAndForALineTheMatrix)
{
    CB::ToolPathEditorBuilder* b = Make();
    b->SetTrimPlaneOrigin({1, 2, 3});
    b->SetTrimDirection(axis);
    b->SetTrimLineDir({1, 0, 0});
    b->SetViewNormal({0, 1, 0});
    b->SetTrimConnectionMethod(JA_TOOL_PATH_EDITOR_BUILDER_connection_method_type{1});

    apply_trim_data_s plane = TrimWith(b);
    EXPECT_EQ(plane.edit, b->GetToolPathEdit());
    EXPECT_EQ(plane.trimKind, 2);
    ExpectTriple(plane.point, 1, 2, 3);
    // The axis points along (0, 0, 1) and goes out as (0, 0, -1). The matrix belongs to line
    // trims, so a plane trim leaves all nine numbers at 0.
    ExpectTriple(plane.direction, 0, 0, -1);
    for (double m : plane.matrix)
        EXPECT_EQ(m, 0);
    EXPECT_EQ(plane.keep, 0);
    EXPECT_EQ(plane.permBoundary, NULL_TAG);
    EXPECT_EQ(plane.reserved, 0);
    EXPECT_TRUE(plane.always);
    // Connection other than 0: the flag and the default plane.
    EXPECT_EQ(plane.connection, 1);
    EXPECT_EQ(plane.clearanceSource, 0);
    ExpectTriple(plane.clearanceOrigin, 0, 0, 10);
    ExpectTriple(plane.clearanceNormal, 0, 0, 1);

    b->SetTrimGeometryType(JA_TOOL_PATH_EDITOR_BUILDER_trim_geometry_type{1});
    std::vector<std::string> journal;
    apply_trim_data_s line{};
    journal = mtest::Fixture::journal_of([&] { line = TrimWith(b); });
    EXPECT_EQ(mtest::Only(journal, {"Axis."}).size(), 1u);
    EXPECT_EQ(line.trimKind, 3);
    ExpectTriple(line.point, 1, 2, 3);
    // For a line along (1, 0, 0) and a view normal of (0, 1, 0) the rows are (-1, 0, 0), the view
    // normal and (0, 0, 1). The determinant is -1, so this is not a plain rotation, and the sign
    // of the first row is part of what the core receives.
    ExpectTriple(line.matrix, -1, 0, 0);
    ExpectTriple(line.matrix + 3, 0, 1, 0);
    ExpectTriple(line.matrix + 6, 0, 0, 1);
    ExpectTriple(line.direction, 0, 0, -1);
}

TEST_F(ToolPathEditorTrimTest, BoundaryTrimsSendTheBoundaryAndTheKeepFlag)
{
    CB::ToolPathEditorBuilder* b = Make();
    b->SetTrimGeometryType(JA_TOOL_PATH_EDITOR_BUILDER_trim_geometry_type{3});
    b->SetPermBnd(4711);
    b->SetTrimSide(JA_TOOL_PATH_EDITOR_BUILDER_trim_side_type{2});
    b->SetTrimConnectionMethod(JA_TOOL_PATH_EDITOR_BUILDER_connection_method_type{1});
    apply_trim_data_s permanent = TrimWith(b);
    EXPECT_EQ(permanent.trimKind, 1);
    EXPECT_EQ(permanent.permBoundary, 4711u);
    EXPECT_EQ(permanent.keep, 1);
    EXPECT_EQ(permanent.tempBoundary, nullptr);
    b->SetTrimSide(JA_TOOL_PATH_EDITOR_BUILDER_trim_side_type{0});
    EXPECT_EQ(TrimWith(b).keep, 0);

    // The first valid item of kind 2 with a boundary gives its boundary.
    RING_header_s* items = RING_create_private();
    RING_header_s* wrongKind = RING_create_in_pool_private(items->pool);
    RING_header_s* invalid = RING_create_in_pool_private(items->pool);
    RING_header_s* chosen = RING_create_in_pool_private(items->pool);
    for (RING_header_s* boundary : {wrongKind, invalid, chosen})
        RING_append(boundary, nullptr);
    // Each of the first three items misses one condition: kind 1 instead of 2, not valid, no
    // boundary. The search has to go past all of them to the fourth, so stopping at the first item
    // of kind 2 would fail.
    HOST_add_boundary_item(items, 1, true, wrongKind);
    HOST_add_boundary_item(items, 2, false, invalid);
    HOST_add_boundary_item(items, 2, true, nullptr);
    HOST_add_boundary_item(items, 2, true, chosen);
    b->SetTrimGeometryType(JA_TOOL_PATH_EDITOR_BUILDER_trim_geometry_type{2});
    b->SetTempBnd(items);
    apply_trim_data_s temporary = TrimWith(b);
    EXPECT_EQ(temporary.trimKind, 1);
    EXPECT_EQ(temporary.tempBoundary, chosen);
    // keep is 1 although the side was last set to 0, so the side has no say in a trim by temporary
    // boundary.
    EXPECT_EQ(temporary.keep, 1);
    EXPECT_EQ(temporary.permBoundary, NULL_TAG);
    ExpectTriple(temporary.point, 0, 0, 0);
    RING_delete(items);

    // An empty or missing list: nothing to trim, and the core is not called.
    RING_header_s* empty = RING_create_private();
    for (RING_header_s* none : {empty, static_cast<RING_header_s*>(nullptr)}) {
        b->SetTempBnd(none);
        // Trim returns 0 here just as after a successful trim, so the return value cannot tell the
        // two apart; the unchanged number of requests does.
        const std::size_t calls = HOST_perform_trim_calls().size();
        EXPECT_EQ(b->Trim(), 0);
        EXPECT_EQ(HOST_perform_trim_calls().size(), calls);
    }
    RING_delete(empty);
}

TEST_F(ToolPathEditorTrimTest, TheConnectionPlaneComesFromTheOperationOrFromThePlaneObject)
{
    CB::ToolPathEditorBuilder* b = Make();
    b->SetTrimDirection(axis);
    b->SetOprClrPlaneOrigin({0, 0, 50});
    b->SetOprClrPlaneNormal({0, 1, 0});
    // The connection method is left at its initial 0, and so the clearance method decides: 1 sends
    // the operation's plane with source 0, while 0 sends the plane object's with source 1.
    b->SetTrimClearanceMethod(JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type{1});
    apply_trim_data_s operation = TrimWith(b);
    EXPECT_EQ(operation.connection, 0);
    EXPECT_EQ(operation.clearanceSource, 0);
    ExpectTriple(operation.clearanceOrigin, 0, 0, 50);
    ExpectTriple(operation.clearanceNormal, 0, 1, 0);

    b->SetTrimClearanceMethod(JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type{0});
    b->SetClearancePlane(HOST_create_plane({7, 8, 9}, {1, 0, 0}));
    apply_trim_data_s object = TrimWith(b);
    EXPECT_EQ(object.clearanceSource, 1);
    ExpectTriple(object.clearanceOrigin, 7, 8, 9);
    ExpectTriple(object.clearanceNormal, 1, 0, 0);
}

TEST_F(ToolPathEditorTrimTest, ASuccessfulTrimAppliesMarksAndAdjustsEveryArc)
{
    CB::ToolPathEditorBuilder* b = Make();
    b->SetTrimDirection(axis);
    b->SetTrimConnectionMethod(JA_TOOL_PATH_EDITOR_BUILDER_connection_method_type{1});
    EXPECT_EQ(b->Trim(), 0);
    std::vector<HOST_ToolPathEditCall> calls = HOST_tool_path_edit_calls(b->GetToolPathEdit());
    // The first SetPthdsp gives the edit object an index for the trim, and the second resets it to
    // null before the action is applied and finished, so that no pointer to the deleted index is
    // left behind.
    ASSERT_EQ(Calls(b), (EditorCallNames{"SetPthdsp", "SetPthdsp", "ApplyAction", "FinishAction"}));
    ASSERT_NE(calls[0].pthdsp, nullptr);
    EXPECT_EQ(calls[1].pthdsp, nullptr);
    EXPECT_EQ(b->GetToolPathEdit()->GetPthdsp(), nullptr);
    EXPECT_EQ(HOST_pthdsp_indexes_alive(), 0);
    ExpectEdited(true);

    std::vector<HOST_AdjustCall> adjusted = HOST_adjust_calls();
    ASSERT_EQ(adjusted.size(), 3u);
    // Events 0, 2 and 4 must be passed over, and the calls come in path order. Of the three arcs,
    // the one at index 3 alone counts as helical.
    const PATH_event* arcs[] = {e[1], e[3], e[5]};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(adjusted[i].event, arcs[i]->GetObjectTag());
        EXPECT_EQ(adjusted[i].helical, i == 1);
        EXPECT_FALSE(adjusted[i].extend);
        EXPECT_EQ(adjusted[i].point.x, 0);
        EXPECT_EQ(adjusted[i].point.y, 0);
        EXPECT_EQ(adjusted[i].point.z, 0);
    }
}

TEST_F(ToolPathEditorTrimTest, AFailedTrimReturnsItsNumberCancelsAndDeletesTheIndexOnce)
{
    CB::ToolPathEditorBuilder* b = Make();
    b->SetTrimDirection(axis);
    b->SetTrimConnectionMethod(JA_TOOL_PATH_EDITOR_BUILDER_connection_method_type{1});
    // The planted number comes back as the return value of Trim, not as an exception. The clean-up
    // order differs from that of a success: the action is cancelled first and the index reset
    // after it, and nothing is applied, so the path keeps its marks.
    HOST_fail_perform_trim(1234);
    EXPECT_EQ(b->Trim(), 1234);
    EXPECT_EQ(Calls(b), (EditorCallNames{"SetPthdsp", "CancelAction", "SetPthdsp"}));
    EXPECT_EQ(b->GetToolPathEdit()->GetPthdsp(), nullptr);
    EXPECT_EQ(HOST_pthdsp_indexes_alive(), 0);
    ExpectEdited(false);
}

TEST_F(ToolPathEditorTest, GougesAreCheckedSteppedThroughAndSelectedAll)
{
    CB::ToolPathEditorBuilder* b = Make();
    Cam::ToolPathEdit* edit = b->GetToolPathEdit();
    // No check yet: no list.
    EXPECT_EQ(b->GetNumberOfGouges(), 0);
    EXPECT_FALSE(b->SelectNextGouge());
    EXPECT_FALSE(b->SelectPreviousGouge());
    EXPECT_FALSE(b->SelectAllGouges());

    // No gouges have been scripted yet, so this check finds nothing and returns false. Having
    // checked and found none gives the same answers as not having checked.
    EXPECT_FALSE(b->GougeCheck());
    EXPECT_EQ(b->GetNumberOfGouges(), 0);
    EXPECT_FALSE(b->SelectAllGouges());

    HOST_script_gouges(edit, EditorTags({e[0], e[2], e[4]}));
    b->SetHolderCheck(true);
    Select(b, {e[0], e[4]});
    EXPECT_TRUE(b->GougeCheck());
    EXPECT_TRUE(Last(b, "GougeCheck").flags[0]);
    EXPECT_EQ(Last(b, "GougeCheck").events, EditorTags({e[0], e[4]}));
    EXPECT_EQ(b->GetNumberOfGouges(), 3);
    EXPECT_EQ(edit->GetCurrentGouge(), -1);

    struct Step {
        bool next;
        int from, to;
    };
    // With three gouges both directions wrap: next from 2 gives 0, and previous from 0 gives 2.
    // From -1, which means no current gouge, next gives the first and previous the last.
    const Step steps[] = {{true, -1, 0}, {true, 0, 1}, {true, 2, 0}, {false, -1, 2}, {false, 0, 2}, {false, 2, 1}};
    for (const Step& s : steps) {
        edit->SetCurrentGouge(s.from);
        EXPECT_TRUE(s.next ? b->SelectNextGouge() : b->SelectPreviousGouge());
        EXPECT_EQ(edit->GetCurrentGouge(), s.to) << (s.next ? "next from " : "previous from ") << s.from;
    }
    EXPECT_TRUE(b->SelectAllGouges());
    EXPECT_EQ(edit->GetCurrentGouge(), -1);
}

TEST_F(ToolPathEditorTest, GougesMoveToTheOperationsPlaneOrToThePlaneObject)
{
    CB::ToolPathEditorBuilder* b = Make();
    Cam::ToolPathEdit* edit = b->GetToolPathEdit();
    b->SetOprClrPlaneOrigin({0, 0, 30});
    b->SetOprClrPlaneNormal({0, 0, 1});
    // With method 1 the plane comes from the builder's own attributes, with 0 from the plane
    // object. In both cases its origin and normal end up in the edit object.
    b->SetGchkClearanceMethod(JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type{1});
    EXPECT_TRUE(b->MoveGougesToClerancePlane());
    EXPECT_EQ(edit->m_clrPlaneOrigin[2], 30);
    EXPECT_EQ(edit->m_clrPlaneNormal[2], 1);
    EXPECT_EQ(Last(b, "MoveGouges").vector[2], 30);
    ExpectEdited(true);

    b->SetGchkClearanceMethod(JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type{0});
    b->SetGchkClearancePlane(HOST_create_plane({1, 2, 3}, {0, 1, 0}));
    EXPECT_TRUE(b->MoveGougesToClerancePlane());
    EXPECT_EQ(edit->m_clrPlaneOrigin[0], 1);
    EXPECT_EQ(edit->m_clrPlaneOrigin[1], 2);
    EXPECT_EQ(edit->m_clrPlaneOrigin[2], 3);
    EXPECT_EQ(edit->m_clrPlaneNormal[1], 1);
    EXPECT_EQ(edit->m_clrPlaneNormal[2], 0);
    // Unlike Move, this edit records no ApplyAction or FinishAction, yet the path is marked as
    // edited.
    EXPECT_EQ(Calls(b), (EditorCallNames{"MoveGouges", "MoveGouges"}));
}

TEST_F(ToolPathEditorTest, TheOperationsClearancePlane)
{
    // A planar operation: its clearance status and item 1200.
    auto* pmop = f.make_operation<PMOP>("P", f.group("H"));
    HOST_set_subtype(pmop, 110);
    HOST_set_pmop_clearance(pmop, 1, {0, 0, 25}, {0, 0, 1});
    CB::ToolPathEditorBuilder* withoutItem = Make(pmop);
    // The clearance status alone is not enough: without item 1200 the operation counts as having
    // no plane, though a plane at z 25 has been set.
    withoutItem->GetOperClearancePlane();
    EXPECT_FALSE(withoutItem->HasOperationClrPlane());

    pmop->set_tag(1200, HOST_create_plane({0, 0, 25}, {0, 0, 1}));
    CB::ToolPathEditorBuilder* planar = Make(pmop);
    planar->GetOperClearancePlane();
    EXPECT_TRUE(planar->HasOperationClrPlane());
    EXPECT_EQ(planar->GetOprClrPlaneOrigin().z, 25);
    EXPECT_EQ(planar->GetOprClrPlaneNormal().z, 1);

    // Another operation: its last clearance plane.
    CB::ToolPathEditorBuilder* none = Make();
    none->GetOperClearancePlane();
    EXPECT_FALSE(none->HasOperationClrPlane());
    EXPECT_EQ(none->GetOprClrPlaneOrigin().z, 0);

    auto* first = static_cast<SO*>(TAG_ask_pointer_of_tag(HOST_create_plane({0, 0, 5}, {0, 0, 1})));
    auto* last = static_cast<SO*>(TAG_ask_pointer_of_tag(HOST_create_plane({0, 0, 9}, {1, 0, 0})));
    // The last plane is not the last entry. The search has to pass over the entry behind it and
    // must not stop at the first plane with z 5, so it ends at z 9 with the normal (1, 0, 0).
    Cam::Clrgeom* list[] = {Cam::ClrgeomPlaneFactory::Create(f.part(), first), HOST_create_clearance(10),
                            Cam::ClrgeomPlaneFactory::Create(f.part(), last), HOST_create_clearance(30)};
    op->set_clearance_geometry(4, list);
    CB::ToolPathEditorBuilder* b = Make();
    b->GetOperClearancePlane();
    EXPECT_TRUE(b->HasOperationClrPlane());
    EXPECT_EQ(b->GetOprClrPlaneOrigin().z, 9);
    EXPECT_EQ(b->GetOprClrPlaneNormal().x, 1);
}

TEST_F(ToolPathEditorTest, TheSelectedEventsTakeAnEventOnceAfterItself)
{
    CB::ToolPathEditorBuilder* b = Make();
    EXPECT_EQ(b->GetSelectedEvents(), nullptr);
    Cam::ManualMove* move = HOST_create_manual_move(f.part(), 113);
    move->SetSourceSubop(e[1]);
    // The manual move stands for its source e[1] and comes right after it, so it is dropped as a
    // repeat. The null is skipped. The final e[1] follows e[2] and is kept, because an event is
    // compared with its predecessor and not with the whole list.
    Select(b, {e[1], move, nullptr, e[2], e[1]});
    RING_header_s* events = b->GetSelectedEvents();
    ASSERT_NE(events, nullptr);
    std::vector<PATH_event*> seen;
    for (RING_node_s* n = events->first; n; n = n->next)
        seen.push_back(static_cast<PATH_event*>(n->data));
    EXPECT_EQ(seen, (std::vector<PATH_event*>{e[1], e[2], e[1]}));
    RING_delete(events);

    const long memory = HOST_memory_outstanding();
    b->SetSelectedEvents(nullptr);
    EXPECT_EQ(b->GetSelectedEvents(), nullptr);
    EXPECT_LT(HOST_memory_outstanding(), memory); // the list replaced is released
}

TEST_F(ToolPathEditorTest, EveryEditFreesTheListItMadeForTheEditObject)
{
    CB::ToolPathEditorBuilder* b = Make();
    Select(b, {e[0], e[1], e[2]});
    b->SetTrimConnectionMethod(JA_TOOL_PATH_EDITOR_BUILDER_connection_method_type{1});
    b->SetTrimDirection(HOST_create_axis({0, 0, 0}, {0, 0, 1}));
    // The count is taken after the set-up, so it includes what the setters and the selection hold,
    // and the five edits together have to give back whatever they allocate.
    const long memory = HOST_memory_outstanding();
    const int pools = HOST_cmem_pools_alive();
    b->Move(), b->Extend(), b->Reverse(), b->GougeCheck(), b->Trim();
    EXPECT_EQ(HOST_cmem_pools_alive(), pools);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
    EXPECT_EQ(Last(b, "Reverse").events, EditorTags({e[0], e[1], e[2]}));
}

TEST_F(ToolPathEditorTest, EverySetterIsUndoneByAnUndoToAMark)
{
    CB::ToolPathEditorBuilder* b = Make();
    // The attributes are compared one by one with their values from before the mark, so one that
    // escapes the undo is reported by its name. A new setter is covered once it is called here as
    // well.
    const std::vector<HOST_Attribute> before = HOST_attributes(b);
    UNDO_PYX_mark_t mark = f.mark();
    b->SetMotionMethod(JA_TOOL_PATH_EDITOR_BUILDER_motion_method_type{1});
    b->SetDeltaXC(1), b->SetDeltaYC(2), b->SetDeltaZC(3);
    b->SetToPoint(11), b->SetRefPoint(12);
    b->SetMoveStartPoint(true), b->SetTransformCircles(true);
    b->SetExtendMethod(JA_TOOL_PATH_EDITOR_BUILDER_extend_method_type{3});
    b->SetExtendDirectionNeeded(true), b->SetExtendDirection(13);
    b->SetExtendOrigin(0, {1, 2, 3}), b->SetExtendOrigin(1, {4, 5, 6}), b->SetCurrentIndex(1);
    b->SetFirstLinearDistance(4), b->SetSecondLinearDistance(5), b->SetArcAngle(6), b->SetArcRadius(7);
    b->SetHolderCheck(true);
    b->SetGchkClearanceMethod(JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type{1}), b->SetGchkClearancePlane(14);
    b->SetTrimGeometryType(JA_TOOL_PATH_EDITOR_BUILDER_trim_geometry_type{3}), b->SetPermBnd(15);
    b->SetTrimSide(JA_TOOL_PATH_EDITOR_BUILDER_trim_side_type{1});
    b->SetTrimPlaneOrigin({1, 1, 1}), b->SetTrimPlane(16), b->SetTrimLine(17), b->SetTrimLineDir({0, 1, 0});
    b->SetTrimDirection(18);
    b->SetTrimConnectionMethod(JA_TOOL_PATH_EDITOR_BUILDER_connection_method_type{1});
    b->SetTrimClearanceMethod(JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type{1}), b->SetClearancePlane(19);
    b->SetOperationHasClrPlane(true), b->SetOprClrPlaneOrigin({0, 0, 1}), b->SetOprClrPlaneNormal({0, 0, 1});
    static int dialog;
    // The address of a static int serves as a pointer that is stored but not followed, since no
    // edit runs in this test; the comparison needs its value alone.
    b->SetUiParam(&dialog), b->SetTempBnd(reinterpret_cast<RING_header_s*>(&dialog)), b->SetViewNormal({1, 0, 0});
    Select(b, {e[0]});
    f.undo_to(mark);
    const std::vector<HOST_Attribute> after = HOST_attributes(b);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].value, before[i].value) << after[i].name;
    EXPECT_EQ(b->GetSelectedEvents(), nullptr);
}

// The edit object, its action and pool, and the selection go with the original: a copy keeps its own, with the
// original's gouges and selection, and an undone copy leaves nothing.
TEST_F(ToolPathEditorTest, ACopyOutlivesTheOriginalsEditObjectAndSelection)
{
    const long memory = HOST_memory_outstanding();
    const int objects = HOST_live_object_count();
    CB::ToolPathEditorBuilder* original = Make();
    HOST_script_gouges(original->GetToolPathEdit(), EditorTags({e[0], e[2], e[4]}));
    Select(original, {e[1], e[3]});
    ASSERT_TRUE(original->GougeCheck());
    // Leaves gouge 0 current, so the copy below can show that it took over the position as well as
    // the list.
    ASSERT_TRUE(original->SelectNextGouge());
    original->SetOprClrPlaneOrigin({0, 0, 30});
    original->SetOprClrPlaneNormal({0, 0, 1});
    original->SetGchkClearanceMethod(JA_TOOL_PATH_EDITOR_BUILDER_clearance_method_type{1});
    ASSERT_TRUE(original->MoveGougesToClerancePlane());
    original->SetDeltaXC(10);

    const int live = HOST_live_object_count();
    const long held = HOST_memory_outstanding();
    UNDO_PYX_mark_t mark = f.mark();
    OM_deep_copy_object(original, nullptr);
    f.undo_to(mark);
    // Deleting the mark after the undo drops what it still holds, so the counts below can show
    // that the undone copy left neither objects nor memory.
    UNDO_PYX_delete_to_mark(mark, nullptr);
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_cmem_pools_alive("Tool Path Editor Pool"), 1);
    EXPECT_EQ(HOST_memory_outstanding(), held);

    auto* copy = static_cast<CB::ToolPathEditorBuilder*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    Cam::ToolPathEdit* edit = copy->GetToolPathEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_NE(edit, original->GetToolPathEdit());
    EXPECT_EQ(HOST_cmem_pools_alive("Tool Path Editor Pool"), 2);
    original->cascade_destroy();
    // The pools are counted after an update, when the original's pool must be gone while the
    // copy's remains.
    UPDATE_do_update();
    EXPECT_EQ(HOST_cmem_pools_alive("Tool Path Editor Pool"), 1);

    EXPECT_EQ(edit->GetOperation(), op);
    ASSERT_NE(edit->GetAction(), nullptr);
    EXPECT_EQ(edit->GetAction()->pool, edit->GetPool());
    EXPECT_EQ(copy->GetNumberOfGouges(), 3);
    EXPECT_EQ(edit->GetCurrentGouge(), 0);
    EXPECT_EQ(edit->GetGouge(2), e[4]->GetObjectTag());
    EXPECT_EQ(edit->m_clrPlaneOrigin[2], 30);
    EXPECT_DOUBLE_EQ(copy->GetDeltaXC(), 10);
    EXPECT_TRUE(copy->SelectNextGouge());
    EXPECT_EQ(edit->GetCurrentGouge(), 1);
    EXPECT_TRUE(copy->Move());
    EXPECT_EQ(Last(copy, "Move").events, EditorTags({e[1], e[3]}));
    // The copy's call list starts with its own Move: the GougeCheck and MoveGouges made on the
    // original are not in it.
    EXPECT_EQ(Calls(copy), (EditorCallNames{"Move", "ApplyAction", "FinishAction"}));
    EXPECT_EQ(edit->GetAction()->state, 0);

    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

} // namespace
