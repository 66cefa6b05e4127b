// Inheritable feeds, extended feeds, two-component lengths and inferred doubles.
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InferredDouble.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

constexpr int kDoubleFeed = 9201;     // double feed with its unit in kDoubleFeedUnit
constexpr int kDoubleFeedUnit = 9202;
constexpr int kLengthFeed = 2660;     // length feed with its unit in 2661
constexpr int kOffsets = 109;         // two-component length
// Items 17 and 10 hold a whole feed value, with value, unit, mode and mode value in one object,
// unlike the feeds above that keep their unit in a second item.
constexpr int kCut = 17;
constexpr int kRapid = 10;

// O is placed under G so that it can inherit what is set on G. With underGroup false it has no
// parent, and an unset item has nowhere to inherit from.
struct InheritableFeedsTree {
    mtest::Fixture f;
    NCGRP* g;
    OPR* o;
    explicit InheritableFeedsTree(bool underGroup = true)
    {
        // The feed's definition names its unit item, and that item is then defined itself as an
        // int, so both halves of the pair exist before a builder reads them.
        HOST_define_feed_item(kDoubleFeed, PARAM_TYPE_DOUBLE, true, kDoubleFeedUnit, 1);
        HOST_define_item(kDoubleFeedUnit, PARAM_TYPE_INT, true);
        g = f.group("G");
        o = f.operation("O", underGroup ? g : nullptr);
    }
};

// Value and unit are the actual feed, mode and mode value what the user entered. With a cut feed
// of 250, (125, 1, 4, 50) reads as 50 percent of it, 125 in unit 1.
CPARAM_feed_value* InheritableFeedsFeed(double value, int unit, int mode, double modeValue)
{
    return CPARAM_feed_valueFactory::create(value, unit, mode, modeValue);
}

using mtest::Raised;

// ---- feeds

TEST(InheritableFeed, ReadsThePairOfEachItemType)
{
    InheritableFeedsTree t;
    t.g->set_real(kDoubleFeed, 120);
    t.g->set_int(kDoubleFeedUnit, 2);
    t.o->set_real(kDoubleFeed, -80);
    t.o->set_int(kDoubleFeedUnit, 1);
    t.g->set_feed_value(kCut, InheritableFeedsFeed(300, 1, 1, 300));
    t.g->set_length(kLengthFeed, 5);
    t.g->set_int(2661, 2);

    // O has its own pair, so that one is shown, the value without its sign. SetInherited(true)
    // then switches the builder to the pair of G, 120 with unit 2, before anything is committed.
    CB::InheritableFeedBuilder* local = CB::InheritableFeedBuilderFactory::Create(t.o, kDoubleFeed);
    EXPECT_EQ(local->GetValue(), 80); // absolute value
    EXPECT_EQ(local->GetUnit(), 1);
    EXPECT_FALSE(local->GetInitInheritStatus());
    EXPECT_EQ(local->AskAttType(), PARAM_TYPE_DOUBLE);
    local->SetInherited(true);
    EXPECT_EQ(local->GetValue(), 120);
    EXPECT_EQ(local->GetUnit(), 2);

    // Only G holds item 17, so the builder starts out as inherited and names G as the source.
    CB::InheritableFeedBuilder* feed = CB::InheritableFeedBuilderFactory::Create(t.o, kCut);
    EXPECT_TRUE(feed->GetInitInheritStatus());
    EXPECT_EQ(feed->GetValue(), 300);
    EXPECT_EQ(feed->GetUnit(), 1);
    EXPECT_STREQ(feed->GetParentName(), "G");

    CB::InheritableFeedBuilder* length = CB::InheritableFeedBuilderFactory::Create(t.o, kLengthFeed);
    EXPECT_EQ(length->GetValue(), 5);
    EXPECT_EQ(length->GetUnit(), 2);
    // Setting a value ends the inheritance, and the sign is dropped here as it is on reading: -6
    // becomes 6.
    length->SetValue(-6);
    EXPECT_EQ(length->GetValue(), 6);
    EXPECT_FALSE(length->IsInherited());
}

TEST(InheritableFeed, CommitSequences)
{
    struct Case {
        const char* name;
        std::function<void(InheritableFeedsTree&)> setup;
        int index;
        std::function<void(CB::InheritableFeedBuilder*)> edit;
        // The PARAM calls expected from the commit, in order. An item shown as inherited is
        // written twice: 250 first goes in as 249 with the unit marker -9999, then as 250 with its
        // real unit, so that the core sees a change. A local item is written once. Units the item
        // cannot take, such as percent or rapid, are left out of the lines.
        Lines lines;
    };
    const Case cases[] = {
        {"double shown as inherited: a change the core registers",
         [](InheritableFeedsTree& t) { t.g->set_real(kDoubleFeed, 100); t.g->set_int(kDoubleFeedUnit, 1); }, kDoubleFeed,
         [](auto* b) { b->SetValue(250); },
         {"set_real(O, 9201, 249)", "set_int(O, 9202, -9999)", "set_real(O, 9201, 250)", "set_int(O, 9202, 1)"}},
        {"length shown as inherited", [](InheritableFeedsTree& t) { t.g->set_length(kLengthFeed, 100); t.g->set_int(2661, 2); },
         kLengthFeed, [](auto* b) { b->SetValue(30); },
         {"set_length(O, 2660, 29)", "set_int(O, 2661, -9999)", "set_length(O, 2660, 30)", "set_int(O, 2661, 2)"}},
        // The marker must not stay in the unit item: it gets back the unit it had.
        {"shown as inherited with a unit that is not written",
         [](InheritableFeedsTree& t) { t.g->set_real(kDoubleFeed, 100); t.g->set_int(kDoubleFeedUnit, 2); }, kDoubleFeed,
         [](auto* b) { b->SetValue(250); b->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_percent_cut); },
         {"set_real(O, 9201, 249)", "set_int(O, 9202, -9999)", "set_real(O, 9201, 250)", "set_int(O, 9202, 2)"}},
        {"local double", [](InheritableFeedsTree& t) { t.o->set_real(kDoubleFeed, 100); t.o->set_int(kDoubleFeedUnit, 1); },
         kDoubleFeed, [](auto* b) { b->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_revolution); },
         {"set_real(O, 9201, 100)", "set_int(O, 9202, 2)"}},
        {"local double with a rapid unit", [](InheritableFeedsTree& t) { t.o->set_real(kDoubleFeed, 100); }, kDoubleFeed,
         [](auto* b) { b->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_rapid); }, {"set_real(O, 9201, 100)"}},
        {"inherited double", [](InheritableFeedsTree& t) { t.o->set_real(kDoubleFeed, 100); }, kDoubleFeed,
         [](auto* b) { b->SetInherited(true); }, {"remove_local_value(O, 9201)", "remove_local_value(O, 9202)"}},
        {"feed value shown as inherited: a copy goes in first", [](InheritableFeedsTree& t) { t.g->set_feed_value(kCut, InheritableFeedsFeed(300, 1, 1, 300)); },
         kCut, [](auto* b) { b->SetValue(120); },
         {"set_feed_value(O, 17, (300, 1, 1, 300))", "set_value(O, 17, 120)", "set_unit(O, 17, 1)"}},
        {"local feed value in percent", [](InheritableFeedsTree& t) { t.o->set_feed_value(kCut, InheritableFeedsFeed(300, 1, 1, 300)); }, kCut,
         [](auto* b) { b->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_percent_cut); }, {"set_value(O, 17, 300)"}},
        {"inherited feed value", [](InheritableFeedsTree& t) { t.o->set_feed_value(kCut, InheritableFeedsFeed(300, 1, 1, 300)); }, kCut,
         [](auto* b) { b->SetInherited(true); }, {"remove_local_value(O, 17)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before the tree, since the tree's constructor defines the items this
        // case needs.
        HOST_reset();
        InheritableFeedsTree t;
        c.setup(t);
        CB::InheritableFeedBuilder* b = CB::InheritableFeedBuilderFactory::Create(t.o, c.index);
        c.edit(b);
        // Only calls made inside the lambda are recorded, so the values stored by the setup do not
        // appear among the expected lines.
        EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }), c.lines);
    }
}

// ---- extended feeds

TEST(InheritableExtendFeed, UnsetCutFeedShowsHundredPercentAndWritesNothing)
{
    // Both placements are tried because they commit differently: with a parent the unset item is
    // removed locally, without one nothing is written at all.
    for (bool underGroup : {false, true}) {
        SCOPED_TRACE(underGroup ? "under a group" : "without a group");
        HOST_reset();
        InheritableFeedsTree t(underGroup);
        t.o->set_feed_value(kCut, InheritableFeedsFeed(250, 1, 1, 250));
        CB::InheritableFeedBuilder* cut = CB::InheritableFeedBuilderFactory::Create(t.o, kCut);
        // Item 9 was never set on O. The builder shows 100 percent of the cut feed for it, and
        // that default must not count as an edit, or opening and committing would store a value
        // nobody entered.
        CB::InheritableExtendFeed* b = CB::InheritableExtendFeedFactory::Create(t.o, 9, cut);
        EXPECT_EQ(b->GetCutBuilder(), cut);
        EXPECT_EQ(b->GetValue(), 100);
        EXPECT_EQ(b->GetUnit(), CB::JA_CAM_TYPEDEFS_feed_rate_unit_percent_cut);
        EXPECT_FALSE(b->IsModified());
        // Recording starts after the builders are made, so the lines show the commit alone.
        mtest::Fixture::start_journal();
        b->CommitTo();
        // Under a group the unset item is handed back to inheritance.
        EXPECT_EQ(mtest::Fixture::journal_lines(), underGroup ? Lines{"remove_local_value(O, 9)"} : Lines{});

        // No setter of b is called here; IsModified has to notice the edit through the linked cut
        // builder.
        cut->SetValue(200); // the cut feed changed: the item must be written again
        EXPECT_TRUE(b->IsModified());
    }
}

// A commit stores the entry and the feed it amounts to. Mode and mode value keep what was entered,
// value and unit the result: 40 percent of the cut feed 250 is written as mode 4, mode value 40,
// value 100 and the cut feed's unit 1.
TEST(InheritableExtendFeed, ResolvesModesIntoTheActualFeed)
{
    struct Case {
        const char* name;
        int index;
        std::function<void(InheritableFeedsTree&)> setup;
        // The edit gets the builder under test, then the cut feed, the rapid feed and the output
        // mode, since the result can depend on each of them.
        std::function<void(CB::InheritableExtendFeed*, CB::InheritableFeedBuilder*, CB::InheritableExtendFeed*,
                           CB::InheritableFeedModeBuilder*)>
            edit;
        Lines lines;
    };
    const Case cases[] = {
        {"percent of the cut feed", 9, [](InheritableFeedsTree& t) { t.o->set_feed_value(9, InheritableFeedsFeed(125, 1, 4, 50)); },
         [](auto* b, auto*, auto*, auto*) { b->SetValue(40); },
         {"set_mode(O, 9, 4)", "set_mode_value(O, 9, 40)", "set_value(O, 9, 100)", "set_unit(O, 9, 1)"}},
        {"a given rate", 9, [](InheritableFeedsTree& t) { t.o->set_feed_value(9, InheritableFeedsFeed(125, 1, 4, 50)); },
         [](auto* b, auto*, auto*, auto*) { b->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_revolution); b->SetValue(0.5); },
         {"set_mode(O, 9, 2)", "set_mode_value(O, 9, 0.5)", "set_value(O, 9, 0.5)", "set_unit(O, 9, 2)"}},
        {"rapid engage output as G0 takes the unit of the zero rapid feed", 11,
         [](InheritableFeedsTree& t) { t.o->set_feed_value(11, InheritableFeedsFeed(500, 1, 1, 500)); },
         [](auto* b, auto*, auto*, auto* mode) {
             // With G0 the feed written is zero. Its unit 2 comes from the stored rapid feed (0,
             // 2, 0, 0), not from the 1 that item 11 had before.
             b->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_rapid);
             mode->SetValue(CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g0);
         },
         {"set_mode(O, 11, 3)", "set_mode_value(O, 11, 0)", "set_value(O, 11, 0)", "set_unit(O, 11, 2)"}},
        {"rapid engage output as G1 takes the rapid feed", 11,
         [](InheritableFeedsTree& t) { t.o->set_feed_value(11, InheritableFeedsFeed(500, 1, 1, 500)); },
         [](auto* b, auto*, auto* rapid, auto* mode) {
             // With G1 a rapid move needs a real rate, so it takes 5000 and unit 1 from the rapid
             // feed builder.
             b->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_rapid);
             mode->SetValue(CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
             rapid->SetValue(5000);
             rapid->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_minute);
         },
         {"set_mode(O, 11, 3)", "set_mode_value(O, 11, 0)", "set_value(O, 11, 5000)", "set_unit(O, 11, 1)"}},
        {"rapid feed as a percentage of the cut feed in G1", 10,
         [](InheritableFeedsTree& t) { t.o->set_feed_value(10, InheritableFeedsFeed(0, 2, 0, 0)); },
         [](auto* b, auto*, auto*, auto* mode) {
             // Here b is the rapid feed itself. Its 200 percent are taken of the cut feed 250,
             // which gives the value 500 in the cut feed's unit 1.
             mode->SetValue(CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
             b->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_percent_cut);
             b->SetValue(200);
         },
         {"set_mode(O, 10, 4)", "set_mode_value(O, 10, 200)", "set_value(O, 10, 500)", "set_unit(O, 10, 1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        InheritableFeedsTree t;
        // The cut feed and rapid feed that the expected lines are worked out from: 250 in unit 1,
        // and zero in unit 2.
        t.o->set_feed_value(kCut, InheritableFeedsFeed(250, 1, 1, 250));
        t.o->set_feed_value(kRapid, InheritableFeedsFeed(0, 2, 0, 0));
        t.o->set_int(7385, 0);
        c.setup(t);
        // The order follows the links: rapid takes cut and mode, and b takes all three. The rapid
        // feed has no other rapid feed to refer to and gets null there.
        auto* cut = CB::InheritableFeedBuilderFactory::Create(t.o, kCut);
        auto* mode = CB::InheritableFeedModeBuilderFactory::Create(t.o, 7385);
        auto* rapid = CB::InheritableExtendFeedFactory::Create(t.o, kRapid, cut, nullptr, mode);
        // For item 10 the rapid builder is the one under test. A second builder on the same item
        // would not share its edits.
        auto* b = c.index == kRapid ? rapid : CB::InheritableExtendFeedFactory::Create(t.o, c.index, cut, rapid, mode);
        c.edit(b, cut, rapid, mode);
        // Only b is committed. Edits to the cut feed, the rapid feed or the mode are therefore
        // read from their builders, as the PARAM does not have them yet.
        EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }), c.lines);
    }
}

// An operation that holds no rapid feed of its own: a move output as G0 takes the unit of the rapid feed the same
// commit stores (zeros), not the per-minute unit of none that the PARAM held before the commit.
TEST(InheritableExtendFeed, AMoveTakesTheUnitOfTheRapidFeedItsCommitStores)
{
    // Without a group and without item 10 on the operation, the rapid feed is neither stored nor
    // inherited when the engage feed is committed.
    InheritableFeedsTree t(false);
    t.o->set_feed_value(kCut, InheritableFeedsFeed(250, 1, 1, 250));
    t.o->set_feed_value(11, InheritableFeedsFeed(500, 1, 1, 500));
    t.o->set_int(7385, 0);
    auto* cut = CB::InheritableFeedBuilderFactory::Create(t.o, kCut);
    auto* mode = CB::InheritableFeedModeBuilderFactory::Create(t.o, 7385);
    auto* rapid = CB::InheritableExtendFeedFactory::Create(t.o, kRapid, cut, nullptr, mode);
    auto* engage = CB::InheritableExtendFeedFactory::Create(t.o, 11, cut, rapid, mode);
    engage->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_rapid);
    // The moves first, as an owner commits them.
    engage->CommitTo();
    // The rapid feed is stored only now, after the engage feed that depends on it. The engage
    // commit had to work out the unit this call is going to write.
    rapid->CommitTo();
    mode->CommitTo();
    cut->CommitTo();
    // Both items must exist before their data are read below; item 10 does so only because of the
    // rapid commit.
    ASSERT_NE(t.o->ask_feed_value(kRapid), nullptr);
    ASSERT_NE(t.o->ask_feed_value(11), nullptr);
    // The two stored units are compared with each other and not with a fixed number, as the rule
    // is that they agree.
    EXPECT_EQ(t.o->ask_feed_value(11)->data().unit, t.o->ask_feed_value(kRapid)->data().unit);
}

// An actual mode whose unit code is the rapid or the percent one reads as that mode: the first commit stores the
// mode with it, so that a commit after it, without an edit, changes nothing.
TEST(InheritableExtendFeed, AnActualModeWithARapidOrPercentUnitIsStoredByTheFirstCommit)
{
    struct Case {
        const char* name;
        int index;
        // In the order value, unit, mode, mode value. The first row, {8.926, 4, 2, 0}, has the
        // percent unit 4 under the mode 2, and the commit is expected to store mode 4 to match the
        // unit.
        CPARAM_feed_data stored;
        int mode; // as the first commit stores it
    };
    const Case cases[] = {
        {"cut feed, percent unit under a given rate", 9, {8.926, 4, 2, 0}, 4},
        {"cut feed, rapid unit under a given rate", 9, {8.926, 3, 0, 8.926}, 3},
        {"approach, percent unit under a given rate", 13, {40, 4, 1, 40}, 4},
        {"retract, rapid unit under a given rate", 12, {5, 3, 1, 5}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        InheritableFeedsTree t;
        t.o->set_feed_value(kCut, InheritableFeedsFeed(250, 1, 1, 250));
        t.o->set_feed_value(kRapid, InheritableFeedsFeed(0, 2, 0, 0));
        t.o->set_int(7385, 0);
        t.o->set_feed_value(c.index, InheritableFeedsFeed(c.stored.value, c.stored.unit, c.stored.mode, c.stored.modeValue));
        auto* cut = CB::InheritableFeedBuilderFactory::Create(t.o, kCut);
        auto* mode = CB::InheritableFeedModeBuilderFactory::Create(t.o, 7385);
        auto* rapid = CB::InheritableExtendFeedFactory::Create(t.o, kRapid, cut, nullptr, mode);
        auto* b = CB::InheritableExtendFeedFactory::Create(t.o, c.index, cut, rapid, mode);
        // The builder shows the stored unit as it is; the mismatch is settled by the commit, not
        // by an edit.
        EXPECT_EQ(b->GetUnit(), c.stored.unit);
        b->CommitTo();
        // Held as a copy, so the second commit cannot change the data it is compared with.
        const CPARAM_feed_data first = t.o->ask_feed_value(c.index)->data();
        EXPECT_EQ(first.mode, c.mode);
        // All four fields have to survive a commit without an edit. If the first one left unit and
        // mode at odds, this one could resolve them differently.
        b->CommitTo();
        const CPARAM_feed_data second = t.o->ask_feed_value(c.index)->data();
        EXPECT_EQ(second.value, first.value);
        EXPECT_EQ(second.unit, first.unit);
        EXPECT_EQ(second.mode, first.mode);
        EXPECT_EQ(second.modeValue, first.modeValue);
    }
}

TEST(InheritableExtendFeed, ZeroRapidFeedSwitchesTheOutputModeToG0)
{
    InheritableFeedsTree t;
    // The output mode starts from 1 so that the switch can be seen.
    t.o->set_int(7385, 1);
    auto* mode = CB::InheritableFeedModeBuilderFactory::Create(t.o, 7385);
    // Creating the rapid builder is the whole action under test, so its result is not kept. Item
    // 10 is unset and reads as zero, and that alone makes it change the mode builder it was given.
    CB::InheritableExtendFeedFactory::Create(t.o, kRapid, nullptr, nullptr, mode);
    EXPECT_EQ(mode->GetValue(), CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g0);
}

TEST(InheritableExtendFeed, LengthAndDoubleItems)
{
    InheritableFeedsTree t;
    // Read as zero: a turning rapid shows rapid, any other feed rate 100 percent; neither is modified.
    auto* rapid = CB::InheritableExtendFeedFactory::Create(t.o, kLengthFeed);
    EXPECT_EQ(rapid->GetUnit(), CB::JA_CAM_TYPEDEFS_feed_rate_unit_rapid);
    EXPECT_FALSE(rapid->IsModified());
    auto* feed = CB::InheritableExtendFeedFactory::Create(t.o, kDoubleFeed);
    EXPECT_EQ(feed->GetValue(), 100);
    EXPECT_EQ(feed->GetUnit(), CB::JA_CAM_TYPEDEFS_feed_rate_unit_percent_cut);
    EXPECT_FALSE(feed->IsModified());

    // Only the value is edited, yet the commit writes the unit item too: the 40 is meant in the
    // percent unit shown by default, whose code is 4. Without it the stored number would lose its
    // meaning. These items go through commit_real and commit_int, with no first write of a
    // differing value.
    feed->SetValue(40);
    mtest::Fixture::start_journal();
    feed->CommitTo();
    EXPECT_EQ(mtest::Fixture::journal_lines(),
              (Lines{"commit_real(O, 9201, changed, 40)", "commit_int(O, 9202, changed, 4)"}));
}

TEST(InheritableExtendFeed, Validation)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    InheritableFeedsTree t;
    t.o->set_feed_value(9, InheritableFeedsFeed(125, 1, 1, 125));
    auto* b = CB::InheritableExtendFeedFactory::Create(t.o, 9);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // A zero feed is refused, and a NaN has to give the same code, so the check cannot rely on
    // value <= 0 alone.
    b->SetValue(0);
    EXPECT_EQ(b->validate_nothrow(), 3775254);
    b->SetValue(nan);
    EXPECT_EQ(b->validate_nothrow(), 3775254);
    // The NaN is still in the builder. With the rapid unit the value is not used, so validation
    // passes again.
    b->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_rapid);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_minute);
    // The unit is back to per minute and the NaN is still there; this time it passes because
    // inherited values are not checked here.
    b->SetInherited(true);
    EXPECT_EQ(b->validate_nothrow(), 0);

    // For the rapid feed itself zero is valid until the output mode becomes G1, which needs a real
    // rate. The mode builder is changed after the rapid builder was made, so the mode is read when
    // validating.
    auto* mode = CB::InheritableFeedModeBuilderFactory::Create(t.o, 7385);
    auto* rapid = CB::InheritableExtendFeedFactory::Create(t.o, kRapid, nullptr, nullptr, mode);
    EXPECT_EQ(rapid->validate_nothrow(), 0);
    mode->SetValue(CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
    EXPECT_EQ(rapid->validate_nothrow(), 3775254);
    rapid->SetValue(5000);
    EXPECT_EQ(rapid->validate_nothrow(), 0);
}

TEST(InheritableExtendFeed, RegisteredInItsOwnSchema)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::InheritableExtendFeedClassId, &info));
    EXPECT_EQ(info.name, "VORN::CamBuilder::InheritableExtendFeed");
    EXPECT_EQ(info.parent, "VORN::CamBuilder::InheritableFeedBuilder");
    EXPECT_EQ(info.schema, "VORN::CamBuilder::InheritableExtendFeed");
    // The u suffix makes the sum unsigned, as the number lies above the range of int.
    EXPECT_EQ(info.schemaNumber, 2147483648u + 7);
    InheritableFeedsTree t;
    t.o->set_feed_value(9, InheritableFeedsFeed(125, 1, 1, 125));
    // The class has a schema of its own, but journals name it as its parent class. The caller owns
    // the returned string and releases it with SM_free.
    char* name = CB::InheritableExtendFeedFactory::Create(t.o, 9)->ask_journal_class_name();
    EXPECT_STREQ(name, "InheritableFeedBuilder");
    SM_free(name);
}

// ---- two-component lengths

TEST(Inheritable2dLength, CommitSequences)
{
    struct Case {
        const char* name;
        std::function<void(InheritableFeedsTree&)> setup;
        std::function<void(CB::Inheritable2dLength*)> edit;
        // As with the feeds, an item shown as inherited is written twice: for (3, 4) each
        // component goes in one lower first, (2, 3), then as wanted. A local item is written once
        // and keeps the component that was not edited, (5, 4). An inherited item without an edit
        // writes nothing.
        Lines lines;
    };
    // The setups capture these arrays by reference, so they are declared ahead of the cases and
    // live as long as they do.
    const double group[2] = {1, 1}, local[2] = {5, 6};
    const Case cases[] = {
        {"shown as inherited: other values first", [&](InheritableFeedsTree& t) { t.g->set_2d(kOffsets, group); },
         [](auto* b) { b->SetValue(0, 3); b->SetValue(1, 4); }, {"set_2d(O, 109, (2, 3))", "set_2d(O, 109, (3, 4))"}},
        {"local", [&](InheritableFeedsTree& t) { t.o->set_2d(kOffsets, local); }, [](auto* b) { b->SetValue(1, 4); },
         {"set_2d(O, 109, (5, 4))"}},
        {"inherited over a local value", [&](InheritableFeedsTree& t) { t.o->set_2d(kOffsets, local); },
         [](auto* b) { b->SetInherited(true); }, {"remove_local_value(O, 109)"}},
        {"inherited over an inherited item", [&](InheritableFeedsTree& t) { t.g->set_2d(kOffsets, group); }, [](auto*) {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        InheritableFeedsTree t;
        c.setup(t);
        CB::Inheritable2dLength* b = CB::Inheritable2dLengthFactory::Create(t.o, kOffsets);
        c.edit(b);
        EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }), c.lines);
    }
}

// The client pointer is dereferenced without a check, so these two need a valid double for as long
// as a builder may convert with them.
double Tenfold(double v, void*, void* client) { return v * *static_cast<double*>(client); }
double Tenth(double v, void*, void* client) { return v / *static_cast<double*>(client); }

TEST(Inheritable2dLength, ReadsConvertsAndChecksComponents)
{
    InheritableFeedsTree t;
    const double group[2] = {1, 2}, local[2] = {3, 4};
    t.g->set_2d(kOffsets, group);
    t.o->set_2d(kOffsets, local);
    // Passed to the builder by address, so it has to stay alive while the builder is used below.
    double factor = 10;
    CB::Inheritable2dLength* b = CB::Inheritable2dLengthFactory::Create(t.o, kOffsets, Tenfold, Tenth, &factor);
    EXPECT_STREQ(b->GetConvertFromFn().name, "Inheritable2dLengthConvertFromFn");
    // GetValue gives the converted number and GetUnconvertedValue the stored one: local (3, 4)
    // with the factor 10 shows 30 and 40, and 4 for the raw second component.
    EXPECT_EQ(b->GetValue(0), 30);
    EXPECT_EQ(b->GetValue(1), 40);
    EXPECT_EQ(b->GetUnconvertedValue(1), 4);
    // The inherited pair (1, 2) goes through the same conversion, so component 1 shows 20.
    b->SetInherited(true);
    EXPECT_EQ(b->GetValue(1), 20);
    // The raw setter skips the conversion, so 7 is kept as 7 and shown as 70. Like any edit of a
    // component it ends the inheritance.
    b->SetUnconvertedValue(0, 7);
    EXPECT_FALSE(b->IsInherited());
    EXPECT_EQ(b->GetValue(0), 70);

    // The components are 0 and 1; these are the nearest indexes outside, and reading and writing
    // both have to refuse them.
    for (int bad : {2, -1}) {
        VORN::ERROR::Exception e = Raised([&] { b->GetValue(bad); });
        EXPECT_EQ(e.Number(), VORN::OM::ErrorIndexOutOfRange);
        EXPECT_EQ(Raised([&] { b->SetValue(bad, 1); }).Number(), VORN::OM::ErrorIndexOutOfRange);
    }

    // Item 5204 is of a type this builder does not take, and the factory raises instead of
    // returning a builder that could not read its item.
    VORN::ERROR::Exception e = Raised([&] { CB::Inheritable2dLengthFactory::Create(t.o, 5204); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "Inheritable2dLength class received invalid parameter type.");
    EXPECT_EQ(e.File(), "CamBuilder_Inheritable2dLength");
}

TEST(Inheritable2dLength, Validation)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // ValidatePositive compares with this tolerance. A component of -0.0005 still counts as zero
    // and passes, while -0.001, a full tolerance below zero, is refused.
    HOST_set_length_tolerance(0.001);
    struct Case {
        double x, y;
        bool inherited;
        // The results of validate_nothrow and ValidatePositive. The first refuses only a NaN or an
        // overlarge number such as 1e19 and lets negatives through; the second refuses negatives
        // too, with a code of its own. An inherited pair passes both, even with a NaN in it.
        int validate, positive;
    };
    const Case cases[] = {
        {1, 2, false, 0, 0},          {1, 1e19, false, 3776480, 3776480}, {nan, 0, false, 3776480, 3776480},
        {1, -0.001, false, 0, 3776482}, {-0.0005, 0, false, 0, 0},        {nan, -5, true, 0, 0},
    };
    InheritableFeedsTree t;
    for (const Case& c : cases) {
        CB::Inheritable2dLength* b = CB::Inheritable2dLengthFactory::Create(t.o, kOffsets);
        b->SetValue(0, c.x);
        b->SetValue(1, c.y);
        // This has to come after the two values, because setting a component ends the inheritance.
        b->SetInherited(c.inherited);
        EXPECT_EQ(b->validate_nothrow(), c.validate) << c.x << ", " << c.y;
        EXPECT_EQ(b->ValidatePositive(), c.positive) << c.x << ", " << c.y;
    }
}

// ---- inferred doubles

TEST(InferredDouble, ShowsTheInferredOrTheUserValue)
{
    InheritableFeedsTree t;
    CB::InferredDouble* d = CB::InferredDoubleFactory::Create(t.o);
    EXPECT_EQ(d->GetValue(), 0);
    // The inferred value and the flag are set separately; the flag decides whether the inferred or
    // the user's value is shown.
    d->SetInferredValue(5);
    d->SetInferred(true);
    EXPECT_EQ(d->GetValue(), 5);
    // Leaving inference without a user value keeps the value shown.
    d->SetInferred(false);
    // The shown 5 has been taken over as the user's value, so switching inference off does not
    // make the number jump to 0.
    EXPECT_TRUE(d->HasUserDefinedValue());
    EXPECT_EQ(d->GetValue(), 5);
    d->SetInferredValue(8);
    d->SetInferred(true);
    EXPECT_EQ(d->GetValue(), 8);
    // A value typed by the user ends the inference and is kept beside the inferred 8.
    d->SetValue(3);
    EXPECT_FALSE(d->IsInferred());
    EXPECT_EQ(d->GetValue(), 3);
    // Inference is on again with 9, while the user's 3 remains stored and would be shown once
    // inference ends.
    d->SetData(true, 9, 1);
    EXPECT_EQ(d->GetValue(), 9);
    EXPECT_EQ(d->GetUserDefinedValue(), 3);

    // The arguments are the inferred flag, whether an inferred value exists and its number, then
    // the same pair for the user's value. The 4 is stored but marked as not existing, so 0 is
    // shown until the flag is cleared and the user's 6 takes over.
    CB::InferredDouble* given = CB::InferredDoubleFactory::Create(t.o, true, false, 4, true, 6);
    EXPECT_EQ(given->GetValue(), 0); // inferred, without an inferred value
    EXPECT_EQ(given->GetInferredValue(), 4);
    given->SetInferredFlag(false);
    EXPECT_EQ(given->GetValue(), 6);

    // The commit makes no PARAM call; the value stays in the object.
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { given->CommitTo(); }).empty());
    char* name = given->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.InferredDouble");
    SM_free(name);
}

TEST(InferredDouble, MissingParamRaises)
{
    // Counted before the failing call, so that an object left behind by a create that raised would
    // show as a difference.
    int objects = HOST_live_object_count();
    VORN::ERROR::Exception e = Raised([] { CB::InferredDoubleFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "InferredDouble class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_InferredDouble");
    EXPECT_EQ(HOST_live_object_count(), objects);
}

// ---- undo

TEST(InheritableFeedsAndLengths, EverySetterUndoes)
{
    InheritableFeedsTree t;
    t.o->set_feed_value(kCut, InheritableFeedsFeed(250, 1, 1, 250));
    t.o->set_feed_value(9, InheritableFeedsFeed(125, 1, 1, 125));
    const double local[2] = {3, 4};
    t.o->set_2d(kOffsets, local);
    // The builders are made before the mark, so the undo takes back their edits and leaves the
    // builders themselves in place for the checks.
    auto* cut = CB::InheritableFeedBuilderFactory::Create(t.o, kCut);
    auto* ext = CB::InheritableExtendFeedFactory::Create(t.o, 9);
    auto* len = CB::Inheritable2dLengthFactory::Create(t.o, kOffsets);
    auto* inf = CB::InferredDoubleFactory::Create(t.o);

    UNDO_PYX_mark_t mark = t.f.mark("edit");
    cut->SetValue(1);
    cut->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_revolution);
    ext->SetValue(2);
    // The link to another builder is an undoable change like a number; ext was created without
    // one, so null has to come back.
    ext->SetCutBuilder(cut);
    len->SetValue(0, 9);
    len->SetUnconvertedValue(1, 8);
    inf->SetAllData(true, true, 1, true, 2);
    // One undo takes back the edits of all four builders together.
    t.f.undo_to(mark);

    // These are the values read from the PARAM at creation. Nothing was committed, so they can
    // only come back through the undo of the builders' own data.
    EXPECT_EQ(cut->GetValue(), 250);
    EXPECT_EQ(cut->GetUnit(), 1);
    EXPECT_EQ(ext->GetValue(), 125);
    EXPECT_EQ(ext->GetCutBuilder(), nullptr);
    EXPECT_EQ(len->GetValue(0), 3);
    EXPECT_EQ(len->GetValue(1), 4);
    // The flags have to come back as well as the numbers: with inference still on, a leftover
    // inferred value would be shown in place of 0.
    EXPECT_FALSE(inf->IsInferred());
    EXPECT_FALSE(inf->HasInferredValue());
    EXPECT_EQ(inf->GetValue(), 0);
}

} // namespace
