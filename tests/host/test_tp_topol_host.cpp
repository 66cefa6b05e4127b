// The stand-in's tool-path topology: depth-first order, visits by kind, passes, graphs visited once, what the
// topology owns, and the buffered motion paths and CEVENT lists the composers use.
#include "corvane/motion_path.hpp"
#include "hambry/cmem.hpp"
#include "kestrin/tp_topol.hpp"
#include "trevalt/tp_node_factory.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Writes each node's kind and name as it is visited; answers stopAt's visit with 7.
class TpHostRecordingVisitor : public Cam::TPVisitor {
public:
    int Visit(Cam::TPPathRoot* n) override { return Note("P", n); }
    int Visit(Cam::TPRegionRoot* n) override { return Note("R", n); }
    int Visit(Cam::TPContourRoot* n) override { return Note("C", n); }
    int Visit(Cam::TPPatternRoot* n) override { return Note("T", n); }
    int Visit(Cam::TPContainmentRoot* n) override { return Note("K", n); }
    int Visit(Cam::TPMove* n) override { return Note("M", n); }
    int Visit(Cam::TPMoveRoot* n) override { return Note("N", n); }
    int GetNumberOfPasses() override { return passes; }
    // Reset and Flush leave brackets in the text, which shows where they fall around the visits
    // and the passes.
    void Reset() override { text += "<"; }
    void Flush() override { text += ">"; }

    std::string text;
    int passes = 1;
    // Null matches no node, so by default each visit answers 0 and the iteration runs to its end.
    const Cam::ITPNode* stopAt = nullptr;

private:
    int Note(const char* kind, Cam::ITPNode* node)
    {
        // The note is written before the answer is chosen, so the node that stops the iteration
        // still appears in the text.
        text += kind + std::to_string(node->GetDepth());
        return node == stopAt ? 7 : 0;
    }
};

// A builder that names its node and composes one move below it, once.
class TpHostComposingBuilder : public Cam::TPBuilder {
public:
    int Compose(const Cam::ITPTopol*, Cam::ITPNode* node) override
    {
        // Each call adds another child, so the child count afterwards tells how often the builder
        // was asked.
        node->AddChild(new Cam::TPMove(nullptr));
        return 0;
    }
    const char* GetName() const override { return "Composed"; }
    Cam::ITPBuilder* Clone() const override { return new TpHostComposingBuilder(*this); }
};

// The tree has a path root at depth 0, a region and a containment root at 1, a contour and a
// pattern at 2, and a move and a move root at 3. Children are visited in the order they were
// added, each with all its descendants before the next sibling, which gives P0 R1 C2 M3 N3 T2 K1.
TEST(TpTopolHost, DepthFirstVisitsByKind)
{
    auto* root = new Cam::TPPathRoot(nullptr);
    Cam::ITPNode* region = new Cam::TPRegionRoot(nullptr);
    root->AddChild(region);
    Cam::ITPNode* contour = new Cam::TPContourRoot(nullptr);
    region->AddChild(contour);
    contour->AddChild(new Cam::TPMove(nullptr));
    contour->AddChild(new Cam::TPMoveRoot(nullptr));
    region->AddChild(new Cam::TPPatternRoot(nullptr));
    root->AddChild(new Cam::TPContainmentRoot(nullptr));
    EXPECT_EQ(HOST_tp_nodes_alive(), 7);
    EXPECT_STREQ(contour->GetName(), "Contour root");
    {
        // The topology takes over the root, and with it the nodes below: leaving this block brings
        // the count of living nodes from seven to zero.
        Cam::TPTopol topol(nullptr, root, Cam::TPIteratorFactory::MakeDepthFirstTreeIterator());
        TpHostRecordingVisitor visitor;
        EXPECT_EQ(topol.Traverse(&visitor), 0);
        EXPECT_EQ(visitor.text, "<P0R1C2M3N3T2K1>");
        // Two passes; an answer other than 0 ends the pass and is the iteration's.
        visitor.text.clear();
        visitor.passes = 2;
        // Both passes stand between one pair of brackets: Reset and Flush are called once for a
        // traversal, not once for each pass.
        EXPECT_EQ(topol.Traverse(&visitor), 0);
        EXPECT_EQ(visitor.text, "<P0R1C2M3N3T2K1P0R1C2M3N3T2K1>");
        visitor.text.clear();
        visitor.stopAt = contour;
        // Two passes are still asked for, but the 7 at the contour ends the first and no second
        // begins. Flush is called all the same, as the closing bracket shows.
        EXPECT_EQ(topol.Traverse(&visitor), 7);
        EXPECT_EQ(visitor.text, "<P0R1C2>");
    }
    EXPECT_EQ(HOST_tp_nodes_alive(), 0);
}

TEST(TpTopolHost, AGraphVisitsASharedNodeOnce)
{
    // No topology takes this root, so the test owns it and can run two iterators over the same
    // nodes.
    auto root = std::make_unique<Cam::TPPathRoot>(nullptr);
    Cam::ITPNode* a = new Cam::TPRegionRoot(nullptr);
    Cam::ITPNode* b = new Cam::TPRegionRoot(nullptr);
    Cam::ITPNode* shared = new Cam::TPContourRoot(nullptr);
    root->AddChild(a), root->AddChild(b);
    // Both regions list the shared contour, but its parent stays the first one that added it, and
    // its depth is counted through that parent.
    a->AddChild(shared), b->AddChild(shared);
    EXPECT_EQ(shared->GetParent(), a);
    EXPECT_EQ(shared->GetDepth(), 2);
    // The tree iterator follows each link and meets the contour under both regions, C2 twice; the
    // graph iterator remembers it and passes over the second link. The text is read before the
    // iterator is released.
    for (bool graph : {false, true}) {
        Cam::ITPIterator* iterator = graph ? Cam::TPIteratorFactory::MakeDepthFirstGraphIterator()
                                           : Cam::TPIteratorFactory::MakeDepthFirstTreeIterator();
        auto* visitor = new TpHostRecordingVisitor;
        iterator->SetVisitor(visitor);
        iterator->Iterate(root.get());
        EXPECT_EQ(visitor->text, graph ? "<P0R1C2R1>" : "<P0R1C2R1C2>");
        iterator->Release();
    }
    // The first parent owns the shared node: it goes once.
    root.reset();
    EXPECT_EQ(HOST_tp_nodes_alive(), 0);
}

TEST(TpTopolHost, FactoryBuildersAndComposition)
{
    CMEM_pool_t pool = CMEM_private_create_pool(8, "tp host test");
    // The factory lives in the pool, so the topology that uses it is closed in a block of its own,
    // before the pool is deleted.
    auto* factory = new (pool) Cam::TPNodeFactory(pool);
    {
        Cam::TPTopol topol(factory, factory->MakePathRootNode(nullptr, nullptr),
                           Cam::TPIteratorFactory::MakeDepthFirstTreeIterator());
        Cam::ITPNode* region = factory->MakeRegionRootNode(nullptr, nullptr);
        topol.GetRoot()->AddChild(region);
        ASSERT_NE(region->GetBuilder(), nullptr);
        EXPECT_STREQ(region->GetName(), "Region root");
        // This node gets its builder directly, not from the factory, and its name is then the
        // builder's.
        auto* composing = new Cam::TPRegionRoot(new TpHostComposingBuilder);
        topol.GetRoot()->AddChild(composing);
        EXPECT_EQ(topol.Compose(), 0);
        // The composed move is composed in its turn (it adds nothing); the builder is asked once.
        EXPECT_EQ(composing->GetChildCount(), 1);
        EXPECT_STREQ(composing->GetName(), "Composed");
        composing->Display();
        EXPECT_EQ(HOST_tp_node_displays(), (std::vector<const Cam::ITPNode*>{composing}));
    }
    EXPECT_EQ(HOST_tp_nodes_alive(), 0);
    CMEM_private_delete_pool(pool);
}

TEST(TpTopolHost, BufferedPathsAndCeventLists)
{
    // The count is taken as a base, so the checks hold whatever number of paths is alive when the
    // test starts.
    const int alive = HOST_buffered_paths_alive();
    Cam::IMotionPath* path = Cam::MotionPathFactory::MakeBufferedPath();
    EXPECT_EQ(HOST_buffered_paths_alive(), alive + 1);
    // The events are numbered from 1, so the entry at index 39 has to hold 40, and index 40 is
    // past the end and answers null.
    for (int i = 0; i < 40; ++i) {
        CEVENT_data d;
        d.event = static_cast<tag_t>(i + 1);
        path->AppendData(d);
    }
    CMEM_pool_t pool = CMEM_private_create_pool(8, "cevent list test");
    CEVENT_list_t list = CEVENT_create_list_pool(pool);
    Cam::AppendPathToCeventList append(list, pool);
    EXPECT_EQ(path->Process(append), 0);
    ASSERT_EQ(CEVENT_list_ask_count(list), 40);
    EXPECT_EQ(CEVENT_list_ask_nth(list, 39)->event, 40u);
    EXPECT_EQ(CEVENT_list_ask_nth(list, 40), nullptr);
    // The list goes with its pool, while the path keeps its own data and is processed again below.
    CMEM_private_delete_pool(pool);

    Cam::RecordingMotionPath target;
    Cam::KvaroTpSplitVisitorFtor split(&target);
    EXPECT_EQ(path->Process(split), 0);
    EXPECT_EQ(target.Data().size(), 40u);
    // Without a target the functor makes Process answer 1 instead of 0.
    Cam::KvaroTpSplitVisitorFtor nowhere(nullptr);
    EXPECT_EQ(path->Process(nowhere), 1);
    path->Display();
    // One display is recorded, with all 40 entries: processing the path before did not use them
    // up.
    ASSERT_EQ(HOST_motion_path_displays().size(), 1u);
    EXPECT_EQ(HOST_motion_path_displays()[0].size(), 40u);
    path->Release();
    EXPECT_EQ(HOST_buffered_paths_alive(), alive);
}

} // namespace
