// Mill machine control and user-defined milling: their own items, and commits that always validate.
#include "corvane/milling.hpp"
#include "corvane/param.hpp"
#include "corvane/udop.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_MillMachineControlBuilder.hpp"
#include "milling/CamBuilder_MillUserDefinedBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

// Builders are made on a fixture's operation, edited, then validated or committed, and the tests
// compare the resulting error numbers and journalled writes. An empty journal after a commit that
// raised shows that the refusal came before the first write, so the journal is started right
// before the commit under test. A probe subclass opens the protected initialisation to a second
// run. Loops reuse one operation, so what one round writes is still there in the next.
extern int ProbeMillMachineControlBuilderClassId;

// A machine-control operation that can be initialised again.
class ProbeMillMachineControlBuilder : public MillMachineControlBuilder {
    MERROW_OM_CLASS(ProbeMillMachineControlBuilder);

public:
    // InitCreate is protected, so the test needs this public call to run the whole initialisation
    // again on a builder that the factory has already made.
    void Reinit(PARAM* param) { InitCreate(param); }

protected:
    ProbeMillMachineControlBuilder(int a, void* b) : MillMachineControlBuilder(a, b) {}
    void InitCreate(PARAM* param) { MillMachineControlBuilder::InitCreate(param); }
};

class ProbeMillMachineControlBuilderFactory {
public:
    static ProbeMillMachineControlBuilder* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbeMillMachineControlBuilder);
MERROW_FACTORY(ProbeMillMachineControlBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ProbeMillMachineControlBuilder, "VORN::CamBuilder::MillMachineControlBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

using mtest::JournalName;

struct MachineControl : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    MMCOP* op = f.make_operation<MMCOP>("O", g);
};

TEST_F(MachineControl, SelectsAToolOnlyForFlagOne)
{
    // Just 1 counts as selecting. A stored 2 reads as false, and the commit then writes 0 in its
    // place, so committing an unedited builder can change the operation's flag.
    struct Case {
        int flag;
        bool select;
        const char* written;
    } cases[] = {{0, false, "MMCOP_set_tool_flag(O, 0)"},
                 {1, true, "MMCOP_set_tool_flag(O, 1)"},
                 {2, false, "MMCOP_set_tool_flag(O, 0)"}};
    for (const Case& c : cases) {
        MMCOP_set_tool_flag(op, c.flag);
        CB::MillMachineControlBuilder* b = CB::MillMachineControlBuilderFactory::Create(op);
        EXPECT_EQ(b->GetSelectToolFlag(), c.select) << c.flag;
        Fixture::start_journal();
        b->commit();
        std::vector<std::string> lines = Fixture::journal_lines();
        // Exactly one write is expected, even where the flag has not changed, as with 0.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.written)), 1) << c.flag;
        b->destroy();
    }
}

TEST_F(MachineControl, HasItsPostCommandsAndNoStartOrEndEvents)
{
    auto* b = CB::ProbeMillMachineControlBuilderFactory::Create(op);
    EXPECT_EQ(b->GetStartUdeSet(), nullptr);
    EXPECT_EQ(b->GetEndUdeSet(), nullptr);
    CB::UdeSet* set = b->GetUdeSet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetUdeIndex(), 1600);
    CB::FeedsBuilder* feeds = b->GetFeedsBuilder();
    ASSERT_NE(feeds, nullptr);

    // After the second run the same pointers must come back: a set or feeds made anew would leave
    // callers holding the old objects.
    b->Reinit(op);
    EXPECT_EQ(b->GetUdeSet(), set);
    EXPECT_EQ(b->GetFeedsBuilder(), feeds);
    EXPECT_EQ(b->GetStartUdeSet(), nullptr);
    EXPECT_EQ(JournalName(b), "CAM.MillMachineControlBuilder");
}

TEST_F(MachineControl, CommitsTheFrameworkThenFeedsThenFlagThenEvents)
{
    CB::MillMachineControlBuilder* b = CB::MillMachineControlBuilderFactory::Create(op);
    b->SetSelectToolFlag(true);
    Fixture::start_journal();
    EXPECT_EQ(b->commit(), op->GetObjectTag());
    std::vector<std::string> lines = Fixture::journal_lines();
    // Gives the index of the first line that begins with the text, since rfind from position 0
    // matches at the start or not at all. A text that is not found gives lines.size().
    auto at = [&](const std::string& start) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }) -
               lines.begin();
    };
    const auto framework = at("set_int(O, 5500"), feeds = at("set_feed_value(O, 10"),
               flag = at("MMCOP_set_tool_flag(O, 1)");
    // This one bound covers the three searches. A missing flag line would give lines.size() and
    // still compare greater than the others; once it is found, the comparisons below put the other
    // two before it, so they were found as well.
    ASSERT_LT(flag, static_cast<long>(lines.size()));
    EXPECT_LT(framework, feeds);
    EXPECT_LT(feeds, flag);
    EXPECT_EQ(MMCOP_ask_tool_flag(op), 1);
}

TEST_F(MachineControl, ValidatesOnCommitWhateverTheSkipFlag)
{
    CB::MillMachineControlBuilder* b = CB::MillMachineControlBuilderFactory::Create(op);
    b->GetRetDistanceBuilder()->SetValue(-1.0);
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(b->validate_nothrow(), 3775108);
    Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775108);
    EXPECT_TRUE(Fixture::journal_lines().empty());
}

// The feeds commit after the operation's items: what they would refuse is the operation's, before its first write.
// Feeds told to skip their validation refuse nothing.
TEST_F(MachineControl, RefusesItsFeedsBeforeItsFirstWrite)
{
    // The first two rows differ just in the operation's own skip flag and expect the same refusal.
    // The third sets the flag on the feeds instead, and the same engage feed of 0 per minute goes
    // through.
    struct Case {
        bool skip, feedsSkip;
        int number;
    } cases[] = {{false, false, 3775254}, {true, false, 3775254}, {false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skip ? "skipping" : "validating") + (c.feedsSkip ? ", feeds skipping" : ""));
        CB::MillMachineControlBuilder* b = CB::MillMachineControlBuilderFactory::Create(op);
        CB::FeedsBuilder* feeds = b->GetFeedsBuilder();
        feeds->GetFeedEngageBuilder()->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_minute);
        feeds->GetFeedEngageBuilder()->SetValue(0);
        feeds->SetSkipValidationOnCommit(c.feedsSkip);
        b->SetSkipValidationOnCommit(c.skip);
        EXPECT_EQ(b->validate_nothrow(), c.number);
        Fixture::start_journal();
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), c.number);
        EXPECT_EQ(Fixture::journal_lines().empty(), c.number != 0);
        b->destroy();
    }
}

TEST_F(MachineControl, NeedsAMachineControlOperation)
{
    // Both parameters are built before the loop starts, so the operation P is not part of the
    // object count taken inside. P is a PARAM but no MMCOP, and is refused with the same number
    // and text as null.
    for (PARAM* param : {static_cast<PARAM*>(nullptr), static_cast<PARAM*>(f.operation("P", g))}) {
        int live = HOST_live_object_count();
        auto e = mtest::Raised([&] { CB::MillMachineControlBuilderFactory::Create(param); });
        EXPECT_EQ(e.Number(), 3775002);
        EXPECT_EQ(e.Message(), "MillMachineControlBuilder class received no PARAM object.");
        EXPECT_EQ(HOST_live_object_count(), live);
    }
}

TEST_F(MachineControl, ADeletedOperationFailsValidation)
{
    CB::MillMachineControlBuilder* b = CB::MillMachineControlBuilderFactory::Create(op);
    // The operation goes while the builder still refers to it; validation has to notice and answer
    // with the number used for a missing PARAM.
    op->cascade_destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775002);
}

struct UserDefined : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    UDOP* op = f.udop("U", g);
};

TEST_F(UserDefined, ValidatesOnCommitWhateverTheSkipFlag)
{
    UDOP_set_tool_flag(op, 1);
    CB::MillUserDefinedBuilder* b = CB::MillUserDefinedBuilderFactory::Create(op);
    EXPECT_TRUE(b->GetSelectToolFlag());
    EXPECT_EQ(JournalName(b), "CAM.MillUserDefinedBuilder");
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(b->commit(), op->GetObjectTag());

    b->GetRetDistanceBuilder()->SetValue(-1.0);
    b->SetSkipValidationOnCommit(true);
    Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775108);
    EXPECT_TRUE(Fixture::journal_lines().empty());

    // The distance is still -1.0, yet the answer changes from 3775108 to 3775002: the missing
    // operation is found before the distance is looked at.
    op->cascade_destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
}

TEST_F(UserDefined, NullParamRaises)
{
    auto e = mtest::Raised([] { CB::MillUserDefinedBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "MillUserDefinedBuilder class received no PARAM object.");
}

} // namespace
