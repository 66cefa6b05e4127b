// Host pieces of the cut pattern, angle and corner items: unit vectors and parallel tests, the WCS Z axis,
// the planar operation classes and the answers of face milling and surface contouring.
#include "corvane/operations.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/vec3.hpp"
#include "wendal/wcs.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using mtest::Fixture;

TEST(Vec3, UnitizeGivesTheLengthAndFailsBelowTheTolerance)
{
    const double v[3] = {3, 0, 4};
    double unit[3], length = 0;
    // The length is sqrt(9 + 16) = 5, so the unit vector is (0.6, 0, 0.8).
    EXPECT_TRUE(VEC3_unitize(v, 1e-10, &length, unit));
    EXPECT_DOUBLE_EQ(length, 5);
    EXPECT_DOUBLE_EQ(unit[0], 0.6);
    EXPECT_DOUBLE_EQ(unit[2], 0.8);

    const double shortOne[3] = {0.0005, 0, 0};
    // The length 0.0005 is below the tolerance 0.001. The call fails but still reports the length,
    // and it overwrites the 0.6 left from the call above with 0.
    EXPECT_FALSE(VEC3_unitize(shortOne, 0.001, &length, unit));
    EXPECT_DOUBLE_EQ(length, 0.0005);
    EXPECT_EQ(unit[0], 0.0);
    const double zero[3] = {0, 0, 0};
    // A zero vector fails even at tolerance 0, while the short vector below passes there. Either
    // output may be null.
    EXPECT_FALSE(VEC3_unitize(zero, 0, nullptr, unit));
    EXPECT_TRUE(VEC3_unitize(shortOne, 0, nullptr, nullptr));
}

TEST(Vec3, ParallelMeansEitherWayWithinTheSineOfTheAngle)
{
    const double z[3] = {0, 0, 2}, down[3] = {0, 0, -0.5}, x[3] = {1, 0, 0}, zero[3] = {0, 0, 0};
    // The sine of this tilt is about 1e-6, which lies between the two tolerances used below: too
    // much for 1e-10, accepted at 1e-5.
    const double tilted[3] = {1e-6, 0, 1};
    EXPECT_TRUE(VEC3_is_parallel(z, down, 1e-10));
    EXPECT_FALSE(VEC3_is_parallel(z, x, 1e-10));
    EXPECT_FALSE(VEC3_is_parallel(z, tilted, 1e-10));
    EXPECT_TRUE(VEC3_is_parallel(z, tilted, 1e-5));
    EXPECT_FALSE(VEC3_is_parallel(z, zero, 1e-10));
    // A zero vector has no direction, so the answer is false even at tolerance 1, which the sine
    // of any angle would meet.
    EXPECT_FALSE(VEC3_is_parallel(zero, zero, 1));
}

TEST(Wcs, ZAxisIsTheThirdRowUntilTheReset)
{
    double axis[3];
    WCS_ask_z_axis(axis);
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 0, 1}));
    // The third row is (1, 0, 0), and that is the axis returned; the origin has no part in it.
    const double origin[3] = {1, 2, 3}, turned[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    HOST_set_wcs(origin, turned);
    WCS_ask_z_axis(axis);
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{1, 0, 0}));
}

TEST(PlanarKinds, ClassesNestAndAnswerTheirQueries)
{
    Fixture f;
    NCGRP* g = f.group("G");
    using VORN::OM::IsSubClass;
    // The derived class comes first and the base second.
    EXPECT_TRUE(IsSubClass(PMOP_pm::ClassId, PMOP_pl::ClassId));
    for (int id : {PMOP_pl::ClassId, PMOP_cv::ClassId, PMOP_fb::ClassId, PMOP_fc::ClassId})
        EXPECT_TRUE(IsSubClass(id, PMOP::ClassId));
    EXPECT_TRUE(IsSubClass(SCOPR::ClassId, OPR::ClassId));
    EXPECT_TRUE(IsSubClass(OLDOPR::ClassId, OPR::ClassId));

    EXPECT_TRUE(PMOP_is_planar_milling(f.make_operation<PMOP_pm>("PM", g)));
    // The test goes one way: PMOP_pm derives from PMOP_pl, so a plain PMOP_pl is not planar
    // milling. A group or a null answers false without raising.
    EXPECT_FALSE(PMOP_is_planar_milling(f.make_operation<PMOP_pl>("PL", g)));
    EXPECT_FALSE(PMOP_is_planar_milling(g));
    EXPECT_FALSE(PMOP_is_planar_milling(nullptr));

    auto* fc = f.make_operation<PMOP_fc>("FC", g);
    EXPECT_EQ(fc->GetProcessorType(), 0);
    HOST_set_processor_type(fc, 2);
    EXPECT_EQ(fc->GetProcessorType(), 2);

    auto* sc = f.make_operation<SCOPR>("SC", g);
    EXPECT_EQ(SCOPR_ask_dpm_type(sc), 0);
    EXPECT_EQ(SCOPR_ask_stepover_method(sc), 0);
    HOST_set_dpm_type(sc, 100);
    HOST_set_stepover_method(sc, 1);
    EXPECT_EQ(SCOPR_ask_dpm_type(sc), 100);
    EXPECT_EQ(SCOPR_ask_stepover_method(sc), 1);
    // Unlike the yes-or-no query above, these raise: one error number for an operation of the
    // wrong class, another for null.
    EXPECT_EQ(mtest::ErrorNumber([&] { SCOPR_ask_dpm_type(fc); }), PARAM_ERROR_BAD_CLASS);
    EXPECT_EQ(mtest::ErrorNumber([&] { SCOPR_ask_stepover_method(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
}

TEST(PlanarKinds, ToolAxisIsItem1202AsShown)
{
    Fixture f;
    NCGRP* g = f.group("G");
    auto* p = f.make_operation<PMOP>("P", g);
    // The value is set on the group and read through the operation beneath it, so the first answer
    // is inherited. The group's own tag merely serves as a recognisable value.
    g->set_tag_value(1202, g->GetObjectTag());
    EXPECT_EQ(PMOP_ask_tool_axis(p), g->GetObjectTag());
    // The setter is journalled as a plain write of item 1202 on the operation, not under its own
    // name. From then on the operation's own value hides the group's.
    auto lines = Fixture::journal_of([&] { PMOP_set_smart_taxis(p, p->GetObjectTag()); });
    EXPECT_EQ(lines, (std::vector<std::string>{"set_tag_value(P, 1202, " + std::to_string(p->GetObjectTag()) + ")"}));
    EXPECT_EQ(PMOP_ask_tool_axis(p), p->GetObjectTag());
}
