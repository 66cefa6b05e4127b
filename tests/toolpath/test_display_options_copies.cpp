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
