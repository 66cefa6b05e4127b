// The settings a wire operation or group keeps behind the core's accessors.
#include "corvane/operations.hpp"
#include "dostrel/journal.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs each wire setting in a table through one sequence of checks. A row pairs the host's field
// id with the accessor functions and the call name expected in the journal. The first test writes
// through the host and reads through the accessors, then the reverse, so both must reach the same
// stored value. The second test checks what reads leave in the trace.
struct Field {
    HOST_wire_field_t field;
    int (*ask)(PARAM*);
    void (*set)(PARAM*, int);
    const char* call;
};

// Lambdas fit the first row to the int signatures: a nonzero value goes in as true and comes back
// as 1, so the test expects other numbers for it.
const Field kFields[] = {
    {HOST_WIRE_NON_TILT_LEADIN, [](PARAM* p) { return WEOP__ask_non_tilt_leadin(p) ? 1 : 0; },
     [](PARAM* p, int v) { WEOP__set_non_tilt_leadin(p, v != 0); }, "WEOP__set_non_tilt_leadin"},
    {HOST_WIRE_LEADIN_TYPE, WEOP__ask_leadin_type, WEOP__set_leadin_type, "WEOP__set_leadin_type"},
    {HOST_WIRE_LEADOUT_TYPE, WEOP__ask_leadout_type, WEOP__set_leadout_type, "WEOP__set_leadout_type"},
    {HOST_WIRE_LEADOUT_SAMEAS_LEADIN, WEOP__ask_leadout_sameas_leadin, WEOP__set_leadout_sameas_leadin,
     "WEOP__set_leadout_sameas_leadin"},
    {HOST_WIRE_CUTCOM_ON_POS, WEOP__ask_cutcom_on_pos, WEOP__set_cutcom_on_pos, "WEOP__set_cutcom_on_pos"},
    {HOST_WIRE_CUTCOM_OFF, WEOP__ask_cutcom_off, WEOP__set_cutcom_off, "WEOP__set_cutcom_off"},
    {HOST_WIRE_CUTCOM_OFF_POS, WEOP__ask_cutcom_off_pos, WEOP__set_cutcom_off_pos, "WEOP__set_cutcom_off_pos"},
    {HOST_WIRE_STOP_FLAG, WEOP__ask_stop_flag, WEOP__set_stop_flag, "WEOP__set_stop_flag"},
    {HOST_WIRE_STOP_TYPE, WEOP__ask_stop_type, WEOP__set_stop_type, "WEOP__set_stop_type"},
    {HOST_WIRE_WIRE_POS, WEOP__ask_wire_pos, WEOP__set_wire_pos, "WEOP__set_wire_pos"},
    {HOST_WIRE_CUT_DIRECTION, WEOP__ask_cut_direction, WEOP__set_cut_direction, "WEOP__set_cut_direction"},
};

// Each setting is the object's own: set, journalled with its value, undone with the step.
TEST(WireOperationSettings, EachIsStoredPerObjectJournalledAndUndone)
{
    mtest::Fixture f;
    NCGRP* g = f.geometry("G");
    WEOP* w = f.make_operation<WEOP>("W", g);
    for (const Field& k : kFields) {
        SCOPED_TRACE(k.call);
        EXPECT_EQ(k.ask(w), 0);
        HOST_set_wire_field(w, k.field, 1);
        EXPECT_EQ(k.ask(w), 1);
        // The mark falls after w is set to 1 and before g is touched, so undoing to it must give 1
        // on w and 0 on g.
        UNDO_PYX_mark_t mark = f.mark();
        const std::string value = k.field == HOST_WIRE_NON_TILT_LEADIN ? "false" : "7";
        EXPECT_EQ(mtest::Fixture::journal_of([&] { k.set(g, k.field == HOST_WIRE_NON_TILT_LEADIN ? 0 : 7); }),
                  std::vector<std::string>{std::string(k.call) + "(G, " + value + ")"});
        EXPECT_EQ(k.ask(g), k.field == HOST_WIRE_NON_TILT_LEADIN ? 0 : 7);
        // The flag row turns 2 into true, so the host reads 1; the other rows give 2 back.
        k.set(w, 2);
        EXPECT_EQ(HOST_wire_field(w, k.field), k.field == HOST_WIRE_NON_TILT_LEADIN ? 1 : 2);
        f.undo_to(mark);
        EXPECT_EQ(k.ask(w), 1);
        EXPECT_EQ(k.ask(g), 0);
        EXPECT_EQ(mtest::ErrorNumber([&] { k.ask(nullptr); }), 1630004);
        EXPECT_EQ(mtest::ErrorNumber([&] { k.set(nullptr, 1); }), 1630004);
    }
    // The axis type has no row in the table; g staying at 0 shows that the value belongs to w
    // alone.
    HOST_set_wire_field(w, HOST_WIRE_AXIS_TYPE, 2);
    EXPECT_EQ(WEOP__ask_axis_type(w), 2);
    EXPECT_EQ(WEOP__ask_axis_type(g), 0);
    EXPECT_EQ(mtest::ErrorNumber([&] { HOST_set_wire_field(w, HOST_WIRE_FIELD_COUNT, 1); }), 1630004);
    EXPECT_EQ(mtest::ErrorNumber([&] { HOST_wire_field(nullptr, HOST_WIRE_AXIS_TYPE); }), 1630004);
}

TEST(WireOperationSettings, AsksGoToTheReadTrace)
{
    mtest::Fixture f;
    WEOP* w = f.make_operation<WEOP>("W", f.geometry("G"));
    // Switched on before the reads; the expected entries follow the call order and name the
    // object, not the value read.
    HOST_read_trace_enable(true);
    EXPECT_EQ(mtest::Fixture::journal_of([&] {
                  WEOP__ask_leadin_type(w);
                  WEOP__ask_axis_type(w);
                  WEOP__ask_non_tilt_leadin(w);
              }),
              (std::vector<std::string>{"WEOP__ask_leadin_type(W)", "WEOP__ask_axis_type(W)",
                                        "WEOP__ask_non_tilt_leadin(W)"}));
}

} // namespace
