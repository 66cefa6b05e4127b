// Probe inspection moves: the direction a point inspection probes along, the items and their codings, the
// preview, the surface point's vector and azimuth, the bore/boss cylinder and angles, the checks, the commit
// sequence, customization and undo.
#include "corvane/gmc_op.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/assembly.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_ProbeControlParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeInspectBorebossMoveBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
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
#include "wendal/wcs.hpp"
#include "yandor/brep.hpp"
#include "yandor/face_geometry.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

// The older release's probe moves are not customizable and keep their vectors as tags; their tests are in
// tests/older.
#if !MERROW_OLDER_BUILD

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using InspectionLines = std::vector<std::string>;
using PointDirection = JA_CAM_PROBE_INSPECT_POINT_MOVE_BUILDER_direction;
using SurfaceDirection = JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_direction;
using SurfaceToolAxis = JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_tool_axis;
using SurfaceMeasurement = JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_measurement;
using BoreGeometry = JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_geometry;
using BoreCycle = JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_cycle;
using BoreDepth = JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_depth;
using BoreAngle = JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_angle;

// Returns the three components by value, so that a test can compare a whole vector with one ==.
// The comparison is exact, without tolerance, but -0.0 and 0.0 count as equal.
std::array<double, 3> InspectionVector(tag_t direction)
{
    std::array<double, 3> v{};
    DIRR_ask_direction(direction, v.data());
    return v;
}

// The interface is looked up by the text "Direction" and then cast with static_cast, which checks
// nothing at run time. The text and the cast type therefore have to be changed together.
std::array<double, 3> InspectionOrigin(tag_t direction)
{
    std::array<double, 3> o{};
    static_cast<IDirection*>(ZELTA::ClassInitializer::GetUnjournalledInterface("Direction"))->AskOrigin(direction,
                                                                                                         o.data());
    return o;
}

// Adds ways to set up points, faces and the work system to the shared operation test, which
// supplies f and op. The helpers are static: they act on the host's current part and work system
// and keep nothing in the fixture.
struct InspectionFixture : motiontest::GmcOperationTest {
    // A point at (1, 2, 3) on a face; the face's normal is given in work coordinates when there is one.
    static tag_t PointOnFace(const double* workNormal = nullptr)
    {
        const tag_t face = HOST_add_face(HOST_create_body());
        const tag_t point = HOST_create_point(1, 2, 3);
        // The class of the parameters matters, not just the face among them: a point whose
        // parameters are plain SO_parms over a face is expected not to count as on a face.
        HOST_set_so_parms(point, HOST_create_so_parms(POINT_on_surface_parms::ClassId, {face}));
        // The rows of w are the work axes in absolute coordinates, so the absolute normal is the
        // sum of the rows weighted by the work components. With the turned system below, work
        // (0.1, -0.9, 0.2) becomes absolute (0.9, 0.1, 0.2). The matrix is read at the time of the
        // call, so the work system must be turned before the point is made.
        if (workNormal) {
            double absolute[3] = {0, 0, 0};
            double w[9];
            WCS_ask_matrix(w);
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i)
                    absolute[j] += w[i * 3 + j] * workNormal[i];
            HOST_set_face_normal(face, {absolute[0], absolute[1], absolute[2]});
        }
        return point;
    }

    // The work system turned a quarter about Z: its X along absolute Y, its Y along absolute -X.
    static void TurnWorkSystem()
    {
        // The origin is moved off zero as well. The conversion of a normal uses the three rows
        // alone, so the shift must have no effect on the directions expected.
        const double origin[3] = {5, 0, 0};
        const double rows[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
        HOST_set_wcs(origin, rows);
    }
};

TEST_F(InspectionFixture, RegistrationsJournalNamesAndGroups)
{
    struct Case {
        int* classId;
        int attributes;
    } cases[] = {
        {&CB::ProbeInspectPointMoveBuilderClassId, 2},
        {&CB::ProbeInspectSurfacePointMoveBuilderClassId, 5},
        {&CB::ProbeInspectBorebossMoveBuilderClassId, 13},
    };
    // The class id is held by address and read inside the loop, so the table itself does not
    // depend on the value the id had when the table was built.
    for (const Case& c : cases) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*c.classId, &info));
        SCOPED_TRACE(info.name);
        EXPECT_EQ(info.parent, "VORN::CamBuilder::ProbeMoveBuilder");
        EXPECT_EQ(info.attributeCount, c.attributes);
    }
    // Counted before the three builders are made and compared after they are destroyed: a builder
    // or one of its parameter groups that outlived cascade_destroy would raise the count.
    const int live = HOST_live_object_count();
    CB::ProbeMoveBuilder* moves[] = {CB::ProbeInspectPointMoveBuilderFactory::Create(nullptr, op),
                                     CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(nullptr, op),
                                     CB::ProbeInspectBorebossMoveBuilderFactory::Create(nullptr, op)};
    const char* names[] = {"CAM.ProbeInspectPointMoveBuilder", "CAM.ProbeInspectSurfacePointMoveBuilder",
                           "CAM.ProbeInspectBorebossMoveBuilder"};
    for (std::size_t i = 0; i < std::size(moves); ++i) {
        EXPECT_EQ(mtest::JournalName(moves[i]), names[i]);
        EXPECT_NE(moves[i]->GetProbeProtectedParametersBuilder(), nullptr);
        EXPECT_NE(moves[i]->GetProbeControlParametersBuilder(), nullptr);
        EXPECT_NE(moves[i]->GetProbeStockParametersBuilder(), nullptr);
        EXPECT_NE(moves[i]->GetProbeToleranceParametersBuilder(), nullptr);
        // No commit has run yet, and the probe cycle is made by the commit, so there is no event
        // set to return.
        EXPECT_EQ(moves[i]->GetProbeUdes(), NULL_TAG);
        EXPECT_EQ(moves[i]->InitProcessor() != nullptr, i == 0); // only the point inspection previews
        moves[i]->cascade_destroy();
    }
    EXPECT_EQ(HOST_live_object_count(), live);
}

// The normal in work coordinates decides the axis, against it; ties go to Z. The work system is turned, so the
// absolute normal differs from the one in the table.
TEST_F(InspectionFixture, AutomaticDirectionProbesAgainstTheFaceNormalInWorkCoordinates)
{
    // Must come before any PointOnFace call, because that helper converts the normal with
    // whichever work system is current.
    TurnWorkSystem();
    // Types go in pairs per axis: 1 and 2 are +X and -X, 3 and 4 are +Y and -Y, 5 and 6 are +Z and
    // -Z. The largest component picks the pair and its sign the opposite direction: -0.9 in Y
    // gives +Y, type 3. In (0.6, 0.6, 0.5) neither X nor Y is larger than the other, so Z is taken
    // although it is the smallest, and its positive sign gives 6.
    struct Case {
        std::array<double, 3> normal;
        int type;
    } cases[] = {
        {{0.1, -0.9, 0.2}, 3}, {{-0.9, 0.1, 0.2}, 1}, {{0.9, 0.1, 0.2}, 2}, {{0.1, 0.9, 0.2}, 4},
        {{0.2, 0.1, -0.9}, 5}, {{0.2, 0.1, 0.9}, 6},  {{0.6, 0.6, 0.5}, 6}, {{0.6, -0.6, -0.5}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.normal));
        auto* b = CB::ProbeInspectPointMoveBuilderFactory::Create(nullptr, op);
        b->SetPoint(PointOnFace(c.normal.data()));
        EXPECT_TRUE(b->IsPointOnFace());
        EXPECT_EQ(b->validate_nothrow(), 0);
        EXPECT_EQ(b->GetDirTypeToUse(), c.type);
        EXPECT_EQ(b->GetDirectionType(), 0); // asking does not store it
        b->cascade_destroy();
    }

    // The committed direction is the absolute axis of the type, at the point.
    auto* b = CB::ProbeInspectPointMoveBuilderFactory::Create(nullptr, op);
    // The largest component is -0.9 in work Y, so the type to use is 3, as in the first row of the
    // table.
    const double normal[3] = {0.1, -0.9, 0.2};
    b->SetPoint(PointOnFace(normal));
    const InspectionLines lines = Fixture::journal_of([&] { b->commit(); });
    Cam::MoveData* data = motiontest::MoveDataOf(b);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ask_int(6100), 953);
    // The item keeps the stored choice, 0 for automatic, and not the type worked out for this
    // commit. The derived axis shows in item 6104 alone, so a move opened later is still
    // automatic.
    EXPECT_EQ(data->ask_int(7075), 0);
    EXPECT_EQ(data->ask_tag_value(7009), b->GetPoint());
    const tag_t direction = data->ask_tag_value(6104);
    // Type 3 is written as absolute +Y. Work Y lies along absolute -X here, so an axis turned back
    // through the work system would come out as (-1, 0, 0) instead.
    EXPECT_EQ(InspectionVector(direction), (std::array<double, 3>{0, 1, 0}));
    EXPECT_EQ(InspectionOrigin(direction), (std::array<double, 3>{1, 2, 3}));
    // MoveDataItems reduces the journal to the items named and keeps their order. This pins the
    // order of the writes: the point, the direction type, then the direction itself.
    EXPECT_EQ(motiontest::MoveDataItems(lines, {7009, 7075, 6104}), (std::vector<int>{7009, 7075, 6104}));
    b->cascade_destroy();
}

// The normal made to read the face's direction goes again: asking, however often, leaves the part as it was.
TEST_F(InspectionFixture, AskingTheAutomaticDirectionLeavesNoObjectBehind)
{
    auto* b = CB::ProbeInspectPointMoveBuilderFactory::Create(nullptr, op);
    const double normal[3] = {0.1, -0.9, 0.2};
    b->SetPoint(PointOnFace(normal));
    // Counted after the point, its face and the body exist, so that what is compared below is just
    // what the question itself makes and removes.
    const int live = HOST_live_object_count();
    for (int i = 0; i < 3; ++i) {
        const InspectionLines lines = Fixture::journal_of([&] { EXPECT_EQ(b->GetDirTypeToUse(), 3); });
        // One normal is made on every pass, so the answer is worked out anew each time and not
        // kept from the first. The unchanged live count then shows that this normal was removed
        // again.
        EXPECT_EQ(mtest::Only(lines, {"DIRR_create_nor_to_surf_pt"}).size(), 1u);
        EXPECT_EQ(HOST_live_object_count(), live) << i;
    }
    // The temporary normal is both made and removed after this mark. Undoing across the two steps
    // must not bring it back, which the count after undo_to checks.
    const UNDO_PYX_mark_t mark = f.mark();
    EXPECT_EQ(b->GetDirTypeToUse(), 3);
    EXPECT_EQ(HOST_live_object_count(), live);
    f.undo_to(mark);
    EXPECT_EQ(HOST_live_object_count(), live);
    b->cascade_destroy();
}

TEST_F(InspectionFixture, StoredDirectionIsUsedAsItIsAndOffAFaceTheTypeBecomesMinusZ)
{
    // Covers the six explicit directions on a point without a face. None of them needs a normal,
    // so validation passes and the journal shows no normal being made.
    for (int type = 1; type <= 6; ++type) {
        auto* b = CB::ProbeInspectPointMoveBuilderFactory::Create(nullptr, op);
        b->SetPoint(HOST_create_point(1, 2, 3));
        b->SetDirectionType(static_cast<PointDirection>(type));
        EXPECT_EQ(b->validate_nothrow(), 0);
        InspectionLines lines = Fixture::journal_of([&] { EXPECT_EQ(b->GetDirTypeToUse(), type); });
        EXPECT_TRUE(mtest::Only(lines, {"DIRR_create_nor_to_surf_pt"}).empty());
        b->commit();
        std::array<double, 3> axis{};
        // Two types share an axis, so (type - 1) / 2 gives the index and an odd type the positive
        // sense. Type 4 gives index 1 and -1, that is (0, -1, 0); type 5 gives index 2 and 1, that
        // is (0, 0, 1).
        axis[(type - 1) / 2] = type % 2 == 1 ? 1 : -1;
        EXPECT_EQ(InspectionVector(motiontest::MoveDataOf(b)->ask_tag_value(6104)), axis) << type;
        EXPECT_EQ(motiontest::MoveDataOf(b)->ask_int(7075), type);
        b->cascade_destroy();
    }

    // Off a face the automatic direction fails validation; asking for it stores -Z without undo logging.
    auto* b = CB::ProbeInspectPointMoveBuilderFactory::Create(nullptr, op);
    b->SetPoint(HOST_create_point(1, 2, 3));
    EXPECT_FALSE(b->IsPointOnFace());
    EXPECT_EQ(b->validate_nothrow(), 3775927);
    // The commit raises the same number that validation returns, and it does so before a move is
    // made: the builder still has no object afterwards.
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775927);
    EXPECT_EQ(b->GetParamObject(), nullptr);
    // The mark is set while the type is still 0. Had the change to 6 been logged, the undo below
    // would put 0 back and validation would fail again with 3775927.
    const UNDO_PYX_mark_t mark = f.mark();
    InspectionLines lines = Fixture::journal_of([&] { EXPECT_EQ(b->GetDirTypeToUse(), 6); });
    EXPECT_TRUE(mtest::Only(lines, {"DIRR_create_nor_to_surf_pt"}).empty()); // no normal asked for
    EXPECT_EQ(b->GetDirectionType(), 6);
    f.undo_to(mark);
    EXPECT_EQ(b->GetDirectionType(), 6);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->cascade_destroy();

    // A point of other parameters is not on a face either.
    b = CB::ProbeInspectPointMoveBuilderFactory::Create(nullptr, op);
    const tag_t other = HOST_create_point(0, 0, 0);
    // The parent is a face here too; just the class of the parameters differs from PointOnFace. A
    // check that looked for a face among the parents and ignored the class would fail here.
    HOST_set_so_parms(other, HOST_create_so_parms(SO_parms::ClassId, {HOST_add_face(HOST_create_body())}));
    b->SetPoint(other);
    EXPECT_FALSE(b->IsPointOnFace());
    EXPECT_EQ(b->validate_nothrow(), 3775927);
    b->cascade_destroy();
}

TEST_F(InspectionFixture, PointDirectionItemCodingAndChecks)
{
    auto* b = CB::ProbeInspectPointMoveBuilderFactory::Create(nullptr, op);
    EXPECT_EQ(b->GetPoint(), NULL_TAG);
    EXPECT_EQ(b->GetDirectionType(), 0);
    // The automatic type without a face would give 3775927, but the missing point is reported
    // first, so the point check has to run before the direction check.
    EXPECT_EQ(b->validate_nothrow(), 3775903);
    b->SetPoint(HOST_create_point(1, 2, 3));
    // The setter does not check the range. The 9 stays in the builder and passes validation as an
    // explicit type, yet the commit writes 0 to the item and uses -Z as the direction.
    b->SetDirectionType(static_cast<PointDirection>(9));
    EXPECT_EQ(b->GetDirectionType(), 9);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->commit();
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_int(7075), 0);
    EXPECT_EQ(InspectionVector(motiontest::MoveDataOf(b)->ask_tag_value(6104)), (std::array<double, 3>{0, 0, -1}));
    b->cascade_destroy();

    // Item values 0 to 6 are read as they are; the others, negative ones included, are read as 0,
    // which is the automatic direction.
    struct Case {
        int item;
        int read;
    } cases[] = {{0, 0}, {1, 1}, {4, 4}, {6, 6}, {7, 0}, {9, 0}, {-1, 0}};
    for (const Case& c : cases) {
        // The move's data is filled in directly and not through a builder, so that values a
        // builder's commit would not write can still be read.
        Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 953);
        const tag_t point = HOST_create_point(4, 5, 6);
        move->GetManualMoveData()->set_int(7075, c.item);
        move->GetManualMoveData()->set_tag_value(7009, point);
        auto* existing = CB::ProbeInspectPointMoveBuilderFactory::Create(move, op);
        EXPECT_EQ(existing->GetDirectionType(), c.read) << c.item;
        EXPECT_EQ(existing->GetPoint(), point);
        existing->cascade_destroy();
    }
}

TEST_F(InspectionFixture, PointPreviewTakesElevenArgumentsInOrder)
{
    auto* b = CB::ProbeInspectPointMoveBuilderFactory::Create(nullptr, op);
    const tag_t point = HOST_create_point(1, 2, 3);
    b->SetPoint(point);
    b->SetDirectionType(static_cast<PointDirection>(4));
    // Different values are used for the settings so that two exchanged arguments show in the text:
    // the standoff 2.5 comes fourth, the stock allowance 0.25 seventh and the direction type 4
    // eighth. The fifth is 0 as long as there is no move.
    b->GetProbeProtectedParametersBuilder()->SetStandoffDistance(2.5);
    b->GetProbeStockParametersBuilder()->SetStockAllowance(0.25);
    b->GetProbeProtectedParametersBuilder()->SetReturnFlag(
        static_cast<JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_dep_method_types>(0));
    const std::string P = std::to_string(point);
    Cam::INCMove* preview = b->InitProcessor();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(std::string(preview->Describe()),
              "MakeProbeInspectPointMove(" + P + ", 0, 0, 2.5, 0, (0, 0, 1), 0.25, 4, null, 1, 0)");

    // With a move, its own double; the stored type, not the one to use.
    b->SetDirectionType(static_cast<PointDirection>(0));
    b->SetPoint(PointOnFace());
    b->SetSkipValidationOnCommit(true);
    b->commit();
    // The number the move reports takes the place of the 0 in the fifth argument, which is how the
    // text shows that the preview asked the committed move.
    HOST_set_move_reported_double(dynamic_cast<Cam::ManualMove*>(b->GetParamObject()), 1.75);
    b->SetDirectionType(static_cast<PointDirection>(0));
    EXPECT_EQ(b->GetProbeUdes(), NULL_TAG);
    // The eighth argument is the stored 0 although the point lies on a face, where GetDirTypeToUse
    // would answer with one of the six axes. The preview must not resolve the automatic type.
    EXPECT_EQ(std::string(b->InitProcessor()->Describe()), "MakeProbeInspectPointMove(" + std::to_string(b->GetPoint()) +
                                                               ", 0, 0, 2.5, 1.75, (0, 0, 1), 0.25, 0, null, 1, 0)");
    b->cascade_destroy();
}

TEST_F(InspectionFixture, SurfacePointStartsAndCodesItsTypes)
{
    auto* b = CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(nullptr, op);
    // Direction type 0 takes the face's normal and needs no vector. The vector item exists from
    // the start, but it holds no direction until one is set or a commit derives one.
    EXPECT_EQ(b->GetDirectionType(), 0);
    EXPECT_EQ(b->GetMeasurementType(), 1);
    EXPECT_EQ(b->GetToolAxisType(), 1);
    EXPECT_EQ(b->GetPoint(), NULL_TAG);
    ASSERT_NE(b->GetVectorBuilder(), nullptr);
    EXPECT_EQ(b->GetVector(), NULL_TAG);
    b->cascade_destroy();

    // Each item has its own coding. For 7075, 0 stays 0 and any other value reads as 7, so -2
    // gives 7. For 7301, 1 and 2 are kept and the rest read as 0. For 7076, just 1 reads as 1.
    struct Case {
        int item;
        int value;
        int read;
    } cases[] = {{7075, 0, 0}, {7075, 3, 7}, {7075, 7, 7}, {7075, -2, 7}, {7301, 1, 1}, {7301, 2, 2},
                 {7301, 5, 0}, {7301, 0, 0}, {7076, 1, 1}, {7076, 0, 0}, {7076, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " = " + std::to_string(c.value));
        Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 954);
        Cam::MoveData* data = move->GetManualMoveData();
        // Both the point and the vector are needed for the commit below: without a point it would
        // raise 3775903, and the rows that read as type 7 would raise 3775905 without a vector.
        const tag_t vector = HOST_create_direction({0, 0, 0}, {1, 0, 0});
        data->set_tag_value(7009, HOST_create_point(0, 0, 0));
        data->set_tag_value(6104, vector);
        data->set_int(c.item, c.value);
        auto* existing = CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(move, op);
        EXPECT_EQ(existing->GetVector(), vector);
        // One loop serves three items, so the getter is chosen by the item number. A row for a
        // further item would fall through to the measurement type unless it gets a branch here.
        const int read = c.item == 7075   ? static_cast<int>(existing->GetDirectionType())
                         : c.item == 7301 ? static_cast<int>(existing->GetToolAxisType())
                                          : static_cast<int>(existing->GetMeasurementType());
        EXPECT_EQ(read, c.read);
        existing->commit();
        EXPECT_EQ(data->ask_int(c.item), c.read); // written back as read
        existing->cascade_destroy();
    }

    // Out-of-range values are kept by the builder and written by the item's coding.
    b = CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(nullptr, op);
    b->SetPoint(HOST_create_point(0, 0, 0));
    b->SetDirectionType(static_cast<SurfaceDirection>(3));
    b->SetToolAxisType(static_cast<SurfaceToolAxis>(9));
    b->SetMeasurementType(static_cast<SurfaceMeasurement>(4));
    EXPECT_EQ(b->GetDirectionType(), 3);
    EXPECT_EQ(b->GetToolAxisType(), 9);
    EXPECT_EQ(b->GetMeasurementType(), 4);
    b->commit();
    // The three values go through the same codings on the way out: direction 3 becomes 7, tool
    // axis 9 becomes 0 and measurement 4 becomes 0. Opening this move again would therefore not
    // give back what was set.
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_int(7075), 7);
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_int(7301), 0);
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_int(7076), 0);
    b->cascade_destroy();
}

TEST_F(InspectionFixture, SurfacePointChecks)
{
    auto* b = CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(nullptr, op);
    // The point is asked for whatever the direction type. The vector is a separate check that
    // comes in with type 7: type 0 passes without one, and type 7 gives 3775905 until a vector is
    // set.
    EXPECT_EQ(b->validate_nothrow(), 3775903);
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775903);
    EXPECT_EQ(b->GetParamObject(), nullptr);
    b->SetPoint(HOST_create_point(0, 0, 0));
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->SetDirectionType(static_cast<SurfaceDirection>(7));
    EXPECT_EQ(b->validate_nothrow(), 3775905);
    b->SetVector(HOST_create_direction({0, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->cascade_destroy();
}

TEST_F(InspectionFixture, SurfacePointOnAFaceTakesTheReversedNormal)
{
    const double normal[3] = {0, 0.6, 0.8};
    auto* b = CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(nullptr, op);
    b->SetPoint(PointOnFace(normal));
    EXPECT_TRUE(b->IsPointOnFace());
    b->commit();
    const tag_t vector = motiontest::MoveDataOf(b)->ask_tag_value(6104);
    // The commit puts the derived direction into the builder as well as into the move's data, as
    // the same object and not as a copy.
    EXPECT_EQ(b->GetVector(), vector);
    // The reversed normal has -0.0 in X, which compares equal to 0.0. The other two components
    // must match to the last bit, so the normal has to be negated and not normalized or
    // recomputed.
    EXPECT_EQ(InspectionVector(vector), (std::array<double, 3>{-0.0, -0.6, -0.8}));
    EXPECT_EQ(InspectionOrigin(vector), (std::array<double, 3>{1, 2, 3}));
    b->cascade_destroy();

    // A given vector, the given-vector type, or a point off a face keep the vector as it is.
    struct Case {
        const char* what;
        bool onFace;
        bool withVector;
        int type;
    } cases[] = {{"vector given", true, true, 0}, {"given-vector type", true, false, 7}, {"off a face", false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b = CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(nullptr, op);
        b->SetPoint(c.onFace ? PointOnFace(normal) : HOST_create_point(1, 2, 3));
        const tag_t given = c.withVector ? HOST_create_direction({0, 0, 0}, {1, 0, 0}) : NULL_TAG;
        b->SetVector(given);
        b->SetDirectionType(static_cast<SurfaceDirection>(c.type));
        // Type 7 without a vector would raise 3775905 and the commit would never reach the step
        // under test, so validation is skipped for the three rows alike.
        b->SetSkipValidationOnCommit(true);
        const InspectionLines lines = Fixture::journal_of([&] { b->commit(); });
        // The journal is checked as well as the result: neither a normal nor a flipped direction
        // may be made on the way, even one that is thrown away later. In the last two rows the
        // item then holds the null tag.
        EXPECT_TRUE(mtest::Only(lines, {"DIRR_flip_direction", "DIRR_create_nor_to_surf_pt"}).empty());
        EXPECT_EQ(motiontest::MoveDataOf(b)->ask_tag_value(6104), given);
        b->cascade_destroy();
    }
}

// Item 7049 holds the angle of the vector's XY part to X. A vector along Z and no vector get π/2 from the host's
// answers, never a value that is not a number.
TEST_F(InspectionFixture, SurfacePointAzimuthAndCommitOrder)
{
    // The angle has no sign and ignores Z and the length: (1, 1, 0) and (1, -1, 5) both give π/4,
    // (0, -1, 1) gives π/2 and not -π/2, and (2, 0, 0) gives 0.
    struct Case {
        const char* what;
        std::array<double, 3> vector;
        bool none;
        double azimuth;
    } cases[] = {
        {"(0, -1, 1)", {0, -1, 1}, false, std::numbers::pi / 2},
        {"(-1, 0, 0)", {-1, 0, 0}, false, std::numbers::pi},
        {"(1, 1, 0)", {1, 1, 0}, false, std::numbers::pi / 4},
        {"(1, -1, 5)", {1, -1, 5}, false, std::numbers::pi / 4},
        {"(2, 0, 0)", {2, 0, 0}, false, 0},
        {"(0, 0, 1)", {0, 0, 1}, false, std::numbers::pi / 2},
        {"no vector", {}, true, std::numbers::pi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* b = CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(nullptr, op);
        b->SetPoint(HOST_create_point(1, 2, 3));
        if (!c.none)
            b->SetVector(HOST_create_direction({0, 0, 0}, c.vector));
        const InspectionLines lines = Fixture::journal_of([&] { b->commit(); });
        // The angle is a calculated value, so it is compared with EXPECT_DOUBLE_EQ, which allows
        // for the last few bits, and not exactly as the vectors are. The separate check for a
        // number names that failure plainly.
        const double azimuth = motiontest::MoveDataOf(b)->ask_real(7049);
        EXPECT_FALSE(std::isnan(azimuth));
        EXPECT_DOUBLE_EQ(azimuth, c.azimuth);
        // The move's own items come first, with the azimuth 7049 after the vector 6104 it is taken
        // from. The four parameter groups follow, and the first item of each appears twice.
        EXPECT_EQ(motiontest::MoveDataItems(lines, {7009, 6104, 7075, 7076, 7301, 7049, 7051, 501, 7056, 7063}),
                  (std::vector<int>{7009, 6104, 7075, 7076, 7301, 7049, 7051, 7051, 501, 501, 7056, 7056, 7063, 7063}));
        b->cascade_destroy();
    }
}

TEST_F(InspectionFixture, NewBoreBossStartsWithThePartsDiameterAndThreeAngles)
{
    for (Fixture::Units units : {Fixture::Millimetre, Fixture::Inch}) {
        // The units are set before the builder is made because the starting diameter is chosen
        // then: 0.5 in an inch part and 15 in a millimetre part. The angles do not depend on the
        // units.
        HOST_set_part_units(CONTEXT_ask_work_part(), units);
        auto* b = CB::ProbeInspectBorebossMoveBuilderFactory::Create(nullptr, op);
        EXPECT_EQ(b->GetDiameter(), units == Fixture::Inch ? 0.5 : 15);
        // The three angles start a third of a turn apart. They are set even though the angle type
        // starts at 0, under which they are not checked.
        EXPECT_EQ(b->GetAngle1(), 0);
        EXPECT_EQ(b->GetAngle2(), 120);
        EXPECT_EQ(b->GetAngle3(), -120);
        EXPECT_EQ(b->GetGeometryType(), 0);
        EXPECT_EQ(b->GetCycleType(), 0);
        EXPECT_EQ(b->GetDepthType(), 0);
        EXPECT_EQ(b->GetAngleType(), 0);
        EXPECT_EQ(b->GetMeasurementDepth(), 0);
        EXPECT_EQ(b->GetBossDimension(), 0);
        EXPECT_EQ(b->GetCylinder(), NULL_TAG);
        EXPECT_EQ(b->GetPoint(), NULL_TAG);
        ASSERT_NE(b->GetArcVectorBuilder(), nullptr);
        EXPECT_EQ(b->GetArcVector(), NULL_TAG);
        b->cascade_destroy();
    }
}

TEST_F(InspectionFixture, BoreBossChecksAtTheirBoundaries)
{
    using Bore = CB::ProbeInspectBorebossMoveBuilder;
    // Sets the least that an explicit circle needs to pass. The diameter is left alone, since a
    // new builder starts with a valid one, so each case below can spoil a single value and know
    // which check answers.
    auto explicitCircle = [](Bore* b) {
        b->SetGeometryType(static_cast<BoreGeometry>(1));
        b->SetPoint(HOST_create_point(0, 0, 0));
        b->SetArcVector(HOST_create_direction({0, 0, 0}, {0, 0, 1}));
    };
    // Geometry type 0 asks for a cylinder; type 1 asks for a point, then an arc vector, then a
    // diameter. The rows leave out one requirement at a time, so each code belongs to one check.
    struct Case {
        const char* name;
        std::function<void(Bore*)> set;
        int code;
    } cases[] = {
        {"no cylinder", [](Bore*) {}, 3775924},
        {"cylinder", [](Bore* b) { b->SetCylinder(HOST_add_face(HOST_create_body())); }, 0},
        {"face-solid cylinder",
         [](Bore* b) {
             const tag_t face = HOST_add_face(HOST_create_body());
             HOST_set_face_solid(face, true);
             b->SetCylinder(face);
         },
         0},
        {"explicit without point", [](Bore* b) { b->SetGeometryType(static_cast<BoreGeometry>(1)); }, 3775903},
        {"explicit without arc vector",
         [](Bore* b) {
             // With a point but no arc vector the code changes from 3775903 to 3775905. The row
             // above lacks both and reports the point, which fixes the order of the two checks.
             b->SetGeometryType(static_cast<BoreGeometry>(1));
             b->SetPoint(HOST_create_point(0, 0, 0));
         },
         3775905},
        {"explicit diameter 1e-11",
         [&](Bore* b) {
             explicitCircle(b);
             b->SetDiameter(1e-11);
         },
         3775925},
        {"explicit diameter 1e-10",
         [&](Bore* b) {
             // The limit itself is allowed: 1e-10 passes and 1e-11 does not. A comparison changed
             // from less than to less or equal would fail this row.
             explicitCircle(b);
             b->SetDiameter(1e-10);
         },
         0},
        {"angle3 -360 unchecked", [&](Bore* b) { explicitCircle(b), b->SetAngle3(-360); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* b = CB::ProbeInspectBorebossMoveBuilderFactory::Create(nullptr, op);
        c.set(b);
        EXPECT_EQ(b->validate_nothrow(), c.code);
        b->cascade_destroy();
    }

    // A full turn is refused in either sense, with a narrow margin: 359.99999999995 is 5e-11 short
    // of 360 and refused, while 359.9999999999 is 1e-10 short and accepted. The rows spread these
    // values over the three angles.
    struct Angle {
        int which;
        double value;
        int code;
    } angles[] = {{3, -360, 3775928},          {3, -359.9999999999, 0}, {3, 359.9999999999, 0},
                  {1, 360, 3775928},           {2, -359.99999999995, 3775928}, {2, 359.99999999995, 3775928},
                  {1, 0, 0}};
    for (const Angle& a : angles) {
        // std::to_string prints six decimals, so the values just short of a full turn appear in
        // the trace as 360.000000. The row has to be told from the angle's number, the sign and
        // the code.
        SCOPED_TRACE(std::to_string(a.which) + " " + std::to_string(a.value));
        auto* b = CB::ProbeInspectBorebossMoveBuilderFactory::Create(nullptr, op);
        explicitCircle(b);
        // Angle type 1 switches the angle checks on. Under type 0 the same -360 passes, as the
        // last row of the table above shows.
        b->SetAngleType(static_cast<BoreAngle>(1));
        (b->*(a.which == 1 ? &Bore::SetAngle1 : a.which == 2 ? &Bore::SetAngle2 : &Bore::SetAngle3))(a.value);
        EXPECT_EQ(b->validate_nothrow(), a.code);
        if (a.code != 0) {
            EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), a.code);
            EXPECT_EQ(b->GetParamObject(), nullptr);
        }
        b->cascade_destroy();
    }
}

TEST_F(InspectionFixture, BoreBossCommitWritesItsItemsTheCylinderThenTheAnglesAndGroups)
{
    // Depth type 0 takes the depth from the cylinder, type 1 keeps the one set. The same builder
    // settings run through both, so that differences in the items come from the depth type alone.
    for (int depthType : {0, 1}) {
        SCOPED_TRACE(depthType);
        auto* b = CB::ProbeInspectBorebossMoveBuilderFactory::Create(nullptr, op);
        b->SetCylinder(motiontest::CylinderFace());
        b->SetDepthType(static_cast<BoreDepth>(depthType));
        b->SetMeasurementDepth(3);
        b->SetCycleType(static_cast<BoreCycle>(1));
        b->SetAngleType(static_cast<BoreAngle>(1));
        // Only the second angle is changed, so the stored array 0, 90, -120 also shows that the
        // other two keep their starting values and that the order is first, second, third.
        b->SetAngle2(90);
        b->SetBossDimension(6);
        const InspectionLines lines = Fixture::journal_of([&] { b->commit(); });
        Cam::MoveData* data = motiontest::MoveDataOf(b);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->ask_int(6100), 955);
        // The diameter 10 and the length 40 come from the cylinder, not from the builder's
        // starting diameter of 15. The depth for type 0 is then 40 / 2 = 20, while type 1 leaves
        // the 3 that was set.
        EXPECT_EQ(data->ask_real(6108), 10);
        EXPECT_EQ(data->ask_real(7081), 40);
        EXPECT_EQ(data->ask_real(6101), depthType == 0 ? 20 : 3); // half the length whatever the depth held
        EXPECT_EQ(InspectionVector(data->ask_tag_value(6104)), (std::array<double, 3>{-0.0, -0.0, -1}));
        EXPECT_EQ(data->ask_int(7071), 1);
        EXPECT_EQ(data->ask_int(7072), 1);
        // This item is coded the other way round: depth type 0 is written as 1 and depth type 1 as
        // 0.
        EXPECT_EQ(data->ask_int(7074), depthType == 0 ? 1 : 0);
        EXPECT_EQ(data->ask_int(7077), 1);
        EXPECT_EQ(data->ask_real(7079), 6);
        std::vector<double> angles(3);
        int count = 3;
        data->ask_real_array(7078, &count, angles.data());
        EXPECT_EQ(count, 3);
        EXPECT_EQ(angles, (std::vector<double>{0, 90, -120}));
        EXPECT_EQ(b->GetMeasurementDepth(), 3); // the builder keeps its own

        // First the builder writes its own values, up to the first 6108. Then the cylinder's
        // values go over them: 6108 again, 7081 and, for depth type 0, 6101 a second time. The
        // order matters because the last write stays: reversed, the builder's 15 and 3 would
        // replace the cylinder's 10 and 20.
        std::vector<int> expected = {6117, 7009, 6104, 7071, 7072, 7074, 6101, 6108, 6108, 7081};
        if (depthType == 0)
            expected.push_back(6101);
        // The cylinder's point and axis also replace those written at the start. The angle type,
        // the angles and the boss dimension follow, and the parameter groups come last.
        expected.insert(expected.end(), {7009, 6104, 7077, 7078, 7079, 7051, 7051, 501, 501, 7056, 7056, 7063, 7063});
        EXPECT_EQ(motiontest::MoveDataItems(lines, {6117, 7009, 6104, 7071, 7072, 7074, 6101, 6108, 7081, 7077, 7078, 7079, 7051,
                                          501, 7056, 7063}),
                  expected);
        b->cascade_destroy();
    }

    // The explicit circle keeps its point, axis and diameter, and writes the geometry item as 0.
    auto* b = CB::ProbeInspectBorebossMoveBuilderFactory::Create(nullptr, op);
    const tag_t point = HOST_create_point(4, 5, 6);
    const tag_t axis = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    b->SetGeometryType(static_cast<BoreGeometry>(1));
    // A cylinder is set although the circle is explicit, to show that it is ignored: without the
    // geometry type's check, its diameter of 10 would replace the 8 and its point and axis the
    // given ones.
    b->SetCylinder(motiontest::CylinderFace());
    b->SetPoint(point);
    b->SetArcVector(axis);
    b->SetDiameter(8);
    b->commit();
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_int(7071), 0);
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_tag_value(7009), point);
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_tag_value(6104), axis);
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_real(6108), 8);
    b->cascade_destroy();
}

TEST_F(InspectionFixture, OpeningABoreBossOnACylinderDerivesAtOnceAndReadsTheItemCodings)
{
    const auto [move, data, face] = motiontest::MakeMoveOnCylinder(955);
    data->set_int(7072, 1);
    data->set_int(7077, 1);
    const double stored[3] = {10, 20, 30};
    // Three values different from the starting 0, 120, -120 and from each other, so that defaults
    // left in place or a wrong order would show in the getters below.
    data->set_real_array(7078, 3, stored);
    data->set_real(7079, 2.5);
    CB::ProbeInspectBorebossMoveBuilder* b = nullptr;
    // The journal covers the making of the builder alone. The move's data is written at this
    // point, without a commit, in the same order as the cylinder's part of a commit: diameter,
    // length, depth, point, axis.
    const InspectionLines lines =
        Fixture::journal_of([&] { b = CB::ProbeInspectBorebossMoveBuilderFactory::Create(move, op); });
    EXPECT_EQ(motiontest::MoveDataItems(lines, {6108, 7081, 6101, 7009, 6104}), (std::vector<int>{6108, 7081, 6101, 7009, 6104}));
    // Data and builder differ right after opening: the item already holds the derived 20, half the
    // length, while the builder still shows the 7 it read earlier.
    EXPECT_EQ(data->ask_real(6101), 20);
    EXPECT_EQ(b->GetCylinder(), face);
    EXPECT_EQ(b->GetDiameter(), 10);
    EXPECT_EQ(b->GetPoint(), data->ask_tag_value(7009));
    EXPECT_EQ(b->GetArcVector(), data->ask_tag_value(6104));
    EXPECT_EQ(b->GetMeasurementDepth(), 7); // as read before the derivation
    EXPECT_EQ(b->GetDepthType(), 0);
    EXPECT_EQ(b->GetGeometryType(), 0);
    EXPECT_EQ(b->GetCycleType(), 1);
    EXPECT_EQ(b->GetAngleType(), 1);
    EXPECT_EQ(b->GetAngle1(), 10);
    EXPECT_EQ(b->GetAngle2(), 20);
    EXPECT_EQ(b->GetAngle3(), 30);
    EXPECT_EQ(b->GetBossDimension(), 2.5);
    b->cascade_destroy();

    // Item codings: 7071 0 is the explicit circle; 7072 and 7077 only 1 is 1; 7074 only 1 is depth type 0.
    struct Case {
        int item;
        int value;
        int read;
        int written;
    } cases[] = {{7071, 0, 1, 0}, {7071, 1, 0, 1}, {7071, 5, 0, 1}, {7072, 1, 1, 1}, {7072, 2, 0, 0},
                 {7074, 1, 0, 1}, {7074, 0, 1, 0}, {7074, 3, 1, 0}, {7077, 1, 1, 1}, {7077, 4, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " = " + std::to_string(c.value));
        Cam::ManualMove* other = HOST_create_manual_move(NULL_TAG, 955);
        // Just the one item is set, so the move has neither a cylinder nor a point. Its commit
        // would fail validation, which is why validation is skipped below.
        other->GetManualMoveData()->set_int(c.item, c.value);
        auto* existing = CB::ProbeInspectBorebossMoveBuilderFactory::Create(other, op);
        const int read = c.item == 7071   ? static_cast<int>(existing->GetGeometryType())
                         : c.item == 7072 ? static_cast<int>(existing->GetCycleType())
                         : c.item == 7074 ? static_cast<int>(existing->GetDepthType())
                                          : static_cast<int>(existing->GetAngleType());
        EXPECT_EQ(read, c.read);
        // Without angles stored the three read as 0.
        EXPECT_EQ(existing->GetAngle2(), 0);
        existing->SetSkipValidationOnCommit(true);
        existing->commit();
        EXPECT_EQ(other->GetManualMoveData()->ask_int(c.item), c.written);
        existing->cascade_destroy();
    }

    // Out-of-range enumerations are kept and written by their codings.
    b = CB::ProbeInspectBorebossMoveBuilderFactory::Create(nullptr, op);
    // A 4 is not 1, so the geometry counts as the cylinder and 7071 gets 1; it is not 0 either, so
    // 7074 gets 0. Cycle and angle type write 1 for a 1 alone and so give 0.
    b->SetGeometryType(static_cast<BoreGeometry>(4));
    b->SetCycleType(static_cast<BoreCycle>(4));
    b->SetDepthType(static_cast<BoreDepth>(4));
    b->SetAngleType(static_cast<BoreAngle>(4));
    EXPECT_EQ(b->GetGeometryType(), 4);
    EXPECT_EQ(b->GetAngleType(), 4);
    b->SetSkipValidationOnCommit(true);
    b->commit();
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_int(7071), 1);
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_int(7072), 0);
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_int(7074), 0);
    EXPECT_EQ(motiontest::MoveDataOf(b)->ask_int(7077), 0);
    b->cascade_destroy();
}

TEST_F(InspectionFixture, EnumerationSettersSkipTheUndoLogAndValueSettersLogIt)
{
    // The three builders live through both halves of the test, so the second half starts from the
    // enumeration values that the first one left in place.
    auto* bore = CB::ProbeInspectBorebossMoveBuilderFactory::Create(nullptr, op);
    auto* surface = CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(nullptr, op);
    auto* point = CB::ProbeInspectPointMoveBuilderFactory::Create(nullptr, op);
    const InspectionLines before[] = {motiontest::AttributeLines(bore), motiontest::AttributeLines(surface), motiontest::AttributeLines(point)};
    // Set before the enumeration setters: if one of them logged its change, the undo below would
    // bring back the starting value and the getter would show it.
    UNDO_PYX_mark_t mark = f.mark();
    bore->SetGeometryType(static_cast<BoreGeometry>(1));
    bore->SetCycleType(static_cast<BoreCycle>(1));
    bore->SetDepthType(static_cast<BoreDepth>(1));
    bore->SetAngleType(static_cast<BoreAngle>(1));
    surface->SetDirectionType(static_cast<SurfaceDirection>(7));
    surface->SetToolAxisType(static_cast<SurfaceToolAxis>(2));
    surface->SetMeasurementType(static_cast<SurfaceMeasurement>(0));
    point->SetDirectionType(static_cast<PointDirection>(3));
    f.undo_to(mark);
    EXPECT_EQ(bore->GetGeometryType(), 1);
    EXPECT_EQ(bore->GetCycleType(), 1);
    EXPECT_EQ(bore->GetDepthType(), 1);
    EXPECT_EQ(bore->GetAngleType(), 1);
    EXPECT_EQ(surface->GetDirectionType(), 7);
    EXPECT_EQ(surface->GetToolAxisType(), 2);
    EXPECT_EQ(surface->GetMeasurementType(), 0);
    EXPECT_EQ(point->GetDirectionType(), 3);

    // Every logged setter goes back with the undo.
    const InspectionLines typed[] = {motiontest::AttributeLines(bore), motiontest::AttributeLines(surface), motiontest::AttributeLines(point)};
    // Guards the comparisons below. If the attribute text did not show a changed value, it would
    // be equal before and after the undo whatever the undo did.
    EXPECT_NE(typed[0], before[0]);
    // A new mark, set after the second snapshot, so that the undo returns to the state with the
    // enumerations changed and not to the builders as they were made.
    mark = f.mark();
    bore->SetPoint(HOST_create_point(1, 1, 1));
    bore->SetCylinder(HOST_add_face(HOST_create_body()));
    bore->SetDiameter(3);
    bore->SetMeasurementDepth(4);
    bore->SetAngle1(1);
    bore->SetAngle2(2);
    bore->SetAngle3(3);
    bore->SetBossDimension(9);
    surface->SetPoint(HOST_create_point(2, 2, 2));
    point->SetPoint(HOST_create_point(3, 3, 3));
    f.undo_to(mark);
    EXPECT_EQ(motiontest::AttributeLines(bore), typed[0]);
    EXPECT_EQ(motiontest::AttributeLines(surface), typed[1]);
    EXPECT_EQ(motiontest::AttributeLines(point), typed[2]);
    bore->cascade_destroy();
    surface->cascade_destroy();
    point->cascade_destroy();
}

// What every inspection move shares: the customized new move, one probe cycle, the groups' order, custom items.
TEST_F(InspectionFixture, NewMoveIsCustomizedGetsOneProbeCycleAndCommitsTheGroupsInOrder)
{
    // The builders are made through functions and not in the table itself, because the custom
    // parameters have to be on the operation first. Each function also sets just enough to pass
    // that kind's validation.
    struct Case {
        int kind;
        std::function<CB::ProbeMoveBuilder*()> make;
        std::vector<int> custom;
    } cases[] = {
        {953,
         [this] {
             auto* b = CB::ProbeInspectPointMoveBuilderFactory::Create(nullptr, op);
             b->SetPoint(HOST_create_point(1, 2, 3));
             b->SetDirectionType(static_cast<PointDirection>(5));
             return b;
         },
         {4293, 4296, 4297, 4298, 4299}},
        {954,
         [this] {
             auto* b = CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(nullptr, op);
             b->SetPoint(HOST_create_point(1, 2, 3));
             return b;
         },
         {4293, 4296, 4297, 4298, 4299}},
        {955,
         [this] {
             auto* b = CB::ProbeInspectBorebossMoveBuilderFactory::Create(nullptr, op);
             // A bare face without cylinder geometry is enough to pass validation, which asks that
             // a cylinder is set. The values derived from one are tested elsewhere.
             b->SetCylinder(HOST_add_face(HOST_create_body()));
             return b;
         },
         {4293, 4294, 4296, 4297, 4298, 4299}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Cam::CustomParameterMaps* maps =
            HOST_set_custom_parameters(op, c.kind, {Cam::CustomParameterData(0, "count", "2")});
        CB::ProbeMoveBuilder* b = c.make();
        std::vector<int> items;
        b->GetCustomItems(items);
        std::vector<int> parameters;
        b->GetCustomParameterItems(parameters);
        // Without this an empty parameter list would agree with the fixed items alone, and the
        // test would no longer show that the parameters are appended after them.
        ASSERT_FALSE(parameters.empty());
        std::vector<int> expected = c.custom;
        expected.insert(expected.end(), parameters.begin(), parameters.end());
        EXPECT_EQ(items, expected);

        InspectionLines lines = Fixture::journal_of([&] { b->commit(); });
        // The journal text carries the tag of the operation's parameter maps, so it shows both
        // that the customized way of creation was taken and that it was given this operation's
        // maps for this kind.
        EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory"}),
                  InspectionLines{"ManualMoveFactory::CreateWithCustomization(" + std::to_string(c.kind) + ", " +
                                  std::to_string(maps->GetObjectTag()) + ")"});
        EXPECT_EQ(mtest::Only(lines, {"PATH_udeFactory::FromDefinition"}),
                  InspectionLines{"PATH_udeFactory::FromDefinition(ProbeCycle)"});
        Cam::MoveData* data = motiontest::MoveDataOf(b);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->ask_int(6100), c.kind);
        // The tag is kept to compare after the later commits: the move must keep this very set,
        // not merely have one.
        const tag_t set = data->ask_tag_value(1600);
        EXPECT_NE(set, NULL_TAG);
        // Protected, stock, tolerance, control: the first item of each, each written twice.
        EXPECT_EQ(motiontest::MoveDataItems(lines, {7051, 501, 7056, 7063}),
                  (std::vector<int>{7051, 7051, 501, 501, 7056, 7056, 7063, 7063}));
        EXPECT_EQ(b->GetProbeControlParametersBuilder()->GetParamObject(), b->GetParamObject());
        EXPECT_EQ(b->GetProbeToleranceParametersBuilder()->GetParamObject(), b->GetParamObject());
        // The first commit had no vector to write. Setting one now and committing again shows that
        // the vector item follows the data of the move made in between, and not the state in which
        // the builder was created.
        if (auto* surface = dynamic_cast<CB::ProbeInspectSurfacePointMoveBuilder*>(b)) {
            surface->SetVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
            b->commit();
            EXPECT_EQ(data->ask_tag_value(6104), surface->GetVector()); // the vector item is bound to the new data
            lines = Fixture::journal_of([&] { b->commit(); });
        }

        // The move and its event already exist, so a further commit may write items but must not
        // call either factory again.
        lines = Fixture::journal_of([&] { b->commit(); });
        EXPECT_TRUE(mtest::Only(lines, {"ManualMoveFactory", "PATH_udeFactory"}).empty());
        EXPECT_EQ(data->ask_tag_value(1600), set);
        b->cascade_destroy();
    }
}

TEST_F(InspectionFixture, UndoToAMarkRestoresBuildersAndMoves)
{
    auto* point = CB::ProbeInspectPointMoveBuilderFactory::Create(nullptr, op);
    // The builders are committed before the snapshots are taken, so the undo has to restore
    // existing moves and not merely remove new ones.
    point->SetPoint(PointOnFace());
    point->SetDirectionType(static_cast<PointDirection>(5));
    point->commit();
    auto* surface = CB::ProbeInspectSurfacePointMoveBuilderFactory::Create(nullptr, op);
    surface->SetPoint(PointOnFace());
    surface->SetVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    surface->commit();
    auto* bore = CB::ProbeInspectBorebossMoveBuilderFactory::Create(nullptr, op);
    bore->SetCylinder(motiontest::CylinderFace());
    bore->commit();
    // Builder and move are recorded separately, since they can differ: the attribute lines show
    // what the builder holds, the parameter text what the last commit wrote.
    const InspectionLines snapshots[] = {motiontest::AttributeLines(point), motiontest::AttributeLines(surface),
                                         motiontest::AttributeLines(bore)};
    const std::string texts[] = {HOST_param_text(motiontest::MoveDataOf(point)), HOST_param_text(motiontest::MoveDataOf(surface)),
                                 HOST_param_text(motiontest::MoveDataOf(bore))};

    const UNDO_PYX_mark_t mark = f.mark();
    // From here each builder gets new values of its own and one in a parameter group, then
    // commits. Attributes, group values and move data are thus all changed after the same mark.
    point->SetPoint(HOST_create_point(0, 0, 1));
    point->GetProbeProtectedParametersBuilder()->SetStandoffDistance(4);
    point->commit();
    surface->SetPoint(HOST_create_point(0, 0, 2));
    surface->SetVector(HOST_create_direction({0, 0, 0}, {0, 1, 0}));
    surface->GetProbeToleranceParametersBuilder()->SetTolerance(0.5);
    surface->commit();
    bore->SetCylinder(HOST_add_face(HOST_create_body()));
    bore->SetPoint(HOST_create_point(0, 0, 3));
    bore->SetArcVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    bore->SetDiameter(4);
    bore->SetMeasurementDepth(2);
    bore->SetAngle1(10);
    bore->SetAngle2(20);
    bore->SetAngle3(30);
    bore->SetBossDimension(5);
    bore->GetProbeControlParametersBuilder()->SetWorkOffset(3);
    bore->commit();
    // One undo covers the three builders together. A setter or a commit step that did not log its
    // change would leave a difference in one of the six texts compared below.
    f.undo_to(mark);
    EXPECT_EQ(motiontest::AttributeLines(point), snapshots[0]);
    EXPECT_EQ(HOST_param_text(motiontest::MoveDataOf(point)), texts[0]);
    EXPECT_EQ(motiontest::AttributeLines(surface), snapshots[1]);
    EXPECT_EQ(HOST_param_text(motiontest::MoveDataOf(surface)), texts[1]);
    EXPECT_EQ(motiontest::AttributeLines(bore), snapshots[2]);
    EXPECT_EQ(HOST_param_text(motiontest::MoveDataOf(bore)), texts[2]);
    point->cascade_destroy();
    surface->cascade_destroy();
    bore->cascade_destroy();
}

} // namespace

#endif
