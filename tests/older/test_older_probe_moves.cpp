// The older release's probe moves: not customizable, opened with the event set of their move, making a plain
// move at commit, checking the stored motion type; vectors kept as tags, cylinders derived only on opening; the
// point inspection's older preview.
#include "corvane/gmc_op.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "motion/CamBuilder_GmcOpBuilder.hpp"
#include "motion/CamBuilder_ProbeCalibrateLengthMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeCalibrateSphereMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeCalibrateStylusMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeClearanceMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeControlParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeInspectBorebossMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeInspectPointMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeInspectSurfacePointMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeStockParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeToleranceParametersBuilder.hpp"
#include "motion/support.hpp"
#include "ostrane/smart_object.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/move_proc.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;

// Whether a move builder offers the customization items of the current release.
template <class T>
constexpr bool kOlderProbeCustomizable = requires(T b, std::vector<int>& items) { b.GetCustomItems(items); };
// The test is whether the call compiles with a vector of int, so a builder that gains such a
// GetCustomItems stops the build here. A form taking other arguments would go unnoticed.
static_assert(!kOlderProbeCustomizable<CB::ProbeCalibrateLengthMoveBuilder>);
static_assert(!kOlderProbeCustomizable<CB::ProbeCalibrateSphereMoveBuilder>);
static_assert(!kOlderProbeCustomizable<CB::ProbeCalibrateStylusMoveBuilder>);
static_assert(!kOlderProbeCustomizable<CB::ProbeInspectPointMoveBuilder>);
static_assert(!kOlderProbeCustomizable<CB::ProbeInspectSurfacePointMoveBuilder>);
static_assert(!kOlderProbeCustomizable<CB::ProbeInspectBorebossMoveBuilder>);
static_assert(!kOlderProbeCustomizable<CB::ProbeClearanceMoveBuilder>);
// The surface point has no tool-axis type in the older release.
template <class T>
constexpr bool kOlderProbeHasToolAxis = requires(T b) { b.GetToolAxisType(); };
// This covers the interface alone. That the stored item 7301 is left as it was is checked at run
// time in the surface point test below.
static_assert(!kOlderProbeHasToolAxis<CB::ProbeInspectSurfacePointMoveBuilder>);

// The position of the first line that begins with the prefix; the line count when none does.
std::size_t OlderProbeAt(const Lines& lines, const std::string& prefix)
{
    // Searching backwards from position 0 can match only at the start of a line, so a prefix found
    // further in does not count. For two lines of which the second matches the result is 1; with
    // no match it is 2.
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    return static_cast<std::size_t>(it - lines.begin());
}

bool OlderProbeHas(const Lines& lines, const std::string& prefix) { return OlderProbeAt(lines, prefix) < lines.size(); }

// Holds the inputs the tests share. The point and the vector are made once for each test, while
// the event set changes with each move that ExistingMove makes.
struct OlderProbeFixture : motiontest::GmcOperationTest {
    void SetUp() override
    {
        GmcOperationTest::SetUp();
        point = HOST_create_point(1, 2, 3);
        const double origin[3] = {0, 0, 0};
        const double down[3] = {0, 0, -1};
        // The vector points down, along (0, 0, -1). The axis test relies on this when it sets
        // another one along x and expects to tell them apart.
        vector = DIRR_create_doubles(CONTEXT_ask_work_part(), 2, origin, down);
    }

    // A move of the kind with an event set in item 1600.
    Cam::ManualMove* ExistingMove(int kind)
    {
        Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, kind);
        PATH_ud_entity* set = PATH_ud_entityFactory::object(CONTEXT_ask_work_part(), 1, false);
        events = set->GetObjectTag();
        move->GetManualMoveData()->set_tag_value(1600, events);
        return move;
    }

    tag_t point = NULL_TAG;
    tag_t vector = NULL_TAG;
    // Names the set of the latest ExistingMove call only. Compare it before making another move,
    // or the earlier tag is lost.
    tag_t events = NULL_TAG;
};

// One row per calibration and inspection move: its kind, its factory and what makes it valid but for the motion.
struct OlderProbeRow {
    const char* name;
    int kind;
    // The first argument is the move to open, a PARAM that is no move, or null for a new move; the
    // second is the operation.
    std::function<CB::ProbeMoveBuilder*(PARAM*, PARAM*)> create;
    // The motion type is left out on purpose of these steps, so that an error 3775902 after them
    // can be put down to it alone.
    std::function<void(CB::ProbeMoveBuilder*, tag_t point, tag_t vector)> makeValid;
    // The number of parameter groups the builder is expected to own: one for the calibrations and
    // four for the inspections.
    int groups;
};

std::vector<OlderProbeRow> OlderProbeRows()
{
    return {
        {"length", 950, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeCalibrateLengthMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t) {
             // The cast is unchecked. It holds because a row's makeValid is given only builders
             // from the same row's create, so keep the two together when adding a row.
             auto* c = static_cast<CB::ProbeCalibrateLengthMoveBuilder*>(b);
             c->SetPoint(p);
             c->SetToolOffset(0);
         },
         1},
        {"sphere", 952, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeCalibrateSphereMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t) {
             auto* c = static_cast<CB::ProbeCalibrateSphereMoveBuilder*>(b);
             c->SetGeometryType(static_cast<JA_CAM_PROBE_CALIBRATE_SPHERE_MOVE_BUILDER_geometry>(1));
             c->SetPoint(p);
             c->SetDiameter(10);
             c->SetToolOffset(0);
         },
         1},
        {"stylus", 951, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeCalibrateStylusMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t v) {
             auto* c = static_cast<CB::ProbeCalibrateStylusMoveBuilder*>(b);
             // Geometry type 1 goes with a point, an axis and a diameter given outright. Type 0 is
             // the one used with a selected cylinder, in the axis test below.
             c->SetGeometryType(static_cast<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_geometry>(1));
             c->SetPoint(p);
             c->SetArcVector(v);
             c->SetDiameter(10);
             c->SetOutputWorkOffset(false);
         },
         1},
        {"point", 953, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeInspectPointMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t) {
             auto* c = static_cast<CB::ProbeInspectPointMoveBuilder*>(b);
             c->SetPoint(p);
             // With direction type 5 the point validates without a vector, so this row ignores the
             // one it is handed.
             c->SetDirectionType(static_cast<JA_CAM_PROBE_INSPECT_POINT_MOVE_BUILDER_direction>(5));
         },
         4},
        {"surface point", 954, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t v) {
             auto* c = static_cast<CB::ProbeInspectSurfacePointMoveBuilder*>(b);
             c->SetPoint(p);
             // The vector is needed for this row to be valid: the surface point test clears it on
             // an opened move and gets 3775905.
             c->SetVector(v);
             c->SetDirectionType(static_cast<JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_direction>(7));
         },
         4},
        {"bore/boss", 955, [](PARAM* m, PARAM* o) -> CB::ProbeMoveBuilder* { return CB::ProbeInspectBorebossMoveBuilderFactory::Create(m, o); },
         [](CB::ProbeMoveBuilder* b, tag_t p, tag_t v) {
             auto* c = static_cast<CB::ProbeInspectBorebossMoveBuilder*>(b);
             c->SetGeometryType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_geometry>(1));
             c->SetPoint(p);
             c->SetArcVector(v);
             c->SetDiameter(10);
             c->SetAngleType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_angle>(0));
         },
         4},
    };
}

// The groups a move owns, in the order of their commit.
std::vector<CB::CamBaseBuilder*> OlderProbeGroups(const CB::ProbeMoveBuilder* b)
{
    std::vector<CB::CamBaseBuilder*> groups;
    // The list names the base type so that four different builder pointers can share it. Getters
    // that give null are dropped, which is how a calibration ends up with a single group.
    for (CB::CamBaseBuilder* g : std::initializer_list<CB::CamBaseBuilder*>{
             b->GetProbeProtectedParametersBuilder(), b->GetProbeStockParametersBuilder(),
             b->GetProbeToleranceParametersBuilder(), b->GetProbeControlParametersBuilder()})
        if (g)
            groups.push_back(g);
    return groups;
}

// Finds the concrete type by trying each cast in turn. A group of another type gives null, so
// comparing the result with a real move fails instead of passing unnoticed; a new group type needs
// its own branch here.
PARAM* OlderProbeGroupParam(CB::CamBaseBuilder* group)
{
    if (auto* g = dynamic_cast<CB::ProbeProtectedParametersBuilder*>(group))
        return g->GetParamObject();
    if (auto* g = dynamic_cast<CB::ProbeStockParametersBuilder*>(group))
        return g->GetParamObject();
    if (auto* g = dynamic_cast<CB::ProbeToleranceParametersBuilder*>(group))
        return g->GetParamObject();
    if (auto* g = dynamic_cast<CB::ProbeControlParametersBuilder*>(group))
        return g->GetParamObject();
    return nullptr;
}

TEST_F(OlderProbeFixture, OpenedMovesHoldTheirEventSetAndCheckTheStoredMotionType)
{
    for (const OlderProbeRow& row : OlderProbeRows()) {
        SCOPED_TRACE(row.name);
        // Where the current release ends with 0, the older base checks the stored motion type: none is stored
        // over a PARAM that is no move.
        CB::ProbeMoveBuilder* unread = row.create(f.group("NOT A MOVE"), op);
        row.makeValid(unread, point, vector);
        // All else has been made valid, so the error is the motion type's. Setting it to 2 below
        // is enough to bring the result to 0.
        EXPECT_EQ(unread->validate_nothrow(), 3775902);
        EXPECT_EQ(mtest::ErrorNumber([&] { unread->commit(); }), 3775902);
        unread->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(2));
        EXPECT_EQ(unread->validate_nothrow(), 0);
        unread->cascade_destroy();

        // Opened over a real move, the builder validates below without a call to SetMotionType, in
        // contrast to the one above.
        Cam::ManualMove* move = ExistingMove(row.kind);
        CB::ProbeMoveBuilder* b = row.create(move, op);
        EXPECT_EQ(b->GetProbeUdes(), events);
        EXPECT_EQ(OlderProbeGroups(b).size(), static_cast<std::size_t>(row.groups));
        row.makeValid(b, point, vector);
        EXPECT_EQ(b->validate_nothrow(), 0);

        // The event set it holds is kept: no second one.
        const Lines lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), move->GetObjectTag()); });
        // Together with the tag compared below, this shows that the commit neither made a new
        // event set nor swapped the one in item 1600.
        EXPECT_FALSE(OlderProbeHas(lines, "PATH_udeFactory::FromDefinition"));
        EXPECT_EQ(move->GetManualMoveData()->ask_tag_value(1600), events);
        b->cascade_destroy();
    }
}

TEST_F(OlderProbeFixture, NewMovesAreMadePlainAndBoundToEveryGroupBeforeTheBaseCommits)
{
    // The operation is given a custom parameter for 953, the kind of the "point" row. That row's
    // move must still come from the plain Create, which would prove little if there were nothing
    // to customize.
    HOST_set_custom_parameters(op, 953, {Cam::CustomParameterData(0, "depth", "3")});
    CB::GmcOpBuilderFactory::Create(op);
    for (const OlderProbeRow& row : OlderProbeRows()) {
        SCOPED_TRACE(row.name);
        CB::ProbeMoveBuilder* b = row.create(nullptr, op);
        // A new move has no event set before its commit. The last check in the loop finds one in
        // item 1600 afterwards.
        EXPECT_EQ(b->GetProbeUdes(), NULL_TAG);
        row.makeValid(b, point, vector);
        EXPECT_EQ(b->validate_nothrow(), 0);
        const Lines lines = Fixture::journal_of([&] { b->commit(); });
        // The builder was opened with null, so a move found here is the one its commit made and
        // bound. The test stops if there is none, since the checks below read through it.
        auto* move = dynamic_cast<Cam::ManualMove*>(b->GetParamObject());
        ASSERT_NE(move, nullptr);
        // The whole list must be this one line, for instance "ManualMoveFactory::Create(950)" for
        // the length row, so a second move or a different factory call fails.
        EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory::"}),
                  Lines{"ManualMoveFactory::Create(" + std::to_string(row.kind) + ")"});
        for (CB::CamBaseBuilder* group : OlderProbeGroups(b))
            EXPECT_EQ(OlderProbeGroupParam(group), move);
        // The move is made, its cycle event attached and its motion written, then the groups write into it.
        const std::size_t made = OlderProbeAt(lines, "ManualMoveFactory::Create");
        const std::size_t cycle = OlderProbeAt(lines, "set_tag_value(MOVE_DATA, 1600");
        const std::size_t motion = OlderProbeAt(lines, "set_int(MOVE_DATA, 7028");
        const std::size_t protectedGroup = OlderProbeAt(lines, "set_real(MOVE_DATA, 7051");
        // The order is the move, its motion in 7028, the event set in 1600, then 7051. A line that
        // is absent gets the line count as its position, so each strict comparison also fails if
        // its left side is absent. Only the last position needs its own check against the count.
        EXPECT_LT(made, motion);
        EXPECT_LT(motion, cycle);
        EXPECT_LT(cycle, protectedGroup);
        EXPECT_LT(protectedGroup, lines.size());
        EXPECT_NE(move->GetManualMoveData()->ask_tag_value(1600), NULL_TAG);
        b->cascade_destroy();
    }
}

TEST_F(OlderProbeFixture, EverySetterIsUndoneToAMark)
{
    for (const OlderProbeRow& row : OlderProbeRows()) {
        SCOPED_TRACE(row.name);
        CB::ProbeMoveBuilder* b = row.create(ExistingMove(row.kind), op);
        // Taken after the builder is opened and before the mark, so it holds exactly what the undo
        // should bring back.
        const Lines before = motiontest::AttributeLines(b);
        const UNDO_PYX_mark_t mark = f.mark();
        b->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(3));
        row.makeValid(b, point, vector);
        b->SetName("cycle");
        // Guards the check after the undo: if the setters had changed nothing, the two lists would
        // be equal without any undo.
        EXPECT_NE(motiontest::AttributeLines(b), before);
        f.undo_to(mark);
        EXPECT_EQ(motiontest::AttributeLines(b), before);
        b->cascade_destroy();
    }
}

TEST_F(OlderProbeFixture, ClearanceMoveIsPlainAndCarriesNoEventSet)
{
    // No makeValid step is used here. For the clearance move, setting the motion type is by itself
    // enough to turn 3775902 into 0.
    CB::ProbeClearanceMoveBuilder* unread = CB::ProbeClearanceMoveBuilderFactory::Create(f.group("NOT A MOVE"), op);
    EXPECT_EQ(unread->validate_nothrow(), 3775902);
    EXPECT_EQ(mtest::ErrorNumber([&] { unread->commit(); }), 3775902);
    unread->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(2));
    EXPECT_EQ(unread->validate_nothrow(), 0);

    CB::ProbeClearanceMoveBuilder* b = CB::ProbeClearanceMoveBuilderFactory::Create(nullptr, op);
    ASSERT_NE(b->GetClearanceBuilder(), nullptr);
    EXPECT_TRUE(b->GetClearanceBuilder()->IsPlanar());
    // The mark lies between making the builder and its first commit, so undoing to it takes away
    // the move but not the builder's own creation.
    const UNDO_PYX_mark_t mark = f.mark();
    Lines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory::"}), Lines{"ManualMoveFactory::Create(956)"});
    Cam::MoveData* data = motiontest::MoveDataOf(b);
    ASSERT_NE(data, nullptr);
    // Here the clearance move differs from the six in the table, whose commit fills item 1600 for
    // a new move.
    EXPECT_EQ(data->ask_tag_value(1600), NULL_TAG);
    // The clearance builder was made while there was no move, so the commit has to bind it to the
    // new one as well.
    EXPECT_EQ(b->GetClearanceBuilder()->GetParamObject(), b->GetParamObject());
    // A second commit reuses the move.
    lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory::"}), Lines{});
    // The tag is kept as a value because the undo also takes back the binding; afterwards the
    // builder can't be asked for the move it had made.
    const tag_t made = b->GetParamObject()->GetObjectTag();
    f.undo_to(mark);
    EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
}

TEST_F(OlderProbeFixture, StylusAndBoreKeepTheAxisTagAndDeriveTheCylinderOnlyWhenOpened)
{
    // Wraps the few calls that differ between the two builders, so one body can test both. The
    // selectCylinder step also switches the geometry type to 0, as the face alone would leave the
    // type as it was.
    struct Case {
        const char* name;
        int kind;
        std::function<CB::ProbeMoveBuilder*(PARAM*)> open;
        std::function<tag_t(CB::ProbeMoveBuilder*)> axis;
        std::function<void(CB::ProbeMoveBuilder*, tag_t)> setAxis;
        std::function<void(CB::ProbeMoveBuilder*, tag_t)> selectCylinder;
    };
    const Case cases[] = {
        {"stylus", 951,
         [&](PARAM* m) -> CB::ProbeMoveBuilder* { return CB::ProbeCalibrateStylusMoveBuilderFactory::Create(m, op); },
         [](CB::ProbeMoveBuilder* b) { return static_cast<CB::ProbeCalibrateStylusMoveBuilder*>(b)->GetArcVector(); },
         [](CB::ProbeMoveBuilder* b, tag_t v) { static_cast<CB::ProbeCalibrateStylusMoveBuilder*>(b)->SetArcVector(v); },
         [](CB::ProbeMoveBuilder* b, tag_t face) {
             auto* c = static_cast<CB::ProbeCalibrateStylusMoveBuilder*>(b);
             c->SetGeometryType(static_cast<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_geometry>(0));
             c->SetCylinder(face);
         }},
        {"bore/boss", 955,
         [&](PARAM* m) -> CB::ProbeMoveBuilder* { return CB::ProbeInspectBorebossMoveBuilderFactory::Create(m, op); },
         [](CB::ProbeMoveBuilder* b) { return static_cast<CB::ProbeInspectBorebossMoveBuilder*>(b)->GetArcVector(); },
         [](CB::ProbeMoveBuilder* b, tag_t v) { static_cast<CB::ProbeInspectBorebossMoveBuilder*>(b)->SetArcVector(v); },
         [](CB::ProbeMoveBuilder* b, tag_t face) {
             auto* c = static_cast<CB::ProbeInspectBorebossMoveBuilder*>(b);
             c->SetGeometryType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_geometry>(0));
             c->SetCylinder(face);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new move starts without an axis.
        CB::ProbeMoveBuilder* fresh = c.open(nullptr);
        EXPECT_EQ(c.axis(fresh), NULL_TAG);
        fresh->cascade_destroy();

        // An explicit move: 6104 read as a tag and written back as one.
        Cam::ManualMove* move = ExistingMove(c.kind);
        Cam::MoveData* data = move->GetManualMoveData();
        data->set_int(7071, 0);
        data->set_tag_value(6104, vector);
        CB::ProbeMoveBuilder* b = c.open(move);
        EXPECT_EQ(c.axis(b), vector);
        b->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(2));
        // The temporary arrays last until the end of the full expression, so their pointers are
        // good for the call but must not be kept. The new direction lies along x, unlike the
        // fixture's, so reading it back from 6104 proves a write.
        const tag_t other = DIRR_create_doubles(CONTEXT_ask_work_part(), 2, std::array<double, 3>{}.data(),
                                                std::array<double, 3>{1, 0, 0}.data());
        c.setAxis(b, other);
        // The builder has been given no point and no diameter, so validation is turned off. The
        // flag stays on for the second commit, after the cylinder is selected.
        b->SetSkipValidationOnCommit(true);
        b->commit();
        EXPECT_EQ(data->ask_tag_value(6104), other);

        // A selected cylinder is not derived by the commit: no smart point, no length item.
        const tag_t face = motiontest::CylinderFace();
        c.selectCylinder(b, face);
        const Lines lines = Fixture::journal_of([&] { b->commit(); });
        // The axis set before must also still be in 6104 after this commit, which would not hold
        // if the cylinder's own direction had been derived.
        EXPECT_FALSE(OlderProbeHas(lines, "SCALAR_create_double"));
        EXPECT_FALSE(OlderProbeHas(lines, "set_real(MOVE_DATA, 7081"));
        EXPECT_EQ(data->ask_tag_value(6104), other);
        // The builder is destroyed before the move is opened again, so what follows depends on
        // what the commit stored in the move and not on values held in memory.
        b->cascade_destroy();

        // Opening the move again derives it: the items at once, the direction as the axis.
        const Lines opened = Fixture::journal_of([&] { b = c.open(move); });
        EXPECT_TRUE(OlderProbeHas(opened, "set_real(MOVE_DATA, 7081, 40)"));
        // Item 6104 already holds a new tag at this point, before any commit, and the builder's
        // axis is that same tag.
        const tag_t derived = data->ask_tag_value(6104);
        EXPECT_NE(derived, other);
        EXPECT_EQ(c.axis(b), derived);
        double axis[3];
        DIRR_ask_direction(derived, axis);
        // Only the sign is checked: the derived axis must not point upwards. A horizontal one,
        // with z equal to 0, passes too.
        EXPECT_LE(axis[2], 0);
        b->cascade_destroy();
    }
}

TEST_F(OlderProbeFixture, SurfacePointLeavesTheToolAxisItemAndStartsWithMeasurementType0)
{
    CB::ProbeInspectSurfacePointMoveBuilder* fresh = CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(nullptr, op);
    EXPECT_EQ(fresh->GetMeasurementType(), 0);
    EXPECT_EQ(fresh->GetVector(), NULL_TAG);
    // The point is all that is given before this commit. The vector stays null, and 7076 is still
    // written with the starting value 0.
    fresh->SetPoint(point);
    Lines lines = Fixture::journal_of([&] { fresh->commit(); });
    EXPECT_FALSE(OlderProbeHas(lines, "set_int(MOVE_DATA, 7301"));
    EXPECT_TRUE(OlderProbeHas(lines, "set_int(MOVE_DATA, 7076, 0)"));

    Cam::ManualMove* move = ExistingMove(954);
    Cam::MoveData* data = move->GetManualMoveData();
    // The 2 is there to survive: the builder must neither write 7301 nor change it, and it is read
    // back after the commit.
    data->set_int(7301, 2);
    // The stored 1 differs from the 0 a new move starts with, so the check below shows that the
    // value was read and not just defaulted.
    data->set_int(7076, 1);
    data->set_int(7075, 7);
    data->set_tag_value(6104, vector);
    CB::ProbeInspectSurfacePointMoveBuilder* b = CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(move, op);
    EXPECT_EQ(b->GetVector(), vector);
    EXPECT_EQ(b->GetMeasurementType(), 1);
    b->SetPoint(point);
    b->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(2));
    lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_FALSE(OlderProbeHas(lines, "set_int(MOVE_DATA, 7301"));
    EXPECT_EQ(data->ask_int(7301), 2);
    EXPECT_EQ(data->ask_tag_value(6104), vector);
    // Shows that the commit did write into the move, so the absence of a 7301 line above is not
    // the result of an empty journal.
    EXPECT_TRUE(OlderProbeHas(lines, "set_real(MOVE_DATA, 7049"));

    // The given vector without one.
    b->SetVector(NULL_TAG);
    EXPECT_EQ(b->validate_nothrow(), 3775905);
}

TEST_F(OlderProbeFixture, PointInspectionPreviewsWithTheOlderNineArguments)
{
    Cam::ManualMove* move = ExistingMove(953);
    CB::ProbeInspectPointMoveBuilder* b = CB::ProbeInspectPointMoveBuilderFactory::Create(move, op);
    b->SetPoint(point);
    b->SetDirectionType(static_cast<JA_CAM_PROBE_INSPECT_POINT_MOVE_BUILDER_direction>(4));
    // The numbers differ from one another, so a distance and an allowance passed in each other's
    // place would show in the text below.
    b->GetProbeProtectedParametersBuilder()->SetStandoffDistance(2.5);
    b->GetProbeProtectedParametersBuilder()->SetApproachFlag(
        static_cast<JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_app_method_types>(1));
    b->GetProbeProtectedParametersBuilder()->SetReturnFlag(
        static_cast<JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_dep_method_types>(0));
    b->GetProbeStockParametersBuilder()->SetStockAllowance(0.25);
    // This value is set on the move, but 1.75 does not appear among the nine arguments expected
    // below.
    HOST_set_move_reported_double(move, 1.75);
    // There is no commit before this call, so the preview has to use the values the builder and
    // its groups hold at the moment.
    Cam::INCMove* preview = b->InitProcessor();
    ASSERT_NE(preview, nullptr);
    // In order, these are the point, 0, the event set from item 1600, the standoff 2.5, the stock
    // allowance 0.25, the direction type 4, a null, the approach flag 1 and the return flag 0.
    // Comparing the whole text fixes their number and order as well as their values.
    EXPECT_EQ(std::string(preview->Describe()), "MakeProbeInspectPointMove(" + std::to_string(point) + ", 0, " +
                                                    std::to_string(events) + ", 2.5, 0.25, 4, null, 1, 0)");
}

} // namespace
