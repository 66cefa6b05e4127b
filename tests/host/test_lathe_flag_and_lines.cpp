// The stand-in's select-tool flag of lathe machine-control operations and its lines in a turning frame.
#include "corvane/lathe_control.hpp"
#include "corvane/milling.hpp"
#include "corvane/operations.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/line.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using mtest::Fixture;

// The default, the write, the journal line and the undo are checked in that order, so the undo has
// a non-zero value to take back.
TEST(LatheToolFlag, IsKeptPerOperationJournalledAndUndone)
{
    Fixture f;
    NCGRP* g = f.group("G");
    LMCOP* lathe = f.make_operation<LMCOP>("L", g);
    MMCOP* mill = f.make_operation<MMCOP>("M", g);
    EXPECT_EQ(LMCOP_ask_tool_flag(lathe), 0);
    const UNDO_PYX_mark_t mark = f.mark();
    // journal_of runs the lambda and returns the lines recorded meanwhile. Comparing the whole
    // vector also rules out a second line for the same write.
    const std::vector<std::string> lines = Fixture::journal_of([&] { LMCOP_set_tool_flag(lathe, 2); });
    EXPECT_EQ(lines, std::vector<std::string>{"LMCOP_set_tool_flag(L, 2)"});
    EXPECT_EQ(LMCOP_ask_tool_flag(lathe), 2);
    // The milling operation sits in the same group and was never written, so a 0 here shows that
    // the flag is not shared between the two operations.
    EXPECT_EQ(MMCOP_ask_tool_flag(mill), 0);
    f.undo_to(mark);
    EXPECT_EQ(LMCOP_ask_tool_flag(lathe), 0);
    EXPECT_EQ(mtest::ErrorNumber([] { LMCOP_ask_tool_flag(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(mtest::ErrorNumber([] { LMCOP_set_tool_flag(nullptr, 1); }), PARAM_ERROR_BAD_ARGUMENT);
}

TEST(TurnLineCoordinates, AreTheEndsInTheFrame)
{
    Fixture f;
    const double start[3] = {1, 2, 3};
    const double end[3] = {4, 6, 8};
    const tag_t line = HOST_create_line(start, end);
    // The rows of the matrix are the frame's axes: X is (0, 1, 0) and Y is (-1, 0, 0), with the
    // origin at (1, 1, 0). The start less the origin is (0, 1, 3), giving (1, 0) along X and Y.
    // The end less the origin is (3, 5, 8), giving (5, -3). The Z part is dropped.
    CSYS_s csys = {{1, 1, 0}, {0, 1, 0, -1, 0, 0, 0, 0, 1}};
    double first[2];
    double second[2];
    TURN_ask_coordinates_of_line(line, &csys, first, second);
    EXPECT_DOUBLE_EQ(first[0], 1);
    EXPECT_DOUBLE_EQ(first[1], 0);
    EXPECT_DOUBLE_EQ(second[0], 5);
    EXPECT_DOUBLE_EQ(second[1], -3);
    EXPECT_EQ(mtest::ErrorNumber([&] { TURN_ask_coordinates_of_line(line, nullptr, first, second); }),
              PARAM_ERROR_BAD_ARGUMENT);
    const tag_t point = HOST_create_point(0, 0, 0);
    // A valid tag of the wrong kind of object gets a different error number from the null frame
    // above.
    EXPECT_EQ(mtest::ErrorNumber([&] { TURN_ask_coordinates_of_line(point, &csys, first, second); }), 580106);
}

} // namespace
