// User-defined operations: program name and tool flag, feeds, validation whatever the skip flag.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/udop.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_UserDefinedOprBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int FeedsOperationProbeClassId;

// An operation builder that owns feeds over any kind of operation, as the machine-control builder does.
class FeedsOperationProbe : public OperationBuilder {
    MERROW_OM_CLASS(FeedsOperationProbe);

protected:
    FeedsOperationProbe(int a, void* b) : OperationBuilder(a, b) {}
    void InitCreate(PARAM* param)
    {
        // The base is set up first, and the feeds builder is then attached to the finished
        // operation builder.
        OperationBuilder::InitCreate(param);
        // The feeds are created for the same param as the operation, and validation and commit
        // reach them through the operation builder.
        SetFeedsBuilder(FeedsBuilderFactory::Create(param));
    }
};

class FeedsOperationProbeFactory {
public:
    static FeedsOperationProbe* Create(PARAM* param);
};

MERROW_CLASS_RECORD(FeedsOperationProbe);
MERROW_FACTORY(FeedsOperationProbe, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FeedsOperationProbe, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;

using mtest::ErrorNumber;

std::string EnvVarName(UDOP* u)
{
    // The program name is copied into a caller's buffer of this fixed size. Returning it as a
    // string makes a copy before the buffer goes.
    char buffer[UDOP_ENV_VAR_BUFSIZE];
    UDOP_ask_env_var_name(u, buffer);
    return buffer;
}

TEST(UserDefinedOprBuilder, NullOrOtherParamRaises)
{
    mtest::Fixture f;
    // Both a null pointer and an ordinary operation are refused, since neither is a user-defined
    // operation. The casts give the two list elements the common type PARAM* that the loop needs.
    for (PARAM* p : {static_cast<PARAM*>(nullptr), static_cast<PARAM*>(f.operation("O", f.group("G")))}) {
        try {
            CB::UserDefinedOprBuilderFactory::Create(p);
            FAIL();
        } catch (const VORN::ERROR::Exception& e) {
            EXPECT_EQ(e.Number(), 3775002);
            EXPECT_EQ(e.Message(), "UserDefinedOprBuilder class received no PARAM object.");
            EXPECT_EQ(e.File(), "CamBuilder_UserDefinedOprBuilder");
        }
    }
}

TEST(UserDefinedOprBuilder, ReadsAndWritesProgramNameAndToolFlag)
{
    struct Case {
        int flag;
        bool selects;
        int written;
    };
    // Only 1 counts as set. A stored 2 reads as false and is written back as 0, so a commit
    // without any edit still normalizes the flag.
    for (Case c : {Case{0, false, 0}, Case{1, true, 1}, Case{2, false, 0}}) {
        mtest::Fixture f;
        UDOP* u = f.udop("U", f.group("G"));
        ask_udop_data(u).set_env_var_name("MY_PROGRAM");
        UDOP_set_tool_flag(u, c.flag);
        CB::UserDefinedOprBuilder* b = CB::UserDefinedOprBuilderFactory::Create(u);
        EXPECT_STREQ(b->GetEnvVarName(), "MY_PROGRAM");
        EXPECT_EQ(b->GetSelectToolFlag(), c.selects) << c.flag;
        // Started after the setup, so the lines contain only what the commit writes.
        mtest::Fixture::start_journal();
        EXPECT_EQ(b->commit(), u->ask_tag());
        std::vector<std::string> lines = mtest::Fixture::journal_lines();
        // Stops the test before size() - 2 could wrap around on a shorter list.
        ASSERT_GE(lines.size(), 2u);
        // The program data come last, after the framework items and the feeds.
        EXPECT_EQ(lines[lines.size() - 2], "set_env_var_name(U, \"MY_PROGRAM\")");
        EXPECT_EQ(lines.back(), "UDOP_set_tool_flag(U, " + std::to_string(c.written) + ")");
        EXPECT_EQ(UDOP_ask_tool_flag(u), c.written);
        char* name = b->ask_journal_class_name();
        EXPECT_STREQ(name, "CAM.UserDefinedOprBuilder");
        SM_free(name);
    }
}

// The mark is set once the builder exists. The undo must therefore restore both sides: the edited
// values in the builder and what the commit wrote to the operation.
TEST(UserDefinedOprBuilder, EditsAreWrittenAndUndone)
{
    mtest::Fixture f;
    UDOP* u = f.udop("U", f.group("G"));
    ask_udop_data(u).set_env_var_name("OLD");
    CB::UserDefinedOprBuilder* b = CB::UserDefinedOprBuilderFactory::Create(u);
    UNDO_PYX_mark_t m = f.mark();
    b->SetEnvVarName(nullptr); // cleared: written as an empty text
    b->SetSelectToolFlag(true);
    EXPECT_STREQ(b->GetEnvVarName(), "");
    b->commit();
    EXPECT_EQ(EnvVarName(u), "");
    EXPECT_EQ(UDOP_ask_tool_flag(u), 1);
    f.undo_to(m);
    EXPECT_STREQ(b->GetEnvVarName(), "OLD");
    EXPECT_FALSE(b->GetSelectToolFlag());
    EXPECT_EQ(EnvVarName(u), "OLD");
    EXPECT_EQ(UDOP_ask_tool_flag(u), 0);
}

// The skip flag does not switch off the checks of this builder. A stored -1 is refused with
// 3775112, and the empty journal shows that this happens before anything is written.
TEST(UserDefinedOprBuilder, ValidatesEvenWithSkipSet)
{
    mtest::Fixture f;
    UDOP* u = f.udop("U", f.group("G"));
    u->set_real(5233, -1);
    CB::UserDefinedOprBuilder* b = CB::UserDefinedOprBuilderFactory::Create(u);
    b->SetSkipValidationOnCommit(true);
    mtest::Fixture::start_journal();
    EXPECT_EQ(ErrorNumber([&] { b->commit(); }), 3775112);
    EXPECT_TRUE(mtest::Fixture::journal_lines().empty());
}

// The feeds commit after the operation's items: their refusal is the operation's, before its first write.
TEST(UserDefinedOprBuilder, RefusesItsFeedsBeforeItsFirstWrite)
{
    // The outcome must be the same with and without the skip flag, so both are run.
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipping validation" : "validating");
        mtest::Fixture f;
        UDOP* u = f.udop("U", f.group("G"));
        CB::UserDefinedOprBuilder* b = CB::UserDefinedOprBuilderFactory::Create(u);
        // An engage feed of 0 per minute is what the feeds refuse. validate_nothrow returns the
        // code 3775254, while commit raises the same number.
        b->GetFeedsBuilder()->GetFeedEngageBuilder()->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_minute);
        b->GetFeedsBuilder()->GetFeedEngageBuilder()->SetValue(0);
        EXPECT_EQ(b->validate_nothrow(), 3775254);
        b->SetSkipValidationOnCommit(skip);
        mtest::Fixture::start_journal();
        EXPECT_EQ(ErrorNumber([&] { b->commit(); }), 3775254);
        EXPECT_TRUE(mtest::Fixture::journal_lines().empty());
        // The builder is destroyed before the fixture of this round goes out of scope.
        b->destroy();
    }
}

// ResetData reads the values again but must keep the existing feeds builder, because callers may
// hold a pointer to it. The same pointer and an unchanged object count show that it was neither
// replaced nor duplicated.
TEST(UserDefinedOprBuilder, ReadAgainKeepsItsFeeds)
{
    mtest::Fixture f;
    UDOP* u = f.udop("U", f.group("G"));
    CB::UserDefinedOprBuilder* b = CB::UserDefinedOprBuilderFactory::Create(u);
    CB::FeedsBuilder* feeds = b->GetFeedsBuilder();
    ASSERT_NE(feeds, nullptr);
    EXPECT_EQ(b->GetActualFeedsBuilder(), feeds);
    int objects = HOST_live_object_count();
    b->ResetData();
    EXPECT_EQ(b->GetFeedsBuilder(), feeds);
    EXPECT_EQ(HOST_live_object_count(), objects);
    b->destroy();
    // Destroying the builder leaves the operation it was made for alive.
    EXPECT_EQ(TAG_ask_pointer_of_tag(u->GetObjectTag()), u);
}

TEST(UserDefinedOprBuilder, CutFeedChecks)
{
    // A cut feed whose size is within this tolerance counts as zero, the limit included: 0.001 and
    // -0.001 are refused, and 0.0011 is accepted. Where zero is allowed, 0 passes as well.
    HOST_set_length_tolerance(0.001);
    struct Case {
        bool zeroAllowed;
        double feed;
        int code;
    };
    // The feed builder keeps feeds positive (a stored -5 reads as 5), so below-zero feeds never reach this check.
    const Case cases[] = {
        {false, 0, 3775253}, {false, 0.001, 3775253}, {false, -0.001, 3775253}, {false, 0.0011, 0},
        {false, -5, 0},      {true, 0, 0},            {true, 0.0011, 0},
    };
    // A user-defined operation never cuts at feed 0; a machine-control operation may.
    auto create = [](OPR* o, bool zeroAllowed) -> CB::OperationBuilder* {
        // The two builders differ in whether they allow a zero cut feed, so the flag of the case
        // selects the builder to create.
        if (zeroAllowed)
            return CB::FeedsOperationProbeFactory::Create(o);
        return CB::UserDefinedOprBuilderFactory::Create(o);
    };
    // Each case is validated twice, first with the inherited cut feed and then with the case's own
    // feed stored in the operation. Only the second may give an error.
    for (const Case& c : cases) {
        mtest::Fixture f;
        NCGRP* g = f.group("G");
        OPR* u = c.zeroAllowed ? static_cast<OPR*>(f.make_operation<MMCOP>("U", g)) : f.udop("U", g);
        CB::OperationBuilder* inherited = create(u, c.zeroAllowed);
        EXPECT_EQ(inherited->GetFeedsBuilder()->IsZeroCutFeedrateAllowed(), c.zeroAllowed);
        EXPECT_EQ(inherited->validate_nothrow(), 0) << "an inherited cut feed is not checked";
        // This builder was made before the feed is stored, so a new one is created below to read
        // it.
        inherited->destroy();
        // A feed read from the item: the builder's setter keeps values positive.
        u->set_feed_value(17, CPARAM_feed_valueFactory::create(c.feed, 1, 1, c.feed));
        CB::OperationBuilder* b = create(u, c.zeroAllowed);
        // An inherited feed would pass unchecked, as shown above, and the comparison that follows
        // would then prove nothing.
        ASSERT_FALSE(b->GetFeedsBuilder()->GetFeedCutBuilder()->IsInherited());
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.zeroAllowed << " " << c.feed;
        b->destroy();
    }
}

} // namespace
