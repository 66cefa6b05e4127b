// The contouring services behind the cut parameters: values in items of the operation, cleanup flags and edited
// geometry kept beside it and undone with the step, and the operations they refuse.
#include "corvane/operations.hpp"
#include "pellarn/scopr_cut.hpp"
#include "pellarn/scopr_geometry.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using mtest::Fixture;

// Checks two ways of keeping contouring values. Cut parameters land in numbered items of the
// operation, so the journal shows plain set_int and set_real calls, and the getters also see what
// was written straight into an item. Cleanup flags and edited-geometry marks are journalled under
// their own function names instead and return to false or 0 on undo. Null and operations of
// another class raise, each with its own number.
TEST(ScoprCutHost, ValuesAreTheOperationsItems)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    EXPECT_EQ(Fixture::journal_of([&] {
                  SCOPR_set_updown_option(s, 1);
                  // A bool takes the same path as the integer options: true is recorded as set_int
                  // with 1.
                  SCOPR_set_convex_extend(s, true);
                  SCOPR_set_edge_trace(s, true);
                  SCOPR_set_multiple_cut_type(s, 1);
                  SCOPR_set_trim_stock(s, 0.5);
              }),
              (std::vector<std::string>{"set_int(S, 403, 1)", "set_int(S, 361, 1)", "set_int(S, 400, 1)",
                                        "set_int(S, 407, 1)", "set_real(S, 331, 0.5)"}));
    EXPECT_EQ(SCOPR_ask_updown_option(s), 1);
    EXPECT_TRUE(SCOPR_ask_convex_extend(s));
    EXPECT_TRUE(SCOPR_ask_edge_trace(s));
    EXPECT_EQ(SCOPR_ask_multiple_cut_type(s), 1);
    EXPECT_EQ(SCOPR_ask_trim_stock(s), 0.5);
    const double tolerances[2] = {0.01, 0.02};
    // One item of two reals holds both tolerances: element 0 (0.01) answers ask_trim_intol and
    // element 1 (0.02) answers ask_trim_outol.
    s->set_2d(37, tolerances);
    // Written without a SCOPR_ setter, so the getters are checked against the items and not
    // against their own setters.
    s->set_real(265, 1.5);
    s->set_int(373, 10);
    EXPECT_EQ(SCOPR_ask_trim_intol(s), 0.01);
    EXPECT_EQ(SCOPR_ask_trim_outol(s), 0.02);
    EXPECT_EQ(SCOPR_ask_part_stock(s), 1.5);
    EXPECT_EQ(SCOPR_ask_method(s), 10);
}

TEST(ScoprCutHost, FlagsBesideTheOperationAreUndone)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    EXPECT_FALSE(SCOPR_ask_cleanup_extra_cross(s));
    EXPECT_FALSE(SCOPR_ask_cleanup_auto_save(s));
    EXPECT_EQ(SCOPR_ask_geom_is_edited(s, 351), 0);
    // Set before all three setters, so one undo has to take back both flags and the edited mark of
    // geometry 351.
    UNDO_PYX_mark_t mark = f.mark();
    EXPECT_EQ(Fixture::journal_of([&] {
                  SCOPR_set_cleanup_extra_cross(s, true);
                  SCOPR_set_cleanup_auto_save(s, true);
                  SCOPR_set_geom_is_edited(s, 351, 1);
              }),
              (std::vector<std::string>{"SCOPR_set_cleanup_extra_cross(S, true)", "SCOPR_set_cleanup_auto_save(S, true)",
                                        "SCOPR_set_geom_is_edited(S, 351, 1)"}));
    EXPECT_TRUE(SCOPR_ask_cleanup_extra_cross(s));
    EXPECT_TRUE(SCOPR_ask_cleanup_auto_save(s));
    EXPECT_EQ(SCOPR_ask_geom_is_edited(s, 351), 1);
    f.undo_to(mark);
    EXPECT_FALSE(SCOPR_ask_cleanup_extra_cross(s));
    EXPECT_FALSE(SCOPR_ask_cleanup_auto_save(s));
    EXPECT_EQ(SCOPR_ask_geom_is_edited(s, 351), 0);
}

TEST(ScoprCutHost, RefusesWhatIsNoContouringOperation)
{
    Fixture f;
    // A valid operation of the wrong class, which has to raise BAD_CLASS, where null raises
    // BAD_ARGUMENT.
    OPR* o = f.operation("O", f.group("G"));
    EXPECT_EQ(mtest::Raised([&] { SCOPR_ask_updown_option(nullptr); }).Number(), PARAM_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(mtest::Raised([&] { SCOPR_set_trim_stock(o, 1); }).Number(), PARAM_ERROR_BAD_CLASS);
    EXPECT_EQ(mtest::Raised([&] { SCOPR_set_geom_is_edited(o, 351, 1); }).Number(), PARAM_ERROR_BAD_CLASS);
    EXPECT_EQ(mtest::Raised([&] { SCOPR_set_cleanup_auto_save(o, true); }).Number(), PARAM_ERROR_BAD_CLASS);
}
