// The state the customize-from dialog keeps between openings: its objects, its two trees, its options.
#include "feature/CamBuilder_CustomizeFromBuilder.hpp"

#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "jurrin/tree_list.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

using Tags = std::vector<tag_t>;
using Calls = std::vector<std::string>;

// Holds two operations on separate geometries and one builder over both. f has to stay the first
// member: a and b are made from it while the struct is initialized, and the constructor body then
// hands them to the factory. The helpers read the builder's lists back into vectors, so a
// comparison covers length and order as well as content.
struct CustomizeFromDialog {
    mtest::Fixture f;
    PARAM* a = f.operation("A", f.geometry("G"));
    PARAM* b = f.operation("B", f.geometry("H"));
    CB::CustomizeFromBuilder* builder = nullptr;

    CustomizeFromDialog()
    {
        // This array ends with the constructor, yet the tests read both objects later, so the
        // builder must hold its own list of pointers.
        PARAM* objects[] = {a, b};
        builder = CB::CustomizeFromBuilderFactory::Create(objects, 2);
    }
    // Nodes go in with tag and state in the order given, then the selection is set as a separate
    // list. It may name a tag that has no node.
    static EASYTL_app* Tree(const std::vector<std::pair<tag_t, unsigned>>& nodes, const Tags& selected = {})
    {
        EASYTL_app* tree = HOST_create_tree_list();
        for (auto [tag, state] : nodes)
            HOST_tree_list_add_node(tree, tag, state);
        HOST_tree_list_set_selected(tree, selected);
        return tree;
    }
    Tags Expanded() const
    {
        Tags tags;
        for (int i = 0; i < builder->GetExpandedTargetNodeListLength(); ++i)
            tags.push_back(builder->GetExpandedTargetNode(i));
        return tags;
    }
    Tags SelectedTarget() const
    {
        Tags tags;
        for (int i = 0; i < builder->GetSelectedTargetNodeListLength(); ++i)
            tags.push_back(builder->GetSelectedTargetNode(i));
        return tags;
    }
    Tags SelectedSource() const
    {
        Tags tags;
        for (int i = 0; i < builder->GetSelectedSourceNodeListLength(); ++i)
            tags.push_back(builder->GetSelectedSourceNode(i));
        return tags;
    }
};

constexpr unsigned kExpanded = EASYTL_STATE_EXPANDED;

TEST(CustomizeFrom, BadListsRaise)
{
    mtest::Fixture f;
    PARAM* o = f.operation("O", f.geometry("G"));
    PARAM* list[] = {o};
    PARAM* nullFirst[] = {nullptr, o};
    // Taken once the operation exists, so a difference after a failed Create is just what that
    // call left behind.
    const int before = HOST_live_object_count();
    // Four lists that Create refuses in the same way: a count of 0, a count of -1, no array at
    // all, and an array whose first element is null although the second is valid.
    for (auto [objects, count] : {std::pair{list, 0}, std::pair{list, -1}, std::pair{static_cast<PARAM**>(nullptr), 1},
                                  std::pair{static_cast<PARAM**>(nullFirst), 2}}) {
        auto e = mtest::Raised([&] { CB::CustomizeFromBuilderFactory::Create(objects, count); });
        EXPECT_EQ(e.Number(), 3775001);
        EXPECT_EQ(e.Message(), "CustomizeFromBuilder got null param object");
        EXPECT_EQ(HOST_live_object_count(), before);
    }
}

TEST(CustomizeFrom, NewBuilderHoldsItsObjectsAndNoTreeState)
{
    CustomizeFromDialog d;
    EXPECT_NE(d.builder->ask_owning_part(), nullptr);
    ASSERT_EQ(d.builder->GetParamObjectListLength(), 2);
    EXPECT_EQ(d.builder->GetParamObject(0), d.a);
    EXPECT_EQ(d.builder->GetParamObject(1), d.b);
    EXPECT_EQ(d.builder->GetExpandedTargetNodeListLength(), 0);
    EXPECT_EQ(d.builder->GetSelectedTargetNodeListLength(), 0);
    EXPECT_EQ(d.builder->GetSelectedSourceNodeListLength(), 0);
    // Every getter raises the index error at or beyond its length.
    CB::CustomizeFromBuilder* b = d.builder;
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetParamObject(2); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetParamObject(-1); }), 580100);
    // These three lists are empty on a new builder, so index 0 already equals the length and
    // raises.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetExpandedTargetNode(0); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetSelectedTargetNode(0); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetSelectedSourceNode(0); }), 580100);
}

TEST(CustomizeFrom, SaveKeepsExpandedAndSelectedNodesAndDropsTheObjects)
{
    CustomizeFromDialog d;
    std::vector<std::pair<tag_t, unsigned>> nodes;
    Tags expanded;
    // Tags 100 to 119, with the odd ones open: 101, 103 and so on to 119, which makes the ten
    // expected below.
    for (tag_t tag = 100; tag < 120; ++tag) {
        const bool open = tag % 2 == 1;
        // Both kinds of node carry extra bits: the open ones 0x3, the closed ones a nonzero 0x4.
        // The save has to test the expanded bit by itself; comparing the whole state, or asking
        // whether it is nonzero, would pick the wrong nodes.
        nodes.push_back({tag, open ? kExpanded | 0x3 : 0x4});
        if (open)
            expanded.push_back(tag);
    }
    ASSERT_EQ(expanded.size(), 10u);
    // The selection is neither sorted nor limited to open nodes, 102 being closed, and has to come
    // back in exactly this order.
    EASYTL_app* target = CustomizeFromDialog::Tree(nodes, {117, 102, 105});
    EASYTL_app* source = CustomizeFromDialog::Tree({{7, 0}, {8, kExpanded}}, {8, 7});

    d.builder->SaveTreeStatus(target, source);
    // Saved again over lists of the same lengths: the host's selection arrays are all freed.
    const int blocks = HOST_memory_outstanding();
    d.builder->SaveTreeStatus(target, source);
    EXPECT_EQ(HOST_memory_outstanding(), blocks);

    ASSERT_EQ(d.builder->GetParamObjectListLength(), 2);
    // Saving clears the objects but keeps the list's length at 2, so whoever walks the list after
    // a save must expect null entries.
    EXPECT_EQ(d.builder->GetParamObject(0), nullptr);
    EXPECT_EQ(d.builder->GetParamObject(1), nullptr);
    EXPECT_EQ(d.Expanded(), expanded);
    EXPECT_EQ(d.SelectedTarget(), (Tags{117, 102, 105}));
    EXPECT_EQ(d.SelectedSource(), (Tags{8, 7}));
    // Saving reads the trees only.
    EXPECT_TRUE(HOST_tree_list_calls(target).empty());
    EXPECT_TRUE(HOST_tree_list_calls(source).empty());

    // A later save with fewer nodes keeps exactly those; nothing selected empties both selections.
    d.builder->SaveTreeStatus(CustomizeFromDialog::Tree({{5, kExpanded}, {6, 0}}), CustomizeFromDialog::Tree({{9, 0}}));
    EXPECT_EQ(d.Expanded(), (Tags{5}));
    EXPECT_EQ(d.builder->GetSelectedTargetNodeListLength(), 0);
    EXPECT_EQ(d.builder->GetSelectedSourceNodeListLength(), 0);

    // Replaces the source selection alone: 10 takes its place, while the expanded 5 from the save
    // before stays.
    d.builder->SaveSelectedSourceNodes(CustomizeFromDialog::Tree({{9, 0}, {10, 0}}, {10}));
    EXPECT_EQ(d.SelectedSource(), (Tags{10}));
    EXPECT_EQ(d.Expanded(), (Tags{5}));
}

TEST(CustomizeFrom, RestoreShowsTheSavedStateAgainAndSkipsTagZero)
{
    CustomizeFromDialog d;
    // Tag 0 is put among the open nodes and into both selections. Wherever it is dropped, no host
    // call may be made for it on restore.
    d.builder->SaveTreeStatus(CustomizeFromDialog::Tree({{3, kExpanded}, {0, kExpanded}, {4, 0}, {5, kExpanded}}, {4, 0, 5}),
                              CustomizeFromDialog::Tree({{7, 0}, {8, 0}}, {0, 8}));

    EASYTL_app* target = CustomizeFromDialog::Tree({{3, 0}, {4, 0}, {5, 0}});
    EASYTL_app* source = CustomizeFromDialog::Tree({{7, 0}, {8, 0}});
    d.builder->RestoreTreeStatus(target, source);
    // The order of calls is part of the expectation: nodes are expanded first, then each selected
    // node is selected and given the focus at once, so the focus ends on 5, the last of the saved
    // selection.
    EXPECT_EQ(HOST_tree_list_calls(target),
              (Calls{"expand_node(3, true)", "expand_node(5, true)", "select_node(4, false)",
                     "set_focus_node(4, true)", "select_node(5, false)", "set_focus_node(5, true)"}));
    EXPECT_EQ(HOST_tree_list_calls(source), (Calls{"select_node(8, false)"}));
    EXPECT_EQ(HOST_tree_list_expanded(target), (Tags{3, 5}));
    EXPECT_EQ(HOST_tree_list_selected(target), (Tags{4, 5}));
    EXPECT_EQ(HOST_tree_list_selected(source), (Tags{8}));

    EASYTL_app* untouched = CustomizeFromDialog::Tree({{3, 0}});
    EASYTL_app* sourceOnly = CustomizeFromDialog::Tree({{8, 0}});
    d.builder->RestoreSourceTreeStatus(sourceOnly);
    EXPECT_EQ(HOST_tree_list_calls(sourceOnly), (Calls{"select_node(8, false)"}));
    EXPECT_TRUE(HOST_tree_list_calls(untouched).empty());
}

// A missing tree is reported and left alone; the other one is still saved or restored.
TEST(CustomizeFrom, MissingTreeIsReportedAndTheOtherStillHandled)
{
    CustomizeFromDialog d;
    MACH__checking_level = 1;
    d.builder->SaveTreeStatus(nullptr, CustomizeFromDialog::Tree({{7, 0}}, {7}));
    ASSERT_FALSE(HOST_assertions().empty());
    // The save may report the missing target more than once, so the texts are checked here instead
    // of the number of reports.
    for (const HOST_Report& r : HOST_assertions())
        EXPECT_EQ(r.text, "treeTarget != NULL");
    EXPECT_EQ(d.SelectedSource(), (Tags{7}));
    EXPECT_EQ(d.builder->GetExpandedTargetNodeListLength(), 0);
    // Reports pile up until they are cleared, and the counts further down hold just for the calls
    // since the last clear.
    HOST_clear_reports();

    d.builder->SaveTreeStatus(CustomizeFromDialog::Tree({{3, kExpanded}}, {3}), nullptr);
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_EQ(HOST_assertions()[0].text, "treeSource != NULL");
    EXPECT_EQ(d.Expanded(), (Tags{3}));
    EXPECT_EQ(d.SelectedTarget(), (Tags{3}));
    EXPECT_EQ(d.SelectedSource(), (Tags{7})); // kept from before
    HOST_clear_reports();

    EASYTL_app* target = CustomizeFromDialog::Tree({{3, 0}});
    d.builder->RestoreTreeStatus(target, nullptr);
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_EQ(HOST_assertions()[0].text, "treeSource != NULL");
    EXPECT_EQ(HOST_tree_list_expanded(target), (Tags{3}));
    HOST_clear_reports();

    EASYTL_app* source = CustomizeFromDialog::Tree({{7, 0}});
    d.builder->RestoreTreeStatus(nullptr, source);
    d.builder->RestoreSourceTreeStatus(nullptr);
    ASSERT_EQ(HOST_assertions().size(), 2u);
    // One report from each call, in call order. The null target in the first call did not keep it
    // from selecting 7 in the source tree.
    EXPECT_EQ(HOST_assertions()[0].text, "treeTarget != NULL");
    EXPECT_EQ(HOST_assertions()[1].text, "treeSource != NULL");
    EXPECT_EQ(HOST_tree_list_selected(source), (Tags{7}));
    HOST_clear_reports();

    // At checking level 0 nothing is reported, and the missing tree is still left alone.
    MACH__checking_level = 0;
    d.builder->RestoreTreeStatus(nullptr, nullptr);
    d.builder->SaveTreeStatus(nullptr, nullptr);
    EXPECT_TRUE(HOST_assertions().empty());
    EXPECT_EQ(d.Expanded(), (Tags{3}));
}

TEST(CustomizeFrom, EditsUndoToAMark)
{
    CustomizeFromDialog d;
    // The mark comes after this save, so the undo below has to stop at a source selection of 1 and
    // not go back to an empty one.
    d.builder->SaveSelectedSourceNodes(CustomizeFromDialog::Tree({{1, 0}}, {1}));
    auto mark = d.f.mark();
    d.builder->SetSelectedOption(3);
    d.builder->SetPrevSelectedOption(2);
    // Saving drops the objects as well, so the undo must bring back both pointers along with the
    // lists.
    d.builder->SaveTreeStatus(CustomizeFromDialog::Tree({{3, kExpanded}, {4, kExpanded}}, {4}), CustomizeFromDialog::Tree({{5, 0}}, {5, 6}));
    d.f.undo_to(mark);
    EXPECT_EQ(d.builder->GetSelectedOption(), 0);
    EXPECT_EQ(d.builder->GetPrevSelectedOption(), 0);
    EXPECT_EQ(d.builder->GetParamObject(0), d.a);
    EXPECT_EQ(d.builder->GetParamObject(1), d.b);
    EXPECT_EQ(d.builder->GetExpandedTargetNodeListLength(), 0);
    EXPECT_EQ(d.builder->GetSelectedTargetNodeListLength(), 0);
    EXPECT_EQ(d.SelectedSource(), (Tags{1}));
}

} // namespace
