// Lathe user-defined operation: a commit that always validates, and no object left behind by a null PARAM.
#include "corvane/udop.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_LatheUserDefinedBuilder.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// Checks that the user-defined lathe builder refuses bad input before it changes anything. Each
// test makes the builder on a UDOP, or on null, provokes one refusal and compares the error number
// with the expected one. The commit tests also require an empty journal, with the skip flag set or
// not, so a refused commit has made no journalled call.
TEST(LatheUserDefined, RefusesANullParam)
{
    const int live = HOST_live_object_count();
    const auto e = mtest::Raised([] { CB::LatheUserDefinedBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "LatheUserDefinedBuilder class received no PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST(LatheUserDefined, CommitValidatesWhateverTheSkipFlag)
{
    Fixture f;
    UDOP* op = f.udop("U", f.group("G"));
    CB::LatheUserDefinedBuilder* b = CB::LatheUserDefinedBuilderFactory::Create(op);
    EXPECT_EQ(mtest::JournalName(b), "CAM.LatheUserDefinedBuilder");
    EXPECT_EQ(b->validate_nothrow(), 0);
    // A distance of -1 is what validation answers with 3775108; the value 1 further down clears
    // it, and the same builder then commits.
    b->GetRetDistanceBuilder()->SetValue(-1.0);
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(b->validate_nothrow(), 3775108);
    // The inner call turns the exception into its number, so the journal is still handed back
    // after the refusal and can be checked for writes.
    const Lines lines = Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775108); });
    EXPECT_TRUE(lines.empty());

    b->GetRetDistanceBuilder()->SetValue(1.0);
    EXPECT_EQ(b->commit(), op->GetObjectTag());
}

// The feeds commit after the operation's items: their refusal is the operation's, before its first write.
TEST(LatheUserDefined, RefusesItsFeedsBeforeItsFirstWrite)
{
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipping validation" : "validating");
        // Made inside the loop, so the second pass starts from an unedited operation and not from
        // what the first one left.
        Fixture f;
        UDOP* op = f.udop("U", f.group("G"));
        CB::LatheUserDefinedBuilder* b = CB::LatheUserDefinedBuilderFactory::Create(op);
        // A feed of 0 per minute is refused with 3775254. The engage feed belongs to the feeds
        // builder, so the code has to travel up through the operation's own validation.
        b->GetFeedsBuilder()->GetFeedEngageBuilder()->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_minute);
        b->GetFeedsBuilder()->GetFeedEngageBuilder()->SetValue(0);
        EXPECT_EQ(b->validate_nothrow(), 3775254);
        b->SetSkipValidationOnCommit(skip);
        const Lines lines = Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775254); });
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
        b->destroy();
    }
}

} // namespace
