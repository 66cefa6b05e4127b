// The move types of a generic-motion operation's sub-operation manager: the current ones (set undoably and
// journalled), the offered ones and their names.
#include "corvane/gmc_op.hpp"
#include "corvane/subop.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(GmcMoveTypesHost, CurrentTypesAreSetUndoablyAndJournalled)
{
    mtest::Fixture f;
    auto* op = f.make_operation<Cam::GmcOp>("GMC", f.group("G"));
    auto* other = f.make_operation<Cam::GmcOp>("GMC2", f.group("H"));
    EXPECT_TRUE(op->GetCurrentMoveTypes().empty());

    // Set before the mark, so the undo has a list of its own to bring back rather than the empty
    // start. Neither this list nor the next is in ascending order, so a setter that sorted would
    // be noticed.
    op->SetCurrentMoveTypes({3, 1});
    const UNDO_PYX_mark_t mark = f.mark();
    EXPECT_EQ(f.journal_of([&] { op->SetCurrentMoveTypes({1801, 2, 5}); }),
              (std::vector<std::string>{"GmcOp::SetCurrentMoveTypes(GMC, [1801, 2, 5])"}));
    EXPECT_EQ(op->GetCurrentMoveTypes(), (std::vector<int>{1801, 2, 5}));
    EXPECT_TRUE(other->GetCurrentMoveTypes().empty());
    f.undo_to(mark);
    EXPECT_EQ(op->GetCurrentMoveTypes(), (std::vector<int>{3, 1}));
}

TEST(GmcMoveTypesHost, OfferedTypesAndNames)
{
    mtest::Fixture f;
    auto* op = f.make_operation<Cam::GmcOp>("GMC", f.group("G"));
    auto* other = f.make_operation<Cam::GmcOp>("GMC2", f.group("H"));
    EXPECT_TRUE(op->GetAvailableMoveTypes().empty());
    // Offered types come back in the order given, unsorted.
    HOST_set_available_subop_types(op, {4, 2, 9});
    EXPECT_EQ(op->GetAvailableMoveTypes(), (std::vector<int>{4, 2, 9}));

    HOST_set_gmc_move_type_name(op, 4, "Linear");
    EXPECT_EQ(op->GetMoveTypeName(4), "Linear");
    // A type without a name of its own answers "Move Type " and its number, even when it is
    // offered. Names are kept per operation: 4 is "Linear" on op but still "Move Type 4" on other.
    EXPECT_EQ(op->GetMoveTypeName(2), "Move Type 2");
    EXPECT_EQ(other->GetMoveTypeName(4), "Move Type 4");
}

} // namespace
