// What the CAM core offers the form mill: the plane geometry of the profile's segments, the form-mill check, the
// length of a tool's shape, and persistent blocks of the host heap.
#include "corvane/cutter.hpp"
#include "corvane/form_mill.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using mtest::Fixture;
// Checks the host's plane geometry for profile segments against values worked out by hand, then
// the scripted form check, the scripted shape length and the count of persistent blocks. Angles
// are in radians, measured from the X axis, and results that pass through sine or cosine are
// compared within 1e-12. Scripted answers stay in force until HOST_reset, which also clears the
// records.
constexpr double kFormMillHostPi = 3.141592653589793;

TEST(FormMillGeometry, LinesRunAtTheirAngleFromTheStart)
{
    const double start[3] = {1, 2, 0};
    double end[3] = {9, 9, 9};
    // Going up by 3 from (1, 2) ends at (1, 5). The third coordinate is written as 0 over the 9.
    TOOL_ud_compute_line_end(kFormMillHostPi / 2, 3, start, end);
    EXPECT_NEAR(end[0], 1, 1e-12);
    EXPECT_NEAR(end[1], 5, 1e-12);
    EXPECT_EQ(end[2], 0);
    TOOL_ud_compute_line_end(kFormMillHostPi, 2, start, end);
    EXPECT_NEAR(end[0], -1, 1e-12);
    EXPECT_NEAR(end[1], 2, 1e-12);
}

TEST(FormMillGeometry, ArcsTurnAboutACentreOnTheirSide)
{
    struct Case {
        const char* name;
        double sweep, angle;
        double centre[2], end[2];
    };
    // From (2, 0), radius 1.
    const Case cases[] = {
        {"left from a line along X", kFormMillHostPi / 2, 0, {2, 1}, {3, 1}},
        {"right from a line along X", -kFormMillHostPi / 2, 0, {2, -1}, {3, -1}},
        {"left from a line going up", kFormMillHostPi / 2, kFormMillHostPi / 2, {1, 0}, {1, 1}},
        {"right half turn from a line going up", -kFormMillHostPi, kFormMillHostPi / 2, {3, 0}, {4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double lineEnd[3] = {2, 0, 0};
        double centre[3];
        double end[3];
        // The sign of the sweep picks the side of the centre. Going up from (2, 0), a left turn
        // has its centre at (1, 0), and a quarter turn about it ends at (1, 1).
        TOOL_ud_compute_arc_end(c.sweep, 1, c.angle, lineEnd, centre, end);
        EXPECT_NEAR(centre[0], c.centre[0], 1e-12);
        EXPECT_NEAR(centre[1], c.centre[1], 1e-12);
        EXPECT_NEAR(end[0], c.end[0], 1e-12);
        EXPECT_NEAR(end[1], c.end[1], 1e-12);
        EXPECT_EQ(end[2], 0);
    }
    EXPECT_EQ(TOOL_ud_ask_arc_direction(0.1), 1);
    EXPECT_EQ(TOOL_ud_ask_arc_direction(-0.1), -1);
    EXPECT_EQ(TOOL_ud_ask_arc_direction(0), 0);
}

TEST(FormMillGeometry, HeightIsWhereTheSegmentEndsAboveItsStart)
{
    // The arguments are line length, line angle, arc radius and sweep; here 4 times sin 30 degrees
    // gives 2.
    EXPECT_NEAR(TOOL_ask_udt_section_height(4, kFormMillHostPi / 6, 0, 0), 2, 1e-12);
    EXPECT_NEAR(TOOL_ask_udt_section_height(3, 0, 1, kFormMillHostPi / 2), 1, 1e-12);
    // The line rises 3, then the right-hand quarter turn of radius 2 rises 2 more, which makes 5.
    EXPECT_NEAR(TOOL_ask_udt_section_height(3, kFormMillHostPi / 2, 2, -kFormMillHostPi / 2), 5, 1e-12);
}

TEST(FormMillCheck, AnswersTheScriptAndKeepsEveryRecord)
{
    const double record[2] = {20, 18.5};
    EXPECT_EQ(CUTTER_validate_mill_form(record), 0);
    HOST_script_mill_form_check(-1);
    EXPECT_EQ(CUTTER_validate_mill_form(record), -1);
    // The call answered before any script was set is recorded too.
    ASSERT_EQ(HOST_mill_form_checks().size(), 2u);
    EXPECT_EQ(HOST_mill_form_checks()[1], (std::array<double, 2>{20, 18.5}));
    HOST_reset();
    EXPECT_TRUE(HOST_mill_form_checks().empty());
    EXPECT_EQ(CUTTER_validate_mill_form(record), 0);
}

TEST(FormMillCheck, TheShapeCarriesTheScriptedLength)
{
    Fixture f;
    CUTTER* t = f.tool("T1");
    CMEM_pool_t pool = CMEM_private_create_pool(8, "test");
    EXPECT_EQ(CUTTER_create_mill_tool_shape(t, pool)->length, 0);
    HOST_script_mill_tool_shape_length(42.5);
    EXPECT_EQ(CUTTER_create_mill_tool_shape(t, pool)->length, 42.5);
    CMEM_private_delete_pool(pool);
}

TEST(HostHeap, PersistentBlocksCountUntilFreed)
{
    const long before = HOST_memory_outstanding();
    void* block = SM_alloc_persistent(3 * sizeof(double));
    // The count goes by blocks and not by bytes: three doubles add one.
    EXPECT_EQ(HOST_memory_outstanding(), before + 1);
    SM_free(block);
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

} // namespace
