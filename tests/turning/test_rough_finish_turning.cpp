// The rough and finish turning base over a rough turning operation with a turned spindle frame: creation of the
// page, trims and sizes, the tolerance-offset mode and its site variable, regions and overlap, the page's values,
// the commit and validation orders, a trim that stops the commit before it writes, and undo of every edit.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_InitialProfilePlunge.hpp"
#include "turning/CamBuilder_MinCutDepth.hpp"
#include "turning/CamBuilder_MinCutLength.hpp"
#include "turning/CamBuilder_RoughFinishTurningBuilder.hpp"
#include "turning/CamBuilder_TurnCutParameters.hpp"
#include "turning/CamBuilder_TurnOverlap.hpp"
#include "turning/CamBuilder_TurnStock.hpp"
#include "turning/CamBuilder_TurnTrimPlaneBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPointBuilder.hpp"
#include "turning/CamBuilder_TurningCutAngle.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
using Rft = CB::RoughFinishTurningBuilder;

// The same spelling goes to setenv and unsetenv here and has to match the name the library asks
// for. A mismatch would make the "defined" cases behave like the undefined ones.
constexpr const char* kOffsetVariable = "TESKA_TURN_TOLERANCE_OFFSET_BEFORE_CONTAINMENT";
constexpr double kLengthTolerance = 0.001;

// The site variable as a test leaves it: unset again at the end, as the environment was.
struct RftOffsetVariable {
    // Clearing it at the start as well keeps a value set in the shell that runs the tests from
    // reaching them.
    RftOffsetVariable() { ::unsetenv(kOffsetVariable); }
    ~RftOffsetVariable() { ::unsetenv(kOffsetVariable); }
};

struct RoughFinishTurning : ::testing::Test {
    // Declared first, so it is built before the fixture and the operation and destroyed after
    // them. The variable is already unset when those are created.
    RftOffsetVariable variable;
    Fixture f;
    NCGRP* g = f.group("G");
    TROPR* op = f.make_operation<TROPR>("R", g);

    RoughFinishTurning()
    {
        // A value of the host as a whole, set before a builder opens, since the checks of depth
        // and length measure against it.
        HOST_set_length_tolerance(kLengthTolerance);
        const double axis[3] = {0, 0, 1};
        HOST_set_spindle_matrix(op, HOST_rotation(axis, 20));
        HOST_set_subtype(op, 510);
        const double tolerances[2] = {0.03, 0.03};
        op->set_2d(109, tolerances);
    }
    Rft* Open() { return CB::RoughFinishTurningBuilderFactory::Create(op); }
    static CB::TurnCutParameters* Page(Rft* b) { return dynamic_cast<CB::TurnCutParameters*>(b->GetCutParameters()); }

    // The item of a journal line on R, 0 for another line.
    static int ItemOf(const std::string& line)
    {
        // The 4 is the length of "(R, ", and atoi stops at the first character that is not a
        // digit: "set_int(R, 2919, 2)" gives 2919. A line on another object has no such text and
        // gives 0, which no test looks for.
        const std::size_t at = line.find("(R, ");
        return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 4);
    }
    // The accessor lines of a call that name the item, without the status asks.
    static Lines On(const Lines& lines, int item)
    {
        // The order of the lines is kept and repeated accesses stay in the list, so comparing the
        // result with a single line also proves that the item was accessed once.
        Lines out;
        for (const std::string& line : lines)
            if (ItemOf(line) == item && line.rfind("ask_status", 0) != 0)
                out.push_back(line);
        return out;
    }
    // Turns the read trace on just around the call, so the lines hold the reads of that call and
    // the tracing does not carry over into later steps.
    static Lines Traced(const std::function<void()>& call)
    {
        HOST_read_trace_enable(true);
        Lines lines = Fixture::journal_of(call, Fixture::ShowAccessors{});
        HOST_read_trace_enable(false);
        return lines;
    }
};

// ---- creation

TEST_F(RoughFinishTurning, CreatesThePageTrimsSizesAndAngle)
{
    const VORN::ERROR::Exception e = mtest::Raised([] { CB::RoughFinishTurningBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "RoughFinishTurningBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_RoughFinishTurningBuilder");

    HOST_ClassInfo info{};
    ASSERT_TRUE(HOST_class_info(CB::RoughFinishTurningBuilderClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::TurningOperationBuilder");
    // A fixed count: an attribute added to or taken from the class's registration has to be
    // followed here.
    EXPECT_EQ(info.attributeCount, 33);

    // Has to come before Open, since the size builders are made at creation. It is the reason for
    // the null axial minimum size checked further down.
    Fixture::not_applicable(op, {3819});
    Rft* b = Open();
    EXPECT_EQ(mtest::JournalName(b), "CAM.RoughFinishTurningBuilder");
    EXPECT_NE(Page(b), nullptr);
    // A trim plane takes three neighbouring items, so the first is enough to check it: 2555 stands
    // for 2555, 2556 and 2557, and the next plane begins at 2558.
    const struct {
        CB::TurnTrimPlaneBuilder* plane;
        int first;
    } planes[] = {{b->GetRadialTrimPlane1Builder(), 2555},
                  {b->GetRadialTrimPlane2Builder(), 2558},
                  {b->GetAxialTrimPlane1Builder(), 2561},
                  {b->GetAxialTrimPlane2Builder(), 2564}};
    for (const auto& p : planes) {
        int indices[3] = {};
        p.plane->GetParamIndex(indices);
        EXPECT_EQ((std::vector<int>(indices, indices + 3)), (std::vector<int>{p.first, p.first + 1, p.first + 2}));
    }
    // The items of a trim point do not follow one another, so the list is written out. The
    // comparison goes by position, which makes the order part of the rule.
    const struct {
        CB::TurnTrimPointBuilder* point;
        std::vector<int> indices;
    } points[] = {
        {b->GetTrimPoint1Builder(), {2604, 2576, 2605, 2577, 2578, 2579, 2587, 2575, 3808, 3809, 3810, 3811}},
        {b->GetTrimPoint2Builder(), {2606, 2581, 2607, 2582, 2583, 2584, 2588, 2580, 3812, 3813, 3814, 3815}}};
    for (const auto& p : points) {
        int indices[12] = {};
        p.point->GetParamIndex(indices);
        EXPECT_EQ((std::vector<int>(indices, indices + 12)), p.indices);
    }
    EXPECT_EQ(b->GetMinimumSizeAxial(), nullptr);
    ASSERT_NE(b->GetMinimumSizeRadial(), nullptr);
    EXPECT_EQ(b->GetMinimumSizeRadial()->GetParamIndex(), 3821);
    EXPECT_EQ(b->GetMaximumSizeAxial()->GetParamIndex(), 3824);
    EXPECT_EQ(b->GetMaximumSizeRadial()->GetParamIndex(), 3826);
    EXPECT_NE(b->GetLevelOrStepAngleBuilder(), nullptr);
    b->SetSkipValidationOnCommit(true);
    // The commit has to step over the size builder that does not exist, and must not touch its
    // item either.
    EXPECT_EQ(On(Fixture::journal_of([&] { b->commit(); }), 3819), Lines{});
    b->destroy();
}

// ---- the tolerance offset

TEST_F(RoughFinishTurning, ToleranceOffsetOfTheSiteIsAskedOncePerProcess)
{
    // A stored -1 leaves the choice to the site variable: defined gives 1, even with an empty
    // value, and undefined gives 0. A stored 0 or 1 wins whatever the variable says. The last
    // column changes the variable after the first round, in the direction that would give the
    // other answer if it were asked again.
    const struct {
        const char* name;
        int stored;
        const char* before; // null: undefined
        int shown;
        const char* after; // the variable changed in the same process; null: removed
    } cases[] = {
        {"defined", -1, "1", 1, nullptr},      {"defined empty", -1, "", 1, nullptr},
        {"undefined", -1, nullptr, 0, "1"},    {"mode 0, defined", 0, "1", 0, nullptr},
        {"mode 0, undefined", 0, nullptr, 0, "1"}, {"mode 1", 1, nullptr, 1, "1"},
    };
    for (const auto& c : cases) {
        if (c.before)
            ::setenv(kOffsetVariable, c.before, 1);
        else
            ::unsetenv(kOffsetVariable);
        // Without this the answer kept from an earlier row would decide this one.
        HOST_reread_environment(); // as a new process
        op->set_int(2648, c.stored);
        for (int round : {0, 1}) {
            Rft* b = Open();
            EXPECT_EQ(b->GetToleranceOffsetMode(), c.shown) << c.name << ", round " << round;
            b->SetSkipValidationOnCommit(true);
            b->commit();
            // The commit writes the mode that was worked out and not the -1 it was derived from.
            EXPECT_EQ(op->ask_int(2648), c.shown) << c.name << ", round " << round;
            b->destroy();
            // Puts the row's value back, since the commit has replaced it. Otherwise the second
            // round would read a plain 0 or 1 and the variable would no longer matter.
            op->set_int(2648, c.stored);
            if (c.after)
                ::setenv(kOffsetVariable, c.after, 1);
            else
                ::unsetenv(kOffsetVariable);
        }
    }
}

// ---- regions and overlap

TEST_F(RoughFinishTurning, RegionsAreStoredOneLowerUpToFour)
{
    // A stored 2 is shown as 3 and written as 2. From 3 upwards the shown value stays at 4, so a
    // stored 7 comes back from an unedited commit as 3.
    const struct {
        int stored, shown, written;
    } cases[] = {{0, 1, 0}, {2, 3, 2}, {3, 4, 3}, {7, 4, 3}};
    for (const auto& c : cases) {
        op->set_int(2619, c.stored);
        Rft* b = Open();
        EXPECT_EQ(b->GetTurnMultipleCutRegions(), c.shown) << c.stored;
        b->commit();
        EXPECT_EQ(op->ask_int(2619), c.written) << c.stored;
        b->destroy();
    }
}

TEST_F(RoughFinishTurning, OverlapModeMapsOntoItsItems)
{
    // Both values are stored for all the rows, so the test can tell that a mode reads the value it
    // needs and leaves the other alone.
    op->set_real_value(2920, 1.5);
    op->set_double(2921, 40);
    // The numbers of the item and of the page differ: stored 0 is mode 1 with a distance, 1 is
    // mode 2 with a percentage, 2 is mode 0 with neither. A stored 5 is also taken as mode 0 and
    // is written back as 2.
    const struct {
        int stored, mode;
        Lines reads, writes;
    } cases[] = {
        {2, 0, {"ask_int(R, 2919)"}, {"set_int(R, 2919, 2)"}},
        {5, 0, {"ask_int(R, 2919)"}, {"set_int(R, 2919, 2)"}},
        {0, 1, {"ask_int(R, 2919)", "ask_real_value(R, 2920)"}, {"set_int(R, 2919, 0)", "set_real_value(R, 2920, 1.5)"}},
        {1, 2, {"ask_int(R, 2919)", "ask_double(R, 2921)"}, {"set_int(R, 2919, 1)", "set_double(R, 2921, 40)"}},
    };
    // Narrows a journal to the three overlap items and to accessors that start with the given
    // prefix. Status queries are dropped explicitly because the prefix "ask_" would let them in.
    auto only = [](const Lines& lines, const std::string& prefix) {
        Lines out;
        for (const std::string& line : lines)
            if ((ItemOf(line) == 2919 || ItemOf(line) == 2920 || ItemOf(line) == 2921) &&
                line.rfind(prefix, 0) == 0 && line.rfind("ask_status", 0) != 0)
                out.push_back(line);
        return out;
    };
    for (const auto& c : cases) {
        op->set_int(2919, c.stored);
        Rft* b = nullptr;
        const Lines reads = Traced([&] { b = Open(); });
        EXPECT_EQ(only(reads, "ask_int"), Lines{"ask_int(R, 2919)"}) << c.stored;
        Lines values = only(reads, "ask_real_value");
        for (const std::string& d : only(reads, "ask_double"))
            values.push_back(d);
        // The first entry is the read of the mode, which has just been checked by itself, so the
        // comparison covers the value reads that follow.
        Lines expected(c.reads.begin() + 1, c.reads.end());
        EXPECT_EQ(values, expected) << c.stored;
        CB::TurnOverlap* overlap = Page(b)->GetTurnOverlap();
        EXPECT_EQ(overlap->GetOverlapMode(), c.mode) << c.stored;
        if (c.mode == 1) {
            EXPECT_EQ(overlap->GetOverlapDistance(), 1.5);
        }
        if (c.mode == 2) {
            EXPECT_EQ(overlap->GetOverlapPercentage(), 40);
        }
        const Lines writes = Fixture::journal_of([&] { b->commit(); }, Fixture::ShowAccessors{});
        EXPECT_EQ(only(writes, "set_"), c.writes) << c.stored;
        b->destroy();
    }

    // A distance that does not apply is neither read nor written; the mode still is.
    op->set_int(2919, 0);
    Fixture::not_applicable(op, {2920});
    Rft* b = nullptr;
    // The prefix "ask_" covers the integer, real and double reads together, so a read of the
    // distance through another accessor would show up too.
    EXPECT_EQ(only(Traced([&] { b = Open(); }), "ask_"), Lines{"ask_int(R, 2919)"});
    EXPECT_EQ(Page(b)->GetTurnOverlap()->GetOverlapMode(), 1);
    EXPECT_EQ(only(Fixture::journal_of([&] { b->commit(); }), "set_"), Lines{"set_int(R, 2919, 0)"});
    b->destroy();

    // Not applicable: neither read nor written.
    Fixture::not_applicable(op, {2919});
    // Item 2920 is still not applicable from the step above. With the mode gone as well, the page
    // has nothing left to read or write here.
    EXPECT_EQ(only(Traced([&] { b = Open(); }), "ask_"), Lines{});
    EXPECT_EQ(only(Fixture::journal_of([&] { b->commit(); }), "set_"), Lines{});
    b->destroy();
}

// ---- the page's values

TEST_F(RoughFinishTurning, PageValuesAreReadWhereTheyApply)
{
    // The values differ from 0 so that they can be told from what the page shows for items it does
    // not read.
    op->set_int(351, 3);
    op->set_int(2628, 1);
    op->set_int(2625, 1);
    op->set_real_value(2624, 0.4);
    op->set_int(2627, 1);
    op->set_real_value(2626, 0.6);
    op->set_int(2910, 2);
    op->set_int(2934, 1);
    Rft* b = nullptr;
    const Lines reads = Traced([&] { b = Open(); });
    CB::TurnCutParameters* page = Page(b);
    EXPECT_EQ(page->GetIpwType(), 3);
    EXPECT_EQ(page->GetUndercutTog(), 1);
    EXPECT_EQ(page->GetMinCutDepth()->GetMinDepthTog(), 1);
    EXPECT_EQ(page->GetMinCutDepth()->GetMinDepth(), 0.4);
    EXPECT_EQ(page->GetMinCutLength()->GetMinLengthTog(), 1);
    EXPECT_EQ(page->GetMinCutLength()->GetMinLength(), 0.6);
    EXPECT_EQ(page->GetFillets(), 2);
    EXPECT_EQ(page->GetCutDepthAlternate(), 1);
    EXPECT_EQ(On(reads, 2624), Lines{"ask_real_value(R, 2624)"});
    EXPECT_EQ(On(reads, 2626), Lines{"ask_real_value(R, 2626)"});
    b->destroy();

    // The items keep the values stored above and lose just their status. The zeros below therefore
    // show that the page did not read them.
    Fixture::not_applicable(op, {2628, 2625, 2624, 2627, 2626, 2910, 2934});
    b = Open();
    page = Page(b);
    EXPECT_EQ(page->GetUndercutTog(), 0);
    EXPECT_EQ(page->GetMinCutDepth()->GetMinDepthTog(), 0);
    EXPECT_EQ(page->GetMinCutDepth()->GetMinDepth(), 0);
    EXPECT_EQ(page->GetMinCutLength()->GetMinLengthTog(), 0);
    EXPECT_EQ(page->GetMinCutLength()->GetMinLength(), 0);
    EXPECT_EQ(page->GetFillets(), 0);
    EXPECT_EQ(page->GetCutDepthAlternate(), 0);
    const Lines writes = Fixture::journal_of([&] { b->commit(); });
    for (int item : {2628, 2625, 2624, 2627, 2626, 2910, 2934})
        EXPECT_EQ(On(writes, item), Lines{}) << item;
    b->destroy();
}

// ---- commit

TEST_F(RoughFinishTurning, CommitFollowsTheBaseThenTrimsItemsAngleAndPage)
{
    // Values of its own on the items whose builders write only such values.
    for (int item : {265, 2656, 3819, 3821, 3824, 3826})
        op->set_real_value(item, 0.5);
    Rft* b = Open();
    // The operation's flag is on while those of the trims and the angle are turned off, so the
    // flags found true at the end must have been handed down by the commit.
    b->SetSkipValidationOnCommit(true);
    for (CB::CamBaseBuilder* trim :
         std::initializer_list<CB::CamBaseBuilder*>{b->GetRadialTrimPlane1Builder(), b->GetRadialTrimPlane2Builder(),
                                                    b->GetAxialTrimPlane1Builder(), b->GetAxialTrimPlane2Builder(),
                                                    b->GetTrimPoint1Builder(), b->GetTrimPoint2Builder(),
                                                    b->GetLevelOrStepAngleBuilder()})
        trim->SetSkipValidationOnCommit(false);
    tag_t tag = NULL_TAG;
    const Lines lines = Fixture::journal_of([&] { tag = b->commit(); }, Fixture::ShowAccessors{});
    EXPECT_EQ(tag, op->ask_object_tag());

    // The first write of each, in this order: the turning base's last item, then this class's.
    const std::vector<int> order = {
        2998, 1125, 2555, 2558, 2561, 2564, 2575, 2580, 2616, 2617, 2648, 2585, 2586, 2618, 2619, 2608, 2567,
        3828, 3816, 3817, 3829, 3818, 3819, 3821, 3823, 3824, 3826, 2568, 2569, 2570, 2571, 2589, 2835,
        // the page
        2628, 2625, 2624, 2627, 2626, 265, 2656, 2640, 2642, 2645, 2740, 2742, 3560, 3592, 2900, 2913, 2910, 2937,
        2914, 2930, 2934, 2911, 2919, 2845, 109, 2923, 2620, 5550, 375};
    std::vector<std::size_t> at;
    for (int item : order) {
        // Takes the first line that names the item. Later accesses do not count, so an item may be
        // touched again further on without breaking the order.
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return ItemOf(l) == item; });
        ASSERT_NE(it, lines.end()) << item;
        at.push_back(static_cast<std::size_t>(it - lines.begin()));
    }
    // Compares neighbours, so a failure names the two items that changed places.
    for (std::size_t k = 1; k < at.size(); ++k)
        EXPECT_LT(at[k - 1], at[k]) << order[k - 1] << " before " << order[k];
    // Lengths and areas as real values, the other reals as doubles.
    for (int item : {2567, 3817, 2568, 2569, 2624, 2626, 2920})
        EXPECT_EQ(On(lines, item).at(0).rfind("set_real_value", 0), 0u) << item;
    for (int item : {2617, 2570, 2571})
        EXPECT_EQ(On(lines, item).at(0).rfind("set_double", 0), 0u) << item;
    // Each trim and the angle took the operation's skip flag.
    for (CB::CamBaseBuilder* trim :
         std::initializer_list<CB::CamBaseBuilder*>{b->GetRadialTrimPlane1Builder(), b->GetRadialTrimPlane2Builder(),
                                                    b->GetAxialTrimPlane1Builder(), b->GetAxialTrimPlane2Builder(),
                                                    b->GetTrimPoint1Builder(), b->GetTrimPoint2Builder(),
                                                    b->GetLevelOrStepAngleBuilder()})
        EXPECT_TRUE(trim->CanSkipValidationOnCommit());
    b->destroy();
}

TEST_F(RoughFinishTurning, TrimThatFailsIsRefusedBeforeTheBasesItems)
{
    // Switches the axial trim plane on without giving it a point, which is what the trim's own
    // check refuses with 3775375.
    op->set_int(2561, 1);
    Rft* b = Open();
    // An edit outside the trims, pending when the commit is refused, so that a commit which got
    // part of the way would have something to leave behind.
    b->SetMachAAxis(true);
    EXPECT_EQ(b->validate_nothrow(), 3775375);
    Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775375);
    const Lines lines = Fixture::journal_lines();
    // Nothing is written, not even the operation base's items.
    EXPECT_TRUE(On(lines, 2760).empty());
    EXPECT_TRUE(On(lines, 1125).empty());
    EXPECT_TRUE(On(lines, 2616).empty());
    EXPECT_EQ(op->ask_int(2760), 0);
    b->destroy();
}

// ---- validation

TEST_F(RoughFinishTurning, ValidationOrder)
{
    const double t = kLengthTolerance;
    Rft* b = Open();
    CB::TurnCutParameters* page = Page(b);
    CB::MinCutDepth* depth = page->GetMinCutDepth();
    CB::MinCutLength* length = page->GetMinCutLength();
    EXPECT_EQ(b->validate_nothrow(), 0);

    // Minimum depth and length: exactly -t passes, below fails; only with the toggle on.
    depth->SetMinDepth(-2 * t);
    EXPECT_EQ(b->validate_nothrow(), 0);
    depth->SetMinDepthTog(1);
    EXPECT_EQ(b->validate_nothrow(), 3778201);
    depth->SetMinDepth(-t);
    EXPECT_EQ(b->validate_nothrow(), 0);
    length->SetMinLengthTog(1);
    length->SetMinLength(-2 * t);
    EXPECT_EQ(b->validate_nothrow(), 3778202);
    length->SetMinLength(-t);
    EXPECT_EQ(b->validate_nothrow(), 0);

    // Tolerances, after depth and length.
    const struct {
        double intol, outtol;
        int code;
    } tolerances[] = {{-1, 0.03, 3775003}, {0.03, -1, 3775004}, {0, 0, 3775005}, {-1, -1, 3775003}};
    for (const auto& c : tolerances) {
        page->SetPartInTol(c.intol);
        page->SetPartOutTol(c.outtol);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.intol << ", " << c.outtol;
        length->SetMinLength(-2 * t);
        EXPECT_EQ(b->validate_nothrow(), 3778202);
        depth->SetMinDepth(-2 * t);
        EXPECT_EQ(b->validate_nothrow(), 3778201);
        depth->SetMinDepth(0);
        length->SetMinLength(0);
    }
    // Left at zero on purpose: 3775005 is now the error waiting in the background, and it shows
    // whenever nothing earlier in the order fails.
    page->SetPartInTol(0);
    page->SetPartOutTol(0);

    // The initial profile plunge comes before everything else of the hook, unless it skips its check.
    CB::InitialProfilePlunge* plunge = page->GetInitialProfilePlunge();
    // The mode asks for a point that has not been set. Depth is broken right after, so 3778405
    // shows that the plunge is checked first.
    plunge->SetInitialProfilePlungeMode(CB::JA_INITIAL_PROFILE_PLUNGE_modes_point);
    depth->SetMinDepth(-2 * t);
    EXPECT_EQ(b->validate_nothrow(), 3778405);
    plunge->SetSkipValidationOnCommit(true);
    EXPECT_EQ(b->validate_nothrow(), 3778201);
    depth->SetMinDepth(0);
    EXPECT_EQ(b->validate_nothrow(), 3775005);

    // The level or step angle after the hook.
    b->GetLevelOrStepAngleBuilder()->SetCutAngleType(CB::JA_CUT_ANGLE_types_vector);
    EXPECT_EQ(b->validate_nothrow(), 3775005);
    // One positive tolerance is enough: the outer one stays 0, and the result moves on to the
    // angle's 3776520.
    page->SetPartInTol(0.03);
    EXPECT_EQ(b->validate_nothrow(), 3776520);

    // The operation base's code first.
    b->GetRetDistanceBuilder()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3775108);
    b->destroy();

    b = Open();
    // The operation goes away under an open builder. Validation answers with the number also used
    // for a null PARAM, and the builder can still be destroyed.
    OM_delete_object(op);
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    b->destroy();
}

// ---- end to end

TEST_F(RoughFinishTurning, EditCommitAndUndoRestoreEveryItem)
{
    Fixture::not_applicable(op, {2589, 2618});
    op->set_int(2589, 1); // what a status-2 item holds stays
    op->set_int(2619, 1);
    // Taken before the builder is opened, so the undo reaches back past everything it did. The
    // builder is destroyed first for that reason.
    const UNDO_PYX_mark_t mark = f.mark();
    Rft* b = Open();
    // Regions are stored one lower, so the 4 set here is expected as 3 in item 2619.
    b->SetTurnMultipleCutRegions(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_cut_regions_types>(4));
    b->SetTangentialStartEndExtension(5);
    b->SetTurnMultipleCutRegionsTog(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_region_machining_types>(1));
    Page(b)->GetTurnPartStock()->GetConstantStock()->SetValue(0.8);
    CB::TurnTrimPlaneBuilder* plane = b->GetAxialTrimPlane1Builder();
    plane->SetTrimPlaneMode(1);
    const tag_t point = HOST_create_point(3, 4, 0);
    // Needed because the plane is switched on: this commit does not skip validation, and a plane
    // without its point would stop it.
    plane->SetTrimPlanePoint(point);
    b->SetStartAngle(0.5);
    b->commit();
    EXPECT_EQ(op->ask_int(2619), 3);
    EXPECT_EQ(op->ask_real_value(265), 0.8);
    EXPECT_EQ(op->ask_int(2561), 1);
    EXPECT_NE(op->ask_tag(2562), NULL_TAG);
    EXPECT_EQ(op->ask_double(2570), 0.5);
    EXPECT_EQ(op->ask_int(2589), 1);
    EXPECT_EQ(op->ask_int(2618), 0);
    b->destroy();

    f.undo_to(mark);
    EXPECT_EQ(op->ask_int(2619), 1);
    // Asks whether the item has a value of its own, which is more than comparing numbers: after
    // the undo it has to be without one again, as before the commit.
    EXPECT_FALSE(op->has_local_value(265));
    EXPECT_EQ(op->ask_int(2561), 0);
    EXPECT_EQ(op->ask_tag(2562), NULL_TAG);
    EXPECT_EQ(op->ask_double(2570), 0);
    // Items from the base, this class and the page which the commit may have given local values.
    // The undo must leave none of them behind, even where the value written equals the one shown
    // before.
    for (int item : {2760, 2694, 1125, 2616, 2648, 2585, 2608, 2567, 3817, 2568, 2628, 2919, 2920})
        EXPECT_FALSE(op->has_local_value(item)) << item;
}

TEST_F(RoughFinishTurning, EverySetterIsUndone)
{
    Rft* b = Open();
    // Joins the getters into one text, so a single comparison covers them all. The bar keeps
    // neighbouring values apart, and to_string writes six decimals, so the values set below must
    // differ by more than that. A new setter needs a line here and one among the calls below.
    auto state = [&] {
        std::string s;
        auto add = [&](double v) { s += std::to_string(v) + "|"; };
        add(b->GetOmitReversals()), add(b->GetIgnoreMinBoringDia()), add(b->GetSurfaceSensitivityMode());
        add(b->GetSurfaceSensitivityTolerance()), add(b->GetToleranceOffsetMode()), add(b->GetCutRegionSelectionMode());
        add(b->GetCutRegionSelectionPoint()), add(b->GetTurnMultipleCutRegionsTog()), add(b->GetTurnMultipleCutRegions());
        add(b->GetMinimumAreaActive()), add(b->GetMinimumArea()), add(b->GetMinimumAreaUnit());
        add(b->GetMaximumAreaMode()), add(b->GetMaximumArea()), add(b->GetMaximumAreaUnit());
        add(b->GetMinimumSizeMode()), add(b->GetMaximumSizeMode()), add(b->GetStartOffset()), add(b->GetEndOffset());
        add(b->GetStartAngle()), add(b->GetEndAngle()), add(b->GetTangentialStartEndExtension());
        return s;
    };
    const std::string before = state();
    // Set after the builder is open, since its getters are asked again once the edits have been
    // undone.
    const UNDO_PYX_mark_t mark = f.mark();
    b->SetOmitReversals(true);
    b->SetIgnoreMinBoringDia(true);
    b->SetSurfaceSensitivityMode(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_custom_member_data_types>(1));
    b->SetSurfaceSensitivityTolerance(0.2);
    b->SetToleranceOffsetMode(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_tolerance_offset_types>(1));
    b->SetCutRegionSelectionMode(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_region_selection_types>(2));
    b->SetCutRegionSelectionPoint(HOST_create_point(1, 1, 0));
    b->SetTurnMultipleCutRegionsTog(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_region_machining_types>(1));
    b->SetTurnMultipleCutRegions(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_cut_regions_types>(3));
    b->SetMinimumAreaActive(1);
    b->SetMinimumArea(2);
    b->SetMinimumAreaUnit(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_minmax_area_units>(1));
    b->SetMaximumAreaMode(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_maximum_area_modes>(1));
    b->SetMaximumArea(9);
    b->SetMaximumAreaUnit(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_minmax_area_units>(1));
    b->SetMinimumSizeMode(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_minmax_size_modes>(1));
    b->SetMaximumSizeMode(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_minmax_size_modes>(1));
    b->SetStartOffset(1);
    b->SetEndOffset(2);
    b->SetStartAngle(3);
    b->SetEndAngle(4);
    b->SetTangentialStartEndExtension(1);
    // Guards the last comparison: if the setters had no effect at all, the state after the undo
    // would match without proving anything.
    EXPECT_NE(state(), before);
    f.undo_to(mark);
    EXPECT_EQ(state(), before);
    b->destroy();
}

} // namespace
