// Lathe machine control: the select-tool flag of the machine-control operation only, the event set kept over a
// second InitCreate, and the commit order.
#include "corvane/lathe_control.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_LatheMachineControlBuilder.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// Drives the machine-control builder on an operation L that the fixture makes anew for each test,
// and judges it by the operation's stored flag and by the journal lines a commit leaves. A test
// creates the builder, edits it, commits, and then looks for lines by their opening text, so the
// position of a line in the journal stands for the order of the writes. The undo tests set a mark
// once the builder exists and expect the builder as well as the operation to return to it.
struct LatheMachineControl : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    LMCOP* op = f.make_operation<LMCOP>("L", g);

    static long At(const Lines& lines, const std::string& start)
    {
        // Searching backwards from position 0 makes this a prefix test. A text that is not found
        // gives lines.size(), not -1, so a caller has to compare the result with the size before
        // trusting an order.
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }) -
               lines.begin();
    }
};

TEST_F(LatheMachineControl, SelectsAToolOnlyForFlagOne)
{
    // Flag 2 shows that reading normalises: it reads as not selected, so the commit writes 0 and
    // the 2 is lost. Only 1 survives as a selection.
    struct Case {
        int flag;
        bool select;
        const char* written;
    } cases[] = {{0, false, "LMCOP_set_tool_flag(L, 0)"},
                 {1, true, "LMCOP_set_tool_flag(L, 1)"},
                 {2, false, "LMCOP_set_tool_flag(L, 0)"}};
    for (const Case& c : cases) {
        LMCOP_set_tool_flag(op, c.flag);
        CB::LatheMachineControlBuilder* b = CB::LatheMachineControlBuilderFactory::Create(op);
        EXPECT_EQ(b->GetSelectToolFlag(), c.select) << c.flag;
        const Lines lines = Fixture::journal_of([&] { b->commit(); });
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.written)), 1) << c.flag;
        EXPECT_EQ(LMCOP_ask_tool_flag(op), c.select ? 1 : 0);
        b->destroy();
    }
}

TEST_F(LatheMachineControl, HoldsTheEventsOfSlot1600AndKeepsThemOverASecondInit)
{
    CB::LatheMachineControlBuilder* b = CB::LatheMachineControlBuilderFactory::Create(op);
    EXPECT_EQ(b->GetStartUdeSet(), nullptr);
    EXPECT_EQ(b->GetEndUdeSet(), nullptr);
    CB::UdeSet* set = b->GetUdeSet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetUdeIndex(), 1600);
    CB::FeedsTurnBuilder* feeds = b->GetFeedsTurnBuilder();
    ASSERT_NE(feeds, nullptr);
    EXPECT_EQ(mtest::JournalName(b), "CAM.LatheMachineControlBuilder");

    // The mark precedes both resets, so one undo has to skip back over two replacements to the
    // first feeds builder. The event set, by contrast, is the same object after a reset.
    const UNDO_PYX_mark_t mark = f.mark();
    b->ResetData();
    EXPECT_EQ(b->GetUdeSet(), set);
    EXPECT_NE(b->GetFeedsTurnBuilder(), feeds);
    EXPECT_EQ(b->GetStartUdeSet(), nullptr);
    feeds->validate_nothrow(); // replaced, still usable
    b->ResetData();
    f.undo_to(mark);
    EXPECT_EQ(b->GetFeedsTurnBuilder(), feeds);

    // The tag is taken while the builder is alive; after destroy the pointer may no longer be
    // used, and only the tag can show that the feeds builder went with its owner.
    const tag_t feedsTag = feeds->GetObjectTag();
    b->destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(feedsTag), nullptr);
    EXPECT_TRUE(HOST_live_objects(CB::FeedsTurnBuilderClassId).empty());
    EXPECT_TRUE(HOST_live_objects(CB::LatheMachineControlBuilderClassId).empty());
}

TEST_F(LatheMachineControl, CommitsFeedsThenTheOperationThenTheFlag)
{
    CB::LatheMachineControlBuilder* b = CB::LatheMachineControlBuilderFactory::Create(op);
    b->SetSelectToolFlag(true);
    Lines lines;
    lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), op->GetObjectTag()); });
    // The text for item 5500 stops before the value, so the line is found whatever value the
    // commit writes.
    const long feeds = At(lines, "set_feed_value(L, "), operation = At(lines, "set_int(L, 5500"),
               flag = At(lines, "LMCOP_set_tool_flag(L, 1)");
    // A missing line has the index lines.size(). With the flag's line known to exist, the two
    // comparisons below also prove that the other two lines were found.
    ASSERT_LT(flag, static_cast<long>(lines.size()));
    EXPECT_LT(feeds, operation);
    EXPECT_LT(operation, flag);
}

TEST_F(LatheMachineControl, AnotherTurningOperationHasNoFlagToReadOrWrite)
{
    TROPR* rough = f.make_operation<TROPR>("R", g);
    // Reads are traced and the journal starts before Create, so a flag read while the builder is
    // being made would show up as well as a write by the commit.
    HOST_read_trace_enable(true);
    Fixture::start_journal();
    CB::LatheMachineControlBuilder* b = CB::LatheMachineControlBuilderFactory::Create(rough);
    EXPECT_FALSE(b->GetSelectToolFlag());
    b->SetSelectToolFlag(true);
    b->commit();
    HOST_read_trace_enable(false);
    const Lines lines = Fixture::journal_lines();
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("LMCOP_"), std::string::npos) << line;
}

TEST_F(LatheMachineControl, EditsAreUndoneToAMark)
{
    LMCOP_set_tool_flag(op, 1);
    CB::LatheMachineControlBuilder* b = CB::LatheMachineControlBuilderFactory::Create(op);
    // The builder has already read flag 1 here, so the undo must bring back its own value and the
    // operation's, both changed to 0 after the mark.
    const UNDO_PYX_mark_t mark = f.mark();
    b->SetSelectToolFlag(false);
    b->commit();
    EXPECT_EQ(LMCOP_ask_tool_flag(op), 0);
    f.undo_to(mark);
    EXPECT_TRUE(b->GetSelectToolFlag());
    EXPECT_EQ(LMCOP_ask_tool_flag(op), 1);
}

TEST_F(LatheMachineControl, RefusesANullParam)
{
    // Counted before the call, so that a builder half made when the exception is raised would show
    // as one object too many.
    const int live = HOST_live_object_count();
    const auto e = mtest::Raised([] { CB::LatheMachineControlBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "LatheMachineControlBuilder class received no PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), live);
}

} // namespace
