// Host pieces of stepovers and cut depths: operation kinds, the zig-topology switch, tool reference
// lengths and the scripted tool-shape calls.
#include "corvane/cutter.hpp"
#include "corvane/operations.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"
#include "noveth/topology.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <vector>

using mtest::Fixture;

// Exercises the host versions of operation, cutter and tool-shape calls and compares what they
// return, journal and record. The HOST_ setters supply the answers, so a value such as a stepover
// is the scripted one and is not computed from the arguments. In the tool-shape test the order
// matters: a pool and the scripts come first, then the shape is made from the cutter, then the
// shape is handed to the stepover call. Raised errors are caught by mtest::ErrorNumber, which
// turns them into a number to compare.
TEST(StepoverHost, OperationKindsAndTheirCalls)
{
    Fixture f;
    NCGRP* g = f.group("G");
    auto* p = f.make_operation<PMOP>("P", g);
    auto* w = f.make_operation<WEOP>("W", g);
    EXPECT_TRUE(VORN::OM::IsSubClass(PMOP::ClassId, OPR::ClassId));
    EXPECT_TRUE(VORN::OM::IsSubClass(WEOP::ClassId, OPR::ClassId));

    // Only calls made inside the lambda are captured. Each setter must come down to exactly one
    // set_int on P, 4 under index 236 and 1 under index 315.
    auto lines = Fixture::journal_of([&] {
        PMOP_set_cdepty(p, 4);
        PMOP_set_topoff(p, 1);
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"set_int(P, 236, 4)", "set_int(P, 315, 1)"}));
    EXPECT_EQ(PMOP_ask_cdepty(p), 4);

    // Before any passes are set, a new WEOP answers one rough pass and no finish pass.
    // HOST_set_wire_passes then takes the rough number first and the finish number second.
    EXPECT_EQ(WEOP__ask_rough_passes(w), 1);
    EXPECT_EQ(WEOP__ask_finish_passes(w), 0);
    HOST_set_wire_passes(w, 3, 2);
    EXPECT_EQ(WEOP__ask_rough_passes(w), 3);
    EXPECT_EQ(WEOP__ask_finish_passes(w), 2);
    // The two bad arguments raise different numbers: an operation of another class gives
    // BAD_CLASS, a null one gives BAD_ARGUMENT.
    EXPECT_EQ(mtest::ErrorNumber([&] { WEOP__ask_rough_passes(p); }), PARAM_ERROR_BAD_CLASS);
    EXPECT_EQ(mtest::ErrorNumber([&] { WEOP__ask_finish_passes(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
}

TEST(StepoverHost, SwitchAndToolAnswersLastUntilTheReset)
{
    Fixture f;
    CUTTER* t = f.tool("T1");
    EXPECT_FALSE(CAM_env_run_zig_topology());
    EXPECT_DOUBLE_EQ(CUTTER_ask_reference_length(t), 0.0);
    HOST_set_run_zig_topology(true);
    HOST_set_tool_reference_length(t, 10.0);
    EXPECT_TRUE(CAM_env_run_zig_topology());
    EXPECT_DOUBLE_EQ(CUTTER_ask_reference_length(t), 10.0);
    // The reset puts the switch back to the false it answered before it was set.
    HOST_reset();
    EXPECT_FALSE(CAM_env_run_zig_topology());
}

TEST(StepoverHost, ToolShapeAndStepoverAreScriptedRecordedAndCanRaiseOnce)
{
    Fixture f;
    CUTTER* t = f.tool("T1");
    CMEM_pool_t pool = CMEM_private_create_pool(8, "test");
    // The scripted values become the shape's own array: two values give a count of 2, and
    // values[1] is 75. Both scripts must stand before the calls they answer.
    HOST_script_mill_tool_shape({10.0, 75.0});
    HOST_script_stepover_on_plane(1.25);

    TOOL_shape_t shape = CUTTER_create_mill_tool_shape(t, pool);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->tool, t->GetObjectTag());
    ASSERT_EQ(shape->count, 2);
    EXPECT_DOUBLE_EQ(shape->values[1], 75.0);
    ASSERT_EQ(HOST_mill_tool_shape_calls().size(), 1u);
    EXPECT_EQ(HOST_mill_tool_shape_calls()[0].pool, pool);

    // The arguments differ from one another so that a mix-up in the recording would show: true
    // against false for the flags, 0.5 against 0.01 for the last two numbers, and 3 only in the z
    // of the origin.
    const double dir[3] = {0, 0, 1}, vec[2] = {0, 1};
    const TOOL_csys_s csys{{1, 2, 3}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    EXPECT_DOUBLE_EQ(TOOL_get_stepover_on_plane(shape, dir, &csys, true, vec, false, 0.5, 0.01), 1.25);
    ASSERT_EQ(HOST_stepover_on_plane_calls().size(), 1u);
    const HOST_StepoverOnPlaneCall& c = HOST_stepover_on_plane_calls()[0];
    EXPECT_EQ(c.tool, t->GetObjectTag());
    EXPECT_DOUBLE_EQ(c.csys.origin[2], 3.0);
    EXPECT_TRUE(c.flag1);
    EXPECT_FALSE(c.flag2);
    EXPECT_DOUBLE_EQ(c.vector[1], 1.0);
    EXPECT_DOUBLE_EQ(c.value, 0.5);
    EXPECT_DOUBLE_EQ(c.scallop, 0.01);

    // A set failure is used up by one call: the first create raises 1234 and the next one returns
    // a shape again.
    HOST_fail_mill_tool_shape(1234);
    EXPECT_EQ(mtest::ErrorNumber([&] { CUTTER_create_mill_tool_shape(t, pool); }), 1234);
    EXPECT_NE(CUTTER_create_mill_tool_shape(t, pool), nullptr);
    HOST_fail_stepover_on_plane(4321);
    EXPECT_EQ(mtest::ErrorNumber([&] { TOOL_get_stepover_on_plane(shape, dir, &csys, true, vec, false, 0, 0); }), 4321);
    // The call that raised is recorded too, which makes two with the successful one above.
    EXPECT_EQ(HOST_stepover_on_plane_calls().size(), 2u);
    // The shape was made with this pool, so the pool goes only after the shape's last use.
    CMEM_private_delete_pool(pool);
}

TEST(StepoverHost, ToolDependentArraysKeepAnIntentPerElement)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    // Taken once the operation exists, so that the comparison at the end covers just the arrays
    // handed out by the asks below.
    long blocks = HOST_memory_outstanding();
    const double d[3] = {1.5, 50.0, 2.0};
    const int in[3] = {0, 4, 0};
    UNDO_PYX_mark_t m = f.mark();
    auto lines = Fixture::journal_of([&] { o->set_tool_dep_real_array(1690, 3, d, in); });
    EXPECT_EQ(lines, (std::vector<std::string>{"set_tool_dep_real_array(O, 1690, [1.5, 50, 2], [0, 4, 0])"}));

    // The count is read as well as written: -1 asks for the whole array and comes back as 3, while
    // 2 further down limits the answer to two elements.
    int count = -1;
    double* values = nullptr;
    int* intents = nullptr;
    o->ask_tool_dep_real_array(1690, &count, &values, &intents);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(std::vector<double>(values, values + 3), std::vector<double>(d, d + 3));
    EXPECT_EQ(std::vector<int>(intents, intents + 3), std::vector<int>(in, in + 3));
    // Values and intents are two separate blocks that the caller owns, and each needs its own
    // SM_free.
    SM_free(values);
    SM_free(intents);

    // At most count elements; a plain write leaves no intents behind.
    count = 2;
    o->ask_tool_dep_real_array(1690, &count, &values, &intents);
    EXPECT_EQ(count, 2);
    SM_free(values);
    SM_free(intents);
    o->set_real_array(1690, 3, d);
    count = -1;
    o->ask_tool_dep_real_array(1690, &count, &values, &intents);
    // The 4 stored earlier for the middle element is gone, and the intents array still comes back
    // with one entry per value.
    EXPECT_EQ(std::vector<int>(intents, intents + 3), (std::vector<int>{0, 0, 0}));
    SM_free(values);
    SM_free(intents);

    // The mark was set before the first write, so this undoes both the write with intents and the
    // plain one. The ask then gives a count of 0 and null values, which leaves nothing to free.
    f.undo_to(m);
    count = -1;
    o->ask_tool_dep_real_array(1690, &count, &values, &intents);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(values, nullptr);
    EXPECT_EQ(HOST_memory_outstanding(), blocks);
    EXPECT_EQ(mtest::ErrorNumber([&] { o->ask_tool_dep_real_array(275, &count, &values, &intents); }),
              PARAM_ERROR_WRONG_TYPE);
}
