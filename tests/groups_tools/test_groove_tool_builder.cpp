// The grooving tool: its codings, the left and right values of a mirrored tool shown crosswise by shape, the insert
// checks of each shape and of the holder, the commit in order, and the tool-tip junction following its radius.
#include "corvane/cutter.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_GrooveToolBuilder.hpp"
#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"
#include "groups_tools/CamBuilder_TrackingBuilder.hpp"
#include "lurrin/csys.hpp"
#include "support/fixtures.hpp"
#include "tool_item_calls.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
// The tool keeps its angles in radians while the angle builders show and take degrees, so a test
// stores degrees times this factor: 10 degrees goes in as about 0.1745.
constexpr double kGrooveToolBuilderDegree = 0.017453292519943295;

using mtest::IsItemWrite;
const auto GrooveToolBuilderItemCalls = mtest::ToolItemCalls;

// Each test gets its own tool, and SetUp fills it before a builder exists, since a builder takes
// its first values from the tool's items. A test that needs other stored values writes them to the
// tool before it calls Create.
class GrooveToolTest : public ::testing::Test {
protected:
    Fixture f;
    // Has to stay declared after f, because its initialiser calls f and members are initialised in
    // the order of declaration.
    CUTTER* tool = f.tool("T1");

    // A shape 0 insert 10 long and 4 wide, corner radius 0.5, side angle 10, that passes.
    void SetUp() override
    {
        tool->set_real(1106, 1);
        tool->set_real(1102, 10);
        tool->set_real(1022, 4);
        tool->set_real(1130, 0.5);
        tool->set_real(1131, 10 * kGrooveToolBuilderDegree);
    }
    // A null param means the fixture's own tool, so this helper cannot be used to try the factory
    // with null. The registration test calls the factory directly for that.
    CB::GrooveToolBuilder* Create(PARAM* param = nullptr)
    {
        return CB::GrooveToolBuilderFactory::Create(param ? param : tool);
    }
};

// Uses a plain TEST with a local Fixture, as it needs none of the insert values from SetUp.
TEST(GrooveTool, RegistrationJournalNameAndNullParam)
{
    Fixture f;
    // Counted after the fixture has made its objects, so the comparison below sees just what the
    // failed Create would leave behind.
    const int live = HOST_live_object_count();
    auto e = mtest::Raised([&] { CB::GrooveToolBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), std::string("GrooveToolBuilder class received no PARAM object."));
    EXPECT_EQ(e.File(), std::string("CamBuilder_GrooveToolBuilder"));
    EXPECT_EQ(HOST_live_object_count(), live);

    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::GrooveToolBuilderClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::TurningToolBuilder");
    // A count of the registered attributes, to be changed together with the class whenever an
    // attribute is added or removed.
    EXPECT_EQ(info.attributeCount, 9);
    CB::GrooveToolBuilder* b = CB::GrooveToolBuilderFactory::Create(f.tool("T"));
    char* name = b->ask_journal_class_name();
    EXPECT_EQ(std::string(name), "CAM.GrooveToolBuilder");
    // The name is handed over to the caller, who gives it back with SM_free.
    SM_free(name);
    b->destroy();
}

// Three items hold the codings. Item 1071 stores 23 to 26 for styles 0 to 3, and the other values
// tried read as 0. Item 1072 reads 1 for a stored 2 and 0 for the rest tried. Item 1110 stores the
// shape as its own number, and one outside 0 to 3 reads as 0. What does not decode is not kept: a
// stored 27 reads as style 0, and the commit writes 23.
TEST_F(GrooveToolTest, ShapeHandAndStyleCodingsAndTheirUnloggedAccessors)
{
    // Stored hand and style as read, and as written back unchanged.
    struct Coding {
        int item;
        int stored;
        int read;
        int written;
    };
    // The two extremes are there for the offset of 23: INT_MIN - 23 does not fit an int, so the
    // range has to be tested before any subtraction.
    const Coding codings[] = {
        {1071, 23, 0, 23}, {1071, 24, 1, 24}, {1071, 25, 2, 25}, {1071, 26, 3, 26}, {1071, 27, 0, 23},
        {1071, 0, 0, 23},  {1072, 2, 1, 2},   {1072, 1, 0, 0},   {1072, 0, 0, 0},   {1110, 7, 0, 0},
        {1110, 3, 3, 3},   {1110, -1, 0, 0},  {1071, INT_MIN, 0, 23}, {1071, INT_MAX, 0, 23},
    };
    for (const Coding& c : codings) {
        SCOPED_TRACE(testing::Message() << c.item << " = " << c.stored);
        tool->set_int(c.item, c.stored);
        CB::GrooveToolBuilder* b = Create();
        // An item other than 1071 or 1072 is taken for the insert shape, so a row for a fourth
        // item needs a branch of its own here.
        const int read = c.item == 1071   ? static_cast<int>(b->GetHolderStyle())
                         : c.item == 1072 ? static_cast<int>(b->GetHolderHand())
                                          : static_cast<int>(b->GetInsertShape());
        EXPECT_EQ(read, c.read);
        // Nothing was edited, yet the commit still writes the coding, which is how an unknown
        // stored value becomes the default one.
        b->commit();
        EXPECT_EQ(tool->ask_int(c.item), c.written);
        b->destroy();
        // Put back to 0 so that one row cannot affect the next. A shape left in 1110, for
        // instance, would change which insert checks the next commit runs.
        tool->set_int(c.item, 0);
    }

    // Set and kept as they come, but no shape outside 0 to 3; none of the six is undone.
    CB::GrooveToolBuilder* b = Create();
    // Taken once the builder exists, so the undo further down spans the setter calls and not the
    // creation.
    const UNDO_PYX_mark_t mark = f.mark();
    b->SetInsertShape(static_cast<CB::JA_GROOVE_TOOL_BUILDER_insert_shapes>(7));
    EXPECT_EQ(b->GetInsertShape(), CB::JA_GROOVE_TOOL_BUILDER_insert_shapes_radiused);
    b->SetInsertShape(CB::JA_GROOVE_TOOL_BUILDER_insert_shapes_trapezoidal);
    b->SetHolderHand(CB::JA_GROOVE_TOOL_BUILDER_holder_groove_hands_opposite);
    b->SetHolderStyle(CB::JA_GROOVE_TOOL_BUILDER_holder_styles_third);
    f.undo_to(mark);
    EXPECT_EQ(b->GetInsertShape(), CB::JA_GROOVE_TOOL_BUILDER_insert_shapes_trapezoidal);
    EXPECT_EQ(b->GetHolderHand(), CB::JA_GROOVE_TOOL_BUILDER_holder_groove_hands_opposite);
    EXPECT_EQ(b->GetHolderStyle(), CB::JA_GROOVE_TOOL_BUILDER_holder_styles_third);
    b->destroy();
}

// The crossing happens twice, once when the builder reads the tool and once when it commits, so a
// commit without edits must leave the items as they were. Shape 3 crosses radii and angles, shape
// 2 the angles alone, shapes 0 and 1 neither. The sign of the tip angle turns for all four.
TEST_F(GrooveToolTest, MirroredToolSwapsByShapeAndTurnsTheTipAngle)
{
    HOST_set_tool_workspace(tool, HOST_MIRRORED_WORKSPACE);
    // Left and right get different values, 1 and 2 here and 5 and 6 degrees below, because equal
    // ones would hide a swap.
    tool->set_real(1030, 1);
    tool->set_real(1031, 2);
    tool->set_real(1100, 5 * kGrooveToolBuilderDegree);
    tool->set_real(1101, 6 * kGrooveToolBuilderDegree);
    tool->set_real(1004, 3 * kGrooveToolBuilderDegree);
    struct Case {
        int shape;
        bool radii;
        bool angles;
    };
    for (const Case c : {Case{3, true, true}, Case{2, false, true}, Case{1, false, false}, Case{0, false, false}}) {
        SCOPED_TRACE(c.shape);
        tool->set_int(1110, c.shape);
        CB::GrooveToolBuilder* b = Create();
        ASSERT_TRUE(b->GetMapMirrored());
        EXPECT_EQ(b->GetLeftRadiusBuilder()->GetValue(), c.radii ? 2 : 1);
        EXPECT_EQ(b->GetRightRadiusBuilder()->GetValue(), c.radii ? 1 : 2);
        // For shapes 3 and 2 the left builder shows the 6 degrees stored in 1101 and the right one
        // the 5 from 1100.
        EXPECT_NEAR(b->GetLeftAngleBuilder()->GetValue(), c.angles ? 6 : 5, 1e-9);
        EXPECT_NEAR(b->GetRightAngleBuilder()->GetValue(), c.angles ? 5 : 6, 1e-9);
        EXPECT_NEAR(b->GetTipAngleBuilder()->GetValue(), -3, 1e-9);
        // This loop is about what gets written, so the insert checks are kept from stopping a
        // commit for one of the shapes.
        b->SetSkipValidationOnCommit(true);
        b->commit(); // unchanged: stored as it was
        EXPECT_EQ(tool->ask_real(1030), 1);
        EXPECT_EQ(tool->ask_real(1031), 2);
        EXPECT_NEAR(tool->ask_real(1100), 5 * kGrooveToolBuilderDegree, 1e-12);
        EXPECT_NEAR(tool->ask_real(1101), 6 * kGrooveToolBuilderDegree, 1e-12);
        EXPECT_NEAR(tool->ask_real(1004), 3 * kGrooveToolBuilderDegree, 1e-12);
        b->destroy();
    }

    // An edit on the left of shape 3 lands on the right, and a tip angle keeps its turned sign.
    tool->set_int(1110, 3);
    CB::GrooveToolBuilder* b = Create();
    // The left builder shows item 1031 here, so 0.25 replaces the 2 stored there, while item 1030
    // keeps its 1.
    b->GetLeftRadiusBuilder()->SetValue(0.25);
    b->GetTipAngleBuilder()->SetValue(4);
    b->SetSkipValidationOnCommit(true);
    b->commit();
    EXPECT_EQ(tool->ask_real(1030), 1);
    EXPECT_EQ(tool->ask_real(1031), 0.25);
    EXPECT_NEAR(tool->ask_real(1004), -4 * kGrooveToolBuilderDegree, 1e-12);
    b->destroy();

    // Not mirrored: every value is its own and the tip keeps its sign.
    HOST_set_tool_workspace(tool, MTX3_s{1, 0, 0, 0, 1, 0, 0, 0, 1});
    b = Create();
    // Item 1030 still holds 1. Had the sides been crossed, this would read the 0.25 that the
    // commit above put into 1031.
    EXPECT_EQ(b->GetLeftRadiusBuilder()->GetValue(), 1);
    EXPECT_NEAR(b->GetLeftAngleBuilder()->GetValue(), 5, 1e-9);
    // The raw value: 4 was entered while mirrored and stored as -4, and without the mirror it is
    // shown as stored.
    EXPECT_NEAR(b->GetTipAngleBuilder()->GetValue(), -4, 1e-9);
    b->destroy();
}

// Every row works on a fresh builder that is destroyed without a commit, so its edits never reach
// the tool and each row starts again from the values of SetUp. Rows pair a value just inside a
// bound with one just outside where the bound itself matters.
TEST_F(GrooveToolTest, InsertAndHolderChecksFirstFailingWins)
{
    using Edit = std::function<void(CB::GrooveToolBuilder*)>;
    using B = CB::GrooveToolBuilder;
    // Lengths are tried at distances of t from their bounds and angles at distances of u. Steps of
    // 2t make sure that a value lies clearly outside the tolerance.
    const double t = EQ_ask_length_tolerance();
    const double u = EQ_ask_number_tolerance();
    // Builds an edit without running it: the getter and the number are captured by value, and the
    // builder is supplied later, when the loop applies the row.
    const auto value = [](CB::InheritableDoubleBuilder* (B::*get)() const, double v) -> Edit {
        return [get, v](B* b) { (b->*get)()->SetValue(v); };
    };
    const auto shape = [](int s) -> Edit {
        return [s](B* b) { b->SetInsertShape(static_cast<CB::JA_GROOVE_TOOL_BUILDER_insert_shapes>(s)); };
    };
    // A holder that passes every check. Rows put it first and then overwrite one dimension, so
    // that a failure can come from that dimension alone. The shank line must lie above 0 and may
    // reach the holder length: 20 passes, 20 + 2t does not.
    const Edit holder = [](B* b) {
        b->SetHolderUse(true);
        b->GetHolderLengthBuilder()->SetValue(20);
        b->GetHolderWidthBuilder()->SetValue(5);
        b->GetHolderShankWidthBuilder()->SetValue(4);
        b->GetHolderShankLineBuilder()->SetValue(10);
    };
    const Edit negativeSide = value(&B::GetSideAngleBuilder, -10);
    // The edits run in the order listed, so a later one overrides an earlier one on the same
    // builder.
    struct Case {
        const char* what;
        std::vector<Edit> edits;
        int expected;
    };
    // How the bounds come about: shape 0 needs a width of twice the radius, 2 * 0.5 = 1. Shape 3
    // needs the sum of its radii, and 2 + 2 just fits the width of 4. For shape 0 the side and tip
    // angles together must stay under 90, whatever the sign of the side, so a side of 10 leaves
    // 80. For shape 3 the tip ends at 90 - 20 = 70 on one side and 30 - 90 = -60 on the other.
    // Shape 2 without nose width or flank angles is a point and fails.
    const Case cases[] = {
        {"the tool as it is", {}, 0},
        {"insert length below t", {value(&B::GetInsertLengthBuilder, t / 2)}, 3777001},
        {"shape 0: width below twice the radius", {value(&B::GetInsertWidthBuilder, 1 - 2 * t)}, 3777200},
        {"shape 0: width at twice the radius", {value(&B::GetInsertWidthBuilder, 1)}, 0},
        {"shape 0: no width", {value(&B::GetInsertWidthBuilder, 0), value(&B::GetRadiusBuilder, 0)}, 3777200},
        {"shape 0: negative radius", {value(&B::GetRadiusBuilder, -2 * t)}, 3777203},
        {"shape 1: no width", {shape(1), value(&B::GetInsertWidthBuilder, 0)}, 3777201},
        {"shape 1: the radius is not checked", {shape(1), value(&B::GetRadiusBuilder, 9)}, 0},
        {"shape 3: width below the radii", {shape(3), value(&B::GetLeftRadiusBuilder, 2),
                                            value(&B::GetRightRadiusBuilder, 2 + 4 * t)}, 3777202},
        {"shape 3: width at the radii", {shape(3), value(&B::GetLeftRadiusBuilder, 2),
                                         value(&B::GetRightRadiusBuilder, 2)}, 0},
        {"shape 3: negative left radius", {shape(3), value(&B::GetLeftRadiusBuilder, -2 * t)}, 3777204},
        {"shape 3: negative right radius", {shape(3), value(&B::GetRightRadiusBuilder, -2 * t)}, 3777205},
        {"shape 2: left angle 90", {shape(2), value(&B::GetNoseWidthBuilder, 1), value(&B::GetLeftAngleBuilder, 90)},
         3777206},
        {"shape 3: right angle -90", {shape(3), value(&B::GetRightAngleBuilder, -90)}, 3777207},
        {"shape 3: right angle inside", {shape(3), value(&B::GetRightAngleBuilder, 90 - 2 * u)}, 0},
        {"shape 0: side angle 90", {value(&B::GetSideAngleBuilder, 90)}, 3777208},
        {"shape 1: side angle -90", {shape(1), value(&B::GetSideAngleBuilder, -90)}, 3777208},
        {"shape 2: the side angle is not checked",
         {shape(2), value(&B::GetNoseWidthBuilder, 1), value(&B::GetSideAngleBuilder, 90)}, 0},
        {"shape 0, side 10: tip -80 + u", {value(&B::GetTipAngleBuilder, -80 + u)}, 0},
        {"shape 0, side 10: tip 80 - u", {value(&B::GetTipAngleBuilder, 80 - u)}, 0},
        {"shape 0, side 10: tip 80", {value(&B::GetTipAngleBuilder, 80)}, 3777209},
        {"shape 0, side 10: tip -80", {value(&B::GetTipAngleBuilder, -80)}, 3777209},
        {"shape 0, side -10: tip -80 + u", {negativeSide, value(&B::GetTipAngleBuilder, -80 + u)}, 0},
        {"shape 0, side -10: tip 80 - u", {negativeSide, value(&B::GetTipAngleBuilder, 80 - u)}, 0},
        {"shape 0, side -10: tip 80", {negativeSide, value(&B::GetTipAngleBuilder, 80)}, 3777209},
        // left 20, right 30: from a = -90 and b = 70, low = -60 and high = 70.
        {"shape 3: tip inside its flanks",
         {shape(3), value(&B::GetLeftAngleBuilder, 20), value(&B::GetRightAngleBuilder, 30),
          value(&B::GetTipAngleBuilder, 70 - 2 * u)}, 0},
        {"shape 3: tip beyond the left flank",
         {shape(3), value(&B::GetLeftAngleBuilder, 20), value(&B::GetRightAngleBuilder, 30),
          value(&B::GetTipAngleBuilder, 70)}, 3777210},
        {"shape 3: tip beyond the right flank",
         {shape(3), value(&B::GetLeftAngleBuilder, 20), value(&B::GetRightAngleBuilder, 30),
          value(&B::GetTipAngleBuilder, -60)}, 3777210},
        {"shape 2: nose width below -t", {shape(2), value(&B::GetNoseWidthBuilder, -2 * t)}, 3777211},
        {"shape 2: a point", {shape(2)}, 3777212},
        {"shape 2: a flank makes a wedge", {shape(2), value(&B::GetLeftAngleBuilder, 2 * t)}, 0},
        {"holder not used: no dimensions pass", {}, 0},
        {"holder used", {holder}, 0},
        {"holder without length", {holder, value(&B::GetHolderLengthBuilder, 0)}, 3777002},
        {"holder without width", {holder, value(&B::GetHolderWidthBuilder, 0)}, 3777003},
        {"holder without shank width", {holder, value(&B::GetHolderShankWidthBuilder, 0)}, 3777005},
        {"shank line at 0", {holder, value(&B::GetHolderShankLineBuilder, 0)}, 3777006},
        {"shank line at the length", {holder, value(&B::GetHolderShankLineBuilder, 20)}, 0},
        {"shank line beyond the length", {holder, value(&B::GetHolderShankLineBuilder, 20 + 2 * t)}, 3777006},
        {"extension below -t", {holder, value(&B::GetHolderInsertExtensionBuilder, -2 * t)}, 3777213},
        {"extension not checked without holder", {value(&B::GetHolderInsertExtensionBuilder, -1)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B* b = Create();
        for (const Edit& edit : c.edits)
            edit(b);
        // Returns the number of the first failure, or 0, where the commit below raises it.
        EXPECT_EQ(b->validate_nothrow(), c.expected);
        b->destroy();
    }
    // A commit raises what the check finds, and a thin tool what the base finds first.
    B* b = Create();
    // The side angle is still 10, so a tip of 80 makes up the full 90 degrees and fails.
    b->GetTipAngleBuilder()->SetValue(80);
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3777209);
    // The tip angle stays wrong, so the tool now has two errors, and the result shows that the
    // check of the base class runs before those of the insert.
    b->GetThicknessBuilder()->SetValue(0);
    EXPECT_EQ(b->validate_nothrow(), 3777008);
    b->destroy();
}

// Reads the journal of one unchanged commit to pin down two things: the sequence of the writes,
// and which reals are compared with their stored value just before they are written.
TEST_F(GrooveToolTest, CommitWritesInOrderWithTheLibraryChecks)
{
    HOST_set_library_tool(tool, true);
    tool->set_int(1110, 0); // a shape of its own: writing it again keeps the link
    // Both are valid codings, so they decode and encode to themselves: 25 is style 2 and goes back
    // as 25.
    tool->set_int(1071, 25);
    tool->set_int(1072, 2);
    CB::GrooveToolBuilder* b = Create();
    // Switched on before the journal starts, so that each ask_real appears among the writes. It
    // goes off again before the test reads the tool itself.
    HOST_read_trace_enable(true);
    Fixture::start_journal();
    b->commit();
    const auto calls = GrooveToolBuilderItemCalls(Fixture::journal_lines());
    HOST_read_trace_enable(false);
    EXPECT_TRUE(CUTTER_is_library_tool(tool)); // nothing changed
    EXPECT_EQ(tool->ask_int(1071), 25);
    EXPECT_EQ(tool->ask_int(1072), 2);

    // The write of item 1079 marks the end of the base class's part, and what follows belongs to
    // the grooving tool. If the base writes something after it, this anchor has to move.
    const auto baseEnd = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
        return c.first == "commit_real" && c.second == 1079;
    });
    // Must stop the test here, since the loop starts at baseEnd + 1, which is not valid for an end
    // iterator.
    ASSERT_NE(baseEnd, calls.end());
    std::vector<int> written;
    for (auto k = baseEnd + 1; k != calls.end(); ++k)
        if (IsItemWrite(k->first))
            written.push_back(k->second);
    EXPECT_EQ(written,
              (std::vector<int>{1110, 1102, 1022, 1130, 1030, 1031, 1100, 1101, 1131, 1004, 1023, 1106, 1071, 1072, 1083}));
    // The same items as in the list above without 1110, 1071 and 1072, which are codings and not
    // reals.
    for (int item : {1102, 1022, 1130, 1030, 1031, 1100, 1101, 1131, 1004, 1023, 1106, 1083}) {
        const auto write = std::find_if(baseEnd, calls.end(), [&](const auto& c) {
            return c.second == item && IsItemWrite(c.first);
        });
        ASSERT_NE(write, calls.end()) << item;
        // Searches backwards from the element before the write to the nearest earlier write or
        // read. If that is an ask_real of the same item, the value was read right before it was
        // written. If it is anything else, the item went out without such a read. The 1110 write
        // precedes all of these, so there is something to find.
        const auto check = std::find_if(std::make_reverse_iterator(write), std::make_reverse_iterator(baseEnd),
                                        [](const auto& c) { return IsItemWrite(c.first) || c.first == "ask_real"; });
        // Items 1030, 1031 and 1083 are the three reals written without a read of their own first.
        const bool checked = item != 1030 && item != 1031 && item != 1083;
        EXPECT_EQ(*check == std::make_pair(std::string("ask_real"), item), checked) << item;
    }

    // A new shape cuts the tie to the library; the holder codings do not.
    b->SetInsertShape(CB::JA_GROOVE_TOOL_BUILDER_insert_shapes_square);
    b->SetHolderStyle(CB::JA_GROOVE_TOOL_BUILDER_holder_styles_standard);
    b->commit();
    // The standard style is the first one, so it is stored as 23 and replaces the 25 from above.
    EXPECT_EQ(tool->ask_int(1071), 23);
    EXPECT_FALSE(CUTTER_is_library_tool(tool));
    b->destroy();
}

// A builder over a group can be made and destroyed, but its value getters return null, so a caller
// has to test them before use. The commit answers NULL_TAG and journals nothing.
TEST_F(GrooveToolTest, OverAParamThatIsNoToolNothingIsMadeOrCommitted)
{
    NCGRP* g = f.group("G");
    CB::GrooveToolBuilder* b = Create(g);
    EXPECT_EQ(b->GetRadiusBuilder(), nullptr);
    EXPECT_EQ(b->GetTipAngleBuilder(), nullptr);
    EXPECT_EQ(Fixture::journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); }), Lines{});
    b->destroy();
}

TEST_F(GrooveToolTest, ToolTipJunctionMovesWithTheCornerRadius)
{
    const tag_t tip = HOST_create_csys({1, 2, 3}, {0, 1, 0}, {-1, 0, 0});
    tool->set_tag(1198, tip);
    // A decoy: if the radius were taken from this item, the check below would see 0.8 and not the
    // 0.5 stored in 1130.
    tool->set_real(1037, 0.8); // a nose radius the grooving tool does not have
    CB::GrooveToolBuilder* b = Create();
    CB::ManageToolPartBuilder* part = b->GetManageToolPartBuilder();
    double radius = -1;
    ASSERT_TRUE(part->GetCutterRadius(&radius));
    EXPECT_EQ(radius, 0.5);
    // Not committed, so the tool still stores 0.5. The 0.3 seen further down can only have come
    // from the builder.
    b->GetRadiusBuilder()->SetValue(0.3);
    CB::TrackingBuilder* points = b->GetTrackingBuilder();
    // The scripted answer has to be in place before Modify, which is what sets off the delta call.
    HOST_script_tp_delta(9, 3, 0.5, 0.25);
    ASSERT_TRUE(points->Modify(points->GetPointTag(0), "N", 0, 6, 0, 0, 0, 0, 0, 0));
    // Guards the back() below, which is undefined on an empty list.
    ASSERT_FALSE(HOST_tp_delta_calls().empty());
    EXPECT_EQ(HOST_tp_delta_calls().back().radius1, 0.3);
    // The 3 is the second number of the scripted answer, so the result of the delta call has
    // reached the tool part builder.
    EXPECT_EQ(part->GetR1ToolTipClusterValue(), 3);
    b->destroy();
}

} // namespace
