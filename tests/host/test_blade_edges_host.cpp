// The blade edges of surface-contouring operations: made by a test, asked for by the operation, gone with it and
// back with an undo of its deletion.
#include "corvane/operations.hpp"
#include "dostrel/om.hpp"
#include "pellarn/blade_edge.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

using mtest::Fixture;

TEST(BladeEdgesHost, AnOperationHasTheEdgesMadeForItAndLosesThemWithItself)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    // An address that is not null and is never followed. If the call left the pointers alone, the
    // null checks below would fail.
    PARAM* leading = reinterpret_cast<PARAM*>(1);
    PARAM* trailing = reinterpret_cast<PARAM*>(1);
    s->ask_blade_edges(&leading, &trailing);
    EXPECT_EQ(leading, nullptr);
    EXPECT_EQ(trailing, nullptr);

    // The two flags ask for the leading and the trailing edge in that order, so only the trailing
    // one is made here.
    HOST_make_blade_edges(s, false, true);
    // Either pointer may be null when the caller wants just one edge.
    s->ask_blade_edges(&leading, nullptr);
    s->ask_blade_edges(nullptr, &trailing);
    EXPECT_EQ(leading, nullptr);
    ASSERT_NE(trailing, nullptr);
    EXPECT_TRUE(VORN::OM::IsSubClass(trailing->GetClassId(), Cam::BladeEdge::ClassId));
    EXPECT_STREQ(trailing->ask_name(), "S.trailing_edge");

    // Made again, the edges held before are deleted.
    const tag_t old = trailing->GetObjectTag();
    // Compared by tag and not by pointer, since the old edge is deleted here; trailing is invalid
    // until it is asked for again.
    HOST_make_blade_edges(s, true, true);
    EXPECT_EQ(TAG_ask_pointer_of_tag(old), nullptr);
    s->ask_blade_edges(&leading, &trailing);
    std::vector<tag_t> tags;
    const std::string text = HOST_param_text(s, &tags);
    EXPECT_NE(text.find(" blade edges=" + std::to_string(leading->GetObjectTag()) + "," +
                        std::to_string(trailing->GetObjectTag()) + ","),
              std::string::npos);
    EXPECT_NE(std::find(tags.begin(), tags.end(), leading->GetObjectTag()), tags.end());

    // Gone with the operation, back with the undo.
    trailing->set_int(7107, 1);
    // The tags are kept because the pointers die with the edges, and an undo brings the objects
    // back under the same tags.
    const tag_t edges[] = {leading->GetObjectTag(), trailing->GetObjectTag()};
    UNDO_PYX_mark_t mark = f.mark();
    const tag_t operation = s->GetObjectTag();
    s->cascade_destroy();
    for (tag_t edge : edges)
        EXPECT_EQ(TAG_ask_pointer_of_tag(edge), nullptr);
    f.undo_to(mark);
    // The operation is looked up again by its tag, and the edges are asked for again from it,
    // instead of relying on pointers from before the deletion.
    auto* back = static_cast<SCOPR*>(TAG_ask_pointer_of_tag(operation));
    ASSERT_NE(back, nullptr);
    back->ask_blade_edges(&leading, &trailing);
    ASSERT_NE(trailing, nullptr);
    EXPECT_EQ(trailing->GetObjectTag(), edges[1]);
    // The 1 was set before the mark, so the undo has to restore the edge with its item values, not
    // just an empty edge.
    EXPECT_EQ(trailing->ask_int(7107), 1);
}

TEST(BladeEdgesHost, ValueModeIsTheItemsUnit)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    HOST_make_blade_edges(s, true, false);
    PARAM* leading = nullptr;
    s->ask_blade_edges(&leading, nullptr);
    EXPECT_EQ(leading->ask_value_mode(7093), 0);
    // The mode belongs to one item: 7093 goes from 0 to 4, while 7095 on the same edge stays at 0.
    leading->set_value_mode(7093, 4);
    EXPECT_EQ(leading->ask_value_mode(7093), 4);
    EXPECT_EQ(leading->ask_value_mode(7095), 0);
}
