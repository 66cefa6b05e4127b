// Turning strategy and plunge items: the strategy tables both ways, the first plunge's mode and its point
// placed in a turned spindle frame, the initial profile plunge's checks, write orders, and what an item that does
// not apply leaves out.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_InitialProfilePlunge.hpp"
#include "turning/CamBuilder_TurnRoughCutMethodBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishCutMethodBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFirstPlungeBuilder.hpp"
#include "turning/CamBuilder_TurnRoughRampingModeBuilder.hpp"
#include "wendal/eq.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// Drives five builders over the numbered items of one turning operation: a builder created on the
// operation takes its values from the items, setters change only the builder, and CommitTo writes
// the items back. The fixture's constructor sets the length tolerance and a turned, shifted
// spindle frame first, because the plunge points are placed through that frame. Results are
// compared in two ways, by asking the operation for an item and by listing the accessor calls made
// on it during a commit. Other tests set an item's status so that it does not apply, or undo to a
// mark to see a builder's own values return.
constexpr double kTurnStrategyItemsTol = 0.001;

// Members are initialised in declaration order, which the code relies on: the operation needs the
// group and the tool, and the matrix must exist before the constructor body hands it over.
// GoogleTest builds a new instance for each test, so item values do not carry over.
struct TurnStrategy : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    CUTTER* tool = f.tool("T");
    TROPR* op = f.make_operation<TROPR>("R", g, {.tool = tool});
    const MTX3_s spindle = Turned();

    TurnStrategy()
    {
        // The profile plunge's distance checks are tested at exactly this value, so it has to be
        // set before a builder validates.
        HOST_set_length_tolerance(kTurnStrategyItemsTol);
        HOST_set_spindle_matrix(op, spindle);
        // The origin is away from zero, so a conversion that turned a point but forgot to shift it
        // would give other coordinates.
        const double origin[3] = {5, -3, 2};
        HOST_set_spindle_origin(op, origin);
    }
    // The rotation axis is parallel to no coordinate axis, so the axial and radial directions each
    // mix x, y and z and an unconverted coordinate cannot pass by chance.
    static MTX3_s Turned()
    {
        const double axis[3] = {1, 2, 3};
        return HOST_rotation(axis, 75);
    }
    // A point at (axial, radial) of the operation's spindle frame.
    tag_t SpindlePoint(double axial, double radial)
    {
        // The frame is asked from the operation itself, so the point follows whatever matrix and
        // origin the constructor gave it.
        CSYS_s cs;
        TURN_ask_spindleCS(op, &cs);
        const double* m = cs.matrix;
        double p[3];
        // Entries 0 to 2 of the matrix are used as the axial direction and 3 to 5 as the radial
        // one. The third direction gets no share, so the point lies in the axial-radial plane
        // through the origin.
        for (int i = 0; i < 3; ++i)
            p[i] = cs.origin[i] + m[i] * axial + m[3 + i] * radial;
        return HOST_create_point(p[0], p[1], p[2]);
    }
    // The writes to R, with the accessor each used.
    static Lines Writes(const std::function<void()>& call)
    {
        Lines out;
        // Only lines naming the operation R are kept. The search for the comma starts after "(R,
        // ", so "set_int(R, 2840, 1)" is cut behind the item number and closed again as
        // "set_int(R, 2840)"; the written value is not part of the comparison.
        for (const std::string& line : Fixture::journal_of(call, Fixture::ShowAccessors{}))
            if (line.find("(R, ") != std::string::npos)
                out.push_back(line.substr(0, line.find(',', line.find("(R, ") + 4)) + ")");
        return out;
    }
};

// ---- strategies

TEST_F(TurnStrategy, CutStrategyTableReadsEachStoredValue)
{
    // The mapping is a permutation of 1 to 9 and not the identity: stored 2 means strategy 4, and
    // stored 8 means strategy 2. The last three rows lie outside the range on both sides and read
    // as 0.
    const struct {
        int stored, strategy;
    } rows[] = {{1, 1}, {2, 4}, {3, 5}, {4, 6}, {5, 8}, {6, 9}, {7, 7}, {8, 2}, {9, 3}, {0, 0}, {10, 0}, {-1, 0}};
    for (const auto& r : rows) {
        op->set_int(2800, r.stored);
        CB::TurnRoughCutMethodBuilder* b = CB::TurnRoughCutMethodBuilderFactory::Create(op);
        // This getter gives the stored number unmapped, even 10 or -1, while GetCutStrategy turns
        // the same number into 0.
        EXPECT_EQ(b->GetTroprCutStrategy(), r.stored);
        EXPECT_EQ(b->GetCutStrategy(), r.strategy) << r.stored;
        b->destroy();
    }
}

TEST_F(TurnStrategy, CutStrategyStoresTheInverseAndUnknownAsZero)
{
    CB::TurnRoughCutMethodBuilder* b = CB::TurnRoughCutMethodBuilderFactory::Create(op);
    for (int strategy = 1; strategy <= 9; ++strategy) {
        b->SetCutStrategy(static_cast<CB::JA_CUT_STRATEGY_types>(strategy));
        EXPECT_EQ(b->GetCutStrategy(), strategy);
        b->CommitTo();
        // A second builder sees only what the commit stored, so this covers the way through item
        // 2800 and back, not just the first builder's memory.
        CB::TurnRoughCutMethodBuilder* again = CB::TurnRoughCutMethodBuilderFactory::Create(op);
        EXPECT_EQ(again->GetCutStrategy(), strategy) << "stored " << op->ask_int(2800);
        again->destroy();
    }
    // A round trip alone would also pass if both tables were wrong in the same way. Row {5, 8} of
    // the reading table fixes the stored number for strategy 8.
    b->SetCutStrategy(static_cast<CB::JA_CUT_STRATEGY_types>(8));
    EXPECT_EQ(b->GetTroprCutStrategy(), 5);
    // 10 and 0 are the nearest values outside the range, and -3 stands for the negatives.
    for (int strategy : {10, 0, -3}) {
        b->SetCutStrategy(static_cast<CB::JA_CUT_STRATEGY_types>(strategy));
        EXPECT_EQ(b->GetTroprCutStrategy(), 0) << strategy;
    }
    // The loop over 1 to 9 left the item at 6, the stored form of strategy 9, so reading 0 now
    // shows that an unknown strategy overwrites the old value.
    b->CommitTo();
    EXPECT_EQ(op->ask_int(2800), 0);
    b->destroy();
}

TEST_F(TurnStrategy, ProfileStrategyKeepsOneToSevenAndRampingModeAsStored)
{
    // 1 and 7 are the ends of the accepted range, 0 and 8 their outer neighbours. Unlike the cut
    // strategy, accepted numbers are stored unchanged.
    for (int stored : {0, 1, 4, 7, 8, -2}) {
        op->set_int(2900, stored);
        CB::TurnRoughFinishCutMethodBuilder* b = CB::TurnRoughFinishCutMethodBuilderFactory::Create(op);
        EXPECT_EQ(b->GetCutStrategy(), stored >= 1 && stored <= 7 ? stored : 0) << stored;
        // The raw number goes in again, so the way out is filtered separately from the way in: an
        // item holding 8 reads as 0 and is also overwritten with 0.
        b->SetCutStrategy(static_cast<CB::JA_PROFILE_STRATEGY_types>(stored));
        b->CommitTo();
        EXPECT_EQ(op->ask_int(2900), stored >= 1 && stored <= 7 ? stored : 0) << stored;
        b->destroy();
    }

    op->set_int(2860, 4);
    CB::TurnRoughRampingModeBuilder* ramping = CB::TurnRoughRampingModeBuilderFactory::Create(op);
    EXPECT_EQ(ramping->GetRampingMode(), 4);
    // There is no range filter for the ramping mode, so -7 reaches the item as it is.
    ramping->SetRampingMode(static_cast<CB::JA_RAMPING_MODE_types>(-7));
    EXPECT_EQ(Writes([&] { ramping->CommitTo(); }), Lines{"set_int(R, 2860)"});
    EXPECT_EQ(op->ask_int(2860), -7);
    ramping->destroy();
}

TEST_F(TurnStrategy, AStrategyItemThatDoesNotApplyIsNeitherReadNorWritten)
{
    // The items hold 3, so a getter returning 0 below shows that the item was not read.
    op->set_int(2800, 3);
    op->set_int(2900, 3);
    op->set_int(2860, 3);
    Fixture::not_applicable(op, {2800, 2900, 2860});
    CB::TurnRoughCutMethodBuilder* cut = CB::TurnRoughCutMethodBuilderFactory::Create(op);
    CB::TurnRoughFinishCutMethodBuilder* profile = CB::TurnRoughFinishCutMethodBuilderFactory::Create(op);
    CB::TurnRoughRampingModeBuilder* ramping = CB::TurnRoughRampingModeBuilderFactory::Create(op);
    EXPECT_EQ(cut->GetTroprCutStrategy(), 0);
    EXPECT_EQ(profile->GetTrfoprCutStrategy(), 0);
    EXPECT_EQ(ramping->GetRampingMode(), 0);
    // New values are set although the items do not apply. The empty list of writes then means that
    // the commit left the items out, not that there was nothing new to store.
    cut->SetTroprCutStrategy(1), profile->SetTrfoprCutStrategy(1);
    ramping->SetRampingMode(static_cast<CB::JA_RAMPING_MODE_types>(1));
    EXPECT_EQ(Writes([&] { cut->CommitTo(), profile->CommitTo(), ramping->CommitTo(); }), Lines{});
    cut->destroy(), profile->destroy(), ramping->destroy();
}

// ---- first plunge

TEST_F(TurnStrategy, FirstPlungeModeComesFromTheSwitchAndThePoint)
{
    const tag_t point = SpindlePoint(1, 2);
    // The switch is looked at first and the point second: switch on gives the point mode if a
    // point is held and axial-radial if not. A switch that is off, or that does not apply although
    // it holds 1, gives off.
    const struct {
        const char* name;
        int on;
        tag_t point;
        bool switchApplies;
        CB::JA_FIRST_PLUNGE_positions mode;
    } cases[] = {
        {"on, no point", 1, NULL_TAG, true, CB::JA_FIRST_PLUNGE_positions_axial_radial},
        {"on, a point", 1, point, true, CB::JA_FIRST_PLUNGE_positions_point},
        {"off, a point", 0, point, true, CB::JA_FIRST_PLUNGE_positions_off},
        {"switch does not apply", 1, point, false, CB::JA_FIRST_PLUNGE_positions_off},
    };
    for (const auto& c : cases) {
        // Each case gets its own operation, so the status changed in the last row cannot reach
        // another case.
        TROPR* o = f.make_operation<TROPR>("O", g);
        o->set_int(2840, c.on);
        o->set_tag(2843, c.point);
        if (!c.switchApplies)
            HOST_set_item_status(o, 2840, 2);
        CB::TurnRoughFirstPlungeBuilder* b = CB::TurnRoughFirstPlungeBuilderFactory::Create(o);
        EXPECT_EQ(b->GetFirstPlungeMode(), c.mode) << c.name;
        // The point is reported in every case, also when the mode is off; the mode does not hide
        // it.
        EXPECT_EQ(b->GetFirstPlungePoint(), c.point) << c.name;
        b->destroy();
    }
}

TEST_F(TurnStrategy, FirstPlungeAtAPointWritesItsSpindleCoordinates)
{
    // Switch on together with a held point makes the builder start in point mode without a setter
    // call.
    op->set_int(2840, 1);
    // The two coordinates differ clearly, so exchanging axial and radial would show.
    const tag_t point = SpindlePoint(12.5, 40);
    op->set_tag(2843, point);
    CB::TurnRoughFirstPlungeBuilder* b = CB::TurnRoughFirstPlungeBuilderFactory::Create(op);
    ASSERT_EQ(b->GetFirstPlungeMode(), CB::JA_FIRST_PLUNGE_positions_point);
    const Lines writes = Writes([&] { b->CommitTo(); });
    // The order is part of the expectation: switch, point, then the axial and the radial value.
    EXPECT_EQ(writes, (Lines{"set_int(R, 2840)", "set_tag(R, 2843)", "commit_real(R, 2841)",
                             "commit_real(R, 2842)"}));
    EXPECT_EQ(op->ask_int(2840), 1);
    EXPECT_EQ(op->ask_tag(2843), point);
    // The point was built as origin + 12.5 * axial direction + 40 * radial direction, so the
    // commit has to undo the shift and the turn to get 12.5 and 40 back. The tolerance leaves room
    // for rounding.
    EXPECT_NEAR(op->ask_real(2841), 12.5, 1e-9);
    EXPECT_NEAR(op->ask_real(2842), 40, 1e-9);
    EXPECT_EQ(b->GetFirstPlungePoint(), point);
    b->destroy();
}

TEST_F(TurnStrategy, FirstPlungeOtherModesAndTheMissingPoint)
{
    op->set_int(2840, 1);
    op->set_tag(2843, SpindlePoint(1, 1));
    CB::TurnRoughFirstPlungeBuilder* b = CB::TurnRoughFirstPlungeBuilderFactory::Create(op);
    // Leaving point mode must clear the stored point. A switch that is on with a point still held
    // would be read as point mode by the next builder.
    b->SetFirstPlungeMode(CB::JA_FIRST_PLUNGE_positions_axial_radial);
    b->GetAxialBuilder()->SetValue(3);
    b->CommitTo();
    EXPECT_EQ(op->ask_int(2840), 1);
    EXPECT_EQ(op->ask_tag(2843), NULL_TAG);
    EXPECT_EQ(b->GetFirstPlungePoint(), NULL_TAG);
    EXPECT_DOUBLE_EQ(op->ask_real(2841), 3);

    // A point mode without a point fails its check; committed anyway, it is written as off.
    b->SetFirstPlungeMode(CB::JA_FIRST_PLUNGE_positions_point);
    // validate_nothrow returns the number that CommitTo raises, and the refused commit leaves the
    // switch at 1.
    EXPECT_EQ(b->validate_nothrow(), 3778325);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3778325);
    EXPECT_EQ(op->ask_int(2840), 1);
    // With the check skipped the commit goes through and stores 0 in the switch. The builder's own
    // mode changes with it, so the builder and the item agree afterwards.
    b->SetSkipValidationOnCommit(true);
    b->CommitTo();
    EXPECT_EQ(op->ask_int(2840), 0);
    EXPECT_EQ(b->GetFirstPlungeMode(), CB::JA_FIRST_PLUNGE_positions_off);
    b->destroy();
}

TEST_F(TurnStrategy, FirstPlungeWithoutItsAxialItemStillSetsTheRadial)
{
    op->set_int(2840, 1);
    // 7 is a marker: the point's axial coordinate is 12.5, so a write to this item would be
    // noticed.
    op->set_real(2841, 7);
    op->set_tag(2843, SpindlePoint(12.5, 40));
    HOST_set_item_status(op, 2841, 2);
    CB::TurnRoughFirstPlungeBuilder* b = CB::TurnRoughFirstPlungeBuilderFactory::Create(op);
    // A value builder is null when its item does not apply, so callers have to test the pointer
    // before using it.
    EXPECT_EQ(b->GetAxialBuilder(), nullptr);
    ASSERT_NE(b->GetRadialBuilder(), nullptr);
    EXPECT_EQ(b->validate_nothrow(), 0);
    const Lines writes = Writes([&] { b->CommitTo(); });
    // The point still supplies the radial value 40; only the axial write drops out of the
    // sequence.
    EXPECT_EQ(writes, (Lines{"set_int(R, 2840)", "set_tag(R, 2843)", "commit_real(R, 2842)"}));
    EXPECT_EQ(op->ask_real(2841), 7);
    EXPECT_NEAR(op->ask_real(2842), 40, 1e-9);
    b->destroy();
}

// ---- initial profile plunge

TEST_F(TurnStrategy, InitialProfilePlungeChecksInOrderAtTheirBoundaries)
{
    // The checks run in the order point, extension, stop, and the first failure is the one
    // reported. With both distances at -0.1 the code is the extension's, and in mode 3 without a
    // point it is the point's. A distance of exactly minus the tolerance still passes.
    const struct {
        const char* name;
        int mode;
        bool point;
        double extension, stop;
        int code;
    } cases[] = {
        {"all in order", 3, true, 0, 0, 0},
        {"extension within the tolerance", 0, false, -1e-9, 0, 0},
        {"extension just within", 0, false, -kTurnStrategyItemsTol, 0, 0},
        {"extension below", 0, false, -0.1, 0, 3778406},
        {"stop below", 0, false, 0, -0.1, 3778407},
        {"extension before stop", 0, false, -0.1, -0.1, 3778406},
        {"point mode without point first", 3, false, -0.1, -0.1, 3778405},
        {"other mode needs no point", 2, false, 0, 0, 0},
    };
    const tag_t point = SpindlePoint(1, 1);
    CB::InitialProfilePlunge* b = CB::InitialProfilePlungeFactory::Create(op);
    // One builder serves all rows, so each row sets all four inputs; otherwise a value from the
    // row before could decide the result.
    for (const auto& c : cases) {
        b->SetInitialProfilePlungeMode(static_cast<CB::JA_INITIAL_PROFILE_PLUNGE_modes>(c.mode));
        b->SetInitialProfilePlungePoint(c.point ? point : NULL_TAG);
        b->GetExtendDistanceBuilder()->SetValue(c.extension);
        b->GetStopDistanceBuilder()->SetValue(c.stop);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.name;
    }

    // A point naming no object that item 2940 does not hold: refused before the first write, whatever the flag.
    b->SetInitialProfilePlungeMode(static_cast<CB::JA_INITIAL_PROFILE_PLUNGE_modes>(3));
    b->SetInitialProfilePlungePoint(99999);
    // Both distances are 0, which passes, so only the point can cause the code below.
    b->GetExtendDistanceBuilder()->SetValue(0);
    b->GetStopDistanceBuilder()->SetValue(0);
    EXPECT_EQ(b->validate_nothrow(), 580105);
    for (bool skip : {false, true}) {
        b->SetSkipValidationOnCommit(skip);
        // The inner lambda catches the error, so the capture around it runs to its end and can
        // return its list of calls.
        EXPECT_EQ(Writes([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 580105); }), Lines{}) << skip;
    }
    b->destroy();
}

TEST_F(TurnStrategy, InitialProfilePlungeCommitsItsItemsThenItsBuilders)
{
    op->set_int(2937, 3);
    const tag_t point = SpindlePoint(1, 1);
    op->set_tag(2940, point);
    // Four different values, so a builder tied to the wrong item would show a wrong number.
    op->set_real(2938, 1.5), op->set_real(2939, 2.5), op->set_real(2941, 0.5), op->set_real(2942, 0.25);
    CB::InitialProfilePlunge* b = CB::InitialProfilePlungeFactory::Create(op);
    EXPECT_EQ(b->GetInitialProfilePlungeMode(), 3);
    EXPECT_EQ(b->GetInitialProfilePlungePoint(), point);
    EXPECT_DOUBLE_EQ(b->GetAxialBuilder()->GetValue(), 1.5);
    EXPECT_DOUBLE_EQ(b->GetStopDistanceBuilder()->GetValue(), 0.25);
    // Mode 1 does not use the point, yet the commit below still writes item 2940.
    b->SetInitialProfilePlungeMode(static_cast<CB::JA_INITIAL_PROFILE_PLUNGE_modes>(1));
    // All four distances change, because an unchanged one would have no write to place in the
    // expected order.
    b->GetAxialBuilder()->SetValue(1.75), b->GetRadialBuilder()->SetValue(2.75);
    b->GetExtendDistanceBuilder()->SetValue(0.75), b->GetStopDistanceBuilder()->SetValue(0.5);
    const Lines writes = Writes([&] { b->CommitTo(); });
    // The order is not that of the item numbers: mode 2937 and point 2940 come first, then the
    // four value builders.
    EXPECT_EQ(writes, (Lines{"set_int(R, 2937)", "set_tag(R, 2940)", "commit_real(R, 2938)",
                             "commit_real(R, 2939)", "commit_real(R, 2941)", "commit_real(R, 2942)"}));
    EXPECT_EQ(op->ask_int(2937), 1);
    EXPECT_DOUBLE_EQ(op->ask_real(2942), 0.5);

    // Nothing edited, nothing changes.
    CB::InitialProfilePlunge* again = CB::InitialProfilePlungeFactory::Create(op);
    // The operation's text is compared as a whole, so a change in an item this test does not name
    // would also count.
    const std::string before = HOST_param_text(op, nullptr);
    again->CommitTo();
    EXPECT_EQ(HOST_param_text(op, nullptr), before);
    again->destroy();
    b->destroy();
}

TEST_F(TurnStrategy, InitialProfilePlungeWithoutItsExtensionItemChecksTheStop)
{
    HOST_set_item_status(op, 2941, 2);
    HOST_set_item_status(op, 2940, 2);
    // The item does hold a point, so the null tag read below comes from its status and not from an
    // empty item.
    op->set_tag(2940, SpindlePoint(1, 1));
    CB::InitialProfilePlunge* b = CB::InitialProfilePlungeFactory::Create(op);
    EXPECT_EQ(b->GetExtendDistanceBuilder(), nullptr);
    EXPECT_EQ(b->GetInitialProfilePlungePoint(), NULL_TAG);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // Without an extension builder its check is passed over, and the stop distance is still
    // checked.
    b->GetStopDistanceBuilder()->SetValue(-0.1);
    EXPECT_EQ(b->validate_nothrow(), 3778407);
    b->GetStopDistanceBuilder()->SetValue(0.1);
    const Lines writes = Writes([&] { b->CommitTo(); });
    // The value builders write only what changed.
    EXPECT_EQ(writes, (Lines{"set_int(R, 2937)", "commit_real(R, 2942)"}));
    b->destroy();
}

// ---- all five

TEST_F(TurnStrategy, NullParamRegistrationsAndJournalNames)
{
    // The id is a pointer so that its value is taken when the loop runs. The lambdas bring the
    // five factories' different return types to the common base.
    const struct {
        const char* name;
        int* id;
        int attributes;
        std::function<CB::CamCiBaseBuilder*(PARAM*)> create;
        const char* journal;
    } cases[] = {
        {"TurnRoughCutMethodBuilder", &CB::TurnRoughCutMethodBuilderClassId, 1,
         [](PARAM* p) { return CB::TurnRoughCutMethodBuilderFactory::Create(p); }, "CAM.CutStrategy"},
        {"TurnRoughFinishCutMethodBuilder", &CB::TurnRoughFinishCutMethodBuilderClassId, 1,
         [](PARAM* p) { return CB::TurnRoughFinishCutMethodBuilderFactory::Create(p); }, "CAM.ProfileStrategy"},
        {"TurnRoughRampingModeBuilder", &CB::TurnRoughRampingModeBuilderClassId, 1,
         [](PARAM* p) { return CB::TurnRoughRampingModeBuilderFactory::Create(p); }, "CAM.RampingMode"},
        {"TurnRoughFirstPlungeBuilder", &CB::TurnRoughFirstPlungeBuilderClassId, 4,
         [](PARAM* p) { return CB::TurnRoughFirstPlungeBuilderFactory::Create(p); }, "CAM.FirstPlunge"},
        {"InitialProfilePlunge", &CB::InitialProfilePlungeClassId, 6,
         [](PARAM* p) { return CB::InitialProfilePlungeFactory::Create(p); }, "CAM.InitialProfilePlunge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count of live objects is compared after the raise, so a creation that fails must
        // leave no half-built object behind.
        const int before = HOST_live_object_count();
        auto raised = mtest::Raised([&] { c.create(nullptr); });
        EXPECT_EQ(raised.Number(), 3775002);
        EXPECT_EQ(raised.Message(), std::string(c.name) + " class received no PARAM object.");
        EXPECT_EQ(HOST_live_object_count(), before);

        HOST_ClassInfo info{};
        ASSERT_TRUE(HOST_class_info(*c.id, &info));
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.parent, "VORN::CamBuilder::CamCiBaseBuilder");
        // The older library registers its parameter items in its parameter-item group.
        EXPECT_EQ(info.schema, MERROW_OLDER_BUILD ? std::string("VORN::CamBuilder::ParamItemsBuilder")
                                                  : std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.attributeCount, c.attributes);

        CB::CamCiBaseBuilder* b = c.create(op);
        EXPECT_EQ(mtest::JournalName(b), c.journal);
        b->destroy();
    }
}

TEST_F(TurnStrategy, SettersAreUndoneToAMark)
{
    // The starting values differ from the ones set after the mark, so each getter can tell an
    // undone setter from one that had no effect.
    op->set_int(2800, 2), op->set_int(2900, 3), op->set_int(2860, 4), op->set_int(2840, 1), op->set_int(2937, 2);
    CB::TurnRoughCutMethodBuilder* cut = CB::TurnRoughCutMethodBuilderFactory::Create(op);
    CB::TurnRoughFinishCutMethodBuilder* profile = CB::TurnRoughFinishCutMethodBuilderFactory::Create(op);
    CB::TurnRoughRampingModeBuilder* ramping = CB::TurnRoughRampingModeBuilderFactory::Create(op);
    CB::TurnRoughFirstPlungeBuilder* first = CB::TurnRoughFirstPlungeBuilderFactory::Create(op);
    CB::InitialProfilePlunge* initial = CB::InitialProfilePlungeFactory::Create(op);
    // The point is made before the mark, so making it is not part of the step that is undone.
    const tag_t point = SpindlePoint(1, 1);

    // Nothing is committed before the undo, so what comes back here are the builders' own values,
    // not the items.
    const UNDO_PYX_mark_t mark = f.mark();
    cut->SetCutStrategy(static_cast<CB::JA_CUT_STRATEGY_types>(9));
    profile->SetCutStrategy(static_cast<CB::JA_PROFILE_STRATEGY_types>(6));
    ramping->SetRampingMode(static_cast<CB::JA_RAMPING_MODE_types>(1));
    first->SetFirstPlungeMode(CB::JA_FIRST_PLUNGE_positions_point), first->SetFirstPlungePoint(point);
    initial->SetInitialProfilePlungeMode(static_cast<CB::JA_INITIAL_PROFILE_PLUNGE_modes>(3));
    initial->SetInitialProfilePlungePoint(point);
    f.undo_to(mark);
    EXPECT_EQ(cut->GetTroprCutStrategy(), 2);
    EXPECT_EQ(profile->GetTrfoprCutStrategy(), 3);
    EXPECT_EQ(ramping->GetRampingMode(), 4);
    EXPECT_EQ(first->GetFirstPlungeMode(), CB::JA_FIRST_PLUNGE_positions_axial_radial);
    EXPECT_EQ(first->GetFirstPlungePoint(), NULL_TAG);
    EXPECT_EQ(initial->GetInitialProfilePlungeMode(), 2);
    EXPECT_EQ(initial->GetInitialProfilePlungePoint(), NULL_TAG);

    // The mode a commit turns off comes back with the step too.
    first->SetSkipValidationOnCommit(true);
    // The flag was set before this mark and the first undo took the point away, so committing in
    // point mode passes its check and switches the item from 1 to 0. The undo must bring back both
    // the item and the builder's mode.
    const UNDO_PYX_mark_t second = f.mark();
    first->SetFirstPlungeMode(CB::JA_FIRST_PLUNGE_positions_point);
    first->CommitTo();
    EXPECT_EQ(first->GetFirstPlungeMode(), CB::JA_FIRST_PLUNGE_positions_off);
    f.undo_to(second);
    EXPECT_EQ(first->GetFirstPlungeMode(), CB::JA_FIRST_PLUNGE_positions_axial_radial);
    EXPECT_EQ(op->ask_int(2840), 1);
    for (CB::CamCiBaseBuilder* b : std::initializer_list<CB::CamCiBaseBuilder*>{cut, profile, ramping, first, initial})
        b->destroy();
}

} // namespace
