// The spindle frames of turning operations and the maps between their stored and work sides: each pair undoes
// the other for any frame, a turn about Z maps as the geometry does, points read back in the frame they were
// placed in.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr double kTurnFramesHostPi = 3.14159265358979323846;

MTX3_s Turn(double x, double y, double z, double degrees)
{
    const double axis[3] = {x, y, z};
    return HOST_rotation(axis, degrees);
}

// v in absolute coordinates of a vector given in the frame: the transposed frame applied to it.
void ToAbsolute(const MTX3_s& m, const double local[3], double out[3])
{
    out[0] = m.xx * local[0] + m.yx * local[1] + m.zx * local[2];
    out[1] = m.xy * local[0] + m.yy * local[1] + m.zy * local[2];
    out[2] = m.xz * local[0] + m.yz * local[1] + m.zz * local[2];
}

struct TurnFrames : ::testing::Test {
    mtest::Fixture f;
    NCGRP* g = f.group("G");
    CUTTER* tool = f.tool("T");
    TROPR* op = f.make_operation<TROPR>("R", g, {.tool = tool});
};

TEST_F(TurnFrames, EachMapPairUndoesItselfForAnyFrame)
{
    const struct {
        const char* name;
        MTX3_s frame;
    } frames[] = {
        {"about Z", Turn(0, 0, 1, 30)},
        {"oblique", Turn(1, 2, 3, 75)},
        {"X along Z", Turn(0, 1, 0, -90)},
        {"mirrored", HOST_MIRRORED_WORKSPACE},
    };
    for (const auto& c : frames) {
        SCOPED_TRACE(c.name);
        for (double a : {-400.0, -30.0, 0.0, 45.0, 123.4, 359.9, 720.0}) {
            EXPECT_NEAR(TURN_map_angle_w_s(&c.frame, TURN_map_angle_s_w(&c.frame, a)), a, 1e-9) << a;
            EXPECT_NEAR(TURN_map_angle_s_w(&c.frame, TURN_map_angle_w_s(&c.frame, a)), a, 1e-9) << a;
        }
        for (auto [x0, y0] : {std::pair{0.0, 0.0}, {12.5, 40.0}, {-3.0, 7.25}}) {
            double x = x0, y = y0;
            TURN_map_toolOffset_s_w(&c.frame, &x, &y);
            TURN_map_toolOffset_w_s(&c.frame, &x, &y);
            EXPECT_NEAR(x, x0, 1e-9);
            EXPECT_NEAR(y, y0, 1e-9);
            TURN_map_toolOffset_w_s(&c.frame, &x, &y);
            TURN_map_toolOffset_s_w(&c.frame, &x, &y);
            EXPECT_NEAR(x, x0, 1e-9);
            EXPECT_NEAR(y, y0, 1e-9);
        }
    }
    // The frames that are not the identity move things, so a map left out or swapped shows.
    const MTX3_s oblique = Turn(1, 2, 3, 75);
    EXPECT_GT(std::fabs(TURN_map_angle_s_w(&oblique, 45) - 45), 1.0);
    EXPECT_GT(std::fabs(TURN_map_angle_s_w(&oblique, 45) - TURN_map_angle_w_s(&oblique, 45)), 1.0);
}

TEST_F(TurnFrames, IdentityMapsNothingAndATurnAboutZMapsAsTheGeometryDoes)
{
    const MTX3_s identity{1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (double a : {-30.0, 0.0, 45.0, 400.0}) {
        EXPECT_EQ(TURN_map_angle_s_w(&identity, a), a);
        EXPECT_EQ(TURN_map_angle_w_s(&identity, a), a);
    }
    double x = 12.5, y = -40;
    TURN_map_toolOffset_s_w(&identity, &x, &y);
    TURN_map_toolOffset_w_s(&identity, &x, &y);
    EXPECT_EQ(x, 12.5);
    EXPECT_EQ(y, -40);

    // Stored (x, y) is the vector x·X + y·Y of the frame; seen from the work side it lies where the frame put it.
    for (const MTX3_s& frame : {Turn(0, 0, 1, 30), Turn(0, 0, 1, -120)}) {
        const double local[3] = {3, 4, 0};
        double absolute[3];
        ToAbsolute(frame, local, absolute);
        x = 3, y = 4;
        TURN_map_toolOffset_s_w(&frame, &x, &y);
        EXPECT_NEAR(x, absolute[0], 1e-12);
        EXPECT_NEAR(y, absolute[1], 1e-12);
        EXPECT_NEAR(TURN_map_angle_s_w(&frame, std::atan2(4, 3) * 180 / kTurnFramesHostPi),
                    std::atan2(absolute[1], absolute[0]) * 180 / kTurnFramesHostPi, 1e-9);
    }
    // A mirrored frame keeps its old meaning: an angle a becomes 180 - a, X changes its sign.
    EXPECT_DOUBLE_EQ(TURN_map_angle_s_w(&HOST_MIRRORED_WORKSPACE, 30), 150);
    x = 2, y = 5;
    TURN_map_toolOffset_w_s(&HOST_MIRRORED_WORKSPACE, &x, &y);
    EXPECT_EQ(x, -2);
    EXPECT_EQ(y, 5);
}

TEST_F(TurnFrames, SpindleFrameIsPerParamAndPointsReadBackInIt)
{
    MTX3_s m;
    CSYS_s cs;
    TURN_ask_spindleCS_matrix(g, &m);
    EXPECT_EQ(m.xx, 1);
    EXPECT_EQ(m.yy, 1);
    EXPECT_EQ(m.xy, 0);

    const MTX3_s frame = Turn(1, 2, 3, 75);
    const double origin[3] = {10, -5, 2};
    HOST_set_spindle_matrix(op, frame);
    HOST_set_spindle_origin(op, origin);
    HOST_set_spindle_matrix(g, Turn(0, 0, 1, 90));
    TURN_ask_spindleCS_matrix(op, &m);
    TURN_ask_spindleCS(op, &cs);
    const double rows[9] = {frame.xx, frame.xy, frame.xz, frame.yx, frame.yy, frame.yz, frame.zx, frame.zy, frame.zz};
    const double got[9] = {m.xx, m.xy, m.xz, m.yx, m.yy, m.yz, m.zx, m.zy, m.zz};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(got[i], rows[i]) << i;
        EXPECT_EQ(cs.matrix[i], rows[i]) << i;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cs.origin[i], origin[i]) << i;
    TURN_ask_spindleCS_matrix(g, &m);
    EXPECT_NEAR(m.xy, 1, 1e-15);

    const double local[3] = {12.5, 40, 0};
    double absolute[3];
    ToAbsolute(frame, local, absolute);
    const tag_t point = HOST_create_point(absolute[0] + origin[0], absolute[1] + origin[1], absolute[2] + origin[2]);
    double coordinates[2];
    TURN_ask_coordinates_of_point(&cs, point, coordinates);
    EXPECT_NEAR(coordinates[0], 12.5, 1e-9);
    EXPECT_NEAR(coordinates[1], 40, 1e-9);

    EXPECT_EQ(mtest::ErrorNumber([&] { TURN_ask_coordinates_of_point(&cs, g->GetObjectTag(), coordinates); }),
              580106);
    EXPECT_EQ(mtest::ErrorNumber([&] { TURN_ask_coordinates_of_point(nullptr, point, coordinates); }), 1630004);
    EXPECT_EQ(mtest::ErrorNumber([&] { TURN_ask_spindleCS(nullptr, &cs); }), 1630004);
    EXPECT_EQ(mtest::ErrorNumber([&] { TURN_ask_spindleCS_matrix(nullptr, &m); }), 1630004);
    // Only a frame is taken, and a refused one changes nothing.
    EXPECT_EQ(mtest::ErrorNumber([&] { HOST_set_spindle_matrix(op, MTX3_s{2, 0, 0, 0, 1, 0, 0, 0, 1}); }), 1630004);
    TURN_ask_spindleCS_matrix(op, &m);
    EXPECT_EQ(m.xx, frame.xx);
}

TEST_F(TurnFrames, NormalisedAnglesLieInOneTurn)
{
    const struct {
        double in, out;
    } cases[] = {
        {0, 0},          {45, 45},        {360, 0},         {725, 5},         {-90, 270},
        {-0.0005, 0},    {359.9995, 0},   {359.998, 359.998}, {0.0005, 0.0005}, {-720.0005, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TURN_g2d_normalize_angle(c.in, 360, 0.001), c.out, 1e-9) << c.in;
    EXPECT_EQ(TURN_g2d_normalize_angle(400, 0, 0.001), 400);
    EXPECT_TRUE(std::isnan(TURN_g2d_normalize_angle(std::nan(""), 360, 0.001)));
}

} // namespace
