// The maximum a caller sets on a stepover list sizes what its commit writes: one no array item can hold is
// refused before anything is written, a negative one by the list's own check.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "milling/CamBuilder_StockPerPassBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

struct StepoverMaximaCase {
    const char* what;
    int maximum;
    int validation; // what validation answers
    int skipped;    // what a commit with validation skipped raises; 0: it writes
};

const StepoverMaximaCase kStepoverMaximaCases[] = {
    {"INT_MAX", INT_MAX, 580100, 580100},
    {"past what an array holds", (1 << 20) + 1, 580100, 580100},
    {"-1", -1, 3776501, 580100},
    {"INT_MIN", INT_MIN, 3776501, 580100},
    {"0, with rows", 0, 3776501, 0},
};

struct StepoverMaxima : mtest::Fixture {
    NCGRP* g = group("G");
    WEOP* op = make_operation<WEOP>("W", g);

    StepoverMaxima()
    {
        op->set_length(1000, 10.0);
        HOST_set_wire_passes(op, 2, 1);
        const int passes[] = {1, 2, 0};
        const double distances[] = {0.5, 0.25, 0.0};
        const int intents[] = {0, 0, 0};
        op->set_int_array(275, 3, passes);
        op->set_tool_dep_real_array(1690, 3, distances, intents);
    }
};

// Each list over the same stored rows, under each hostile maximum: validation refuses it, the commit raises and
// writes nothing, and with validation skipped only a maximum of 0 writes (empty items, as the maximum says).
TEST(StepoverListMaxima, AHostileMaximumIsRefusedBeforeAnyWrite)
{
    struct List {
        const char* name;
        std::function<CB::CamCiBaseBuilder*(StepoverMaxima&, int)> make;
    };
    const List lists[] = {
        {"multiple",
         [](StepoverMaxima& f, int maximum) {
             CB::MultipleStepoverBuilder* b = CB::MultipleStepoverBuilderFactory::Create(f.op, 275, 1690);
             EXPECT_EQ(b->GetItemsNumber(), 2);
             b->SetMaximumCount(maximum);
             return b;
         }},
        {"stock per pass",
         [](StepoverMaxima& f, int maximum) {
             CB::StockPerPassBuilder* b = CB::StockPerPassBuilderFactory::Create(f.op, 275, 1690);
             EXPECT_EQ(b->GetStockCount(), 2);
             b->SetMaximumCount(maximum);
             return b;
         }},
    };
    for (const List& list : lists) {
        for (const StepoverMaximaCase& c : kStepoverMaximaCases) {
            SCOPED_TRACE(std::string(list.name) + ", " + c.what);
            StepoverMaxima f;
            CB::CamCiBaseBuilder* b = list.make(f, c.maximum);
            EXPECT_EQ(b->validate_nothrow(), c.validation);
            std::vector<std::string> lines = mtest::Fixture::journal_of(
                [&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), c.validation); });
            EXPECT_EQ(lines, std::vector<std::string>{});

            b->SetSkipValidationOnCommit(true);
            lines = mtest::Fixture::journal_of(
                [&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), c.skipped); });
            if (c.skipped) {
                EXPECT_EQ(lines, std::vector<std::string>{});
                EXPECT_EQ(f.op->ask_array_length(275), 3);
            } else {
                EXPECT_EQ(f.op->ask_array_length(275), 0);
                EXPECT_EQ(f.op->ask_array_length(1690), 0);
            }
            b->destroy();
        }
    }
}

} // namespace
