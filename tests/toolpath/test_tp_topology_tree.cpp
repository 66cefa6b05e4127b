// A topology in the sub-operation navigator: the node tree the creation walk builds (numbers, names, depth
// changes, graphs, deep chains), the nodes' container rules, display, and the deletion of the whole tree.
#include "corvane/motion_path.hpp"
#include "corvane/session.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/update.hpp"
#include "kestrin/tp_topol.hpp"
#include "support/fixtures.hpp"
#include "toolpath/CamBuilder_KvaroTpContourData.hpp"
#include "toolpath/CamBuilder_KvaroTpNodeFactory.hpp"
#include "toolpath/CamBuilder_TPTopolNode.hpp"
#include "toolpath/CamBuilder_TPTopolNodeCreationVisitor.hpp"
#include "toolpath/CamBuilder_TPTopolRoot.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// A topology built by hand through the library's node factory: regions are "Level", contours by their kind.
class TopolTreeTest : public ::testing::Test {
protected:
    // The factory is allocated in the pool and the topology holds that factory, so the topology is
    // reset here while the pool still exists. Left to the unique_ptr member, it would be destroyed
    // only after TearDown, with the pool already deleted.
    void TearDown() override
    {
        topol.reset();
        CMEM_private_delete_pool(pool);
    }

    Cam::ITPNode* Region(Cam::ITPNode* parent)
    {
        Cam::ITPNode* node = factory->MakeRegionRootNode(nullptr, nullptr);
        parent->AddChild(node);
        return node;
    }
    // The kind decides the name the tests read back: 2 gives "Cut contour", 1 "Non-cut contour"
    // and 0 "Non-motion contour".
    Cam::ITPNode* Contour(Cam::ITPNode* parent, int kind = 2)
    {
        CB::KvaroTpContourData data(kind, nullptr, nullptr, nullptr);
        Cam::ITPNode* node = factory->MakeContourRootNode(0, &data);
        parent->AddChild(node);
        return node;
    }
    Cam::ITPNode* Move(Cam::ITPNode* parent)
    {
        Cam::ITPNode* node = factory->MakeMoveNode(nullptr);
        parent->AddChild(node);
        return node;
    }

    static std::string Name(const Cam::ISubop* subop)
    {
        // GetSubopName writes into the caller's buffer and is told no length, so the buffer has to
        // be large enough for the longest name a test builds.
        char name[134];
        subop->GetSubopName(name);
        return name;
    }
    // The children of a container by name, following the next links, each link checked back.
    static std::string Children(Cam::ISubopContainer* container)
    {
        std::string text;
        Cam::ISubop* previous = nullptr;
        int n = 0;
        // The bound of 1000 ends the walk on a chain that loops back on itself, so a bad link
        // shows as a failed comparison and not as a hang.
        for (Cam::ISubop* s = container->GetFirstSubop(); s && n < 1000; s = s->GetNextSubop(), ++n) {
            if (s->GetPreviousSubop() != previous)
                return text + " <broken back link>";
            text += (text.empty() ? "" : " ") + Name(s);
            previous = s;
        }
        // A fault is appended to the text, so a plain string comparison in a test also checks the
        // last child and the count. For an empty container this requires a null last child and a
        // count of 0.
        if (previous != container->GetLastSubop() || n != container->GetSubopCount())
            text += " <last or count wrong>";
        return text;
    }
    // Counts from 0 and gives null past the end or for an empty container. The container itself
    // must not be null, so nested calls rely on each inner node being there.
    static CB::TPTopolNode* Nth(Cam::ISubopContainer* container, int n)
    {
        Cam::ISubop* s = container->GetFirstSubop();
        for (int i = 0; i < n && s; ++i)
            s = s->GetNextSubop();
        return dynamic_cast<CB::TPTopolNode*>(s);
    }

    // Members are initialised in the order written, and each of the later ones needs an earlier
    // one: the factory needs the pool, and the topology needs the factory and the root.
    mtest::Fixture f;
    CMEM_pool_t pool = CMEM_private_create_pool(8, "topology tree test");
    CB::KvaroTpNodeFactory* factory = new (pool) CB::KvaroTpNodeFactory(pool);
    Cam::ITPNode* root = new Cam::TPPathRoot(nullptr);
    std::unique_ptr<Cam::TPTopol> topol = std::make_unique<Cam::TPTopol>(
        factory, root, Cam::TPIteratorFactory::MakeDepthFirstTreeIterator());
};

TEST_F(TopolTreeTest, NodesAreNumberedPerParentAndNamedWithTheirDepth)
{
    Cam::ITPNode* first = Region(root);
    Cam::ITPNode* c1 = Contour(first);
    Move(c1), Move(c1);
    Cam::ITPNode* c2 = Contour(first, 1);
    Move(c2);
    Contour(first);
    Region(root);

    CB::TPTopolRoot* tree = CB::TPTopolRootFactory::Create(topol.get());
    char* journal = tree->ask_journal_class_name();
    // The caller owns the returned string and frees it with SM_free.
    EXPECT_STREQ(journal, "CAM.SubopCollector");
    SM_free(journal);
    EXPECT_EQ(Name(tree), "Path root");
    EXPECT_EQ(tree->GetRootSubop()->GetNumber(), 0);
    EXPECT_EQ(tree->GetOperation(), nullptr);
    EXPECT_EQ(tree->GetPath(), nullptr);
    // A name is the kind, the depth and the number within the parent, so the second region under
    // the root, at depth 1, is "Level_1_2".
    EXPECT_EQ(Children(tree), "Level_1_1 Level_1_2");
    CB::TPTopolNode* level = Nth(tree, 0);
    // One numbering runs through all the children of a parent whatever their kind: the non-cut
    // contour is 2 and the cut contour after it is 3, not 2.
    EXPECT_EQ(Children(level), "Cut contour_2_1 Non-cut contour_2_2 Cut contour_2_3");
    // Back from depth 3 to depth 2: the next contour takes the next number and its moves start again at 1.
    EXPECT_EQ(Children(Nth(level, 0)), "Move_3_1 Move_3_2");
    EXPECT_EQ(Children(Nth(level, 1)), "Move_3_1");
    EXPECT_EQ(Children(Nth(tree, 1)), "");
    // Nth counts from 0 and GetNumber from 1, so index 2 is number 3. The tree node also leads
    // back to the topology node it was made from.
    EXPECT_EQ(Nth(level, 2)->GetNumber(), 3);
    EXPECT_EQ(Nth(level, 2)->GetTPNode(), first->GetChildren()[2]);

    CB::TPTopolNode* move = Nth(Nth(level, 0), 0);
    EXPECT_FALSE(move->IsContainer());
    EXPECT_TRUE(level->IsContainer());
    EXPECT_FALSE(level->CanAnimate());
    EXPECT_FALSE(level->CanBeDeleted());
    char icon[134];
    move->GetSmallIconName(icon);
    EXPECT_STREQ(icon, "page");
    // Destroying the root takes its nodes along. The tests follow it with an update and expect the
    // count of live nodes to be zero only after that.
    tree->cascade_destroy();
    UPDATE_do_update();
}

TEST_F(TopolTreeTest, AMoveIsNeverAContainer)
{
    Cam::ITPNode* contour = Contour(Region(root));
    Move(contour);
    CB::TPTopolRoot* tree = CB::TPTopolRootFactory::Create(topol.get());
    // Steps down from the region to its contour and on to the move.
    CB::TPTopolNode* move = Nth(Nth(Nth(tree, 0), 0), 0);
    ASSERT_NE(move, nullptr);
    CB::TPTopolNode* other = Nth(tree, 0);
    // The setters accept the values but the move keeps none of them: the getters below still give
    // null and 0. A move has the same class as a region, so the rule depends on the node's kind
    // and not on its type.
    move->SetFirstSubop(other);
    move->SetLastSubop(other);
    move->SetSubopCount(5);
    EXPECT_EQ(move->GetFirstSubop(), nullptr);
    EXPECT_EQ(move->GetLastSubop(), nullptr);
    EXPECT_EQ(move->GetSubopCount(), 0);
    Cam::ISubop** subops = nullptr;
    EXPECT_EQ(move->GetSubops(&subops), 0);
    EXPECT_EQ(subops, nullptr);
    tree->cascade_destroy();
    UPDATE_do_update();
}

TEST_F(TopolTreeTest, ChildrenAsAnArrayTheCallerFrees)
{
    Cam::ITPNode* level = Region(root);
    Contour(level), Contour(level, 0), Contour(level, 1);
    CB::TPTopolRoot* tree = CB::TPTopolRootFactory::Create(topol.get());
    CB::TPTopolNode* node = Nth(tree, 0);
    // Taken after the tree is built, so the two listings below are the allocations in question.
    // Both arrays are freed, and the figure has to come back to this value.
    const long before = HOST_memory_outstanding();
    Cam::ISubop** subops = nullptr;
    ASSERT_EQ(node->GetSubops(&subops), 3);
    EXPECT_EQ(Name(subops[0]), "Cut contour_2_1");
    EXPECT_EQ(Name(subops[1]), "Non-motion contour_2_2");
    EXPECT_EQ(Name(subops[2]), "Non-cut contour_2_3");
    SM_free(subops);
    // The root's own listing goes through its root node.
    ASSERT_EQ(tree->GetSubops(&subops), 1);
    // The array holds ISubop pointers, so the node is converted to that base before the
    // comparison.
    EXPECT_EQ(subops[0], static_cast<Cam::ISubop*>(node));
    SM_free(subops);
    EXPECT_EQ(HOST_memory_outstanding(), before);

    // None below a count of 1.
    node->SetSubopCount(0);
    // The pointer starts out non-null, so the null checked afterwards must have been written by
    // the call.
    Cam::ISubop* stale = nullptr;
    subops = &stale;
    EXPECT_EQ(node->GetSubops(&subops), 0);
    EXPECT_EQ(subops, nullptr);
    node->SetSubopCount(-2);
    EXPECT_EQ(node->GetSubops(&subops), 0);

    // Appending and preparing to remove, as the navigator does.
    node->SetSubopCount(3);
    CB::TPTopolNode* extra = CB::TPTopolNodeFactory::Create(nullptr, 9);
    Cam::ISubop* lastChild = node->GetLastSubop();
    // The sibling links are joined by hand in both directions before AppendSubop, which is checked
    // here for the new count and the new last child.
    lastChild->SetNextSubop(extra);
    extra->SetPreviousSubop(lastChild);
    EXPECT_EQ(node->AppendSubop(extra), 4);
    EXPECT_EQ(node->GetLastSubop(), extra);
    CB::TPTopolNode* after = CB::TPTopolNodeFactory::Create(nullptr, 10);
    extra->SetNextSubop(after);
    // The node is the only region and so had no next sibling. The call gives it the one that
    // follows its last child: extra is last and links to after, so after becomes the node's next.
    node->PrepareToRemove(0, nullptr);
    EXPECT_EQ(node->GetNextSubop(), after);
    EXPECT_EQ(node->InsertSubop(after, nullptr), 0);
    // This node was linked behind the children but not appended, so the test deletes it itself.
    // The final check for no live nodes covers it as well as extra, which goes with the tree.
    after->DeleteSubop();
    tree->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(HOST_live_objects(CB::TPTopolNodeClassId).empty());
}

TEST_F(TopolTreeTest, TheNthNodeOfAChainClosedByHand)
{
    Region(root), Region(root);
    CB::TPTopolRoot* tree = CB::TPTopolRootFactory::Create(topol.get());
    CB::TPTopolNode* first = Nth(tree, 0);
    CB::TPTopolNode* second = Nth(tree, 1);
    // Steps are counted from 0: with two children, 1 is the second and 2 is already past the end.
    EXPECT_EQ(tree->GetNthSubop(1), second);
    EXPECT_EQ(tree->GetNthSubop(2), nullptr);
    // A loop goes round: any count of steps answers at once.
    second->SetNextSubop(first);
    // The loop has two nodes, so only the remainder by 2 matters: 4 steps end on the first, and
    // 2147483647, an odd number, on the second. Walking that many links one by one would take far
    // too long.
    EXPECT_EQ(tree->GetNthSubop(4), first);
    EXPECT_EQ(tree->GetNthSubop(2147483647), second);
    // The chain is still a loop at this point, so the deletion cannot count on meeting a null next
    // link.
    tree->cascade_destroy();
    UPDATE_do_update();
}

TEST_F(TopolTreeTest, ARootOnlyTopologyGivesNoChildren)
{
    CB::TPTopolRoot* tree = CB::TPTopolRootFactory::Create(topol.get());
    EXPECT_EQ(tree->GetSubopCount(), 0);
    EXPECT_EQ(tree->GetFirstSubop(), nullptr);
    Cam::ISubop** subops = nullptr;
    EXPECT_EQ(tree->GetSubops(&subops), 0);
    EXPECT_EQ(subops, nullptr);
    // The one live node is the root's own node, which exists even when the topology has nothing
    // below its root.
    EXPECT_EQ(HOST_live_objects(CB::TPTopolNodeClassId).size(), 1u);
    tree->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(HOST_live_objects(CB::TPTopolNodeClassId).empty());
}

TEST_F(TopolTreeTest, AGraphIsWalkedOnceFromItsFirstNodesDepth)
{
    Cam::ITPNode* r1 = Region(root);
    Cam::ITPNode* shared = Contour(r1);
    Cam::ITPNode* r2 = Region(root);
    r2->AddChild(shared);
    // As a tree the shared contour shows under both regions.
    CB::TPTopolRoot* tree = CB::TPTopolRootFactory::Create(topol.get());
    EXPECT_EQ(Children(Nth(tree, 1)), "Cut contour_2_1");
    tree->cascade_destroy();

    root->SetGraph(true);
    // The first node given is the shared contour at depth 2, although the expected tree still has
    // both regions at depth 1. In a graph the contour is made once, under the first region, and
    // the second region stays empty.
    root->SetFirstNode(shared);
    tree = CB::TPTopolRootFactory::Create(topol.get());
    EXPECT_EQ(Children(tree), "Level_1_1 Level_1_2");
    EXPECT_EQ(Children(Nth(tree, 0)), "Cut contour_2_1");
    EXPECT_EQ(Children(Nth(tree, 1)), "");
    tree->cascade_destroy();
    UPDATE_do_update();
}

TEST_F(TopolTreeTest, TheCreationWalkStartsAtItsFirstDepth)
{
    Cam::ITPNode* contour = Contour(Region(root));
    CB::TPTopolNode* parent = CB::TPTopolNodeFactory::Create(root, 0);
    {
        // Depths below the first append under the parent.
        CB::TPTopolNodeCreationVisitor visitor(parent, 2);
        EXPECT_EQ(contour->Accept(visitor), 0);
        EXPECT_EQ(Children(parent), "Cut contour_2_1");
        EXPECT_EQ(visitor.GetDepthLimit(), 3);
    }
    {
        // From depth 1, a depth-2 node has no container yet: nothing is made for it.
        CB::TPTopolNodeCreationVisitor visitor(parent, 1);
        // Counted after the first visitor has added its contour, so any node made by this second
        // visitor would change the figure.
        const std::size_t nodes = HOST_live_objects(CB::TPTopolNodeClassId).size();
        contour->Accept(visitor);
        EXPECT_EQ(HOST_live_objects(CB::TPTopolNodeClassId).size(), nodes);
        // The root itself is skipped.
        root->Accept(visitor);
        EXPECT_EQ(HOST_live_objects(CB::TPTopolNodeClassId).size(), nodes);
    }
    // The parent was made by hand and belongs to no root object, so it is deleted directly. The
    // contour added by the first visitor has to go with it.
    parent->DeleteSubop();
    UPDATE_do_update();
    EXPECT_TRUE(HOST_live_objects(CB::TPTopolNodeClassId).empty());
}

TEST_F(TopolTreeTest, DestroyingTheRootDeletesTheTreeLastToFirst)
{
    Cam::ITPNode* r1 = Region(root);
    Cam::ITPNode* c1 = Contour(r1);
    Move(c1), Move(c1);
    Contour(r1);
    Region(root);
    CB::TPTopolRoot* tree = CB::TPTopolRootFactory::Create(topol.get());
    CB::TPTopolNode* level1 = Nth(tree, 0);
    CB::TPTopolNode* level2 = Nth(tree, 1);
    CB::TPTopolNode* contour1 = Nth(level1, 0);
    CB::TPTopolNode* contour2 = Nth(level1, 1);
    CB::TPTopolNode* move1 = Nth(contour1, 0);
    CB::TPTopolNode* move2 = Nth(contour1, 1);
    CB::TPTopolNode* rootNode = tree->GetRootSubop();
    // The tags are collected before the destroy, while the nodes can still be read. Siblings go
    // from last to first and children before their parent: level2 has none and goes first, then
    // contour2, then contour1 after its moves 2 and 1, then level1, and the root node last.
    std::vector<tag_t> expected;
    for (CB::TPTopolNode* n : {level2, contour2, move2, move1, contour1, level1, rootNode})
        expected.push_back(n->GetObjectTag());

    tree->cascade_destroy();
    // The log and the root objects are checked before the update, the node objects only after it.
    EXPECT_EQ(HOST_logged_deletions(), expected);
    EXPECT_TRUE(HOST_live_objects(CB::TPTopolRootClassId).empty());
    UPDATE_do_update();
    EXPECT_TRUE(HOST_live_objects(CB::TPTopolNodeClassId).empty());
}

TEST_F(TopolTreeTest, DisplayAsksTheTopologyNode)
{
    Cam::IMotionPath* motion = Cam::MotionPathFactory::MakeBufferedPath();
    CB::KvaroTpContourData data(2, nullptr, nullptr, motion);
    Cam::ITPNode* level = Region(root);
    // Made without the Contour helper, which passes no motion path; this contour needs one to
    // show.
    Cam::ITPNode* contour = factory->MakeContourRootNode(0, &data);
    level->AddChild(contour);
    CB::TPTopolRoot* tree = CB::TPTopolRootFactory::Create(topol.get());
    Nth(Nth(tree, 0), 0)->Display();
    Nth(tree, 0)->Display();
    EXPECT_EQ(HOST_tp_node_displays(), (std::vector<const Cam::ITPNode*>{contour, level}));
    // The contour shows its motion path; a region has none.
    EXPECT_EQ(HOST_motion_path_displays().size(), 1u);
    tree->cascade_destroy();
    UPDATE_do_update();
}

TEST_F(TopolTreeTest, ADeepTopologyBuildsItsWholeChain)
{
    Cam::ITPNode* node = root;
    for (int depth = 1; depth <= 250; ++depth)
        node = Region(node);
    CB::TPTopolRoot* tree = CB::TPTopolRootFactory::Create(topol.get());
    Cam::ISubopContainer* container = tree;
    CB::TPTopolNode* deepest = nullptr;
    int depth = 0;
    // Follows the first child down until the deepest region, an empty container, gives null. The
    // steps counted are then the depth of the chain, which must equal the 250 regions nested
    // above.
    while (CB::TPTopolNode* child = Nth(container, 0)) {
        EXPECT_EQ(container->GetSubopCount(), 1);
        deepest = child;
        container = child;
        ++depth;
    }
    EXPECT_EQ(depth, 250);
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(Name(deepest), "Level_250_1");
    EXPECT_EQ(deepest->GetTPNode(), node);
    tree->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(HOST_live_objects(CB::TPTopolNodeClassId).empty());
}

// A copy holds a tree of its own: either side outlives the other's destroy with the whole tree, names and links
// as made, and takes only its own nodes with it.
TEST_F(TopolTreeTest, ACopyHoldsATreeOfItsOwn)
{
    Cam::ITPNode* r1 = Region(root);
    Cam::ITPNode* c1 = Contour(r1);
    Move(c1), Move(c1);
    Contour(r1, 1);
    Region(root);
    // Describes the tree down to the moves as one text. It is built from Children, so a wrong
    // link, last child or count in either tree changes the text too.
    auto listing = [](CB::TPTopolRoot* tree) {
        std::string text = Name(tree) + ": " + Children(tree);
        for (int i = 0; i < tree->GetSubopCount(); ++i) {
            CB::TPTopolNode* level = Nth(tree, i);
            text += " | " + Children(level);
            for (int j = 0; j < level->GetSubopCount(); ++j)
                text += " / " + Children(Nth(level, j));
        }
        return text;
    };
    for (bool originalFirst : {true, false}) {
        SCOPED_TRACE(originalFirst ? "original destroyed" : "copy destroyed");
        CB::TPTopolRoot* original = CB::TPTopolRootFactory::Create(topol.get());
        // Kept as text because the original may be gone by the time the survivor is compared with
        // it.
        const std::string made = listing(original);
        const std::size_t nodes = HOST_live_objects(CB::TPTopolNodeClassId).size();
        // The root node, two levels, two contours and two moves make 7. With the copy there are
        // 14, and destroying either side must leave 7.
        ASSERT_EQ(nodes, 7u);
        auto* copy = static_cast<CB::TPTopolRoot*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy->GetRootSubop(), original->GetRootSubop());
        // Compares nodes further down as well, since a copy with a new root node could still share
        // the children below it.
        EXPECT_NE(Nth(Nth(copy, 0), 1), Nth(Nth(original, 0), 1));
        EXPECT_EQ(HOST_live_objects(CB::TPTopolNodeClassId).size(), 2 * nodes);
        (originalFirst ? original : copy)->cascade_destroy();
        UPDATE_do_update();
        CB::TPTopolRoot* kept = originalFirst ? copy : original;
        ASSERT_EQ(HOST_live_objects(CB::TPTopolNodeClassId).size(), nodes);
        EXPECT_EQ(listing(kept), made);
        // The copy's nodes still refer to the same topology nodes: the tree is copied, the
        // topology is not.
        EXPECT_EQ(Nth(Nth(kept, 0), 0)->GetTPNode(), c1);
        Cam::ISubop** subops = nullptr;
        ASSERT_EQ(kept->GetSubops(&subops), 2);
        EXPECT_EQ(subops[1], static_cast<Cam::ISubop*>(Nth(kept, 1)));
        SM_free(subops);
        kept->cascade_destroy();
        UPDATE_do_update();
        // The second pass asserts exactly 7 nodes, so nothing may be left over from the first.
        EXPECT_TRUE(HOST_live_objects(CB::TPTopolNodeClassId).empty());
        EXPECT_TRUE(HOST_live_objects(CB::TPTopolRootClassId).empty());
    }
}

} // namespace
