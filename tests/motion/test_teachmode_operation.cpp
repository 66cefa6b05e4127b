// The teach-mode turning operation: its checks, its moves builder and root, the ones a later initialisation
// replaces; the root of its item tree, where it differs from the generic-motion root.
#include "corvane/gmc_op.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/operations.hpp"
#include "corvane/path.hpp"
#include "corvane/subop_list.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/memory.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_SubopMoveBuilder.hpp"
#include "motion/CamBuilder_TeachmodeEngageSettings.hpp"
#include "motion/CamBuilder_TeachmodeLinearMove.hpp"
#include "motion/CamBuilder_TeachmodeProfileMove.hpp"
#include "motion/CamBuilder_TeachmodeRoot.hpp"
#include "motion/CamBuilder_TeachmodeTurning.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_NcmTurningBuilder.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using TeachmodeLines = std::vector<std::string>;

// The tool is handed over when the operation is made, so that the root built for the operation can
// be checked for the same cutter.
struct TeachmodeOperationFixture : ::testing::Test {
    void SetUp() override
    {
        tool = f.tool("T");
        op = f.make_operation<TTMOPR>("TEACH", f.group("G"), {.tool = tool});
        const double axis[3] = {0, 0, 1};
        HOST_set_spindle_matrix(op, HOST_rotation(axis, 90));
    }
    // A settings item of the operation with its item type.
    TTMOPR_setting* Item(int type)
    {
        // Creating an item ties it to the operation but does not list it. The copy test has such
        // an item and still counts 0 entries, so a test that wants it in the list has to append
        // it.
        TTMOPR_setting* item = TTMOPR_settingFactory::Create(op);
        item->set_int(3210, type);
        return item;
    }

    Fixture f;
    CUTTER* tool = nullptr;
    TTMOPR* op = nullptr;
};

// The operation's list as tags, in order.
TeachmodeLines TeachmodeListed(const PARAM* operation)
{
    TeachmodeLines tags;
    // Reads the list from the operation directly instead of through the root. An edit made by the
    // root is thus checked against what the operation really holds.
    for (tag_t t : HOST_subops(operation))
        tags.push_back(std::to_string(t));
    return tags;
}

// The tag belongs to the object behind the interface, so the pointer is converted first. A subop
// without an object gives "none", which cannot equal a numeric tag.
std::string TeachmodeTag(const Cam::ISubop* subop)
{
    const VORN::OM::Object* object = Cam::ISubop::ObjectOf(subop);
    return object ? std::to_string(object->GetObjectTag()) : "none";
}

// Covers both ends of the builder's dependence on its operation: none given at creation, and one
// destroyed while the builder is alive. Both give 3775002.
TEST_F(TeachmodeOperationFixture, OperationChecksItsParamAndMakesItsMovesAndRoot)
{
    // Taken before the failing creation, so the comparison below shows that a refused builder
    // leaves no half-made object behind.
    const int live = HOST_live_object_count();
    auto none = mtest::Raised([] { CB::TeachmodeTurningFactory::Create(nullptr); });
    EXPECT_EQ(none.Number(), 3775002);
    EXPECT_EQ(none.Message(), "TeachmodeTurning class received no PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), live);

    PATH_entity* path = HOST_create_tool_path(op, 2, 150);
    CB::TeachmodeTurning* b = CB::TeachmodeTurningFactory::Create(op);
    EXPECT_EQ(mtest::JournalName(b), "TeachmodeTurningBuilder");
    EXPECT_NE(dynamic_cast<CB::NcmTurningBuilder*>(b->GetNonCuttingBuilder()), nullptr);
    CB::TeachmodeRoot* root = b->GetTeachmodeRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetOperation(), op);
    // Operation and root of the item tree are the same object for a teach-mode operation.
    EXPECT_EQ(root->GetRoot(), op);
    EXPECT_EQ(root->GetPath(), path);
    EXPECT_EQ(root->GetCutter(), tool);
    EXPECT_EQ(mtest::JournalName(root), "CAM.SubopCollector");

    EXPECT_EQ(b->validate_nothrow(), 0);
    // The builder edits the operation itself, so the commit answers with the operation's tag and
    // not with that of a new object.
    EXPECT_EQ(b->commit(), op->GetObjectTag());

    // The operation gone under the builder: the check as a number, raised by the commit.
    op->cascade_destroy();
    // From here on op points to a destroyed object and must not be used. The builder has to notice
    // this itself, both when validating and when it is destroyed last.
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775002);
    b->destroy();
}

// ResetData makes a new moves builder and a new root, but callers may still hold the old ones.
// Those stay alive until the owning builder is destroyed, which then has to release current and
// replaced ones exactly once.
TEST_F(TeachmodeOperationFixture, ReplacedMovesAndRootsStayUsableAndEachObjectGoesOnce)
{
    // Objects and memory are both measured, because an object count alone would miss plain memory
    // left behind.
    const int live = HOST_live_object_count();
    const long memory = HOST_memory_outstanding();
    CB::TeachmodeTurning* b = CB::TeachmodeTurningFactory::Create(op);
    CB::TeachmodeRoot* root = b->GetTeachmodeRoot();
    CB::NcmSubopBuilder* moves = b->GetNonCuttingBuilder();
    // Tags are kept because the pointers cannot be followed once the builder has been destroyed.
    const tag_t rootTag = root->GetObjectTag();
    const tag_t movesTag = moves->GetObjectTag();
    b->ResetData();
    // Old and new are alive at the same time, so different pointers are certain here. A freed
    // address could have been reused.
    EXPECT_NE(b->GetTeachmodeRoot(), root);
    EXPECT_NE(b->GetNonCuttingBuilder(), moves);
    // Those taken before still answer.
    EXPECT_EQ(root->GetOperation(), op);
    EXPECT_EQ(root->GetSubopCount(), 0);
    EXPECT_EQ(moves->validate_nothrow(), 0);
    // One call releases two roots and two moves builders. The tags of the replaced pair no longer
    // resolve, and both totals return to their starting values.
    b->destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(rootTag), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(movesTag), nullptr);
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);

    // An undo puts a replaced one back in its slot: still destroyed once.
    for (int resets : {1, 2}) {
        SCOPED_TRACE(resets);
        CB::TeachmodeTurning* t = CB::TeachmodeTurningFactory::Create(op);
        const tag_t originalRoot = t->GetTeachmodeRoot()->GetObjectTag();
        const tag_t originalMoves = t->GetNonCuttingBuilder()->GetObjectTag();
        // The mark lies after the creation, so the undo takes back the resets and leaves the
        // builder with its first pair.
        UNDO_PYX_mark_t mark = f.mark();
        // With one reset the original is the latest replaced one. With two it lies further back,
        // behind another replaced one, and still has to return to its slot.
        for (int k = 0; k < resets; ++k)
            t->ResetData();
        f.undo_to(mark);
        EXPECT_EQ(t->GetTeachmodeRoot()->GetObjectTag(), originalRoot);
        EXPECT_EQ(t->GetNonCuttingBuilder()->GetObjectTag(), originalMoves);

        // Replaces the original once more, so that it is among the replaced ones, not the current
        // ones, when the next mark is set.
        t->ResetData();
        mark = f.mark();
        // Destroy, undo and destroy again. The undo has to bring back the builder together with
        // the replaced objects it must release, since the second destroy relies on that record. A
        // lost entry would leave the live count too high.
        t->destroy();
        EXPECT_EQ(TAG_ask_pointer_of_tag(originalRoot), nullptr);
        f.undo_to(mark);
        ASSERT_NE(TAG_ask_pointer_of_tag(originalRoot), nullptr);
        t->destroy();
        EXPECT_EQ(HOST_live_object_count(), live);
    }
}

TEST_F(TeachmodeOperationFixture, RootListsAndEditsTheOperationsItems)
{
    // The arguments are path, operation and cutter. This root gets no path, as listing and editing
    // need the operation alone.
    CB::TeachmodeRoot* root = CB::TeachmodeRootFactory::Create(nullptr, op, tool);
    EXPECT_EQ(root->GetSubopCount(), 0);
    EXPECT_EQ(root->GetFirstSubop(), nullptr);
    EXPECT_EQ(root->GetLastSubop(), nullptr);

    TTMOPR_setting* a = Item(4);
    TTMOPR_setting* b = Item(5);
    TTMOPR_mce* c = TTMOPR_mceFactory::Create(op);
    EXPECT_EQ(root->AppendSubop(a), 1);
    EXPECT_EQ(root->AppendSubop(b), 1);
    // The second argument is the item to insert behind. The list was a, b, and putting c after a
    // makes it a, c, b.
    EXPECT_EQ(root->InsertSubop(c, a), 1);
    EXPECT_EQ(TeachmodeListed(op), (TeachmodeLines{TeachmodeTag(a), TeachmodeTag(c), TeachmodeTag(b)}));
    EXPECT_EQ(root->GetSubopCount(), 3);
    EXPECT_EQ(root->GetFirstSubop(), a);
    EXPECT_EQ(root->GetNthSubop(1), c);
    EXPECT_EQ(root->GetLastSubop(), b);
    // Positions start at 0, so with three entries 2 is the last and 3 gives null.
    EXPECT_EQ(root->GetNthSubop(3), nullptr);
    EXPECT_EQ(c->GetNextSubop(), b);
    // The answers follow the order of the question, not that of the list: b stands at 2 and a at
    // 0. Both slots start at 7, so one left unwritten would show.
    Cam::ISubop* asked[] = {b, a};
    int indices[] = {7, 7};
    root->GetSubopIndices(2, asked, indices);
    EXPECT_EQ(std::vector<int>(indices, indices + 2), (std::vector<int>{2, 0}));

    // Remove answers what the operation did; without an operation false, where the generic root says true.
    EXPECT_TRUE(root->RemoveSubop(c));
    // The item was taken out by the call before, so there is nothing to remove and the answer
    // changes to false.
    EXPECT_FALSE(root->RemoveSubop(c));
    EXPECT_EQ(root->GetSubopCount(), 2);
    CB::TeachmodeRoot* bare = CB::TeachmodeRootFactory::Create(nullptr, nullptr, nullptr);
    // Item a is still listed in the operation, but this root has no operation to ask. Appending
    // likewise answers 0 instead of 1.
    EXPECT_FALSE(bare->RemoveSubop(a));
    EXPECT_EQ(bare->AppendSubop(c), 0);
    EXPECT_EQ(bare->GetSubopCount(), 0);

    // The edits undo with the step.
    const UNDO_PYX_mark_t mark = f.mark();
    // The list is a, b at the mark. Appending c and removing a leaves b, c, and the undo has to
    // reverse both edits and restore the order.
    root->AppendSubop(c);
    root->RemoveSubop(a);
    f.undo_to(mark);
    EXPECT_EQ(TeachmodeListed(op), (TeachmodeLines{TeachmodeTag(a), TeachmodeTag(b)}));
}

TEST_F(TeachmodeOperationFixture, RootCopiesTeachModeItemsWithTheirDataAndOperation)
{
    CB::TeachmodeRoot* root = CB::TeachmodeRootFactory::Create(nullptr, op, tool);
    TTMOPR_setting* source = Item(4);
    // One value of each kind is stored, an integer, a real, a tag and an array of reals, since a
    // copy could carry over some kinds and lose others.
    source->set_int(1809, 5);
    source->set_real(1406, 30);
    // The item refers to itself. The copy is expected to hold the same tag, so references are
    // taken over as they are and not redirected to the copy.
    source->set_tag(1207, source->ask_object_tag());
    const double offset[2] = {1.5, -2};
    source->set_real_array(3500, 2, offset);

    TeachmodeLines lines = Fixture::journal_of([&] {
        auto* copy = dynamic_cast<TTMOPR_setting*>(Cam::ISubop::ObjectOf(root->CopySubop(source)));
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, source);
        // The copy belongs to the operation even though it is not in its list. Membership and
        // listing are separate steps.
        EXPECT_EQ(TTMOPR_item__ask_operation(copy), op);
        EXPECT_EQ(copy->ask_int(3210), 4);
        EXPECT_EQ(copy->ask_int(1809), 5);
        EXPECT_EQ(copy->ask_real(1406), 30);
        EXPECT_EQ(copy->ask_tag(1207), source->ask_object_tag());
        double copied[2] = {0, 0};
        // The count goes in as the room in the buffer and is checked again after the call,
        // together with the last element.
        int count = 2;
        copy->ask_real_array(3500, &count, copied);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(copied[1], -2);
        // A copy is not placed: the navigator pastes it.
        EXPECT_EQ(root->GetSubopCount(), 0);
    });
    lines = mtest::Only(lines, {"TTMOPR_item__"});
    // The order is part of the check: the item is copied, then takes over the data, then is given
    // its operation.
    EXPECT_EQ(lines, (TeachmodeLines{"TTMOPR_item__copy(SETTINGS)", "TTMOPR_item__take_over_data(SETTINGS, SETTINGS)",
                                      "TTMOPR_item__set_operation(SETTINGS, TEACH)"}));

    // Not a teach-mode item: nothing made.
    const int live = HOST_live_object_count();
    // The manual move is made inside the call, after the count was taken, which is why two more
    // objects are expected although the copy itself adds none.
    EXPECT_EQ(root->CopySubop(HOST_create_manual_move(NULL_TAG, 131)), nullptr);
    EXPECT_EQ(root->CopySubop(nullptr), nullptr);
    EXPECT_EQ(HOST_live_object_count(), live + 2); // the manual move and its data
}

// Generate asks the operation for its state and goes on only when the answer is 1. Otherwise it
// returns quietly, without an error, a generation or a path.
TEST_F(TeachmodeOperationFixture, RootGeneratesOnlyOnceTheOperationIsReady)
{
    CB::TeachmodeRoot* root = CB::TeachmodeRootFactory::Create(nullptr, op, tool);
    PATH_entity* generated = HOST_create_tool_path(nullptr, 3, 150);
    // Prepares the path that a generation will deliver. Until one runs, the root must not show it.
    HOST_set_teachmode_generated_path(op, generated);
    root->Generate();
    EXPECT_EQ(HOST_teachmode_generations(op), 0);
    EXPECT_EQ(root->GetPath(), nullptr);
    // An answer of 2 is refused just like the initial state, so the condition is not simply a
    // value other than 0.
    HOST_set_teachmode_state(op, 0, 2);
    root->Generate();
    EXPECT_EQ(HOST_teachmode_generations(op), 0);

    HOST_set_teachmode_state(op, 0, 1);
    root->Generate();
    EXPECT_EQ(HOST_teachmode_generations(op), 1);
    EXPECT_EQ(root->GetPath(), generated);
    // Three calls asked about state 0 once each, including the two that generated nothing. The
    // state is thus asked anew on each call and not remembered.
    EXPECT_EQ(HOST_teachmode_state_asks(op), (std::vector<int>{0, 0, 0}));

    CB::TeachmodeRoot* bare = CB::TeachmodeRootFactory::Create(nullptr, nullptr, nullptr);
    // Without an operation there is nothing to ask or generate, and the call has to return without
    // touching a path.
    bare->Generate();
    EXPECT_EQ(bare->GetPath(), nullptr);
}

// The position of an item is looked up through the motion events recorded for it in the root's
// path. An item without such events, a null item or a root without a path gives false.
TEST_F(TeachmodeOperationFixture, RootPositionIsAtTheFirstMotionEvent)
{
    PATH_entity* path = HOST_create_tool_path(op, {150, 150, 150});
    CB::TeachmodeRoot* root = CB::TeachmodeRootFactory::Create(path, op, tool);
    TTMOPR_setting* item = Item(4);
    // The 9s are markers. After the refused call x is still 9, so a failure leaves the caller's
    // point alone.
    VORN::Math::Point3 point{9, 9, 9};
    VORN::Math::Vector3 axis{9, 9, 9};
    EXPECT_FALSE(root->GetPosition(item, &point, &axis));
    EXPECT_EQ(point.x, 9);

    PATH_event* second = path->ask_next_event(path->ask_first_event(), 1);
    // The item is given the second and third of the three events. The position is taken from the
    // first of its own events, not from the start of the path, and x comes out as 1.
    HOST_set_subop_motion_events(item, second, path->ask_last_event());
    ASSERT_TRUE(root->GetPosition(item, &point, &axis));
    EXPECT_EQ(point.x, 1);
    EXPECT_EQ(axis.z, 1);
    EXPECT_FALSE(root->GetPosition(nullptr, &point, &axis));
    // The item has its events by now, so the missing path is what makes this root answer false.
    EXPECT_FALSE(CB::TeachmodeRootFactory::Create(nullptr, op, tool)->GetPosition(item, &point, &axis));
}

// A linear, a profile and an engage item made, committed and placed in the operation through the root, then
// undone to the mark: the operation lists what it listed before.
TEST_F(TeachmodeOperationFixture, ItemsMadeCommittedAndPlacedAreUndoneToTheMark)
{
    // The builder is made before the mark, so the undo at the end leaves it alive and its root can
    // be used up to the final destroy.
    CB::TeachmodeTurning* b = CB::TeachmodeTurningFactory::Create(op);
    const TeachmodeLines before = TeachmodeListed(op);
    const UNDO_PYX_mark_t mark = f.mark();

    CB::TeachmodeLinearMove* linear = CB::TeachmodeLinearMoveFactory::Create(nullptr, op);
    // A linear move with the default end position does not commit without a point.
    linear->SetPoint(HOST_create_point(1, 2, 3));
    // A profile move does not commit with an empty drive list, and a new one takes its drive
    // geometry from what is set here. Both drive types 0 and 1 are filled.
    for (int driveType : {0, 1})
        HOST_set_prev_geom(op, driveType, {HOST_create_point(4, 5, 6)});
    CB::TeachmodeProfileMove* profile = CB::TeachmodeProfileMoveFactory::Create(nullptr, op);
    CB::TeachmodeEngageSettings* engage = CB::TeachmodeEngageSettingsFactory::Create(nullptr, op);
    TeachmodeLines placed = before;
    // The three builders have different types, and the casts give the loop one common base to work
    // through.
    for (CB::ParamBuilder* move : {static_cast<CB::ParamBuilder*>(linear), static_cast<CB::ParamBuilder*>(profile),
                                   static_cast<CB::ParamBuilder*>(engage)}) {
        // The commit has to precede the destroy at the end of the loop body. An uncommitted item
        // would go with its builder and could not stay in the list.
        const tag_t item = move->commit();
        ASSERT_NE(item, NULL_TAG);
        auto* subop = dynamic_cast<Cam::Subop*>(TAG_ask_pointer_of_tag(item));
        ASSERT_NE(subop, nullptr);
        // The placing builder gets the root but no neighbouring item, and the new item ends up
        // last. The expected list therefore grows at its end: linear, profile, engage.
        CB::SubopMoveBuilder* place = CB::SubopMoveBuilderFactory::Create(b->GetTeachmodeRoot(), nullptr, nullptr);
        place->SetNewSubop(subop);
        // Placing moves the existing item into the list and answers with its tag. No second item
        // is made.
        EXPECT_EQ(place->commit(), item);
        place->destroy();
        move->destroy();
        placed.push_back(std::to_string(item));
    }
    EXPECT_EQ(TeachmodeListed(op), placed);
    EXPECT_EQ(b->GetTeachmodeRoot()->GetSubopCount(), static_cast<int>(placed.size()));

    // The one undo covers making, committing and placing together. The builders made after the
    // mark have already been destroyed by then.
    f.undo_to(mark);
    EXPECT_EQ(TeachmodeListed(op), before);
    b->destroy();
}

} // namespace
