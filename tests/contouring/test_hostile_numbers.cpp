// Hostile numbers: a NaN never passes a range check, nor an infinity one with finite ends; each gets the
// number of the check it fails.
#include "contouring/CamBuilder_ScopStepoverBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisVariable.hpp"
#include "corvane/operations.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "support/fixtures.hpp"
#include "contouring/support.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// Every ordered comparison with NaN is false, so a check that refuses on "below low or above high"
// lets it through. Only a check that demands a true comparison to accept will stop it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// An optimised variable axis: heel clearance, maximum lead (checked when flagged), lead (checked when
// flagged) and tilt.
struct Optimised {
    // These defaults pass validation, as the first case shows, so a case that changes one number
    // is refused for that number alone.
    double heel = 1, maxLead = 10, lead = 5, tilt = 0;
    // Off by default, which leaves the matching angle unchecked. The lead cases therefore turn on
    // their own flag along with the bad value.
    bool maxFlag = false, nominalFlag = false;
};

// Returns the validation number without committing, so the hostile value never reaches the
// operation.
int HostileNumbersAxis(Fixture& f, const Optimised& o)
{
    CB::ToolAxisVariable* b = CB::ToolAxisVariableFactory::Create(ctest::Contouring(f, 0));
    b->SetToolAxisType(static_cast<CB::JA_TOOL_AXIS_VARIABLE_types>(13));
    b->SetMinimumHeelClearanceDistance(o.heel);
    b->SetMaximumLeadAngleType(o.maxFlag);
    b->SetNominalLeadAngleType(o.nominalFlag);
    b->SetMaximumLeadAngle(o.maxLead);
    b->SetLeadAngle(o.lead);
    b->SetTiltAngle(o.tilt);
    b->SetApplySmoothing(false);
    return b->validate_nothrow();
}

// A variable-average stepover of the surface-area drive between minimum and maximum.
int Average(Fixture& f, double minimum, double maximum)
{
    CB::ScopStepoverBuilder* b = CB::ScopStepoverBuilderFactory::Create(ctest::Contouring(f, 40));
    b->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_variable_average);
    // The limits live in two sub-builders, yet the stepover builder's own validation answers for
    // both: 3776505 for a NaN minimum, 3776506 for a NaN maximum. Equal limits, 0.5 and 0.5, are
    // accepted.
    b->GetMinimumAverageBuilder()->SetValue(minimum);
    b->GetMaximumAverageBuilder()->SetValue(maximum);
    return b->validate_nothrow();
}

TEST(HostileContouring, NaNAndInfinitiesFailTheirOwnCheck)
{
    struct Case {
        const char* what;
        // Takes the fixture as an argument so that each builder is made inside the loop's fresh
        // one, not while the table is built.
        std::function<int(Fixture&)> run;
        // Zero means accepted. An infinite heel clearance expects 0 because that check has no
        // finite upper end, while an infinite maximum lead expects 3775810.
        int code;
    } cases[] = {
        {"axis as it is", [](Fixture& f) { return HostileNumbersAxis(f, {}); }, 0},
        {"heel clearance NaN", [](Fixture& f) { return HostileNumbersAxis(f, {.heel = kNaN}); }, 3775809},
        {"heel clearance +inf", [](Fixture& f) { return HostileNumbersAxis(f, {.heel = kInf}); }, 0},
        {"maximum lead NaN", [](Fixture& f) { return HostileNumbersAxis(f, {.maxLead = kNaN, .maxFlag = true}); }, 3775810},
        {"maximum lead +inf", [](Fixture& f) { return HostileNumbersAxis(f, {.maxLead = kInf, .maxFlag = true}); }, 3775810},
        {"nominal lead NaN", [](Fixture& f) { return HostileNumbersAxis(f, {.lead = kNaN, .nominalFlag = true}); }, 3775811},
        {"tilt NaN", [](Fixture& f) { return HostileNumbersAxis(f, {.tilt = kNaN}); }, 3775812},
        {"tilt -inf", [](Fixture& f) { return HostileNumbersAxis(f, {.tilt = -kInf}); }, 3775812},
        {"average as it is", [](Fixture& f) { return Average(f, 0.5, 0.5); }, 0},
        {"average minimum NaN", [](Fixture& f) { return Average(f, kNaN, 0.5); }, 3776505},
        {"average maximum NaN", [](Fixture& f) { return Average(f, 0.5, kNaN); }, 3776506},
    };
    for (const Case& c : cases) {
        Fixture f;
        // A non-fatal check, so one wrong number does not hide the remaining cases; the streamed
        // name tells which case failed.
        EXPECT_EQ(c.run(f), c.code) << c.what;
        HOST_reset();
    }
}

} // namespace
