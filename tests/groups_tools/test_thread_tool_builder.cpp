// The threading tool: the insert checks of both shapes, the stored shape written back as it was, no holder
// description, the flank angles of a mirrored tool shown and stored crosswise, and the commit in order.
#include "corvane/cutter.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/journal.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_ThreadToolBuilder.hpp"
#include "support/fixtures.hpp"
#include "tool_item_calls.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
constexpr double kThreadToolBuilderDegree = 0.017453292519943295;

using mtest::IsItemWrite;
// Turns journal lines into pairs of call name and item number, which the tests below search by
// first and second.
const auto ThreadToolBuilderItemCalls = mtest::ToolItemCalls;

class ThreadToolTest : public ::testing::Test {
protected:
    Fixture f;
    CUTTER* tool = f.tool("T1");

    // A standard insert 10 long and 4 wide that passes.
    void SetUp() override
    {
        tool->set_real(1106, 1);
        tool->set_real(1102, 10);
        tool->set_real(1022, 4);
        // The two flanks get different angles, 30 and 29, so that an exchange of left and right
        // shows in the values. The items hold radians, the builders show degrees.
        tool->set_real(1100, 30 * kThreadToolBuilderDegree);
        tool->set_real(1101, 29 * kThreadToolBuilderDegree);
        tool->set_real(1033, 2);
    }
    CB::ThreadToolBuilder* Create(PARAM* param = nullptr)
    {
        return CB::ThreadToolBuilderFactory::Create(param ? param : tool);
    }
};

TEST_F(ThreadToolTest, InsertChecksOfBothShapesFirstFailingWins)
{
    using Edit = std::function<void(CB::ThreadToolBuilder*)>;
    // The length checks allow for this tolerance. The cases therefore sit either exactly on a
    // limit, which passes, or twice the tolerance beyond it, which is surely outside.
    const double t = EQ_ask_length_tolerance();
    // Makes an edit that sets one value through the given getter. The inner lambda captures by
    // value, because it is kept in the table after this call has returned.
    const auto value = [](CB::InheritableDoubleBuilder* (CB::ThreadToolBuilder::*get)() const, double v) {
        return [get, v](CB::ThreadToolBuilder* b) { (b->*get)()->SetValue(v); };
    };
    // A flat-nosed insert that passes: the tip offset 2 lies between the nose width 1 and the
    // insert width 4. The cases below put one further edit on top of it.
    const Edit flat = [](CB::ThreadToolBuilder* b) {
        b->SetInsertShape(CB::JA_THREAD_TOOL_BUILDER_insert_shapes_trapezoidal);
        b->GetNoseWidthBuilder()->SetValue(1);
        b->GetTipOffsetBuilder()->SetValue(2);
    };
    using B = CB::ThreadToolBuilder;
    struct Case {
        const char* what;
        std::vector<Edit> edits;
        int expected;
    };
    // Several cases break two rules at once to fix the order of the checks. Length comes before
    // width, and the angles before the nose radius. A flat nose of 4 also puts the tip offset 2
    // short of the nose, yet 3777300 wins over 3777302. Angles run from 0 up to but not including
    // 90, and -1e-6 already fails, so no length tolerance applies to them.
    const Case cases[] = {
        {"the tool as it is", {}, 0},
        {"no length", {value(&B::GetInsertLengthBuilder, 0), value(&B::GetInsertWidthBuilder, 0)}, 3777001},
        {"no width", {value(&B::GetInsertWidthBuilder, 0)}, 3777301},
        {"tip offset at the width", {value(&B::GetTipOffsetBuilder, 4)}, 0},
        {"tip offset beyond the width", {value(&B::GetTipOffsetBuilder, 4 + 2 * t)}, 3777303},
        {"negative tip offset", {value(&B::GetTipOffsetBuilder, -2 * t)}, 3777303},
        {"nose radius half the width", {value(&B::GetNoseRadiusBuilder, 2)}, 0},
        {"nose radius beyond half the width", {value(&B::GetNoseRadiusBuilder, 2 + 2 * t)}, 3777307},
        {"negative nose radius", {value(&B::GetNoseRadiusBuilder, -2 * t)}, 3777307},
        {"angles first, then the radius",
         {value(&B::GetLeftAngleBuilder, 90), value(&B::GetNoseRadiusBuilder, 3)}, 3777304},
        {"left angle 90", {value(&B::GetLeftAngleBuilder, 90)}, 3777304},
        {"left angle 0", {value(&B::GetLeftAngleBuilder, 0)}, 0},
        {"left angle below 0", {value(&B::GetLeftAngleBuilder, -1e-6)}, 3777304},
        {"right angle 90", {value(&B::GetRightAngleBuilder, 90)}, 3777305},
        {"flat nose", {flat}, 0},
        {"flat nose, tip offset at the nose", {flat, value(&B::GetTipOffsetBuilder, 1)}, 0},
        {"flat nose, tip offset short of the nose", {flat, value(&B::GetTipOffsetBuilder, 1 - 2 * t)}, 3777302},
        {"flat nose, tip offset beyond the width", {flat, value(&B::GetTipOffsetBuilder, 4 + 2 * t)}, 3777302},
        {"flat nose as wide as the insert", {flat, value(&B::GetNoseWidthBuilder, 4)}, 3777300},
        {"no flat nose", {flat, value(&B::GetNoseWidthBuilder, 0)}, 3777306},
        {"flat nose: the radius is not checked", {flat, value(&B::GetNoseRadiusBuilder, 3)}, 0},
        {"standard: the nose width is not checked", {value(&B::GetNoseWidthBuilder, 9)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A builder of its own for each case, destroyed without a commit, so the tool keeps the
        // values from SetUp for the next one.
        CB::ThreadToolBuilder* b = Create();
        for (const Edit& edit : c.edits)
            edit(b);
        EXPECT_EQ(b->validate_nothrow(), c.expected);
        b->destroy();
    }
    // The holder is never checked, even when used and without dimensions.
    tool->set_logical(1070, true);
    CB::ThreadToolBuilder* b = Create();
    EXPECT_TRUE(b->GetHolderUse());
    EXPECT_EQ(b->GetHolderLengthBuilder()->GetValue(), 0);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->GetInsertWidthBuilder()->SetValue(0);
    // The commit validates first and raises the number that validate_nothrow would answer for a
    // width of 0.
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3777301);
    b->destroy();
}

TEST_F(ThreadToolTest, StoredShapeIsWrittenBackUnlessSetAndNoHolderDescriptionIsRead)
{
    // A stored 2 is shown as the standard shape, although setting that shape stores 0. The first
    // commit must leave the 2 alone.
    tool->set_int(1110, 2);
    tool->set_string(1063, "HOLDER");
    tool->set_string(1064, "LIBREF");
    // Switched on before the builder is created, since that is when the items are read. It is
    // switched off again so that later journals are not filled with reads.
    HOST_read_trace_enable(true);
    Fixture::start_journal();
    CB::ThreadToolBuilder* b = Create();
    const auto reads = ThreadToolBuilderItemCalls(Fixture::journal_lines());
    HOST_read_trace_enable(false);
    for (int item : {1063, 1064})
        EXPECT_TRUE(std::none_of(reads.begin(), reads.end(), [&](const auto& c) { return c.second == item; }))
            << item;
    EXPECT_FALSE(b->IsHolderSupported());
    EXPECT_EQ(b->GetInsertShape(), CB::JA_THREAD_TOOL_BUILDER_insert_shapes_standard);
    b->commit();
    EXPECT_EQ(tool->ask_int(1110), 2);
    // The getter shows this shape already, but the call still counts as setting it, so the next
    // commit replaces the 2 with 0.
    b->SetInsertShape(CB::JA_THREAD_TOOL_BUILDER_insert_shapes_standard);
    b->commit();
    EXPECT_EQ(tool->ask_int(1110), 0);
    b->SetInsertShape(static_cast<CB::JA_THREAD_TOOL_BUILDER_insert_shapes>(5));
    EXPECT_EQ(b->GetInsertShape(), CB::JA_THREAD_TOOL_BUILDER_insert_shapes_standard);
    b->destroy();
}

TEST_F(ThreadToolTest, MirroredToolShowsAndStoresTheFlanksCrosswise)
{
    // Set before the builder is created, so that it finds the mirrored workspace when it loads its
    // angles.
    HOST_set_tool_workspace(tool, HOST_MIRRORED_WORKSPACE);
    HOST_set_library_tool(tool, true);
    tool->set_int(1110, 0); // a shape of its own: writing it again keeps the link
    CB::ThreadToolBuilder* b = Create();
    CB::InheritableDoubleBuilder* left = b->GetLeftAngleBuilder();
    CB::InheritableDoubleBuilder* right = b->GetRightAngleBuilder();
    EXPECT_NEAR(left->GetValue(), 29, 1e-9);
    EXPECT_NEAR(right->GetValue(), 30, 1e-9);

    HOST_read_trace_enable(true);
    Fixture::start_journal();
    b->commit();
    const auto calls = ThreadToolBuilderItemCalls(Fixture::journal_lines());
    HOST_read_trace_enable(false);
    EXPECT_TRUE(CUTTER_is_library_tool(tool)); // crosswise both ways: nothing changed
    EXPECT_NEAR(tool->ask_real(1100), 30 * kThreadToolBuilderDegree, 1e-12);
    EXPECT_NEAR(tool->ask_real(1101), 29 * kThreadToolBuilderDegree, 1e-12);
    // After the base's items: each written in order, each but the nose radius after its library check.
    const auto baseEnd = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
        return c.first == "commit_real" && c.second == 1079;
    });
    // The loop below starts one past this position, which must not be done from the end of the
    // list.
    ASSERT_NE(baseEnd, calls.end());
    std::vector<int> written;
    for (auto k = baseEnd + 1; k != calls.end(); ++k)
        if (IsItemWrite(k->first))
            written.push_back(k->second);
    EXPECT_EQ(written, (std::vector<int>{1110, 1102, 1022, 1100, 1101, 1037, 1023, 1033, 1106}));
    for (int item : {1102, 1022, 1100, 1101, 1037, 1023, 1033, 1106}) {
        const auto write = std::find_if(baseEnd, calls.end(), [&](const auto& c) {
            return c.second == item && IsItemWrite(c.first);
        });
        ASSERT_NE(write, calls.end()) << item;
        // Searches backwards from the write for the nearest earlier write or ask_real. For an item
        // with a library check this is the read of the same item; for the nose radius, 1037, it
        // must be something else.
        const auto check = std::find_if(std::make_reverse_iterator(write), std::make_reverse_iterator(baseEnd),
                                        [](const auto& c) { return IsItemWrite(c.first) || c.first == "ask_real"; });
        EXPECT_EQ(*check == std::make_pair(std::string("ask_real"), item), item != 1037) << item;
    }

    // The flank shown on the left is the right one stored.
    left->SetValue(25);
    b->SetSkipValidationOnCommit(true);
    b->commit();
    EXPECT_NEAR(tool->ask_real(1100), 30 * kThreadToolBuilderDegree, 1e-12);
    EXPECT_NEAR(tool->ask_real(1101), 25 * kThreadToolBuilderDegree, 1e-12);
    EXPECT_FALSE(CUTTER_is_library_tool(tool));
    b->destroy();

    // Without mirroring each flank is its own; client data set by someone else leaves them so too.
    HOST_set_tool_workspace(tool, MTX3_s{1, 0, 0, 0, 1, 0, 0, 0, 1});
    b = Create();
    EXPECT_NEAR(b->GetLeftAngleBuilder()->GetValue(), 30, 1e-9);
    b->SetMapMirrored(true);
    int other = 0;
    // The left angle now carries foreign client data and keeps its own 30 although mirroring is
    // on. The right one still has its own data and crosses over: it gives the left's 30, where its
    // own item holds 25.
    b->GetLeftAngleBuilder()->SetConvertClientData(&other);
    EXPECT_NEAR(b->GetLeftAngleBuilder()->GetUnconvertedValue(), 30 * kThreadToolBuilderDegree, 1e-12);
    EXPECT_NEAR(b->GetRightAngleBuilder()->GetUnconvertedValue(), 30 * kThreadToolBuilderDegree, 1e-12); // the left's, crosswise
    b->destroy();
}

TEST_F(ThreadToolTest, OverAParamThatIsNoToolNothingIsCommitted)
{
    NCGRP* g = f.group("G");
    CB::ThreadToolBuilder* b = Create(g);
    // Over a group the builder can be created, but these getters answer null, so a caller must
    // check them before use.
    EXPECT_EQ(b->GetTipOffsetBuilder(), nullptr);
    EXPECT_EQ(b->GetLeftAngleBuilder(), nullptr);
    EXPECT_EQ(Fixture::journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); }), Lines{});
    b->destroy();
}

} // namespace
