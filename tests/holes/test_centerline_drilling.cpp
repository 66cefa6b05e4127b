// Centerline drilling on a lathe: the variable-increment rows and their padded items, the codings of the
// operation's items both ways, its checks in order, the cross-hole angle over the spindle frame, the legacy-cycle
// switch, the order of its commit, and the builders a second InitCreate replaces.
#include "corvane/cutter.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "holes/CamBuilder_CenterlineDrillTurningBuilder.hpp"
#include "holes/CamBuilder_CenterlineDrillVariableIncrementBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_NcmTurningBuilder.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int ProbeCenterlineDrillTurningBuilderClassId;

// Centerline drilling whose InitCreate a test runs again.
class ProbeCenterlineDrillTurningBuilder : public CenterlineDrillTurningBuilder {
    MERROW_OM_CLASS(ProbeCenterlineDrillTurningBuilder);

public:
    // Passes the builder's own PARAM back in, so the second run reinitialises the same object for
    // the same operation. The base InitCreate is out of reach for a test body, and this public
    // wrapper is the way to it.
    void InitCreateAgain() { InitCreate(GetParamObject()); }

protected:
    ProbeCenterlineDrillTurningBuilder(int a, void* b) : CenterlineDrillTurningBuilder(a, b) {}
    void InitCreate(PARAM* param) { CenterlineDrillTurningBuilder::InitCreate(param); }
};

// Only declares Create; its body comes from the MERROW_FACTORY line below. The constructor is
// protected, so a test gets its probe here.
class ProbeCenterlineDrillTurningBuilderFactory {
public:
    static ProbeCenterlineDrillTurningBuilder* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbeCenterlineDrillTurningBuilder);
MERROW_FACTORY(ProbeCenterlineDrillTurningBuilder, (PARAM * param), (param));
// The parent is named by a string, which the compiler does not compare with the C++ base class. A
// change of base has to be made in both places.
MERROW_CLASS_SCHEMA(ProbeCenterlineDrillTurningBuilder, "VORN::CamBuilder::CenterlineDrillTurningBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// The fixture clears this environment variable before and after each test, so a test that sets it
// does not influence the next one.
const char* const kLegacyCycle = "TESKA_SHOW_LEGACY_CENTERLINE_DRILL_CYCLE_BUTTON";

// The position of the first write of that item of C; -1 for none.
int CenterlineDrillingWriteOf(const Lines& lines, int item, int from = 0)
{
    // The comma after the number keeps item 80 from matching a line about item 800 or 809. It also
    // means a call whose argument list ends at the item, such as "(C, 534)", is passed over.
    const std::string key = "(C, " + std::to_string(item) + ",";
    // The search starts at from, but the result is an index into the whole journal. A caller can
    // therefore pass the previous result plus one and compare positions directly.
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].find(key) != std::string::npos)
            return i;
    return -1;
}

// Returns the whole item at its stored length, padding included, so a comparison also checks how
// many entries a commit wrote. An empty item gives an empty vector without a read, because data()
// of an empty vector may be null.
std::vector<int> Ints(PARAM* p, int item)
{
    std::vector<int> values(static_cast<std::size_t>(p->ask_array_length(item)));
    if (!values.empty())
        p->ask_int_array(item, -1, values.data());
    return values;
}

// The counterpart of Ints for items of reals, with the same treatment of length and emptiness. It
// reads through the length call although StoreRows fills the item through the real call; the tests
// expect the same numbers back.
std::vector<double> Reals(PARAM* p, int item)
{
    std::vector<double> values(static_cast<std::size_t>(p->ask_array_length(item)));
    if (!values.empty())
        p->ask_length_array(item, -1, values.data());
    return values;
}

// With removal increment type 1 the operation checks and commits the rows of its increment list
// instead of the constant increment. Type 0 leaves the list alone.
void Variable(CB::CenterlineDrillTurningBuilder* b)
{
    b->SetRemovalIncrementType(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_removal_increment_types>(1));
}

// Members are initialised in the order they are declared: op needs g and tool, and these need f.
// Reordering them would hand make_operation pointers that are not yet set.
struct Centerline : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    CUTTER* tool = f.tool("T");
    TCDOPR* op = f.make_operation<TCDOPR>("C", g, {.tool = tool});

    Centerline()
    {
        // The limits in the checks depend on this tolerance: with t = 0.01, the literals 0.005 and
        // 0.02 in the row cases fall on the intended sides of it.
        HOST_set_length_tolerance(0.01);
        ::unsetenv(kLegacyCycle);
    }
    // Runs also when an ASSERT leaves a test early, so a variable set there does not outlive the
    // test.
    ~Centerline() override { ::unsetenv(kLegacyCycle); }

    // Passes go to item 534 and increments to item 533, each with its own length. The two may
    // differ, which the trimming test uses to store three passes beside six increments.
    void StoreRows(std::vector<int> passes, std::vector<double> increments)
    {
        op->set_int_array(534, static_cast<int>(passes.size()), passes.data());
        op->set_real_array(533, static_cast<int>(increments.size()), increments.data());
    }
    // Makes a list directly on the operation, without an operation builder around it. Nothing else
    // owns it, so the test has to call destroy.
    CB::CenterlineDrillVariableIncrementBuilder* List()
    {
        return CB::CenterlineDrillVariableIncrementBuilderFactory::Create(op);
    }
    CB::CenterlineDrillTurningBuilder* Make() { return CB::CenterlineDrillTurningBuilderFactory::Create(op); }
};

// ---- variable increments

TEST_F(Centerline, StoredRowsLoseOnlyTheZeroRowsAtTheEnd)
{
    struct Case {
        std::vector<int> passes;
        std::vector<double> increments;
        int rows;
    };
    // Trimming runs from the last row and stops at the first row with anything in it; zero rows
    // before that stay. In the third case row 6 is dropped, row 5 holds 4 passes and stops the
    // trimming, and so rows 2 to 4 survive as zeros, which gives 5 rows.
    const Case cases[] = {
        {{2, 3, 0, 0, 0, 0}, {1.0, 0.5, 0, 0, 0, 0}, 2},
        {{2, 0, 0, 0, 0, 0}, {1.0, 0, 0.5, 0, 0, 0}, 3}, // the third row's increment ends the trimming
        {{2, 0, 0, 0, 4, 0}, {1.0, 0, 0, 0, 0, 0}, 5},   // and so do passes with no increment
        {{0, 0, 0, 0, 0, 0}, {1e-11, 0, 0, 0, 0, 0}, 0}, // within 1e-10 is zero
        {{1, 2, 3}, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, 3},  // the shorter item counts
    };
    for (const Case& c : cases) {
        StoreRows(c.passes, c.increments);
        CB::CenterlineDrillVariableIncrementBuilder* list = List();
        // An ASSERT, because the loop below would otherwise ask for rows that a shorter list does
        // not have.
        ASSERT_EQ(list->GetListLength(), c.rows);
        EXPECT_EQ(list->GetNumberPassesCount(), c.rows);
        for (int row = 0; row < c.rows; ++row) {
            EXPECT_EQ(list->GetNumberPassesElement(row), c.passes[static_cast<std::size_t>(row)]);
            EXPECT_EQ(list->GetVariableIncrementElement(row), c.increments[static_cast<std::size_t>(row)]);
        }
        list->destroy();
    }
}

TEST_F(Centerline, RowsOfAnItemThatDoesNotApplyAreNotRead)
{
    // One item that does not apply is enough to empty the list, even though the other still holds
    // rows. The rows are stored after the status is changed, so the zero length comes from the
    // status and not from missing data.
    for (int item : {534, 533}) {
        Fixture::not_applicable(op, {item});
        StoreRows({2, 3, 0, 0, 0, 0}, {1.0, 0.5, 0, 0, 0, 0});
        CB::CenterlineDrillVariableIncrementBuilder* list = List();
        EXPECT_EQ(list->GetListLength(), 0) << item;
        EXPECT_EQ(list->GetNumberPassesCount(), 0) << item;
        list->destroy();
        // Puts the item's status back, so that the second round has only item 533 out of use and
        // tests it alone.
        HOST_set_item_status(op, item, -1);
    }
}

TEST_F(Centerline, RowsAreCheckedInOrderAndMustSumToSomething)
{
    HOST_set_length_tolerance(0.01);
    struct Case {
        std::vector<std::pair<int, double>> rows;
        int code;
    };
    // Rows are checked before the sum: {2, 1.0}, {1, -1.0} would sum to 1.0 but fails on its
    // second row. A row adds passes times increment, so {0, 5.0} adds nothing. In the tolerance
    // case -0.005 is above -t, and the sum -0.005 + 0.02 = 0.015 reaches t = 0.01.
    const Case cases[] = {
        {{}, 3778512},
        {{{0, 5.0}}, 3778512},
        {{{-1, 1.0}}, 3778510},
        {{{1, -1.0}}, 3778511},
        {{{-1, -1.0}}, 3778510},        // the passes of a row before its increment
        {{{2, 1.0}, {1, -1.0}}, 3778511}, // a later row still counts
        {{{1, -0.005}, {1, 0.02}}, 0},    // down to -t per row; the sum reaches t
        {{{1, 0.005}}, 3778512},          // a sum below t
        {{{3, 0.5}}, 0},
    };
    for (const Case& c : cases) {
        CB::CenterlineDrillVariableIncrementBuilder* list = List();
        for (auto [passes, increment] : c.rows)
            list->SetListData(passes, increment);
        EXPECT_EQ(list->validate_nothrow(), c.code) << c.rows.size();
        list->destroy();
    }
}

TEST_F(Centerline, ListOperationsAnswerFalseOutsideTheRows)
{
    CB::CenterlineDrillVariableIncrementBuilder* list = List();
    EXPECT_TRUE(list->SetListData(2, 1.5));
    EXPECT_TRUE(list->SetListData(4, 0.25));
    ASSERT_EQ(list->GetListLength(), 2);

    // Neither -7 occurs in the rows, so an output that was not written would show up in the
    // comparisons below.
    int passes = -7;
    double increment = -7;
    EXPECT_FALSE(list->GetListData(0, &passes, nullptr)); // one output given: stored, but false
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(list->GetListData(1, nullptr, &increment));
    EXPECT_EQ(increment, 0.25);
    EXPECT_TRUE(list->GetListData(1, &passes, &increment));
    EXPECT_EQ(passes, 4);
    // With two rows these are the nearest indices outside on either side; the length itself is not
    // a valid row.
    for (int row : {-1, 2})
        EXPECT_FALSE(list->GetListData(row, &passes, &increment)) << row;

    // Updating at the length is refused and does not append. That differs from the element setters
    // further down, which accept that index.
    EXPECT_FALSE(list->UpdateListData(2, 1, 1.0));
    EXPECT_FALSE(list->UpdateListData(-1, 1, 1.0));
    EXPECT_TRUE(list->UpdateListData(0, 5, 2.0));
    EXPECT_FALSE(list->DeleteListData(2));
    EXPECT_FALSE(list->DeleteListData(-1));
    EXPECT_TRUE(list->DeleteListData(1));
    // The buffers have room for more than the one row left after the delete. The function returns
    // the number of rows it filled in, and that row carries the updated values 5 and 2.0.
    int allPasses[4] = {};
    double allIncrements[4] = {};
    EXPECT_EQ(list->GetAllVariableIncrementData(allPasses, allIncrements), 1);
    EXPECT_EQ(allPasses[0], 5);
    EXPECT_EQ(allIncrements[0], 2.0);

    // The element setters append at the length and raise beyond it.
    list->SetNumberPassesElement(1, 3);
    EXPECT_EQ(list->GetNumberPassesCount(), 2);
    // An element setter touches only its own array. The passes now have two entries while the
    // increments still have one, so index 3 is beyond the append position and reading increment 1
    // fails as well.
    EXPECT_NE(mtest::ErrorNumber([&] { list->SetVariableIncrementElement(3, 1.0); }), 0);
    EXPECT_NE(mtest::ErrorNumber([&] { list->GetVariableIncrementElement(1); }), 0);
    list->destroy();
}

// Arrays of different lengths (a caller set one count) never read past either; a missing passes entry is 0.
TEST_F(Centerline, ArraysOfDifferentLengthsReadTheMissingPassesAsZero)
{
    CB::CenterlineDrillVariableIncrementBuilder* list = List();
    list->SetListData(2, 1.0);
    list->SetListData(3, 1.0);
    // Empties the passes and leaves both increments, so the list still has a row 1 to read
    // although no passes entry backs it.
    list->SetNumberPassesCount(0);
    int passes = -1;
    double increment = 0;
    EXPECT_TRUE(list->GetListData(1, &passes, &increment));
    EXPECT_EQ(passes, 0);
    // Both rows now count as 0 passes, so the sum is 0 * 1.0 + 0 * 1.0 = 0, below the tolerance.
    // The code is that of the sum, not of a bad row.
    EXPECT_EQ(list->validate_nothrow(), 3778512);
    // Writing row 1 first has to grow the passes array from nothing, so its count becomes 2 and
    // not 1.
    EXPECT_TRUE(list->UpdateListData(1, 4, 1.0));
    EXPECT_EQ(list->GetNumberPassesCount(), 2);
    EXPECT_EQ(list->GetNumberPassesElement(1), 4);
    list->SetNumberPassesCount(1);
    // Row 1 exists only among the increments here. The delete must still succeed and must not try
    // to remove a passes entry that is absent.
    EXPECT_TRUE(list->DeleteListData(1));
    EXPECT_EQ(list->GetListLength(), 1);
    list->destroy();
}

TEST_F(Centerline, CommitPadsSixRowsAndKeepsNoBuffer)
{
    StoreRows({2, 3, 0, 0, 0, 0}, {1.0, 0.5, 0, 0, 0, 0});
    CB::CenterlineDrillVariableIncrementBuilder* list = List();
    list->SetListData(1, 0.75);
    list->CommitTo(); // the items hold six rows from here on, so writing them again makes no block of their own
    // Taken after the first commit, so the blocks the items themselves need are already in the
    // figure and a difference can only come from the two calls that follow.
    const long before = HOST_memory_outstanding();
    // Reads the rows back from the items and replaces those in the list. If it appended, the
    // commit below would write the first rows twice.
    list->InitData();
    list->CommitTo();
    EXPECT_EQ(HOST_memory_outstanding(), before);
    EXPECT_EQ(Ints(op, 534), (std::vector<int>{2, 3, 1, 0, 0, 0}));
    EXPECT_EQ(Reals(op, 533), (std::vector<double>{1.0, 0.5, 0.75, 0, 0, 0}));

    // A seventh row lives only in the builder.
    for (int n = 0; n < 4; ++n)
        list->SetListData(1, 1.0);
    // Three rows came back from the items and four were added, which is one more than the items
    // hold.
    ASSERT_EQ(list->GetListLength(), 7);
    Lines lines = Fixture::journal_of([&] { list->CommitTo(); });
    EXPECT_EQ(Ints(op, 534), (std::vector<int>{2, 3, 1, 1, 1, 1}));
    // The values checked above show that the commit wrote the passes; this line adds that the
    // passes go before the increments.
    EXPECT_LT(CenterlineDrillingWriteOf(lines, 534), CenterlineDrillingWriteOf(lines, 533));
    list->destroy();
}

TEST_F(Centerline, CommitWritesOnlyTheItemsThatApply)
{
    CB::CenterlineDrillVariableIncrementBuilder* list = List();
    list->SetListData(1, 1.0);
    Fixture::not_applicable(op, {534});
    Lines lines = Fixture::journal_of([&] { list->CommitTo(); });
    EXPECT_EQ(CenterlineDrillingWriteOf(lines, 534), -1);
    EXPECT_EQ(Reals(op, 533), (std::vector<double>{1.0, 0, 0, 0, 0, 0}));
    // The first row is valid and the second has negative passes, so CommitTo raises the row
    // check's code. With the skip flag set below, the same rows go through without raising.
    list->SetListData(-1, 1.0);
    EXPECT_EQ(mtest::Raised([&] { list->CommitTo(); }).Number(), 3778510);
    list->SetSkipValidationOnCommit(true);
    list->CommitTo();
    list->destroy();
}

TEST_F(Centerline, NullParamRaisesWithTheClassName)
{
    auto list = mtest::Raised([] { CB::CenterlineDrillVariableIncrementBuilderFactory::Create(nullptr); });
    EXPECT_EQ(list.Number(), 3775002);
    EXPECT_EQ(list.Message(), "CenterlineDrillVariableIncrementBuilder class received no PARAM object.");
    auto operation = mtest::Raised([] { CB::CenterlineDrillTurningBuilderFactory::Create(nullptr); });
    EXPECT_EQ(operation.Number(), 3775002);
    EXPECT_EQ(operation.Message(), "CenterlineDrillTurningBuilder class received no PARAM object.");
    // This builder answers a null PARAM with -1, unlike the two above with their own number and a
    // message that names the class.
    EXPECT_EQ(mtest::ErrorNumber([] { CB::NcmTurningBuilderFactory::Create(nullptr); }), -1);

    CB::CenterlineDrillTurningBuilder* b = Make();
    // The returned string belongs to the caller and is released with SM_free. The journal name of
    // the list has a "CAM." prefix, while that of the operation builder and the error messages
    // above have none.
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CenterlineDrillTurningBuilder");
    SM_free(name);
    name = b->GetVariableIncrementBuilder()->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.CenterlineDrillVariableIncrementBuilder");
    SM_free(name);
    b->destroy();
}

// ---- the operation's items

TEST_F(Centerline, CycleAndOptionShareItem2952)
{
    struct Case {
        int stored, cycle, option, written;
    };
    // Values 0 to 5 are the cycle with option 0, and 6 to 11 are the cycle plus 6 with option 1: 8
    // reads as cycle 2, option 1, and is written as 2 + 6 = 8. Anything outside, such as 12 or -4,
    // reads as cycle 0, option 0, and is written as 0.
    const Case cases[] = {
        {6, 0, 1, 6},  {0, 0, 0, 0},  {12, 0, 0, 0}, {-4, 0, 0, 0}, {1, 1, 0, 1},  {5, 5, 0, 5},
        {7, 1, 1, 7},  {8, 2, 1, 8},  {9, 3, 1, 9},  {10, 4, 1, 10}, {11, 5, 1, 11},
    };
    for (const Case& c : cases) {
        op->set_int(2952, c.stored);
        op->set_real(725, 1.0); // cycles 1 and 2 with option 1 want a constant increment
        CB::CenterlineDrillTurningBuilder* b = Make();
        EXPECT_EQ(b->GetCycle(), c.cycle) << c.stored;
        EXPECT_EQ(b->GetOutputOption(), c.option) << c.stored;
        // Overwrites the item behind the builder's back. The commit must then write from what the
        // builder read when it was made; an item left alone would still show -99.
        op->set_int(2952, -99);
        b->commit();
        EXPECT_EQ(op->ask_int(2952), c.written) << c.stored;
        b->destroy();
    }
    // Set values outside the coding.
    CB::CenterlineDrillTurningBuilder* b = Make();
    struct Set {
        int cycle, option, written;
    };
    b->SetSkipValidationOnCommit(true);
    // A cycle outside 0 to 5 gives 0 whatever the option, so {9, 1} is not written as 15. An
    // option other than 1 counts as option 0: {3, 7} is written as plain 3.
    for (const Set& c : {Set{0, 0, 0}, Set{9, 1, 0}, Set{-1, 1, 0}, Set{3, 7, 3}, Set{6, 0, 0}}) {
        b->SetCycle(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_cycle_types>(c.cycle));
        b->SetOutputOption(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_output_option_types>(c.option));
        b->commit();
        EXPECT_EQ(op->ask_int(2952), c.written) << c.cycle << ' ' << c.option;
    }
    b->destroy();
}

TEST_F(Centerline, IntItemsReadAndWriteThroughTheirCodings)
{
    struct Case {
        // Here read is what the getter returns for the stored value, and written is what an
        // unedited commit puts back. The two differ where the item's coding is not that of the
        // builder.
        int item, stored, read, written;
        int (*get)(CB::CenterlineDrillTurningBuilder*);
    };
    // Item 2965 is inverted: 1 reads as 0, anything else as 1, so a stored 5 reads as 1 and goes
    // back as 0. Item 603 keeps 3 but turns 6 and 603 into 0. Items 2960, 2976 and 805 take a
    // nonzero value as 1, while 2962 and 2980 take only 1 as 1. Item 2503 passes through
    // unchanged.
    const Case cases[] = {
        {2965, 0, 1, 0, [](CB::CenterlineDrillTurningBuilder* b) { return int(b->GetAutoStartPosition()); }},
        {2965, 5, 1, 0, [](CB::CenterlineDrillTurningBuilder* b) { return int(b->GetAutoStartPosition()); }},
        {2965, 1, 0, 1, [](CB::CenterlineDrillTurningBuilder* b) { return int(b->GetAutoStartPosition()); }},
        {603, 603, 0, 0, [](CB::CenterlineDrillTurningBuilder* b) { return int(b->GetDepthType()); }},
        {603, 6, 0, 0, [](CB::CenterlineDrillTurningBuilder* b) { return int(b->GetDepthType()); }},
        {603, 3, 3, 3, [](CB::CenterlineDrillTurningBuilder* b) { return int(b->GetDepthType()); }},
        {2960, 7, 1, 1, [](CB::CenterlineDrillTurningBuilder* b) { return int(b->GetSpindleStop()); }},
        {2976, -2, 1, 1, [](CB::CenterlineDrillTurningBuilder* b) { return int(b->GetOffCenterTog()); }},
        {2962, 2, 0, 0, [](CB::CenterlineDrillTurningBuilder* b) { return int(b->GetRemovalIncrementType()); }},
        {2980, 1, 1, 1, [](CB::CenterlineDrillTurningBuilder* b) { return int(b->GetFinalRetractType()); }},
        {2980, 3, 0, 0, [](CB::CenterlineDrillTurningBuilder* b) { return int(b->GetFinalRetractType()); }},
        {805, 4, 1, 1, [](CB::CenterlineDrillTurningBuilder* b) { return int(b->GetBreakthroughMethod()); }},
        {2503, 4, 4, 4, [](CB::CenterlineDrillTurningBuilder* b) { return b->GetDwellFlag(); }},
    };
    for (const Case& c : cases) {
        op->set_int(c.item, c.stored);
        CB::CenterlineDrillTurningBuilder* b = Make();
        EXPECT_EQ(c.get(b), c.read) << c.item << '=' << c.stored;
        // Some of these values do not pass the checks alone; depth type 3, for one, wants a
        // cross-hole circle. The test is about the coding, so the checks are switched off.
        b->SetSkipValidationOnCommit(true);
        b->commit();
        EXPECT_EQ(op->ask_int(c.item), c.written) << c.item << '=' << c.stored;
        b->destroy();
        // Drops the operation's own value, so the next case does not start with an odd setting
        // from this one.
        op->remove_local_value(c.item);
    }
}

TEST_F(Centerline, ItemsThatDoNotApplyAreNeitherReadNorWrittenAndMakeNoBuilder)
{
    op->set_int(2965, 1);
    op->set_real(2974, 4.0);
    Fixture::not_applicable(op, {2965, 2974, 2962, 2952});
    CB::CenterlineDrillTurningBuilder* b = Make();
    EXPECT_EQ(b->GetAutoStartPosition(), 0); // the initial value, not the coding of 1
    // A value builder is made only if its item applies, so code that calls this getter has to
    // expect null.
    EXPECT_EQ(b->GetDepthBuilder(), nullptr);
    ASSERT_NE(b->GetVariableIncrementBuilder(), nullptr); // made whatever the items say
    // Type 1 and a valid row would normally send the list to items 534 and 533. Both of these
    // still apply, yet neither is written, because item 2962, which carries the type, does not
    // apply.
    b->SetRemovalIncrementType(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_removal_increment_types>(1));
    b->GetVariableIncrementBuilder()->SetListData(1, 1.0);
    Lines lines = Fixture::journal_of([&] { b->commit(); });
    for (int item : {2965, 2974, 2962, 2952, 534, 533})
        EXPECT_EQ(CenterlineDrillingWriteOf(lines, item), -1) << item;
    // Shows that the commit did run and that its writes can be found in the journal; without this,
    // the absences above would prove little.
    EXPECT_NE(CenterlineDrillingWriteOf(lines, 2960), -1);
    b->destroy();
}

TEST_F(Centerline, DwellModes)
{
    struct Case {
        int mode, unitBefore, unit, toggle, modes;
    };
    // Mode 1 is flag 1 with unit 0, and mode 2 is flag 1 with unit 1. Other values clear the flag
    // and leave the unit alone, hence unit 1 stays 1 for modes 0 and -1. The mode read back is
    // then 0, so 3 does not survive.
    const Case cases[] = {
        {1, 1, 0, 1, 1}, {2, 0, 1, 1, 2}, {0, 1, 1, 0, 0}, {3, 0, 0, 0, 0}, {-1, 1, 1, 0, 0},
    };
    CB::CenterlineDrillTurningBuilder* b = Make();
    for (const Case& c : cases) {
        b->SetDwellUnit(c.unitBefore);
        // Starts with the flag on, so the modes that turn it off have something to change.
        b->SetDwellFlag(1);
        b->SetDwellModes(c.mode);
        EXPECT_EQ(b->GetDwellUnit(), c.unit) << c.mode;
        EXPECT_EQ(b->GetDwellFlag(), c.toggle) << c.mode;
        EXPECT_EQ(b->GetDwellModes(), c.modes) << c.mode;
    }
    b->destroy();
}

// The item keeps radians in the spindle frame; the builder shows degrees in the work frame.
TEST_F(Centerline, CrossHoleAngleGoesThroughTheSpindleFrame)
{
    const double kRadian = 0.01745329251994328;
    // In this mirrored frame an angle a becomes 180 - a: the stored 30 degrees show as 150, and a
    // value of 120 is stored as 60. The identity matrix further down shows that stored 60
    // unchanged.
    HOST_set_spindle_matrix(op, HOST_MIRRORED_WORKSPACE);
    op->set_real(809, 30 * kRadian);
    CB::CenterlineDrillTurningBuilder* b = Make();
    CB::InheritableDoubleBuilder* angle = b->GetCrossHoleAngleBuilder();
    EXPECT_NEAR(angle->GetValue(), 150.0, 1e-9);
    angle->SetValue(120.0);
    b->commit();
    EXPECT_NEAR(op->ask_real(809), 60 * kRadian, 1e-12);
    b->destroy();

    HOST_set_spindle_matrix(op, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    b = Make();
    EXPECT_NEAR(b->GetCrossHoleAngleBuilder()->GetValue(), 60.0, 1e-9);
    b->destroy();
}

// ---- checks

TEST_F(Centerline, DepthChecksByDepthType)
{
    const double t = EQ_ask_length_tolerance();
    using SetUp = void (*)(CB::CenterlineDrillTurningBuilder*);
    struct Case {
        int depthType;
        SetUp setUp;
        int code;
    };
    // The depth type selects which values count. Types 0 and 4 look at the depth, 1 wants an end
    // point, 2 checks cross-hole diameter and distance, and 3 wants a circle. Type 5 checks the
    // diameter too, but under a code of its own, and type 7 ignores a negative depth.
    const Case cases[] = {
        {0, [](CB::CenterlineDrillTurningBuilder* b) { b->GetDepthBuilder()->SetValue(-1); }, 3778501},
        {4, [](CB::CenterlineDrillTurningBuilder* b) { b->GetDepthBuilder()->SetValue(-1); }, 3778501},
        {0, [](CB::CenterlineDrillTurningBuilder*) {}, 0},
        {1, [](CB::CenterlineDrillTurningBuilder*) {}, 3778502},
        {1, [](CB::CenterlineDrillTurningBuilder* b) { b->SetEndPoint(b->GetObjectTag()); }, 0},
        {2, [](CB::CenterlineDrillTurningBuilder* b) { b->GetCrossHoleDiameterBuilder()->SetValue(-1); }, 3778503},
        {2, [](CB::CenterlineDrillTurningBuilder* b) { b->GetCrossHoleDistanceBuilder()->SetValue(-1); }, 3778504},
        {3, [](CB::CenterlineDrillTurningBuilder*) {}, 3778505},
        {3, [](CB::CenterlineDrillTurningBuilder* b) { b->SetCrossHoleCircle(b->GetObjectTag()); }, 0},
        {5, [](CB::CenterlineDrillTurningBuilder* b) { b->GetCrossHoleDiameterBuilder()->SetValue(-1); }, 3778506},
        {7, [](CB::CenterlineDrillTurningBuilder* b) { b->GetDepthBuilder()->SetValue(-1); }, 0},
    };
    for (const Case& c : cases) {
        CB::CenterlineDrillTurningBuilder* b = Make();
        b->SetDepthType(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_depth_types>(c.depthType));
        c.setUp(b);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.depthType;
        b->destroy();
    }

    // Depth type 5 holds the cross-hole diameter against the tool's diameter, except for three subtypes.
    tool->set_length(1000, 10.0);
    CB::CenterlineDrillTurningBuilder* b = Make();
    b->SetDepthType(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_depth_types>(5));
    // The cross-hole may exceed the tool's diameter by up to the tolerance: with t = 0.01, 10.005
    // passes and 10.02 fails.
    b->GetCrossHoleDiameterBuilder()->SetValue(10 + t / 2);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->GetCrossHoleDiameterBuilder()->SetValue(10 + 2 * t);
    EXPECT_EQ(b->validate_nothrow(), 3778508);
    for (int subtype : {6, 8, 12}) {
        // The builder is not made again after the change, so validation has to look at the tool as
        // it is at that moment.
        CUTTER_set_subtype(tool, subtype);
        EXPECT_EQ(b->validate_nothrow(), 0) << subtype;
    }
    b->destroy();
}

TEST_F(Centerline, BreakthroughIsCheckedButForDepthTypes4And5)
{
    struct Case {
        int depthType, code;
    };
    for (auto [depthType, code] : {Case{0, 3778507}, Case{1, 3778507}, Case{3, 3778507}, Case{4, 0}, Case{5, 0}}) {
        CB::CenterlineDrillTurningBuilder* b = Make();
        b->SetDepthType(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_depth_types>(depthType));
        // The end point satisfies depth type 1 and the circle type 3. Without them those types
        // would fail on their own missing object and never show the breakthrough code.
        b->SetEndPoint(b->GetObjectTag());
        b->SetCrossHoleCircle(b->GetObjectTag());
        b->SetBreakthroughMethod(true);
        b->GetBreakthroughDistanceBuilder()->SetValue(-1);
        EXPECT_EQ(b->validate_nothrow(), code) << depthType;
        // The negative distance stays in place; with the method off it no longer counts.
        b->SetBreakthroughMethod(false);
        EXPECT_EQ(b->validate_nothrow(), 0) << depthType;
        b->destroy();
    }
}

TEST_F(Centerline, CycleStepEngageAndRetractChecksInOrder)
{
    const double t = EQ_ask_length_tolerance();
    using Edit = void (*)(CB::CenterlineDrillTurningBuilder*, double t);
    struct Case {
        const char* what;
        int cycle, option;
        Edit edit;
        int code;
    };
    // The two increment kinds and the distance are checked only for cycles 1 and 2 with option 1.
    // Step, modifiers and engage distance are checked with option 0 and cycle 0 as well. Lower
    // limits differ: a constant increment must reach t, while a step may go down to -t.
    const Case cases[] = {
        {"constant below t", 1, 1, [](CB::CenterlineDrillTurningBuilder* b, double t) {
             b->GetConstantIncrementBuilder()->SetValue(t / 2);
         }, 3778509},
        {"constant at t", 2, 1, [](CB::CenterlineDrillTurningBuilder* b, double t) {
             b->GetConstantIncrementBuilder()->SetValue(t);
         }, 0},
        {"constant, cycle 3", 3, 1, [](CB::CenterlineDrillTurningBuilder* b, double) {
             b->GetConstantIncrementBuilder()->SetValue(0);
         }, 0},
        {"constant, option 0", 1, 0, [](CB::CenterlineDrillTurningBuilder* b, double) {
             b->GetConstantIncrementBuilder()->SetValue(0);
         }, 0},
        {"variable, empty list", 1, 1, [](CB::CenterlineDrillTurningBuilder* b, double) { Variable(b); }, 3778512},
        {"variable, bad row", 2, 1, [](CB::CenterlineDrillTurningBuilder* b, double) {
             Variable(b);
             b->GetVariableIncrementBuilder()->SetListData(-1, 1.0);
         }, 3778510},
        {"distance, cycle 1", 1, 1, [](CB::CenterlineDrillTurningBuilder* b, double) {
             b->GetConstantIncrementBuilder()->SetValue(1);
             // A bad distance has a different code for cycle 1 than for cycle 2 below, so the
             // cycle decides which one is reported.
             b->GetDistanceBuilder()->SetValue(-1);
         }, 3778514},
        {"distance, cycle 2", 2, 1, [](CB::CenterlineDrillTurningBuilder* b, double) {
             Variable(b);
             b->GetVariableIncrementBuilder()->SetListData(1, 1.0);
             b->GetDistanceBuilder()->SetValue(-1);
         }, 3778513},
        {"distance, option 0", 2, 0, [](CB::CenterlineDrillTurningBuilder* b, double) {
             b->GetDistanceBuilder()->SetValue(-1);
         }, 0},
        {"step", 0, 0, [](CB::CenterlineDrillTurningBuilder* b, double) { b->GetStepBuilder()->SetValue(-1); },
         3778515},
        {"step at -t", 0, 0, [](CB::CenterlineDrillTurningBuilder* b, double t) {
             b->GetStepBuilder()->SetValue(-t);
         }, 0},
        {"modifier 1", 0, 0, [](CB::CenterlineDrillTurningBuilder* b, double) {
             b->GetStepModifier1Builder()->SetValue(-1);
         }, 3778516},
        {"modifier 2", 0, 0, [](CB::CenterlineDrillTurningBuilder* b, double) {
             b->GetStepModifier2Builder()->SetValue(-1);
         }, 3778517},
        {"engage", 0, 0, [](CB::CenterlineDrillTurningBuilder* b, double) {
             b->GetEngageDistanceBuilder()->SetValue(-1);
         }, 3778518},
        {"final retract", 0, 1, [](CB::CenterlineDrillTurningBuilder* b, double) {
             // The final retract distance counts only with option 1 and retract type 1, so this
             // case sets the type as well as the distance.
             b->SetFinalRetractType(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_final_retract_types>(1));
             b->GetFinalRetractDistanceBuilder()->SetValue(-1);
         }, 3778519},
    };
    for (const Case& c : cases) {
        CB::CenterlineDrillTurningBuilder* b = Make();
        b->SetCycle(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_cycle_types>(c.cycle));
        b->SetOutputOption(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_output_option_types>(c.option));
        // Gives a valid constant increment before the edit, so that a case fails only through what
        // it changes itself.
        b->GetConstantIncrementBuilder()->SetValue(1);
        c.edit(b, t);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.what;
        b->destroy();
    }
}

// The base's retract distance counts only without option 1; inherited, so the base's own check passes it.
TEST_F(Centerline, BaseRetractDistanceCountsOnlyWithoutOption1)
{
    // Set on the group, not on the operation, so the builder inherits the negative distance
    // instead of holding its own.
    g->set_length(5204, -1.0);
    CB::CenterlineDrillTurningBuilder* b = Make();
    EXPECT_EQ(b->validate_nothrow(), 3778519);
    b->SetOutputOption(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_output_option_types>(1));
    EXPECT_EQ(b->validate_nothrow(), 0); // final retract type 0: done
    b->SetFinalRetractType(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_final_retract_types>(1));
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->GetFinalRetractDistanceBuilder()->SetValue(-1);
    // The same code as for the base's distance above: 3778519 covers both retract distances, and
    // the output option decides which one is looked at.
    EXPECT_EQ(b->validate_nothrow(), 3778519);
    b->destroy();
}

// ---- commit

TEST_F(Centerline, RemovalIncrementTypeDecidesWhetherTheListGoes)
{
    CB::CenterlineDrillTurningBuilder* b = Make();
    b->SetCycle(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_cycle_types>(1));
    b->SetOutputOption(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_output_option_types>(1));
    b->GetConstantIncrementBuilder()->SetValue(1);
    CB::CenterlineDrillVariableIncrementBuilder* list = b->GetVariableIncrementBuilder();
    list->SetListData(-1, 1.0); // invalid, and neither checked nor written with constant increments
    EXPECT_EQ(b->validate_nothrow(), 0);
    Lines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(op->ask_int(2962), 0);
    EXPECT_EQ(CenterlineDrillingWriteOf(lines, 534), -1);
    EXPECT_EQ(CenterlineDrillingWriteOf(lines, 533), -1);

    // Repairs the bad row to 2 passes of 1.0, which is the row the commit is expected to write.
    list->UpdateListData(0, 2, 1.0);
    b->SetRemovalIncrementType(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_removal_increment_types>(1));
    b->SetSkipValidationOnCommit(true);
    lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(op->ask_int(2962), 1);
    const int removal = CenterlineDrillingWriteOf(lines, 2962);
    // Needed for the comparisons below: if 2962 were missing, its position would be -1 and any
    // later write would seem to follow it.
    EXPECT_GE(removal, 0);
    EXPECT_GT(CenterlineDrillingWriteOf(lines, 534), removal);
    EXPECT_GT(CenterlineDrillingWriteOf(lines, 533), CenterlineDrillingWriteOf(lines, 534));
    EXPECT_LT(CenterlineDrillingWriteOf(lines, 533), CenterlineDrillingWriteOf(lines, 725));
    EXPECT_TRUE(list->CanSkipValidationOnCommit()); // the operation's flag at entry
    EXPECT_EQ(Ints(op, 534), (std::vector<int>{2, 0, 0, 0, 0, 0}));
    b->destroy();
}

TEST_F(Centerline, CommitFollowsTheTableAndWritesTheRetractDistanceAgainLast)
{
    // Value builders write what they hold: a local value each.
    for (int item : {800, 2501, 2974, 807, 808, 809, 806, 2977, 725, 2632, 2981, 2963, 2986, 2987, 2988, 2950, 2957,
                     5204})
        op->set_real(item, 1.0);
    CB::CenterlineDrillTurningBuilder* b = Make();
    Lines lines = Fixture::journal_of([&] { b->commit(); });
    const int firstRetract = CenterlineDrillingWriteOf(lines, 5204);
    const std::vector<int> order = {800, 2503, 2502, 2501, 2960, 2965, 2970, 603, 2974, 2973, 807, 808, 809, 810,
                                    805, 806, 2976, 2977, 2978, 2962, 725, 2632, 2980, 2981, 2963, 2986, 2987,
                                    2988, 2952, 2950, 2957};
    // The base writes 5204 before the operation's own items, so the walk through the table starts
    // there.
    int at = firstRetract;
    for (int item : order) {
        // Looks only past the previous item's write, so an earlier write of the same item is not
        // taken for the one in the table.
        const int write = CenterlineDrillingWriteOf(lines, item, at + 1);
        EXPECT_GT(write, at) << item;
        // A missing item returns -1. Keeping the larger position lets the rest of the order still
        // be checked from the last item found.
        at = std::max(at, write);
    }
    EXPECT_GT(CenterlineDrillingWriteOf(lines, 5204, at + 1), at); // once more, last
    EXPECT_NE(CenterlineDrillingWriteOf(lines, 2694), -1);
    b->destroy();
}

TEST_F(Centerline, CommitWithoutEditsKeepsACanonicalOperation)
{
    // Item 2952 holds 8, which is cycle 2 with option 1. This and the values below are ones the
    // builder writes back in the same form; a stored 12, for instance, would come back as 0 and
    // spoil the comparison.
    op->set_int(2952, 8);
    op->set_int(2965, 1);
    op->set_int(603, 2);
    op->set_int(2962, 1);
    op->set_int(2980, 1);
    op->set_real(2974, 3.5);
    op->set_real(809, 0.25);
    StoreRows({2, 1, 0, 0, 0, 0}, {1.0, 0.5, 0, 0, 0, 0});
    CB::CenterlineDrillTurningBuilder* b = Make();
    b->SetSkipValidationOnCommit(true);
    b->commit(); // the base's framework items settle
    const std::string before = HOST_param_text(op, nullptr);
    b->commit();
    EXPECT_EQ(HOST_param_text(op, nullptr), before);

    // Edits and a commit undone to a mark leave the operation as it was.
    auto mark = f.mark();
    b->SetCycle(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_cycle_types>(4));
    b->GetVariableIncrementBuilder()->SetListData(3, 0.1);
    b->GetDepthBuilder()->SetValue(9.0);
    b->commit();
    EXPECT_NE(HOST_param_text(op, nullptr), before);
    f.undo_to(mark);
    EXPECT_EQ(HOST_param_text(op, nullptr), before);
    // The undo reaches the builder's own state as well as the operation's items: the cycle is 2
    // again, not 4, and the third row is gone from the list.
    EXPECT_EQ(b->GetCycle(), 2);
    EXPECT_EQ(b->GetVariableIncrementBuilder()->GetListLength(), 2);
    b->destroy();
}

// ---- the legacy cycle and the use-machine flag

TEST_F(Centerline, LegacyCycleVariableSetsTheUseMachineFlag)
{
    // The stored value says no, so a true flag below can only come from the environment variable.
    op->set_int(2694, 0);
    ::setenv(kLegacyCycle, "", 1); // defined is enough
    CB::ProbeCenterlineDrillTurningBuilder* b = CB::ProbeCenterlineDrillTurningBuilderFactory::Create(op);
    EXPECT_TRUE(b->GetMachUseMachine());
    b->SetSkipValidationOnCommit(true);
    b->commit();
    EXPECT_EQ(op->ask_int(2694), 1);

    ::unsetenv(kLegacyCycle);
    // Item 2694 holds 1 after the commit, yet the flag turns false: for this operation it follows
    // the variable at the time of InitCreate, not the stored value.
    b->InitCreateAgain(); // asked anew
    EXPECT_FALSE(b->GetMachUseMachine());
    b->commit();
    EXPECT_EQ(op->ask_int(2694), 0);
    b->destroy();

    // Where 2694 does not apply, the flag is neither taken from the variable nor written.
    ::setenv(kLegacyCycle, "1", 1);
    Fixture::not_applicable(op, {2694});
    b = CB::ProbeCenterlineDrillTurningBuilderFactory::Create(op);
    EXPECT_FALSE(b->GetMachUseMachine());
    Lines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(CenterlineDrillingWriteOf(lines, 2694), -1);
    b->destroy();
}

// ---- a second InitCreate

// The non-cutting moves and the increment list a second InitCreate replaces stay usable while the operation
// builder lives and go with it, once, also after an undo has put them back.
TEST_F(Centerline, ReplacedSubBuildersLiveUntilTheBuilderGoes)
{
    // What the core makes on first use, and the items a commit stores.
    CB::CenterlineDrillTurningBuilder* first = CB::CenterlineDrillTurningBuilderFactory::Create(op);
    first->SetSkipValidationOnCommit(true);
    first->commit();
    first->destroy();
    // Both figures are taken after a complete create, commit and destroy, so what the first use
    // leaves behind for good is not counted against the probe.
    const int objects = HOST_live_object_count();
    const long memory = HOST_memory_outstanding();

    CB::ProbeCenterlineDrillTurningBuilder* b = CB::ProbeCenterlineDrillTurningBuilderFactory::Create(op);
    CB::NcmSubopBuilder* oldMoves = b->GetNonCuttingBuilder();
    CB::CenterlineDrillVariableIncrementBuilder* oldList = b->GetVariableIncrementBuilder();
    ASSERT_NE(oldMoves, nullptr);
    b->InitCreateAgain();
    // The replaced builders are still alive at this point, so a new one cannot happen to have the
    // same address and the pointer comparison is meaningful.
    EXPECT_NE(b->GetNonCuttingBuilder(), oldMoves);
    EXPECT_NE(b->GetVariableIncrementBuilder(), oldList);
    // Both still work; only the new list is committed.
    oldList->SetListData(7, 7.0);
    EXPECT_EQ(oldList->GetListLength(), 1);
    EXPECT_EQ(oldMoves->GetParamObject(), op);
    b->GetVariableIncrementBuilder()->SetListData(2, 1.0);
    b->SetRemovalIncrementType(static_cast<JA_CENTERLINE_DRILL_TURNING_BUILDER_removal_increment_types>(1));
    b->SetSkipValidationOnCommit(true);
    b->commit();
    // The row comes from the new list. Had the old list been committed, its 7 passes would stand
    // here.
    EXPECT_EQ(Ints(op, 534), (std::vector<int>{2, 0, 0, 0, 0, 0}));
    b->destroy();
    // Back at the earlier count, so destroy has taken the replaced builders along with the current
    // ones.
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(HOST_memory_outstanding(), memory);

    // Undone to a mark before one or two further calls: the old ones are back in their slots; nothing goes twice.
    for (int calls : {1, 2}) {
        b = CB::ProbeCenterlineDrillTurningBuilderFactory::Create(op);
        oldMoves = b->GetNonCuttingBuilder();
        oldList = b->GetVariableIncrementBuilder();
        // Set after the builder is made, so the undo takes back the InitCreate calls and not the
        // builder itself.
        auto mark = f.mark();
        for (int n = 0; n < calls; ++n)
            b->InitCreateAgain();
        f.undo_to(mark);
        EXPECT_EQ(b->GetNonCuttingBuilder(), oldMoves) << calls;
        EXPECT_EQ(b->GetVariableIncrementBuilder(), oldList) << calls;
        // Replaces the old builders a second time after the undo brought them back. They have now
        // been set aside twice, but destroy must release them once.
        b->InitCreateAgain(); // retired again
        b->destroy();
        EXPECT_EQ(HOST_live_object_count(), objects) << calls;
    }
}

} // namespace
