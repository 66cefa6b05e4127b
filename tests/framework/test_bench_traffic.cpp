// The benchmark's direct edit makes the same calls on the PARAMs as the builder's edit, in the same order.
#include "bench/operation_edit.hpp"
#include "dostrel/journal.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The calls on PARAMs (reads and writes) of two edits in a row over a fresh scene: the first finds
// inherited values and the first channel, the second the values the first made local.
std::vector<Lines> ParamTraffic(void (*edit)(OPR*))
{
    OPR* o = merrow::bench::MakeOperationEditScene().operation;
    HOST_journal_enable(true);
    HOST_read_trace_enable(true);
    std::vector<Lines> rounds;
    for (int round = 0; round < 2; ++round) {
        HOST_journal_clear();
        edit(o);
        Lines lines;
        for (const HOST_JournalEntry& e : HOST_journal())
            if (!e.object.empty())
                lines.push_back(e.Line());
        rounds.push_back(lines);
    }
    HOST_journal_enable(false);
    HOST_read_trace_enable(false);
    HOST_journal_clear();
    return rounds;
}

TEST(BenchTraffic, DirectEditMakesTheBuilderEditsParamCalls)
{
    std::vector<Lines> builder = ParamTraffic([](OPR* o) { merrow::bench::EditThroughBuilder(o); });
    std::vector<Lines> direct = ParamTraffic(merrow::bench::EditDirectly);
    ASSERT_EQ(builder.size(), 2u);
    EXPECT_EQ(direct[0], builder[0]);
    EXPECT_EQ(direct[1], builder[1]);

    // Both branches of the inherited values and of the channel are in it, and so are the groups' reads.
    EXPECT_NE(builder[0], builder[1]);
    auto has = [](const Lines& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(builder[0], "ask_length(WORKPIECE, 5204)"));
    EXPECT_TRUE(has(builder[0], "ask_string(PROGRAM, 2033)"));
    EXPECT_TRUE(has(builder[0], "commit_real(O, 5204, changed, 2.5)"));
    EXPECT_TRUE(has(builder[1], "commit_real(O, 5204, unchanged, 2.5)"));
}

} // namespace
