// Dividing an operation's path where both forms behave alike, run against both libraries: what the builder reads
// from the operation, the event builders it makes, a missing operation, and the operation it unloads. The divide
// events, the tool path and the clearance plane differ: test_path_divide_split_tilt.cpp for the current form,
// tests/older/ for the older one.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_ToolPathDivideBuilder.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>

namespace {

namespace CB = VORN::CamBuilder;

struct PathDivideForms : ::testing::Test {
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
};

TEST_F(PathDivideForms, ReadsTheOperationAndNeedsOne)
{
    op->set_int(130, 1);
    op->set_real(128, 12.5);
    op->set_real(129, 40.0);
    op->set_real(131, 0.0);
    op->unload_param();

    CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
    EXPECT_TRUE(op->is_param_loaded());
    EXPECT_EQ(mtest::JournalName(b), "CAM.ToolPathDivideBuilder");
    EXPECT_EQ(b->GetParamObject(), op);
    EXPECT_EQ(b->GetDivideType(), 1);
    EXPECT_EQ(b->GetTimeLimit(), 12.5);
    EXPECT_EQ(b->GetDistanceLimit(), 40.0);
    EXPECT_EQ(b->GetTolerancePercent(), 2.0); // a tolerance of 0 reads as 2
    EXPECT_TRUE(b->GetUnloadOnDestroy());
    ASSERT_NE(b->GetStartOfPathBuilder(), nullptr);
    ASSERT_NE(b->GetEndOfPathBuilder(), nullptr);
    EXPECT_EQ(b->GetStartOfPathBuilder()->GetParamIndex(), 132);
    EXPECT_EQ(b->GetEndOfPathBuilder()->GetParamIndex(), 133);

    // Any other tolerance is the item's, from just outside the number tolerance on.
    for (const double tolerance : {-2 * EQ_ask_number_tolerance(), -3.0}) {
        op->set_real(131, tolerance);
        b->ResetData();
        EXPECT_EQ(b->GetTolerancePercent(), tolerance);
    }

    const int live = HOST_live_object_count();
    const auto e = mtest::Raised([] { CB::ToolPathDivideBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "ToolPathDivideBuilder class received no PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), live);
}

// The operation is unloaded when the builder goes, whether it loaded it or not, unless the caller says otherwise.
TEST_F(PathDivideForms, UnloadsTheOperationItGoesWith)
{
    op->unload_param();
    CB::ToolPathDivideBuilderFactory::Create(op)->cascade_destroy();
    EXPECT_FALSE(op->is_param_loaded());

    op->load_param();
    CB::ToolPathDivideBuilderFactory::Create(op)->cascade_destroy();
    EXPECT_FALSE(op->is_param_loaded());

    CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
    b->SetUnloadOnDestroy(false);
    b->cascade_destroy();
    EXPECT_TRUE(op->is_param_loaded());
}

} // namespace
