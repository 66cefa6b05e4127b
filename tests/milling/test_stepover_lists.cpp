// Stepover lists: the rows of multiple stepovers and the stock left after each wire-EDM pass, read
// from their items, edited, checked and written back whole.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "milling/CamBuilder_StockPerPassBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <climits>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using Row = std::tuple<int, double, int>;

// Builds the journal's form of an array: entries separated by a comma and a space inside square
// brackets, so {"1", "0"} gives "[1, 0]" and an empty vector gives "[]". It saves spelling out the
// 29-entry arrays a stock commit writes.
std::string Join(const std::vector<std::string>& items)
{
    std::string s = "[";
    for (std::size_t k = 0; k < items.size(); ++k)
        s += (k ? ", " : "") + items[k];
    return s + "]";
}

// Scene for the multiple stepover tests: operation O inside group G. The group matters, because
// whether a distance can be inherited depends on the operation having a parent.
struct Multiple : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* op = f.operation("O", g);

    // Writes item 275 (passes per row) and item 1690 (distance and intent per row) straight to the
    // operation, past any builder. The two lengths are taken separately so that a test can make
    // them differ. Intents carry no length of their own, so they need at least as many entries as
    // distances.
    void Store(std::vector<int> passes, std::vector<double> distances, std::vector<int> intents)
    {
        op->set_int_array(275, static_cast<int>(passes.size()), passes.data());
        op->set_tool_dep_real_array(1690, static_cast<int>(distances.size()), distances.data(), intents.data());
    }
    // A list reads the items when it is created, so call Store first. Each call makes another list
    // over the same operation.
    CB::MultipleStepoverBuilder* Create(bool intents = true)
    {
        return CB::MultipleStepoverBuilderFactory::Create(op, 275, 1690, intents);
    }
    // Reads the list back through GetItem, and expects each row below GetItemsNumber to be
    // answered with true.
    static std::vector<Row> Rows(CB::MultipleStepoverBuilder* list)
    {
        std::vector<Row> rows;
        for (int row = 0; row < list->GetItemsNumber(); ++row) {
            Row r;
            EXPECT_TRUE(list->GetItem(row, &std::get<0>(r), &std::get<1>(r), &std::get<2>(r)));
            rows.push_back(r);
        }
        return rows;
    }
};

TEST_F(Multiple, ShowsTheUsedRowsAndWritesEveryRowBackPadded)
{
    // Ten stored rows, of which the last seven are empty. The second row's intent is stored as 4
    // and shows in the list as 1; the commit below turns that 1 back into 4.
    Store({2, 3, 1, 0, 0, 0, 0, 0, 0, 0}, {1.5, 50, 0.5, 0, 0, 0, 0, 0, 0, 0}, {0, 4, 0, 0, 0, 0, 0, 0, 0, 0});
    CB::MultipleStepoverBuilder* list = Create();
    EXPECT_EQ(Rows(list), (std::vector<Row>{{2, 1.5, 0}, {3, 50.0, 1}, {1, 0.5, 0}}));
    // The maximum is the length of the stored items, not the number of rows shown. The commit pads
    // up to it, which is why three rows go back as ten.
    EXPECT_EQ(list->GetMaximumCount(), 10);
    EXPECT_EQ(list->GetMinimumCount(), 1);
    // This counts rows, not passes: the passes add up to 2 + 3 + 1 = 6, yet the answer is 3.
    EXPECT_EQ(list->GetNumberOfStepovers(), 3);
    EXPECT_EQ(list->validate_nothrow(), 0);
    EXPECT_EQ(Fixture::journal_of([&] { list->CommitTo(); }),
              (Lines{"set_int_array(O, 275, [2, 3, 1, 0, 0, 0, 0, 0, 0, 0])",
                     "set_tool_dep_real_array(O, 1690, [1.5, 50, 0.5, 0, 0, 0, 0, 0, 0, 0], [0, 4, 0, 0, 0, 0, 0, 0, 0, "
                     "0])"}));

    // Without intents, every distance is absolute both ways.
    CB::MultipleStepoverBuilder* plain = Create(false);
    EXPECT_FALSE(plain->IsIntentAvailable());
    // The stored intent of this row is 4, but a list made without intents shows 0 for it.
    EXPECT_EQ(std::get<2>(Rows(plain)[1]), 0);
    // Lowering the maximum to the number of rows removes the padding, so the commit shortens both
    // items from ten entries to three. The intent 4 of the second row is overwritten with 0 on the
    // way.
    plain->SetMaximumCount(3);
    EXPECT_EQ(Fixture::journal_of([&] { plain->CommitTo(); }),
              (Lines{"set_int_array(O, 275, [2, 3, 1])", "set_tool_dep_real_array(O, 1690, [1.5, 50, 0.5], [0, 0, 0])"}));
}

// Reading drops rows from the end while their pass count is 0 and their distance is within 1e-10,
// and stops at the minimum count of 1. For passes {0, 2, 0} with distances {0, 1, 1e-11} the last
// row goes and the second, with 2 passes, ends the trimming: two rows.
TEST_F(Multiple, TrailingEmptyRowsGoButTheMinimumStays)
{
    struct Case {
        std::vector<int> passes;
        std::vector<double> distances;
        std::size_t rows;
    } const cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 1},             // the first row stays, empty
        {{0, 2, 0}, {0, 1, 1e-11}, 2},         // an empty row before a used one stays
        {{0, 0, 0}, {0, 0, 1e-9}, 3},          // a distance beyond 1e-10 is a used row
        {{1, 0, 0, 0}, {0.5, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        // Each case overwrites both items at equal length, and a new list then reads them, so the
        // cases need no reset in between.
        Store(c.passes, c.distances, std::vector<int>(c.passes.size(), 0));
        CB::MultipleStepoverBuilder* list = Create();
        // The message shows the row count and last distance, which together tell the four cases
        // apart.
        EXPECT_EQ(Rows(list).size(), c.rows) << c.passes.size() << " " << c.distances.back();
        // Trimming shortens the rows shown but not the maximum, so a commit still covers each
        // stored entry.
        EXPECT_EQ(list->GetMaximumCount(), static_cast<int>(c.passes.size()));
    }
}

TEST_F(Multiple, ItemsOfDifferentLengthsOrNoneGiveAnEmptyList)
{
    // Two pass counts against one distance: the rows cannot be paired, so nothing is read and the
    // maximum becomes 0.
    Store({1, 2}, {1.0}, {0});
    CB::MultipleStepoverBuilder* list = Create();
    EXPECT_EQ(list->GetItemsNumber(), 0);
    EXPECT_EQ(list->GetMaximumCount(), 0);
    // No rows, with the minimum still at 1, is one too few: 3776500. The row added next goes in
    // although the maximum is 0, and validation then reports one too many: 3776501. Adding does
    // not enforce the limits; the check does.
    EXPECT_EQ(list->validate_nothrow(), 3776500);
    list->AddNewItem(-1, 1, 1.0, 0);
    EXPECT_EQ(list->validate_nothrow(), 3776501);

    // An operation on which neither item was stored differs from one with uneven items: the list
    // is empty in both cases, but here the maximum is 100 and rows can be added within the limits.
    OPR* fresh = f.operation("P", g);
    CB::MultipleStepoverBuilder* none = CB::MultipleStepoverBuilderFactory::Create(fresh, 275, 1690);
    EXPECT_EQ(none->GetItemsNumber(), 0);
    EXPECT_EQ(none->GetMaximumCount(), 100);
    EXPECT_EQ(none->validate_nothrow(), 3776500);
    // With the minimum at 0 an empty list passes the check.
    none->SetMinimumCount(0);
    EXPECT_EQ(none->validate_nothrow(), 0);

    EXPECT_EQ(mtest::Raised([&] { CB::MultipleStepoverBuilderFactory::Create(nullptr, 275, 1690); }).Message(),
              "MultipleStepoverBuilder class received no PARAM object.");
}

// Runs each edit on the same three-row list and compares both the answer and the rows. The answer
// is not simply whether something changed: deleting row 3 of rows 0 to 2 answers true and removes
// nothing, while deleting row -1 answers false.
TEST_F(Multiple, RowEditsAnswerWhetherTheyApplyAndChangeNothingWhenNot)
{
    Store({1, 2, 3}, {1, 2, 3}, {0, 0, 0});
    CB::MultipleStepoverBuilder* list = Create();
    const std::vector<Row> start = {{1, 1.0, 0}, {2, 2.0, 0}, {3, 3.0, 0}};
    struct Case {
        const char* what;
        // A plain function pointer, so the generic lambdas in the table convert to it only as long
        // as they capture nothing.
        bool (*edit)(CB::MultipleStepoverBuilder*);
        bool answer;
        std::vector<Row> rows;
    } const cases[] = {
        {"add first", [](auto* l) { return l->AddNewItem(0, 9, 9.0, 1); }, true,
         {{9, 9.0, 1}, {1, 1.0, 0}, {2, 2.0, 0}, {3, 3.0, 0}}},
        {"add in the middle", [](auto* l) { return l->AddNewItem(2, 9, 9.0, 1); }, true,
         {{1, 1.0, 0}, {2, 2.0, 0}, {9, 9.0, 1}, {3, 3.0, 0}}},
        {"add before -1 appends", [](auto* l) { return l->AddNewItem(-1, 9, 9.0, 1); }, true,
         {{1, 1.0, 0}, {2, 2.0, 0}, {3, 3.0, 0}, {9, 9.0, 1}}},
        {"add past the end appends", [](auto* l) { return l->AddNewItem(7, 9, 9.0, 1); }, true,
         {{1, 1.0, 0}, {2, 2.0, 0}, {3, 3.0, 0}, {9, 9.0, 1}}},
        {"modify", [](auto* l) { return l->ModifyItem(1, 5, 5.0, 1); }, true, {{1, 1.0, 0}, {5, 5.0, 1}, {3, 3.0, 0}}},
        {"modify past the end", [](auto* l) { return l->ModifyItem(3, 5, 5.0, 1); }, false, start},
        {"modify before the start", [](auto* l) { return l->ModifyItem(-1, 5, 5.0, 1); }, false, start},
        {"delete", [](auto* l) { return l->DeleteItem(1); }, true, {{1, 1.0, 0}, {3, 3.0, 0}}},
        {"delete past the end removes nothing", [](auto* l) { return l->DeleteItem(3); }, true, start},
        {"delete a negative row", [](auto* l) { return l->DeleteItem(-1); }, false, start},
        {"move up", [](auto* l) { return l->MoveUpItem(2); }, true, {{1, 1.0, 0}, {3, 3.0, 0}, {2, 2.0, 0}}},
        {"move the first up", [](auto* l) { return l->MoveUpItem(0); }, false, start},
        {"move down", [](auto* l) { return l->MoveDownItem(0); }, true, {{2, 2.0, 0}, {1, 1.0, 0}, {3, 3.0, 0}}},
        {"move the last down", [](auto* l) { return l->MoveDownItem(2); }, false, start},
        {"move past the end up", [](auto* l) { return l->MoveUpItem(3); }, false, start},
    };
    for (const Case& c : cases) {
        // The mark and the undo bring the list back to its three starting rows, so the cases do
        // not build on each other. The comparison after the undo also proves that each edit can be
        // undone.
        UNDO_PYX_mark_t m = f.mark();
        EXPECT_EQ(c.edit(list), c.answer) << c.what;
        EXPECT_EQ(Rows(list), c.rows) << c.what;
        f.undo_to(m);
        EXPECT_EQ(Rows(list), start) << c.what;
    }
    int passes = 0;
    double distance = 0;
    int intent = 0;
    // Row 3 is one past the last of three rows, so it is refused, as ModifyItem refuses it.
    EXPECT_FALSE(list->GetItem(3, &passes, &distance, &intent));

    // An empty list deletes nothing.
    OPR* fresh = f.operation("P", g);
    CB::MultipleStepoverBuilder* empty = CB::MultipleStepoverBuilderFactory::Create(fresh, 275, 1690);
    // The answer differs from the three-row list, where deleting past the end answers true: with
    // no rows at all it is false.
    EXPECT_FALSE(empty->DeleteItem(0));
    // Row 3 lies past the end of an empty list, so the new row is appended and becomes row 0.
    EXPECT_TRUE(empty->AddNewItem(3, 1, 1.0, 0));
    EXPECT_EQ(Rows(empty), (std::vector<Row>{{1, 1.0, 0}}));
}

// Traced by pass count: the stored rows 1, 2 become 3, 1, 2 by the insert, 3, 2, 1 by the move, 3,
// 2 by the first delete and 2 by the last. Passes and distance must travel together, and neither
// the stored intent 4 nor the given 1 may show.
TEST_F(Multiple, WithoutIntentsRowsStillMoveAndGoWhole)
{
    Store({1, 2}, {1, 2}, {4, 4});
    CB::MultipleStepoverBuilder* list = Create(false);
    list->AddNewItem(0, 3, 3.0, 1);
    EXPECT_TRUE(list->MoveDownItem(1));
    EXPECT_TRUE(list->DeleteItem(2));
    EXPECT_TRUE(list->DeleteItem(0));
    EXPECT_EQ(Rows(list), (std::vector<Row>{{2, 2.0, 0}}));
}

TEST_F(Multiple, DistanceInheritsOnlyFromAGroup)
{
    CB::MultipleStepoverBuilder* list = Create();
    EXPECT_TRUE(list->IsDistanceInheritable());
    // Operation P is made without a parent, so there is nothing its distance could come from.
    CB::MultipleStepoverBuilder* root = CB::MultipleStepoverBuilderFactory::Create(f.operation("P", nullptr), 275, 1690);
    EXPECT_FALSE(root->IsDistanceInheritable());
}

TEST_F(Multiple, SettersAreUndone)
{
    Store({1, 2}, {1, 2}, {0, 0});
    CB::MultipleStepoverBuilder* list = Create();
    UNDO_PYX_mark_t m = f.mark();
    list->SetMaximumCount(7);
    list->SetMinimumCount(0);
    list->SetSelectedItem(1);
    // The commit after the setters writes both items at the new maximum of 7 entries. The undo
    // must therefore restore the operation as well as the list, which the last check sees as a
    // length of 2.
    list->CommitTo();
    f.undo_to(m);
    EXPECT_EQ(list->GetMaximumCount(), 2);
    EXPECT_EQ(list->GetMinimumCount(), 1);
    EXPECT_EQ(list->GetSelectedItem(), 0);
    EXPECT_EQ(op->ask_tag_array_count(275), 2);
}

// A refresh reads the items again, as at creation: a commit after it writes the rows the items hold now, not
// those read before over them. The row limit an owner set stays; undo puts the rows read before back.
TEST_F(Multiple, RefreshReadsTheRowsAgain)
{
    Store({2, 3, 0, 0}, {1.5, 0.5, 0, 0}, {0, 0, 0, 0});
    CB::MultipleStepoverBuilder* list = Create();
    // Deliberately larger than the stored length of 4, so the test can tell a limit that was kept
    // from one read again.
    list->SetMaximumCount(6);
    Store({4, 0, 0, 0}, {2.5, 0, 0, 0}, {4, 0, 0, 0}); // written by another builder since
    // Set after the items were rewritten, so the undo takes back the refresh and the commit but
    // leaves the new items in place. The list then shows its old rows over items that hold others.
    const UNDO_PYX_mark_t mark = f.mark();
    list->UpdateData();
    EXPECT_EQ(Rows(list), (std::vector<Row>{{4, 2.5, 1}}));
    EXPECT_EQ(list->GetMaximumCount(), 6);
    // The three-pass row read at creation must not reappear: one row is written, followed by five
    // empty ones up to the limit of 6. The intent shown as 1 goes out as 4.
    EXPECT_EQ(Fixture::journal_of([&] { list->CommitTo(); }),
              (Lines{"set_int_array(O, 275, [4, 0, 0, 0, 0, 0])",
                     "set_tool_dep_real_array(O, 1690, [2.5, 0, 0, 0, 0, 0], [4, 0, 0, 0, 0, 0])"}));
    f.undo_to(mark);
    EXPECT_EQ(Rows(list), (std::vector<Row>{{2, 1.5, 0}, {3, 0.5, 0}}));

    // Items of different lengths leave it empty, as they do a new list.
    op->set_int_array(275, 2, std::vector<int>{1, 1}.data());
    // Item 275 now has two entries and item 1690 still has four. The rows go, but the limit stays
    // at 6, where a list newly created over uneven items would start with 0.
    list->UpdateData();
    EXPECT_EQ(list->GetItemsNumber(), 0);
    EXPECT_EQ(list->GetMaximumCount(), 6);
}

// ---- stock per pass

struct StockPerPass : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    // A wire operation is needed here because the number of passes comes from its wire pass
    // counts, which the tests set through HOST_set_wire_passes.
    WEOP* op = f.make_operation<WEOP>("W", g);

    // Length item 1000 is where the list takes its tool diameter from. With 10.0, one pass may
    // take off 10 and new or padding entries step by 5.
    void SetUp() override { op->set_length(1000, 10.0); }

    // Stores one pass and intent 0 per increment, so both items have the same length. A test that
    // needs uneven items must write one of them itself afterwards.
    void Store(std::vector<double> increments)
    {
        std::vector<int> passes(increments.size(), 1);
        op->set_int_array(275, static_cast<int>(passes.size()), passes.data());
        op->set_tool_dep_real_array(1690, static_cast<int>(increments.size()), increments.data(),
                                    std::vector<int>(increments.size(), 0).data());
    }
    CB::StockPerPassBuilder* Create() { return CB::StockPerPassBuilderFactory::Create(op, 275, 1690); }
    // Collects the running totals the list shows, not the increments stored in item 1690.
    static std::vector<double> Stock(CB::StockPerPassBuilder* list)
    {
        std::vector<double> stock;
        for (int k = 0; k < list->GetStockCount(); ++k)
            stock.push_back(list->GetStockElement(k));
        return stock;
    }
};

TEST_F(StockPerPass, IncrementsReadAsRunningStockAndWriteBackPadded)
{
    // The list reads rough plus finish minus one passes, here 3 + 1 - 1 = 3.
    HOST_set_wire_passes(op, 3, 1);
    Store({0.5, 0.3, 0.2});
    CB::StockPerPassBuilder* list = Create();
    // Each entry is the sum of the increments so far: 0.5, then 0.5 + 0.3 = 0.8, then 0.8 + 0.2 =
    // 1.0. The count is asserted first because reading an entry past the end raises an error.
    ASSERT_EQ(list->GetStockCount(), 3);
    EXPECT_DOUBLE_EQ(list->GetStockElement(0), 0.5);
    EXPECT_DOUBLE_EQ(list->GetStockElement(1), 0.8);
    EXPECT_DOUBLE_EQ(list->GetStockElement(2), 1.0);
    EXPECT_DOUBLE_EQ(list->GetToolDiameter(), 10.0);
    EXPECT_EQ(list->GetMaximumCount(), 29);
    EXPECT_EQ(list->GetMinimumCount(), 0);

    // The expected commit has 29 entries, the maximum. Rows beyond the three used ones carry 0
    // passes, intent 0 and an increment of 5, half the tool diameter of 10. The used rows go back
    // as differences between neighbouring totals, such as 0.8 - 0.5 = 0.3.
    std::vector<std::string> passes(29, "0"), increments(29, "5"), intents(29, "0");
    for (int k = 0; k < 3; ++k)
        passes[static_cast<std::size_t>(k)] = "1";
    increments[0] = "0.5";
    increments[1] = "0.3";
    increments[2] = "0.2";
    EXPECT_EQ(Fixture::journal_of([&] { list->CommitTo(); }),
              (Lines{"set_int_array(W, 275, " + Join(passes) + ")",
                     "set_tool_dep_real_array(W, 1690, " + Join(increments) + ", " + Join(intents) + ")"}));
}

// The entries read are the smaller of two numbers: rough plus finish minus one, raised to at least
// one, and the increments held. Counts 2 and 2 give three of four increments, while 5 and 1 give
// five passes but just the two increments there are. Above 30 passes the list stays empty with a
// maximum of 0.
TEST_F(StockPerPass, PassesComeFromTheOperationAndNeverReadPastTheIncrements)
{
    struct Case {
        int rough, finish;
        std::vector<double> increments;
        std::vector<double> stock;
        int maximum;
    } const cases[] = {
        {1, 0, {0.5, 0.3}, {0.5}, 29},                // one pass
        {0, 0, {0.5, 0.3}, {0.5}, 29},                // fewer than one count as one
        {2, 2, {0.5, 0.3, 0.2, 0.1}, {0.5, 0.8, 1.0}, 29},
        {5, 1, {0.5, 0.25}, {0.5, 0.75}, 29},         // five passes, two increments held
        {4, 0, {}, {}, 29},
        {20, 12, {1, 1, 1}, {}, 0},                   // more than 30 passes: nothing is read
        {INT_MAX, INT_MAX, {1, 1, 1}, {}, 0},         // stored counts at the ends of the int range: no overflow
        {INT_MIN, INT_MIN, {0.5, 0.3}, {0.5}, 29},
    };
    for (const Case& c : cases) {
        HOST_set_wire_passes(op, c.rough, c.finish);
        Store(c.increments);
        CB::StockPerPassBuilder* list = Create();
        EXPECT_EQ(Stock(list), c.stock) << c.rough << " " << c.finish;
        EXPECT_EQ(list->GetMaximumCount(), c.maximum) << c.rough << " " << c.finish;
    }

    // Thirty passes are read, but the list may hold only 29.
    HOST_set_wire_passes(op, 31, 0);
    // 31 + 0 - 1 = 30 passes are still accepted for reading, which leaves the list one entry over
    // its own maximum of 29. The entries are kept and validation reports it.
    Store(std::vector<double>(30, 0.1));
    CB::StockPerPassBuilder* thirty = Create();
    EXPECT_EQ(thirty->GetStockCount(), 30);
    EXPECT_EQ(thirty->validate_nothrow(), 3776501);

    // Items of different lengths leave the list empty.
    op->set_int_array(275, 1, std::vector<int>{1}.data());
    // One pass count against thirty increments. Beyond the empty list and the maximum of 0, the
    // tool diameter stays 0 as well, though the operation still holds 10.
    CB::StockPerPassBuilder* uneven = Create();
    EXPECT_EQ(uneven->GetStockCount(), 0);
    EXPECT_EQ(uneven->GetMaximumCount(), 0);
    EXPECT_DOUBLE_EQ(uneven->GetToolDiameter(), 0.0);

    EXPECT_EQ(mtest::Raised([&] { CB::StockPerPassBuilderFactory::Create(nullptr, 275, 1690); }).Message(),
              "StockPerPassBuilder class received no PARAM object.");
}

// Checks the first entry against zero and the tool diameter (3777457), a step larger than the
// diameter (3776508) and a falling total (3776503). Each limit has a slack of about a thousandth:
// from 0.5 to 10.5 is a step of exactly 10 and passes, 10.502 fails, and a fall to 0.4995 passes
// where 0.4 fails.
TEST_F(StockPerPass, EachPassTakesAtMostOneToolDiameterAndNeverAddsStock)
{
    HOST_set_wire_passes(op, 3, 0);
    Store({0.5, 0.5});
    CB::StockPerPassBuilder* list = Create();
    struct Case {
        std::vector<double> stock;
        int code;
    } const cases[] = {
        {{0.5, 12.0}, 3776508}, {{0.5, 10.5}, 0},    {{0.5, 10.502}, 3776508}, {{0.5, 0.4}, 3776503},
        {{0.5, 0.4995}, 0},     {{11.0, 12.0}, 3777457}, {{10.0005, 11}, 0},   {{-0.002, 1}, 3777457},
        {{-0.001, 0}, 0},
    };
    for (const Case& c : cases) {
        // Both rows are overwritten in each case, so nothing carries over. ModifyItem accepts even
        // totals that break the rules; the check afterwards reports them.
        for (int k = 0; k < 2; ++k)
            ASSERT_TRUE(list->ModifyItem(k, c.stock[static_cast<std::size_t>(k)]));
        EXPECT_EQ(list->validate_nothrow(), c.code) << c.stock[0] << " " << c.stock[1];
    }
    EXPECT_FALSE(list->ModifyItem(2, 1.0));
    EXPECT_FALSE(list->ModifyItem(-1, 1.0));
}

// UpdateList(a, b) aims for a + b - 1 entries. With 3 and 3 that is five, so {1, 2} grows by steps
// of 5 to {1, 2, 7, 12, 17}. With 1 and 1 it is cut to one entry, with 0 and 1 to none, and 0 and
// 0 gives -1, which leaves it alone.
TEST_F(StockPerPass, UpdateListStepsNewPassesByHalfTheToolDiameter)
{
    HOST_set_wire_passes(op, 3, 0);
    Store({1.0, 1.0});
    CB::StockPerPassBuilder* list = Create();
    ASSERT_EQ(Stock(list), (std::vector<double>{1.0, 2.0}));
    struct Case {
        int a, b;
        std::vector<double> stock;
    } const cases[] = {
        {3, 3, {1, 2, 7, 12, 17}},
        {1, 1, {1}},
        {2, 1, {1, 2}},  // already as long
        {0, 0, {1, 2}},  // a negative length changes nothing
        {0, 1, {}},
    };
    for (const Case& c : cases) {
        UNDO_PYX_mark_t m = f.mark();
        list->UpdateList(c.a, c.b);
        EXPECT_EQ(Stock(list), c.stock) << c.a << " " << c.b;
        f.undo_to(m);
    }
    // Emptying the list is allowed, but growing it again is not: a new total is the last one plus
    // a step. Unlike ModifyItem, which answers false for a row that is not there, these calls
    // raise an error.
    list->UpdateList(0, 1);
    EXPECT_EQ(mtest::ErrorNumber([&] { list->UpdateList(1, 2); }), 580100); // no last entry to step from
    EXPECT_EQ(mtest::ErrorNumber([&] { list->GetStockElement(0); }), 580100);
}

// A refresh reads the increments again, as at creation: a commit after it writes what the items hold now.
TEST_F(StockPerPass, RefreshReadsTheEntriesAgain)
{
    HOST_set_wire_passes(op, 3, 1);
    Store({0.5, 0.3, 0.2});
    CB::StockPerPassBuilder* list = Create();
    Store({1.0, 0.5, 0.25}); // written by another builder since
    const UNDO_PYX_mark_t mark = f.mark();
    list->UpdateData();
    EXPECT_EQ(Stock(list), (std::vector<double>{1.0, 1.5, 1.75}));
    list->CommitTo();
    // The commit writes out to the maximum of 29, although three increments were stored before it.
    const int count = op->ask_tag_array_count(1690);
    ASSERT_EQ(count, 29);
    int given = count;
    double* increments = nullptr;
    int* intents = nullptr;
    op->ask_tool_dep_real_array(1690, &given, &increments, &intents);
    EXPECT_DOUBLE_EQ(increments[0], 1.0);
    EXPECT_DOUBLE_EQ(increments[1], 0.5);
    EXPECT_DOUBLE_EQ(increments[2], 0.25);
    // The operation hands out both arrays for the caller to free.
    SM_free(increments);
    SM_free(intents);
    f.undo_to(mark);
    // The mark was set after the second Store, so the undo returns the list to what it read at
    // creation, 0.5 to 1.0, and not to the newer increments.
    const std::vector<double> before = Stock(list);
    ASSERT_EQ(before.size(), 3u);
    EXPECT_DOUBLE_EQ(before[0], 0.5);
    EXPECT_DOUBLE_EQ(before[2], 1.0);
}

TEST_F(StockPerPass, SettersAndCommitAreUndone)
{
    HOST_set_wire_passes(op, 2, 0);
    Store({0.5});
    CB::StockPerPassBuilder* list = Create();
    UNDO_PYX_mark_t m = f.mark();
    list->SetToolDiameter(4.0);
    list->SetMaximumCount(3);
    list->SetMinimumCount(2);
    list->ModifyItem(0, 0.25);
    // Two and two give three entries. With the diameter now 4 the steps are 2, so the list holds
    // 0.25, 2.25 and 4.25, which fits the limits of 2 and 3 just set. The commit then writes three
    // increments where one was stored.
    list->UpdateList(2, 2);
    list->CommitTo();
    EXPECT_EQ(op->ask_tag_array_count(1690), 3);
    f.undo_to(m);
    EXPECT_DOUBLE_EQ(list->GetToolDiameter(), 10.0);
    EXPECT_EQ(list->GetMaximumCount(), 29);
    EXPECT_EQ(list->GetMinimumCount(), 0);
    EXPECT_EQ(Stock(list), (std::vector<double>{0.5}));
    EXPECT_EQ(op->ask_tag_array_count(1690), 1);
}

} // namespace
