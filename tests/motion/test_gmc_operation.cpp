// The generic-motion operation: what it makes and registers, the roots a later initialisation replaces; the
// root of its move tree; the placement of new moves. Its checks and commit order, alike in both forms, are in
// test_gmc_operation_forms.cpp.
#include "corvane/gmc_op.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/path.hpp"
#include "corvane/subop_list.hpp"
#include "lurrin/point.hpp"
#include "dostrel/memory.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "motion/CamBuilder_GmcOpBuilder.hpp"
#include "motion/CamBuilder_GmcRoot.hpp"
#include "motion/CamBuilder_MoveToPointBuilder.hpp"
#include "motion/CamBuilder_ProbeControlParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeParamsBuilder.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeStockParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeToleranceParametersBuilder.hpp"
#include "motion/CamBuilder_SubopMoveBuilder.hpp"
#include "motion/support.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;

using GmcOperationFixture = motiontest::GmcOperationTest;

TEST_F(GmcOperationFixture, ClassesAreRegisteredWithTheirAttributesParentsAndJournalNames)
{
    // Names are given without their namespace, which the loop adds to class and parent alike. The
    // attribute counts have to follow each change to a class's attributes.
    struct Row {
        int* classId;
        const char* name;
        const char* parent;
        int attributes;
    } rows[] = {
        {&CB::GmcOpBuilderClassId, "GmcOpBuilder", "OperationBuilder", 2},
        {&CB::GmcRootClassId, "GmcRoot", "SubopRootContainer", 0},
        {&CB::SubopMoveBuilderClassId, "SubopMoveBuilder", "ParamBuilder", 6},
        {&CB::ProbeMoveBuilderClassId, "ProbeMoveBuilder", "MoveBuilder", 6},
        {&CB::ProbeParamsBuilderClassId, "ProbeParamsBuilder", "CamBaseBuilder", 5},
        {&CB::ProbeControlParametersBuilderClassId, "ProbeControlParametersBuilder", "CamBaseBuilder", 13},
        {&CB::ProbeProtectedParametersBuilderClassId, "ProbeProtectedParametersBuilder", "CamBaseBuilder", 6},
        {&CB::ProbeStockParametersBuilderClassId, "ProbeStockParametersBuilder", "CamBaseBuilder", 2},
        {&CB::ProbeToleranceParametersBuilderClassId, "ProbeToleranceParametersBuilder", "CamBaseBuilder", 9},
    };
    for (const Row& r : rows) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*r.classId, &info)) << r.name;
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + r.name);
        EXPECT_EQ(info.parent, std::string("VORN::CamBuilder::") + r.parent) << r.name;
        EXPECT_EQ(info.attributeCount, r.attributes) << r.name;
    }

    CB::GmcOpBuilder* b = CB::GmcOpBuilderFactory::Create(op);
    CB::ProbeParamsBuilder* holder = b->GetProbeParamsBuilder();
    // Journal names are asked of live objects, so the probe builders are reached through the
    // operation builder's holder and the placement builder is made on its root.
    const std::pair<VORN::OM::TaggedObject*, const char*> names[] = {
        {b, "CAM.GmcOpBuilder"},
        {CB::SubopMoveBuilderFactory::Create(b->GetGmcRoot(), nullptr, nullptr), "CAM.SubopMoveBuilder"},
        {holder, "CAM.ProbeParamsBuilder"},
        {holder->GetProbeControlParametersBuilder(), "CAM.ProbeControlParametersBuilder"},
        {holder->GetProbeProtectedParametersBuilder(), "CAM.ProbeProtectedParametersBuilder"},
        {holder->GetProbeStockParametersBuilder(), "CAM.ProbeStockParametersBuilder"},
        {holder->GetProbeToleranceParametersBuilder(), "CAM.ProbeToleranceParametersBuilder"},
    };
    for (const auto& [builder, name] : names)
        EXPECT_EQ(mtest::JournalName(builder), name);
}

TEST_F(GmcOperationFixture, InitCreateMakesItsPartsAndRegistersOnTheOperationsData)
{
    // The path exists before the builder does, so the root can pick it up when it is created.
    PATH_entity* path = HOST_create_tool_path(op, 2, 150);
    CB::GmcOpBuilder* b = CB::GmcOpBuilderFactory::Create(op);
    // Creation enters the builder in the operation's data. Other builders find it there, as
    // NewProbeMoveFindsTheOperationBuilderThroughTheData shows.
    EXPECT_EQ(Cam::GmcOpData::GetBuilder(op->GetGmcOpData()), b);
    ASSERT_NE(b->GetFeedsBuilder(), nullptr);
    CB::ProbeParamsBuilder* holder = b->GetProbeParamsBuilder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetParamObject(), op);
    CB::GmcRoot* root = b->GetGmcRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetOperation(), op);
    // The root of the move tree is the operation itself; the root object only gives access to it.
    EXPECT_EQ(root->GetRoot(), op);
    EXPECT_EQ(root->GetPath(), path);
    EXPECT_EQ(root->GetCutter(), tool);
    EXPECT_TRUE(root->SupportRounding());

    // Feeds and holder are kept by a later initialisation; the root is made anew.
    CB::FeedsBuilder* feeds = b->GetFeedsBuilder();
    // Runs the initialisation a second time. Keeping feeds and holder means that pointers taken
    // from the builder earlier stay valid and values set on them are not lost.
    b->ResetData();
    EXPECT_EQ(b->GetFeedsBuilder(), feeds);
    EXPECT_EQ(b->GetProbeParamsBuilder(), holder);
    EXPECT_NE(b->GetGmcRoot(), root);
}

TEST_F(GmcOperationFixture, ReplacedRootsStayUsableAndEachObjectGoesOnce)
{
    // Both counts are taken before any builder exists, so returning to them later means that
    // nothing was left over.
    const int live = HOST_live_object_count();
    const long memory = HOST_memory_outstanding();
    CB::GmcOpBuilder* b = CB::GmcOpBuilderFactory::Create(op);
    CB::GmcRoot* first = b->GetGmcRoot();
    const tag_t firstTag = first->GetObjectTag();
    // Puts a new root in place of the first without deleting the first, which callers may still
    // hold.
    b->ResetData();
    // The root taken before still answers.
    EXPECT_EQ(first->GetOperation(), op);
    // A null move has no position, and the call answers false without needing anywhere to write
    // the point and axis.
    EXPECT_FALSE(first->GetPosition(nullptr, nullptr, nullptr));
    b->destroy();
    // The replaced root lives exactly as long as the builder. The counts that follow show that
    // both roots and everything else went with it.
    EXPECT_EQ(TAG_ask_pointer_of_tag(firstTag), nullptr);
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);

    // One reset replaces the original root; a second also replaces a replacement. The undo must
    // lead back to the original in both cases.
    for (int resets : {1, 2}) {
        SCOPED_TRACE(resets);
        CB::GmcOpBuilder* g = CB::GmcOpBuilderFactory::Create(op);
        const tag_t original = g->GetGmcRoot()->GetObjectTag();
        UNDO_PYX_mark_t mark = f.mark();
        for (int k = 0; k < resets; ++k)
            g->ResetData();
        f.undo_to(mark);
        EXPECT_EQ(g->GetGmcRoot()->GetObjectTag(), original);

        // Replaces the root once more, so that the builder again has an old root to look after
        // when it is destroyed, restored and destroyed a second time.
        g->ResetData();
        mark = f.mark();
        g->destroy();
        EXPECT_EQ(TAG_ask_pointer_of_tag(original), nullptr);
        f.undo_to(mark);
        // Ends the test if the undo did not bring the old root back, because the second destroy
        // has to find the builder and both roots as they were before the first.
        ASSERT_NE(TAG_ask_pointer_of_tag(original), nullptr);
        g->destroy();
        EXPECT_EQ(HOST_live_object_count(), live);
    }
}

TEST_F(GmcOperationFixture, RootGeneratesCopiesAndFindsPositions)
{
    // Made directly by its factory and without an operation builder; with no tool path on the
    // operation yet, its path is null.
    CB::GmcRoot* root = CB::GmcRootFactory::Create(nullptr, op, tool);
    EXPECT_EQ(root->GetPath(), nullptr);
    PATH_entity* generated = HOST_create_tool_path(nullptr, 3, 150);
    // Prepares the path that generating will give the operation. The root holds no path until
    // Generate has run and then returns this one.
    HOST_set_gmc_generated_path(op, generated);
    root->Generate();
    EXPECT_EQ(HOST_gmc_generations(op), 1);
    EXPECT_EQ(root->GetPath(), generated);

    // The position at the last motion event of a move; none without one.
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 131);
    // Starting from 9 makes it visible that the successful call below really wrote the point and
    // the axis.
    VORN::Math::Point3 point{9, 9, 9};
    VORN::Math::Vector3 axis{9, 9, 9};
    EXPECT_FALSE(root->GetPosition(move, &point, &axis));
    PATH_event* second = generated->ask_next_event(generated->ask_first_event(), 1);
    // Names the first and the last motion event of the move. GetPosition reads the last, the
    // second event of the generated path.
    HOST_set_subop_motion_events(move, generated->ask_first_event(), second);
    ASSERT_TRUE(root->GetPosition(move, &point, &axis));
    EXPECT_EQ(point.x, 1);
    EXPECT_EQ(axis.z, 1);
    EXPECT_FALSE(root->GetPosition(nullptr, &point, &axis));

    // A copy: the source's kind and parent and its data.
    move->SetParent(op);
    PARAM* data = move->GetManualMoveData();
    data->set_int(7028, 5);
    data->set_real(7051, 2.5);
    // CopySubop answers with the node interface, so the object behind it is fetched and cast to
    // check that the copy is again a manual move.
    auto* copy = dynamic_cast<Cam::ManualMove*>(Cam::ISubop::ObjectOf(root->CopySubop(move)));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, move);
    EXPECT_EQ(copy->GetParent(), op);
    PARAM* copied = copy->GetManualMoveData();
    // Item 6100 holds the kind the source was made with, 131. The two values written above show
    // that the rest of the data is copied as well.
    EXPECT_EQ(copied->ask_int(6100), 131);
    EXPECT_EQ(copied->ask_int(7028), 5);
    EXPECT_EQ(copied->ask_real(7051), 2.5);
    EXPECT_EQ(root->CopySubop(nullptr), nullptr);

    // Without an operation: nothing generated.
    CB::GmcRoot* bare = CB::GmcRootFactory::Create(nullptr, nullptr, nullptr);
    // Without an operation the call must simply do nothing, leaving the path null.
    bare->Generate();
    EXPECT_EQ(bare->GetPath(), nullptr);
}

// The data's builder is an object write like any other: an undo to a mark before the builder was made clears it.
TEST_F(GmcOperationFixture, UndoBeforeTheBuilderClearsTheDatasBuilder)
{
    UNDO_PYX_mark_t mark = f.mark("builder");
    CB::GmcOpBuilder* b = CB::GmcOpBuilderFactory::Create(op);
    // Reads the stored attribute directly by its id, so the check does not depend on how
    // GetBuilder looks it up.
    ASSERT_EQ(OM_ask_tag(op->GetGmcOpData(), Cam::GmcOpData::m_builderAttId), b->GetObjectTag());
    f.undo_to(mark);
    EXPECT_EQ(OM_ask_tag(op->GetGmcOpData(), Cam::GmcOpData::m_builderAttId), NULL_TAG);
}

TEST_F(GmcOperationFixture, NewProbeMoveFindsTheOperationBuilderThroughTheData)
{
    // Written to the operation before the builder is made; it comes back as the tool offset of 4
    // in the new control builder.
    op->set_int(1040, 4);
    CB::GmcOpBuilder* b = CB::GmcOpBuilderFactory::Create(op);
    // The 6 is set on the operation builder's parameters and not committed. That the new control
    // builder sees it shows that it asks the live builder and not the operation's stored values.
    b->GetProbeParamsBuilder()->GetProbeControlParametersBuilder()->SetExperience(6);
    auto* control = CB::ProbeControlParametersBuilderFactory::Create(nullptr, op);
    EXPECT_EQ(control->GetExperience(), 6);
    EXPECT_EQ(control->GetToolOffset(), 4);
    // Once the builder is gone, the data holds none: the fixed defaults.
    b->destroy();
    EXPECT_EQ(Cam::GmcOpData::GetBuilder(op->GetGmcOpData()), nullptr);
    EXPECT_EQ(CB::ProbeControlParametersBuilderFactory::Create(nullptr, op)->GetExperience(), 0);
}

// The tag of a node, "none" for null.
std::string GmcNodeTag(const Cam::ISubop* subop)
{
    const VORN::OM::Object* object = Cam::ISubop::ObjectOf(subop);
    return object ? std::to_string(object->GetObjectTag()) : "none";
}

// The list as tags, in order.
Lines GmcListed(const PARAM* operation)
{
    Lines tags;
    // Reads the list the host keeps for the operation and not the root's view of it, so the checks
    // see what an edit really changed.
    for (tag_t t : HOST_subops(operation))
        tags.push_back(std::to_string(t));
    return tags;
}

TEST_F(GmcOperationFixture, RootWithoutMovesHasNothingToList)
{
    // The two cases are an operation without moves and no operation at all; both must give the
    // same empty answers.
    for (CB::GmcRoot* root : {CB::GmcRootFactory::Create(nullptr, op, tool), CB::GmcRootFactory::Create(nullptr, nullptr, nullptr)}) {
        EXPECT_EQ(root->GetSubopCount(), 0);
        // The pointer is never followed. It only has to start as something other than null, so
        // that the null afterwards proves GetSubops wrote it.
        Cam::ISubop** nodes = reinterpret_cast<Cam::ISubop**>(&root); // anything but null
        EXPECT_EQ(root->GetSubops(&nodes), 0);
        EXPECT_EQ(nodes, nullptr);
        EXPECT_EQ(root->GetFirstSubop(), nullptr);
        EXPECT_EQ(root->GetLastSubop(), nullptr);
        for (int n : {-1, 0, 1})
            EXPECT_EQ(root->GetNthSubop(n), nullptr) << n;
    }
}

TEST_F(GmcOperationFixture, RootListsTheMovesInTheOperationsOrderAndLinksThemAgain)
{
    Cam::ManualMove* a = HOST_create_manual_move(NULL_TAG, 131);
    Cam::ManualMove* b = HOST_create_manual_move(NULL_TAG, 131);
    Cam::ManualMove* c = HOST_create_manual_move(NULL_TAG, 110);
    // The order is set on the operation, not through the root. The last move is of another kind,
    // 110, and is listed like the others.
    HOST_set_subops(op, {a, b, c});
    CB::GmcRoot* root = CB::GmcRootFactory::Create(nullptr, op, tool);
    EXPECT_EQ(root->GetSubopCount(), 3);
    // With three moves the valid indices are 0 to 2; one past the end and a negative one both give
    // null.
    EXPECT_EQ(root->GetNthSubop(3), nullptr);
    EXPECT_EQ(root->GetNthSubop(-1), nullptr); // decided
    EXPECT_EQ(root->GetNthSubop(1), b);
    EXPECT_EQ(root->GetFirstSubop(), a);
    EXPECT_EQ(root->GetLastSubop(), c);
    EXPECT_EQ(a->GetNextSubop(), b);
    EXPECT_EQ(c->GetPreviousSubop(), b);

    // Reordered by the operation: linked again on the next listing, with no way round from the last to the first.
    HOST_set_subops(op, {c, a, b});
    Cam::ISubop** nodes = nullptr;
    // The array is allocated by the call and belongs to the caller, who frees it with SM_free; the
    // moves in it are not freed.
    ASSERT_EQ(root->GetSubops(&nodes), 3);
    EXPECT_EQ((Lines{GmcNodeTag(nodes[0]), GmcNodeTag(nodes[1]), GmcNodeTag(nodes[2])}),
              (Lines{GmcNodeTag(c), GmcNodeTag(a), GmcNodeTag(b)}));
    SM_free(nodes);
    // Before the reordering b came before c. Now c is first and has no predecessor, and b is last
    // and has no successor, so no old link survives to close a loop.
    EXPECT_EQ(c->GetPreviousSubop(), nullptr);
    EXPECT_EQ(c->GetNextSubop(), a);
    EXPECT_EQ(a->GetNextSubop(), b);
    EXPECT_EQ(b->GetNextSubop(), nullptr);

    // Indices of the given nodes; one not listed keeps what its slot held.
    Cam::ManualMove* stranger = HOST_create_manual_move(NULL_TAG, 131);
    Cam::ISubop* asked[] = {b, stranger, c};
    // Filled with 42 to tell a written slot from an untouched one. In the order c, a, b the move b
    // has index 2 and c index 0, while the stranger's slot keeps 42.
    int indices[] = {42, 42, 42};
    root->GetSubopIndices(3, asked, indices);
    EXPECT_EQ(std::vector<int>(indices, indices + 3), (std::vector<int>{2, 42, 0}));
}

TEST_F(GmcOperationFixture, RootEditsGoToTheOperationAndRemoveAlwaysAnswersTrue)
{
    Cam::ManualMove* a = HOST_create_manual_move(NULL_TAG, 131);
    Cam::ManualMove* b = HOST_create_manual_move(NULL_TAG, 131);
    Cam::ManualMove* c = HOST_create_manual_move(NULL_TAG, 131);
    CB::GmcRoot* root = CB::GmcRootFactory::Create(nullptr, op, tool);
    EXPECT_EQ(root->AppendSubop(a), 1);
    EXPECT_EQ(root->AppendSubop(b), 1);
    // The second argument is the move to insert after, so a, b becomes a, c, b.
    EXPECT_EQ(root->InsertSubop(c, a), 1);
    EXPECT_EQ(GmcListed(op), (Lines{GmcNodeTag(a), GmcNodeTag(c), GmcNodeTag(b)}));
    EXPECT_EQ(root->AppendSubop(nullptr), 0);
    EXPECT_TRUE(root->RemoveSubop(c));
    // Removing a move that is not listed changes nothing and still answers true, so the result
    // does not tell whether a move was removed.
    EXPECT_TRUE(root->RemoveSubop(c)); // not in the list any more
    EXPECT_EQ(GmcListed(op), (Lines{GmcNodeTag(a), GmcNodeTag(b)}));

    // Without an operation there is no list to edit: append and insert answer 0, while remove
    // keeps its answer of true.
    CB::GmcRoot* bare = CB::GmcRootFactory::Create(nullptr, nullptr, nullptr);
    EXPECT_TRUE(bare->RemoveSubop(a));
    EXPECT_EQ(bare->AppendSubop(c), 0);
    EXPECT_EQ(bare->InsertSubop(c, a), 0);
}

TEST_F(GmcOperationFixture, PlacementIntoTheOperationsTree)
{
    CB::GmcOpBuilder* gmc = CB::GmcOpBuilderFactory::Create(op);
    Cam::ManualMove* existing = HOST_create_manual_move(NULL_TAG, 131);
    HOST_set_subops(op, {existing});
    // No neighbour is given, so a new move goes to the end of the operation's list.
    CB::SubopMoveBuilder* b = CB::SubopMoveBuilderFactory::Create(gmc->GetGmcRoot(), nullptr, nullptr);
    Cam::ManualMove* first = HOST_create_manual_move(NULL_TAG, 131);
    Cam::ManualMove* second = HOST_create_manual_move(NULL_TAG, 131);
    b->SetNewSubop(first);
    b->commit();
    // The same builder places a second move. It lands behind the first one, and the count of
    // created moves goes on across commits.
    b->SetNewSubop(second);
    b->commit();
    EXPECT_EQ(GmcListed(op), (Lines{GmcNodeTag(existing), GmcNodeTag(first), GmcNodeTag(second)}));
    EXPECT_EQ(b->GetCreatedSubopsCount(), 2);
}

TEST_F(GmcOperationFixture, RoadOfOneEventAndItsUndo)
{
    Cam::ManualMove* m0 = HOST_create_manual_move(NULL_TAG, 131);
    Cam::ManualMove* m1 = HOST_create_manual_move(NULL_TAG, 131);
    HOST_set_subops(op, {m0, m1});
    const tag_t point = HOST_create_point(1, 2, 3);
    // The feeds' first commit makes what the host keeps for good; once made, it is not counted below.
    const UNDO_PYX_mark_t warm = f.mark();
    CB::GmcOpBuilderFactory::Create(op)->commit();
    f.undo_to(warm);
    // Taken after the first commit has been undone, so objects that the host keeps for good are
    // already included in both counts.
    const int live = HOST_live_object_count();
    const long memory = HOST_memory_outstanding();
    const UNDO_PYX_mark_t mark = f.mark();

    CB::GmcOpBuilder* gmc = CB::GmcOpBuilderFactory::Create(op);
    CB::GmcRoot* root = gmc->GetGmcRoot();
    EXPECT_EQ(root->GetNthSubop(0), m0);
    // Null asks for a new move. It becomes part of the operation's list only through the placement
    // builder below, not by its own commit.
    CB::MoveToPointBuilder* move = CB::MoveToPointBuilderFactory::Create(nullptr, op);
    move->SetPoint(point);
    EXPECT_EQ(move->validate_nothrow(), 0);
    const tag_t made = move->commit();
    auto* madeMove = dynamic_cast<Cam::ManualMove*>(TAG_ask_pointer_of_tag(made));
    ASSERT_NE(madeMove, nullptr);
    // Naming m0 as neighbour puts the new move right behind it, between m0 and m1.
    CB::SubopMoveBuilder* placement = CB::SubopMoveBuilderFactory::Create(root, m0, nullptr);
    placement->SetNewSubop(madeMove);
    EXPECT_EQ(placement->commit(), made);
    EXPECT_EQ(GmcListed(op), (Lines{GmcNodeTag(m0), GmcNodeTag(madeMove), GmcNodeTag(m1)}));
    // The root was made before the placement and still shows the new move at index 1, as it
    // follows the operation's current list.
    EXPECT_EQ(root->GetNthSubop(1), madeMove);
    EXPECT_EQ(gmc->commit(), op->GetObjectTag());

    // None of the builders is destroyed by hand. The one undo has to take back the three builders,
    // the new move and its place in the list, which the counts below confirm.
    f.undo_to(mark);
    EXPECT_EQ(GmcListed(op), (Lines{GmcNodeTag(m0), GmcNodeTag(m1)}));
    EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

} // namespace
