// Every test starts and ends on a clean host.
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

#include <gtest/gtest.h>

namespace {
class HostReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { reset(); }
    static void reset()
    {
        // The dead-tag switch stays off: tests store made-up tags on purpose, and the random program, which writes
        // its scenes apart from its builders' calls, turns it on for those.
        HOST_reset();
        HOST_journal_enable(false);
        HOST_read_trace_enable(false);
        HOST_journal_clear();
        HOST_clear_reports();
        MACH__checking_level = 0;
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new HostReset);
    return true;
}();
} // namespace
