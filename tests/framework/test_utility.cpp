// Angle converters and the cut direction of a drive-surface area.
#include "dostrel/journal.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <array>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Exact comparison pins the constants to the last digit. They differ slightly from the closest
// values of 180/pi, 57.29577951308232, and pi/180, 0.017453292519943295, so computing them afresh
// would fail here. The round trip multiplies by both and therefore gets a tolerance.
TEST(Utility, AngleConvertersUseTheirOwnConstants)
{
    EXPECT_EQ(CB::Utility::ToDegrees(1.0, nullptr, nullptr), 57.29577951308235);
    EXPECT_EQ(CB::Utility::ToRadians(1.0, nullptr, nullptr), 0.01745329251994328);
    EXPECT_NEAR(CB::Utility::ToDegrees(CB::Utility::ToRadians(90, nullptr, nullptr), nullptr, nullptr), 90, 1e-12);
}

TEST(CutDirection, MapsEachChoice)
{
    using F = std::array<double, 6>;
    const F in = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    struct Case {
        int choice;
        int d1, d2;
        int side1, side4; // the side for entry sides 1 and 4
        F fractions;
    };
    // The six fractions are three pairs. A mirrored pair (a, b) becomes (1 - b, 1 - a): choice 3
    // turns 0.1, 0.2 into 0.8, 0.9. Choice 7 mirrors all three and also swaps the first two. The
    // side changes for choices 2, 3, 5 and 8, from 1 to 2 and from 4 to 3, and stays for the
    // others.
    const Case cases[] = {
        {1, 1, 3, 1, 4, in},
        {2, 3, 1, 2, 3, {0.5, 0.6, 0.5, 0.6, 0.3, 0.4}},
        {3, 2, 3, 2, 3, {0.8, 0.9, 0.6, 0.7, 0.5, 0.6}},
        {4, 3, 2, 1, 4, {0.5, 0.6, 0.5, 0.6, 0.6, 0.7}},
        {5, 1, 4, 2, 3, {0.3, 0.4, 0.1, 0.2, 0.4, 0.5}},
        {6, 4, 1, 1, 4, {0.4, 0.5, 0.4, 0.5, 0.3, 0.4}},
        {7, 2, 4, 1, 4, {0.6, 0.7, 0.8, 0.9, 0.4, 0.5}},
        {8, 4, 2, 2, 3, {0.4, 0.5, 0.4, 0.5, 0.6, 0.7}},
        // An unknown choice writes no direction and rearranges with none.
        {9, 0, 0, 1, 4, in},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        for (int entrySide : {1, 4}) {
            HOST_reset();
            // The call changes fractions, side and directions in place, so each pass starts from
            // fresh values.
            F fractions = in;
            int side = entrySide, mode = 3;
            CUT_DIRECTION_t first = CUT_DIRECTION_none, second = CUT_DIRECTION_none;
            // The casts only provide two distinct addresses to compare. The test never reads a
            // ring through them.
            auto* head = reinterpret_cast<RING_header_s*>(&side);
            auto* rearranged = reinterpret_cast<RING_header_s*>(&mode);
            RING_header_s* list = head;
            HOST_set_rearranged_list(rearranged);
            mtest::Fixture::start_journal();
            CAM_BUILDER_set_cut_dir(c.choice, &list, &side, fractions.data(), nullptr, nullptr, &first, &second, &mode);
            // One rearrangement is expected per call, with the two directions just chosen. For the
            // unknown choice 9 that is still a call, with 0 and 0.
            EXPECT_EQ(mtest::Fixture::journal_lines(),
                      (std::vector<std::string>{"SGRID_rearrange_list(" + std::to_string(c.d1) + ", " +
                                                std::to_string(c.d2) + ")"}));
            EXPECT_EQ(list, rearranged);
            EXPECT_EQ(first, c.d1);
            EXPECT_EQ(second, c.d2);
            EXPECT_EQ(side, entrySide == 1 ? c.side1 : c.side4);
            // The mirrored values come from subtractions, so they are compared with a small
            // tolerance.
            for (int k = 0; k < 6; ++k)
                EXPECT_NEAR(fractions[k], c.fractions[k], 1e-12) << k;
        }
    }
}

// Choice 3 stands for the mirrored choices here, and all four entry sides are tried, where the
// table above covers only 1 and 4.
TEST(CutDirection, SideChangesOnlyForMirroredChoices)
{
    // 2 and 4 swap back, 3 becomes 4 and 1 becomes 2.
    const int entry[] = {1, 2, 3, 4};
    const int expected[] = {2, 1, 4, 3};
    for (int k = 0; k < 4; ++k) {
        int side = entry[k], mode = 3;
        double fractions[6] = {};
        CUT_DIRECTION_t first = CUT_DIRECTION_none, second = CUT_DIRECTION_none;
        RING_header_s* list = nullptr;
        CAM_BUILDER_set_cut_dir(3, &list, &side, fractions, nullptr, nullptr, &first, &second, &mode);
        EXPECT_EQ(side, expected[k]);
    }
}

// With mode 2 the call must leave all its arguments alone. In mode 3 the same choice 2 would turn
// side 1 into 2 and set the directions to 3 and 1.
TEST(CutDirection, NothingHappensOutsideMode3)
{
    double fractions[6] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    int side = 1, mode = 2;
    // Preset to real directions, so that a reset to none would be noticed too.
    CUT_DIRECTION_t first = CUT_DIRECTION_2, second = CUT_DIRECTION_4;
    int anchor = 0;
    RING_header_s* list = reinterpret_cast<RING_header_s*>(&anchor);
    // If the list were rearranged after all, it would become null and differ from the anchor.
    HOST_set_rearranged_list(nullptr);
    mtest::Fixture::start_journal();
    CAM_BUILDER_set_cut_dir(2, &list, &side, fractions, nullptr, nullptr, &first, &second, &mode);
    EXPECT_TRUE(mtest::Fixture::journal_lines().empty());
    EXPECT_EQ(list, reinterpret_cast<RING_header_s*>(&anchor));
    EXPECT_EQ(side, 1);
    EXPECT_EQ(first, CUT_DIRECTION_2);
    EXPECT_EQ(second, CUT_DIRECTION_4);
    EXPECT_EQ(fractions[0], 0.1);
    EXPECT_EQ(fractions[5], 0.6);
}

} // namespace
