// Wire machine control where both forms behave alike, run against both libraries: a missing or deleted
// operation, and a commit that checks whatever the skip flag says. Its event sets, which differ, are with each
// form: test_wedm_machine_control.cpp, and tests/older/ for the older one.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wedm/CamBuilder_WedmMachineControlBuilder.hpp"

#include <gtest/gtest.h>

namespace CB = VORN::CamBuilder;

namespace {

using mtest::Fixture;

struct WedmMachineControlForms : ::testing::Test {
    Fixture f;
    OPR* op = f.operation("O", f.geometry("G"));
};

TEST_F(WedmMachineControlForms, NullParamRaisesAndMakesNothing)
{
    const int live = HOST_live_object_count();
    auto e = mtest::Raised([] { CB::WedmMachineControlBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "WedmMachineControlBuilder class received no PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST_F(WedmMachineControlForms, ValidatesAtCommitWhateverTheSkipFlag)
{
    CB::WedmMachineControlBuilder* b = CB::WedmMachineControlBuilderFactory::Create(op);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->GetRetDistanceBuilder()->SetValue(-1.0);
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(b->validate_nothrow(), 3775108);
    Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775108);
    EXPECT_TRUE(Fixture::journal_lines().empty());
}

TEST_F(WedmMachineControlForms, ADeletedOperationFailsValidation)
{
    CB::WedmMachineControlBuilder* b = CB::WedmMachineControlBuilderFactory::Create(op);
    op->cascade_destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775002);
}

} // namespace
