// The layout item: the name read or proposed, its length, and the commit.
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "kelmora/part.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "zarric/name.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

// The journal class name, freed.
using mtest::JournalName;

// Object type under which these tests name their layouts. The neighbouring value, kLayoutType + 1,
// serves as a type whose names must not count.
constexpr int kLayoutType = 61;

// A named object of the work part (a point stands for it), or of another part.
void Existing(int type, const char* name, tag_t part = NULL_TAG)
{
    // The point starts in the work part and is moved, when a part is given, before it gets its
    // name, so the name is set on an object already in its final part.
    tag_t object = HOST_create_point(0, 0, 0);
    if (part != NULL_TAG)
        HOST_set_part_of_object(object, part);
    HOST_set_user_name(object, type, name);
}

// Counts copies, not bytes: Repeat("\xC3\x84", 40) is 40 characters in 80 bytes.
std::string Repeat(const std::string& s, int n)
{
    std::string r;
    for (int k = 0; k < n; ++k)
        r += s;
    return r;
}

TEST(Layout, ProposesTheObjectsNameWithTheFirstFreeNumberInAtMost30Characters)
{
    // The lengths sit around the limit of 30. "_LAY1" takes 5 characters, so a 40-character name
    // is cut to 25. 23 + 5 = 28 still allows counting on to "_LAY2", while 24 + 5 = 29 reaches the
    // length at which a taken name stays.
    const std::string x23 = Repeat("X", 23), x24 = Repeat("X", 24), a40 = Repeat("A", 40), u40 = Repeat("\xC3\x84", 40);
    const struct Case {
        std::string name;
        // Given in creation order, which must not matter: LAY2 before LAY1 still leads to LAY3.
        // With LAY2 alone the answer is LAY1, so gaps are filled rather than the highest number
        // raised.
        std::vector<std::string> layouts; // type-61 names of the work part
        std::string proposed;
    } cases[] = {
        {"POCKET", {}, "POCKET_LAY1"},
        {"POCKET", {"POCKET_LAY1"}, "POCKET_LAY2"},
        {"POCKET", {"POCKET_LAY2", "POCKET_LAY1"}, "POCKET_LAY3"},
        {"POCKET", {"POCKET_LAY2"}, "POCKET_LAY1"},
        {a40, {}, Repeat("A", 25) + "_LAY1"},
        {u40, {}, Repeat("\xC3\x84", 25) + "_LAY1"}, // characters, not bytes
        {x23, {x23 + "_LAY1"}, x23 + "_LAY2"},
        // A taken name of 29 characters or more is kept: a number could not grow within 30.
        {x24, {x24 + "_LAY1"}, x24 + "_LAY1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the names of the previous case before the new Fixture is built; a leftover
        // POCKET_LAY1 would shift the next proposal by one.
        HOST_reset();
        mtest::Fixture f;
        for (const std::string& layout : c.layouts)
            Existing(kLayoutType, layout.c_str());
        // Created after the existing layouts, whose names have to be taken by the time a name is
        // proposed.
        CB::LayoutCiBuilder* b = CB::LayoutCiBuilderFactory::Create(f.group(c.name.c_str()));
        EXPECT_EQ(b->GetLayoutName(), c.proposed);
        EXPECT_TRUE(TemporaryNameLength(b->GetLayoutName(), 30));
        EXPECT_EQ(b->GetLayoutSaveSettings(), 1);
    }
}

TEST(Layout, OnlyLayoutsOfTheWorkPartTakeANumber)
{
    mtest::Fixture f;
    // One candidate has the wrong type in the work part, the other the right type in a foreign
    // part. Each misses one condition, so POCKET_LAY1 is still free.
    Existing(kLayoutType + 1, "POCKET_LAY1");
    Existing(kLayoutType, "POCKET_LAY1", HOST_create_part(0));
    EXPECT_STREQ(CB::LayoutCiBuilderFactory::Create(f.group("POCKET"))->GetLayoutName(), "POCKET_LAY1");
}

TEST(Layout, ReadsTheNameTheObjectHoldsIntoThirtyTwoBytes)
{
    mtest::Fixture f;
    NCGRP* g = f.group("POCKET");
    g->set_string(3105, "MINE");
    EXPECT_STREQ(CB::LayoutCiBuilderFactory::Create(g)->GetLayoutName(), "MINE");
    g->set_string(3105, Repeat("L", 40).c_str());
    // Thirty-two bytes include the terminating null, so 31 of the 40 characters remain. The setter
    // below cuts at the same length.
    EXPECT_EQ(std::string(CB::LayoutCiBuilderFactory::Create(g)->GetLayoutName()), Repeat("L", 31));

    CB::LayoutCiBuilder* b = CB::LayoutCiBuilderFactory::Create(g);
    b->SetLayoutName(Repeat("N", 40).c_str());
    EXPECT_EQ(std::string(b->GetLayoutName()), Repeat("N", 31));
    EXPECT_EQ(JournalName(b), "CAM.LayoutCiBuilder");
}

TEST(Layout, CommitWritesTheNameWhereTheItemApplies)
{
    mtest::Fixture f;
    NCGRP* g = f.group("POCKET");
    CB::LayoutCiBuilder* b = CB::LayoutCiBuilderFactory::Create(g);
    EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }), (Lines{R"(set_string(POCKET, 3105, "POCKET_LAY1"))"}));

    // With item 3105 not applicable, the commit passes over the write quietly; the name set in the
    // builder raises no error.
    mtest::Fixture::not_applicable(g, {3105});
    b->SetLayoutName("OTHER");
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { b->CommitTo(); }).empty());
}

TEST(Layout, WithoutParamValidationReportsItAndNothingIsWritten)
{
    mtest::Fixture f;
    NCGRP* g = f.group("POCKET");
    CB::LayoutCiBuilder* b = CB::LayoutCiBuilderFactory::Create(g);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // The builder outlives its group here, and validation has to notice that rather than use the
    // group.
    g->destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::Raised([&] { b->CommitTo(); }).Number(), 3775002);
    // With validation skipped, the commit neither raises nor writes.
    b->SetSkipValidationOnCommit(true);
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { b->CommitTo(); }).empty());
}

TEST(Layout, UndoRestoresTheSetters)
{
    mtest::Fixture f;
    CB::LayoutCiBuilder* b = CB::LayoutCiBuilderFactory::Create(f.group("POCKET"));
    // The mark is taken after the builder exists, so undoing takes back the two setters and not
    // the creation. The restored name is the proposed one.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetLayoutName("OTHER");
    b->SetLayoutSaveSettings(0);
    f.undo_to(mark);
    EXPECT_STREQ(b->GetLayoutName(), "POCKET_LAY1");
    EXPECT_EQ(b->GetLayoutSaveSettings(), 1);
}

} // namespace
