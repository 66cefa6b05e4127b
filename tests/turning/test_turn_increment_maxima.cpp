// The maximum a caller sets on the chip-control increment list sizes what its commit writes: one no array item can
// hold is refused before anything is written; a negative or zero one still writes every row.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_TurnRoughVariableIncrementBuilder.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

struct TurnIncrementMaxima : mtest::Fixture {
    NCGRP* g = group("G");
    CUTTER* cutter = tool("T");
    TROPR* op = make_operation<TROPR>("R", g, {.tool = cutter});

    TurnIncrementMaxima()
    {
        const int passes[] = {2, 3, 0};
        const double increments[] = {1.5, 0.5, 0.0};
        op->set_int_array(2857, 3, passes);
        op->set_length_array(2858, 3, increments);
    }
    std::vector<int> Passes()
    {
        std::vector<int> values(static_cast<std::size_t>(op->ask_array_length(2857)));
        if (!values.empty())
            op->ask_int_array(2857, -1, values.data());
        return values;
    }
};

TEST(TurnIncrementMaxima, AHostileMaximumIsRefusedBeforeAnyWrite)
{
    struct Case {
        const char* what;
        int maximum;
        int error;                 // what validation answers and the commit raises, skipped or not
        std::vector<int> written;  // the passes item after a commit that writes
    };
    const Case cases[] = {
        {"INT_MAX", INT_MAX, 580100, {}},
        {"past what an array holds", (1 << 20) + 1, 580100, {}},
        {"-1", -1, 0, {2, 3}},
        {"INT_MIN", INT_MIN, 0, {2, 3}},
        {"0", 0, 0, {2, 3}},
    };
    for (const Case& c : cases) {
        for (bool skip : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (skip ? ", validation skipped" : ""));
            TurnIncrementMaxima f;
            CB::TurnRoughVariableIncrementBuilder* b = CB::TurnRoughVariableIncrementBuilderFactory::Create(f.op);
            ASSERT_EQ(b->GetItemsNumber(), 2);
            b->SetMaxItemsNum(c.maximum);
            EXPECT_EQ(b->validate_nothrow(), c.error);
            b->SetSkipValidationOnCommit(skip);
            const std::vector<std::string> lines = mtest::Fixture::journal_of(
                [&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), c.error); });
            if (c.error) {
                EXPECT_EQ(lines, std::vector<std::string>{});
                EXPECT_EQ(f.Passes(), (std::vector<int>{2, 3, 0}));
            } else {
                EXPECT_EQ(f.Passes(), c.written);
            }
            b->destroy();
        }
    }
}

} // namespace
