// The standard turning tool: registration, the insert size in its three conventions, the nominal tables, the coded
// enumerations, the insert and holder checks, the orient angle of a mirrored tool, and the commit in order with its
// library checks.
#include "corvane/cutter.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_ThreadToolBuilder.hpp"
#include "groups_tools/CamBuilder_TurnToolBuilder.hpp"
#include "support/fixtures.hpp"
#include "tool_item_calls.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
// The tool stores angles in radians while the angle builders take and show degrees, so an expected
// stored value is the shown one times this factor: 55 degrees is kept as about 0.9599.
constexpr double kTurnToolBuilderDegree = 0.017453292519943295;

using mtest::IsItemWrite;
const auto TurnToolBuilderItemCalls = mtest::ToolItemCalls;

class TurnToolTest : public ::testing::Test {
protected:
    // Has to be declared before tool: members are initialised in the order of declaration, and the
    // initialiser of tool already calls into f.
    Fixture f;
    CUTTER* tool = f.tool("T1");

    // Gives the tool values that pass the insert checks, so a test that commits without skipping
    // them fails only through what it changes itself: thickness 1, nose angle 85 degrees, size 10
    // and nose radius 0.4.
    void SetUp() override
    {
        tool->set_real(1106, 1); // a thickness that passes
        tool->set_real(1113, 85 * kTurnToolBuilderDegree);
        tool->set_real(1114, 10);
        tool->set_real(1037, 0.4);
    }
    // A null param falls back to the fixture's tool, so the refusal of a null PARAM can't be
    // tested through this helper; the registration test calls the factories directly for that.
    CB::TurnToolBuilder* Create(PARAM* param = nullptr) { return CB::TurnToolBuilderFactory::Create(param ? param : tool); }
};

TEST(TurnAndThreadTools, RegistrationJournalNamesAndNullParams)
{
    Fixture f;
    struct Case {
        const char* name;
        // Held as a pointer, so the id is read when the class is looked up and not when the table
        // is built.
        int* classId;
        int attributes;
        // Both factories are wrapped to return the common base, which lets one loop body run the
        // same checks on the two builders.
        std::function<CB::TurningToolBuilder*(PARAM*)> create;
    };
    const Case cases[] = {
        {"TurnToolBuilder", &CB::TurnToolBuilderClassId, 12,
         [](PARAM* p) -> CB::TurningToolBuilder* { return CB::TurnToolBuilderFactory::Create(p); }},
        {"ThreadToolBuilder", &CB::ThreadToolBuilderClassId, 2,
         [](PARAM* p) -> CB::TurningToolBuilder* { return CB::ThreadToolBuilderFactory::Create(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted before the failing call and compared after it: a creation that raises must not
        // leave a half-built object alive.
        const int live = HOST_live_object_count();
        auto e = mtest::Raised([&] { c.create(nullptr); });
        EXPECT_EQ(e.Number(), -1);
        EXPECT_EQ(e.Message(), std::string(c.name) + " class received no PARAM object.");
        EXPECT_EQ(e.File(), std::string("CamBuilder_") + c.name);
        EXPECT_EQ(HOST_live_object_count(), live);

        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*c.classId, &info));
        EXPECT_EQ(info.parent, "VORN::CamBuilder::TurningToolBuilder");
        EXPECT_EQ(info.flags, 4096);
        EXPECT_EQ(info.attributeCount, c.attributes);

        CB::TurningToolBuilder* b = c.create(f.tool("T"));
        // The caller owns the returned string. It is copied into a std::string for the comparison
        // and then released with SM_free.
        char* name = b->ask_journal_class_name();
        EXPECT_EQ(std::string(name), std::string("CAM.") + c.name);
        SM_free(name);
        b->destroy();
    }
}

// Each row: the insert, the size as stored, as shown, and as stored again from the shown value.
TEST_F(TurnToolTest, SizeIsShownInTheConventionOfTheOption)
{
    struct Case {
        int shape;
        double nose;
        int option;
        double stored;
        double shown;
        double back;
    };
    // The trigon has a factor of its own: a stored 10 becomes an inscribed circle of about 14.619,
    // and in eighths about 116.952. Going back divides by 8 and multiplies by 0.68404, the
    // reciprocal of 1.46190, which gives 10 again.
    const double trigon = 10 * 1.4619022000815436 * 8;
    // With option 1 the size is shown as an inscribed circle, with option 2 as the same circle in
    // eighths, and otherwise as stored. For shape 4 the factor is the sine of the nose angle: 10 *
    // sin 55 = 8.1915, or 65.532 in eighths. For shape 14 it is the tangent of half the angle: 10
    // * tan 30 = 5.7735. Shape 8 has the factor 1, so only the eighths change it, to 80.
    const Case cases[] = {
        {4, 55, 1, 10, 8.191520442889918, 10},
        {4, 55, 2, 10, 8 * 8.191520442889918, 10},
        {16, 80, 2, 10, trigon, trigon / 8 * 0.6840402866513374},
        {14, 60, 1, 10, 10 * std::tan(30 * kTurnToolBuilderDegree), 10},
        {8, 90, 2, 10, 80, 10},
        {8, 90, 1, 10, 10, 10},
        {4, 55, 0, 10, 10, 10},
        {16, 80, 7, 10, 10, 10}, // an option unknown is none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "shape " << c.shape << " option " << c.option);
        // All four items are set again for each row, because the rows share one tool and the
        // commit of the row before has written to it.
        tool->set_int(1110, c.shape);
        tool->set_real(1113, c.nose * kTurnToolBuilderDegree);
        tool->set_int(1122, c.option);
        tool->set_real(1114, c.stored);
        CB::TurnToolBuilder* b = Create();
        CB::InheritableDoubleBuilder* size = b->GetSizeBuilder();
        EXPECT_NEAR(size->GetValue(), c.shown, 1e-9);
        // Setting the shown value again sends it through the inverse conversion, so an error in
        // either direction shows up as a stored size that has moved away from 10.
        size->SetValue(size->GetValue());
        EXPECT_NEAR(size->GetUnconvertedValue(), c.back, 1e-9);
        b->SetSkipValidationOnCommit(true);
        b->commit();
        EXPECT_NEAR(tool->ask_real(1114), c.back, 1e-9);
        // Option 7 is shown as none, yet the commit writes back the 7 itself; reading a value must
        // not normalise what the tool holds.
        EXPECT_EQ(tool->ask_int(1122), c.option); // as held
        b->destroy();
    }
}

// A nose angle that leaves no inscribed circle stores the size as given, not infinity or NaN.
TEST_F(TurnToolTest, ANoseAngleWithoutInscribedCircleStoresTheSizeAsGiven)
{
    struct Case {
        int shape;
        double nose;
    };
    for (const Case& c : {Case{2, 0}, Case{17, 180}, Case{14, 0}, Case{10, 360}}) {
        SCOPED_TRACE(::testing::Message() << "shape " << c.shape << " nose " << c.nose);
        tool->set_int(1110, c.shape);
        // Option 1 turns the conversion on. With option 0 the size is stored as given anyway and
        // the rows would prove nothing.
        tool->set_int(1122, 1);
        CB::TurnToolBuilder* b = Create();
        // The nose angle goes in through the builder, since the size conversion has to use the
        // angle being edited and not the one on the tool. For shape 14 and nose 0 the factor is
        // tan 0 = 0, and dividing the 5 by it would give infinity.
        b->GetNoseAngleBuilder()->SetValue(c.nose);
        b->GetSizeBuilder()->SetValue(5);
        EXPECT_EQ(b->GetSizeBuilder()->GetUnconvertedValue(), 5);
        b->SetSkipValidationOnCommit(true);
        b->commit();
        EXPECT_EQ(tool->ask_real(1114), 5);
        b->destroy();
    }
}

TEST_F(TurnToolTest, NominalAnglesOfEveryShapeAndReliefType)
{
    CB::TurnToolBuilder* b = Create();
    // Indexed by the value of the shape enumeration, so the order matters: index 4 is 55, index 14
    // is 60. Index 12 is the round insert, which has no nose angle and gives 0.
    const double noses[] = {85, 82, 80, 100, 55, 75, 120, 55, 90, 86, 135, 108, 0, 90, 60, 35, 80, 80};
    for (int shape = 0; shape < 18; ++shape)
        EXPECT_EQ(b->GetNoseAngleValue(CB::JA_TURN_TOOL_BUILDER_insert_shapes(shape)), noses[shape]) << shape;
    // Indexed by relief type. Type 9 is the one whose angle the user supplies, so it has no
    // nominal value and gives 0.
    const double reliefs[] = {3, 5, 7, 15, 20, 25, 30, 0, 11, 0};
    for (int type = 0; type < 10; ++type)
        EXPECT_EQ(b->GetReliefAngleValue(CB::JA_TURN_TOOL_BUILDER_relief_angle_types(type)), reliefs[type]) << type;
    // Outside the tables: nothing nominal, and nothing read beyond them.
    for (int k : {-1, 18, 1 << 30})
        EXPECT_EQ(b->GetNoseAngleValue(CB::JA_TURN_TOOL_BUILDER_insert_shapes(k)), 0);
    // The first index past the end is tried along with -1: there are 10 relief types, so 10 is
    // already outside.
    for (int k : {-1, 10})
        EXPECT_EQ(b->GetReliefAngleValue(CB::JA_TURN_TOOL_BUILDER_relief_angle_types(k)), 0);
    for (int k : {-1, 14})
        EXPECT_EQ(b->GetThicknessValue(CB::JA_TURN_TOOL_BUILDER_thickness_types(k)), 0);
    b->destroy();
}

TEST(TurnToolThickness, FollowsTheUnitsOfTheWorkPart)
{
    // These are binary fractions of an inch, such as 0.0625 = 1/16, and so are exact as doubles;
    // comparing with EXPECT_EQ is sound.
    const double inch[] = {0.0625, 0.078125, 0.09375, 0.109375, 0.125, 0.15625, 0.1875,
                           0.21875, 0.25, 0.3125, 0.375, 0.4375, 0.5, 0};
    // The millimetre values are a table of their own and not the inch ones times 25.4: 0.0625 *
    // 25.4 is 1.5875 but the table has 1.59, and 0.375 * 25.4 is 9.525 but the table has 9.52.
    // Computing them would fail the exact comparison.
    const double mm[] = {1.59, 1.98, 2.38, 2.78, 3.18, 3.97, 4.76, 5.56, 6.35, 7.94, 9.52, 11.11, 12.7, 0};
    for (Fixture::Units units : {Fixture::Inch, Fixture::Millimetre}) {
        SCOPED_TRACE(units);
        // The units are chosen when the fixture is constructed, so each pass needs its own fixture
        // and its own tool; this is why the test doesn't use TurnToolTest.
        Fixture f(units);
        CUTTER* tool = f.tool("T1");
        tool->set_real(1106, 1);
        CB::TurnToolBuilder* b = CB::TurnToolBuilderFactory::Create(tool);
        for (int type = 0; type < 14; ++type)
            EXPECT_EQ(b->GetThicknessValue(CB::JA_TURN_TOOL_BUILDER_thickness_types(type)),
                      units == Fixture::Inch ? inch[type] : mm[type])
                << type;
        b->destroy();
    }
}

// The enumerations are kept as the tool stores them; their accessors reduce and code them, without undo.
TEST_F(TurnToolTest, EnumeratedValuesAreCodedAndNotUndone)
{
    // The stored code skips 14: styles up to 13 are stored unchanged and those from 14 to 21 one
    // higher, so 14 becomes 15 and 21 becomes 22. Values outside 0 to 21, such as 22 and -3, are
    // stored as 0.
    struct Style {
        int set;
        int stored;
    };
    for (const Style& s : {Style{14, 15}, Style{21, 22}, Style{13, 13}, Style{1, 1}, Style{0, 0}, Style{22, 0},
                           Style{-3, 0}}) {
        CB::TurnToolBuilder* b = Create();
        b->SetHolderStyle(CB::JA_TURN_TOOL_BUILDER_holder_styles(s.set));
        b->SetSkipValidationOnCommit(true);
        b->commit();
        EXPECT_EQ(tool->ask_int(1071), s.stored) << s.set;
        b->destroy();
    }
    // Each row stores a raw value and names the accessor that shows it. Most are just outside the
    // valid range and must read as 0. A stored style of 14 is the skipped code and also reads as
    // 0, while a stored 15 reads as style 14, so that row subtracts 14 to fit the common
    // expectation.
    struct Read {
        int item;
        int stored;
        std::function<int(CB::TurnToolBuilder*)> shown;
    };
    const Read reads[] = {
        {1071, 14, [](CB::TurnToolBuilder* b) { return int(b->GetHolderStyle()); }},
        {1071, 15, [](CB::TurnToolBuilder* b) { return int(b->GetHolderStyle()) - 14; }},
        {1071, 23, [](CB::TurnToolBuilder* b) { return int(b->GetHolderStyle()); }},
        {1110, 18, [](CB::TurnToolBuilder* b) { return int(b->GetInsertShape()); }},
        {1122, 3, [](CB::TurnToolBuilder* b) { return int(b->GetSizeOption()); }},
        {1116, 10, [](CB::TurnToolBuilder* b) { return int(b->GetReliefAngleType()); }},
        {1115, 14, [](CB::TurnToolBuilder* b) { return int(b->GetThicknessType()); }},
        {1072, -1, [](CB::TurnToolBuilder* b) { return int(b->GetHolderHand()); }},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.item);
        tool->set_int(r.item, r.stored);
        CB::TurnToolBuilder* b = Create();
        EXPECT_EQ(r.shown(b), 0);
        b->SetSkipValidationOnCommit(true);
        b->commit();
        EXPECT_EQ(tool->ask_int(r.item), r.stored); // written back as held
        b->destroy();
        // Put back to 0 so that the odd value of this row doesn't leak into the next, which uses
        // the same tool.
        tool->set_int(r.item, 0);
    }

    CB::TurnToolBuilder* b = Create();
    const UNDO_PYX_mark_t mark = f.mark();
    // The six enumerated setters come before SetHolderUse, so they run while the builder has not
    // been logged since the mark. The undo then takes back the holder use alone, which is what the
    // checks below tell apart.
    b->SetInsertShape(CB::JA_TURN_TOOL_BUILDER_insert_shapes_trigon);
    b->SetSizeOption(CB::JA_TURN_TOOL_BUILDER_size_options_inscribed_circle_eighths);
    b->SetReliefAngleType(CB::JA_TURN_TOOL_BUILDER_relief_angle_types_other);
    b->SetThicknessType(CB::JA_TURN_TOOL_BUILDER_thickness_types_user_defined);
    b->SetHolderStyle(CB::JA_TURN_TOOL_BUILDER_holder_styles_21);
    b->SetHolderHand(CB::JA_TURN_TOOL_BUILDER_holder_hands_neutral);
    b->SetHolderUse(true); // logs the builder from here on
    f.undo_to(mark);
    EXPECT_FALSE(b->GetHolderUse());
    EXPECT_EQ(b->GetInsertShape(), CB::JA_TURN_TOOL_BUILDER_insert_shapes_trigon);
    EXPECT_EQ(b->GetSizeOption(), CB::JA_TURN_TOOL_BUILDER_size_options_inscribed_circle_eighths);
    EXPECT_EQ(b->GetReliefAngleType(), CB::JA_TURN_TOOL_BUILDER_relief_angle_types_other);
    EXPECT_EQ(b->GetThicknessType(), CB::JA_TURN_TOOL_BUILDER_thickness_types_user_defined);
    EXPECT_EQ(b->GetHolderStyle(), CB::JA_TURN_TOOL_BUILDER_holder_styles_21);
    EXPECT_EQ(b->GetHolderHand(), CB::JA_TURN_TOOL_BUILDER_holder_hands_neutral);
    b->destroy();
}

// From a tool that passes, each row changes what it names; the first failing check wins.
TEST_F(TurnToolTest, InsertAndHolderChecksFirstFailingWins)
{
    using Edit = std::function<void(CB::TurnToolBuilder*)>;
    // Limits are probed relative to the tolerance: 2 * t lies clearly beyond it and t / 2 clearly
    // within it, so the rows hold whatever the tolerance is.
    const double t = EQ_ask_length_tolerance();
    // Builds an edit from a getter and a value. The getter is called only when the edit runs,
    // because the table is made before any builder exists.
    const auto value = [](CB::InheritableDoubleBuilder* (CB::TurnToolBuilder::*get)() const, double v) {
        return [get, v](CB::TurnToolBuilder* b) { (b->*get)()->SetValue(v); };
    };
    const auto shape = [](int s) {
        return [s](CB::TurnToolBuilder* b) { b->SetInsertShape(CB::JA_TURN_TOOL_BUILDER_insert_shapes(s)); };
    };
    const auto option = [](int o) {
        return [o](CB::TurnToolBuilder* b) { b->SetSizeOption(CB::JA_TURN_TOOL_BUILDER_size_options(o)); };
    };
    const Edit relief9 = [](CB::TurnToolBuilder* b) {
        b->SetReliefAngleType(CB::JA_TURN_TOOL_BUILDER_relief_angle_types_other);
    };
    const Edit holder = [](CB::TurnToolBuilder* b) { b->SetHolderUse(true); };
    // The shank type is 0 for perpendicular and 1 for parallel. Both are set together because the
    // rule for a zero holder width depends on the pair.
    const auto style = [](int s, int shank) {
        return [s, shank](CB::TurnToolBuilder* b) {
            b->SetHolderStyle(CB::JA_TURN_TOOL_BUILDER_holder_styles(s));
            b->SetHolderShankType(CB::JA_TURNING_TOOL_BUILDER_holder_shank_types(shank));
        };
    };
    using B = CB::TurnToolBuilder;
    // The edits are applied in the order given, and expected is the code of the first failing
    // check, with 0 for a tool that passes.
    struct Case {
        const char* what;
        std::vector<Edit> edits;
        int expected;
    };
    // Rows with two faults fix the order: relief before button diameter, own nose angle before
    // nose radius, nose radius before size. The size code follows the option: 3777100, 3777101 or
    // 3777102. A nose radius must stay below half the inscribed circle: for a circle of 5 the
    // limit is 2.5, so 2.5 fails and 2.4 passes; for 1 eighth it is 0.0625, so 0.1 fails. Relief
    // is checked for type 9 alone, and a nose angle of 0 is refused for shape 17 but not for shape
    // 0.
    const Case cases[] = {
        {"the tool as it is", {}, 0},
        {"relief 95 of type 9", {relief9, value(&B::GetReliefAngleBuilder, 95)}, 3777103},
        {"relief 95 of another type", {value(&B::GetReliefAngleBuilder, 95)}, 0},
        {"relief -89 of type 9", {relief9, value(&B::GetReliefAngleBuilder, -89)}, 0},
        {"relief first, then button",
         {relief9, value(&B::GetReliefAngleBuilder, -95), shape(12), value(&B::GetButtonDiameterBuilder, 0)},
         3777103},
        {"round, button 0", {shape(12), value(&B::GetButtonDiameterBuilder, 0)}, 3777108},
        {"round, control width above button",
         {shape(12), value(&B::GetButtonDiameterBuilder, 2), value(&B::GetHolderControlWidthBuilder, 2 + 2 * t)},
         3777109},
        {"round, control width at button",
         {shape(12), value(&B::GetButtonDiameterBuilder, 2), value(&B::GetHolderControlWidthBuilder, 2)}, 0},
        {"round, negative control width",
         {shape(12), value(&B::GetButtonDiameterBuilder, 2), value(&B::GetHolderControlWidthBuilder, -2 * t)},
         3777109},
        {"round, control angle 180",
         {shape(12), value(&B::GetButtonDiameterBuilder, 2), value(&B::GetHolderControlAngleBuilder, 180)}, 3777110},
        {"round: no size or nose radius checked",
         {shape(12), value(&B::GetButtonDiameterBuilder, 2), value(&B::GetSizeBuilder, 0),
          value(&B::GetNoseRadiusBuilder, -1)},
         0},
        {"own nose angle below t", {shape(17), value(&B::GetNoseAngleBuilder, t / 2)}, 3777107},
        {"own nose angle above 180 - t", {shape(17), value(&B::GetNoseAngleBuilder, 180)}, 3777106},
        {"own nose angle first, then the radius",
         {shape(17), value(&B::GetNoseAngleBuilder, 0), value(&B::GetNoseRadiusBuilder, -1)}, 3777107},
        {"nose 0 of another shape", {value(&B::GetNoseAngleBuilder, 0)}, 0},
        {"nose radius -1", {value(&B::GetNoseRadiusBuilder, -1), value(&B::GetSizeBuilder, 0)}, 3777104},
        {"size 0, option 0", {value(&B::GetSizeBuilder, 0)}, 3777100},
        {"size 0, option 1", {option(1), value(&B::GetSizeBuilder, 0)}, 3777101},
        {"size 0, option 2", {option(2), value(&B::GetSizeBuilder, 0)}, 3777102},
        {"nose radius 3, circle 5", {option(1), value(&B::GetSizeBuilder, 5), value(&B::GetNoseRadiusBuilder, 3)},
         3777105},
        {"nose radius 2.5, circle 5", {option(1), value(&B::GetSizeBuilder, 5), value(&B::GetNoseRadiusBuilder, 2.5)},
         3777105},
        {"nose radius 2.4, circle 5", {option(1), value(&B::GetSizeBuilder, 5), value(&B::GetNoseRadiusBuilder, 2.4)},
         0},
        // 1 eighth is 0.125: a radius of 0.1 does not fit.
        {"nose radius 0.1, 1 eighth", {option(2), value(&B::GetSizeBuilder, 1), value(&B::GetNoseRadiusBuilder, 0.1)},
         3777105},
        {"holder not used: nothing of it checked", {shape(6), value(&B::GetHolderLengthBuilder, 0)}, 0},
        {"holder of a hexagon", {holder, shape(6)}, 3777111},
        {"holder of an octagon", {holder, shape(10)}, 3777111},
        {"holder of a pentagon", {holder, shape(11)}, 3777111},
        {"holder length 0", {holder, value(&B::GetHolderLengthBuilder, 0)}, 3777002},
        {"holder width 0", {holder, value(&B::GetHolderWidthBuilder, 0)}, 3777003},
        {"holder width 0, style 1 perpendicular", {holder, style(1, 0), value(&B::GetHolderWidthBuilder, 0)},
         3777003},
        {"holder width 0, style 2 parallel", {holder, style(2, 1), value(&B::GetHolderWidthBuilder, 0)}, 3777003},
        {"holder shank width 0", {holder, value(&B::GetHolderShankWidthBuilder, 0)}, 3777005},
        {"holder shank line 0", {holder, value(&B::GetHolderShankLineBuilder, 0)}, 3777006},
        {"holder shank line beyond the length", {holder, value(&B::GetHolderShankLineBuilder, 100 + 2 * t)}, 3777006},
        {"holder shank line at the length", {holder, value(&B::GetHolderShankLineBuilder, 100)}, 0},
    };
    // The holder values go onto the tool and not into one builder, so every builder created below
    // starts from a holder that passes. The 100 is the length that the shank line rows compare
    // with.
    tool->set_real(1075, 100);
    tool->set_real(1076, 20);
    tool->set_real(1077, 20);
    tool->set_real(1079, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new builder for each row, destroyed without a commit, so no edit reaches the tool and
        // the rows stay independent of each other.
        CB::TurnToolBuilder* b = Create();
        for (const Edit& edit : c.edits)
            edit(b);
        // Returns the code where commit would raise it, which lets the table compare plain
        // numbers.
        EXPECT_EQ(b->validate_nothrow(), c.expected);
        b->destroy();
    }
    // Parallel shanks of these styles may have no width, but none below it.
    for (int s : {1, 3, 4, 13, 14, 17, 18, 20}) {
        SCOPED_TRACE(s);
        CB::TurnToolBuilder* b = Create();
        holder(b);
        style(s, 1)(b);
        // With a perpendicular shank, or with a parallel one of style 2, the same zero width gives
        // 3777003, as the table above shows.
        b->GetHolderWidthBuilder()->SetValue(0);
        EXPECT_EQ(b->validate_nothrow(), 0);
        // A width below zero by more than the tolerance is refused with a code of its own,
        // 3777004, and not with the 3777003 of a missing width.
        b->GetHolderWidthBuilder()->SetValue(-2 * t);
        EXPECT_EQ(b->validate_nothrow(), 3777004);
        b->destroy();
    }
    // The check runs at commit unless skipped.
    CB::TurnToolBuilder* b = Create();
    b->GetNoseRadiusBuilder()->SetValue(-1);
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3777104);
    b->destroy();
}

TEST_F(TurnToolTest, MirroredToolAddsTheNoseAngleToTheOrientAngle)
{
    tool->set_real(1113, 80 * kTurnToolBuilderDegree);
    tool->set_real(1025, 0);
    struct Case {
        bool mirrored;
        double shown;
    };
    // The stored angle is 0 and the nose angle 80. Mirrored, the shown angle is 180 - 0 - 80 =
    // 100; not mirrored, it is the stored 0.
    for (const Case& c : {Case{true, 100}, Case{false, 0}}) {
        SCOPED_TRACE(c.mirrored);
        CUTTER* t = f.tool("T1");
        t->set_real(1106, 1);
        t->set_real(1113, 80 * kTurnToolBuilderDegree);
        t->set_real(1114, 10);
        if (c.mirrored)
            HOST_set_tool_workspace(t, HOST_MIRRORED_WORKSPACE);
        CB::TurnToolBuilder* b = Create(t);
        CB::InheritableDoubleBuilder* orient = b->GetOrientAngleBuilder();
        EXPECT_NEAR(orient->GetValue(), c.shown, 1e-9);
        EXPECT_NEAR(orient->GetUnconvertedValue(), 0, 1e-12);
        // Mirrored, this sets 110, which goes back as 180 - 110 - 80 = -10 degrees. Not mirrored,
        // it sets 10 and stores 10.
        orient->SetValue(c.shown + 10);
        EXPECT_NEAR(orient->GetUnconvertedValue(), (c.mirrored ? -10 : 10) * kTurnToolBuilderDegree, 1e-12);
        // Client data set by someone else is not taken for the tool: the base's map, without the nose.
        int other = 0;
        // The value isn't set again here, yet the unconverted one changes: the shown 110 is
        // converted when it is asked for, with the client data of that moment. Without the nose
        // that is 180 - 110 = 70 degrees.
        orient->SetConvertClientData(&other);
        EXPECT_NEAR(orient->GetUnconvertedValue(), (c.mirrored ? 180 - (c.shown + 10) : c.shown + 10) * kTurnToolBuilderDegree, 1e-12);
        // The builder has to be restored as client data before the commit, so that the nose counts
        // again and -10 degrees is written and not 70.
        orient->SetConvertClientData(b);
        b->SetSkipValidationOnCommit(true);
        b->commit();
        EXPECT_NEAR(t->ask_real(1025), (c.mirrored ? -10 : 10) * kTurnToolBuilderDegree, 1e-12);
        b->destroy();
    }
}

TEST_F(TurnToolTest, CommitWritesInOrderEachValueAfterItsLibraryCheck)
{
    HOST_set_library_tool(tool, true);
    tool->set_int(1115, 0); // types of their own: writing them again keeps the link
    tool->set_int(1116, 0);
    // Option 1 with shape 4 and nose 55 puts a real conversion in play: the stored 10 is shown as
    // 8.1915 and must come back as 10, or the commit would count as a change.
    tool->set_int(1122, 1);
    tool->set_int(1110, 4);
    tool->set_real(1113, 55 * kTurnToolBuilderDegree);
    CB::TurnToolBuilder* b = Create();
    // Switched on after the builder is created, so the reads made at creation stay out, and
    // switched off before the test itself reads the tool. With it the journal holds reads as well
    // as writes, which the order checks need.
    HOST_read_trace_enable(true);
    Fixture::start_journal();
    b->commit();
    const Lines lines = Fixture::journal_lines();
    HOST_read_trace_enable(false);
    EXPECT_TRUE(CUTTER_is_library_tool(tool)); // nothing changed

    const auto calls = TurnToolBuilderItemCalls(lines);
    // The write of item 1079 is the last one of the base class. The search for this class's own
    // writes starts behind it, so base items don't enter the expected list.
    const auto baseEnd = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
        return c.first == "commit_real" && c.second == 1079;
    });
    ASSERT_NE(baseEnd, calls.end());
    std::vector<int> written;
    for (auto k = baseEnd + 1; k != calls.end(); ++k)
        if (IsItemWrite(k->first))
            written.push_back(k->second);
    EXPECT_EQ(written, (std::vector<int>{1110, 1037, 1113, 1122, 1114, 1111, 1021, 1112, 1116, 1019, 1115, 1106,
                                         1071, 1072}));
    // The library check reads each value right before it is written; the size's reads it before the option goes in.
    for (int item : {1037, 1113, 1111, 1021, 1112, 1019, 1106}) {
        const auto write = std::find_if(baseEnd, calls.end(), [&](const auto& c) {
            return c.second == item && IsItemWrite(c.first);
        });
        ASSERT_NE(write, calls.end()) << item;
        // A reverse iterator refers to the element before its base, so the search starts with the
        // call just ahead of the write and goes backwards. It stops at the nearest write or real
        // read, which must be the read of the same item; other calls in between are passed over.
        const auto check = std::find_if(std::make_reverse_iterator(write), std::make_reverse_iterator(baseEnd),
                                        [](const auto& c) { return IsItemWrite(c.first) || c.first == "ask_real"; });
        EXPECT_EQ(*check, std::make_pair(std::string("ask_real"), item));
    }
    // The size has its own check because the option is written between its read and its write:
    // read 1114, set 1122, commit 1114. Reading it after the option had gone in would compare
    // under the new convention.
    const auto option = std::find(baseEnd, calls.end(), std::make_pair(std::string("set_int"), 1122));
    ASSERT_NE(option, calls.end());
    EXPECT_EQ(*(option - 1), std::make_pair(std::string("ask_real"), 1114));
    EXPECT_EQ(*std::find_if(option + 1, calls.end(), [](const auto& c) { return IsItemWrite(c.first); }),
              std::make_pair(std::string("commit_real"), 1114));
    // Unchanged: the size goes back as it was read.
    EXPECT_NEAR(tool->ask_real(1114), 10, 1e-12);
    b->destroy();
}

TEST_F(TurnToolTest, AChangedShapeOrTypeBreaksTheLibraryLink)
{
    using Edit = std::function<void(CB::TurnToolBuilder*)>;
    const std::pair<const char*, Edit> edits[] = {
        {"nothing", [](CB::TurnToolBuilder*) {}},
        {"shape", [](CB::TurnToolBuilder* b) { b->SetInsertShape(CB::JA_TURN_TOOL_BUILDER_insert_shapes_square); }},
        {"relief type", [](CB::TurnToolBuilder* b) {
             b->SetReliefAngleType(CB::JA_TURN_TOOL_BUILDER_relief_angle_types_p_11);
         }},
        {"thickness type", [](CB::TurnToolBuilder* b) {
             b->SetThicknessType(CB::JA_TURN_TOOL_BUILDER_thickness_types_05);
         }},
        {"size option", [](CB::TurnToolBuilder* b) {
             b->SetSizeOption(CB::JA_TURN_TOOL_BUILDER_size_options_inscribed_circle);
         }},
        {"holder style and hand", [](CB::TurnToolBuilder* b) {
             b->SetHolderStyle(CB::JA_TURN_TOOL_BUILDER_holder_styles_3);
             b->SetHolderHand(CB::JA_TURN_TOOL_BUILDER_holder_hands_left);
         }},
    };
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        CUTTER* t = f.tool("T1");
        t->set_real(1106, 1);
        t->set_real(1113, 85 * kTurnToolBuilderDegree);
        t->set_real(1114, 10);
        // These are the shape, the relief type and the thickness type, the three items whose
        // change is expected to break the link.
        for (int item : {1110, 1116, 1115})
            t->set_int(item, 0); // a value of its own: writing it again keeps the link
        HOST_set_library_tool(t, true);
        CB::TurnToolBuilder* b = Create(t);
        edit(b);
        // The checks run here too, so each edit has to leave a tool that passes; otherwise the
        // commit would raise before the link is tested.
        b->commit();
        // The size option changes no stored size here (shape 0): the link stays with it, and with the holder.
        const std::string name = what;
        // A std::string is needed for the comparison, since comparing the const char* with a
        // literal would compare addresses.
        EXPECT_EQ(CUTTER_is_library_tool(t), name == "nothing" || name == "size option" || name == "holder style and hand");
        b->destroy();
    }
}

// Nothing is read or written over a PARAM that is no tool.
TEST_F(TurnToolTest, OverAParamThatIsNoToolNothingIsCommitted)
{
    // A group is a PARAM, so the factory accepts it and creation succeeds; the builders for single
    // values are then missing and their getters return null.
    NCGRP* g = f.group("G");
    CB::TurnToolBuilder* b = Create(g);
    EXPECT_EQ(b->GetSizeBuilder(), nullptr);
    EXPECT_EQ(b->GetNoseAngleBuilder(), nullptr);
    EXPECT_EQ(b->GetOrientAngleBuilder(), nullptr);
    // Validation isn't skipped, so the checks must also get by without the missing builders. The
    // commit returns NULL_TAG and leaves the journal empty.
    EXPECT_EQ(Fixture::journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); }), Lines{});
    b->destroy();
}

// A builder replaced stays usable until the tool goes, and goes with it; none at all is no fault.
TEST_F(TurnToolTest, ReplacedAndMissingBuilders)
{
    CB::TurnToolBuilder* b = Create();
    CB::InheritableDoubleBuilder* old = b->GetSizeBuilder();
    // The tag is taken while the builder is alive. After the destroy the old pointer must not be
    // used, but the tag can still be looked up and gives null once the object is gone.
    const tag_t oldTag = old->GetObjectTag();
    b->SetSizeBuilder(nullptr);
    b->SetNoseAngleBuilder(nullptr);
    EXPECT_NE(TAG_ask_pointer_of_tag(oldTag), nullptr);
    EXPECT_EQ(b->validate_nothrow(), 3777100); // no size is none
    b->SetSkipValidationOnCommit(true);
    b->commit();
    // With no size builder there is nothing to write, so the stored 10 stays as it was and isn't
    // overwritten with 0.
    EXPECT_EQ(tool->ask_real(1114), 10);
    b->destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(oldTag), nullptr);
}

} // namespace
