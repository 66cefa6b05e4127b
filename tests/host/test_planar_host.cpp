// The settings the core keeps on a planar-type operation beside its items, and what it is told of geometry
// changes.
#include "corvane/cutter.hpp"
#include "corvane/planar.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using mtest::Fixture;

// Two operations share a group, so that a write on one can be seen not to reach the other, while a
// single undo covers both.
TEST(PlanarSettings, KeptPerOperationUndoneWithTheStepAndJournalled)
{
    Fixture f;
    NCGRP* g = f.group("G");
    PMOP* p = f.make_operation<PMOP>("P", g);
    PMOP* q = f.make_operation<PMOP>("Q", g);
    // A setting that was not written reads as 0, for the integer and the double kind alike.
    EXPECT_EQ(PMOP_ask_cutord(p), 0);
    EXPECT_EQ(PMOP_ask_ctpdtl(p), 0.0);

    // The mark comes before the first write, so undoing to it must bring back the zeros read
    // above.
    auto mark = f.mark();
    Fixture::start_journal();
    PMOP_set_cutord(p, 2);
    PMOP_set_extedg(p, 1);
    PMOP_set_defer_cutting_status(p, 3);
    PMOP_set_gbuff_region_crossing(p, 1);
    PMOP_set_ctpdtl(p, 0.125);
    PMOP_set_ctpatl(p, 2.5);
    EXPECT_EQ(Fixture::journal_lines(),
              (std::vector<std::string>{"PMOP_set_cutord(P, 2)", "PMOP_set_extedg(P, 1)",
                                        "PMOP_set_defer_cutting_status(P, 3)",
                                        "PMOP_set_gbuff_region_crossing(P, 1)", "PMOP_set_ctpdtl(P, 0.125)",
                                        "PMOP_set_ctpatl(P, 2.5)"}));
    EXPECT_EQ(PMOP_ask_cutord(p), 2);
    EXPECT_EQ(PMOP_ask_extedg(p), 1);
    EXPECT_EQ(PMOP_ask_defer_cutting_status(p), 3);
    EXPECT_EQ(PMOP_ask_gbuff_region_crossing(p), 1);
    EXPECT_EQ(PMOP_ask_ctpdtl(p), 0.125);
    EXPECT_EQ(PMOP_ask_ctpatl(p), 2.5);
    // Q is still 0 after six writes on P: the settings belong to the operation and not to the
    // group both are in.
    EXPECT_EQ(PMOP_ask_cutord(q), 0);

    // Q is written after the mark as well, so the undo has to take back the settings of both
    // operations in one step.
    PMOP_set_cutord(q, 4);
    f.undo_to(mark);
    EXPECT_EQ(PMOP_ask_cutord(p), 0);
    EXPECT_EQ(PMOP_ask_ctpatl(p), 0.0);
    EXPECT_EQ(PMOP_ask_cutord(q), 0);

    // The undo left 0, so a new value is stored to give the reset something to forget. A new
    // operation is read afterwards, as P's pointer dates from before the reset.
    PMOP_set_cutord(p, 5);
    HOST_reset();
    Fixture after;
    PMOP* r = after.make_operation<PMOP>("R", after.group("G"));
    EXPECT_EQ(PMOP_ask_cutord(r), 0);
}

TEST(PlanarSettings, CutBetweenMethodIsItsItemAndTheTraverseSwitchATestsAnswer)
{
    Fixture f;
    PMOP* p = f.make_operation<PMOP>("P", f.group("G"));
    // The value is written through the item and read by the PMOP function, which shows that the
    // method has no second copy beside item 5721.
    p->set_int(5721, 3);
    EXPECT_EQ(PMOP_ask_cut_between_method(p), 3);
    EXPECT_FALSE(PMOPAllowMaxTravDistBtwRoughRegions(p));
    // The answer is false until the host sets it for this operation.
    HOST_set_allow_max_trav_dist_btw_rough_regions(p, true);
    EXPECT_TRUE(PMOPAllowMaxTravDistBtwRoughRegions(p));

    // With the read trace on, the ask leaves a line between none and the two notifications, so the
    // journal shows all three calls in order.
    HOST_read_trace_enable(true);
    Fixture::start_journal();
    PMOP_ask_extedg(p);
    PMOP_set_feature_changed(p);
    PMOP_notify_geom_change_of_type(p, 3008);
    EXPECT_EQ(Fixture::journal_lines(), (std::vector<std::string>{"PMOP_ask_extedg(P)", "PMOP_set_feature_changed(P)",
                                                                   "PMOP_notify_geom_change_of_type(P, 3008)"}));
}

TEST(PlanarSettings, ProfilePassStockAndUncutBoundariesAreSettingsToo)
{
    Fixture f;
    PMOP* p = f.make_operation<PMOP>("P", f.group("G"));
    EXPECT_EQ(PMOP_ask_fnpas(p), 0);
    EXPECT_EQ(PMOP_ask_finish_stock(p), 0.0);
    EXPECT_EQ(PMOP_ask_output_uncut_bnd(p), 0);
    // All three settings are still 0 at the mark, which is what the reads after the undo expect.
    auto mark = f.mark();
    Fixture::start_journal();
    PMOP_set_fnpas(p, 2);
    PMOP_set_finish_stock(p, 0.5);
    PMOP_set_output_uncut_bnd(p, 1);
    EXPECT_EQ(Fixture::journal_lines(),
              (std::vector<std::string>{"PMOP_set_fnpas(P, 2)", "PMOP_set_finish_stock(P, 0.5)",
                                        "PMOP_set_output_uncut_bnd(P, 1)"}));
    EXPECT_EQ(PMOP_ask_fnpas(p), 2);
    EXPECT_EQ(PMOP_ask_finish_stock(p), 0.5);
    EXPECT_EQ(PMOP_ask_output_uncut_bnd(p), 1);
    f.undo_to(mark);
    EXPECT_EQ(PMOP_ask_fnpas(p), 0);
    EXPECT_EQ(PMOP_ask_finish_stock(p), 0.0);
    EXPECT_EQ(PMOP_ask_output_uncut_bnd(p), 0);
}

TEST(TrackingPoints, GiveTheirTagsDiametersAndAnswersAndToolsTheirTypes)
{
    Fixture f;
    CUTTER* tool = f.tool("T1");
    TRACKPOINT* a = HOST_add_tracking_point(tool, "TP_A");
    TRACKPOINT* b = HOST_add_tracking_point(tool, "TP_B");
    // Only the second point gets a diameter and answers, so the first one shows the defaults.
    HOST_set_tracking_point_diameter(b, 6.5);
    // The three numbers are the z offset, adjust register and cutcom register answers, in that
    // order.
    HOST_set_tracking_point_answers(b, 1, 0, 3);
    EXPECT_EQ(a->ask_diameter(), 0.0);
    EXPECT_EQ(a->ask_z_offset_status() + a->ask_adjust_register_status() + a->ask_cutcom_register_status(), 0);
    EXPECT_EQ(b->ask_z_offset_status(), 1);
    EXPECT_EQ(b->ask_adjust_register_status(), 0);
    EXPECT_EQ(b->ask_cutcom_register_status(), 3);

    tag_t tags[2] = {};
    // The caller supplies the name buffers, one per tracking point, and the other arrays need a
    // slot per point as well; the tool has two points here.
    char first[CUTTER_TRACKPOINT_NAME_BUFSIZE] = "", second[CUTTER_TRACKPOINT_NAME_BUFSIZE] = "";
    char* names[] = {first, second};
    // Starting from 7 shows that a point without a diameter has 0 written for it and is not
    // skipped.
    double diameters[2] = {7, 7};
    // Entries come in the order the points were added. The null last argument is accepted, and the
    // other arrays are filled all the same.
    CUTTER_ask_mill_trackpoint_data(tool, tags, names, diameters, nullptr);
    EXPECT_EQ(tags[0], a->GetObjectTag());
    EXPECT_EQ(tags[1], b->GetObjectTag());
    EXPECT_STREQ(second, "TP_B");
    EXPECT_EQ(diameters[0], 0.0);
    EXPECT_EQ(diameters[1], 6.5);

    EXPECT_EQ(CUTTER_ask_type(tool), 0);
    EXPECT_EQ(CUTTER_ask_subtype(tool), 0);
    // The type comes first and the subtype second; both were 0 until this call.
    HOST_set_tool_type(tool, 1, 5);
    EXPECT_EQ(CUTTER_ask_type(tool), 1);
    EXPECT_EQ(CUTTER_ask_subtype(tool), 5);
    EXPECT_EQ(mtest::ErrorNumber([] { CUTTER_ask_subtype(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
}

// A null operation is refused by reads, writes and notifications alike, for integer and double
// settings, with the same error number.
TEST(PlanarSettings, NoOperationRaises)
{
    EXPECT_EQ(mtest::ErrorNumber([] { PMOP_ask_cutord(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(mtest::ErrorNumber([] { PMOP_set_ctpdtl(nullptr, 1.0); }), PARAM_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(mtest::ErrorNumber([] { PMOP_notify_geom_change_of_type(nullptr, 3000); }), PARAM_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(mtest::ErrorNumber([] { PMOP_ask_fnpas(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
}

} // namespace
