// Thread turning items over a thread operation: the finish-pass rows and their fixed-size items, and the
// null PARAM of the items the operation's cut parameters hold.
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_PitchSetting.hpp"
#include "turning/CamBuilder_TurnThreadFinishPassesBuilder.hpp"
#include "turning/support.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// The helpers go straight to the operation's items, 3360 for the numbers of passes and 3361 for
// the increments, without a builder in between. Tests can so prepare what a builder will read and
// check what its commit wrote. The two arrays are sized separately, and the readers ask the stored
// length first, so a result also shows how many entries the item holds.
struct ThreadFinishPasses : ttest::ThreadOperationTest {
    void StoreRows(const std::vector<int>& passes, const std::vector<double>& increments)
    {
        op->set_int_array(3360, static_cast<int>(passes.size()), passes.data());
        op->set_length_array(3361, static_cast<int>(increments.size()), increments.data());
    }
    std::vector<int> StoredPasses() const
    {
        std::vector<int> v(static_cast<std::size_t>(op->ask_array_length(3360)));
        op->ask_int_array(3360, -1, v.data());
        return v;
    }
    std::vector<double> StoredIncrements() const
    {
        std::vector<double> v(static_cast<std::size_t>(op->ask_array_length(3361)));
        op->ask_length_array(3361, -1, v.data());
        return v;
    }
};

// Reading and writing are not mirror images: a trailing row of zeros is dropped on reading, while
// the commit fills both items with zeros up to a hundred entries. Three stored entries thus become
// two rows and then a hundred entries.
TEST_F(ThreadFinishPasses, StoredRowsReadWithoutPaddingAndCommitAsHundredEntries)
{
    StoreRows({1, 2, 0}, {0.05, 0.02, 0.0});
    CB::TurnThreadFinishPassesBuilder* b = CB::TurnThreadFinishPassesBuilderFactory::Create(op);
    EXPECT_EQ(b->GetMaxTurnThreadFinishPassesNumber(), 100);
    ASSERT_EQ(b->GetItemsNumber(), 2);
    EXPECT_EQ(b->GetNumPassesElement(1), 2);
    EXPECT_NEAR(b->GetIncrementElement(0), 0.05, 1e-12);

    // The commit writes each item once as a whole array, the passes before the increments.
    const Lines calls = CallsOf([&] { b->CommitTo(); });
    EXPECT_EQ(OnItems(calls, {3360, 3361}), (Lines{"set_int_array(3360)", "set_length_array(3361)"}));
    std::vector<int> passes(100, 0);
    std::vector<double> increments(100, 0.0);
    passes[0] = 1, passes[1] = 2, increments[0] = 0.05, increments[1] = 0.02;
    EXPECT_EQ(StoredPasses(), passes);
    EXPECT_EQ(StoredIncrements(), increments);
}

// Only the passes item is made not to apply, yet the increments give no rows either. The commit
// still writes both items, so the stored 1 and 2 are replaced by zeros.
TEST_F(ThreadFinishPasses, AnItemThatDoesNotApplyReadsNoRowsYetCommitWritesZeroEntries)
{
    StoreRows({1, 2, 0}, {0.05, 0.02, 0.0});
    HOST_set_item_status(op, 3360, 2);
    CB::TurnThreadFinishPassesBuilder* b = CB::TurnThreadFinishPassesBuilderFactory::Create(op);
    EXPECT_EQ(b->GetItemsNumber(), 0);
    b->CommitTo();
    // The status is changed back before the helpers ask the item for its entries.
    HOST_set_item_status(op, 3360, -1);
    EXPECT_EQ(StoredPasses(), std::vector<int>(100, 0));
    EXPECT_EQ(StoredIncrements(), std::vector<double>(100, 0.0));
}

TEST_F(ThreadFinishPasses, RowOperationsAnswerFalseOutOfRange)
{
    StoreRows({1, 2}, {0.05, 0.02});
    CB::TurnThreadFinishPassesBuilder* b = CB::TurnThreadFinishPassesBuilderFactory::Create(op);
    // With two rows the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_FALSE(b->Delete(2));
    EXPECT_FALSE(b->Delete(-1));
    EXPECT_FALSE(b->Modify(-1, 3, 0.1));
    EXPECT_FALSE(b->Modify(2, 3, 0.1));
    // A call that answers false must leave its output alone, so the -7 has to survive. Null is
    // accepted for an output the caller does not want.
    int passes = -7;
    EXPECT_FALSE(b->GetTurnThreadFinishPasses(2, &passes, nullptr));
    EXPECT_EQ(passes, -7);

    // The rows go from (1, 0.05), (2, 0.02) to (1, 0.05), (4, 0.03), then lose the first and gain
    // (5, 0.01) at the end. Deleting moves later rows down, so the modified row is read at index 0
    // below.
    EXPECT_TRUE(b->Modify(1, 4, 0.03));
    EXPECT_TRUE(b->Delete(0));
    EXPECT_TRUE(b->Add(5, 0.01));
    double increment = 0;
    ASSERT_TRUE(b->GetTurnThreadFinishPasses(0, &passes, &increment));
    EXPECT_EQ(passes, 4);
    EXPECT_NEAR(increment, 0.03, 1e-12);
    ASSERT_TRUE(b->GetTurnThreadFinishPasses(1, nullptr, &increment));
    EXPECT_NEAR(increment, 0.01, 1e-12);
}

TEST_F(ThreadFinishPasses, ValidationChecksPassesBeforeIncrementRowByRow)
{
    // The first case breaks both rules and reports the passes, which shows the order of the
    // checks. A slightly negative increment is tolerated: -0.0005 passes and -0.002 does not. Zero
    // passes with a zero increment are valid.
    struct Case {
        int passes;
        double increment;
        int code;
    } cases[] = {{-1, -0.002, 3778608}, {1, -0.002, 3778609}, {1, -0.0005, 0}, {0, 0.0, 0}};
    for (const Case& c : cases) {
        CB::TurnThreadFinishPassesBuilder* b = CB::TurnThreadFinishPassesBuilderFactory::Create(op);
        // A valid first row makes sure that the checks go on to the second.
        b->Add(1, 0.05);
        b->Add(c.passes, c.increment);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.passes << ", " << c.increment;
        b->destroy();
    }
}

TEST_F(ThreadFinishPasses, AllRowsComeInTwoBlocksTheCallerFrees)
{
    CB::TurnThreadFinishPassesBuilder* b = CB::TurnThreadFinishPassesBuilderFactory::Create(op);
    // A recognisable pointer value that is compared but not dereferenced. With no rows the call
    // returns 0 and leaves both pointers as they were, so a caller must not free them after a 0.
    int* passes = reinterpret_cast<int*>(0x1);
    double* increments = reinterpret_cast<double*>(0x1);
    EXPECT_EQ(b->GetAllTurnThreadFinishPasses(&passes, &increments), 0);
    EXPECT_EQ(passes, reinterpret_cast<int*>(0x1));
    EXPECT_EQ(increments, reinterpret_cast<double*>(0x1));

    b->Add(1, 0.05);
    b->Add(2, 0.02);
    // Counted after the rows were added, so the difference of two below is the returned blocks
    // alone. Each block has to be freed separately.
    const long rows = HOST_memory_outstanding();
    ASSERT_EQ(b->GetAllTurnThreadFinishPasses(&passes, &increments), 2);
    EXPECT_EQ(HOST_memory_outstanding(), rows + 2);
    EXPECT_EQ(passes[1], 2);
    EXPECT_NEAR(increments[0], 0.05, 1e-12);
    SM_free(passes);
    SM_free(increments);
    EXPECT_EQ(HOST_memory_outstanding(), rows);
}

TEST_F(ThreadFinishPasses, ArraysOfDifferentLengthsAreReportedAtCheckingLevelOne)
{
    CB::TurnThreadFinishPassesBuilder* b = CB::TurnThreadFinishPassesBuilderFactory::Create(op);
    b->Add(1, 0.05);
    // The attribute's id is looked up by name in the registration, because the builder's own
    // methods change both arrays together.
    const auto* row = HOST_attribute_row(CB::TurnThreadFinishPassesBuilderClassId, "m_numPasses");
    ASSERT_NE(row, nullptr);
    // Now there are two passes entries against one increment.
    OM_set_array_length(b, *row->attributeId, 2);
    // The level is a global, so it is set back right after the two calls to keep it from reaching
    // other tests.
    MACH__checking_level = 1;
    // Earlier reports are dropped so that the two assertions can be checked by position.
    HOST_clear_reports();
    // The mismatch is reported but stops nothing: the count is 1, the length of the increments,
    // and the commit still writes its hundred entries.
    EXPECT_EQ(b->GetItemsNumber(), 1);
    b->CommitTo();
    MACH__checking_level = 0;
    ASSERT_EQ(HOST_assertions().size(), 2u);
    EXPECT_EQ(HOST_assertions()[0].text, "GetNumPassesCount() == GetIncrementCount()");
    EXPECT_EQ(HOST_assertions()[1].text, "GetIncrementCount() == GetNumPassesCount()");
    EXPECT_EQ(StoredPasses().size(), 100u);
    EXPECT_EQ(StoredPasses()[0], 1);
}

// Covers both sides of the limit in one builder, 100 rows, then 101, then 100 again, and after
// that an operation whose stored arrays are already too long.
TEST_F(ThreadFinishPasses, ListsBeyondAHundredRowsAreRefusedBeforeAnythingIsWritten)
{
    // A hundred rows fill the items.
    CB::TurnThreadFinishPassesBuilder* grown = CB::TurnThreadFinishPassesBuilderFactory::Create(op);
    for (int row = 0; row < 100; ++row)
        grown->Add(row + 1, 0.01);
    EXPECT_EQ(grown->validate_nothrow(), 0);
    grown->CommitTo();
    ASSERT_EQ(StoredPasses().size(), 100u);
    EXPECT_EQ(StoredPasses().back(), 100);

    // Add still takes a row past them; validation refuses the list before its row checks, and the commit raises
    // the same before writing, even with the checks skipped: the rows past the hundredth would be lost.
    EXPECT_TRUE(grown->Add(-5, 0.5));
    EXPECT_EQ(grown->GetItemsNumber(), 101);
    EXPECT_EQ(grown->validate_nothrow(), 3778613);
    for (bool skip : {false, true}) {
        grown->SetSkipValidationOnCommit(skip);
        const VORN::ERROR::Exception e = mtest::Raised([&] { grown->CommitTo(); });
        EXPECT_EQ(e.Number(), 3778613) << skip;
        EXPECT_EQ(e.Message(), "The thread finish passes hold 101 rows, more than 100.") << skip;
        // The last entry is still the 100 from the earlier commit, so the refused one wrote
        // nothing over it.
        EXPECT_EQ(StoredPasses().back(), 100) << skip;
    }
    // The error is caught inside the recorded call, so the list of calls is still returned and can
    // be searched for writes to the two items.
    const Lines calls = CallsOf([&] { EXPECT_EQ(mtest::ErrorNumber([&] { grown->CommitTo(); }), 3778613); });
    EXPECT_TRUE(OnItems(calls, {3360, 3361}).empty());

    // Back at a hundred rows, the row checks and the commit come back.
    EXPECT_TRUE(grown->Delete(0));
    EXPECT_EQ(grown->validate_nothrow(), 3778608);
    grown->Modify(99, 5, 0.5);
    EXPECT_EQ(grown->validate_nothrow(), 0);
    grown->SetSkipValidationOnCommit(false);
    grown->CommitTo();
    // The first entry is 2 because the row with 1 was deleted, and the last is the corrected 5.
    EXPECT_EQ(StoredPasses().front(), 2);
    EXPECT_EQ(StoredPasses().back(), 5);

    // Stored longer than that: read as a hundred rows, written back as a hundred entries.
    std::vector<int> passes(120, 3);
    std::vector<double> increments(120, 0.02);
    StoreRows(passes, increments);
    CB::TurnThreadFinishPassesBuilder* stored = CB::TurnThreadFinishPassesBuilderFactory::Create(op);
    EXPECT_EQ(stored->GetItemsNumber(), 100);
    stored->CommitTo();
    EXPECT_EQ(StoredPasses(), std::vector<int>(100, 3));
    EXPECT_EQ(StoredIncrements().size(), 100u);
}

TEST_F(ThreadFinishPasses, EditsAreUndoneToAMark)
{
    StoreRows({1, 2}, {0.05, 0.02});
    CB::TurnThreadFinishPassesBuilder* b = CB::TurnThreadFinishPassesBuilderFactory::Create(op);
    // The mark is set after the builder is made, so the undo takes back the edits but keeps the
    // builder with the rows it read.
    const UNDO_PYX_mark_t mark = f.mark();
    b->Add(7, 0.07);
    b->Modify(0, 9, 0.09);
    b->Delete(1);
    b->SetSelectedTurnThreadFinishPasses(3);
    // Committing before the undo brings the operation's items into the test as well: they must
    // shrink from a hundred entries back to the two stored at the start.
    b->CommitTo();
    f.undo_to(mark);
    ASSERT_EQ(b->GetItemsNumber(), 2);
    EXPECT_EQ(b->GetNumPassesElement(0), 1);
    EXPECT_NEAR(b->GetIncrementElement(1), 0.02, 1e-12);
    EXPECT_EQ(b->GetSelectedTurnThreadFinishPasses(), 0);
    EXPECT_EQ(StoredPasses(), (std::vector<int>{1, 2}));
}

// ---- Null PARAMs

TEST(ThreadItems, RefuseANullParamAndLeaveNothing)
{
    // Both factories refuse a null PARAM with the same number, -1, so the message is what tells
    // the classes apart.
    struct Case {
        std::function<void()> create;
        const char* text;
    } cases[] = {
        {[] { CB::TurnThreadFinishPassesBuilderFactory::Create(nullptr); },
         "TurnThreadFinishPassesBuilder class received no PARAM object."},
        {[] { CB::PitchSettingFactory::Create(nullptr); }, "PitchSetting class requires PARAM object."},
    };
    for (const Case& c : cases) {
        // Counted before each attempt, so that a half-made object left behind by the refused
        // creation would raise the number.
        const int live = HOST_live_object_count();
        const auto e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), -1) << c.text;
        EXPECT_EQ(e.Message(), c.text);
        EXPECT_EQ(HOST_live_object_count(), live) << c.text;
    }
}

} // namespace
