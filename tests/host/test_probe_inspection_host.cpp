// The stand-in pieces the probe inspection moves use: the face of a point on a surface, normals at a point,
// reversed directions, the null direction, the move's reported double and the inspection preview's text.
#include "corvane/manual_move.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "ostrane/smart_object.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/move_proc.hpp"
#include "wendal/vec3.hpp"

#include <gtest/gtest.h>
#include <array>
#include <string>
#include <vector>

namespace {

// Reads a direction into an array that can be compared as a whole. NULL_TAG gives the zero vector,
// while the error for a tag of another kind passes through to the caller, which a test below
// relies on.
std::array<double, 3> InspectionHostVector(tag_t direction)
{
    std::array<double, 3> v{};
    DIRR_ask_direction(direction, v.data());
    return v;
}

TEST(ProbeInspectionHost, SurfaceParmsGiveTheFaceOfAPointOnAFaceOnly)
{
    mtest::Fixture f;
    const tag_t face = HOST_create_point(9, 9, 9); // any object stands for the face
    // Each call makes a new point with its own parameters, so the rows can vary the class and the
    // object list separately.
    auto pointWith = [](int classId, std::vector<tag_t> objects) {
        const tag_t point = HOST_create_point(0, 0, 0);
        HOST_set_so_parms(point, HOST_create_so_parms(classId, objects));
        return point;
    };
    // The face is the first object of on-surface parameters. The second row has the same face
    // under another class and fails, so the class decides; the third has the right class but an
    // empty list, which must give status 1 as well.
    struct Case {
        const char* what;
        tag_t point;
        int status;
        tag_t face;
    } cases[] = {
        {"on a face", pointWith(POINT_on_surface_parms::ClassId, {face, NULL_TAG, NULL_TAG}), 0, face},
        {"other parameters", pointWith(SO_parms::ClassId, {face}), 1, NULL_TAG},
        {"no objects", pointWith(POINT_on_surface_parms::ClassId, {}), 1, NULL_TAG},
        {"plain point", HOST_create_point(1, 2, 3), 1, NULL_TAG},
        {"no point", NULL_TAG, 1, NULL_TAG},
    };
    for (const Case& c : cases) {
        // The output starts as something other than NULL_TAG, so the failing rows show that it is
        // cleared even when the status is 1.
        tag_t got = 77;
        EXPECT_EQ(POINT_ask_surface_parms(c.point, &got), c.status) << c.what;
        EXPECT_EQ(got, c.face) << c.what;
    }
}

TEST(ProbeInspectionHost, NormalsAtAPointFlipsAndTheNullDirection)
{
    mtest::Fixture f;
    const tag_t face = HOST_create_point(9, 9, 9);
    const tag_t point = HOST_create_point(1, 2, 3);
    // The normal is kept for the face and has unit length: 0.36 + 0.64 = 1.
    HOST_set_face_normal(face, {0, 0.6, 0.8});
    std::vector<std::string> lines;
    tag_t normal = NULL_TAG;
    // The journal line names the face and the point only; the first two arguments do not appear in
    // it.
    lines = mtest::Fixture::journal_of([&] { normal = DIRR_create_nor_to_surf_pt(NULL_TAG, 2, face, point); });
    EXPECT_EQ(lines, std::vector<std::string>{"DIRR_create_nor_to_surf_pt(" + std::to_string(face) + ", " +
                                              std::to_string(point) + ")"});
    ASSERT_NE(normal, NULL_TAG);
    EXPECT_EQ(InspectionHostVector(normal), (std::array<double, 3>{0, 0.6, 0.8}));
    double origin[3];
    // The new direction starts at the point it was made for, (1, 2, 3), so its z is 3.
    static_cast<IDirection*>(ZELTA::ClassInitializer::GetUnjournalledInterface("Direction"))->AskOrigin(normal, origin);
    EXPECT_EQ(origin[2], 3);
    // An object that was given no normal yields NULL_TAG and no error, so callers have to check
    // the result.
    EXPECT_EQ(DIRR_create_nor_to_surf_pt(NULL_TAG, 2, HOST_create_point(0, 0, 0), point), NULL_TAG);

    tag_t flipped = NULL_TAG;
    // Flipping makes a new direction; the original is read again below to show that it still
    // points the old way.
    lines = mtest::Fixture::journal_of([&] { flipped = DIRR_flip_direction(normal); });
    EXPECT_EQ(lines, std::vector<std::string>{"DIRR_flip_direction(" + std::to_string(normal) + ")"});
    EXPECT_NE(flipped, normal);
    // -0.0 compares equal to 0.0, so the sign of the zero component does not matter.
    EXPECT_EQ(InspectionHostVector(flipped), (std::array<double, 3>{-0.0, -0.6, -0.8}));
    EXPECT_EQ(InspectionHostVector(normal), (std::array<double, 3>{0, 0.6, 0.8}));
    EXPECT_EQ(mtest::ErrorNumber([&] { DIRR_flip_direction(point); }), 580106);

    // No direction reads as the zero vector; a tag of another kind still raises.
    EXPECT_EQ(InspectionHostVector(NULL_TAG), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(mtest::ErrorNumber([&] { InspectionHostVector(point); }), 580106);
    double unit[3] = {1, 1, 1};
    const double zero[3] = {0, 0, 0};
    // A length of 0 is under the tolerance of 0.001, so the call answers false and overwrites the
    // ones in the output with zeros.
    EXPECT_FALSE(VEC3_unitize(zero, 0.001, nullptr, unit));
    EXPECT_EQ(unit[0], 0);

    // The host reset forgets the normals.
    HOST_reset();
    // The face had a normal before the reset, so NULL_TAG here means that it was forgotten.
    EXPECT_EQ(DIRR_create_nor_to_surf_pt(NULL_TAG, 2, face, HOST_create_point(0, 0, 0)), NULL_TAG);
}

TEST(ProbeInspectionHost, MoveReportsItsDoubleAndThePreviewRecordsEveryArgument)
{
    mtest::Fixture f;
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 953);
    EXPECT_EQ(move->AskReportedDouble(), 0);
    HOST_set_move_reported_double(move, 2.25);
    EXPECT_EQ(move->AskReportedDouble(), 2.25);
    Cam::INCMove* preview =
        Cam::ManualMoveProcFactory::MakeProbeInspectPointMove(12, 0, 0, 1.5, 2.25, {0, 0, 1}, 0.1, 3, nullptr, true,
                                                              false);
    // In the text the vector stands in brackets, the null pointer is written as null and the two
    // flags as 1 and 0.
    const std::string call = "MakeProbeInspectPointMove(12, 0, 0, 1.5, 2.25, (0, 0, 1), 0.1, 3, null, 1, 0)";
    EXPECT_EQ(preview->Describe(), call);
    // The same text is also the latest entry in the list of recorded calls, so a test can check it
    // without holding the move.
    EXPECT_EQ(HOST_move_proc_calls().back(), call);
}

} // namespace
