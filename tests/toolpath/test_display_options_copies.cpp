// A copy of an operation's display options and its original, either destroyed first: the one kept commits what
// a builder made with no copy commits, and the operation keeps its own path record.
#include "corvane/display.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "support/fixtures.hpp"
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
        ASSERT_EQ(copy->GetPathVector(), original->GetPathVector()) << order;
        (originalFirst ? original : copy)->cascade_destroy();
        CB::OperationDisplayOptionsBuilder* kept = originalFirst ? copy : original;
        // The vector the kept side names lives on: its direction is what the commit writes.
        EXPECT_NE(TAG_ask_pointer_of_tag(kept->GetPathVector()), nullptr) << order;
        EXPECT_EQ(DisplayCopiesCommit(f, kept), plain) << order;
        EXPECT_EQ(op->ask_tag_value(PARAM_DISP_PATH_ITEM), record) << order;
        const tag_t vector = kept->GetPathVector();
        kept->cascade_destroy();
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

// Copies of copies share the vector the first made: it lives while any of them does, whichever goes first, and
// one brought back by an undo holds it again. Another builder over the operation takes only its own with it.
TEST(DisplayOptionsCopies, CopiesOfCopiesHoldTheVectorUntilTheLastAndAnUndoneDestroyHoldsItAgain)
{
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    auto* first = CB::OperationDisplayOptionsBuilderFactory::Create(op);
    auto* copy = DisplayCopiesCopy(first);
    auto* copyOfCopy = DisplayCopiesCopy(copy);
    auto* other = CB::OperationDisplayOptionsBuilderFactory::Create(op);
    const tag_t vector = first->GetPathVector();
    const tag_t otherVector = other->GetPathVector();
    ASSERT_NE(vector, otherVector);
    auto alive = [](tag_t t) { return TAG_ask_pointer_of_tag(t) != nullptr; };

    other->cascade_destroy();
    EXPECT_FALSE(alive(otherVector));
    first->cascade_destroy();
    EXPECT_TRUE(alive(vector));
    const UNDO_PYX_mark_t mark = f.mark();
    copy->cascade_destroy();
    EXPECT_TRUE(alive(vector));
    f.undo_to(mark);
    copyOfCopy->cascade_destroy();
    EXPECT_TRUE(alive(vector)) << "the copy the undo brought back holds it";
    EXPECT_EQ(copy->GetPathVector(), vector);
    copy->cascade_destroy();
    EXPECT_FALSE(alive(vector));
}

} // namespace
