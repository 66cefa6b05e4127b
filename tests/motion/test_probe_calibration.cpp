// Probe calibration moves: the values a new or existing move starts with, the enumerations of the items, the
// cylinder derivation at opening and commit, the sphere's centre and diameter, the checks, the commit sequence and
// undo.
#include "corvane/gmc_op.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "kelmora/assembly.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_GmcOpBuilder.hpp"
#include "motion/CamBuilder_ProbeCalibrateLengthMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeCalibrateSphereMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeCalibrateStylusMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeClearanceMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeToolBuilder.hpp"
#include "motion/CamBuilder_ProbeTrackingBuilder.hpp"
#include "motion/CamBuilder_ProbeTrackpointListBuilder.hpp"
#include "motion/support.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "varsk/occurrence.hpp"
#include "yandor/brep.hpp"
#include "yandor/face_geometry.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// The older release's calibration moves are not customizable and keep the arc vector as a tag; their tests are in
// tests/older.
#if !MERROW_OLDER_BUILD

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using SphereGeometry = JA_CAM_PROBE_CALIBRATE_SPHERE_MOVE_BUILDER_geometry;
using StylusGeometry = JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_geometry;
using StylusType = JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_calibrate_stylus_type;
using StylusDepth = JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_depth;

// Finds the first line from the given index that contains the text. A text not found gives
// lines.size(), so "less than size" means found, and a missing line can never compare as earlier
// than another.
std::size_t CalibrationLineAt(const Lines& lines, const std::string& part, std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(part) != std::string::npos)
            return i;
    return lines.size();
}

// The operation and the host fixture come from the base class. Sphere adds a face to a new body
// with its centre at (1, 2, 3); the sphere commit test looks for that z of 3 in the point it gets.
struct CalibrationFixture : motiontest::GmcOperationTest {
    static tag_t Sphere(double radius)
    {
        const tag_t face = HOST_add_face(HOST_create_body());
        const double centre[3] = {1, 2, 3};
        HOST_set_face_sphere(face, centre, radius);
        return face;
    }
};

TEST_F(CalibrationFixture, RegistrationsAndJournalNames)
{
    // One row for each registered class: where its id is kept, the name of its parent class and
    // its number of attributes. A new attribute in one of these classes has to be counted here
    // too.
    struct Case {
        int* classId;
        const char* parent;
        int attributes;
    } cases[] = {
        {&CB::ProbeCalibrateLengthMoveBuilderClassId, "VORN::CamBuilder::ProbeMoveBuilder", 2},
        {&CB::ProbeCalibrateStylusMoveBuilderClassId, "VORN::CamBuilder::ProbeMoveBuilder", 10},
        {&CB::ProbeCalibrateSphereMoveBuilderClassId, "VORN::CamBuilder::ProbeMoveBuilder", 5},
        {&CB::ProbeClearanceMoveBuilderClassId, "VORN::CamBuilder::MoveBuilder", 1},
        {&CB::ProbeToolBuilderClassId, "VORN::CamBuilder::SolidToolBuilder", 0},
        {&CB::ProbeTrackingBuilderClassId, "VORN::CamBuilder::SolidTrackingBuilder", 2},
        {&CB::ProbeTrackpointListBuilderClassId, "VORN::CamBuilder::CamListBuilder", 0},
    };
    for (const Case& c : cases) {
        HOST_ClassInfo info;
        // The assertion ends the test when a class is not registered, because info would then hold
        // nothing to compare or to name in the trace.
        ASSERT_TRUE(HOST_class_info(*c.classId, &info));
        SCOPED_TRACE(info.name);
        EXPECT_EQ(info.parent, c.parent);
        EXPECT_EQ(info.attributeCount, c.attributes);
    }
    // Counted before the builders are made and compared after they are gone, so an inner builder
    // that outlived its owner would show as a difference.
    const int live = HOST_live_object_count();
    CB::MoveBuilder* moves[] = {CB::ProbeCalibrateLengthMoveBuilderFactory::Create(nullptr, op),
                                CB::ProbeCalibrateStylusMoveBuilderFactory::Create(nullptr, op),
                                CB::ProbeCalibrateSphereMoveBuilderFactory::Create(nullptr, op)};
    const char* names[] = {"CAM.ProbeCalibrateLengthMoveBuilder", "CAM.ProbeCalibrateStylusMoveBuilder",
                           "CAM.ProbeCalibrateSphereMoveBuilder"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mtest::JournalName(moves[i]), names[i]);
        EXPECT_EQ(moves[i]->InitProcessor(), nullptr);
        // The cast holds because all three classes have ProbeMoveBuilder as parent, as the table
        // above checks. Of its four parameter groups these moves have just the protected one; code
        // that works on any probe move must expect null from the other three.
        auto* probe = static_cast<CB::ProbeMoveBuilder*>(moves[i]);
        EXPECT_NE(probe->GetProbeProtectedParametersBuilder(), nullptr);
        EXPECT_EQ(probe->GetProbeControlParametersBuilder(), nullptr);
        EXPECT_EQ(probe->GetProbeStockParametersBuilder(), nullptr);
        EXPECT_EQ(probe->GetProbeToleranceParametersBuilder(), nullptr);
        moves[i]->cascade_destroy();
    }
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST_F(CalibrationFixture, NewMovesStartWithThePartsDiameterAndTheAdjustRegister)
{
    for (Fixture::Units units : {Fixture::Millimetre, Fixture::Inch}) {
        // The units are set before Create because the starting diameter is chosen there. The two
        // values are separate defaults and not one converted: 15 mm would be about 0.59 inch, not
        // 0.5.
        HOST_set_part_units(CONTEXT_ask_work_part(), units);
        const double diameter = units == Fixture::Inch ? 0.5 : 15;
        auto* sphere = CB::ProbeCalibrateSphereMoveBuilderFactory::Create(nullptr, op);
        auto* stylus = CB::ProbeCalibrateStylusMoveBuilderFactory::Create(nullptr, op);
        EXPECT_EQ(sphere->GetDiameter(), diameter);
        EXPECT_EQ(stylus->GetDiameter(), diameter);
        EXPECT_EQ(sphere->GetGeometryType(), 0);
        EXPECT_EQ(stylus->GetGeometryType(), 0);
        EXPECT_EQ(stylus->GetDepthType(), 0);
        // The arc vector's builder is there from the start, even while it holds no vector.
        EXPECT_NE(stylus->GetArcVectorBuilder(), nullptr);
        EXPECT_EQ(stylus->GetArcVector(), NULL_TAG);
        sphere->cascade_destroy();
        stylus->cascade_destroy();
    }

    // Made while the operation has neither item 1040 set nor a builder open on it, so the tool
    // offset starts at 0. The moves made further down find both and start with 7.
    auto* none = CB::ProbeCalibrateLengthMoveBuilderFactory::Create(nullptr, op);
    EXPECT_EQ(none->GetToolOffset(), 0);
    none->cascade_destroy();
    op->set_int(1040, 7);
    CB::GmcOpBuilder* gmc = CB::GmcOpBuilderFactory::Create(op);
    auto* length = CB::ProbeCalibrateLengthMoveBuilderFactory::Create(nullptr, op);
    auto* sphere = CB::ProbeCalibrateSphereMoveBuilderFactory::Create(nullptr, op);
    EXPECT_EQ(length->GetToolOffset(), 7);
    EXPECT_EQ(sphere->GetToolOffset(), 7);
    EXPECT_EQ(length->GetPoint(), NULL_TAG);
    length->cascade_destroy();
    sphere->cascade_destroy();
    // The operation's builder is destroyed after the moves made while it was open.
    gmc->destroy();
}

// Item 7071 and the stylus's 7072 and 7074, read from an existing move and written back.
TEST_F(CalibrationFixture, EnumerationItemsReadAndWriteByTheirTables)
{
    // A stored 0 reads as type 1 and the other values tried read as type 0. Writing turns this
    // round: type 1 gives 0, while type 0 gives 2 for a sphere and 1 for a stylus. So a stored 5
    // reads as 0 and leaves as 2 or 1: a commit without edits can still change the item.
    struct Case {
        int item;    // the value stored in the move before opening
        int type;    // the type read
        int sphere;  // 7071 the sphere writes back
        int stylus;  // 7071 the stylus writes back
    } geometry[] = {{0, 1, 0, 0}, {1, 0, 2, 1}, {2, 0, 2, 1}, {5, 0, 2, 1}};
    for (const Case& c : geometry) {
        SCOPED_TRACE(c.item);
        Cam::ManualMove* sphereMove = HOST_create_manual_move(NULL_TAG, 952);
        sphereMove->GetManualMoveData()->set_int(7071, c.item);
        auto* sphere = CB::ProbeCalibrateSphereMoveBuilderFactory::Create(sphereMove, op);
        EXPECT_EQ(sphere->GetGeometryType(), c.type);
        // The moves carry no face or point, so the checks would stop the commit before it wrote
        // the item under test.
        sphere->SetSkipValidationOnCommit(true);
        sphere->commit();
        EXPECT_EQ(sphereMove->GetManualMoveData()->ask_int(7071), c.sphere);
        sphere->cascade_destroy();

        // The stylus gets a move of its own, since the sphere's commit has already rewritten 7071
        // in the other one.
        Cam::ManualMove* stylusMove = HOST_create_manual_move(NULL_TAG, 951);
        stylusMove->GetManualMoveData()->set_int(7071, c.item);
        auto* stylus = CB::ProbeCalibrateStylusMoveBuilderFactory::Create(stylusMove, op);
        EXPECT_EQ(stylus->GetGeometryType(), c.type);
        stylus->SetSkipValidationOnCommit(true);
        stylus->commit();
        EXPECT_EQ(stylusMove->GetManualMoveData()->ask_int(7071), c.stylus);
        stylus->cascade_destroy();
    }

    // For 7072 the values 1 and 2 pass unchanged both ways, while 5 and -1 read as 0 and are
    // written as 0. Item 7074 is stored the other way round: 1 reads as type 0 and anything else
    // tried as type 1, so a stored 3 reads as 1 and is written back as 0.
    struct Stylus {
        int item;
        int value;
        int read;
        int written;
    } stylusItems[] = {{7072, 1, 1, 1}, {7072, 2, 2, 2}, {7072, 5, 0, 0}, {7072, -1, 0, 0},
                       {7074, 1, 0, 1}, {7074, 0, 1, 0}, {7074, 3, 1, 0}};
    for (const Stylus& c : stylusItems) {
        SCOPED_TRACE(std::to_string(c.item) + " " + std::to_string(c.value));
        Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 951);
        move->GetManualMoveData()->set_int(c.item, c.value);
        auto* b = CB::ProbeCalibrateStylusMoveBuilderFactory::Create(move, op);
        // Both results are cast to int so that one expression can serve two different
        // enumerations.
        EXPECT_EQ(c.item == 7072 ? static_cast<int>(b->GetCalibrationType()) : static_cast<int>(b->GetDepthType()),
                  c.read);
        b->SetSkipValidationOnCommit(true);
        b->commit();
        EXPECT_EQ(move->GetManualMoveData()->ask_int(c.item), c.written);
        b->cascade_destroy();
    }

    // A calibration type set out of range is kept by the builder and written as 0.
    auto* b = CB::ProbeCalibrateStylusMoveBuilderFactory::Create(nullptr, op);
    // The setter does not limit its value as opening does: a 5 stored in a move reads as 0, but a
    // 5 set here stays until the commit writes it.
    b->SetCalibrationType(static_cast<StylusType>(5));
    EXPECT_EQ(b->GetCalibrationType(), 5);
    b->SetSkipValidationOnCommit(true);
    b->commit();
    // The builder was opened over no move, so there is move data to look at only after the commit
    // has made the move.
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_int(7072), 0);
    b->cascade_destroy();
}

TEST_F(CalibrationFixture, StylusCommitWritesItsItemsThenTheCylinderThenTheProtectedGroup)
{
    // Depth type 0 takes the depth from the cylinder, and type 1 keeps the depth given to the
    // builder.
    for (int depthType : {0, 1}) {
        SCOPED_TRACE(depthType);
        auto* b = CB::ProbeCalibrateStylusMoveBuilderFactory::Create(nullptr, op);
        b->SetCylinder(motiontest::CylinderFace());
        b->SetDepthType(static_cast<StylusDepth>(depthType));
        // This 3 reaches item 6101 with depth type 1. With type 0 the derivation replaces it by
        // 20, half of the cylinder's length of 40.
        b->SetCalibrationDepth(3);
        const Lines lines = Fixture::journal_of([&] { b->commit(); });
        Cam::MoveData* data = motiontest::MoveDataOf(b);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->ask_int(6100), 951);
        EXPECT_EQ(data->ask_real(6108), 10);
        EXPECT_EQ(data->ask_real(7081), 40);
        EXPECT_EQ(data->ask_real(6101), depthType == 0 ? 20 : 3);
        double direction[3];
        // The item holds the tag of a direction object, so its components have to be asked for.
        // The z of -1 goes together with the point at z 40: the direction runs from that end back
        // into the cylinder.
        DIRR_ask_direction(data->ask_tag_value(6104), direction);
        EXPECT_LE(direction[2], 0);
        EXPECT_EQ(direction[2], -1);
        double point[3];
        ES_ask_coordinates_of_point(data->ask_tag_value(7009), point);
        EXPECT_EQ(point[2], 40); // from the far end, the axis reversed

        // Own items in order, then the derivation's, then the protected group's.
        std::vector<int> own = {6117, 7009, 6104, 6108, 7071, 7074, 6101, 7072, 7082, 7050};
        // The derivation writes 6108, 7009 and 6104 a second time, after the builder's own values,
        // so the move ends with what the cylinder gives. This order matters: with the own items
        // last, the derived values would be lost. With depth type 0, 6101 goes in after 7081,
        // which makes 6108, 7081, 6101, 7009, 6104.
        std::vector<int> derived = {6108, 7081, 7009, 6104};
        if (depthType == 0)
            derived.insert(derived.begin() + 2, 6101);
        std::vector<int> expected = own;
        expected.insert(expected.end(), derived.begin(), derived.end());
        expected.push_back(7051); // value + 1, then the value
        expected.push_back(7051);
        // The filter adds 7081 and 7051, which are not among the own items; an item outside it,
        // such as 6100, is not compared. That leaves 10 + 5 + 2 = 17 writes with depth type 0 and
        // 16 with type 1.
        std::vector<int> of = own;
        of.push_back(7081);
        of.push_back(7051);
        EXPECT_EQ(motiontest::MoveDataItems(lines, of), expected);
        b->cascade_destroy();
    }
}

TEST_F(CalibrationFixture, OpeningAStylusMoveOnACylinderWritesTheDerivedItemsAtOnce)
{
    const auto [move, data, face] = motiontest::MakeMoveOnCylinder(951);
    CB::ProbeCalibrateStylusMoveBuilder* b = nullptr;
    // The journal is taken around Create alone. Opening this builder on a cylinder changes the
    // move before anything is committed, so it cannot be treated as a mere read.
    const Lines lines = Fixture::journal_of([&] { b = CB::ProbeCalibrateStylusMoveBuilderFactory::Create(move, op); });
    EXPECT_LT(CalibrationLineAt(lines, "6108, 10"), lines.size());
    EXPECT_EQ(data->ask_real(6108), 10);
    EXPECT_EQ(data->ask_real(7081), 40);
    EXPECT_EQ(data->ask_real(6101), 20);
    EXPECT_EQ(b->GetCylinder(), face);
    // Diameter, point and arc vector are taken over from the derivation, but the depth is not: the
    // builder still holds 7 while item 6101 already holds 20.
    EXPECT_EQ(b->GetDiameter(), 10);
    EXPECT_EQ(b->GetPoint(), data->ask_tag_value(7009));
    EXPECT_EQ(b->GetArcVector(), data->ask_tag_value(6104));
    EXPECT_EQ(b->GetCalibrationDepth(), 7); // as read before the derivation
    b->cascade_destroy();

    // A cylinder the core does not know leaves everything as it was.
    Cam::ManualMove* other = HOST_create_manual_move(NULL_TAG, 951);
    // A stored 1 reads as type 0, the type that works from a cylinder, so the derivation has a
    // reason to run. The face set next has no cylinder geometry and gives it nothing to derive
    // from.
    other->GetManualMoveData()->set_int(7071, 1);
    other->GetManualMoveData()->set_tag_value(6117, HOST_add_face(HOST_create_body()));
    // A diameter unlike the derived 10 and the default 15, so that a kept value can be told from a
    // replaced one.
    other->GetManualMoveData()->set_real(6108, 3);
    // The text is taken after the last item is set and before the builder opens, so a write by the
    // opening would show in the comparison.
    const std::string before = HOST_param_text(other->GetManualMoveData());
    b = CB::ProbeCalibrateStylusMoveBuilderFactory::Create(other, op);
    EXPECT_EQ(b->GetDiameter(), 3);
    EXPECT_EQ(HOST_param_text(other->GetManualMoveData()), before);
    b->cascade_destroy();
}

TEST_F(CalibrationFixture, ValidationNumbersAtTheirBoundaries)
{
    using Stylus = CB::ProbeCalibrateStylusMoveBuilder;
    // Each case edits a newly made builder, and code 0 means that it passes. The explicit cases
    // add one input at a time, which shows the order of the checks: first the point, then the arc
    // vector, then the diameter.
    struct StylusCase {
        const char* name;
        std::function<void(Stylus*)> set;
        int code;
    } stylusCases[] = {
        {"no cylinder", [](Stylus*) {}, 3775924},
        {"face-solid cylinder",
         [](Stylus* b) {
             // What is refused is the face being solid. The next case passes with a plain face
             // that was never given cylinder geometry, so validation does not look at the shape.
             const tag_t face = HOST_add_face(HOST_create_body());
             HOST_set_face_solid(face, true);
             b->SetCylinder(face);
         },
         3775929},
        {"cylinder", [](Stylus* b) { b->SetCylinder(HOST_add_face(HOST_create_body())); }, 0},
        {"explicit without point", [](Stylus* b) { b->SetGeometryType(static_cast<StylusGeometry>(1)); }, 3775903},
        {"explicit without arc vector",
         [](Stylus* b) {
             b->SetGeometryType(static_cast<StylusGeometry>(1));
             b->SetPoint(HOST_create_point(0, 0, 0));
         },
         3775905},
        {"explicit diameter 1e-11",
         [](Stylus* b) {
             b->SetGeometryType(static_cast<StylusGeometry>(1));
             b->SetPoint(HOST_create_point(0, 0, 0));
             b->SetArcVector(HOST_create_direction({0, 0, 0}, {0, 0, 1}));
             // The diameter has to be made too small on purpose, because a new builder starts with
             // a usable default.
             b->SetDiameter(1e-11);
         },
         3775925},
    };
    for (const StylusCase& c : stylusCases) {
        SCOPED_TRACE(c.name);
        auto* b = CB::ProbeCalibrateStylusMoveBuilderFactory::Create(nullptr, op);
        c.set(b);
        EXPECT_EQ(b->validate_nothrow(), c.code);
        b->cascade_destroy();
    }
    // The values accepted here are 0, 99 and 1000; 100, -1 and 1001 are refused. So 1000 stands
    // apart, and the numbers next to it or just above 99 do not pass.
    for (auto [offset, code] : std::vector<std::pair<int, int>>{{1000, 0}, {99, 0}, {0, 0}, {100, 3775918},
                                                                {-1, 3775918}, {1001, 3775918}}) {
        SCOPED_TRACE(offset);
        auto* b = CB::ProbeCalibrateStylusMoveBuilderFactory::Create(nullptr, op);
        // Without a cylinder the earlier check would answer 3775924 and the work offset would not
        // be reached.
        b->SetCylinder(HOST_add_face(HOST_create_body()));
        b->SetWorkOffset(offset);
        EXPECT_EQ(b->validate_nothrow(), 0); // checked only while output
        b->SetOutputWorkOffset(true);
        EXPECT_EQ(b->validate_nothrow(), code);
        b->cascade_destroy();
    }

    auto* length = CB::ProbeCalibrateLengthMoveBuilderFactory::Create(nullptr, op);
    EXPECT_EQ(length->validate_nothrow(), 3775903);
    Fixture::start_journal();
    // The commit runs the same check as validate_nothrow, but raises the number instead of
    // returning it.
    EXPECT_EQ(mtest::Raised([&] { length->commit(); }).Number(), 3775903);
    EXPECT_EQ(length->GetParamObject(), nullptr); // a failing check makes no move
    length->SetPoint(HOST_create_point(0, 0, 0));
    // The point was set first because its check comes before that of the tool offset. The boundary
    // lies at zero: -1 is refused and 0 passes.
    length->SetToolOffset(-1);
    EXPECT_EQ(length->validate_nothrow(), 3775919);
    length->SetToolOffset(0);
    EXPECT_EQ(length->validate_nothrow(), 0);
    length->cascade_destroy();

    auto* sphere = CB::ProbeCalibrateSphereMoveBuilderFactory::Create(nullptr, op);
    EXPECT_EQ(sphere->validate_nothrow(), 3775924);
    sphere->SetSphere(Sphere(1));
    sphere->SetToolOffset(-1);
    EXPECT_EQ(sphere->validate_nothrow(), 3775919);
    sphere->SetToolOffset(0);
    EXPECT_EQ(sphere->validate_nothrow(), 0);
    // With type 1 the face no longer counts. The sphere set above stays in the builder, yet the
    // check now asks for a point.
    sphere->SetGeometryType(static_cast<SphereGeometry>(1));
    EXPECT_EQ(sphere->validate_nothrow(), 3775903);
    sphere->SetPoint(HOST_create_point(0, 0, 0));
    // The limit lies between the two diameters tried: 1e-11 is too small and 1e-10 passes.
    sphere->SetDiameter(1e-11);
    EXPECT_EQ(sphere->validate_nothrow(), 3775925);
    sphere->SetDiameter(1e-10);
    EXPECT_EQ(sphere->validate_nothrow(), 0);
    sphere->cascade_destroy();
}

TEST_F(CalibrationFixture, SphereCommitTakesCentreAndDiameterFromTheSphericalFace)
{
    // Two different factors show which one the diameter uses. A radius of 1.5 gives 1.5 * 2 = 3
    // for the diameter, times the first factor 2 makes 6.
    HOST_set_modeller_scale_factors(CONTEXT_ask_work_part(), 2, 5);
    // The face is a function so that it runs after the builder is made and before the commit. The
    // kernel failure it may switch on therefore meets the commit and not the creation.
    struct Case {
        const char* name;
        std::function<tag_t()> face;
        double diameter; // 15 is the builder's own
        bool centre;     // the host makes a centre point
    } cases[] = {
        {"sphere", [] { return Sphere(1.5); }, 6, true},
        {"occurrence of a sphere", [] { return HOST_create_occurrence(Sphere(1.5), NULL_TAG); }, 6, false},
        {"another face type",
         [] {
             // The sphere geometry stays, but the type reported for the face changes. The diameter
             // is then left at 15, while the centre point is still made.
             const tag_t face = Sphere(1.5);
             HOST_set_face_type(face, 4003);
             return face;
         },
         15, true},
        {"failing kernel",
         [] {
             // The failure is armed before the commit. It costs the derived diameter and nothing
             // more: the commit goes through with 15 and the centre is still made.
             HOST_fail_kernel_calls(3);
             return Sphere(1.5);
         },
         15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* b = CB::ProbeCalibrateSphereMoveBuilderFactory::Create(nullptr, op);
        const tag_t face = c.face();
        b->SetSphere(face);
        b->SetToolOffset(4);
        const Lines lines = Fixture::journal_of([&] { b->commit(); });
        // The failure is switched off at once, so that the queries below and the next case get
        // working kernel calls.
        HOST_fail_kernel_calls(0);
        Cam::MoveData* data = motiontest::MoveDataOf(b);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->ask_int(6100), 952);
        // The commit changes the builder as well as the move, so a getter called afterwards gives
        // the derived diameter.
        EXPECT_EQ(b->GetDiameter(), c.diameter);
        EXPECT_EQ(data->ask_real(6108), c.diameter);
        EXPECT_EQ(data->ask_tag_value(6117), face);
        EXPECT_EQ(data->ask_int(7071), 2);
        EXPECT_EQ(data->ask_int(7043), 4);
        if (c.centre) {
            ASSERT_NE(b->GetPoint(), NULL_TAG);
            double centre[3];
            ES_ask_coordinates_of_point(b->GetPoint(), centre);
            EXPECT_EQ(centre[2], 3);
        } else {
            // The occurrence gets its diameter of 6 but no centre, so the builder's point stays
            // null and item 7009 is written as a null tag.
            EXPECT_EQ(b->GetPoint(), NULL_TAG);
        }
        EXPECT_EQ(data->ask_tag_value(7009), b->GetPoint());
        const std::vector<int> of = {6117, 7071, 7009, 6108, 7043, 7051};
        // Each of the builder's items is written once, since centre and diameter are found before
        // the writing starts. The stylus does it the other way, writing its own values first and
        // the derived ones over them.
        EXPECT_EQ(motiontest::MoveDataItems(lines, of), (std::vector<int>{6117, 7071, 7009, 6108, 7043, 7051, 7051}));
        if (c.centre) {
            // The centre point has to exist before item 7009 is written, because the item holds
            // its tag.
            EXPECT_LT(CalibrationLineAt(lines, "POINT_create_sphere_center"), CalibrationLineAt(lines, ", 7009,"));
        }
        b->cascade_destroy();
    }

    // The explicit sphere keeps its point and diameter and writes 7071 as 0.
    auto* b = CB::ProbeCalibrateSphereMoveBuilderFactory::Create(nullptr, op);
    const tag_t point = HOST_create_point(4, 5, 6);
    b->SetGeometryType(static_cast<SphereGeometry>(1));
    // A face is set on purpose although type 1 does not use it: its radius of 1.5 would otherwise
    // put 6 in place of the 8 and its centre in place of the point.
    b->SetSphere(Sphere(1.5));
    b->SetPoint(point);
    b->SetDiameter(8);
    b->commit();
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_int(7071), 0);
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_tag_value(7009), point);
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_real(6108), 8);
    b->cascade_destroy();
}

TEST_F(CalibrationFixture, NewMoveIsCustomizedWithMapsGetsOneProbeCycleAndCustomItems)
{
    // The custom parameters are given to the operation for move type 950, the type this builder
    // makes, and before the builder is created, which then lists them while it has no move yet.
    Cam::CustomParameterMaps* maps = HOST_set_custom_parameters(op, 950, {Cam::CustomParameterData(0, "count", "2")});
    auto* b = CB::ProbeCalibrateLengthMoveBuilderFactory::Create(nullptr, op);
    b->SetPoint(HOST_create_point(1, 2, 3));
    std::vector<int> items;
    b->GetCustomItems(items);
    std::vector<int> parameters;
    b->GetCustomParameterItems(parameters);
    // With an empty list the comparison below would say nothing about where the parameter items
    // stand, which is after 4293 and 4297 and in their own order.
    ASSERT_FALSE(parameters.empty());
    std::vector<int> expected = {4293, 4297};
    expected.insert(expected.end(), parameters.begin(), parameters.end());
    EXPECT_EQ(items, expected);

    Lines lines = Fixture::journal_of([&] { b->commit(); });
    // The move is made during the commit, and by the customizing factory call with the tag of the
    // operation's maps. Both this list and the next are compared whole, so a second move or a
    // second probe cycle would fail.
    EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory"}),
              Lines{"ManualMoveFactory::CreateWithCustomization(950, " + std::to_string(maps->GetObjectTag()) + ")"});
    EXPECT_EQ(mtest::Only(lines, {"PATH_udeFactory::FromDefinition"}), Lines{"PATH_udeFactory::FromDefinition(ProbeCycle)"});
    Cam::MoveData* data = motiontest::MoveDataOf(b);
    const tag_t set = data->ask_tag_value(1600);
    EXPECT_NE(set, NULL_TAG);
    EXPECT_EQ(motiontest::MoveDataItems(lines, {7009, 7043, 7051, 374}), (std::vector<int>{7009, 7043, 7051, 7051, 374, 374}));

    // A second commit finds the move already there and writes into it. It makes no move and no
    // probe cycle, and item 1600 keeps the tag it had.
    lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_TRUE(mtest::Only(lines, {"ManualMoveFactory", "PATH_udeFactory"}).empty());
    EXPECT_EQ(data->ask_tag_value(1600), set);
    b->cascade_destroy();
}

TEST_F(CalibrationFixture, UndoToAMarkRestoresBuildersAndMoves)
{
    // All three builders commit before the mark, so that their moves exist at that time and an
    // undo has both a builder and a move to restore.
    auto* stylus = CB::ProbeCalibrateStylusMoveBuilderFactory::Create(nullptr, op);
    stylus->SetCylinder(motiontest::CylinderFace());
    stylus->commit();
    auto* sphere = CB::ProbeCalibrateSphereMoveBuilderFactory::Create(nullptr, op);
    sphere->SetSphere(Sphere(2));
    sphere->commit();
    auto* length = CB::ProbeCalibrateLengthMoveBuilderFactory::Create(nullptr, op);
    length->SetPoint(HOST_create_point(1, 2, 3));
    length->commit();
    // The state is kept twice, as the builders' attributes and as the text of the move data,
    // because an undo could bring back one without the other.
    const Lines snapshots[] = {motiontest::AttributeLines(stylus), motiontest::AttributeLines(sphere), motiontest::AttributeLines(length)};
    const std::string texts[] = {HOST_param_text(motiontest::MoveDataOf(stylus)), HOST_param_text(motiontest::MoveDataOf(sphere)),
                                 HOST_param_text(motiontest::MoveDataOf(length))};

    const UNDO_PYX_mark_t mark = f.mark();
    stylus->SetCylinder(HOST_add_face(HOST_create_body()));
    stylus->SetPoint(HOST_create_point(0, 0, 1));
    stylus->SetDiameter(4);
    stylus->SetCalibrationDepth(2);
    stylus->SetOutputWorkOffset(true);
    // 1000 is accepted while the work offset is output; a refused number would stop the commit,
    // and the move would not change before the undo.
    stylus->SetWorkOffset(1000);
    stylus->SetArcVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    stylus->commit();
    // The other sphere, with radius 5 instead of 2, makes the commit derive another diameter, so
    // the move differs from its snapshot whatever was set by hand.
    sphere->SetSphere(Sphere(5));
    sphere->SetPoint(HOST_create_point(0, 0, 2));
    sphere->SetDiameter(3);
    sphere->SetToolOffset(8);
    sphere->commit();
    length->SetPoint(HOST_create_point(0, 0, 3));
    length->SetToolOffset(9);
    length->commit();
    // The builders existed at the mark, so the same pointers are used after the undo. The moves
    // are asked for again through the builders, which also shows that each is still bound to its
    // move.
    f.undo_to(mark);
    EXPECT_EQ(motiontest::AttributeLines(stylus), snapshots[0]);
    EXPECT_EQ(motiontest::AttributeLines(sphere), snapshots[1]);
    EXPECT_EQ(motiontest::AttributeLines(length), snapshots[2]);
    EXPECT_EQ(HOST_param_text(motiontest::MoveDataOf(stylus)), texts[0]);
    EXPECT_EQ(HOST_param_text(motiontest::MoveDataOf(sphere)), texts[1]);
    EXPECT_EQ(HOST_param_text(motiontest::MoveDataOf(length)), texts[2]);
    stylus->cascade_destroy();
    sphere->cascade_destroy();
    length->cascade_destroy();
}

} // namespace

#endif
