// What a tool's tracking point gives a tracking-point change, by kind: the kind's own values first, then what a
// test gave the point.
#include "corvane/cutter.hpp"
#include "corvane/solid_trackpoint.hpp"
#include "corvane/trackpoint_offsets.hpp"
#include "corvane/turn_trackpoint.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

namespace {

// One tool carries a plain, a solid and a turning point, and each is asked through the same call.
// A plain point that was given nothing answers zeros throughout.
TEST(TrackpointOffsetsHost, EachKindAnswersItsOwnValuesAndTheRestAsGiven)
{
    mtest::Fixture f;
    CUTTER* tool = f.tool("T");
    TRACKPOINT* plain = HOST_add_tracking_point(tool, "P");
    TRACKPOINT_offset_data_s fresh = TRACKPOINT_ask_offset_data(plain);
    EXPECT_EQ(fresh.adjustRegisterFlag + fresh.adjustRegister + fresh.offsetFlags[0] + fresh.offsetFlags[1] +
                  fresh.offsetFlags[2],
              0);
    EXPECT_EQ(fresh.offsets[0] + fresh.offsets[1] + fresh.offsets[2], 0);

    // The 2 comes back as the register flag, while the register itself is the 5 set on the point.
    HOST_set_tracking_point_answers(plain, 1, 2, 0);
    plain->set_adjust_register(5);
    HOST_set_tracking_point_offsets(plain, 1, 0, 0.5, 1.5, 2.5);
    TRACKPOINT_offset_data_s given = TRACKPOINT_ask_offset_data(plain);
    EXPECT_EQ(given.adjustRegisterFlag, 2);
    EXPECT_EQ(given.adjustRegister, 5);
    EXPECT_EQ(given.offsetFlags[0], 1);
    EXPECT_EQ(given.offsetFlags[1], 0);
    EXPECT_EQ(given.offsetFlags[2], 1);
    EXPECT_EQ(given.offsets[2], 2.5);

    Cam::SolidTrackpoint* solid = Cam::SolidTrackpointFactory::Object(tool->GetObjectTag());
    // The nines are given so that a wrong source shows: the solid point must answer 1, 2, 3 from
    // its own offsets and none of these.
    HOST_set_tracking_point_offsets(solid, 0, 0, 9, 9, 9);
    solid->SetXoffset(1), solid->SetYoffset(2), solid->SetZoffset(3);
    TRACKPOINT_offset_data_s own = TRACKPOINT_ask_offset_data(solid);
    EXPECT_EQ(own.offsets[0], 1);
    EXPECT_EQ(own.offsets[1], 2);
    EXPECT_EQ(own.offsets[2], 3);

    TURN_TRACKPOINT* turn = TURN_TRACKPOINTFactory::object(tool->GetObjectTag());
    TURN_TRACKPOINT_data_s data{};
    data.xOffset = 4, data.yOffset = 5, data.adjustRegister = 6;
    turn->set_data(data);
    // X, Y and the register come from the turning data as 4, 5 and 6, so the nines must not
    // appear; the 7 differs from them because it is the one value here that has to come through.
    HOST_set_tracking_point_offsets(turn, 0, 0, 9, 9, 7);
    TRACKPOINT_offset_data_s turning = TRACKPOINT_ask_offset_data(turn);
    EXPECT_EQ(turning.adjustRegister, 6);
    EXPECT_EQ(turning.offsets[0], 4);
    EXPECT_EQ(turning.offsets[1], 5);
    EXPECT_EQ(turning.offsets[2], 7); // the turning kind keeps no Z offset

    EXPECT_EQ(mtest::ErrorNumber([] { TRACKPOINT_ask_offset_data(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
}

} // namespace
