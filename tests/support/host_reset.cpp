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
        // The reset turns the dead-tag check on: a test that stores made-up tags on purpose turns it off itself.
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
