// Hostile numbers: a NaN never passes a range check; each gets the number of the check it fails.
#include "merrow_carries.hpp"
#include "corvane/operations.hpp"
#include "holes/CamBuilder_CenterlineDrillVariableIncrementBuilder.hpp"
#if MERROW_CARRIES(HoleMakingBuilder)
#include "holes/CamBuilder_HoleMakingBuilder.hpp"
#endif
#include "holes/CamBuilder_NcmHoleMachining.hpp"
#include "support/fixtures.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// Every ordered comparison with NaN is false, so a check that only asks whether a value is below a
// limit lets it through. The NaN rows below pass only if each check also refuses what it can't
// compare.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

#if MERROW_CARRIES(HoleMakingBuilder)
// Sets both feeds and returns the number validate_nothrow gives, 0 when nothing is refused. No
// commit is made, so a row tests the validation alone.
int HostileNumbersHoleMaking(Fixture& f, double engage, double rapid)
{
    CB::HoleMakingBuilder* b = CB::HoleMakingBuilderFactory::Create(f.operation("H", f.group("G")));
    b->SetEngageFeed(engage);
    b->SetRapidFeed(rapid);
    return b->validate_nothrow();
}
#endif

// Same pattern as HostileNumbersHoleMaking. The two values have different numbers, 3875253 for
// threads and 3875250 for overlap, so a mix-up of the two checks shows.
int Moves(Fixture& f, double threads, double overlap)
{
    CB::NcmHoleMachining* b = CB::NcmHoleMachiningFactory::Create(f.operation("O", f.group("G")));
    b->SetNumberOfThreads(threads);
    b->SetOverlapDistance(overlap);
    return b->validate_nothrow();
}

// A list of one row of passes and increment.
int Increments(Fixture& f, int passes, double increment)
{
    TCDOPR* op = f.make_operation<TCDOPR>("C", f.group("G"), {.tool = f.tool("T")});
    CB::CenterlineDrillVariableIncrementBuilder* list = CB::CenterlineDrillVariableIncrementBuilderFactory::Create(op);
    // The passes are an int and can't hold NaN or an infinity, so only the increment is varied by
    // the rows.
    list->SetListData(passes, increment);
    return list->validate_nothrow();
}

TEST(HostileHoles, NaNAndInfinitiesFailTheirOwnCheck)
{
    // The first row of each group gives ordinary numbers and expects 0. The other rows change one
    // value from it, so the number returned can only come from that value.
    struct Case {
        const char* what;
        std::function<int(Fixture&)> run;
        int code;
    } cases[] = {
#if MERROW_CARRIES(HoleMakingBuilder)
        {"feeds as they are", [](Fixture& f) { return HostileNumbersHoleMaking(f, 0, 0); }, 0},
        {"engage feed NaN", [](Fixture& f) { return HostileNumbersHoleMaking(f, kNaN, 0); }, 3775110},
        {"rapid feed NaN", [](Fixture& f) { return HostileNumbersHoleMaking(f, 0, kNaN); }, 3775111},
        {"rapid feed -inf", [](Fixture& f) { return HostileNumbersHoleMaking(f, 0, -kInf); }, 3775111},
#endif
        {"moves as they are", [](Fixture& f) { return Moves(f, 0, 0); }, 0},
        {"threads NaN", [](Fixture& f) { return Moves(f, kNaN, 0); }, 3875253},
        {"overlap NaN", [](Fixture& f) { return Moves(f, 0, kNaN); }, 3875250},
        {"increments as they are", [](Fixture& f) { return Increments(f, 3, 0.5); }, 0},
        {"increment NaN", [](Fixture& f) { return Increments(f, 3, kNaN); }, 3778511},
        {"increment -inf", [](Fixture& f) { return Increments(f, 3, -kInf); }, 3778511},
    };
    for (const Case& c : cases) {
        // The rows reuse the names G, H, O, C and T, so each gets its own fixture and leaves the
        // host reset for the next.
        Fixture f;
        EXPECT_EQ(c.run(f), c.code) << c.what;
        HOST_reset();
    }
}

} // namespace
