// The approach and departure path points of turning: fourteen parallel lists read from and written to their
// items in a fixed order with exactly as many entries as the list has points, the row operations and their
// bounds, the method codes by path type and operation class, and the departure points kept parallel.
#include "corvane/dead_tags.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"
#include "geometry/CamBuilder_MultipleSmartPointComps.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidancePathPointsBuilder.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// Checks the builder that shows and edits the approach or departure points of a turning operation
// as rows spread over parallel lists. Most tests store known values in the operation's parameter
// items, create the builder for path type 0 (approach) or 1 (departure), edit rows, commit, and
// compare the items, the journal lines or the rows with the expected ones. The fixture supplies
// the shared group G, the rough turning operation R and three points, and its helpers turn a row
// into one comparable value. The journal filters look for the name R, so only calls on that
// operation count. Items have to be stored before the builder is created, since creation is what
// reads them.
CORVANE_DECLARE_KIND(TROPR_test, TROPR, "VORN::Test::TROPR");
// Stands for an operation class derived from rough turning. The method code test uses it to show
// that the builder compares the exact class: a stored departure method 0 shows as 0 for TROPR
// itself but as 1 for this kind.
CORVANE_DEFINE_KIND(TROPR_test);

namespace {

namespace CB = VORN::CamBuilder;
using Builder = CB::TurnAvoidancePathPointsBuilder;
using Lines = std::vector<std::string>;
using Tags = std::vector<tag_t>;
using mtest::Fixture;

using Method = Builder::motion_types;
using TurnAvoidancePathPointsMode = Builder::feedrate_modes_types;
using Unit = Builder::custom_feedrate_unit_types;
using Status = Builder::point_status;

// The items of one path type, in the order the builder writes them.
struct PathItems {
    // The two constants below fill these fields by position, so a field added or moved here has to
    // be moved in both of them. The fifth value, for example, is the points item: 2530 for the
    // approach and 2541 for the departure.
    int count, csMode, flags, methods, points, feedrateModes, customFeedrates, units, startFlags, startPaths,
        endFlags, endPaths, aAxis, bAxis, bAngles;
};
// The numbers do not ascend: the count (2527) is written before the coordinate system mode (2526),
// and the event items 2750 to 2753 come between the units and the axis items. Sorting them would
// break the tests that compare the order of calls.
constexpr PathItems kApproach{2527, 2526, 2528, 2529, 2530, 2531, 2532, 2533, 2750, 2751, 2752, 2753, 2534, 2535, 2536};
constexpr PathItems kDeparture{2538, 2537, 2539, 2540, 2541, 2542, 2543, 2544, 2754, 2755, 2756, 2757, 2545, 2546, 2547};

// One entry of the list as the builder shows it.
struct Entry {
    // Tests build entries with braces, so the order of the fields matters. Trailing fields left
    // out stay zero, which lets a test compare only the first five values or leave the axis
    // settings at none.
    tag_t point = 0;
    int method = 0, feedrateMode = 0;
    double customFeedrate = 0;
    int unit = 0, status = 0, startFlag = 0;
    tag_t startPath = 0;
    int endFlag = 0;
    tag_t endPath = 0;
    int aAxis = 0, bAxis = 0;
    double bAngle = 0;
    bool operator==(const Entry&) const = default;
};

// Everything the builder holds: the rows (stored method codes) and its scalars.
struct State {
    // Holds only as many rows as the list length answers. A single list made longer than the
    // others does not show here, so tests that lengthen one compare its own count as well.
    std::vector<Entry> rows;
    int count, csMode, selected, dialogMode;
    bool operator==(const State&) const = default;
};

// The stored length sizes the buffer before the read, so a test sees exactly how many entries the
// item has, not how many the count item claims. An item without entries gives an empty vector and
// is not read.
std::vector<int> Ints(PARAM* o, int item)
{
    std::vector<int> v(static_cast<std::size_t>(o->ask_array_length(item)));
    if (!v.empty())
        o->ask_int_array(item, -1, v.data());
    return v;
}
std::vector<double> Reals(PARAM* o, int item)
{
    std::vector<double> v(static_cast<std::size_t>(o->ask_array_length(item)));
    if (!v.empty())
        o->ask_double_array(item, -1, v.data());
    return v;
}
Tags TagsOf(PARAM* o, int item)
{
    Tags v(static_cast<std::size_t>(o->ask_array_length(item)));
    if (!v.empty())
        o->ask_tag_array(item, -1, v.data());
    return v;
}

// The item a journal line names on R, or 0.
int ItemOf(const std::string& line)
{
    // The four characters skipped are the bracket, the name, the comma and the space. In
    // "set_int(R, 2527, 2)" the conversion then starts at 2527 and stops at the next comma. Lines
    // about other objects, such as an operation named D, give 0 and so drop out of the filters.
    const std::size_t at = line.find("(R, ");
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 4);
}

struct AvoidancePath : ::testing::Test {
    // Members are initialised in the order they are declared. The fixture has to come first
    // because the group and the operation are made through it, and the switch for dead tags is set
    // before a test body can store a row.
    Fixture f;
    // The rows name made-up event paths, stored on purpose.
    const bool m_deadTagsStored = (HOST_fail_dead_tag_writes(false), true);
    // The operation is made inside this group, so items stored on the group reach R by
    // inheritance. The test of inherited points depends on that.
    NCGRP* g = f.group("G");
    TROPR* op = f.make_operation<TROPR>("R", g);
    Tags points = {HOST_create_point(1, 0, 0), HOST_create_point(2, 0, 0), HOST_create_point(3, 0, 0)};

    // Rows k = 0 .. n - 1 with values that tell the arrays and the rows apart, n points, and count as N.
    static void Store(PARAM* o, const PathItems& p, const Tags& pts, int rows, int count)
    {
        std::vector<int> ints(static_cast<std::size_t>(rows));
        std::vector<double> reals(ints.size());
        Tags tags(ints.size());
        // Gives each integer list its own base, so a value names both its list and its row: 52 can
        // only be row 2 of the units, and 31 only row 1 of the feedrate modes.
        auto fill = [&](int item, int base) {
            for (int k = 0; k < rows; ++k)
                ints[static_cast<std::size_t>(k)] = base + k;
            o->set_int_array(item, rows, ints.data());
        };
        // The count is stored apart from the number of rows so that a test can make them disagree,
        // for example three rows under a count of 2.
        o->set_int(p.count, count);
        // A value the builder does not show as it is: it reads back as mode 1, and a commit then
        // writes 1.
        o->set_int(p.csMode, 5);
        fill(p.flags, 10);
        // Stored codes 0, 1, 2 repeat so that each is a code the builder knows. On the approach
        // they show as 1, 2, 3.
        for (int k = 0; k < rows; ++k)
            ints[static_cast<std::size_t>(k)] = k % 3;
        o->set_int_array(p.methods, rows, ints.data());
        // The points take their length from the given tags and not from the rows, so the points
        // item can be longer or shorter than the other lists.
        o->set_tag_array(p.points, static_cast<int>(pts.size()), pts.data());
        fill(p.feedrateModes, 30);
        for (int k = 0; k < rows; ++k)
            reals[static_cast<std::size_t>(k)] = 40.5 + k;
        o->set_double_array(p.customFeedrates, rows, reals.data());
        fill(p.units, 50);
        fill(p.startFlags, 60);
        // Tags 700, 701 and so on name no object. They can be stored only because the fixture has
        // switched off the host's refusal of dead tags.
        for (int k = 0; k < rows; ++k)
            tags[static_cast<std::size_t>(k)] = static_cast<tag_t>(700 + k);
        o->set_tag_array(p.startPaths, rows, tags.data());
        fill(p.endFlags, 80);
        for (int k = 0; k < rows; ++k)
            tags[static_cast<std::size_t>(k)] = static_cast<tag_t>(900 + k);
        o->set_tag_array(p.endPaths, rows, tags.data());
        fill(p.aAxis, 100);
        fill(p.bAxis, 110);
        for (int k = 0; k < rows; ++k)
            reals[static_cast<std::size_t>(k)] = 120.25 + k;
        o->set_double_array(p.bAngles, rows, reals.data());
    }
    // All three points are stored whatever the number of rows, so two rows leave item 2530 with
    // one tag more than the count.
    void StoreApproach(int rows = 3) { Store(op, kApproach, points, rows, rows); }

    // Collects one index from all thirteen lists. The index has to be below the length of each
    // list, because most of the element getters raise beyond it.
    static Entry Row(Builder* b, int i)
    {
        Entry e;
        e.point = b->GetAvoidancePathPointsElement(i);
        e.method = b->GetAvoidancePathMethodsElement(i);
        e.feedrateMode = b->GetAvoidancePathFeedrateModesElement(i);
        e.customFeedrate = b->GetAvoidancePathCustomFeedratesElement(i);
        e.unit = b->GetAvoidancePathCustomFeedrateUnitsElement(i);
        // The status of a row is kept in the flags list, so it is compared with the values stored
        // from base 10.
        e.status = b->GetAvoidancePathFlagsElement(i);
        e.startFlag = b->GetAvoidancePathStartEventsFlagsElement(i);
        e.startPath = b->GetAvoidancePathStartEventsPathsElement(i);
        e.endFlag = b->GetAvoidancePathEndEventsFlagsElement(i);
        e.endPath = b->GetAvoidancePathEndEventsPathsElement(i);
        e.aAxis = b->GetAvoidancePathAAxisFlagsElement(i);
        e.bAxis = b->GetAvoidancePathBAxisFlagsElement(i);
        e.bAngle = b->GetAvoidancePathBAxisAnglesElement(i);
        return e;
    }
    static std::vector<Entry> Rows(Builder* b)
    {
        std::vector<Entry> rows;
        for (int i = 0; i < b->GetListLength(); ++i)
            rows.push_back(Row(b, i));
        return rows;
    }
    static State StateOf(Builder* b)
    {
        return {Rows(b), b->GetAvoidancePathNoOfPoints(), b->GetAvoidancePathCsMode(),
                b->GetSelectedAvoidancePathPoint(), b->GetAvoidancePathDialogMode()};
    }
    // The row that Store put at k, as shown.
    Entry Stored(int k, int shownMethod) const
    {
        // The shown method is passed in because it depends on path type and operation class, while
        // the other values follow from k. For k = 1 the row is 31, 41.5, 51, status 11, 61, 701,
        // 81, 901, 101, 111 and 121.25. The status stands after the unit here, although its item
        // is written much earlier.
        return {points[static_cast<std::size_t>(k)], shownMethod, 30 + k, 40.5 + k, 50 + k, 10 + k, 60 + k,
                static_cast<tag_t>(700 + k), 80 + k, static_cast<tag_t>(900 + k), 100 + k, 110 + k, 120.25 + k};
    }
    // The new row goes behind the row given, and -1 puts it first. The axis settings of the entry
    // are not passed on, since the call has no arguments for them; a test that expects them has to
    // set them through the element setters.
    static bool Insert(Builder* b, int after, const Entry& e)
    {
        return b->SetListData(after, e.point, Method(e.method), TurnAvoidancePathPointsMode(e.feedrateMode), e.customFeedrate, Unit(e.unit),
                              Status(e.status), e.startFlag, e.startPath, e.endFlag, e.endPath);
    }
    // Overwrites the row at the index itself, unlike the insertion, which counts from the row
    // before. The axis settings of the entry are ignored here too.
    static bool Update(Builder* b, int index, const Entry& e)
    {
        return b->UpdateListData(index, e.point, Method(e.method), TurnAvoidancePathPointsMode(e.feedrateMode), e.customFeedrate,
                                 Unit(e.unit), Status(e.status), e.startFlag, e.startPath, e.endFlag, e.endPath);
    }
    // The calls on R while the read trace is on, with their accessors, status queries left out.
    static Lines Reads(const std::function<void()>& call)
    {
        // The trace is on only around the call, so reads made by the test itself before or after
        // do not get into the lines.
        HOST_read_trace_enable(true);
        Lines lines = Fixture::journal_of(call, Fixture::ShowAccessors{});
        HOST_read_trace_enable(false);
        Lines mine;
        for (const std::string& line : lines)
            if (ItemOf(line) && line.rfind("ask_status", 0) != 0)
                mine.push_back(line);
        return mine;
    }
    // The items in the order the lines first name them.
    static std::vector<int> Items(const Lines& lines)
    {
        // An item read by several calls is listed once, at its first mention, so the expected
        // vectors state the order of items and not the number of calls.
        std::vector<int> items;
        for (const std::string& line : lines)
            if (int item = ItemOf(line); std::find(items.begin(), items.end(), item) == items.end())
                items.push_back(item);
        return items;
    }
};

// ---- reading

TEST_F(AvoidancePath, EachPathTypeReadsItsItemsInItsOrderWithTheArrayAccessors)
{
    StoreApproach();
    Store(op, kDeparture, points, 3, 3);
    const Lines approach = Reads([&] { CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 0); });
    // Items 59 and 64 are read first for either path type. The points item then comes before the
    // count, although a commit writes the count first, so the reading order cannot be taken from
    // the constants above.
    EXPECT_EQ(Items(approach), (std::vector<int>{59, 64, 2530, 2527, 2526, 2528, 2529, 2531, 2532, 2533, 2750, 2751,
                                                 2752, 2753, 2534, 2535, 2536}));
    const Lines departure = Reads([&] { CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 1); });
    EXPECT_EQ(Items(departure), (std::vector<int>{59, 64, 2538, 2537, 2539, 2540, 2541, 2542, 2543, 2544, 2754, 2755,
                                                  2756, 2757, 2545, 2546, 2547}));
    // One sample for each kind of value, integer, real and tag, shows that whole lists are read
    // with the accessor of their type.
    for (const char* expected :
         {"ask_int_array(R, 2528", "ask_double_array(R, 2532", "ask_tag_array(R, 2751", "ask_double_array(R, 2536"}) {
        EXPECT_TRUE(std::any_of(approach.begin(), approach.end(),
                                [&](const std::string& l) { return l.rfind(expected, 0) == 0; }))
            << expected;
    }
    // Any other path type reads the coordinate system only.
    EXPECT_EQ(Items(Reads([&] { CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 2); })),
              (std::vector<int>{59, 64}));
}

// Three rows are stored under a count of 2, and the flags item is cut to one entry. The third row
// is ignored, row 0 shows status 7, and row 1 shows status 0 because its flag is missing. Stored
// methods 0 and 1 show as 1 and 2.
TEST_F(AvoidancePath, ReadsTheFirstNEntriesOfEachItemAndZerosWhereAnItemIsShort)
{
    Store(op, kApproach, points, 3, 2);
    const int shortFlags[] = {7};
    op->set_int_array(2528, 1, shortFlags);
    Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 0);
    ASSERT_EQ(b->GetListLength(), 2);
    EXPECT_EQ(b->GetAvoidancePathNoOfPoints(), 2);
    EXPECT_EQ(b->GetAvoidancePathCsMode(), 1);
    Entry first = Stored(0, 1), second = Stored(1, 2);
    first.status = 7;
    second.status = 0;
    EXPECT_EQ(Rows(b), (std::vector<Entry>{first, second}));
    for (int count : {b->GetAvoidancePathFlagsCount(), b->GetAvoidancePathBAxisAnglesCount(),
                      b->GetAvoidancePathEndEventsPathsCount(), b->GetAvoidancePathMethodsCount()})
        EXPECT_EQ(count, 2);
}

// The two items fail in different ways. Without the points there is no point component and the
// length is 0, yet the count still shows the stored 3. Without the count both are 0, although
// three points are stored.
TEST_F(AvoidancePath, ItemsThatDoNotApplyLeaveTheListEmptyOrItsCountAtZero)
{
    StoreApproach();
    {
        SCOPED_TRACE("points do not apply");
        HOST_set_item_status(op, 2530, 2);
        Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 0);
        EXPECT_EQ(b->GetAvoidancePathPointsBuilder(), nullptr);
        EXPECT_EQ(b->GetListLength(), 0);
        EXPECT_EQ(b->GetAvoidancePathNoOfPoints(), 3);
        // With no point component the point getter answers a null tag and does not raise, so a
        // caller can ask before looking at the length.
        EXPECT_EQ(b->GetAvoidancePathPointsElement(0), 0u);
        // The points have to apply again before the next block, or its empty list would not show
        // what the missing count does.
        HOST_set_item_status(op, 2530, -1);
    }
    {
        SCOPED_TRACE("count does not apply");
        HOST_set_item_status(op, 2527, 2);
        Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 0);
        EXPECT_EQ(b->GetAvoidancePathNoOfPoints(), 0);
        EXPECT_EQ(b->GetListLength(), 0);
        EXPECT_EQ(b->GetAvoidancePathFlagsCount(), 0);
        // Nor is it written.
        Lines lines = Fixture::journal_of([&] { b->CommitTo(); }, Fixture::ShowAccessors{});
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return ItemOf(l) == 2527; }));
    }
}

// An event path naming no object that its item does not hold is refused before the first write, by the path and by
// the departure that commits it after its own items, whatever their skip flags; one the item holds goes back.
TEST_F(AvoidancePath, AnEventPathNamingNoObjectIsRefusedBeforeTheFirstWrite)
{
    Store(op, kDeparture, points, 3, 3);
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        CB::TurnAvoidanceDepartureBuilder* departure = CB::TurnAvoidanceDepartureBuilderFactory::Create(op);
        Builder* b = departure->GetDeparturePathPointsBuilder();
        ASSERT_NE(b, nullptr);
        // Tag 702 is stored in the start path item at row 2, and here it goes to row 0. It passes
        // because the check asks whether the item holds the tag anywhere, not at which row.
        b->SetAvoidancePathStartEventsPathsElement(0, 702); // the item holds it, at another row
        EXPECT_EQ(b->validate_nothrow(), 0);
        // The end path item holds 900 to 902 only, so 99999 is neither an object nor a stored
        // value. The departure reports the same error because it validates its path points too.
        b->SetAvoidancePathEndEventsPathsElement(2, 99999);
        EXPECT_EQ(b->validate_nothrow(), 580105);
        EXPECT_EQ(departure->validate_nothrow(), 580105);
        // Both builders get the flag, so neither can catch the error on behalf of the other. The
        // refusal and the empty journal have to be the same with the flag on and off.
        departure->SetSkipValidationOnCommit(skip);
        b->SetSkipValidationOnCommit(skip);
        for (CB::CamCiBaseBuilder* committed : {static_cast<CB::CamCiBaseBuilder*>(departure),
                                                static_cast<CB::CamCiBaseBuilder*>(b)}) {
            const Lines lines =
                Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { committed->CommitTo(); }), 580105); });
            EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
        }
        departure->destroy();
    }
}

// Reading again swaps the whole list in place. The component object stays the same, so pointers to
// it remain good, but a later commit writes to the departure items. Here the list [3rd, 2nd point]
// loses its first row, item 2541 gets the 2nd point alone, and the approach items keep their
// three.
TEST_F(AvoidancePath, ReadingAgainForTheOtherPathBindsItsPointsToTheOtherItem)
{
    StoreApproach();
    Store(op, kDeparture, {points[2], points[1]}, 2, 2);
    Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 0);
    CB::MultipleSmartPointComps* component = b->GetAvoidancePathPointsBuilder();
    b->InitData(1);
    EXPECT_EQ(b->GetAvoidancePathPointsBuilder(), component);
    ASSERT_EQ(b->GetListLength(), 2);
    EXPECT_EQ(b->GetAvoidancePathPointsElement(0), points[2]);
    EXPECT_EQ(b->GetAvoidancePathFlagsCount(), 2);
    ASSERT_TRUE(b->DeleteListData(0));
    b->CommitTo();
    EXPECT_EQ(TagsOf(op, 2541), Tags{points[1]});
    EXPECT_EQ(TagsOf(op, 2530), points);
    EXPECT_EQ(op->ask_int(2527), 3);
}

// A stored count that no array can hold: the creation raises the object manager's index error and leaves nothing.
TEST_F(AvoidancePath, AStoredCountNoArrayCanHoldIsRefusedAtCreation)
{
    for (int pathType : {0, 1}) {
        SCOPED_TRACE(pathType);
        // Both paths are stored afresh in each round, because the round before left -1 in the
        // approach count.
        StoreApproach();
        Store(op, kDeparture, points, 3, 3);
        op->set_int(pathType ? 2538 : 2527, -1);
        // Counted after the items are stored and just before the creation, so a builder or
        // component left behind by the failed creation would show as a higher number.
        const int objects = HOST_live_object_count();
        EXPECT_EQ(mtest::ErrorNumber([&] { CB::TurnAvoidancePathPointsBuilderFactory::Create(op, pathType); }), 580100);
        EXPECT_EQ(HOST_live_object_count(), objects);
    }
}

// Only the stored types 0 and 1 show as themselves; anything else, such as 7 or -1, shows as 2.
// Since the shown value can differ from the stored one, writing it back would change the item.
TEST_F(AvoidancePath, CoordinateSystemIsReadAndNeverWritten)
{
    const tag_t mcs = HOST_create_point(0, 0, 9);
    op->set_tag(59, mcs);
    const struct {
        int stored, shown;
    } cases[] = {{0, 0}, {1, 1}, {7, 2}, {-1, 2}};
    for (const auto& [stored, shown] : cases) {
        op->set_int(64, stored);
        Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 0);
        EXPECT_EQ(b->GetCscType(), shown) << stored;
        EXPECT_EQ(b->GetMcsTag(), mcs);
        // Position -1 works on the empty list of the first round and on the longer lists that the
        // earlier commits leave behind. The new row gives the commit something to write.
        b->SetListData(-1, points[0], Method(1), TurnAvoidancePathPointsMode(0), 0, Unit(0), Status(0), 0, 0, 0, 0);
        Lines lines = Fixture::journal_of([&] { b->CommitTo(); }, Fixture::ShowAccessors{});
        // Without this the loop below would pass on a commit that wrote nothing.
        EXPECT_FALSE(lines.empty());
        for (const std::string& line : lines)
            EXPECT_TRUE(ItemOf(line) != 59 && ItemOf(line) != 64) << line;
    }
}

// ---- writing

TEST_F(AvoidancePath, ApproachListWrittenAfterADeleteHoldsExactlyTwoEntriesInEveryItem)
{
    StoreApproach();
    Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 0);
    // The mark is set before the deletion, so the undo at the end has to bring back both the
    // builder's own lists and the items the commit wrote.
    const UNDO_PYX_mark_t mark = f.mark();
    ASSERT_TRUE(b->DeleteListData(1));
    EXPECT_EQ(b->GetAvoidancePathNoOfPoints(), 2);
    Lines lines = Fixture::journal_of([&] { b->CommitTo(); }, Fixture::ShowAccessors{});
    Lines mine;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(mine), [](const std::string& l) { return ItemOf(l); });
    const std::string p0 = std::to_string(points[0]), p2 = std::to_string(points[2]);
    // Rows 0 and 2 remain, so each list holds its base and its base plus 2, for example 10 and 12
    // for the flags. The methods show as 1 and 3 but go back as codes 0 and 2. The order of the
    // lines is part of the check.
    EXPECT_EQ(mine, (Lines{
                        "set_int(R, 2527, 2)",
                        "set_int(R, 2526, 1)",
                        "set_int_array(R, 2528, [10, 12])",
                        "set_int_array(R, 2529, [0, 2])",
                        "set_tag_array(R, 2530, [" + p0 + ", " + p2 + "])",
                        "set_int_array(R, 2531, [30, 32])",
                        "set_double_array(R, 2532, [40.5, 42.5])",
                        "set_int_array(R, 2533, [50, 52])",
                        "set_int_array(R, 2750, [60, 62])",
                        "set_tag_array(R, 2751, [700, 702])",
                        "set_int_array(R, 2752, [80, 82])",
                        "set_tag_array(R, 2753, [900, 902])",
                        "set_int_array(R, 2534, [100, 102])",
                        "set_int_array(R, 2535, [110, 112])",
                        "set_double_array(R, 2536, [120.25, 122.25])",
                    }));
    // The count went from 3 to 2 with the undo log, and the items with it.
    f.undo_to(mark);
    EXPECT_EQ(b->GetAvoidancePathNoOfPoints(), 3);
    EXPECT_EQ(Rows(b), (std::vector<Entry>{Stored(0, 1), Stored(1, 2), Stored(2, 3)}));
    EXPECT_EQ(op->ask_int(2527), 3);
    EXPECT_EQ(TagsOf(op, 2530), points);
}

// The count decides the length of each item, not the lists. The lists are made to disagree with it
// first, one shorter and one longer.
TEST_F(AvoidancePath, EveryItemGetsExactlyNEntriesWhateverTheArraysHold)
{
    StoreApproach(2);
    Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 0);
    b->SetAvoidancePathBAxisAnglesCount(1);
    b->SetAvoidancePathStartEventsPathsCount(5);
    // With a count of 3, the angles [120.25] are filled up to [120.25, 0, 0], the start paths
    // [700, 701, 0, 0, 0] are cut to [700, 701, 0], and the untouched flags [10, 11] gain a 0. The
    // angle 121.25 was already lost when its list was cut to one entry.
    b->SetAvoidancePathNoOfPoints(3);
    b->CommitTo();
    EXPECT_EQ(op->ask_int(2527), 3);
    EXPECT_EQ(Reals(op, 2536), (std::vector<double>{120.25, 0, 0}));
    EXPECT_EQ(TagsOf(op, 2751), (Tags{700, 701, 0}));
    EXPECT_EQ(Ints(op, 2528), (std::vector<int>{10, 11, 0}));
    // A count no array can hold is refused before anything is written: by validation, and with the checks
    // skipped by the object manager's index error.
    for (int bad : {-1, VORN::OM::MaxArrayLength + 1}) {
        // The setter itself takes any count, so a bad one is noticed only at validation or commit.
        b->SetAvoidancePathNoOfPoints(bad);
        EXPECT_EQ(b->validate_nothrow(), 3775390) << bad;
        // The error tells which check refused. After either one the count item and the flags still
        // have the three entries of the earlier commit, so nothing was half written.
        for (auto [skip, code] : {std::pair{false, 3775390}, std::pair{true, 580100}}) {
            b->SetSkipValidationOnCommit(skip);
            EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), code) << bad << " " << skip;
            EXPECT_EQ(op->ask_int(2527), 3);
            EXPECT_EQ(Ints(op, 2528).size(), 3u);
        }
        b->SetSkipValidationOnCommit(false);
    }
    // Another path type writes nothing.
    b->SetAvoidancePathNoOfPoints(1);
    // The commit picks its set of items by this mode. The count was first put back to a legal
    // value, so the empty journal comes from the mode and not from a refusal.
    b->SetAvoidancePathDialogMode(2);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
}

// ---- rows

TEST_F(AvoidancePath, InsertUpdateAndMoveKeepToTheirBoundsAndLeaveTheAxisSettings)
{
    Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 0);
    ASSERT_EQ(b->GetListLength(), 0);
    const Entry e0{points[0], 2, 1, 5.5, 1, 1, 1, 11, 0, 12, 0, 0, 0};
    const Entry e1{points[1], 3, 0, 6.5, 0, 0, 0, 0, 1, 13, 0, 0, 0};
    const Entry e2{points[2], 1, 2, 7.5, 1, 2, 1, 14, 1, 15, 0, 0, 0};
    // An empty list has no row 0 to insert behind, so only -1 is accepted.
    EXPECT_FALSE(Insert(b, 0, e0));
    EXPECT_TRUE(Insert(b, -1, e0));
    EXPECT_EQ(b->GetAvoidancePathNoOfPoints(), 1);
    EXPECT_TRUE(Insert(b, 0, e2));
    // Inserting behind row 0 again pushes e2 from row 1 to row 2, which gives e0, e1, e2.
    EXPECT_TRUE(Insert(b, 0, e1));
    EXPECT_EQ(Rows(b), (std::vector<Entry>{e0, e1, e2}));
    EXPECT_EQ(b->GetAvoidancePathNoOfPoints(), 3);
    // The last row that can be inserted behind is the length minus 1, here 2. The length itself is
    // refused.
    EXPECT_FALSE(Insert(b, 3, e0));
    // Below -1: refused before anything is lengthened.
    const State before = StateOf(b);
    EXPECT_FALSE(Insert(b, -2, e0));
    EXPECT_EQ(StateOf(b), before);
    // The rows would not show an axis list that had grown by itself, so its count is checked apart
    // from the state.
    EXPECT_EQ(b->GetAvoidancePathAAxisFlagsCount(), 3);

    // An update keeps the axis settings; a new entry starts with none.
    b->SetAvoidancePathAAxisFlagsElement(1, 1);
    b->SetAvoidancePathBAxisFlagsElement(1, 1);
    b->SetAvoidancePathBAxisAnglesElement(1, 0.5);
    Entry changed = e2;
    EXPECT_TRUE(Update(b, 1, changed));
    changed.aAxis = changed.bAxis = 1;
    changed.bAngle = 0.5;
    EXPECT_EQ(Row(b, 1), changed);
    EXPECT_FALSE(Update(b, 3, e0));
    EXPECT_FALSE(Update(b, -1, e0));
    // The new row 1 starts without axis settings, while the row moved from 1 to 2 takes its
    // settings along. An insertion that did not shift the axis lists would hand them to the wrong
    // row.
    EXPECT_TRUE(Insert(b, 0, e0));
    EXPECT_EQ(Row(b, 1), e0);
    EXPECT_EQ(Row(b, 2), changed);

    const std::vector<Entry> rows = Rows(b);
    // The first row cannot go up, the last cannot go down, and a deletion needs an index from 0 to
    // 3. Each refusal answers false and leaves the four rows as they were.
    EXPECT_FALSE(b->MoveUpListData(0));
    EXPECT_FALSE(b->MoveDownListData(3));
    EXPECT_FALSE(b->DeleteListData(4));
    EXPECT_FALSE(b->DeleteListData(-1));
    EXPECT_EQ(Rows(b), rows);
    // The first call swaps the last two rows and the second swaps the first two, so rows 0, 1, 2,
    // 3 end as 1, 0, 3, 2. Moving does not change the count.
    EXPECT_TRUE(b->MoveUpListData(3));
    EXPECT_TRUE(b->MoveDownListData(0));
    EXPECT_EQ(Rows(b), (std::vector<Entry>{rows[1], rows[0], rows[3], rows[2]}));
    EXPECT_EQ(b->GetAvoidancePathNoOfPoints(), 4);
    EXPECT_TRUE(b->DeleteListData(2));
    EXPECT_EQ(Rows(b), (std::vector<Entry>{rows[1], rows[0], rows[2]}));
    EXPECT_EQ(b->GetAvoidancePathNoOfPoints(), 3);
    // The twelve lists beside the points all have to end at the length of the list. One that
    // missed an insertion or a deletion would pair its values with the wrong points from then on.
    for (int count : {b->GetAvoidancePathFlagsCount(), b->GetAvoidancePathMethodsCount(),
                      b->GetAvoidancePathFeedrateModesCount(), b->GetAvoidancePathCustomFeedratesCount(),
                      b->GetAvoidancePathCustomFeedrateUnitsCount(), b->GetAvoidancePathStartEventsFlagsCount(),
                      b->GetAvoidancePathStartEventsPathsCount(), b->GetAvoidancePathEndEventsFlagsCount(),
                      b->GetAvoidancePathEndEventsPathsCount(), b->GetAvoidancePathAAxisFlagsCount(),
                      b->GetAvoidancePathBAxisFlagsCount(), b->GetAvoidancePathBAxisAnglesCount()})
        EXPECT_EQ(count, 3);
}

// A false answer has two meanings. An index out of range writes nothing, as the untouched point
// shows. A null among the first five pointers is skipped, but the others are still filled, so the
// caller cannot take false to mean that its variables are unchanged.
TEST_F(AvoidancePath, GetListDataFillsTheGivenPointersAndAnswersWhetherTheFirstFiveWereGiven)
{
    StoreApproach();
    Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 0);
    tag_t point = 0, startPath = 0, endPath = 0;
    Method method{};
    TurnAvoidancePathPointsMode mode{};
    double feed = 0;
    Unit unit{};
    Status status{};
    int startFlag = 0, endFlag = 0;
    EXPECT_FALSE(b->GetListData(-1, &point, &method, &mode, &feed, &unit, &status, &startFlag, &startPath, &endFlag,
                                &endPath));
    EXPECT_FALSE(b->GetListData(3, &point, &method, &mode, &feed, &unit, &status, &startFlag, &startPath, &endFlag,
                                &endPath));
    EXPECT_EQ(point, 0u);
    // The last five pointers are optional: leaving them null still gives true. Row 2 has stored
    // method 2, which shows as 3.
    EXPECT_TRUE(b->GetListData(2, &point, &method, &mode, &feed, &unit, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(Entry({point, method, mode, feed, unit}), Entry({points[2], 3, 32, 42.5, 52}));
    EXPECT_FALSE(b->GetListData(1, nullptr, &method, &mode, &feed, &unit, &status, &startFlag, &startPath, &endFlag,
                                &endPath));
    EXPECT_EQ(method, 2);
    EXPECT_EQ(status, 11);
    EXPECT_EQ(startPath, 701u);
    EXPECT_EQ(endFlag, 81);
    // The unit is the fifth pointer, so leaving it out gives false, yet the point is filled.
    EXPECT_FALSE(b->GetListData(0, &point, &method, &mode, &feed, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr));
    EXPECT_EQ(point, points[0]);

    std::vector<tag_t> pts(3), starts(3), ends(3);
    std::vector<Method> methods(3);
    std::vector<TurnAvoidancePathPointsMode> modes(3);
    std::vector<double> feeds(3);
    std::vector<Unit> units(3);
    std::vector<Status> statuses(3);
    std::vector<int> startFlags(3), endFlags(3);
    // The caller has to size each buffer to the list length beforehand, since the call takes no
    // sizes. It answers how many rows it filled.
    EXPECT_EQ(b->GetAllAvoidancePathPoints(pts.data(), methods.data(), modes.data(), feeds.data(), units.data(),
                                           statuses.data(), startFlags.data(), starts.data(), endFlags.data(),
                                           ends.data()),
              3);
    for (int k = 0; k < 3; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        Entry e = Stored(k, k + 1);
        // The call has no arguments for the axis settings, so they are cleared in the expected
        // row.
        e.aAxis = e.bAxis = 0;
        e.bAngle = 0;
        EXPECT_EQ(Entry({pts[i], methods[i], modes[i], feeds[i], units[i], statuses[i], startFlags[i], starts[i],
                         endFlags[i], ends[i]}),
                  e);
    }
}

// Setting the element at the current length appends it, so a list can be filled from the front. An
// index that would leave a gap raises, as does a negative one. Getters do not append: reading from
// an empty list raises.
TEST_F(AvoidancePath, ElementAccessorsAppendAtTheLengthAndRaiseBeyondIt)
{
    Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 0);
    EXPECT_EQ(b->GetAvoidancePathEndEventsPathsCount(), 0);
    b->SetAvoidancePathEndEventsPathsElement(0, 42);
    EXPECT_EQ(b->GetAvoidancePathEndEventsPathsCount(), 1);
    EXPECT_EQ(b->GetAvoidancePathEndEventsPathsElement(0), 42u);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->SetAvoidancePathEndEventsPathsElement(2, 1); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->SetAvoidancePathMethodsElement(-1, Method(1)); }), 580100);
    EXPECT_NE(mtest::ErrorNumber([&] { b->GetAvoidancePathBAxisAnglesElement(0); }), 0);
    EXPECT_NE(mtest::ErrorNumber([&] { b->GetAvoidancePathMethodsElement(-1); }), 0);
    b->SetAvoidancePathMethodsCount(2);
    EXPECT_EQ(b->GetAvoidancePathMethodsCount(), 2);
    // An entry gained by lengthening the list shows as method 1 on the approach, the same as a
    // stored 0 does.
    EXPECT_EQ(b->GetAvoidancePathMethodsElement(1), 1);
}

// ---- method codes

TEST_F(AvoidancePath, MethodCodesDependOnThePathTypeAndTheExactOperationClass)
{
    auto* finish = f.make_operation<TFOPR>("F", g);
    auto* drill = f.make_operation<TCDOPR>("D", g);
    auto* derived = f.make_operation<TROPR_test>("X", g);
    // The approach shows each stored code plus one, and codes outside 0 to 2 as 1. The departure
    // shows 1 to 3 unchanged and unknown codes as 1. Code 0 is the special case: it shows as 0
    // only for exactly finish or rough turning, and as 1 for drilling and for the derived kind.
    const struct {
        const char* name;
        PARAM* o;
        int pathType;
        std::vector<int> stored, shown;
    } reads[] = {
        {"approach", op, 0, {0, 1, 2, 5, -1}, {1, 2, 3, 1, 1}},
        {"departure of finish turning", finish, 1, {0, 2, 3, 5}, {0, 2, 3, 1}},
        {"departure of rough turning", op, 1, {0, 2, 3, 5}, {0, 2, 3, 1}},
        {"departure of centerline drilling", drill, 1, {0, 1, 2, 3}, {1, 1, 2, 3}},
        {"departure of a kind of rough turning", derived, 1, {0, 1, 2, 3}, {1, 1, 2, 3}},
    };
    for (const auto& c : reads) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.stored.size());
        const PathItems& items = c.pathType ? kDeparture : kApproach;
        // Only the count and the methods are stored here. The other lists are read as short and
        // filled with zeros, which does not touch the methods.
        c.o->set_int(items.count, n);
        c.o->set_int_array(items.methods, n, c.stored.data());
        Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(c.o, c.pathType);
        std::vector<int> shown;
        for (int i = 0; i < n; ++i)
            shown.push_back(b->GetAvoidancePathMethodsElement(i));
        EXPECT_EQ(shown, c.shown);
    }
    // The way back is not a plain inverse. On the approach the shown 0 and 7 are both stored as 0,
    // and on a departure 7 is stored as 1. A shown 0 survives for finish turning but becomes 1 for
    // drilling.
    const struct {
        const char* name;
        PARAM* o;
        int pathType;
        std::vector<int> shown, stored;
    } writes[] = {
        {"approach", op, 0, {1, 2, 3, 0, 7}, {0, 1, 2, 0, 0}},
        {"departure of finish turning", finish, 1, {0, 1, 2, 3, 7}, {0, 1, 2, 3, 1}},
        {"departure of centerline drilling", drill, 1, {0, 1, 2, 3, 7}, {1, 1, 2, 3, 1}},
        {"departure of a kind of rough turning", derived, 1, {0, 2}, {1, 2}},
    };
    for (const auto& c : writes) {
        SCOPED_TRACE(c.name);
        Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(c.o, c.pathType);
        const int n = static_cast<int>(c.shown.size());
        // The items still hold the lists of the reading cases. For the derived kind that is four
        // methods, and the count of 2 cuts them to two on commit. For finish turning and drilling
        // it is also four, so setting element 4 appends the fifth.
        b->SetAvoidancePathNoOfPoints(n);
        for (int i = 0; i < n; ++i)
            b->SetAvoidancePathMethodsElement(i, Method(c.shown[static_cast<std::size_t>(i)]));
        b->CommitTo();
        EXPECT_EQ(Ints(c.o, c.pathType ? kDeparture.methods : kApproach.methods), c.stored);
    }
}

// The builder keeps the stored codes and translates them when asked. Both entries are stored as 0
// and show as 1 on a drilling departure. Inserting method 2 behind row 0 leaves that row's 0
// alone, but the row it moves is set again from its shown value and so becomes 1, giving [0, 2,
// 1].
TEST_F(AvoidancePath, AnInsertionCodesTheMethodsItMovesAgain)
{
    auto* drill = f.make_operation<TCDOPR>("D", g);
    const int stored[] = {0, 0};
    drill->set_int(2538, 2);
    drill->set_int_array(2540, 2, stored);
    Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(drill, 1);
    ASSERT_TRUE(b->SetListData(0, 0, Method(2), TurnAvoidancePathPointsMode(0), 0, Unit(0), Status(0), 0, 0, 0, 0));
    b->CommitTo();
    // The entry before the insertion keeps its code; the one moved is stored as it shows.
    EXPECT_EQ(Ints(drill, 2540), (std::vector<int>{0, 2, 1}));
}

// ---- checks

TEST_F(AvoidancePath, UnparallelArraysAreReportedWithCheckingOnAndTheLengthStillAnswered)
{
    StoreApproach();
    Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 0);
    // The flags now have four entries and the other lists three. With checking off the mismatch is
    // not reported, and the length is 3 either way.
    b->SetAvoidancePathFlagsCount(4);
    EXPECT_EQ(b->GetListLength(), 3);
    EXPECT_TRUE(HOST_assertions().empty());
    MACH__checking_level = 1;
    EXPECT_EQ(b->GetListLength(), 3);
    // The level is global, so it goes back to 0 right after the one call that is to be checked.
    MACH__checking_level = 0;
    ASSERT_EQ(HOST_assertions().size(), 1u);
    // The text is the compared expression itself, so renaming one of these getters changes it.
    EXPECT_EQ(HOST_assertions()[0].text, "GetAvoidancePathFlagsCount() == GetAvoidancePathMethodsCount()");
    HOST_clear_reports();
    // The flags are made parallel again so that the angles are the only mismatch left, and the
    // single report has to come from the last pair.
    b->SetAvoidancePathFlagsCount(3);
    b->SetAvoidancePathBAxisAnglesCount(2);
    MACH__checking_level = 1;
    b->GetListLength();
    MACH__checking_level = 0;
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_EQ(HOST_assertions()[0].text, "GetAvoidancePathBAxisFlagsCount() == GetAvoidancePathBAxisAnglesCount()");
}

// ---- departure points kept parallel

TEST_F(AvoidancePath, DeparturePointsFollowTheStoredCount)
{
    {
        SCOPED_TRACE("more points than the count");
        // Three points are stored under a count of 2, and the builder drops the third. Rough
        // turning shows departure methods 0 and 1 as they are stored.
        Store(op, kDeparture, points, 2, 2);
        Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 1);
        EXPECT_EQ(b->GetListLength(), 2);
        EXPECT_EQ(b->GetAvoidancePathFlagsCount(), 2);
        EXPECT_EQ(Rows(b), (std::vector<Entry>{Stored(0, 0), Stored(1, 1)}));
        // After the swap the points and the flags are both written in reverse, which shows that
        // they moved together. The item ends with two tags, so the surplus point is gone from it.
        EXPECT_TRUE(b->MoveUpListData(1));
        b->CommitTo();
        EXPECT_EQ(op->ask_int(2538), 2);
        EXPECT_EQ(TagsOf(op, 2541), (Tags{points[1], points[0]}));
        EXPECT_EQ(Ints(op, 2539), (std::vector<int>{11, 10}));

        // The commit above rewrote the items, so they are stored again to bring back the surplus
        // point before the last row is deleted.
        Store(op, kDeparture, points, 2, 2);
        Builder* d = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 1);
        EXPECT_TRUE(d->DeleteListData(1));
        EXPECT_EQ(Rows(d), (std::vector<Entry>{Stored(0, 0)}));
    }
    {
        SCOPED_TRACE("fewer points than the count");
        Store(op, kDeparture, {points[0]}, 2, 2);
        Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 1);
        ASSERT_EQ(b->GetListLength(), 2);
        Entry second = Stored(1, 1);
        // The missing point is filled with a null tag, and the rest of the row keeps its stored
        // values.
        second.point = 0;
        EXPECT_EQ(Rows(b), (std::vector<Entry>{Stored(0, 0), second}));
    }
}

// ---- points that belong to the parent

TEST_F(AvoidancePath, AnInsertionIntoAnInheritedListGivesUpNoPointItStillHolds)
{
    Store(g, kApproach, {points[0], points[1]}, 2, 2);
    Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 0);
    ASSERT_EQ(b->GetListLength(), 2);
    // The builder shows copies of the group's points. Their tags are noted so that they can be
    // followed to their new rows.
    const tag_t copy0 = b->GetAvoidancePathPointsElement(0), copy1 = b->GetAvoidancePathPointsElement(1);
    EXPECT_NE(copy0, points[0]);
    // Both copies change their row during the insertion but stay in the list. A deletion line in
    // the journal would mean that a point still in use had been given up, and the commit would
    // then store its tag.
    Lines lines = Fixture::journal_of([&] { EXPECT_TRUE(b->SetListData(-1, points[2], Method(1), TurnAvoidancePathPointsMode(0), 0, Unit(0),
                                                                       Status(0), 0, 0, 0, 0)); });
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("to_delete"), std::string::npos) << line;
    EXPECT_EQ(Tags({b->GetAvoidancePathPointsElement(0), b->GetAvoidancePathPointsElement(1),
                    b->GetAvoidancePathPointsElement(2)}),
              (Tags{points[2], copy0, copy1}));
    b->CommitTo();
    EXPECT_EQ(TagsOf(op, 2530), (Tags{points[2], copy0, copy1}));
}

// ---- creation, registration and undo

TEST_F(AvoidancePath, CreationRegistrationAndJournalName)
{
    // A missing operation is refused with an error and not with a null builder.
    auto e = mtest::Raised([] { CB::TurnAvoidancePathPointsBuilderFactory::Create(nullptr, 0); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "TurnAvoidancePathPointsBuilder class received no PARAM object.");
    HOST_ClassInfo info{};
    ASSERT_TRUE(HOST_class_info(CB::TurnAvoidancePathPointsBuilderClassId, &info));
    EXPECT_EQ(info.name, "VORN::CamBuilder::TurnAvoidancePathPointsBuilder");
    EXPECT_EQ(info.parent, "VORN::CamBuilder::CamCiBaseBuilder");
    // The older library registers its parameter items in its parameter-item group.
    EXPECT_EQ(info.schema, MERROW_OLDER_BUILD ? std::string("VORN::CamBuilder::ParamItemsBuilder")
                                              : std::string("VORN::CamBuilder::TurnAvoidancePathPointsBuilder"));
    // The number of attributes registered for the class. It has to follow when one is added or
    // removed.
    EXPECT_EQ(info.attributeCount, 19);
    EXPECT_EQ(mtest::JournalName(CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 1)),
              "CAM.TurnAvoidancePathPointsBuilder");
}

TEST_F(AvoidancePath, EveryRowOperationAndSetterIsUndoneToAMark)
{
    StoreApproach();
    Builder* b = CB::TurnAvoidancePathPointsBuilderFactory::Create(op, 0);
    const Entry e{points[1], 2, 1, 5.5, 1, 1, 1, 11, 0, 12, 0, 0, 0};
    // Differs from the stored rows, so that inserting it or writing it over one changes the lists.
    // The edits below are run one at a time, each from the state that the undo before it restored.
    const std::function<void()> edits[] = {
        [&] { Insert(b, 1, e); },
        [&] { Insert(b, -1, e); },
        [&] { Update(b, 2, e); },
        [&] { b->DeleteListData(0); },
        [&] { b->MoveUpListData(2); },
        [&] { b->MoveDownListData(0); },
        [&] { b->SetAvoidancePathNoOfPoints(9); },
        [&] { b->SetAvoidancePathCsMode(Builder::cs_types(0)); },
        [&] { b->SetSelectedAvoidancePathPoint(2); },
        [&] { b->SetAvoidancePathDialogMode(1); },
        [&] { b->SetAvoidancePathBAxisAnglesElement(1, 3.5); },
        [&] { b->SetAvoidancePathStartEventsPathsElement(0, 5); },
        [&] { b->SetAvoidancePathPointsElement(2, points[0]); },
        [&] { b->SetAvoidancePathFlagsCount(5); },
        [&] { b->SetAvoidancePathPointsCount(1); },
    };
    for (std::size_t k = 0; k < std::size(edits); ++k) {
        SCOPED_TRACE(k);
        const State before = StateOf(b);
        // One of the edits lengthens only the flags list, which the state does not show because it
        // stops at the list length.
        const int flags = b->GetAvoidancePathFlagsCount();
        const UNDO_PYX_mark_t mark = f.mark();
        edits[k]();
        f.undo_to(mark);
        EXPECT_EQ(StateOf(b), before);
        EXPECT_EQ(b->GetAvoidancePathFlagsCount(), flags);
    }
    // All of them in one step.
    const State before = StateOf(b);
    // Here the edits build on each other, with rows inserted, deleted and moved before single
    // elements are set, so one undo has to take back all fifteen in the right order.
    const UNDO_PYX_mark_t mark = f.mark();
    for (const auto& edit : edits)
        edit();
    f.undo_to(mark);
    EXPECT_EQ(StateOf(b), before);
}

} // namespace
