// Hostile numbers: a NaN never passes a range check, nor an infinity one with finite ends; each gets the
// number of the check it fails. Array lengths the object manager refuses change nothing.
#include "merrow_carries.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_GrooveToolBuilder.hpp"
#if MERROW_CARRIES(MethodBuilder)
#include "groups_tools/CamBuilder_MethodBuilder.hpp"
#endif
#include "groups_tools/CamBuilder_ThreadToolBuilder.hpp"
#include "groups_tools/CamBuilder_TurnToolBuilder.hpp"
#if MERROW_CARRIES(CutParameters)
#include "milling/CamBuilder_CutParameters.hpp"
#endif
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Radians in one degree, so 85 * kHostileNumbersDegree stores about 1.4835. Tool writes its angles
// into the items this way, while the cases below hand the builders plain figures such as 30.
constexpr double kHostileNumbersDegree = 0.017453292519943295;

// A tool whose turning, grooving and threading inserts pass their checks.
CUTTER* Tool(Fixture& f)
{
    // These items together form the baseline. The "as it is" cases return 0 with it, so a number
    // returned by another case comes from the one value that case changed.
    CUTTER* tool = f.tool("T1");
    tool->set_real(1106, 1);
    tool->set_real(1102, 10);
    tool->set_real(1022, 4);
    tool->set_real(1113, 85 * kHostileNumbersDegree);
    tool->set_real(1114, 10);
    tool->set_real(1037, 0.4);
    tool->set_real(1100, 30 * kHostileNumbersDegree);
    tool->set_real(1101, 29 * kHostileNumbersDegree);
    tool->set_real(1033, 2);
    tool->set_real(1130, 0.5);
    tool->set_real(1131, 10 * kHostileNumbersDegree);
    return tool;
}

#if MERROW_CARRIES(MethodBuilder)
// Returns the number of the check that refuses the two tolerances, or 0 when both pass. Item 109
// is filled with 0.01 and 0.02 first, so the builder starts over a method with usable tolerances
// and the arguments then replace them.
int Method(Fixture& f, double intol, double outtol)
{
    NCGRP* method = f.method("METHOD");
    const double tolerances[2] = {0.01, 0.02};
    method->set_2d(109, tolerances);
    CB::MethodBuilder* b = CB::MethodBuilderFactory::Create(method);
    b->GetCutParameters()->SetPartInTol(intol);
    b->GetCutParameters()->SetPartOutTol(outtol);
    return b->CutParamsValidateNoThrow();
}
#endif

template <class B>
using Getter = CB::InheritableDoubleBuilder* (B::*)() const;

// The builder over a passing tool, one value changed, its check.
template <class B, class Factory>
std::function<int(Fixture&)> Insert(Factory create, Getter<B> get, double value, void (*edit)(B*) = nullptr)
{
    // Captures by copy and builds nothing yet. The case table is therefore complete before a
    // Fixture exists, and the tool and builder are made when the case runs.
    return [=](Fixture& f) {
        B* b = create(Tool(f));
        // The edit comes before the value, so a mode it selects, such as the turning tool's own
        // relief angle, is already in force when the value is set and checked.
        if (edit)
            edit(b);
        (b->*get)()->SetValue(value);
        // Returns the number instead of raising, which lets one table compare failures and passes
        // (0) alike.
        return b->validate_nothrow();
    };
}

TEST(HostileGroupsTools, NaNAndInfinitiesFailTheirOwnCheck)
{
    using Turn = CB::TurnToolBuilder;
    using Groove = CB::GrooveToolBuilder;
    using Thread = CB::ThreadToolBuilder;
    auto turn = [](PARAM* p) { return CB::TurnToolBuilderFactory::Create(p); };
    auto groove = [](PARAM* p) { return CB::GrooveToolBuilderFactory::Create(p); };
    auto thread = [](PARAM* p) { return CB::ThreadToolBuilderFactory::Create(p); };
    // Kept as a plain function pointer, the type of Insert's last parameter. Both relief angle
    // cases need it, because they test the angle under the "other" type.
    void (*ownRelief)(Turn*) = [](Turn* b) { b->SetReliefAngleType(CB::JA_TURN_TOOL_BUILDER_relief_angle_types_other); };
    // The expected code tells which check answered. Method(+inf, -inf) expects 3775004, the number
    // a NaN outtol gets, so the infinite intol got through. With +inf for both the result is 0, as
    // neither check has a finite upper end to exceed.
    struct Case {
        const char* what;
        std::function<int(Fixture&)> run;
        int code;
    } cases[] = {
#if MERROW_CARRIES(MethodBuilder)
        {"method intol NaN", [](Fixture& f) { return Method(f, kNaN, 0.02); }, 3775003},
        {"method outtol NaN", [](Fixture& f) { return Method(f, 0.01, kNaN); }, 3775004},
        {"method tolerances +inf and -inf", [](Fixture& f) { return Method(f, kInf, -kInf); }, 3775004},
        {"method tolerances +inf", [](Fixture& f) { return Method(f, kInf, kInf); }, 0},
#endif
        {"turn: own relief angle NaN", Insert<Turn>(turn, &Turn::GetReliefAngleBuilder, kNaN, ownRelief), 3777103},
        {"turn: own relief angle +inf", Insert<Turn>(turn, &Turn::GetReliefAngleBuilder, kInf, ownRelief), 3777103},
        {"turn: nose radius NaN", Insert<Turn>(turn, &Turn::GetNoseRadiusBuilder, kNaN), 3777104},
        {"turn: size NaN", Insert<Turn>(turn, &Turn::GetSizeBuilder, kNaN), 3777100},
        {"turn: as it is", Insert<Turn>(turn, &Turn::GetNoseRadiusBuilder, 0.4), 0},
        {"groove: insert length NaN", Insert<Groove>(groove, &Groove::GetInsertLengthBuilder, kNaN), 3777001},
        {"groove: as it is", Insert<Groove>(groove, &Groove::GetInsertLengthBuilder, 10), 0},
        {"thread: left angle NaN", Insert<Thread>(thread, &Thread::GetLeftAngleBuilder, kNaN), 3777304},
        {"thread: left angle -inf", Insert<Thread>(thread, &Thread::GetLeftAngleBuilder, -kInf), 3777304},
        {"thread: tip offset NaN", Insert<Thread>(thread, &Thread::GetTipOffsetBuilder, kNaN), 3777303},
        {"thread: as it is", Insert<Thread>(thread, &Thread::GetLeftAngleBuilder, 30), 0},
    };
    for (const Case& c : cases) {
        // A new Fixture for each case keeps one case's tool "T1" away from the next. HOST_reset
        // runs while f is still in scope, so the Fixture's destructor comes after the reset.
        Fixture f;
        EXPECT_EQ(c.run(f), c.code) << c.what;
        HOST_reset();
    }
}

TEST(HostileGroupsTools, ChannelNamesRefusedATooLongLengthKeepTheirOwn)
{
    Fixture f;
    CB::TurnToolBuilder* b = CB::TurnToolBuilderFactory::Create(Tool(f));
    b->SetNumberOfChannels(2);
    b->SetChannelNames(0, "A");
    b->SetChannelNames(1, "B");
    // The elements must share one type for the loop to deduce it; all three are int. They cover
    // the largest int, the first length above the limit and a negative one.
    for (int length : {INT_MAX, VORN::OM::MaxArrayLength + 1, -1}) {
        EXPECT_EQ(mtest::ErrorNumber([&] { b->SetNumberOfChannels(length); }), 580100) << length;
        // Stops the test here if the length changed, because the next two lines read names 0 and
        // 1. Checking both names after each refusal shows that the array was not cleared or
        // resized before the length was refused.
        ASSERT_EQ(b->GetNumberOfChannels(), 2) << length;
        EXPECT_STREQ(b->GetChannelNames(0), "A");
        EXPECT_STREQ(b->GetChannelNames(1), "B");
    }
}

} // namespace
