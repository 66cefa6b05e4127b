// The core's cut-level sets as the stand-in keeps them: levels falling in height, edits that report a change,
// range types applied from the part's flat levels, and undo of an operation's set.
#include "corvane/cut_levels.hpp"
#include "corvane/cutter.hpp"
#include "dostrel/error.hpp"
#include "hambry/cmem.hpp"
#include "jurrin/view.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/vec3.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

using mtest::Fixture;

// Gives the heights in the order the set stores them, without sorting, so each comparison also
// checks that order. It reads Z directly, which is the height for the upright normal these tests
// use.
std::vector<double> Heights(const CLV_s* set)
{
    std::vector<double> z;
    for (const HOST_CutLevel& l : HOST_cut_levels(set))
        z.push_back(l.point[2]);
    return z;
}

struct CutLevelSets : ::testing::Test {
    Fixture f;
    PMOP_cv* op = f.make_operation<PMOP_cv>("P", f.group("G"));
    CMEM_pool_t pool = CMEM_private_create_pool(8, "test");
    // The body runs before the members are destroyed, so the pool goes while the fixture still
    // exists. Sets made from the pool must not be used after this.
    ~CutLevelSets() override { CMEM_private_delete_pool(pool); }
};

TEST_F(CutLevelSets, LevelsStayInHeightOrderAndEditsReportChanges)
{
    const double up[3] = {0, 0, 1};
    CLV_s* set = CLV_create(pool, nullptr, 1, 0, 0, 1.0, up);
    bool changed = false;
    const double p10[3] = {0, 0, 10}, p2[3] = {0, 0, 2}, p6[3] = {0, 0, 6};
    // The levels go in as 10, 2, 6 and must come out as 10, 6, 2: the set finds the place by
    // height and not by order of arrival.
    CLV__add_level(set, p10, 0, 0, 0, false, &changed);
    CLV__add_level(set, p2, 4, 1, 0, false, &changed);
    // The node is kept because it is the handle for the later edit, and because adding the same
    // level again must return this very node.
    RING_node_s* six = CLV__add_level(set, p6, 4, 1, 0, false, &changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(Heights(set), (std::vector<double>{10, 6, 2}));
    // The same level again is no change; within the tolerance it is the same level.
    const double p6near[3] = {0, 0, 6.0005};
    EXPECT_EQ(CLV__add_level(set, p6, 4, 1, 0, false, &changed), six);
    EXPECT_FALSE(changed);
    // The near level does not become a fourth one, but it does replace the stored point: 6 turns
    // into 6.0005, and that counts as a change.
    CLV__add_level(set, p6near, 4, 1, 0, false, &changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(Heights(set), (std::vector<double>{10, 6.0005, 2}));

    // An edit moves the level to its height; one it lands on goes.
    const double p12[3] = {0, 0, 12};
    // Raising the level from 6.0005 to 12 takes it past 10, so the returned node is now the first
    // of the list.
    RING_node_s* moved = CLV__edit_level(set, six, p12, 4, 0, 0, &changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(moved, CLV__ask_list(set)->first);
    EXPECT_EQ(Heights(set), (std::vector<double>{12, 10, 2}));
    // Moves 12 down onto 2. The two merge, which leaves 10 and 2.
    CLV__edit_level(set, moved, p2, 4, 1, 0, &changed);
    EXPECT_EQ(Heights(set), (std::vector<double>{10, 2}));
    EXPECT_TRUE(CLV__has_user_levels(set));

    int position = 0, count = 0;
    // Positions count from 0, so the top of the two levels is at 0 with a count of 2.
    EXPECT_EQ(CLV__ask_level_number(set, CLV__ask_top_level(set), &position, &count), 0);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(CLV__remove_level(set, CLV__ask_list(set)->first), CLV__ask_list(set)->first);
    EXPECT_EQ(mtest::ErrorNumber([] { CLV__ask_list(nullptr); }), 1630004);

    MTX3_s m;
    // The normal is not of unit length, so the checks below compare the direction of Z and not its
    // size.
    const double tilted[3] = {1, 0, 1};
    CLV_s* other = CLV_create(pool, nullptr, 0, 0, 0, 0, tilted);
    CLV__ask_matrix(other, &m);
    const double x[3] = {m.xx, m.xy, m.xz}, z[3] = {m.zx, m.zy, m.zz};
    EXPECT_TRUE(VEC3_is_perpendicular(x, z, 1e-12));
    EXPECT_TRUE(VEC3_is_parallel(z, tilted, 1e-12));
}

TEST_F(CutLevelSets, RangeTypesComeFromTheFlatLevels)
{
    HOST_CutLevels seed;
    seed.levels = {{{0, 0, 10}}, {{0, 0, 5}, 2.0, 0, CLV_TYPE_USER}};
    // These are the part's flat levels, kept apart from the levels in use: 10, 8, 4 and 1 against
    // 10 and 5.
    seed.geometry = {{{0, 0, 10}}, {{0, 0, 8}}, {{0, 0, 4}}, {{0, 0, 1}}};
    seed.globalCutDepth = 0.5;
    seed.rangeType = 1;
    HOST_set_cut_levels(op, seed);
    CLV_s* set = PMOP_ask_cut_levels(op);
    PMOP_update_cut_levels(op); // user-defined: kept
    EXPECT_EQ(Heights(set), (std::vector<double>{10, 5}));
    // Type 0 takes one level from each flat level, so the user level at 5 disappears and 8, 4 and
    // 1 come in.
    CLV__update_for_range_type(set, 0);
    EXPECT_EQ(Heights(set), (std::vector<double>{10, 8, 4, 1}));
    // The level at 4 came from the geometry and gets its depth from the global cut depth.
    EXPECT_EQ(HOST_cut_levels(set)[2].depthPerCut, 0.5);
    // Type 2 keeps the highest and the lowest flat level, 10 and 1, and drops those between.
    CLV__update_for_range_type(set, 2);
    EXPECT_EQ(Heights(set), (std::vector<double>{10, 1}));
    // Changing the type on the set changes it for the operation too, since the set is the
    // operation's own and not a copy.
    EXPECT_EQ(PMOP_ask_clv_range_type(op), 2);
}

TEST_F(CutLevelSets, AnOperationsSetComesBackWithAnUndo)
{
    HOST_CutLevels seed;
    seed.levels = {{{0, 0, 10}}, {{0, 0, 5}, 1.0}};
    HOST_set_cut_levels(op, seed);
    CLV_s* set = PMOP_ask_cut_levels(op);
    // A separate set in the test's pool, with settings unlike those of the operation, so that the
    // copy below shows what it carries over.
    CLV_s* mine = CLV_create(pool, nullptr, 2, 1, 1, 3.0, seed.normal);
    const double p1[3] = {0, 0, 1};
    // The change flag may be null when the caller does not need it.
    CLV__add_level(mine, p1, 4, 3.0, 0, false, nullptr);

    const UNDO_PYX_mark_t mark = f.mark();
    Fixture::start_journal();
    PMOP_set_clv_range_subdiv_type(op, 1);
    CLV__remove_all_levels(set);
    // The source comes first and the destination second. The height of 1 and the top-off mode
    // found below both come from the separate set.
    CLV__copy(mine, set);
    PMOP_write_cut_level_records(op);
    EXPECT_EQ(Fixture::journal_lines(),
              (std::vector<std::string>{"PMOP_set_clv_range_subdiv_type(P, 1)", "CLV__remove_all_levels(P)",
                                        "CLV__copy(P, 1)", "PMOP_write_cut_level_records(P)"}));
    EXPECT_EQ(Heights(set), (std::vector<double>{1}));
    EXPECT_EQ(PMOP_ask_clv_top_off_mode(op), 1);
    f.undo_to(mark);
    // The undo restores the same set object, so a pointer taken before the edits can still be used
    // after it.
    EXPECT_EQ(PMOP_ask_cut_levels(op), set);
    EXPECT_EQ(Heights(set), (std::vector<double>{10, 5}));
    EXPECT_EQ(PMOP_ask_clv_range_subdiv_type(op), 0);
    EXPECT_EQ(PMOP_ask_clv_top_off_mode(op), 0);
    // The count of record writes is not rolled back by the undo.
    EXPECT_EQ(HOST_cut_level_record_writes(op), 1);
}

// What editing cut levels asks of the host besides the sets.
TEST(CutLevelEditingHost, CoordinateSystemsOfObjects)
{
    CSYS_s csys{};
    // The normal has length 2, so the unit Z row below has to come from scaling.
    const tag_t plane = HOST_create_plane({1, 2, 3}, {0, 0, 2});
    ASSERT_EQ(ES_ask_csys_of_object(plane, &csys), 0);
    EXPECT_EQ(csys.origin[0], 1.0);
    EXPECT_EQ(csys.origin[2], 3.0);
    const double* m = csys.matrix;
    EXPECT_EQ(m[8], 1.0); // Z is the unit normal
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Dot product of rows i and j: 1 for a row with itself and 0 for two different rows,
            // within rounding. The X direction in the plane is left open, so this tests
            // orthonormal axes and not particular ones.
            const double dot = m[3 * i] * m[3 * j] + m[3 * i + 1] * m[3 * j + 1] + m[3 * i + 2] * m[3 * j + 2];
            EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-12) << i << j;
        }
    const tag_t own = HOST_create_csys({4, 5, 6}, {0, 1, 0}, {-1, 0, 0});
    ASSERT_EQ(ES_ask_csys_of_object(own, &csys), 0);
    EXPECT_EQ(csys.origin[1], 5.0);
    EXPECT_EQ(csys.matrix[1], 1.0);

    // No coordinate system: a code, no raise, nothing written.
    csys.origin[0] = 42;
    EXPECT_EQ(ES_ask_csys_of_object(HOST_create_point(0, 0, 0), &csys), 580106);
    EXPECT_EQ(ES_ask_csys_of_object(0, &csys), 580106);
    EXPECT_EQ(csys.origin[0], 42.0);
    // Forces this code for the one plane; setting 0 lifts it and the normal answer returns.
    HOST_fail_csys_of_object(plane, 7);
    EXPECT_EQ(ES_ask_csys_of_object(plane, &csys), 7);
    HOST_fail_csys_of_object(plane, 0);
    EXPECT_EQ(ES_ask_csys_of_object(plane, &csys), 0);
}

TEST(CutLevelEditingHost, ErrorsWithoutPositionViewLengthsAndToolSubtypes)
{
    const VORN::ERROR::Exception e = mtest::Raised([] { ERROR_exception(12, "Object %u must be planar", 7u); });
    EXPECT_EQ(e.Number(), 12);
    EXPECT_EQ(e.Message(), "Object 7 must be planar");
    EXPECT_EQ(e.File(), "");
    EXPECT_EQ(e.Line(), 0);

    // The result is the fraction times the view's height: 0.25 gives 25 at the initial height of
    // 100, and 0.5 gives 4 once the height is 8.
    EXPECT_EQ(DSS_ask_length_in_view(DSS_VIEW_ask_work_vseq(), 0.25), 25.0);
    HOST_set_work_view_height(8);
    EXPECT_EQ(DSS_ask_length_in_view(DSS_VIEW_ask_work_vseq(), 0.5), 4.0);
    EXPECT_EQ(HOST_length_in_view_queries().size(), 2u);

    Fixture f;
    CUTTER* tool = f.tool("T");
    EXPECT_EQ(CUTTER_ask_subtype(tool), 0);
    // The last argument is what the subtype query returns.
    HOST_set_tool_type(tool, 0, 4);
    EXPECT_EQ(CUTTER_ask_subtype(tool), 4);
    EXPECT_EQ(mtest::ErrorNumber([] { CUTTER_ask_subtype(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
}

} // namespace
