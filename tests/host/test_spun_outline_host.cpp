// The stand-in's section-plane angles: a row's stored number of planes is no reason to give more planes than a
// turn holds (a number of INT_MAX once pushed 2^31 angles).
#include "ostrane/spun_outline.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

namespace {

std::vector<double> SpunHostAngles(std::vector<double> starts, std::vector<double> increments, std::vector<int> numbers)
{
    SPUNOUTLINE_parms_data_s data{};
    data.method = 2;
    data.count = static_cast<int>(numbers.size());
    data.startAngles = starts.data();
    data.increments = increments.data();
    data.numbers = numbers.data();
    std::vector<double> angles;
    EXPECT_EQ(SPUNOUTLINE_get_section_plane_angles(&data, angles), 0);
    return angles;
}

TEST(SpunOutlineHost, AStoredNumberOfPlanesGivesAtMostATurn)
{
    mtest::Fixture f;
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double start, increment;
        int number;
        std::size_t planes;
    };
    const Case cases[] = {
        {0, 90, 3, 3},         {0, 90, 4, 4},          {0, 90, INT_MAX, 4},  {10, -120, INT_MAX, 3},
        {0, 2, 180, 180},      {0, 2, INT_MAX, 180},   {0, 0, INT_MAX, 1},   {0, inf, INT_MAX, 1},
        {0, 90, 0, 0},         {0, 90, -1, 0},         {0, 90, INT_MIN, 0},  {0, 7, 100, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " + k * " << c.increment << ", " << c.number << " planes");
        const std::vector<double> angles = SpunHostAngles({c.start}, {c.increment}, {c.number});
        ASSERT_EQ(angles.size(), c.planes);
        for (std::size_t k = 0; k < angles.size() && c.increment != inf; ++k)
            EXPECT_DOUBLE_EQ(angles[k], c.start + static_cast<double>(k) * c.increment);
    }
    // Rows one after another; a tiny increment stops at as many angles as an array holds.
    EXPECT_EQ(SpunHostAngles({0, 45}, {90, 180}, {2, INT_MAX}), (std::vector<double>{0, 90, 45, 225}));
    EXPECT_EQ(SpunHostAngles({0, 0}, {1e-9, 1e-9}, {INT_MAX, INT_MAX}).size(), std::size_t{1} << 20);
}

} // namespace
