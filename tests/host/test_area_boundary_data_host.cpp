// Area-milling and boundary drive data: their kinds, the finish pass and stepover number the operation writes
// into them, the area-milling sections and the boundary values a test sets.
#include "corvane/operations.hpp"
#include "hambry/cmem.hpp"
#include "lurrin/point.hpp"
#include "ostrane/section.hpp"
#include "pellarn/scopr.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/dpmam.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using mtest::Fixture;

TEST(AreaBoundaryDataHost, KindsAndWhatNewDataHold)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    SCOPR_change_dpm(s, 100);
    // The number given to SCOPR_change_dpm picks the class of the data: 100 makes DPMAM and 40
    // makes DPMBD. The dynamic_cast gives null for another class, so it checks the kind as well.
    auto* area = dynamic_cast<DPMAM*>(SCOPR_ask_dpm(s));
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(DPMAM_ask_finish_pass(area));
    EXPECT_EQ(DPMAM_ask_section_list(area)->count, 0);

    // The change replaces the data the operation held, so area must not be used from here on.
    SCOPR_change_dpm(s, 40);
    auto* boundary = dynamic_cast<DPMBD*>(SCOPR_ask_dpm(s));
    ASSERT_NE(boundary, nullptr);
    // DPMBD_ask_region_tols fills an array of two that the caller provides. The values 0.1 and 0.2
    // set below differ, so swapped ones would show.
    double tolerances[2];
    DPMBD_ask_region_tols(boundary, tolerances);
    EXPECT_EQ(std::vector<double>(tolerances, tolerances + 2), (std::vector<double>{0.001, 0.001}));
    EXPECT_EQ(DPMBD_ask_side_stock(boundary), 0);
    EXPECT_EQ(DPMBD_ask_scallop_removal(boundary), 0);
    HOST_dpmbd_set_region_tols(boundary, 0.1, 0.2);
    HOST_dpmbd_set_side_stock(boundary, 3);
    HOST_dpmbd_set_scallop_removal(boundary, 2);
    DPMBD_ask_region_tols(boundary, tolerances);
    EXPECT_EQ(std::vector<double>(tolerances, tolerances + 2), (std::vector<double>{0.1, 0.2}));
    EXPECT_EQ(DPMBD_ask_side_stock(boundary), 3);
    EXPECT_EQ(DPMBD_ask_scallop_removal(boundary), 2);

    // The plus turns each lambda into a plain function pointer. Without it every lambda has its
    // own type and the list can't be deduced.
    for (auto call : {+[] { DPMAM_ask_finish_pass(nullptr); }, +[] { DPMAM_ask_section_list(nullptr); },
                      +[] { DPMBD_ask_side_stock(nullptr); }, +[] { DPMBD_ask_scallop_removal(nullptr); }})
        EXPECT_EQ(mtest::ErrorNumber(call), PARAM_ERROR_BAD_ARGUMENT);
}

TEST(AreaBoundaryDataHost, FinishPassAndStepoverNumberAreUndoable)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    // Without data: journalled, nothing changes.
    EXPECT_EQ(Fixture::journal_of([&] {
                  SCOPR_set_finish_pass(s, true);
                  SCOPR_set_stepover_number(s, 3);
              }),
              (std::vector<std::string>{"SCOPR_set_finish_pass(S, true)", "SCOPR_set_stepover_number(S, 3)"}));

    SCOPR_change_dpm(s, 100);
    auto* area = static_cast<DPMAM*>(SCOPR_ask_dpm(s));
    // Set after the data are made, so the undo takes back the two values but leaves the data in
    // place and area valid for the checks after it.
    UNDO_PYX_mark_t mark = f.mark();
    EXPECT_EQ(Fixture::journal_of([&] {
                  SCOPR_set_finish_pass(s, true);
                  // With data present, the stepover number is also written to item 1712 of the
                  // data, which adds a third journal line. The finish pass adds none, so its
                  // change shows only through DPMAM_ask_finish_pass.
                  SCOPR_set_stepover_number(s, 3);
              }),
              (std::vector<std::string>{"SCOPR_set_finish_pass(S, true)", "SCOPR_set_stepover_number(S, 3)",
                                        "set_int(S.dpm, 1712, 3)"}));
    EXPECT_TRUE(DPMAM_ask_finish_pass(area));
    EXPECT_EQ(area->ask_int(1712), 3);
    f.undo_to(mark);
    EXPECT_FALSE(DPMAM_ask_finish_pass(area));
    EXPECT_EQ(area->ask_int(1712), 0);

    // Data of another kind take the stepover number, not the finish pass.
    SCOPR_change_dpm(s, 40);
    // On boundary data this call raises nothing and has no effect to read back; only the 4 set
    // next arrives in item 1712.
    SCOPR_set_finish_pass(s, true);
    SCOPR_set_stepover_number(s, 4);
    EXPECT_EQ(SCOPR_ask_dpm(s)->ask_int(1712), 4);
    // An operation that isn't a SCOPR is refused with an error, unlike a SCOPR without data, which
    // is accepted above.
    OPR* o = f.operation("O", f.group("G2"));
    EXPECT_EQ(mtest::ErrorNumber([&] { SCOPR_set_finish_pass(o, true); }), PARAM_ERROR_BAD_CLASS);
}

TEST(AreaBoundaryDataHost, SectionsGoWithTheData)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    SCOPR_change_dpm(s, 100);
    auto* area = static_cast<DPMAM*>(SCOPR_ask_dpm(s));
    SC_section* section = HOST_create_section({HOST_create_point(1, 0, 0)});
    HOST_dpmam_add_section(area, section->GetObjectTag());
    RING_header_s* list = DPMAM_ask_section_list(area);
    ASSERT_EQ(list->count, 1);
    // The list entry holds the section's tag, not the section, so the two have separate lives.
    EXPECT_EQ(static_cast<CAMGEOM_item_s*>(list->first->data)->entity, section->GetObjectTag());
    EXPECT_NE(APP_DATA__ask_app_data(list->first->app, CUTAPP_KEY), nullptr);
    // The list's memory comes from a pool counted under this name, which lets the test see whether
    // it is released with the data.
    EXPECT_EQ(HOST_cmem_pools_alive("area milling drive data"), 1);
    // Changing to 0 removes the data without putting others in their place. The pool count falls
    // from 1 to 0, so anything taken from the list before must not be used now.
    SCOPR_change_dpm(s, 0);
    EXPECT_EQ(HOST_cmem_pools_alive("area milling drive data"), 0);
    // The section belongs to the part of the test that made it and outlives the data that referred
    // to it.
    EXPECT_NE(TAG_ask_pointer_of_tag(section->GetObjectTag()), nullptr);
}
