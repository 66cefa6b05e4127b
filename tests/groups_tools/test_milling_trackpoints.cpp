// The tracking points of a milling tool: the list read from item 1060, points made and changed at once under names
// unique in the list, the operations that use a changed point queued for update, the list written at commit.
#include "corvane/mill_trackpoint.hpp"
#include "corvane/ncm.hpp"
#include "corvane/param.hpp"
#include "corvane/record_manager.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/user_name.hpp"
#include "groups_tools/CamBuilder_MillingTrackpointBuilder.hpp"
#include "kelmora/builder.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <climits>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
constexpr int kMillingTrackpointsPoints = 1060;

// A caller's name buffer: room for 33 bytes and more, the rest marked to show what was written beyond the name.
struct NameBuffer {
    // Larger than the 33 bytes a name may take, so a write past that limit lands in the marked
    // part, where it can be seen, instead of outside the array.
    char text[48];
    explicit NameBuffer(const std::string& name)
    {
        std::memset(text, 'x', sizeof text);
        // Copies the terminator too. The length is not checked, so a test name must stay below 48
        // bytes.
        std::memcpy(text, name.c_str(), name.size() + 1);
    }
    // Looks at the bytes behind the current terminator. A result shorter than the name passed in
    // would leave the old tail there and fail as well, so use this only where the name keeps its
    // length or grows.
    bool UntouchedAfterTheName() const
    {
        return std::all_of(text + std::strlen(text) + 1, text + sizeof text, [](char c) { return c == 'x'; });
    }
};

class TrackpointsTest : public ::testing::Test {
protected:
    Fixture f;
    CUTTER* tool = f.tool("T1");

    CB::MillingTrackpointBuilder* Create() { return CB::MillingTrackpointBuilderFactory::Create(tool); }
    // Passes fixed numbers, so a test can recognize them when read back: the five integers are 1
    // to 5, and only the first real can be chosen.
    bool Add(CB::MillingTrackpointBuilder* b, int index, char* name, double r = 0)
    {
        return b->Create(index, name, r, 0, 0, 1, 2, 3, 4, 5);
    }
    // Asks the core object for its name, not the builder, so it shows the name that was really
    // set.
    static std::string NameAt(CB::MillingTrackpointBuilder* b, int i)
    {
        return VORN::OM::UserObjectName::Get(TAG_ask_pointer_of_tag(b->GetPointTag(i)));
    }
    // Reads the list in the tool as it stands. Against the builder's own list it shows what a
    // commit has written and what is still pending.
    std::vector<tag_t> Stored() const
    {
        std::vector<tag_t> tags(static_cast<std::size_t>(tool->ask_tag_array_count(kMillingTrackpointsPoints)));
        for (std::size_t i = 0; i < tags.size(); ++i)
            tags[i] = PARAM_ask_tag_vla_nth(tool, kMillingTrackpointsPoints, static_cast<int>(i));
        return tags;
    }
};

TEST_F(TrackpointsTest, NullParamRaisesBeforeAnythingElse)
{
    // A creation that raises must leave no object behind, so the count is compared after it.
    const int live = HOST_live_object_count();
    auto e = mtest::Raised([] { CB::MillingTrackpointBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "MillingTrackpointBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_MillingTrackpointBuilder");
    EXPECT_EQ(HOST_live_object_count(), live);

    CB::MillingTrackpointBuilder* b = Create();
    EXPECT_EQ(b->ask_owning_part(), PART_ask_part_of_object_p(tool));
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.MillingTrackpointBuilder");
    SM_free(name);
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::MillingTrackpointBuilderClassId, &info));
    EXPECT_EQ(info.attributeCount, 2);
    b->cascade_destroy();
}

// The cases build on each other: every name goes into the same list, so a case depends on all
// those before it, and their order matters.
TEST_F(TrackpointsTest, ATakenNameBecomesTheFirstFreeNumberedOne)
{
    CB::MillingTrackpointBuilder* b = Create();
    struct Case {
        const char* name;
        const char* expected;
    };
    // A number at the end is counted on from: with TP_3 taken comes TP_4. Without one, counting
    // starts at 0 and skips what is taken, so the second "TP_" passes TP_0 and TP_1 and ends at
    // TP_2. The tail of "R_x" is no number, so the whole name is the base and gives R_x_0.
    const Case cases[] = {
        {"TP", "TP"},   {"TP", "TP_0"}, {"TP_3", "TP_3"}, {"TP_3", "TP_4"}, {"TP_0", "TP_1"},
        {"TP_", "TP_"}, {"TP_", "TP_2"}, {"R_x", "R_x"},   {"R_x", "R_x_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NameBuffer name(c.name);
        ASSERT_TRUE(Add(b, b->GetTrackpointNumber(), name.text));
        // The new name is written back into the caller's buffer, and the object in the core must
        // carry the same one.
        EXPECT_STREQ(name.text, c.expected);
        EXPECT_TRUE(name.UntouchedAfterTheName());
        EXPECT_EQ(NameAt(b, b->GetTrackpointNumber() - 1), c.expected);
    }
    b->cascade_destroy();
}

// A base that fills the 32 bytes already is shortened to make room for the number.
TEST_F(TrackpointsTest, ClashesAtTheLengthLimitEndWithUniqueNamesOf32Bytes)
{
    CB::MillingTrackpointBuilder* b = Create();
    const std::string full(32, 'A');
    // The first pass keeps the full name and the next ten get _0 to _9 after 30 letters. The
    // twelfth needs _10 and so only 29 letters, which makes 32 bytes again.
    for (int k = 0; k < 12; ++k) {
        NameBuffer name(full);
        ASSERT_TRUE(Add(b, 0, name.text));
        EXPECT_LE(std::strlen(name.text), 32u);
        EXPECT_TRUE(name.UntouchedAfterTheName());
    }
    // Each point goes in at index 0, so the newest is found there.
    EXPECT_EQ(NameAt(b, 0), std::string(29, 'A') + "_10");
    std::vector<std::string> names;
    for (int i = 0; i < b->GetTrackpointNumber(); ++i)
        names.push_back(NameAt(b, i));
    // Sorted first because std::unique only finds equal neighbours.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());

    // A number past int's range stops growing there instead of overflowing.
    for (const char* expected : {"TP_99999999999999999999", "TP_2147483647", "TP_2147483648"}) {
        // The name is free in the first pass and kept as it is. In the second its number is cut to
        // 2147483647, the largest int. In the third that name is taken as well, and counting goes
        // on to 2147483648 without wrapping round.
        NameBuffer again("TP_99999999999999999999");
        ASSERT_TRUE(Add(b, 0, again.text));
        EXPECT_STREQ(again.text, expected);
    }
    b->cascade_destroy();
}

TEST_F(TrackpointsTest, IndexRules_EmptyListTakesAnyIndex_ABadOneMakesNothing)
{
    CB::MillingTrackpointBuilder* b = Create();
    NameBuffer a("A");
    // Index 7 is accepted because the list is empty, and the point becomes the first one.
    ASSERT_TRUE(Add(b, 7, a.text));
    EXPECT_EQ(b->GetTrackpointNumber(), 1);
    NameBuffer c("C");
    ASSERT_TRUE(Add(b, 1, c.text));
    NameBuffer bb("B");
    // Index 1 is occupied by C, which moves back to make room: the new point goes in front of the
    // one at its index.
    ASSERT_TRUE(Add(b, 1, bb.text));
    EXPECT_EQ(NameAt(b, 0) + NameAt(b, 1) + NameAt(b, 2), "ABC");

    const int live = HOST_live_object_count();
    // With three points, 0 to 3 are valid, 3 meaning the end. The name is one already taken, so an
    // unchanged buffer shows that the index is checked before a new name is looked for.
    for (int index : {-1, 4}) {
        NameBuffer taken("A");
        EXPECT_FALSE(Add(b, index, taken.text));
        EXPECT_STREQ(taken.text, "A"); // not renamed
        EXPECT_EQ(HOST_live_object_count(), live);
    }
    // The index is good this time, but the core makes no point. The list must not gain an entry
    // for it.
    HOST_refuse_mill_trackpoints(true);
    NameBuffer d("D");
    EXPECT_FALSE(Add(b, 0, d.text));
    EXPECT_EQ(b->GetTrackpointNumber(), 3);
    HOST_refuse_mill_trackpoints(false);

    EXPECT_FALSE(b->MoveUp(0));
    EXPECT_FALSE(b->MoveDown(2));
    // Moving A down turns ABC into BAC, then moving the last one up gives BCA.
    EXPECT_TRUE(b->MoveDown(0));
    EXPECT_TRUE(b->MoveUp(2));
    EXPECT_EQ(NameAt(b, 0) + NameAt(b, 1) + NameAt(b, 2), "BCA");
    EXPECT_FALSE(b->Delete(3));
    b->cascade_destroy();
}

// Sets up four users of the point through item 1061, two of which must be left out. The journal is
// compared as a whole, so an extra call would fail the test too.
TEST_F(TrackpointsTest, ModifyWritesAtOnceAndQueuesTheOperationsThatUseThePoint)
{
    CB::MillingTrackpointBuilder* b = Create();
    for (const char* n : {"P0", "P1", "P2"}) {
        NameBuffer name(n);
        Add(b, b->GetTrackpointNumber(), name.text);
    }
    const tag_t point = b->GetPointTag(2);
    NCGRP* g = f.group("G");
    OPR* o1 = f.operation("O1", g);
    OPR* o2 = f.operation("O2", g);
    OPR* o3 = f.operation("O3", g);
    // Gives the operation a data object whose item 1061 lists the point, which is the link Modify
    // has to follow back to the operation.
    auto uses = [&](OPR* o) {
        OPR_data* data = Cam::EngRetDataFactory::Create(o->GetObjectTag());
        data->set_tag_array(1061, 1, &point);
        return data;
    };
    uses(o1);
    uses(o2);
    HOST_set_opr_data_count(uses(o3), 0); // data its operation no longer uses
    f.make<PARAM>("Other")->set_tag_array(1061, 1, &point); // no operation data

    // The point already bears this name. Its own name must not count as a clash, or it would be
    // renamed to P2_0.
    NameBuffer own("P2");
    bool kept = false;
    Fixture::start_journal();
    ASSERT_TRUE(b->Modify(2, own.text, 1.5, 2, 3, 4, 5, 6, 7, 8, &kept));
    const Lines lines = Fixture::journal_lines();
    EXPECT_TRUE(kept);
    EXPECT_EQ(NameAt(b, 2), "P2");
    const std::string tag = std::to_string(point);
    // The order matters: name and values are set before the operations are queued for update. O3
    // and the plain PARAM do not appear.
    EXPECT_EQ(lines, (Lines{"OM::UserObjectName::Set(" + tag + ", \"P2\")",
                            "MILL_TRACKPOINT::set_values(" + tag + ", (1.5, 2, 3), (4, 5, 6, 7, 8))",
                            "OprInsertToUpdateList(O1, 2, 1061, " + tag + ")",
                            "OprInsertToUpdateList(O2, 2, 1061, " + tag + ")"}));
    // 32 bytes for the longest name and one for the terminator.
    char name[33];
    double r1 = 0;
    int i5 = 0;
    // Null is accepted for every value the caller does not want.
    ASSERT_TRUE(b->GetTrackpoint(point, name, &r1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &i5));
    EXPECT_STREQ(name, "P2");
    EXPECT_EQ(r1, 1.5);
    EXPECT_EQ(i5, 8);

    // P0 belongs to another point, so this is a real clash. The point gets the first free number,
    // and the flag reports that the name was not kept.
    NameBuffer taken("P0");
    ASSERT_TRUE(b->Modify(1, taken.text, 0, 0, 0, 0, 0, 0, 0, 0, &kept));
    EXPECT_FALSE(kept);
    EXPECT_STREQ(taken.text, "P0_0");
    // Index 3 is the number of points. It would do for adding one but names none that could be
    // changed.
    EXPECT_FALSE(b->Modify(3, taken.text, 0, 0, 0, 0, 0, 0, 0, 0, nullptr));
    EXPECT_TRUE(Stored().empty()); // the list waits for commit
    b->cascade_destroy();
}

TEST_F(TrackpointsTest, CommitWritesTheListOnlyWhenThereIsOne)
{
    CB::MillingTrackpointBuilder* b = Create();
    Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(lines.empty()); // empty and staying empty
    NameBuffer a("A"), c("C");
    Add(b, 0, a.text);
    Add(b, 1, c.text);
    const tag_t first = b->GetPointTag(0);
    b->CommitTo();
    EXPECT_EQ(Stored(), (std::vector<tag_t>{first, b->GetPointTag(1)}));
    // Delete takes the point out of the builder's list only. The tool still has both until the
    // next commit.
    ASSERT_TRUE(b->Delete(0));
    b->CommitTo();
    EXPECT_EQ(Stored(), (std::vector<tag_t>{b->GetPointTag(0)}));
    EXPECT_NE(TAG_ask_pointer_of_tag(first), nullptr); // the point stays in the core
    b->cascade_destroy();

    // Read again from the tool; a tool whose list does not apply is never written.
    b = Create();
    EXPECT_EQ(b->GetTrackpointNumber(), 1);
    // Item 1060 no longer applies to the tool. The deletion that follows makes the builder's list
    // differ from the stored one, so the silent commit is not due to a lack of changes.
    Fixture::not_applicable(tool, {kMillingTrackpointsPoints});
    b->Delete(0);
    lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(lines.empty());
    b->cascade_destroy();
}

// A point deleted from the core leaves the list at the next commit, not a tag naming nothing: here another
// builder's commit already took it out of the tool's list.
TEST_F(TrackpointsTest, APointDeletedFromTheCoreIsNotWrittenBack)
{
    CB::MillingTrackpointBuilder* first = Create();
    NameBuffer a("A"), c("C");
    Add(first, 0, a.text);
    Add(first, 1, c.text);
    first->CommitTo();
    // The tags are noted before the builder goes, since they are needed below to tell the two
    // points apart.
    const tag_t gone = first->GetPointTag(0), kept = first->GetPointTag(1);
    first->cascade_destroy();

    // Both builders read the list while it still holds two points. That leaves b with an outdated
    // entry once the other one has committed.
    CB::MillingTrackpointBuilder* b = Create();
    CB::MillingTrackpointBuilder* other = Create();
    ASSERT_TRUE(other->Delete(0));
    other->CommitTo();
    OM_delete_object(TAG_ask_pointer_of_tag(gone));
    // An edit, which turns b's list into the kept point followed by the deleted one. The commit
    // has to write the new order without the dead tag.
    ASSERT_TRUE(b->MoveDown(0));
    b->CommitTo();
    EXPECT_EQ(Stored(), (std::vector<tag_t>{kept}));
    // The builder answers the list as stored, as a fresh one does, and commits it unchanged.
    CB::MillingTrackpointBuilder* fresh = Create();
    ASSERT_EQ(b->GetTrackpointNumber(), 1);
    EXPECT_EQ(fresh->GetTrackpointNumber(), 1);
    EXPECT_EQ(b->GetPointTag(0), kept);
    // Equal journals show that b has dropped the tag from its own list too, and not just from what
    // it wrote.
    EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }), mtest::Fixture::journal_of([&] { fresh->CommitTo(); }));
    fresh->cascade_destroy();
    b->cascade_destroy();
    other->cascade_destroy();
}

TEST_F(TrackpointsTest, NullTextsAndTheArraysTheCallerFrees)
{
    CB::MillingTrackpointBuilder* b = Create();
    char** names = nullptr;
    double* r1 = nullptr;
    // With no points the result is 0 and the names pointer is null, so there is nothing to free.
    EXPECT_EQ(b->GetAllTrackpoints(&names, &r1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(names, nullptr);
    ASSERT_TRUE(Add(b, 0, nullptr, 1));
    ASSERT_TRUE(Add(b, 1, nullptr, 2)); // a second unnamed point is named apart all the same
    EXPECT_NE(NameAt(b, 0), NameAt(b, 1));
    bool kept = true;
    EXPECT_TRUE(b->Modify(0, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, &kept));

    // Taken before the arrays are handed out, so the comparison at the end covers exactly what
    // GetAllTrackpoints allocated.
    const long before = HOST_memory_outstanding();
    double* r3 = nullptr;
    int* i4 = nullptr;
    // Arrays that are not wanted are passed as null. Those asked for are indexed like the list
    // itself.
    ASSERT_EQ(b->GetAllTrackpoints(&names, &r1, nullptr, &r3, nullptr, nullptr, nullptr, &i4, nullptr), 2);
    EXPECT_EQ(names[1], NameAt(b, 1));
    EXPECT_EQ(r1[1], 2);
    EXPECT_EQ(i4[1], 4);
    // Each name is an allocation of its own and must be freed before the array that holds the
    // pointers.
    for (int i = 0; i < 2; ++i)
        SM_free(names[i]);
    SM_free(names);
    SM_free(r1);
    SM_free(r3);
    SM_free(i4);
    EXPECT_EQ(HOST_memory_outstanding(), before);
    // A tag that names nothing gives false, here with every output null as well.
    EXPECT_FALSE(b->GetTrackpoint(NULL_TAG, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr));
    b->cascade_destroy();
}

// An empty list takes any index, the smallest one too.
TEST_F(TrackpointsTest, AnEmptyListTakesTheSmallestIndex)
{
    CB::MillingTrackpointBuilder* b = Create();
    NameBuffer a("A");
    // An expression such as index - 1 would overflow for INT_MIN, so the rule for the empty list
    // must not depend on one.
    EXPECT_TRUE(Add(b, INT_MIN, a.text));
    EXPECT_EQ(b->GetTrackpointNumber(), 1);
    b->cascade_destroy();
}

} // namespace
