// A thread-turning commit over an operation whose engage and retract vectors hold fewer than two entries:
// the vectors go out whole, the entries held kept and the missing ones zero.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "support/fixtures.hpp"
#include "wendal/eq.hpp"
#include "turning/CamBuilder_ThreadTurningBuilder.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The tests run on plain TTDOPR operations made in one group, so an item that a row does not set
// has no value stored on the operation itself.
struct ThreadMovesFreshCommit : ::testing::Test {
    mtest::Fixture f;
    NCGRP* g = f.group("G");

    ThreadMovesFreshCommit() { HOST_set_length_tolerance(0.001); }
    // The length is asked first because it sizes the buffer that the read fills. An item of length
    // 0 skips the read and comes back as an empty vector, which would fail against the two entries
    // expected below.
    static std::vector<double> Stored(const PARAM* op, int item)
    {
        std::vector<double> v(static_cast<std::size_t>(op->ask_array_length(item)));
        if (!v.empty())
            op->ask_length_array(item, -1, v.data());
        return v;
    }
};

TEST_F(ThreadMovesFreshCommit, ShortVectorsAreWrittenWithTwoEntries)
{
    const struct {
        const char* name;
        std::vector<double> engage, retract;
    } rows[] = {
        {"T1", {}, {}},
        {"T2", {0.5}, {}},
        {"T3", {}, {-0.25}},
    };
    for (const auto& r : rows) {
        TTDOPR* op = f.make_operation<TTDOPR>(r.name, g);
        if (!r.engage.empty())
            op->set_length_array(3375, static_cast<int>(r.engage.size()), r.engage.data());
        if (!r.retract.empty())
            op->set_length_array(3380, static_cast<int>(r.retract.size()), r.retract.data());
        VORN::CamBuilder::ThreadTurningBuilder* b = VORN::CamBuilder::ThreadTurningBuilderFactory::Create(op);
        // The operation holds none of the other thread values, so the checks are switched off and
        // the test sees just what the commit writes.
        b->SetSkipValidationOnCommit(true);
        EXPECT_EQ(b->commit(), op->ask_object_tag()) << r.name;
        // T2 held one engage entry, so {0.5} must come back as {0.5, 0.0}; T1 and T3 held none and
        // give {0.0, 0.0}.
        EXPECT_EQ(Stored(op, 3375), (std::vector<double>{r.engage.empty() ? 0.0 : r.engage[0], 0.0})) << r.name;
        EXPECT_EQ(Stored(op, 3380), (std::vector<double>{r.retract.empty() ? 0.0 : r.retract[0], 0.0})) << r.name;
        b->destroy();
    }
}

} // namespace
