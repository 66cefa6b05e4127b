// Hostile numbers: a NaN never passes a range check, nor an infinity one with finite ends; each gets the
// number of the check it fails.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_FeedsOptimizationData.hpp"
#include "milling/CamBuilder_FinishPassesBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_SmallAreaBuilder.hpp"
#include "support/fixtures.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// A comparison with NaN is false, so a check of the form "below minimum or above maximum" lets it
// through. A range check has to be written so that failing to be inside is the error.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Built anew for each case, so settings of one case cannot reach the next. The fixture comes first
// because the group and the operation are made from it.
struct Op {
    Fixture f;
    NCGRP* g = f.group("G");
    PMOP* o = f.make_operation<PMOP>("O", g);
};

// Feed optimisation with valid settings, its percent limits as given.
int HostileNumbersFeeds(Op& t, double stepover, double lower, double upper)
{
    // The settings not passed in are fixed at valid values, so the number returned belongs to the
    // one that the case spoils.
    CB::FeedsOptimizationData* d = CB::FeedsOptimizationDataFactory::Create(t.o);
    d->SetNominalStepover(stepover);
    d->SetNominalDepthPerCut(1);
    d->SetLengthInterval(1);
    d->SetFeedRateRange(static_cast<CB::JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type>(0));
    d->SetPercentLowerLimit(lower);
    d->SetPercentUpperLimit(upper);
    return d->Validate();
}

// A milling stepover of the given type: distance (1), or averages between minimum and maximum (8).
int HostileNumbersStepover(Op& t, int type, double distance, double minimum, double maximum)
{
    const double average[2] = {1.0, 2.0};
    // Stored in the operation before the builder is created from it.
    t.o->set_2d(323, average);
    CB::MillingStepoverBuilder* s = CB::MillingStepoverBuilderFactory::Create(t.o);
    // The type decides which values are checked, so a case spoils only a value that its own type
    // uses; with type 8 the distance stays at 1.
    s->SetStepoverType(static_cast<CB::JA_STEPOVER_BUILDER_stepover_types>(type));
    s->GetDistanceBuilder()->SetValue(distance);
    s->SetMinimumAverage(minimum);
    s->SetMaximumAverage(maximum);
    return s->validate_nothrow();
}

// Corner loops on, with a maximum corner angle.
int CornerLoops(Op& t, double maximum)
{
    t.o->set_int(207, 0);
    CB::CornerControlBuilder* b = CB::CornerControlBuilderFactory::Create(t.o, nullptr);
    b->SetCornerLoopsStatus(1);
    b->GetCornerMaxAngleBuilder()->SetValue(maximum);
    return b->validate_nothrow();
}

// The valid rows return 0 with the same helpers, which proves that the codes of the other rows
// come from the bad number and not from the setup. The corner angle rows show two separate checks:
// NaN and negative infinity fail the lower one with 3775228, positive infinity the upper one with
// 3775229.
TEST(HostileMilling, NaNAndInfinitiesFailTheirOwnCheck)
{
    struct Case {
        const char* what;
        std::function<int(Op&)> run;
        int code;
    } cases[] = {
        {"feeds: nominal stepover NaN", [](Op& t) { return HostileNumbersFeeds(t, kNaN, 50, 150); }, 3777601},
        {"feeds: lower percent NaN", [](Op& t) { return HostileNumbersFeeds(t, 1, kNaN, 150); }, 3777609},
        {"feeds: upper percent NaN", [](Op& t) { return HostileNumbersFeeds(t, 1, 50, kNaN); }, 3777609},
        {"feeds: valid", [](Op& t) { return HostileNumbersFeeds(t, 1, 50, 150); }, 0},
        {"stepover distance NaN", [](Op& t) { return HostileNumbersStepover(t, 1, kNaN, 1, 2); }, 3776509},
        {"stepover average minimum NaN", [](Op& t) { return HostileNumbersStepover(t, 8, 1, kNaN, 2); }, 3776505},
        {"stepover average maximum NaN", [](Op& t) { return HostileNumbersStepover(t, 8, 1, 1, kNaN); }, 3776506},
        {"stepover average valid", [](Op& t) { return HostileNumbersStepover(t, 8, 1, 1, 2); }, 0},
        {"small area size NaN",
         [](Op& t) {
             CB::SmallAreaBuilder* s = CB::SmallAreaBuilderFactory::Create(t.o);
             s->GetAreaSize()->SetValue(kNaN);
             // The size is spoiled first and the small area handling switched on afterwards; the
             // NaN must be found when validating, whatever the order of the setters.
             s->SetSmallAreaStatus(CB::JA_SMALL_AREA_AVOIDANCE_status_types_on);
             return s->validate_nothrow();
         },
         3775059},
        {"finish pass stepover NaN",
         [](Op& t) {
             CB::FinishPassesBuilder* p = CB::FinishPassesBuilderFactory::Create(t.o);
             // More than one finish pass is asked for, so that the stepover between passes has a
             // use.
             p->SetNumberOfFinishPasses(2);
             p->GetFinishStepoverBuilder()->SetValue(kNaN);
             return p->validate_nothrow();
         },
         3775058},
        {"corner maximum angle NaN", [](Op& t) { return CornerLoops(t, kNaN); }, 3775228},
        {"corner maximum angle +inf", [](Op& t) { return CornerLoops(t, kInf); }, 3775229},
        {"corner maximum angle -inf", [](Op& t) { return CornerLoops(t, -kInf); }, 3775228},
        {"corner maximum angle 90", [](Op& t) { return CornerLoops(t, 90); }, 0},
    };
    for (const Case& c : cases) {
        Op t;
        EXPECT_EQ(c.run(t), c.code) << c.what;
        HOST_reset();
    }
}

} // namespace
