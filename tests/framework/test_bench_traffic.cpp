// The benchmarks' direct edits make the same calls on the PARAMs as the builders' edits, in the same order.
#include "bench/operation_edit.hpp"
#include "bench/value_edit.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"
#include "dostrel/undo_log.hpp"
#include "fendrel/undo.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The journal's lines on PARAMs, and clears it.
Lines TakeParamLines()
{
    Lines lines;
    for (const HOST_JournalEntry& e : HOST_journal())
        if (!e.object.empty())
            lines.push_back(e.Line());
    HOST_journal_clear();
    return lines;
}

bool Has(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The undo marks an edit set, and whether one is left after it: a commit runs under a mark of its own, which the
// direct edit takes as well.
std::string MarksOf(long before)
{
    return "marks set " + std::to_string(HOST_undo_marks_set() - before) +
           (VORN::OM::UndoActive() ? ", one left" : ", none left");
}

// The calls on PARAMs (reads and writes) of two edits in a row over a fresh scene: the first finds
// inherited values and the first channel, the second the values the first made local; then the marks each set.
[[maybe_unused]] std::vector<Lines> ParamTraffic(void (*edit)(OPR*))
{
    OPR* o = merrow::bench::MakeOperationEditScene().operation;
    HOST_journal_enable(true);
    HOST_read_trace_enable(true);
    std::vector<Lines> rounds;
    HOST_journal_clear();
    for (int round = 0; round < 2; ++round) {
        const long marks = HOST_undo_marks_set();
        edit(o);
        rounds.push_back(TakeParamLines());
        rounds.back().push_back(MarksOf(marks));
    }
    HOST_journal_enable(false);
    HOST_read_trace_enable(false);
    HOST_journal_clear();
    return rounds;
}

#if !MERROW_OLDER_BUILD // The direct edit mirrors the current operation base (display options, motion output item).
TEST(BenchTraffic, DirectEditMakesTheBuilderEditsParamCalls)
{
    std::vector<Lines> builder = ParamTraffic([](OPR* o) { merrow::bench::EditThroughBuilder(o); });
    std::vector<Lines> direct = ParamTraffic(merrow::bench::EditDirectly);
    ASSERT_EQ(builder.size(), 2u);
    EXPECT_EQ(direct[0], builder[0]);
    EXPECT_EQ(direct[1], builder[1]);

    // Both branches of the inherited values and of the channel are in it, and so are the groups' reads.
    EXPECT_NE(builder[0], builder[1]);
    EXPECT_TRUE(Has(builder[0], "ask_length(WORKPIECE, 5204)"));
    EXPECT_TRUE(Has(builder[0], "ask_string(PROGRAM, 2033)"));
    EXPECT_TRUE(Has(builder[0], "commit_real(O, 5204, changed, 2.5)"));
    EXPECT_TRUE(Has(builder[1], "commit_real(O, 5204, unchanged, 2.5)"));
    // The tool-change page: switches without a value first, then switches of the operation's own.
    EXPECT_TRUE(Has(builder[0], "ask_machining_mode(O)"));
    EXPECT_TRUE(Has(builder[0], "set_int(O, 1159, 0)"));
    EXPECT_FALSE(Has(builder[0], "ask_int(O, 1159)"));
    EXPECT_TRUE(Has(builder[1], "ask_int(O, 1159)"));
    // One mark for the commit, gone after it.
    EXPECT_EQ(builder[0].back(), "marks set 1, none left");
}
#endif

// The value-builder benchmark's edits under a mark, each edit's calls apart; the undo to the mark
// brings the operation back to inheriting both items.
std::vector<Lines> ValueEditTraffic(void (*edit)(const merrow::bench::ValueEditScene&, int))
{
    using namespace merrow::bench;
    const ValueEditScene s = MakeValueEditScene();
    int status = 0;
    const UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "edit", &status);
    HOST_journal_enable(true);
    HOST_read_trace_enable(true);
    HOST_journal_clear();
    std::vector<Lines> edits;
    for (int k = 0; k < 8; ++k) {
        const long marks = HOST_undo_marks_set();
        edit(s, k);
        edits.push_back(TakeParamLines());
        edits.back().push_back(MarksOf(marks));
    }
    HOST_journal_enable(false);
    HOST_read_trace_enable(false);
    UNDO_PYX_undo_to_mark(mark, nullptr);
    EXPECT_FALSE(s.operation->has_local_value(kValueEditLength));
    EXPECT_FALSE(s.operation->has_local_value(kValueEditInt));
    EXPECT_TRUE(s.length->IsInherited());
    EXPECT_TRUE(s.mode->IsInherited());
    return edits;
}

TEST(BenchTraffic, DirectValueEditsMakeTheValueBuildersParamCalls)
{
    std::vector<Lines> builder = ValueEditTraffic(merrow::bench::EditThroughBuilders);
    std::vector<Lines> direct = ValueEditTraffic(merrow::bench::EditValuesDirectly);
    ASSERT_EQ(builder.size(), 8u);
    for (std::size_t k = 0; k < builder.size(); ++k)
        EXPECT_EQ(direct[k], builder[k]) << "edit " << k;

    // Both items, changed and unchanged values.
    // Each commit under a mark of its own within the caller's, which stays.
    EXPECT_EQ(builder[0],
              (Lines{"ask_length_stored(O, 5204)", "commit_real(O, 5204, changed, 1)", "marks set 1, one left"}));
    EXPECT_EQ(builder[1],
              (Lines{"ask_int_stored(O, 7385)", "commit_int(O, 7385, changed, 1)", "marks set 1, one left"}));
    EXPECT_TRUE(Has(builder[6], "commit_real(O, 5204, unchanged, 3)"));
    EXPECT_TRUE(Has(builder[7], "commit_int(O, 7385, unchanged, 5)"));
}

} // namespace
