// The turning operation base over a turning operation with a turned spindle frame: what it reads and in which
// order, the holder angle between the stored and the shown frame, the commit order, the validation, the
// sub-builders a second InitCreate replaces, and undo of every edit.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_TurningOperationBuilder.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// The holder angle item 2763 is stored in radians while its value builder works in degrees, so the
// expected values below have to cross between the two units.
constexpr double kRadiansToDegrees = 57.29577951308235;
constexpr double kDegreesToRadians = 0.01745329251994328;
// The items the base reads and writes, in the order it reads them.
const std::vector<int> kTurningOperationItems = {2760, 2761, 2694, 2695, 2680, 2696, 2833, 2762, 2763, 2998};

// Each test gets a fresh fixture. The order of the members matters, since g and op are initialised
// from f, and members are built in declaration order. The spindle frame is turned by 35 about Z so
// that a holder angle shown without the frame mapping, or stored without it, differs from the
// expected one; with an unturned frame such a slip would pass unseen.
struct TurningOperationBase : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    TTDOPR* op = f.make_operation<TTDOPR>("R", g);
    const MTX3_s spindle = Spindle();

    TurningOperationBase()
    {
        HOST_set_length_tolerance(0.001);
        HOST_set_spindle_matrix(op, spindle);
    }
    static MTX3_s Spindle()
    {
        const double axis[3] = {0, 0, 1};
        return HOST_rotation(axis, 35);
    }
    CB::TurningOperationBuilder* Open() { return CB::TurningOperationBuilderFactory::Create(op); }

    // The item of a journal line on R, 0 for another line.
    static int ItemOf(const std::string& line)
    {
        // The four characters skipped are the bracket, the R, the comma and the blank. atoi then
        // stops at the first character that is no digit, so "set_value(R, 17, 3)" gives 17. A line
        // such as "TOPR__derive_spun_outlines(R)" has no comma after the R and gives 0.
        const std::size_t at = line.find("(R, ");
        return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 4);
    }
    // The 0 that ItemOf returns for foreign lines is not in the list, so those lines drop out here
    // without a test of their own.
    static bool IsTurningItem(int item)
    {
        return std::find(kTurningOperationItems.begin(), kTurningOperationItems.end(), item) !=
               kTurningOperationItems.end();
    }
    // The calls on the base's own items, as "call(item)", in order; reads too when asked for.
    static Lines TurningCalls(const std::function<void()>& call, bool reads = false)
    {
        // The read trace is set just for this one call and switched off before the lines are
        // filtered, so that the journals taken later in the same test hold no reads unless they
        // ask for them.
        HOST_read_trace_enable(reads);
        const Lines lines = Fixture::journal_of(call, Fixture::ShowAccessors{});
        HOST_read_trace_enable(false);
        Lines out;
        // Status queries are dropped by their prefix, so a test for "not read" means the value was
        // not asked for, even though the status was. The arguments after the item go as well:
        // "set_int(R, 2760, 1)" becomes "set_int(2760)", and a test that cares about the value has
        // to ask the operation.
        for (const std::string& line : lines)
            if (const int item = ItemOf(line); IsTurningItem(item) && line.rfind("ask_status", 0) != 0)
                out.push_back(line.substr(0, line.find('(')) + "(" + std::to_string(item) + ")");
        return out;
    }
    // ask_string fills a buffer the caller provides; the return copies it into a string of its own
    // before the buffer goes out of scope.
    static std::string Text(PARAM* p, int item)
    {
        char text[PARAM_STRING_BUFSIZE];
        p->ask_string(item, text);
        return text;
    }
    // The frame is a parameter because a tool's angle is shown through the workspace of the tool,
    // and the operation's own or inherited angle through the spindle frame. Degrees go in and come
    // out.
    double Shown(const MTX3_s& frame, double degrees) const { return TURN_map_angle_s_w(&frame, degrees); }
    // The way back goes through the spindle frame only. The mapping works in degrees, so the
    // change to radians has to come last.
    double Stored(double degrees) const { return TURN_map_angle_w_s(&spindle, degrees) * kDegreesToRadians; }
};

// ---- reading

TEST_F(TurningOperationBase, ClassAndNullParam)
{
    const VORN::ERROR::Exception e = mtest::Raised([] { CB::TurningOperationBuilderFactory::Create(nullptr); });
    // The same number also answers for a PARAM that is no TOPR and for an operation deleted under
    // its builder, so the message is what tells a null PARAM apart.
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "TurningOperationBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_TurningOperationBuilder");

    HOST_ClassInfo info{};
    ASSERT_TRUE(HOST_class_info(CB::TurningOperationBuilderClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::OperationBuilder");
    EXPECT_EQ(info.attributeCount, 11);
    CB::TurningOperationBuilder* b = Open();
    EXPECT_EQ(mtest::JournalName(b), "CAM.TurningOperationBuilder");
    b->destroy();
}

// The derivation has to come before the first access to one of the base's items. The first run
// checks that position in the full journal; the second opens the builder again and compares the
// order of the reads alone.
TEST_F(TurningOperationBase, SpunOutlinesComeFirstThenTheItemsInOrder)
{
    op->set_int(2680, 1);
    HOST_read_trace_enable(true);
    const Lines lines = Fixture::journal_of([&] { Open()->destroy(); });
    HOST_read_trace_enable(false);
    const auto derive = std::find(lines.begin(), lines.end(), "TOPR__derive_spun_outlines(R)");
    ASSERT_NE(derive, lines.end());
    const auto firstItem = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return IsTurningItem(ItemOf(line));
    });
    EXPECT_LT(derive, firstItem);

    const Lines reads = TurningCalls([&] { Open()->destroy(); }, true);
    // An item may be read more than once while the builder opens. Keeping the first occurrence of
    // each call leaves the order in which the items are first reached.
    Lines firstReads;
    for (const std::string& read : reads)
        if (std::find(firstReads.begin(), firstReads.end(), read) == firstReads.end())
            firstReads.push_back(read);
    // The holder angle's value builder reads 2763 in several calls; its first one stands for all.
    firstReads.erase(std::remove_if(firstReads.begin(), firstReads.end(),
                                    [](const std::string& r) {
                                        return r.find("(2763)") != std::string::npos &&
                                               r != "ask_inherit_parent(2763)";
                                    }),
                     firstReads.end());
    // This is the order of kTurningOperationItems, spelled out with the call used for each item.
    // An item added to the base needs an entry in both places, or the filter in TurningCalls hides
    // it.
    EXPECT_EQ(firstReads, (Lines{"ask_int(2760)", "ask_int(2761)", "ask_int(2694)", "ask_string(2695)",
                                 "ask_int(2680)", "ask_string(2696)", "ask_int(2833)", "ask_int(2762)",
                                 "ask_inherit_parent(2763)", "ask_int(2998)"}));
}

// The getter is true only when both items are non-zero, and the commit writes that one answer to
// both as 0 or 1. An untouched builder can therefore change the operation: 1 and 0 show as false
// and are committed as 0 and 0, while 7 and -2 show as true and become 1 and 1.
TEST_F(TurningOperationBase, AAxisTakesBothSwitchesAndWritesOneValueToBoth)
{
    const struct {
        int first, second;
        bool shown;
    } cases[] = {{1, 0, false}, {0, 1, false}, {1, 1, true}, {0, 0, false}, {7, -2, true}};
    for (const auto& c : cases) {
        op->set_int(2760, c.first);
        op->set_int(2761, c.second);
        CB::TurningOperationBuilder* b = Open();
        EXPECT_EQ(b->GetMachAAxis(), c.shown) << c.first << ", " << c.second;
        b->commit();
        EXPECT_EQ(op->ask_int(2760), c.shown ? 1 : 0);
        EXPECT_EQ(op->ask_int(2761), c.shown ? 1 : 0);
        b->destroy();
    }

    // Either switch not applicable: neither is read nor written.
    for (int absent : {2760, 2761}) {
        // Both items hold 1, which would show as true, so the false expected below can only come
        // from the missing status.
        op->set_int(2760, 1);
        op->set_int(2761, 1);
        Fixture::not_applicable(op, {absent});
        CB::TurningOperationBuilder* b = nullptr;
        Lines calls = TurningCalls([&] { b = Open(); }, true);
        EXPECT_FALSE(b->GetMachAAxis());
        // The two filters leave just the two switches: the first keeps 2760 to 2763 by their
        // common digits, the second takes out 2762 and 2763, which are still read here.
        calls.erase(std::remove_if(calls.begin(), calls.end(),
                                   [](const std::string& c) { return c.find("(276") == std::string::npos; }),
                    calls.end());
        calls.erase(std::remove_if(calls.begin(), calls.end(),
                                   [](const std::string& c) {
                                       return c.find("(2762)") != std::string::npos ||
                                              c.find("(2763)") != std::string::npos;
                                   }),
                    calls.end());
        EXPECT_EQ(calls, Lines{}) << absent;
        // The value is set to true so that a commit which overlooked the status would have
        // something to write. Both items are counted, because one absent switch has to keep the
        // commit away from the other one too.
        b->SetMachAAxis(true);
        calls = TurningCalls([&] { b->commit(); });
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "set_int(2760)") +
                      std::count(calls.begin(), calls.end(), "set_int(2761)"),
                  0);
        b->destroy();
        // The forced status is lifted again so that the next round tests the other switch on its
        // own.
        HOST_set_item_status(op, absent, -1);
    }
}

TEST_F(TurningOperationBase, TextsAndTheCycleSubroutineNameFallingBackOnTheOperationsName)
{
    // An empty stored name reads as the operation's and is written back.
    CB::TurningOperationBuilder* b = Open();
    EXPECT_STREQ(b->GetMachCycleSubroutineName(), "R");
    EXPECT_STREQ(b->GetMachAdditional(), "");
    // No setter was called, yet this commit changes item 2696 from empty to "R". The additional
    // text has no such fallback and stays empty.
    b->commit();
    EXPECT_EQ(Text(op, 2696), "R");
    EXPECT_EQ(Text(op, 2695), "");
    b->destroy();

    op->set_string(2696, "SUB7");
    op->set_string(2695, "M08");
    b = Open();
    EXPECT_STREQ(b->GetMachCycleSubroutineName(), "SUB7");
    EXPECT_STREQ(b->GetMachAdditional(), "M08");
    b->SetMachCycleSubroutineName("SUB8");
    // A null text is taken as an empty one, and the commit stores it over "M08".
    b->SetMachAdditional(nullptr);
    EXPECT_STREQ(b->GetMachAdditional(), "");
    b->commit();
    EXPECT_EQ(Text(op, 2696), "SUB8");
    EXPECT_EQ(Text(op, 2695), "");
    b->destroy();

    // Without the motion output item the name is neither read nor written, applicable or not.
    op->set_string(2696, "");
    Fixture::not_applicable(op, {2680});
    Lines calls = TurningCalls([&] { b = Open(); }, true);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.find("(2696)") != std::string::npos; }),
              0);
    // Item 2696 is empty at this point, as in the first case, but the operation's name does not
    // show: the fallback is not applied when 2680 keeps the item from being read.
    EXPECT_STREQ(b->GetMachCycleSubroutineName(), "");
    b->SetMachCycleSubroutineName("X");
    calls = TurningCalls([&] { b->commit(); });
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "set_string(2696)"), 0);
    EXPECT_EQ(Text(op, 2696), "");
    b->destroy();
    HOST_set_item_status(op, 2680, -1);

    // Additional text not applicable: reads "" and is not written.
    op->set_string(2695, "M09");
    Fixture::not_applicable(op, {2695});
    b = Open();
    EXPECT_STREQ(b->GetMachAdditional(), "");
    b->SetMachAdditional("M10");
    calls = TurningCalls([&] { b->commit(); });
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "set_string(2695)"), 0);
    b->destroy();
}

// ---- the holder angle

TEST_F(TurningOperationBase, OwnHolderAngleIsShownInTheWorkFrameAndStoredInTheSpindleFrame)
{
    const double r = 0.4;
    // The stored 0.4 radians are about 22.918 degrees in the spindle frame; the builder shows that
    // angle mapped into the work frame.
    op->set_double(2763, r);
    op->set_int(2762, 1);
    CB::TurningOperationBuilder* b = Open();
    CB::InheritableDoubleBuilder* holder = b->GetTurnMachTlHolderAngleBuilder();
    ASSERT_NE(holder, nullptr);
    EXPECT_NEAR(holder->GetValue(), Shown(spindle, r * kRadiansToDegrees), 1e-9);
    // The 30 is a work frame angle in degrees. The commit has to map it back through the spindle
    // frame and then convert it to radians, which is what Stored(30) works out.
    holder->SetValue(30);
    const Lines calls = TurningCalls([&] { b->commit(); });
    EXPECT_NE(std::find(calls.begin(), calls.end(), "commit_real(2763)"), calls.end());
    EXPECT_NEAR(op->ask_double(2763), Stored(30), 1e-12);
    b->destroy();

    // A tool does not matter while the operation holds an angle of its own.
    CUTTER* tool = f.tool("T");
    HOST_set_cutter(op, tool);
    HOST_set_turn_holder_angle(tool, 12);
    b = Open();
    // Reading back 30 also closes the round trip: the angle stored by the commit above, mapped to
    // the work frame again, is the one that was set.
    EXPECT_NEAR(b->GetTurnMachTlHolderAngleBuilder()->GetValue(), 30, 1e-9);
    b->destroy();
}

// The angle comes from the first source that has one: the operation's own value, then its tool,
// then the value inherited from the group. Each source has its own frame and unit, so changing the
// order of the sources changes the mapping as well.
TEST_F(TurningOperationBase, WithoutAnAngleOfItsOwnTheToolsAngleShowsThroughItsWorkspace)
{
    g->set_double(2763, 1.1); // inherited, and passed over
    CUTTER* tool = f.tool("T");
    HOST_set_cutter(op, tool);
    HOST_set_turn_holder_angle(tool, 25);
    HOST_set_tool_workspace(tool, HOST_MIRRORED_WORKSPACE);
    CB::TurningOperationBuilder* b = Open();
    // The tool's 25 is already in degrees, so it is mapped without a conversion, and through the
    // tool's workspace instead of the spindle frame.
    EXPECT_NEAR(b->GetTurnMachTlHolderAngleBuilder()->GetValue(), Shown(HOST_MIRRORED_WORKSPACE, 25), 1e-9);
    b->destroy();

    // Without a tool either: the inherited value through the spindle frame.
    HOST_set_cutter(op, nullptr);
    b = Open();
    // The group's 1.1 radians are about 63.025 degrees, treated just as a value of the operation's
    // own would be.
    EXPECT_NEAR(b->GetTurnMachTlHolderAngleBuilder()->GetValue(), Shown(spindle, 1.1 * kRadiansToDegrees), 1e-9);
    b->destroy();
}

TEST_F(TurningOperationBase, HolderAngleOfAnOperationThatIsNoTurningOneRaises)
{
    // A lathe machine-control operation has turning feeds but is no TOPR.
    LMCOP* other = f.make_operation<LMCOP>("L", g);
    // Creation needs the TOPR for the holder angle alone. With item 2763 applicable it raises;
    // with the item not applicable, as below, the same operation gets a builder.
    const VORN::ERROR::Exception e = mtest::Raised([&] { CB::TurningOperationBuilderFactory::Create(other); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "TurningOperationBuilder class,PARAM object can't cast to topr.");

    Fixture::not_applicable(other, {2763});
    CB::TurningOperationBuilder* b = CB::TurningOperationBuilderFactory::Create(other);
    EXPECT_EQ(b->GetTurnMachTlHolderAngleBuilder(), nullptr);
    // The B axis is switched on although there is no holder builder, so the commit takes the
    // branch that would commit the angle and has to cope with the null pointer.
    b->SetTurnMachUseBAxis(1);
    EXPECT_NE(b->commit(), NULL_TAG);
    b->destroy();
}

// ---- commit and validation

TEST_F(TurningOperationBase, CommitWritesFeedsThenTheOperationBaseThenItsItems)
{
    op->set_double(2763, 0.2);
    // The round with the B axis comes first and leaves a local angle on the operation, which the
    // round without it then has to remove.
    for (int bAxis : {1, 0}) {
        CB::TurningOperationBuilder* b = Open();
        b->SetTurnMachUseBAxis(bAxis);
        b->GetTurnMachTlHolderAngleBuilder()->SetValue(40);
        b->SetSkipValidationOnCommit(true);
        // The flag of the holder builder is set to the opposite of the operation's, so that a true
        // after the commit shows it was handed down by the commit itself.
        b->GetTurnMachTlHolderAngleBuilder()->SetSkipValidationOnCommit(false);
        b->GetFeedsTurnBuilder()->GetFeedCutBuilder()->SetValue(3);
        tag_t tag = NULL_TAG;
        const Lines lines = Fixture::journal_of([&] { tag = b->commit(); }, Fixture::ShowAccessors{});
        EXPECT_EQ(tag, op->ask_object_tag());

        // One recognisable write stands for each stage: the cut feed set above for the feeds, and
        // item 5500 for the operation base.
        const auto feed = std::find(lines.begin(), lines.end(), "set_value(R, 17, 3)");
        const auto base = std::find(lines.begin(), lines.end(), "set_int(R, 5500, 0)");
        const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return IsTurningItem(ItemOf(line));
        });
        ASSERT_NE(feed, lines.end());
        EXPECT_LT(feed, base);
        EXPECT_LT(base, first);
        // Everything from the first own item to the end of the journal is collected, not just the
        // own items. A write to another item or object in between would therefore show up and fail
        // the comparison.
        Lines own;
        for (auto it = first; it != lines.end(); ++it)
            own.push_back(it->substr(0, it->find('(')) + "(" + std::to_string(ItemOf(*it)) + ")");
        // With the B axis on, the angle is committed. With it off, the commit takes the local
        // value away, so that the operation inherits the angle again.
        const std::string holder = bAxis ? "commit_real(2763)" : "remove_local_value(2763)";
        EXPECT_EQ(own, (Lines{"set_int(2760)", "set_int(2761)", "set_int(2694)", "set_string(2695)",
                              "set_int(2680)", "set_string(2696)", "set_int(2833)", "set_int(2762)", holder,
                              "set_int(2998)"}))
            << bAxis;
        // The holder angle takes the operation's skip flag before its commit, and only then.
        EXPECT_EQ(b->GetTurnMachTlHolderAngleBuilder()->CanSkipValidationOnCommit(), bAxis == 1);
        EXPECT_EQ(op->has_local_value(2763), bAxis == 1);
        b->destroy();
    }
}

TEST_F(TurningOperationBase, ValidationIsTheOperationBasesThenTheParam)
{
    CB::TurningOperationBuilder* b = Open();
    EXPECT_EQ(b->validate_nothrow(), 0);
    // A negative return distance is refused by the operation base. The commit runs the same
    // validation and raises the number that validate_nothrow returns.
    b->GetRetDistanceBuilder()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3775108);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775108);
    b->destroy();

    b = Open();
    // The operation is deleted while the builder is still open. Validation has to notice this and
    // answer with the number for a missing PARAM, and destroying the builder afterwards must still
    // work.
    OM_delete_object(op);
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    b->destroy();
}

TEST_F(TurningOperationBase, MotionOutputTypesStayAsGivenAndTheFeedsAreTheTurningOnes)
{
    CB::TurningOperationBuilder* b = Open();
    // The vector passed in is left exactly as it was, neither cleared nor extended, whether it has
    // entries or not.
    std::vector<int> types = {5, -1};
    b->GetValidMotionOutputTypes(types);
    EXPECT_EQ(types, (std::vector<int>{5, -1}));
    types.clear();
    b->GetValidMotionOutputTypes(types);
    EXPECT_TRUE(types.empty());
    ASSERT_NE(b->GetFeedsTurnBuilder(), nullptr);
    EXPECT_EQ(b->GetActualFeedsBuilder(), b->GetFeedsTurnBuilder());
    EXPECT_NE(b->GetLayoutCiBuilder(), nullptr);
    b->destroy();
}

// ---- a second InitCreate

TEST_F(TurningOperationBase, ReplacedSubBuildersLiveUntilTheBuilderGoes)
{
    op->set_double(2763, 0.3);
    op->set_int(2762, 1);
    // What the core makes on first use, and the items a commit stores.
    CB::TurningOperationBuilder* first = Open();
    first->SetSkipValidationOnCommit(true);
    first->commit();
    first->destroy();
    // The count is taken with no builder open, so it must come back after every destroy below. A
    // replaced sub-builder that was forgotten would leave it too high.
    const int objects = HOST_live_object_count();

    CB::TurningOperationBuilder* b = Open();
    CB::FeedsTurnBuilder* oldFeeds = b->GetFeedsTurnBuilder();
    CB::LayoutCiBuilder* oldLayout = b->GetLayoutCiBuilder();
    CB::InheritableDoubleBuilder* oldHolder = b->GetTurnMachTlHolderAngleBuilder();
    // ResetData fills the slots with new sub-builders but keeps the replaced ones alive. Callers
    // may still hold pointers to them, and an undo has to be able to put them back.
    b->ResetData();
    EXPECT_NE(b->GetFeedsTurnBuilder(), oldFeeds);
    EXPECT_NE(b->GetLayoutCiBuilder(), oldLayout);
    EXPECT_NE(b->GetTurnMachTlHolderAngleBuilder(), oldHolder);
    // The old ones still work; only the new ones are committed.
    oldHolder->SetValue(10);
    oldFeeds->GetFeedCutBuilder()->SetValue(9);
    oldLayout->SetLayoutName("OLD");
    EXPECT_STREQ(oldLayout->GetLayoutName(), "OLD");
    // The old and the new builders get different values, 10 against 20 for the angle and 9 against
    // 4 for the feed, so the stored values tell which ones were committed.
    b->GetTurnMachTlHolderAngleBuilder()->SetValue(20);
    b->GetFeedsTurnBuilder()->GetFeedCutBuilder()->SetValue(4);
    b->SetSkipValidationOnCommit(true);
    b->commit();
    EXPECT_NEAR(op->ask_double(2763), Stored(20), 1e-12);
    double feed = 0;
    int unit = 0;
    op->ask_feed_value(17)->ask_value_and_unit(&feed, &unit);
    EXPECT_EQ(feed, 4);
    b->destroy();
    EXPECT_EQ(HOST_live_object_count(), objects);

    // Undone to a mark before one or two further calls: the old ones are back in their slots; nothing goes twice.
    for (int calls : {1, 2}) {
        b = Open();
        oldFeeds = b->GetFeedsTurnBuilder();
        oldHolder = b->GetTurnMachTlHolderAngleBuilder();
        const UNDO_PYX_mark_t mark = f.mark();
        // Two calls replace the sub-builders twice, so the undo has to step back over the middle
        // set to reach the pointers noted before the mark.
        for (int k = 0; k < calls; ++k)
            b->ResetData();
        f.undo_to(mark);
        EXPECT_EQ(b->GetFeedsTurnBuilder(), oldFeeds) << calls;
        EXPECT_EQ(b->GetTurnMachTlHolderAngleBuilder(), oldHolder) << calls;
        b->destroy();
        EXPECT_EQ(HOST_live_object_count(), objects) << calls;
    }
}

// ---- end to end

TEST_F(TurningOperationBase, EditCommitAndUndoRestoreEveryItem)
{
    op->set_double(2763, 0.25);
    op->set_string(2695, "M08");
    op->set_int(2680, 2);
    // The three items above are set before the mark, so undo has to bring back these values and
    // not the defaults.
    const UNDO_PYX_mark_t mark = f.mark();
    CB::TurningOperationBuilder* b = Open();
    b->SetMachAAxis(true);
    b->SetMachAdditional("M09");
    b->SetUpdateIpwMode(2);
    b->SetTurnMachUseBAxis(1);
    b->GetTurnMachTlHolderAngleBuilder()->SetValue(-15);
    b->commit();
    EXPECT_EQ(op->ask_int(2760), 1);
    EXPECT_EQ(op->ask_int(2761), 1);
    EXPECT_EQ(Text(op, 2695), "M09");
    EXPECT_EQ(op->ask_int(2833), 2);
    EXPECT_EQ(op->ask_int(2762), 1);
    EXPECT_NEAR(op->ask_double(2763), Stored(-15), 1e-12);
    b->destroy();

    f.undo_to(mark);
    EXPECT_EQ(op->ask_int(2760), 0);
    EXPECT_EQ(op->ask_int(2761), 0);
    EXPECT_EQ(Text(op, 2695), "M08");
    // The test never sets the name; the commit wrote "R" into the empty item through the fallback,
    // and undo has to take that back too.
    EXPECT_EQ(Text(op, 2696), "");
    EXPECT_EQ(op->ask_int(2833), 0);
    EXPECT_EQ(op->ask_int(2762), 0);
    EXPECT_DOUBLE_EQ(op->ask_double(2763), 0.25);
    // Items 2695, 2680 and 2763 are missing from this list because they were given local values
    // before the mark and keep them.
    for (int item : {2760, 2761, 2694, 2696, 2833, 2762, 2998})
        EXPECT_FALSE(op->has_local_value(item)) << item;
}

TEST_F(TurningOperationBase, EverySetterIsUndone)
{
    op->set_string(2695, "A");
    op->set_int(2680, 1);
    op->set_int(2762, 1);
    CB::TurningOperationBuilder* b = Open();
    // All eight values go into one string, so a single comparison covers each setter below. A new
    // setter belongs in both places.
    auto state = [&] {
        return std::to_string(b->GetUpdateIpwMode()) + std::to_string(b->GetMachAAxis()) +
               std::to_string(b->GetMachUseMachine()) + b->GetMachAdditional() + "|" +
               std::to_string(b->GetMachMotion()) + b->GetMachCycleSubroutineName() + "|" +
               std::to_string(b->GetTurnMachUseBAxis()) + std::to_string(b->GetRotateTrackingPoint());
    };
    const std::string before = state();
    const UNDO_PYX_mark_t mark = f.mark();
    // Nothing is committed here: the edits live in the builder only, so undo has to restore the
    // builder's own state and not just the items of the operation.
    b->SetUpdateIpwMode(3);
    b->SetMachAAxis(true);
    b->SetMachUseMachine(true);
    b->SetMachAdditional("B");
    b->SetMachMotion(static_cast<JA_TURNING_OPERATION_BUILDER_motion_output_options>(2));
    b->SetMachCycleSubroutineName("SUB");
    b->SetTurnMachUseBAxis(0);
    b->SetRotateTrackingPoint(1);
    // Without this check the comparison after the undo would also pass if the setters did nothing.
    EXPECT_NE(state(), before);
    f.undo_to(mark);
    EXPECT_EQ(state(), before);
    b->destroy();
}

} // namespace
