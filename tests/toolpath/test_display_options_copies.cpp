// A copy of an operation's display options and its original, either destroyed first: the one kept commits what
// a builder made with no copy commits, and the operation keeps its own path record.
#include "corvane/display.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "fendrel/undo.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_OperationDisplayOptionsBuilder.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

std::vector<std::string> DisplayCopiesCommit(mtest::Fixture& f, CB::OperationDisplayOptionsBuilder* b)
{
    return f.journal_of([&] { b->CommitTo(); });
}

TEST(DisplayOptionsCopies, KeptSideCommitsAsWithNoCopyAndKeepsTheRecord)
{
    for (bool originalFirst : {true, false}) {
        const char* order = originalFirst ? "original destroyed" : "copy destroyed";
        std::vector<std::string> plain;
        {
            HOST_reset();
            mtest::Fixture f;
            OPR* op = f.operation("O", f.group("G"));
            auto* b = CB::OperationDisplayOptionsBuilderFactory::Create(op);
            plain = DisplayCopiesCommit(f, b);
            b->cascade_destroy();
        }
        HOST_reset();
        mtest::Fixture f;
        OPR* op = f.operation("O", f.group("G"));
        const tag_t record = op->ask_tag_value(PARAM_DISP_PATH_ITEM);
        auto* original = CB::OperationDisplayOptionsBuilderFactory::Create(op);
        auto* copy = static_cast<CB::OperationDisplayOptionsBuilder*>(OM_deep_copy_object(original, nullptr));
        // Each side holds a path vector of its own.
        ASSERT_NE(copy->GetPathVector(), original->GetPathVector()) << order;
        (originalFirst ? original : copy)->cascade_destroy();
        UPDATE_do_update();
        CB::OperationDisplayOptionsBuilder* kept = originalFirst ? copy : original;
        // The vector the kept side names lives on: its direction is what the commit writes.
        EXPECT_NE(TAG_ask_pointer_of_tag(kept->GetPathVector()), nullptr) << order;
        EXPECT_EQ(DisplayCopiesCommit(f, kept), plain) << order;
        EXPECT_EQ(op->ask_tag_value(PARAM_DISP_PATH_ITEM), record) << order;
        const tag_t vector = kept->GetPathVector();
        kept->cascade_destroy();
        UPDATE_do_update();
        // The last holder takes the vector it made with it.
        EXPECT_EQ(TAG_ask_pointer_of_tag(vector), nullptr) << order;
    }
}

} // namespace

namespace {

CB::OperationDisplayOptionsBuilder* DisplayCopiesCopy(CB::OperationDisplayOptionsBuilder* b)
{
    return static_cast<CB::OperationDisplayOptionsBuilder*>(OM_deep_copy_object(b, nullptr));
}

// Copies of copies each hold a vector of their own, which goes with each; one an undo brings back holds its own
// again.
TEST(DisplayOptionsCopies, EachCopyHoldsAVectorOfItsOwnAndAnUndoneDestroyHoldsItAgain)
{
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    auto* first = CB::OperationDisplayOptionsBuilderFactory::Create(op);
    auto* copy = DisplayCopiesCopy(first);
    auto* copyOfCopy = DisplayCopiesCopy(copy);
    const tag_t vector = first->GetPathVector();
    const tag_t copied = copy->GetPathVector();
    ASSERT_NE(vector, copied);
    ASSERT_NE(copyOfCopy->GetPathVector(), copied);
    auto alive = [](tag_t t) { return TAG_ask_pointer_of_tag(t) != nullptr; };

    first->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(alive(vector));
    EXPECT_TRUE(alive(copied));
    const UNDO_PYX_mark_t mark = f.mark();
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(alive(copied));
    f.undo_to(mark);
    EXPECT_TRUE(alive(copied)) << "the copy the undo brought back holds it";
    EXPECT_EQ(copy->GetPathVector(), copied);
    copyOfCopy->cascade_destroy();
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(alive(copied));
}

// A path vector one builder made and another was given: the maker's destroy leaves it while the other names it.
// Gone all the same (deleted by the user), the other refuses it at validation, so that its commit writes nothing,
// for the same operation or another, validation skipped or not.
TEST(DisplayOptionsCopies, AVectorAnotherBuilderMadeStaysForItsTakerAndIsRefusedOnceGone)
{
    for (bool sameOperation : {true, false})
        for (bool skip : {false, true}) {
            SCOPED_TRACE(std::string(sameOperation ? "same operation" : "another operation") +
                         (skip ? ", validation skipped" : ""));
            HOST_reset();
            mtest::Fixture f;
            OPR* op = f.operation("O", f.group("G"));
            OPR* other = sameOperation ? op : f.operation("P", f.group("H"));
            auto* a = CB::OperationDisplayOptionsBuilderFactory::Create(op);
            auto* b = CB::OperationDisplayOptionsBuilderFactory::Create(other);
            const tag_t vector = a->GetPathVector();
            b->SetPathVector(vector);
            b->SetSkipValidationOnCommit(skip);
            a->cascade_destroy();
            UPDATE_do_update();
            ASSERT_NE(TAG_ask_pointer_of_tag(vector), nullptr);
            EXPECT_EQ(b->validate_nothrow(), 0);
            OM_delete_object(TAG_ask_pointer_of_tag(vector));
            EXPECT_EQ(b->validate_nothrow(), 580105);
            int raised = 0;
            EXPECT_EQ(f.journal_of([&] { raised = mtest::ErrorNumber([&] { b->CommitTo(); }); }),
                      std::vector<std::string>{});
            EXPECT_EQ(raised, 580105);
            b->cascade_destroy();
        }
}

// The same through the operation that owns them, the vector gone: its commit writes its own items first, so the
// refusal comes before any, whatever the skip flag.
TEST(DisplayOptionsCopies, TheOperationRefusesTheTakenVectorBeforeItsFirstWrite)
{
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "validation skipped" : "validated");
        HOST_reset();
        mtest::Fixture f;
        OPR* op = f.operation("O", f.group("G"));
        auto* a = CB::OperationDisplayOptionsBuilderFactory::Create(op);
        auto* owner = CB::OperationBuilderFactory::Create(op);
        const tag_t vector = a->GetPathVector();
        owner->GetDisplayOptionBuilder()->SetPathVector(vector);
        owner->SetSkipValidationOnCommit(skip);
        a->cascade_destroy();
        UPDATE_do_update();
        ASSERT_NE(TAG_ask_pointer_of_tag(vector), nullptr);
        OM_delete_object(TAG_ask_pointer_of_tag(vector));
        EXPECT_EQ(owner->validate_nothrow(), 580105);
        int raised = 0;
        EXPECT_EQ(f.journal_of([&] { raised = mtest::ErrorNumber([&] { owner->commit(); }); }),
                  std::vector<std::string>{});
        EXPECT_EQ(raised, 580105);
        owner->cascade_destroy();
    }
}

} // namespace
