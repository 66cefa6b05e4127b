// Multiple passes: the side items and the order it owns, the depth builders handed to it, what it reads and
// writes where the items apply, in order.
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "milling/CamBuilder_MultiplePassesBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int ProbeMultiplePassesClassId;

// The base as a class that hands over shared builders only when asked, and names none of its values.
class ProbeMultiplePasses : public MultiplePassesBaseBuilder {
    MERROW_OM_CLASS(ProbeMultiplePasses);

public:
    using MultiplePassesBaseBuilder::SetSharedBuilders;

protected:
    ProbeMultiplePasses(int a, void* b) : MultiplePassesBaseBuilder(a, b) {}
    void InitCreate(PARAM* param) { MultiplePassesBaseBuilder::InitCreate(param, nullptr, nullptr, nullptr, nullptr, nullptr); }
};

class ProbeMultiplePassesFactory {
public:
    static ProbeMultiplePasses* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbeMultiplePasses);
MERROW_FACTORY(ProbeMultiplePasses, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ProbeMultiplePasses, "VORN::CamBuilder::MultiplePassesBaseBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// Each needle shows in a line after the line of the needle before it.
void MultiplePassesExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& needles)
{
    std::size_t at = 0;
    for (const std::string& needle : needles) {
        while (at < lines.size() && lines[at].find(needle) == std::string::npos)
            ++at;
        ASSERT_LT(at, lines.size()) << needle << " missing or out of order";
    }
}

bool Mentions(const std::vector<std::string>& lines, const std::string& needle)
{
    for (const std::string& line : lines)
        if (line.find(needle) != std::string::npos)
            return true;
    return false;
}

struct MultiplePasses : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* op = f.operation("O", g);

    // Every item with a value of the operation's own.
    void LocalValues()
    {
        op->set_logical(1827, true);
        op->set_length(1828, 2.0);
        op->set_int(1829, 1);
        op->set_length(1830, 0.5);
        op->set_int(1831, 3);
        op->set_int(1832, 1);
        op->set_logical(1833, true);
        op->set_length(376, 4.0);
        op->set_int(407, 2);
        op->set_length(414, 1.0);
        op->set_int(408, 5);
    }
};

TEST_F(MultiplePasses, ReadsItsItemsOwnsTheDepthBuildersAndNamesItsValues)
{
    LocalValues();
    CB::MultiplePassesBuilder* b = CB::MultiplePassesBuilderFactory::Create(op);
    EXPECT_TRUE(b->GetDoSidePasses());
    EXPECT_EQ(b->GetSideStepMethod(), 1);
    EXPECT_TRUE(b->GetDoDepthPasses());
    EXPECT_EQ(b->GetMultipassOrder(), 1);
    EXPECT_EQ(b->GetDepthStepMethod(), 2);
    EXPECT_EQ(b->GetTotalThicknessBuilder()->GetValue(), 2.0);
    EXPECT_EQ(b->GetSideIncrementBuilder()->GetValue(), 0.5);
    EXPECT_EQ(b->GetNumSidePassesBuilder()->GetValue(), 3);
    EXPECT_EQ(b->GetTotalDepthBuilder()->GetValue(), 4.0);
    EXPECT_EQ(b->GetDepthIncrementBuilder()->GetValue(), 1.0);
    EXPECT_EQ(b->GetNumDepthPassesBuilder()->GetValue(), 5);
    EXPECT_EQ(b->GetDepthStepMethodBuilder(), b);
    EXPECT_STREQ(b->GetJaNameForDepthStepMethod(), "depth_step_method");
    EXPECT_STREQ(b->GetJaNameForDoSidePasses(), "do_side_passes");
    EXPECT_STREQ(b->GetJaNameForSideStepMethod(), "side_step_method");
    EXPECT_STREQ(b->GetJaNameForDoDepthPasses(), "do_depth_passes");
}

TEST_F(MultiplePasses, CommitsTheBaseItemsThenTheDepthItems)
{
    LocalValues();
    CB::MultiplePassesBuilder* b = CB::MultiplePassesBuilderFactory::Create(op);
    b->SetSideStepMethod(2);
    b->GetTotalDepthBuilder()->SetValue(8.0);
    std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
    MultiplePassesExpectInOrder(lines, {"(O, 1827,", "(O, 1829, 2)", "(O, 1828,", "(O, 1830,", "(O, 1831,", "(O, 1833,",
                          "(O, 1832,", "(O, 407,", "(O, 376,", "(O, 414,", "(O, 408,"});
    EXPECT_EQ(op->ask_length(376), 8.0);
}

TEST_F(MultiplePasses, AnItemThatDoesNotApplyIsNeitherReadNorWritten)
{
    LocalValues();
    Fixture::not_applicable(op, {1829});
    HOST_read_trace_enable(true);
    Fixture::start_journal();
    CB::MultiplePassesBuilder* b = CB::MultiplePassesBuilderFactory::Create(op);
    std::vector<std::string> reads = Fixture::journal_lines();
    EXPECT_FALSE(Mentions(reads, "ask_int(O, 1829)"));
    EXPECT_TRUE(Mentions(reads, "(O, 1830)"));
    EXPECT_EQ(b->GetSideStepMethod(), 0);

    b->SetSideStepMethod(2);
    b->GetSideIncrementBuilder()->SetValue(0.75);
    HOST_read_trace_enable(false);
    std::vector<std::string> writes = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_FALSE(Mentions(writes, "(O, 1829,"));
    EXPECT_TRUE(Mentions(writes, "(O, 1830,"));
    EXPECT_EQ(op->ask_length(1830), 0.75);
}

TEST_F(MultiplePasses, TheBaseKeepsSharedBuildersItIsNotGivenAndNamesNone)
{
    CB::ProbeMultiplePasses* b = CB::ProbeMultiplePassesFactory::Create(op);
    EXPECT_EQ(b->GetTotalDepthBuilder(), nullptr);
    EXPECT_EQ(b->GetDepthStepMethodBuilder(), nullptr);
    EXPECT_STREQ(b->GetJaNameForDepthStepMethod(), "");
    for (auto name : {&CB::MultiplePassesBaseBuilder::GetJaNameForDoSidePasses,
                      &CB::MultiplePassesBaseBuilder::GetJaNameForSideStepMethod,
                      &CB::MultiplePassesBaseBuilder::GetJaNameForDoDepthPasses})
        EXPECT_EQ(mtest::ErrorNumber([&] { (b->*name)(); }), 580203);

    CB::InheritableDoubleBuilder* total = CB::InheritableDoubleBuilderFactory::Create(op, 376);
    CB::InheritableDoubleBuilder* increment = CB::InheritableDoubleBuilderFactory::Create(op, 414);
    CB::InheritableIntBuilder* passes = CB::InheritableIntBuilderFactory::Create(op, 408);
    b->SetSharedBuilders(total, nullptr, nullptr, b, "depth");
    b->SetSharedBuilders(nullptr, increment, passes, nullptr, "ignored");
    EXPECT_EQ(b->GetTotalDepthBuilder(), total);
    EXPECT_EQ(b->GetDepthIncrementBuilder(), increment);
    EXPECT_EQ(b->GetNumDepthPassesBuilder(), passes);
    EXPECT_EQ(b->GetDepthStepMethodBuilder(), b);
    EXPECT_STREQ(b->GetJaNameForDepthStepMethod(), "depth");

    // The shared builders are not committed here, and stay with their owner.
    total->SetValue(3.0);
    EXPECT_FALSE(Mentions(Fixture::journal_of([&] { b->CommitTo(); }), "(O, 376,"));
    b->destroy();
    EXPECT_EQ(total->GetValue(), 3.0);
}

TEST_F(MultiplePasses, ASideBuilderSetInPlaceIsCommittedOnItsOwnItem)
{
    CB::ProbeMultiplePasses* b = CB::ProbeMultiplePassesFactory::Create(op);
    CB::InheritableDoubleBuilder* other = CB::InheritableDoubleBuilderFactory::Create(op, 414);
    other->SetValue(0.25);
    b->SetTotalThicknessBuilder(other);
    b->CommitTo();
    EXPECT_EQ(op->ask_length(414), 0.25);
    EXPECT_FALSE(op->has_local_value(1828));
}

TEST_F(MultiplePasses, NoParamRaises)
{
    auto e = mtest::Raised([] { CB::MultiplePassesBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "MultiplePassesBuilder class received no PARAM object.");
    EXPECT_EQ(mtest::ErrorNumber([] { CB::ProbeMultiplePassesFactory::Create(nullptr); }), 3775002);
}

} // namespace
