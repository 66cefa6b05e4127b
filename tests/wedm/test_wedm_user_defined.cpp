// The user-defined wire operation, the same in both libraries.
#include "corvane/param.hpp"
#include "corvane/udop.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wedm/CamBuilder_WedmUserDefinedBuilder.hpp"

#include <gtest/gtest.h>

namespace CB = VORN::CamBuilder;

namespace {

using mtest::Fixture;

// The skip flag has no effect on this builder: a negative return distance stops the commit even
// with the flag set.
TEST(WedmUserDefined, ValidatesAtCommitWhateverTheSkipFlag)
{
    Fixture f;
    UDOP* udop = f.udop("U", f.geometry("G"));
    CB::WedmUserDefinedBuilder* b = CB::WedmUserDefinedBuilderFactory::Create(udop);
    EXPECT_EQ(mtest::JournalName(b), "CAM.WedmUserDefinedBuilder");
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(b->commit(), udop->GetObjectTag());

    b->GetRetDistanceBuilder()->SetValue(-1.0);
    b->SetSkipValidationOnCommit(true);
    // The journal starts after the setters, so its being empty shows that the commit was refused
    // before it made a journaled call.
    Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775108);
    EXPECT_TRUE(Fixture::journal_lines().empty());

    // The builder outlives its operation here and must answer with the number for a missing PARAM.
    udop->cascade_destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
}

TEST(WedmUserDefined, NullParamNamesTheClass)
{
    Fixture f;
    // Counted before the attempt, so that a half-made builder left behind by the refusal would
    // show.
    const int live = HOST_live_object_count();
    auto e = mtest::Raised([] { CB::WedmUserDefinedBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "WedmUserDefinedBuilder class received no PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), live);
}

} // namespace
