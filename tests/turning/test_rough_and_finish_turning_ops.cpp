// Rough and finish turning operations over a turned spindle frame: cleanup and reversal by the cut strategy, the
// level-depth and page checks, the second commit of the non-cutting moves, the safe distance, omit reversals,
// the moves a second InitCreate replaces, and undo of every edit.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_ChipControl.hpp"
#include "turning/CamBuilder_FinishTurningBuilder.hpp"
#include "turning/CamBuilder_NcmTurnRoughBuilder.hpp"
#include "turning/CamBuilder_NcmTurnRoughFinishBuilder.hpp"
#include "turning/CamBuilder_RoughTurningBuilder.hpp"
#include "turning/CamBuilder_TurnCutParameters.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishStopAtBuilder.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int ProbeRoughTurningBuilderClassId;

// Rough turning whose InitCreate a test runs again.
class ProbeRoughTurningBuilder : public RoughTurningBuilder {
    MERROW_OM_CLASS(ProbeRoughTurningBuilder);

public:
    void InitCreateAgain() { InitCreate(GetParamObject()); }

protected:
    ProbeRoughTurningBuilder(int a, void* b) : RoughTurningBuilder(a, b) {}
    void InitCreate(PARAM* param) { RoughTurningBuilder::InitCreate(param); }
};

class ProbeRoughTurningBuilderFactory {
public:
    static ProbeRoughTurningBuilder* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbeRoughTurningBuilder);
MERROW_FACTORY(ProbeRoughTurningBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ProbeRoughTurningBuilder, "VORN::CamBuilder::RoughTurningBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

constexpr double kRtLengthTolerance = 0.001;

struct RoughAndFinishTurningOps : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    TROPR* rough = f.make_operation<TROPR>("R", g);
    TFOPR* finish = f.make_operation<TFOPR>("F", g);

    RoughAndFinishTurningOps()
    {
        HOST_set_length_tolerance(kRtLengthTolerance);
        const double axis[3] = {0, 0, 1};
        const double tolerances[2] = {0.03, 0.03};
        for (PARAM* op : {static_cast<PARAM*>(rough), static_cast<PARAM*>(finish)}) {
            HOST_set_spindle_matrix(op, HOST_rotation(axis, 20));
            op->set_2d(109, tolerances);
        }
    }
    CB::RoughTurningBuilder* OpenRough() { return CB::RoughTurningBuilderFactory::Create(rough); }
    static CB::TurnCutParameters* Page(CB::RoughFinishTurningBuilder* b)
    {
        return dynamic_cast<CB::TurnCutParameters*>(b->GetCutParameters());
    }
    static void CommitSkipping(CB::RoughFinishTurningBuilder* b)
    {
        b->SetSkipValidationOnCommit(true);
        b->commit();
    }
};

TEST_F(RoughAndFinishTurningOps, NullParamIsRefused)
{
    const VORN::ERROR::Exception rough = mtest::Raised([] { CB::RoughTurningBuilderFactory::Create(nullptr); });
    EXPECT_EQ(rough.Number(), 3775002);
    EXPECT_EQ(rough.Message(), "RoughTurningBuilder class received no PARAM object.");
    const VORN::ERROR::Exception fin = mtest::Raised([] { CB::FinishTurningBuilderFactory::Create(nullptr); });
    EXPECT_EQ(fin.Number(), 3775002);
    EXPECT_EQ(fin.Message(), "FinishTurningBuilder class received no PARAM object.");
}

// Cleanup 2 and 6 trade places by the cut strategy on the way in and out; reversal 3 becomes 4 for strategies 2
// and 3 on the way out.
TEST_F(RoughAndFinishTurningOps, CleanupAndReversalFollowTheCutStrategy)
{
    struct Case {
        int method;   // item 2800
        int stored;   // item 2825 before
        int user;     // set by the caller, -1 for none
        int read;     // cleanup as read
        int written;  // item 2825 after the commit
    };
    const Case cases[] = {
        {2, 2, -1, 6, 2}, {1, 2, -1, 2, 2}, {3, 1, 6, 1, 2}, {1, 8, -1, 0, 0}, {1, 6, -1, 6, 6},
    };
    for (const Case& c : cases) {
        rough->set_int(2800, c.method);
        rough->set_int(2825, c.stored);
        CB::RoughTurningBuilder* b = OpenRough();
        EXPECT_EQ(b->GetCleanupMode(), c.read) << c.method << "/" << c.stored;
        if (c.user >= 0)
            b->SetCleanupMode(static_cast<JA_ROUGH_TURNING_BUILDER_cleanup_types>(c.user));
        CommitSkipping(b);
        EXPECT_EQ(rough->ask_int(2825), c.written) << c.method << "/" << c.stored;
        b->destroy();
    }
    for (auto [method, written] : {std::pair{9, 4}, std::pair{1, 3}}) {
        rough->set_int(2800, method);
        CB::RoughTurningBuilder* b = OpenRough();
        b->SetReversalMode(static_cast<JA_ROUGH_TURNING_BUILDER_reversal_mode_types>(3));
        CommitSkipping(b);
        EXPECT_EQ(rough->ask_int(2820), written) << method;
        b->destroy();
    }
}

TEST_F(RoughAndFinishTurningOps, LevelDepthBelowToleranceFailsForLevelStrategies)
{
    for (auto [method, code] : {std::pair{5, 3778320}, std::pair{3, 0}}) {
        rough->set_int(2800, method);
        CB::RoughTurningBuilder* b = OpenRough();
        b->SetLevelDepthMode(static_cast<JA_ROUGH_TURNING_BUILDER_level_depth_mode_types>(1));
        b->SetLevelDepth(kRtLengthTolerance / 2);
        const int got = b->validate_nothrow();
        if (code)
            EXPECT_EQ(got, code) << method;
        else
            EXPECT_NE(got, 3778320) << method;
        b->destroy();
    }
}

// The four profiling items are validated only for a profiling cut: their skip flags follow the switch.
TEST_F(RoughAndFinishTurningOps, ProfilingDecidesTheSkipFlagsOfFourItems)
{
    CB::RoughTurningBuilder* b = OpenRough();
    CB::TurnCutParameters* page = Page(b);
    ASSERT_NE(page, nullptr);
    page->SetProfiling(false);
    b->validate_nothrow();
    EXPECT_TRUE(page->GetTurnRoughFinishStopAtBuilder()->CanSkipValidationOnCommit());
    EXPECT_TRUE(page->GetCutDepthBuilder()->CanSkipValidationOnCommit());
    page->SetProfiling(true);
    b->validate_nothrow();
    EXPECT_FALSE(page->GetTurnRoughFinishStopAtBuilder()->CanSkipValidationOnCommit());
    EXPECT_FALSE(page->GetCutDepthBuilder()->CanSkipValidationOnCommit());
    b->destroy();
}

// The moves go out twice per commit, the same items each time, and leave no second entity behind.
TEST_F(RoughAndFinishTurningOps, MovesAreCommittedTwiceWithTheSameWrites)
{
    for (bool isRough : {true, false}) {
        CB::RoughFinishTurningBuilder* b = isRough
                                               ? static_cast<CB::RoughFinishTurningBuilder*>(OpenRough())
                                               : CB::FinishTurningBuilderFactory::Create(finish);
        CB::NcmSubopBuilder* moves = b->GetNonCuttingBuilder();
        ASSERT_NE(moves, nullptr);
        if (isRough)
            EXPECT_NE(dynamic_cast<CB::NcmTurnRoughBuilder*>(moves), nullptr);
        else
            EXPECT_NE(dynamic_cast<CB::NcmTurnRoughFinishBuilder*>(moves), nullptr);
        moves->SetSkipValidationOnCommit(true);
        const Lines once = Fixture::journal_of([&] { moves->CommitTo(); });
        const int objects = HOST_live_object_count();
        const Lines all = Fixture::journal_of([&] { CommitSkipping(b); });
        ASSERT_FALSE(once.empty());
        ASSERT_GE(all.size(), once.size());
        EXPECT_EQ(Lines(all.end() - static_cast<long>(once.size()), all.end()), once) << isRough;
        EXPECT_EQ(HOST_live_object_count(), objects) << isRough;
        b->destroy();
    }
}

TEST_F(RoughAndFinishTurningOps, SafeDistanceGoesThroughTheLevelBlankEngage)
{
    CB::RoughTurningBuilder* b = OpenRough();
    auto* moves = dynamic_cast<CB::NcmTurnRoughBuilder*>(b->GetNonCuttingBuilder());
    ASSERT_NE(moves, nullptr);
    const auto mark = f.mark();
    b->SetSafeDistance(3);
    EXPECT_DOUBLE_EQ(moves->GetEngageLevelBlankBuilder()->GetSafeDistance(), 3);
    EXPECT_DOUBLE_EQ(b->GetSafeDistance(), 3);
    CommitSkipping(b);
    EXPECT_DOUBLE_EQ(rough->ask_real_value(2636), 3);
    f.undo_to(mark);
    EXPECT_DOUBLE_EQ(b->GetSafeDistance(), moves->GetEngageLevelBlankBuilder()->GetSafeDistance());
    b->destroy();
}

TEST_F(RoughAndFinishTurningOps, FinishOmitReversalsOnItem2922)
{
    finish->set_int(2922, 1);
    CB::FinishTurningBuilder* b = CB::FinishTurningBuilderFactory::Create(finish);
    EXPECT_TRUE(b->GetOmitReversals());
    finish->set_int(2922, 0);
    CommitSkipping(b);
    EXPECT_EQ(finish->ask_int(2922), 1);
    b->destroy();

    Fixture::not_applicable(finish, {2922});
    b = CB::FinishTurningBuilderFactory::Create(finish);
    const Lines lines = Fixture::journal_of([&] { CommitSkipping(b); }, Fixture::ShowAccessors{});
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("_int(F, 2922"), std::string::npos) << line;
    EXPECT_EQ(b->HasPart(), finish->has_part());
    b->destroy();
}

// The moves a second InitCreate replaces stay usable while the operation builder lives and go with it, once,
// also after an undo has put them back.
TEST_F(RoughAndFinishTurningOps, ReplacedMovesLiveUntilTheBuilderGoes)
{
    CB::RoughTurningBuilder* first = OpenRough();
    CommitSkipping(first);
    first->destroy();
    const int objects = HOST_live_object_count();

    CB::ProbeRoughTurningBuilder* b = CB::ProbeRoughTurningBuilderFactory::Create(rough);
    CB::NcmSubopBuilder* oldMoves = b->GetNonCuttingBuilder();
    b->InitCreateAgain();
    EXPECT_NE(b->GetNonCuttingBuilder(), oldMoves);
    EXPECT_EQ(oldMoves->GetParamObject(), rough);
    CommitSkipping(b);
    b->destroy();
    EXPECT_EQ(HOST_live_object_count(), objects);

    for (int calls : {1, 2}) {
        b = CB::ProbeRoughTurningBuilderFactory::Create(rough);
        oldMoves = b->GetNonCuttingBuilder();
        const auto mark = f.mark();
        for (int n = 0; n < calls; ++n)
            b->InitCreateAgain();
        f.undo_to(mark);
        EXPECT_EQ(b->GetNonCuttingBuilder(), oldMoves) << calls;
        b->InitCreateAgain();
        b->destroy();
        EXPECT_EQ(HOST_live_object_count(), objects) << calls;
    }
}

// Every setter is undone by an undo to a mark, and the commit it led to as well.
TEST_F(RoughAndFinishTurningOps, UndoToAMarkRestoresBuilderAndItems)
{
    rough->set_int(2800, 1);
    CB::RoughTurningBuilder* b = OpenRough();
    CommitSkipping(b);
    const int cleanup = b->GetCleanupMode();
    const int reversal = b->GetReversalMode();
    const double depth = b->GetLevelDepth();
    const int item2825 = rough->ask_int(2825);
    const auto mark = f.mark();
    b->SetCleanupMode(static_cast<JA_ROUGH_TURNING_BUILDER_cleanup_types>(5));
    b->SetReversalMode(static_cast<JA_ROUGH_TURNING_BUILDER_reversal_mode_types>(2));
    b->SetLevelDepthMode(static_cast<JA_ROUGH_TURNING_BUILDER_level_depth_mode_types>(1));
    b->SetLevelDepth(4);
    b->SetOmitReversals(true);
    CommitSkipping(b);
    EXPECT_EQ(rough->ask_int(2825), 5);
    f.undo_to(mark);
    EXPECT_EQ(b->GetCleanupMode(), cleanup);
    EXPECT_EQ(b->GetReversalMode(), reversal);
    EXPECT_DOUBLE_EQ(b->GetLevelDepth(), depth);
    EXPECT_EQ(rough->ask_int(2825), item2825);
    b->destroy();
}

} // namespace
