// Lathe user-defined operation: a commit that always validates, and no object left behind by a null PARAM.
#include "corvane/udop.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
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
    b->GetRetDistanceBuilder()->SetValue(-1.0);
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(b->validate_nothrow(), 3775108);
    const Lines lines = Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775108); });
    EXPECT_TRUE(lines.empty());

    b->GetRetDistanceBuilder()->SetValue(1.0);
    EXPECT_EQ(b->commit(), op->GetObjectTag());
}

} // namespace
