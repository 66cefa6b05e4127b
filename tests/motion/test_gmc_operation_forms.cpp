// The generic-motion operation where both forms behave alike, run against both libraries: the operations it
// refuses and what it leaves behind, and the order of its commit. Its move tree (current form) is in
// test_gmc_operation.cpp; its registration through the data's attribute (older form) in tests/older/.
#include "corvane/gmc_op.hpp"
#include "dostrel/memory.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "motion/CamBuilder_GmcOpBuilder.hpp"
#include "motion/support.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;

using GmcOperationForms = motiontest::GmcOperationTest;

TEST_F(GmcOperationForms, BadOperationsRaiseAndLeaveNothingBehind)
{
    auto none = mtest::Raised([] { CB::GmcOpBuilderFactory::Create(nullptr); });
    EXPECT_EQ(none.Number(), 3775002);
    EXPECT_EQ(none.Message(), "GmcOpBuilder class received no PARAM object.");

    // Decided: a PARAM of another class is refused before anything is made.
    OPR* plain = f.operation("PLAIN", f.group("G2"));
    const int withPlain = HOST_live_object_count();
    const long memory = HOST_memory_outstanding();
    auto cast = mtest::Raised([&] { CB::GmcOpBuilderFactory::Create(plain); });
    EXPECT_EQ(cast.Number(), 3775002);
    EXPECT_EQ(cast.Message(), "GmcOpBuilder class,PARAM object can't cast to GmcOp.");
    EXPECT_EQ(HOST_live_object_count(), withPlain);

    HOST_set_gmc_moves_supported(op, false);
    auto unsupported = mtest::Raised([&] { CB::GmcOpBuilderFactory::Create(op); });
    EXPECT_EQ(unsupported.Number(), 3775999);
    EXPECT_EQ(unsupported.Message(), " Generic Motion Operation has a Move Type not supported in this KVARO Version ");
    EXPECT_EQ(HOST_live_object_count(), withPlain);
    EXPECT_EQ(Cam::GmcOpData::GetBuilder(op->GetGmcOpData()), nullptr);

    // The same check as a number, and raised by the commit.
    HOST_set_gmc_moves_supported(op, true);
    CB::GmcOpBuilder* b = CB::GmcOpBuilderFactory::Create(op);
    HOST_set_gmc_moves_supported(op, false);
    EXPECT_EQ(b->validate_nothrow(), 3775999);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775999);
    HOST_set_gmc_moves_supported(op, true);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->destroy();
    EXPECT_EQ(HOST_live_object_count(), withPlain);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST_F(GmcOperationForms, CommitWritesFeedsThenProbeDefaultsThenTheOperation)
{
    CB::GmcOpBuilder* b = CB::GmcOpBuilderFactory::Create(op);
    b->GetFeedsBuilder()->SetSkipValidationOnCommit(true);
    // What the feeds write on their own, before the operation's commit writes it again.
    const Lines feedWrites = Fixture::journal_of([&] { b->GetFeedsBuilder()->CommitTo(); });
    const Lines lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), op->GetObjectTag()); });
    const auto at = [&](const std::string& prefix) {
        auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        return static_cast<std::size_t>(it - lines.begin());
    };
    const std::size_t probe = at("set_int(GMC, 7063");
    const std::size_t base = at("set_int(GMC, 5500");
    ASSERT_LT(base, lines.size());
    EXPECT_LT(probe, base);
    // The feeds write before the probe defaults.
    if (!feedWrites.empty()) {
        const std::size_t feeds = at(feedWrites.front());
        EXPECT_LT(feeds, probe);
    }
    // The operation's groups write once each.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("set_int(GMC, 7050", 0) == 0; }), 1);
}

} // namespace
