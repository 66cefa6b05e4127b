// Commits that would raise halfway raise before their first write: the cycle event a parameter-set builder commits
// after item 5500, the event sets an operation commits after its feeds, the non-cutting moves of a lathe operation,
// which validate in their commit, and an event move's validation before the move is made.
#include "corvane/cutter.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "holes/CamBuilder_CenterlineDrillTurningBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_MillOperationBuilder.hpp"
#include "motion/CamBuilder_UdeMoveBuilder.hpp"
#include "support/event_set_refusals.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_NcmTurningBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"

#include <gtest/gtest.h>

namespace {

namespace CB = VORN::CamBuilder;

template <class Builder>
mtest::EventSetOwner WithCycleEvent(Builder* b, PARAM* param)
{
    return {b, nullptr, param, b->GetCycleEvent()};
}

TEST(CommitRefusals, ACycleEventThatWouldRefuseStopsTheBuilderBeforeItsFirstWrite)
{
    const std::vector<mtest::EventSetOwnerCase> cases = {
        {"parameter set: item 5500 would be written first",
         [](mtest::Fixture& f) {
             OPR* op = f.operation("O", f.group("G"));
             mtest::GiveCycleEvent(f, op);
             return WithCycleEvent(CB::ParamBuilderFactory::Create(op), op);
         }},
        {"operation",
         [](mtest::Fixture& f) {
             OPR* op = f.operation("O", f.group("G"));
             mtest::GiveCycleEvent(f, op);
             CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(op);
             b->SetHoleAxisType(op->ask_int(5217) + 1);
             return WithCycleEvent(b, op);
         }},
        {"mill operation: the feeds would be written first",
         [](mtest::Fixture& f) {
             OPR* op = f.operation("O", f.group("G"));
             mtest::GiveCycleEvent(f, op);
             CB::MillOperationBuilder* b = CB::MillOperationBuilderFactory::Create(op);
             b->GetFeedsBuilder()->GetFeedCutBuilder()->SetValue(123.0);
             return WithCycleEvent(b, op);
         }},
        {"centerline drilling: the feeds would be written first",
         [](mtest::Fixture& f) {
             TCDOPR* op = f.make_operation<TCDOPR>("C", f.group("G"), {.tool = f.tool("T")});
             mtest::GiveCycleEvent(f, op);
             return WithCycleEvent(CB::CenterlineDrillTurningBuilderFactory::Create(op), op);
         }},
    };
    mtest::CheckEventSetOwnerRefusals(cases);
}

TEST(CommitRefusals, AnOperationWritesNoFeedBeforeAnEventSetRefuses)
{
    const std::vector<mtest::EventSetOwnerCase> cases = {
        {"mill operation",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             OPR* op = f.operation("O", f.group("G"));
             CB::MillOperationBuilder* b = CB::MillOperationBuilderFactory::Create(op);
             b->GetFeedsBuilder()->GetFeedCutBuilder()->SetValue(123.0);
             return {b, b->GetEndUdeSet(), op};
         }},
        {"centerline drilling",
         [](mtest::Fixture& f) -> mtest::EventSetOwner {
             TCDOPR* op = f.make_operation<TCDOPR>("C", f.group("G"), {.tool = f.tool("T")});
             CB::CenterlineDrillTurningBuilder* b = CB::CenterlineDrillTurningBuilderFactory::Create(op);
             return {b, b->GetStartUdeSet(), op};
         }},
    };
    mtest::CheckEventSetOwnerRefusals(cases);
}

// The lathe non-cutting moves validate in their commit under the operation's skip flag, after the operation has
// written its items: the operation's validation answers them, and its commit raises them before writing. Skipped,
// neither validates and the commit writes, its validation still answering.
TEST(CommitRefusals, ALatheOperationRefusesItsNonCuttingMovesBeforeItsFirstWrite)
{
    mtest::Fixture f;
    TCDOPR* op = f.make_operation<TCDOPR>("C", f.group("G"), {.tool = f.tool("T")});
    CB::CenterlineDrillTurningBuilder* b = CB::CenterlineDrillTurningBuilderFactory::Create(op);
    auto* moves = dynamic_cast<CB::NcmTurningBuilder*>(b->GetNonCuttingBuilder());
    ASSERT_NE(moves, nullptr);
    ASSERT_NE(moves->GetAvoidanceFromBuilder(), nullptr);
    moves->GetAvoidanceFromBuilder()->SetFromPointMode(
        static_cast<CB::TurnAvoidanceFromBuilder::from_point_modes>(1)); // a point mode without a point
    ASSERT_EQ(moves->validate_nothrow(), 3775301);
    EXPECT_EQ(b->validate_nothrow(), 3775301);

    std::string before;
    HOST_param_state(op, before);
    const auto lines =
        mtest::Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775301); });
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
    std::string after;
    HOST_param_state(op, after);
    EXPECT_EQ(HOST_state_differences(before, after, 3), "");

    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(b->validate_nothrow(), 3775301);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 0);
    b->destroy();
}

// An event move with no event entity fails validation (3775909): its commit raises that before it makes a move.
TEST(CommitRefusals, AnEventMoveThatFailsValidationMakesNoMove)
{
    mtest::Fixture f;
#if MERROW_OLDER_BUILD
    CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(nullptr);
#else
    CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(nullptr, f.operation("O", f.group("G")));
#endif
    ASSERT_EQ(b->validate_nothrow(), 3775909);
    const std::size_t live = HOST_live_tags().size();
    const auto lines =
        mtest::Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775909); });
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
    EXPECT_EQ(b->GetParamObject(), nullptr);
    EXPECT_EQ(HOST_live_tags().size(), live);
    b->destroy();
}

} // namespace
