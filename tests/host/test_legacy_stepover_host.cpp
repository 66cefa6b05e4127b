// The stepover of planar operations (items 270 to 273) and of surface-contouring drive data: the asks read the
// items, the writes go through them with their journal lines, and are undone with the step.
#include "corvane/operations.hpp"
#include "corvane/planar.hpp"
#include "pellarn/scopr.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/dpm.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using mtest::Fixture;

// Writes the four stepover values through the functions, reads them back both as raw items and
// through the asks, then undoes them. The two ways of reading must agree, because the functions
// keep no copy apart from the items.
TEST(LegacyStepoverHost, PlanarStepoverIsTheOperationsItems)
{
    Fixture f;
    PMOP* p = f.make_operation<PMOP>("P", f.group("G"));
    // The mark comes before the first write, so a single undo takes the four values back together.
    UNDO_PYX_mark_t mark = f.mark();
    std::vector<std::string> lines = Fixture::journal_of(
        [&] {
            PMOP_set_stpfl(p, 2);
            PMOP_set_scalp(p, 0.02);
            PMOP_set_stpper(p, 40);
            PMOP_set_step(p, 1.5);
        },
        Fixture::ShowAccessors{});
    EXPECT_EQ(lines.size(), 4u);
    // The item numbers do not follow the order of the calls: the scallop is 271, the step 272 and
    // the percentage 273. The step is read with ask_length, the scallop and percentage with
    // ask_real.
    EXPECT_EQ(p->ask_int(270), 2);
    EXPECT_DOUBLE_EQ(p->ask_real(271), 0.02);
    EXPECT_DOUBLE_EQ(p->ask_real(273), 40);
    EXPECT_DOUBLE_EQ(p->ask_length(272), 1.5);
    EXPECT_EQ(PMOP_ask_stpfl(p), 2);
    EXPECT_DOUBLE_EQ(PMOP_ask_scalp(p), 0.02);
    EXPECT_DOUBLE_EQ(PMOP_ask_stpper(p), 40);
    EXPECT_DOUBLE_EQ(PMOP_ask_step(p), 1.5);
    f.undo_to(mark);
    EXPECT_EQ(PMOP_ask_stpfl(p), 0);
    EXPECT_DOUBLE_EQ(PMOP_ask_step(p), 0);

    EXPECT_EQ(mtest::ErrorNumber([&] { PMOP_set_step(nullptr, 1); }), PARAM_ERROR_BAD_ARGUMENT);
}

// The same kind of setter, but here the value lands in the DPM that the operation refers to. The
// test covers an operation before it has such data, then the writes and their undo, and last the
// refused arguments.
TEST(LegacyStepoverHost, DriveDataStepoverWrittenThroughTheOperation)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    // Without data: journalled, nothing written.
    EXPECT_EQ(Fixture::journal_of([&] {
                  SCOPR_set_stepover_size(s, 0.5);
                  SCOPR_set_stepover_type(s, 3);
              }),
              (std::vector<std::string>{"SCOPR_set_stepover_size(S, 0.5)", "SCOPR_set_stepover_type(S, 3)"}));

    // The data is made before the mark, so the undo further down takes back the values but not the
    // object, and dpm can still be read afterwards.
    SCOPR_change_dpm(s, 40);
    DPM* dpm = SCOPR_ask_dpm(s);
    UNDO_PYX_mark_t mark = f.mark();
    // Each call leaves two lines, its own first and then the item write on S.dpm that it causes.
    // The pairs also fix the item numbers: the minimum goes to 1707 and the maximum to 1706, and
    // the size is written to 272 with set_real.
    EXPECT_EQ(Fixture::journal_of([&] {
                  SCOPR_set_stepover_type(s, 3);
                  SCOPR_set_stepover_size(s, 0.5);
                  SCOPR_set_stepover_scallop(s, 0.01);
                  SCOPR_set_stepover_percent(s, 30);
                  SCOPR_set_stepover_degree(s, 7.5);
                  SCOPR_set_stepover_min(s, 0.2);
                  SCOPR_set_stepover_max(s, 2);
              }),
              (std::vector<std::string>{
                  "SCOPR_set_stepover_type(S, 3)", "set_int(S.dpm, 270, 3)", "SCOPR_set_stepover_size(S, 0.5)",
                  "set_real(S.dpm, 272, 0.5)", "SCOPR_set_stepover_scallop(S, 0.01)", "set_real(S.dpm, 271, 0.01)",
                  "SCOPR_set_stepover_percent(S, 30)", "set_real(S.dpm, 273, 30)", "SCOPR_set_stepover_degree(S, 7.5)",
                  "set_real(S.dpm, 276, 7.5)", "SCOPR_set_stepover_min(S, 0.2)", "set_real(S.dpm, 1707, 0.2)",
                  "SCOPR_set_stepover_max(S, 2)", "set_real(S.dpm, 1706, 2)"}));
    EXPECT_EQ(DPM_ask_stepover_type(dpm), 3);
    EXPECT_DOUBLE_EQ(DPM_ask_stepover_size(dpm), 0.5);
    EXPECT_DOUBLE_EQ(DPM_ask_stepover_scallop(dpm), 0.01);
    EXPECT_DOUBLE_EQ(DPM_ask_stepover_percent(dpm), 30);
    EXPECT_DOUBLE_EQ(DPM_ask_stepover_degree(dpm), 7.5);
    EXPECT_DOUBLE_EQ(DPM_ask_stepover_min(dpm), 0.2);
    EXPECT_DOUBLE_EQ(DPM_ask_stepover_max(dpm), 2);
    // The operation's own items stay as they were.
    EXPECT_EQ(s->ask_int(270), 0);
    f.undo_to(mark);
    EXPECT_EQ(DPM_ask_stepover_type(dpm), 0);
    EXPECT_DOUBLE_EQ(DPM_ask_stepover_max(dpm), 0);

    OPR* o = f.operation("O", f.group("G2"));
    // The setter accepts a plain operation at compile time and checks the class when it runs,
    // hence BAD_CLASS for an object that exists but is no SCOPR, and BAD_ARGUMENT for a null.
    EXPECT_EQ(mtest::ErrorNumber([&] { SCOPR_set_stepover_min(o, 1); }), PARAM_ERROR_BAD_CLASS);
    EXPECT_EQ(mtest::ErrorNumber([&] { DPM_ask_stepover_size(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
}

// The two asks fill arrays of six whatever number of values the data holds, so a caller must
// provide room for six.
TEST(LegacyStepoverHost, VariableStepoversAndCutPatternOfTheData)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    SCOPR_change_dpm(s, 40);
    DPM* dpm = SCOPR_ask_dpm(s);
    // Filled with 9 so that a slot the ask leaves untouched cannot pass for a written 0.
    double sizes[6] = {9, 9, 9, 9, 9, 9};
    int passes[6] = {9, 9, 9, 9, 9, 9};
    // Nothing held: zeros.
    DPM_ask_stepover_var_sizes(dpm, sizes);
    DPM_ask_stepover_var_numbers(dpm, passes);
    EXPECT_EQ(std::vector<double>(sizes, sizes + 6), std::vector<double>(6, 0.0));
    EXPECT_EQ(std::vector<int>(passes, passes + 6), std::vector<int>(6, 0));
    // Fewer than six: the rest 0; more: the first six.
    const double three[] = {1, 2, 3};
    // One value more than the output can take. The ask has to stop after the sixth, since a
    // seventh would be written past the end of passes.
    const int seven[] = {1, 2, 3, 4, 5, 6, 7};
    dpm->set_real_array(274, 3, three);
    dpm->set_int_array(275, 7, seven);
    DPM_ask_stepover_var_sizes(dpm, sizes);
    DPM_ask_stepover_var_numbers(dpm, passes);
    EXPECT_EQ(std::vector<double>(sizes, sizes + 6), (std::vector<double>{1, 2, 3, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(passes, passes + 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    dpm->set_int(1713, 5);
    EXPECT_EQ(DPM_ask_cut_pattern(dpm), 5);
}
