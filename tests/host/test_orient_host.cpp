// The host pieces of orientation groups: MCS updates, the scripted WCS of a lathe, the kinematic remount.
#include "corvane/ncmct.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "kelmora/part.hpp"
#include "quorra/mcs.hpp"
#include "support/fixtures.hpp"
#include "vetrix/kim.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

TEST(OrientHost, WcsOrientationAnswersTheScriptAndKeepsTheCalls)
{
    // The 9s and 7s are sentinels: an unscripted call returns false and must leave both outputs as
    // they were.
    MTX3_s matrix{9, 9, 9, 9, 9, 9, 9, 9, 9};
    VORN::Math::Point3 origin{7, 7, 7};
    EXPECT_FALSE(MCS_compute_wcs_orientation_and_origin(12, 1, 2, 3, 4.5, &matrix, &origin));
    EXPECT_EQ(matrix.zz, 9);
    EXPECT_EQ(origin.y, 7);

    // A quarter turn about z. Its xy of 1 and yx of -1 differ in sign, so a transposed matrix
    // would fail the checks below.
    HOST_script_wcs_orientation(true, MTX3_s{0, 1, 0, -1, 0, 0, 0, 0, 1}, {1, 2, 3});
    EXPECT_TRUE(MCS_compute_wcs_orientation_and_origin(13, 0, 1, 0, -1, &matrix, &origin));
    EXPECT_EQ(matrix.xy, 1);
    EXPECT_EQ(matrix.yx, -1);
    EXPECT_EQ(origin.z, 3);
    // Both outputs may be null, and the call is still recorded.
    EXPECT_TRUE(MCS_compute_wcs_orientation_and_origin(13, 0, 1, 0, -1, nullptr, nullptr));

    const std::vector<HOST_WcsOrientationCall> calls = HOST_wcs_orientation_calls();
    // The refused first call counts too, so there are three records and calls[0] is the one made
    // with MCS 12.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].mcs, 12u);
    EXPECT_EQ(calls[0].workPlaneType, 1);
    EXPECT_EQ(calls[0].xcMapping, 2);
    EXPECT_EQ(calls[0].ycMapping, 3);
    EXPECT_EQ(calls[0].offset, 4.5);

    // The reset drops the script as well as the records, so the call below answers false again.
    HOST_reset();
    EXPECT_TRUE(HOST_wcs_orientation_calls().empty());
    EXPECT_FALSE(MCS_compute_wcs_orientation_and_origin(12, 1, 2, 3, 4.5, &matrix, &origin));
}

TEST(OrientHost, UpdatesAndRemountsAreJournalled)
{
    mtest::Fixture f;
    TURN_orient* turn = f.make<TURN_orient>("TURN");
    EXPECT_TRUE(VORN::OM::IsSubClass(turn->GetClassId(), NCGRP::ClassId));
    // There is no model until the part is given one on the next line.
    EXPECT_EQ(NCMCT_ask_initial_kim_of_setup(), nullptr);
    HOST_set_kim_model(f.part(), true);
    SIM_KIM_model* model = NCMCT_ask_initial_kim_of_setup();
    EXPECT_NE(model, nullptr);
    const Lines lines = mtest::Fixture::journal_of([&] {
        // The object comes second in the call but first in the journal line.
        MCS_update_objects(42, turn);
        SIM_KIM_remount_parametric_turning_tools(model, turn);
        // A null model is accepted and written as "none".
        SIM_KIM_remount_parametric_turning_tools(nullptr, turn);
    });
    EXPECT_EQ(lines, (Lines{"MCS_update_objects(TURN, 42)", "SIM_KIM_remount_parametric_turning_tools(TURN, model)",
                            "SIM_KIM_remount_parametric_turning_tools(TURN, none)"}));
}
