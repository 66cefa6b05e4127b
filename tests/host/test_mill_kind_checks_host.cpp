// The core's checks of the end mill, barrel and T-cutter kinds: scripted answers, the records kept as received, and
// the host reset forgetting both.
#include "corvane/cutter_checks.hpp"
#include "dostrel/om.hpp"

#include <gtest/gtest.h>

namespace {

// Runs the checks unscripted, then scripted, inspects the records received, and ends with the
// reset.
TEST(MillKindChecks, AnswerTheirScriptsAndKeepTheRecordsUntilTheReset)
{
    double reals[15];
    int ints[15];
    // Gives every slot its own value, so a record shows exactly which slots were passed on:
    // reals[12] is 12.5 and ints[14] is 114.
    for (int k = 0; k < 15; ++k) {
        reals[k] = k + 0.5;
        ints[k] = 100 + k;
    }
    // The result starts at -1 so that the 0 expected next must have been written by the call.
    int type = 2, result = -1;
    um025r(&type, reals, ints, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(CUTTER_validate_barrel_or_t(7, reals, ints), 0);
    HOST_script_um025r(4);
    HOST_script_barrel_or_t_check(-2);
    HOST_script_chamfer_mill_check(3);
    HOST_script_spherical_mill_check(9);
    um025r(&type, reals, ints, &result);
    EXPECT_EQ(result, 4);
    EXPECT_EQ(CUTTER_validate_barrel_or_t(7, reals, ints), -2);
    EXPECT_EQ(CUTTER_validate_chamfer_mill(reals), 3);
    EXPECT_EQ(CUTTER_validate_spherical_mill(reals), 9);

    // The unscripted first call is recorded too, so there are two records and back() is the
    // scripted one.
    ASSERT_EQ(HOST_um025r_calls().size(), 2u);
    const HOST_MillKindCheck& legacy = HOST_um025r_calls().back();
    EXPECT_EQ(legacy.type, 2);
    EXPECT_EQ(legacy.reals[12], 12.5);
    EXPECT_EQ(legacy.reals[13], -939); // a 13-value record
    EXPECT_EQ(legacy.ints[14], 114);
    const HOST_MillKindCheck& barrel = HOST_barrel_or_t_checks().back();
    EXPECT_EQ(barrel.type, 7);
    EXPECT_EQ(barrel.reals[12], 12.5);
    EXPECT_EQ(barrel.reals[13], -939);
    // This check takes reals alone: the fifteenth real arrives, while the ints, which were never
    // passed, read -939.
    const HOST_MillKindCheck& sphere = HOST_spherical_mill_checks().back();
    EXPECT_EQ(sphere.reals[14], 14.5);
    EXPECT_EQ(sphere.ints[0], -939);
    EXPECT_EQ(HOST_chamfer_mill_checks().size(), 1u);

    HOST_reset();
    EXPECT_TRUE(HOST_um025r_calls().empty());
    EXPECT_TRUE(HOST_barrel_or_t_checks().empty());
    EXPECT_TRUE(HOST_chamfer_mill_checks().empty());
    EXPECT_TRUE(HOST_spherical_mill_checks().empty());
    // Answers 0 again although 9 was scripted above, so the reset has dropped the script as well
    // as the records.
    EXPECT_EQ(CUTTER_validate_spherical_mill(reals), 0);
}

} // namespace
