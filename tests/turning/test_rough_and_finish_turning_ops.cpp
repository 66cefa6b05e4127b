// Rough and finish turning operations over a turned spindle frame: cleanup and reversal by the cut strategy, the
// level-depth and page checks, the second commit of the non-cutting moves, the safe distance, omit reversals,
// the moves a second InitCreate replaces, and undo of every edit.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_ChipControl.hpp"
#include "turning/CamBuilder_FinishTurningBuilder.hpp"
#include "turning/CamBuilder_NcmTurnRoughBuilder.hpp"
#include "turning/CamBuilder_NcmTurnRoughFinishBuilder.hpp"
#include "turning/CamBuilder_MultiRamp.hpp"
#include "turning/CamBuilder_RoughTurningStepoverBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"
#include "turning/CamBuilder_TurnRoughCutMethodBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFirstPlungeBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishLocalReturnBuilder.hpp"
#include "turning/CamBuilder_TurnRoughRampingModeBuilder.hpp"
#include "turning/CamBuilder_TurnRoughVariableIncrementBuilder.hpp"
#include "turning/CamBuilder_TurnStock.hpp"
#include "corvane/geomstore.hpp"
#include "dostrel/journal.hpp"
#include "turning/CamBuilder_RoughTurningBuilder.hpp"
#include "turning/CamBuilder_ContourAngle.hpp"
#include "turning/CamBuilder_TurnCutParameters.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishStopAtBuilder.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int ProbeRoughTurningBuilderClassId;

// Rough turning whose InitCreate a test runs again.
class ProbeRoughTurningBuilder : public RoughTurningBuilder {
    MERROW_OM_CLASS(ProbeRoughTurningBuilder);

public:
    // Passes the builder's own PARAM back to the protected InitCreate, so the second run works on
    // the same operation and nothing is reset in between. This is how the tests below reach the
    // state in which the moves are replaced and the stepover is refreshed.
    void InitCreateAgain() { InitCreate(GetParamObject()); }

protected:
    // Protected, so a test gets its object from the factory and gives it back with destroy(), as
    // it does for the builders of the library.
    ProbeRoughTurningBuilder(int a, void* b) : RoughTurningBuilder(a, b) {}
    // The qualified call matters: a plain InitCreate(param) in here would find this method again
    // and recurse without end.
    void InitCreate(PARAM* param) { RoughTurningBuilder::InitCreate(param); }
};

class ProbeRoughTurningBuilderFactory {
public:
    static ProbeRoughTurningBuilder* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbeRoughTurningBuilder);
MERROW_FACTORY(ProbeRoughTurningBuilder, (PARAM * param), (param));
// The parent is given as a string, which the compiler does not tie to the base class named above.
// A change of base class or namespace has to be made here as well.
MERROW_CLASS_SCHEMA(ProbeRoughTurningBuilder, "VORN::CamBuilder::RoughTurningBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// The checks below take their limits from this value, for example half of it for a level depth
// that must fail and 0.999 of it for a chip increment that must fail. Changing it moves those
// inputs along with the limit.
constexpr double kRtLengthTolerance = 0.001;

// GoogleTest builds a new object of this struct for each test, so items set in one test do not
// reach the next. The members depend on their order: the group needs the fixture, and both
// operations need the group.
struct RoughAndFinishTurningOps : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    TROPR* rough = f.make_operation<TROPR>("R", g);
    TFOPR* finish = f.make_operation<TFOPR>("F", g);

    RoughAndFinishTurningOps()
    {
        // The tolerance belongs to the host and not to an operation, so it is set here before a
        // test opens a builder and compares against it.
        HOST_set_length_tolerance(kRtLengthTolerance);
        const double axis[3] = {0, 0, 1};
        const double tolerances[2] = {0.03, 0.03};
        // The casts give the braced list one element type. With a TROPR* next to a TFOPR* the loop
        // could not deduce what it runs over.
        for (PARAM* op : {static_cast<PARAM*>(rough), static_cast<PARAM*>(finish)}) {
            HOST_set_spindle_matrix(op, HOST_rotation(axis, 20));
            op->set_2d(109, tolerances);
        }
    }
    CB::RoughTurningBuilder* OpenRough() { return CB::RoughTurningBuilderFactory::Create(rough); }
    // The getter hands out a more general type, so the page has to be cast down. The result is
    // null if the operation holds another kind of page, which is why several tests assert it
    // before use.
    static CB::TurnCutParameters* Page(CB::RoughFinishTurningBuilder* b)
    {
        return dynamic_cast<CB::TurnCutParameters*>(b->GetCutParameters());
    }
    // A rough operation whose own checks pass: a fresh one has no stepover distance.
    CB::RoughTurningBuilder* OpenPassingRough()
    {
        CB::RoughTurningBuilder* b = OpenRough();
        // Tests that compare the whole validation result with one code need this. Without a
        // distance the stepover's own failure could be returned in place of the code under test.
        b->GetRoughStepoverBuilder()->GetDistanceBuilder()->SetValue(1);
        return b;
    }
    // Lets a test look at written items without first making the operation valid. The flag stays
    // set on the builder afterwards. It does not force everything through: a contour angle pointed
    // at an item of the wrong type still stops the commit with 1630002, as a test below shows.
    static void CommitSkipping(CB::RoughFinishTurningBuilder* b)
    {
        b->SetSkipValidationOnCommit(true);
        b->commit();
    }
};

TEST_F(RoughAndFinishTurningOps, NullParamIsRefused)
{
    // Creation itself throws, so there is no builder to destroy here. Both classes share the
    // number, and the class name in the message tells them apart.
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
    // The method column holds values of item 2800, which are not the numbers SetCutStrategy takes:
    // in EditAndCommitUndoneToTheMark strategy 4 is committed as 2800 = 2. Keep the two numberings
    // apart when adding rows.
    struct Case {
        int method;   // item 2800
        int stored;   // item 2825 before
        int user;     // set by the caller, -1 for none
        int read;     // cleanup as read
        int written;  // item 2825 after the commit
    };
    // Row one: 2 is stored, reads as 6 under method 2 and is written back as 2, so an unedited
    // commit changes nothing. Row three: 1 reads as 1, the caller sets 6, and under method 3 that
    // is written as 2. Row four: a stored 8 reads as 0 and is then written as 0. Under method 1
    // both 2 and 6 pass unchanged.
    const Case cases[] = {
        {2, 2, -1, 6, 2}, {1, 2, -1, 2, 2}, {3, 1, 6, 1, 2}, {1, 8, -1, 0, 0}, {1, 6, -1, 6, 6},
    };
    for (const Case& c : cases) {
        // Both items are set before the builder opens, because it takes its values from them at
        // creation. The same operation serves all the rows, so a row must set both again.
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
    // The caller sets the same reversal, 3, in both rounds. With 2800 = 9 the commit turns it into
    // 4, with 2800 = 1 it stays 3.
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
    // The 0 does not mean that validation passes. The operation comes from OpenRough without a
    // stepover distance and may fail for other reasons, so the second round asks just that the
    // level-depth code is absent.
    for (auto [method, code] : {std::pair{5, 3778320}, std::pair{3, 0}}) {
        rough->set_int(2800, method);
        CB::RoughTurningBuilder* b = OpenRough();
        b->SetLevelDepthMode(static_cast<JA_ROUGH_TURNING_BUILDER_level_depth_mode_types>(1));
        // Half the tolerance, 0.0005 against 0.001, is positive but still too small for a level
        // strategy.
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
    // The flags are set during validation, not by SetProfiling, so this call must stand between
    // the switch and the reads. Its result is ignored because a fresh rough operation need not
    // pass.
    b->validate_nothrow();
    EXPECT_TRUE(page->GetTurnRoughFinishStopAtBuilder()->CanSkipValidationOnCommit());
    EXPECT_TRUE(page->GetCutDepthBuilder()->CanSkipValidationOnCommit());
    // Going from off to on with the same builder shows that the flags are cleared again and not
    // merely set once.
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
        // The rough operation asks for the narrower type. Its moves also pass a cast to
        // NcmTurnRoughFinishBuilder, as a later test relies on, so that cast would not tell the
        // two operations apart.
        if (isRough)
            EXPECT_NE(dynamic_cast<CB::NcmTurnRoughBuilder*>(moves), nullptr);
        else
            EXPECT_NE(dynamic_cast<CB::NcmTurnRoughFinishBuilder*>(moves), nullptr);
        // The moves have a skip flag of their own. It is set here because the next line commits
        // them alone, without the operation builder around them.
        moves->SetSkipValidationOnCommit(true);
        // One commit of the moves by themselves gives the pattern that the operation's commit is
        // compared with.
        const Lines once = Fixture::journal_of([&] { moves->CommitTo(); });
        // Counted after that first commit, so whatever it created is already in the number. The
        // two further commits inside the operation's commit must then add nothing.
        const int objects = HOST_live_object_count();
        const Lines all = Fixture::journal_of([&] { CommitSkipping(b); });
        // An empty pattern would match the end of any journal, and the comparison below would
        // prove nothing.
        ASSERT_FALSE(once.empty());
        // Guards the iterator arithmetic below: with a journal shorter than the pattern, the start
        // would lie before the first line.
        ASSERT_GE(all.size(), once.size());
        // Compares the tail of the journal, which is the second commit of the moves. Where the
        // first one stands is checked in RoughCommitWritesInThePartsOrder.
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
    // Taken after the builder is open, so the undo takes back the edit and the commit but leaves
    // the builder itself in place for the last check.
    const auto mark = f.mark();
    b->SetSafeDistance(3);
    EXPECT_DOUBLE_EQ(moves->GetEngageLevelBlankBuilder()->GetSafeDistance(), 3);
    EXPECT_DOUBLE_EQ(b->GetSafeDistance(), 3);
    CommitSkipping(b);
    EXPECT_DOUBLE_EQ(rough->ask_real_value(2636), 3);
    f.undo_to(mark);
    // Compares the two getters with each other and not with a number: after the undo the operation
    // builder and the engage must still agree on one distance.
    EXPECT_DOUBLE_EQ(b->GetSafeDistance(), moves->GetEngageLevelBlankBuilder()->GetSafeDistance());
    b->destroy();
}

TEST_F(RoughAndFinishTurningOps, FinishOmitReversalsOnItem2922)
{
    finish->set_int(2922, 1);
    CB::FinishTurningBuilder* b = CB::FinishTurningBuilderFactory::Create(finish);
    EXPECT_TRUE(b->GetOmitReversals());
    // The item is changed behind the open builder. The 1 found after the commit must therefore
    // come from the value the builder read at creation and not from the item having been left
    // alone.
    finish->set_int(2922, 0);
    CommitSkipping(b);
    EXPECT_EQ(finish->ask_int(2922), 1);
    b->destroy();

    Fixture::not_applicable(finish, {2922});
    b = CB::FinishTurningBuilderFactory::Create(finish);
    const Lines lines = Fixture::journal_of([&] { CommitSkipping(b); }, Fixture::ShowAccessors{});
    // The searched text leaves out the start of the accessor's name, so it would catch a set_int
    // as well as an ask_int on this item.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("_int(F, 2922"), std::string::npos) << line;
    EXPECT_EQ(b->HasPart(), finish->has_part());
    b->destroy();
}

// The moves a second InitCreate replaces stay usable while the operation builder lives and go with it, once,
// also after an undo has put them back.
TEST_F(RoughAndFinishTurningOps, ReplacedMovesLiveUntilTheBuilderGoes)
{
    // A full round of open, commit and destroy comes first so that objects which the first commit
    // leaves with the operation are part of the count. Otherwise the later comparisons could
    // mistake them for leaked moves.
    CB::RoughTurningBuilder* first = OpenRough();
    CommitSkipping(first);
    first->destroy();
    const int objects = HOST_live_object_count();

    CB::ProbeRoughTurningBuilder* b = CB::ProbeRoughTurningBuilderFactory::Create(rough);
    CB::NcmSubopBuilder* oldMoves = b->GetNonCuttingBuilder();
    b->InitCreateAgain();
    EXPECT_NE(b->GetNonCuttingBuilder(), oldMoves);
    // Uses the replaced moves on purpose: the pointer must still lead to a living object that
    // knows its operation, although the builder now returns another one.
    EXPECT_EQ(oldMoves->GetParamObject(), rough);
    CommitSkipping(b);
    b->destroy();
    // The count shows both mistakes in ownership that matter here: replaced moves that are left
    // behind would raise it, and so would the current ones.
    EXPECT_EQ(HOST_live_object_count(), objects);

    // With two calls there are two generations of replaced moves, and the undo has to go back past
    // both to the first.
    for (int calls : {1, 2}) {
        b = CB::ProbeRoughTurningBuilderFactory::Create(rough);
        oldMoves = b->GetNonCuttingBuilder();
        const auto mark = f.mark();
        for (int n = 0; n < calls; ++n)
            b->InitCreateAgain();
        f.undo_to(mark);
        EXPECT_EQ(b->GetNonCuttingBuilder(), oldMoves) << calls;
        // The moves that the undo has put back are replaced once more before the builder goes.
        // They have then been current, replaced, restored and replaced again, and must still be
        // released a single time.
        b->InitCreateAgain();
        b->destroy();
        EXPECT_EQ(HOST_live_object_count(), objects) << calls;
    }
}

// Every setter is undone by an undo to a mark, and the commit it led to as well.
TEST_F(RoughAndFinishTurningOps, UndoToAMarkRestoresBuilderAndItems)
{
    // Under method 1 the cleanup values are stored as they are set, so the 5 set below can be
    // looked for unchanged in item 2825.
    rough->set_int(2800, 1);
    CB::RoughTurningBuilder* b = OpenRough();
    // Committing before the mark gives the undo a committed state to return to, so the later
    // comparison of item 2825 does not mix in the effect of a first commit.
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
    // The builder outlives the undo, so its own fields must have gone back too, and not just the
    // items of the operation.
    EXPECT_EQ(b->GetCleanupMode(), cleanup);
    EXPECT_EQ(b->GetReversalMode(), reversal);
    EXPECT_DOUBLE_EQ(b->GetLevelDepth(), depth);
    EXPECT_EQ(rough->ask_int(2825), item2825);
    b->destroy();
}

// ---- the rough commit and creation in the journal

// Each marker is an item index; the writes reach each one after the one before it.
int RtFirstLineOf(const Lines& lines, int item, int from)
{
    // The character after the number closes it, so that looking for item 250 does not find "(R,
    // 2500, 1)". A comma follows when a value comes after the item, a bracket when the call has no
    // further argument. Lines on other objects do not match because of the R.
    const std::string a = "(R, " + std::to_string(item) + ",";
    const std::string b = "(R, " + std::to_string(item) + ")";
    for (int k = from; k < static_cast<int>(lines.size()); ++k) {
        const std::string& line = lines[static_cast<std::size_t>(k)];
        if (line.find(a) != std::string::npos || line.find(b) != std::string::npos)
            return k;
    }
    return -1;
}

// Where `block` starts as a contiguous run of `lines` at or after `from`; -1 for nowhere.
int RtBlockAt(const Lines& lines, const Lines& block, int from)
{
    // std::equal accepts an empty range at once, so without this an empty block would be found at
    // the starting index.
    if (block.empty())
        return -1;
    // The bound keeps the comparison inside the journal: with 10 lines and a block of 3 the last
    // start tried is 7. A block longer than the rest gives -1.
    for (int k = from; k + static_cast<int>(block.size()) <= static_cast<int>(lines.size()); ++k)
        if (std::equal(block.begin(), block.end(), lines.begin() + k))
            return k;
    return -1;
}

TEST_F(RoughAndFinishTurningOps, RoughCommitWritesInThePartsOrder)
{
    rough->set_int(2800, 1);
    rough->set_int(2851, 1); // chip control type 1: the constant increment goes out
    rough->set_int(2850, 0);
    CB::RoughTurningBuilder* b = OpenRough();
    // Values of their own, so that the value builders write rather than leave their items inherited.
    CB::TurnCutParameters* page = Page(b);
    page->GetChipControl()->GetChipctrlConstIncrementBuilder()->SetValue(0.5);
    page->GetChipControl()->GetDistanceBuilder()->SetValue(0.25);
    page->GetTurnProfileStock()->GetConstantStock()->SetValue(0.1);
    page->GetMultiRamp()->GetMaxRampLengthBuilder()->SetValue(3);
    CB::NcmSubopBuilder* moves = b->GetNonCuttingBuilder();
    moves->SetSkipValidationOnCommit(true);
    const Lines once = Fixture::journal_of([&] { moves->CommitTo(); });
    ASSERT_FALSE(once.empty());
    // The caller's strategy on the stepover gives way to the cut method's at the commit.
    auto* stepover = dynamic_cast<CB::RoughTurningStepoverBuilder*>(b->GetRoughStepoverBuilder());
    ASSERT_NE(stepover, nullptr);
    // Set to a value that differs from the cut method's, since item 2800 holds 1. If the commit
    // did not hand the strategy over, the comparison after it would fail.
    stepover->SetCutStrategy(5);
    const Lines all = Fixture::journal_of([&] { CommitSkipping(b); });
    EXPECT_EQ(stepover->GetCutStrategy(), b->GetRoughCutMethodBuilder()->GetCutStrategy());

    // The base's first commit of the moves, then the rough page, the base page, the rough items, and the moves
    // once more at the very end.
    const int first = RtBlockAt(all, once, 0);
    ASSERT_GE(first, 0);
    // Items 2629 to 2925 belong to the rough page, 2628 and 2625 open the base page, and the run
    // from 2800 to 2553 is the rough builder's own. An item added to a commit can be placed here
    // to fix its position.
    const int order[] = {2629, 2635, 2630, 2500, 2502, 2501, 2637, 2638, 2851, 2850, 2855, 2632, 2852, 2877,
                         2650, 2744, 2746, 2860, 2865, 2866, 2867, 2870, 2830, 2925, 2628, 2625, 2800, 2550,
                         2820, 2810, 2825, 2875, 2876, 2840, 2553};
    // Starts on the last line of the first block of moves: a block found at 10 with 4 lines gives
    // 13, and the search goes on from 14.
    int at = first + static_cast<int>(once.size()) - 1;
    for (int item : order) {
        const int k = RtFirstLineOf(all, item, at + 1);
        EXPECT_GT(k, at) << item;
        // The position moves on just for an item that was found. One missing item then fails by
        // itself and the items after it are still checked from the last good place.
        if (k >= 0)
            at = k;
    }
    ASSERT_GE(all.size(), once.size());
    EXPECT_EQ(Lines(all.end() - static_cast<long>(once.size()), all.end()), once);
    // The block must not turn up between the last marker and the end. In a journal of 100 lines
    // with a block of 4, the first match after the marker has to be at 96.
    EXPECT_EQ(RtBlockAt(all, once, at + 1), static_cast<int>(all.size() - once.size()));
    b->destroy();
}

// The rough page reads its items right after the base hook's, the wall distance from 2634 for unit 1.
TEST_F(RoughAndFinishTurningOps, CutParamsInitReadsTheRoughItemsAfterTheBase)
{
    for (int unit : {0, 1}) {
        rough->set_int(2635, unit);
        CB::RoughTurningBuilder* b = nullptr;
        // Reads are traced just while the builder is created. The switch belongs to the host, so
        // it is turned off again before anything else runs.
        HOST_read_trace_enable(true);
        const Lines lines = Fixture::journal_of([&] { b = OpenRough(); }, Fixture::ShowAccessors{});
        HOST_read_trace_enable(false);
        Lines reads;
        // Keeps the value reads on R and drops the rest, such as status queries. The rough page's
        // reads can then be compared as one unbroken run. The rfind with position 0 tests how the
        // line starts.
        for (const std::string& line : lines)
            if (line.rfind("ask_int(R, ", 0) == 0 || line.rfind("ask_real_value(R, ", 0) == 0 ||
                line.rfind("ask_double(R, ", 0) == 0)
                reads.push_back(line);
        const std::string wall = unit == 1 ? "ask_real_value(R, 2634)" : "ask_real_value(R, 2630)";
        const Lines expected = {"ask_int(R, 2629)",  "ask_int(R, 2635)",  wall,
                                "ask_int(R, 2500)",  "ask_int(R, 2502)",  "ask_double(R, 2501)",
                                "ask_int(R, 2637)",  "ask_int(R, 2638)",  "ask_int(R, 2851)",
                                "ask_int(R, 2850)",  "ask_int(R, 2852)",  "ask_int(R, 2865)",
                                "ask_int(R, 2866)",  "ask_int(R, 2870)",  "ask_int(R, 2830)",
                                "ask_int(R, 2925)"};
        int start = -1;
        // Starts at 1 because a candidate is judged by the read before it.
        for (int k = 1; start < 0 && k < static_cast<int>(reads.size()); ++k) {
            const std::string& before = reads[static_cast<std::size_t>(k - 1)];
            // The base hook ends with the overlap mode and the value it selects.
            const bool afterBase = before.find("(R, 2919)") != std::string::npos ||
                                   before.find("(R, 2920)") != std::string::npos ||
                                   before.find("(R, 2921)") != std::string::npos;
            // Asking for a match exactly at k matters: RtBlockAt may also return a later place,
            // which would not be directly behind the base hook.
            if (afterBase && RtBlockAt(reads, expected, k) == k)
                start = k;
        }
        EXPECT_GE(start, 0) << "unit " << unit;
        b->destroy();
    }
}

// Only 2630's status decides whether the wall distance is written, also when it goes to 2634.
// Each contour angle commits with the page after the operation's first item: pointed at an item a real cannot go
// into, it is refused by the operation's validation and the commit writes nothing, whatever the skip flag.
TEST_F(RoughAndFinishTurningOps, AContourAngleItemItCannotWriteStopsTheCommitBeforeItsFirstWrite)
{
    constexpr int kIntItem = 90001;
    HOST_define_item(kIntItem, PARAM_TYPE_INT, false);
    for (int k = 0; k < 4; ++k)
        for (bool skip : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "angle " << k << ", skip " << skip);
            CB::RoughTurningBuilder* b = OpenPassingRough();
            CB::TurnCutParameters* page = Page(b);
            CB::ContourAngle* angles[] = {page->GetContourFaceAngle(), page->GetContourDiameterAngle(),
                                          page->GetContourSteepAngle(), page->GetContourLevelAngle()};
            // Proves that the operation passes before the angle is touched, so the code that
            // follows can come from the changed item alone.
            ASSERT_EQ(b->validate_nothrow(), 0);
            angles[k]->SetParamIndex(1, kIntItem);
            EXPECT_EQ(b->validate_nothrow(), 1630002);
            b->SetSkipValidationOnCommit(skip);
            // The error is caught inside the captured call, so journal_of returns normally and its
            // lines can be examined. Empty lines mean the refusal came ahead of the first write.
            const Lines lines =
                Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 1630002); });
            EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
            b->destroy();
        }
}

TEST_F(RoughAndFinishTurningOps, ReliefWallDistanceFollowsTheUnitAndItem2630)
{
    // Unit 0 writes the distance to 2630, unit 1 to 2634. In the third row 2634 is the target, yet
    // nothing is written, because the status of 2630 has been taken away.
    struct Case {
        int unit;
        bool applies2630;
        bool writes2630, writes2634;
    } const cases[] = {{0, true, true, false}, {1, true, false, true}, {1, false, false, false},
                       {0, false, false, false}};
    for (const Case& c : cases) {
        // The status is set in both directions because the rows share one operation, and a status
        // left by one row would otherwise decide the next.
        HOST_set_item_status(rough, 2630, c.applies2630 ? 0 : 2);
        rough->set_int(2635, c.unit);
        CB::RoughTurningBuilder* b = OpenRough();
        const Lines lines = Fixture::journal_of([&] { CommitSkipping(b); });
        EXPECT_EQ(RtFirstLineOf(lines, 2630, 0) >= 0, c.writes2630) << c.unit << "/" << c.applies2630;
        EXPECT_EQ(RtFirstLineOf(lines, 2634, 0) >= 0, c.writes2634) << c.unit << "/" << c.applies2630;
        b->destroy();
    }
}

// ---- validation codes

TEST_F(RoughAndFinishTurningOps, ChipControlAndRampChecks)
{
    const double t = kRtLengthTolerance;
    // An increment equal to the tolerance passes and 0.999 of it gives 3778423. A distance of
    // -0.001 passes while -0.002 fails, with 3778427 for type 1 and 3778428 for type 3. The ramp
    // length counts when the multi-ramp switch is on and the method is 8 or 9: there 0.0005 fails
    // and 0.001 passes, while method 1 or a switched-off ramp lets 0.0005 through.
    struct Case {
        int method; // item 2800
        int chipType;
        double increment, distance;
        bool multiRamp;
        double rampLength;
        int code;
    } const cases[] = {
        {1, 3, t, 0, false, 1, 0},
        {1, 3, t * 0.999, 0, false, 1, 3778423},
        {1, 1, 1, -2 * t, false, 1, 3778427},
        {1, 3, 1, -2 * t, false, 1, 3778428},
        {1, 3, 1, -t, false, 1, 0},
        {8, 0, 1, 0, true, t / 2, 3778315},
        {9, 0, 1, 0, true, t / 2, 3778315},
        {9, 0, 1, 0, true, t, 0},
        {1, 0, 1, 0, true, t / 2, 0},
        {9, 0, 1, 0, false, t / 2, 0},
    };
    for (const Case& c : cases) {
        rough->set_int(2800, c.method);
        CB::RoughTurningBuilder* b = OpenPassingRough();
        CB::TurnCutParameters* page = Page(b);
        ASSERT_NE(page, nullptr);
        CB::ChipControl* chip = page->GetChipControl();
        chip->SetChipControlType(static_cast<CB::JA_CHIP_CONTROL_types>(c.chipType));
        chip->GetChipctrlConstIncrementBuilder()->SetValue(c.increment);
        chip->GetDistanceBuilder()->SetValue(c.distance);
        // Held at one mode for all the rows, so the ramp check varies with the method, the switch
        // and the length alone.
        page->GetRampingMode()->SetRampingMode(static_cast<CB::JA_RAMPING_MODE_types>(0));
        page->GetMultiRamp()->SetMultiRamp(c.multiRamp ? 1 : 0);
        page->GetMultiRamp()->GetMaxRampLengthBuilder()->SetValue(c.rampLength);
        // The loop variable is a reference into the array, so the pointer difference is the row's
        // index.
        EXPECT_EQ(b->validate_nothrow(), c.code) << "row " << (&c - cases);
        b->destroy();
    }
    // Types 2 and 4 check their variable list first, then the distance the same way.
    for (auto [type, code] : {std::pair{2, 3778427}, std::pair{4, 3778428}}) {
        rough->set_int(2800, 1);
        CB::RoughTurningBuilder* b = OpenPassingRough();
        CB::ChipControl* chip = Page(b)->GetChipControl();
        chip->SetChipControlType(static_cast<CB::JA_CHIP_CONTROL_types>(type));
        // The list is asked for its own verdict before the distance is broken. If it fails, its
        // code must win; if it passes, the distance code must show through.
        const int listCode = chip->GetVariableIncrementBuilder()->validate_nothrow();
        chip->GetDistanceBuilder()->SetValue(-2 * t);
        EXPECT_EQ(b->validate_nothrow(), listCode ? listCode : code) << type;
        b->destroy();
    }
}

// A first plunge by a point without one fails, except for strategy 7, which does not plunge first.
TEST_F(RoughAndFinishTurningOps, FirstPlungeIsCheckedUnlessStrategySeven)
{
    // The null point is the same in both rounds. The 0 expected for method 7 is the result of the
    // whole validation, which is reachable because the stepover already has its distance.
    for (auto [method, code] : {std::pair{1, 3778325}, std::pair{7, 0}}) {
        rough->set_int(2800, method);
        CB::RoughTurningBuilder* b = OpenPassingRough();
        b->GetFirstPlungeBuilder()->SetFirstPlungeMode(CB::JA_FIRST_PLUNGE_positions_point);
        b->GetFirstPlungeBuilder()->SetFirstPlungePoint(NULL_TAG);
        EXPECT_EQ(b->validate_nothrow(), code) << method;
        b->destroy();
    }
}

// Stepover first, then the moves: the moves' code shows once the stepover passes.
TEST_F(RoughAndFinishTurningOps, StepoverCodeComesBeforeTheMoves)
{
    rough->set_int(2800, 1);
    CB::RoughTurningBuilder* b = OpenPassingRough();
    ASSERT_EQ(b->validate_nothrow(), 0);
    auto* moves = dynamic_cast<CB::NcmTurningBuilder*>(b->GetNonCuttingBuilder());
    ASSERT_NE(moves, nullptr);
    moves->GetAvoidanceApproachBuilder()->SetApproachPathMode(
        static_cast<CB::TurnAvoidanceApproachBuilder::approach_path_modes>(0));
    moves->GetAvoidanceDepartureBuilder()->SetDeparturePathMode(
        static_cast<CB::TurnAvoidanceDepartureBuilder::departure_path_modes>(2));
    // The approach and departure modes set above make the moves fail when asked alone. This fixes
    // the code to look for before the stepover is broken too.
    ASSERT_EQ(moves->validate_nothrow(), 3775330);
    CB::StepoverBuilder* stepover = b->GetRoughStepoverBuilder();
    stepover->SetStepoverType(static_cast<CB::JA_STEPOVER_BUILDER_stepover_types>(1));
    stepover->GetDistanceBuilder()->SetValue(0);
    // The stepover's code is taken from the stepover itself, so the test fixes which part reports
    // first and not which number it uses.
    const int stepoverCode = stepover->validate_nothrow();
    ASSERT_NE(stepoverCode, 0);
    EXPECT_EQ(b->validate_nothrow(), stepoverCode);
    // Repairing the stepover while the moves stay broken brings the second code to the surface.
    stepover->GetDistanceBuilder()->SetValue(1);
    EXPECT_EQ(b->validate_nothrow(), 3775330);
    b->destroy();

    // Finish: the moves' code after a base that passes.
    CB::FinishTurningBuilder* fin = CB::FinishTurningBuilderFactory::Create(finish);
    // A fresh finish operation passes without preparation, unlike a rough one, so the plain
    // factory is enough here.
    ASSERT_EQ(fin->validate_nothrow(), 0);
    auto* finishMoves = dynamic_cast<CB::NcmTurningBuilder*>(fin->GetNonCuttingBuilder());
    finishMoves->GetAvoidanceApproachBuilder()->SetApproachPathMode(
        static_cast<CB::TurnAvoidanceApproachBuilder::approach_path_modes>(0));
    finishMoves->GetAvoidanceDepartureBuilder()->SetDeparturePathMode(
        static_cast<CB::TurnAvoidanceDepartureBuilder::departure_path_modes>(2));
    EXPECT_EQ(fin->validate_nothrow(), 3775330);
    fin->destroy();
}

// The stop position is checked only for a profiling cut.
TEST_F(RoughAndFinishTurningOps, StopPositionCountsOnlyWhenProfiling)
{
    CB::RoughTurningBuilder* b = OpenPassingRough();
    CB::TurnCutParameters* page = Page(b);
    CB::TurnRoughFinishStopAtBuilder* stop = page->GetTurnRoughFinishStopAtBuilder();
    ASSERT_EQ(b->validate_nothrow(), 0);
    // The cast takes its target from the getter, so the enum's name need not be spelled out.
    stop->SetStopAtMode(static_cast<decltype(stop->GetStopAtMode())>(2)); // by a percentage
    stop->SetStopAtPercentage(150);
    // Makes sure the item by itself refuses 150. The 0 that follows with profiling off then means
    // the item was not consulted, and not that the value was acceptable.
    ASSERT_EQ(stop->validate_nothrow(), 3778421);
    page->SetProfiling(false);
    EXPECT_EQ(b->validate_nothrow(), 0);
    page->SetProfiling(true);
    EXPECT_EQ(b->validate_nothrow(), 3778421);
    b->destroy();
}

// ---- values through commit

TEST_F(RoughAndFinishTurningOps, SafeDistanceAndFrequencySurviveBothCommitsOfTheMoves)
{
    CB::RoughTurningBuilder* b = OpenRough();
    auto* moves = dynamic_cast<CB::NcmTurnRoughFinishBuilder*>(b->GetNonCuttingBuilder());
    ASSERT_NE(moves, nullptr);
    b->SetSafeDistance(3);
    // The two values sit in different parts of the moves, the level blank engage and the local
    // return. Both must still be in the items after the moves have been written for the second
    // time.
    moves->GetLocalReturnBuilder()->SetLocalFrequency(7);
    CommitSkipping(b);
    EXPECT_DOUBLE_EQ(rough->ask_real_value(2636), 3);
    EXPECT_EQ(rough->ask_int(2721), 7);
    b->destroy();
}

// A commit without edits writes back what it read: every item keeps its value.
TEST_F(RoughAndFinishTurningOps, CommitWithoutEditsKeepsEveryItem)
{
    // Values are chosen so that nothing is translated on the way: method 1 leaves cleanup and
    // reversal as they are, and unit 0 keeps the wall distance in item 2630, where the 1.5 is
    // looked for.
    const std::pair<int, int> ints[] = {{2800, 1}, {2820, 2}, {2825, 3}, {2875, 1}, {2553, 1}, {2629, 1},
                                        {2635, 0}, {2500, 1}, {2502, 1}, {2637, 1}, {2638, 1}, {2851, 1},
                                        {2850, 2}, {2852, 1}, {2865, 1}, {2866, 1}, {2870, 1}, {2830, 1},
                                        {2925, 1}};
    for (auto [item, value] : ints)
        rough->set_int(item, value);
    rough->set_real_value(2876, 2.5);
    rough->set_real_value(2630, 1.5);
    rough->set_double(2501, 0.75);
    CB::RoughTurningBuilder* b = OpenRough();
    const Lines lines = Fixture::journal_of([&] { CommitSkipping(b); });
    for (auto [item, value] : ints) {
        EXPECT_EQ(rough->ask_int(item), value) << item;
        // An item that the commit skipped would keep its value as well. Asking for a journal line
        // shows that it really was written.
        EXPECT_GE(RtFirstLineOf(lines, item, 0), 0) << item;
    }
    EXPECT_DOUBLE_EQ(rough->ask_real_value(2876), 2.5);
    EXPECT_DOUBLE_EQ(rough->ask_real_value(2630), 1.5);
    EXPECT_DOUBLE_EQ(rough->ask_double(2501), 0.75);
    b->destroy();

    // The finish operation likewise.
    finish->set_int(2922, 1);
    CB::FinishTurningBuilder* fin = CB::FinishTurningBuilderFactory::Create(finish);
    CommitSkipping(fin);
    EXPECT_EQ(finish->ask_int(2922), 1);
    fin->destroy();
}

// A second InitCreate hands the stepover the cut method's strategy (logged) and has it read its items again.
TEST_F(RoughAndFinishTurningOps, SecondInitCreateRefreshesTheStepover)
{
    rough->set_int(2800, 1);
    CB::ProbeRoughTurningBuilder* b = CB::ProbeRoughTurningBuilderFactory::Create(rough);
    auto* stepover = dynamic_cast<CB::RoughTurningStepoverBuilder*>(b->GetRoughStepoverBuilder());
    ASSERT_NE(stepover, nullptr);
    EXPECT_EQ(stepover->GetCutStrategy(), 1);
    const auto mark = f.mark();
    // The strategy is changed on the cut method and the type on the item, both behind the
    // stepover's back. It learns of them when InitCreate runs again.
    b->GetRoughCutMethodBuilder()->SetCutStrategy(static_cast<CB::JA_CUT_STRATEGY_types>(4));
    rough->set_int(2810, 2);
    const int typeBefore = stepover->GetStepoverType();
    b->InitCreateAgain();
    // The stepover object is kept and refreshed, whereas the moves are replaced by a second
    // InitCreate. Pointers to the stepover therefore remain valid.
    EXPECT_EQ(b->GetRoughStepoverBuilder(), stepover);
    EXPECT_EQ(stepover->GetCutStrategy(), 4);
    const int typeAfter = stepover->GetStepoverType();
    f.undo_to(mark);
    EXPECT_EQ(stepover->GetCutStrategy(), 1);
    EXPECT_EQ(stepover->GetStepoverType(), typeBefore);
    EXPECT_NE(typeAfter, typeBefore); // the item was read again
    b->destroy();
}

TEST_F(RoughAndFinishTurningOps, FinishHasPartFollowsTheOperation)
{
    CB::FinishTurningBuilder* b = CB::FinishTurningBuilderFactory::Create(finish);
    EXPECT_FALSE(b->HasPart());
    // The part is stored on the group and not on the operation, which then finds it through the
    // group it was made in. The open builder reports it without being created again, so HasPart
    // must ask when called.
    HOST_store_geometry(g, 3000, {{.entity = f.make<PARAM>("Body")->ask_object_tag()}});
    EXPECT_TRUE(finish->has_part());
    EXPECT_TRUE(b->HasPart());
    b->destroy();

    // Omit reversals on an item that does not apply is not read either.
    finish->set_int(2922, 1);
    Fixture::not_applicable(finish, {2922});
    b = CB::FinishTurningBuilderFactory::Create(finish);
    EXPECT_FALSE(b->GetOmitReversals());
    b->destroy();
}

// Open, edit strategy, cleanup, stepover type and one engage, commit: an undo to the mark puts every item back.
TEST_F(RoughAndFinishTurningOps, EditAndCommitUndoneToTheMark)
{
    rough->set_int(2800, 1);
    rough->set_int(2825, 1);
    const int items[] = {2800, 2825, 2810, 2820, 2553};
    std::vector<int> before;
    for (int item : items)
        before.push_back(rough->ask_int(item));
    const double distanceBefore = rough->ask_real_value(2636);
    CB::RoughTurningBuilder* b = OpenRough();
    const int strategyBefore = b->GetRoughCutMethodBuilder()->GetCutStrategy();
    // The mark follows the opening of the builder, so that its getters can still be asked after
    // the undo.
    const auto mark = f.mark();
    b->GetRoughCutMethodBuilder()->SetCutStrategy(static_cast<CB::JA_CUT_STRATEGY_types>(4));
    b->SetCleanupMode(static_cast<JA_ROUGH_TURNING_BUILDER_cleanup_types>(3));
    b->GetRoughStepoverBuilder()->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_number);
    b->SetSafeDistance(4.5);
    CommitSkipping(b);
    // Strategy 4 of the cut method appears as 2 in item 2800. This is the line to compare with
    // when a test mixes the two numberings.
    EXPECT_EQ(rough->ask_int(2800), 2);
    EXPECT_EQ(rough->ask_int(2825), 3);
    EXPECT_EQ(rough->ask_int(2810), 1);
    EXPECT_DOUBLE_EQ(rough->ask_real_value(2636), 4.5);
    f.undo_to(mark);
    for (std::size_t k = 0; k < before.size(); ++k)
        EXPECT_EQ(rough->ask_int(items[k]), before[k]) << items[k];
    EXPECT_DOUBLE_EQ(rough->ask_real_value(2636), distanceBefore);
    EXPECT_EQ(b->GetRoughCutMethodBuilder()->GetCutStrategy(), strategyBefore);
    // The 1 is what item 2825 held when the builder was opened, not a default.
    EXPECT_EQ(b->GetCleanupMode(), 1);
    b->destroy();
}

} // namespace
