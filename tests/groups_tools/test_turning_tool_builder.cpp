// The turning tool base over a small concrete tool: the insert position on a mirrored workspace, the limits and their
// toggles, the holder, the orient-angle converters, validation, the commit in order with the turning orientation
// group, a PARAM that is no tool, undo. Also the tool part following the tracking points of a turning tool.
#include "corvane/cutter.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "corvane/turn_trackpoint.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"
#include "groups_tools/CamBuilder_TrackingBuilder.hpp"
#include "groups_tools/CamBuilder_TurningToolBuilder.hpp"
#include "lurrin/csys.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"
#include "wendal/wcs.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int ProbeTurningToolClassId;

// The smallest lathe tool: an orient angle with the base's converters, a tool check a test sets.
class ProbeTurningTool : public TurningToolBuilder {
    MERROW_OM_CLASS(ProbeTurningTool);

public:
    // One static value serves every probe alive in the process, so SetUp puts it back to 0;
    // without that a code set by one test would reach the next.
    static inline int toolValidation = 0;
    int ToolValidation() override { return toolValidation; }
    // ValidateTool runs the base's own checks, and the answer of ToolValidation counts only once
    // those pass. With a thickness of 0 and a tool check of 5 the result is 3777008; with a
    // thickness of 1 it is 5.
    int validate_nothrow() override { return ValidateTool(); }
    // Opens the protected InitCreate to a test, which can then run a second read over a builder
    // that already holds its sub-builders.
    void ReadAgain(PARAM* param) { InitCreate(param); }

protected:
    ProbeTurningTool(int a, void* b) : TurningToolBuilder(a, b) {}
    void InitCreate(PARAM* param)
    {
        TurningToolBuilder::InitCreate(param);
        // The base leaves the param object null when the PARAM is no tool. Leaving here keeps the
        // orient angle builder null as well, in line with the other sub-builders.
        if (!GetParamObject())
            return;
        // On a second read the existing builder is refreshed in place, so a pointer a caller took
        // earlier stays good. A new one is made only on the first read, with the two converters
        // that map the angle between the tool and the user.
        if (InheritableDoubleBuilder* orient = GetOrientAngleBuilder())
            orient->UpdateData();
        else
            SetOrientAngleBuilder(InheritableDoubleBuilderFactory::Create(
                param, 1025, ConvertOrientAngleFromObjectToUI, ConvertOrientAngleFromUIToObject,
                static_cast<TurningToolBuilder*>(this)));
    }
};

// The probe's constructor is protected, so the tests get their probes through this factory.
class ProbeTurningToolFactory {
public:
    static ProbeTurningTool* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbeTurningTool);
MERROW_FACTORY(ProbeTurningTool, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ProbeTurningTool, "VORN::CamBuilder::TurningToolBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
using Row = std::array<double, 3>;
// Radians in one degree. Dividing a stored angle by it gives the shown degrees, so 0.5 stored is
// about 28.648 shown; multiplying goes the other way.
constexpr double kTurningToolBuilderDegree = 0.017453292519943295;

Row TurningToolBuilderOrigin(tag_t csys)
{
    Row o;
    ES_ask_csys_origin(csys, o.data());
    return o;
}

// What each line of the journal wrote to the tool: its item, or the tool's own call as it stands.
Lines WritesTo(const Lines& lines, const std::string& tool)
{
    Lines writes;
    // The opening parenthesis and the trailing comma make the tool match only as the whole first
    // argument, so a search for T1 does not pick up a T10.
    const std::string prefix = "(" + tool + ", ";
    for (const std::string& line : lines) {
        // Calls of the tool itself are kept whole, arguments included, whichever tool they name,
        // so that a test can compare the group they set.
        if (line.rfind("CUTTER::", 0) == 0) {
            writes.push_back(line);
            continue;
        }
        const auto at = line.find(prefix);
        // A digit right after the tool's name is taken as the item number, and atoi stops at the
        // comma behind it: "set_tag_array(T1, 1060, [])" yields "1060". Lines with something else
        // in that place are dropped. The cast keeps isdigit defined for bytes above 127.
        if (at != std::string::npos && std::isdigit(static_cast<unsigned char>(line[at + prefix.size()])))
            writes.push_back(std::to_string(std::atoi(line.c_str() + at + prefix.size())));
    }
    return writes;
}

// Gives each test a tool named T1 that passes validation, so a test has to spoil only what it is
// about. Builders are made through Create and destroyed by the test itself.
class TurningToolTest : public ::testing::Test {
protected:
    // Has to stay ahead of the tool: members are initialised in the order of declaration, and the
    // tool is made from the fixture.
    Fixture f;
    CUTTER* tool = f.tool("T1");

    void SetUp() override
    {
        CB::ProbeTurningTool::toolValidation = 0;
        tool->set_real(1106, 1); // a thickness that passes
    }
    // A null param stands for the fixture's tool here, so this helper cannot be used to see how
    // the factory treats null.
    CB::ProbeTurningTool* Create(PARAM* param = nullptr)
    {
        return CB::ProbeTurningToolFactory::Create(param ? param : tool);
    }
};

TEST_F(TurningToolTest, NullParamRaisesAndTheRegistration)
{
    // Counted before the failing call, so the comparison after it shows whether a half-built
    // object was left behind.
    const int live = HOST_live_object_count();
    // Calls the factory directly, because the fixture's Create would put its own tool in place of
    // the null.
    auto e = mtest::Raised([] { CB::ProbeTurningToolFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "TurningToolBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_TurningToolBuilder");
    EXPECT_EQ(HOST_live_object_count(), live);

    CB::ProbeTurningTool* b = Create();
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.TurningToolBuilder");
    // The journal name is handed over to the caller, who has to release it with SM_free.
    SM_free(name);
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::TurningToolBuilderClassId, &info));
    EXPECT_EQ(info.flags, 4097);
    EXPECT_EQ(info.attributeCount, 32);
    EXPECT_EQ(info.parent, "VORN::CamBuilder::ToolBuilder");
    EXPECT_FALSE(info.hasSizeOf);
    b->destroy();
}

TEST_F(TurningToolTest, InsertPositionIsShownTheOtherWayOnAMirroredWorkspace)
{
    struct Case {
        bool mirrored;
        int stored;
        int shown;
    };
    const Case cases[] = {{true, 1, 1}, {false, 1, 0}, {false, 2, 1}, {true, 2, 0}, {false, 0, 0},
                          {true, INT_MIN, 0}, {false, INT_MIN, 0}, {true, INT_MAX, 0}};
    // Stored 1 and 2 show as 0 and 1 on a plain workspace and as 1 and 0 on a mirrored one. Other
    // stored values show as 0 on both, INT_MIN included, where a plain stored - 1 or 2 - stored
    // would overflow.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mirrored << " " << c.stored);
        // Each round needs a tool of its own: the workspace is set only in the mirrored cases, and
        // it must not carry over into a plain one.
        CUTTER* t = f.tool("T1");
        if (c.mirrored)
            HOST_set_tool_workspace(t, HOST_MIRRORED_WORKSPACE);
        t->set_int(1045, c.stored);
        CB::ProbeTurningTool* b = Create(t);
        EXPECT_EQ(b->GetMapMirrored(), c.mirrored);
        EXPECT_EQ(b->GetInsertPosition(), c.shown);
        // SetUp gave its thickness to the fixture's tool and not to this one, so validation is
        // skipped to let the commit reach the insert position.
        b->SetSkipValidationOnCommit(true);
        b->commit();
        EXPECT_EQ(t->ask_int(1045), c.stored); // a commit without edits gives back what was stored
        b->cascade_destroy();
    }
    // Shown 1 on a mirrored tool is stored 1, shown 0 stored 2.
    HOST_set_tool_workspace(tool, HOST_MIRRORED_WORKSPACE);
    CB::ProbeTurningTool* b = Create();
    b->SetSkipValidationOnCommit(true);
    b->SetInsertPosition(CB::JA_TURNING_TOOL_BUILDER_insert_positions_bottom_side);
    b->commit();
    EXPECT_EQ(tool->ask_int(1045), 1);
    b->SetInsertPosition(CB::JA_TURNING_TOOL_BUILDER_insert_positions_top_side);
    b->commit();
    EXPECT_EQ(tool->ask_int(1045), 2);
    b->cascade_destroy();
}

TEST_F(TurningToolTest, MirroringIsTheToolsWorkspaceAgainstTheWcs)
{
    const double origin[3] = {0, 0, 0};
    // The Y axis is reversed, which makes the system left-handed with a determinant of -1.
    const double mirroredWcs[9] = {1, 0, 0, 0, -1, 0, 0, 0, 1};
    struct Case {
        bool toolMirrored, wcsMirrored, expected;
    };
    // The result is the exclusive or of the two flags: one mirrored side mirrors the map, and two
    // cancel each other.
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true},
                          Case{true, true, false}}) {
        HOST_set_tool_workspace(tool, c.toolMirrored ? HOST_MIRRORED_WORKSPACE : MTX3_s{1, 0, 0, 0, 1, 0, 0, 0, 1});
        const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        // Set in the plain rounds too, so a mirrored WCS from one round does not decide the next.
        HOST_set_wcs(origin, c.wcsMirrored ? mirroredWcs : identity);
        CB::ProbeTurningTool* b = Create();
        EXPECT_EQ(b->GetMapMirrored(), c.expected) << c.toolMirrored << c.wcsMirrored;
        b->cascade_destroy();
    }
}

// The four accessors store directly: an undo leaves them.
TEST_F(TurningToolTest, TheEnumeratedAccessorsReduceToTwoValuesAndAreNotUndone)
{
    tool->set_int(1045, 2);
    tool->set_int(1073, 7);
    CB::ProbeTurningTool* b = Create();
    EXPECT_EQ(b->GetHolderShankType(), CB::JA_TURNING_TOOL_BUILDER_holder_shank_types_perpendicular);
    // Taken after the builder is created, so the undo goes back over the setters and not over the
    // builder itself.
    const UNDO_PYX_mark_t mark = f.mark();
    // 5 is no enumerator and reduces to top_side. The stored 2 read as bottom_side, so finding
    // top_side after the undo shows both the reduction and that the undo left the setter's value
    // in place.
    b->SetInsertPosition(static_cast<CB::JA_TURNING_TOOL_BUILDER_insert_positions>(5));
    b->SetHolderShankType(CB::JA_TURNING_TOOL_BUILDER_holder_shank_types_parallel);
    f.undo_to(mark);
    EXPECT_EQ(b->GetInsertPosition(), CB::JA_TURNING_TOOL_BUILDER_insert_positions_top_side);
    EXPECT_EQ(b->GetHolderShankType(), CB::JA_TURNING_TOOL_BUILDER_holder_shank_types_parallel);
    b->SetSkipValidationOnCommit(true);
    b->commit();
    // Top side is shown 0, which a tool on a plain workspace stores as 1.
    EXPECT_EQ(tool->ask_int(1045), 1);
    EXPECT_EQ(tool->ask_int(1073), 1);
    b->cascade_destroy();
}

TEST_F(TurningToolTest, HolderIsReadAndTheLockWrittenAsOneOrZero)
{
    struct Case {
        int stored;
        bool lock;
        int written;
    };
    // A stored 2 does not survive the commit: it reads as a holder not in use and is written back
    // as 0. Only 0 and 1 come out of these rounds.
    for (const Case& c : {Case{2, false, 0}, Case{1, true, 1}, Case{0, false, 0}}) {
        tool->set_int(1084, c.stored);
        tool->set_logical(1070, c.lock);
        CB::ProbeTurningTool* b = Create();
        EXPECT_EQ(b->GetHolderLock(), c.lock);
        EXPECT_EQ(b->GetHolderUse(), c.lock);
        b->SetSkipValidationOnCommit(true);
        b->commit();
        EXPECT_EQ(tool->ask_int(1084), c.written);
        b->cascade_destroy();
    }
}

TEST_F(TurningToolTest, ThicknessBelowTheLengthToleranceFailsAndTheToolCheckFollows)
{
    HOST_set_length_tolerance(0.01);
    CB::ProbeTurningTool* b = Create();
    struct Case {
        double thickness;
        int toolCheck;
        int expected;
    };
    // The limit itself passes: 0.01 is accepted and 0.0099 is not. A bad thickness hides the tool
    // check, as in the third case, where 5 is never seen. A negative answer from the tool check,
    // such as -3, counts as passed.
    const Case cases[] = {{0.01, 0, 0}, {0.0099, 0, 3777008}, {0, 5, 3777008}, {1, 5, 5}, {1, -3, 0}};
    for (const Case& c : cases) {
        b->GetThicknessBuilder()->SetValue(c.thickness);
        CB::ProbeTurningTool::toolValidation = c.toolCheck;
        EXPECT_EQ(b->validate_nothrow(), c.expected) << c.thickness << " " << c.toolCheck;
    }
    // Clears the -3 of the last case, so the error raised by the commit can come from the
    // thickness alone.
    CB::ProbeTurningTool::toolValidation = 0;
    b->GetThicknessBuilder()->SetValue(0);
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3777008);
    b->cascade_destroy();
}

TEST_F(TurningToolTest, ALimitReadOnceKeepsItsToggleWhenReadAgain)
{
    tool->set_int(1144, 1);
    tool->set_real(1143, 10);
    tool->set_int(1121, 0);
    CB::ProbeTurningTool* b = Create();
    EXPECT_TRUE(b->GetMinFacingDiameterToggle());
    EXPECT_FALSE(b->GetMinBoringDiameterToggle());
    // Both pointers are kept from the first read, to show that the second read refreshes the
    // sub-builders and does not replace them.
    CB::InheritableDoubleBuilder* limit = b->GetMinFacingDiameterBuilder();
    CB::TrackingBuilder* points = b->GetTrackingBuilder();
    // Both toggle items are turned to the opposite of what was read first. The builder keeps its
    // own toggles all the same, while the limit's value does follow the tool from 10 to 12.
    tool->set_int(1144, 0);
    tool->set_int(1121, 1);
    tool->set_real(1143, 12);
    b->ReadAgain(tool);
    EXPECT_TRUE(b->GetMinFacingDiameterToggle());
    EXPECT_FALSE(b->GetMinBoringDiameterToggle());
    EXPECT_EQ(b->GetMinFacingDiameterBuilder(), limit);
    EXPECT_EQ(limit->GetValue(), 12);
    EXPECT_EQ(b->GetTrackingBuilder(), points);
    b->cascade_destroy();
}

TEST_F(TurningToolTest, OrientAndHolderAnglesAreMappedThroughTheWorkspace)
{
    tool->set_real(1025, 0.5);
    tool->set_real(1074, 0.25);
    // No round commits, so the tool still holds 0.5 and 0.25 when the mirrored round reads it.
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        HOST_set_tool_workspace(tool, mirrored ? HOST_MIRRORED_WORKSPACE : MTX3_s{1, 0, 0, 0, 1, 0, 0, 0, 1});
        CB::ProbeTurningTool* b = Create();
        // A mirrored workspace shows the supplement of the angle: 0.5 radians is about 28.648
        // degrees on a plain tool and 151.352 on a mirrored one.
        const auto shown = [&](double radians) { return mirrored ? 180 - radians / kTurningToolBuilderDegree : radians / kTurningToolBuilderDegree; };
        EXPECT_NEAR(b->GetOrientAngleBuilder()->GetValue(), shown(0.5), 1e-9);
        EXPECT_NEAR(b->GetHolderAngleBuilder()->GetValue(), shown(0.25), 1e-9);
        b->GetOrientAngleBuilder()->SetValue(100);
        // The same supplement is taken on the way back: 100 entered on a mirrored tool is kept as
        // 80 degrees, in radians.
        EXPECT_NEAR(b->GetOrientAngleBuilder()->GetUnconvertedValue(), (mirrored ? 80 : 100) * kTurningToolBuilderDegree, 1e-12);
        b->GetHolderAngleBuilder()->SetValue(30);
        EXPECT_NEAR(b->GetHolderAngleBuilder()->GetUnconvertedValue(), (mirrored ? 150 : 30) * kTurningToolBuilderDegree, 1e-12);
        // Client data set by someone else is not taken for the tool.
        int other = 0;
        // The address of a plain int must not be read as if it were the tool. The 30 set just
        // before still comes back in both rounds.
        b->GetHolderAngleBuilder()->SetConvertClientData(&other);
        EXPECT_NEAR(b->GetHolderAngleBuilder()->GetValue(), 30, 1e-9);
        b->cascade_destroy();
    }
}

TEST_F(TurningToolTest, CommitWritesInOrderAndTheOrientationGroupOnlyWhenChanged)
{
    TURN_orient* first = f.make<TURN_orient>("OR1");
    TURN_orient* second = f.make<TURN_orient>("OR2");
    // The group is on the tool before the builder reads it, so the first commit below finds
    // nothing changed.
    tool->SetTurnOrientGroup(first);
    CB::ProbeTurningTool* b = Create();
    EXPECT_EQ(b->GetTurnOrientGroup(), first);
    // The order is part of what is checked. The toggle 1144 goes before its value 1143, and the
    // list of tracking points, 1060, is written in the middle of the tool's own items. 1025 is
    // written by the base although it is the probe that makes that builder.
    const Lines tail = {"1045", "1025", "1144", "1143", "1146", "1145", "1103", "1032", "1119", "1118",
                        "1121", "1120", "1080", "1081", "1060", "1074", "1070", "1084", "1073", "1075",
                        "1076", "1077", "1079"};
    // The writes of the base come first; from the insert position on, this class's.
    auto ownWrites = [&](const Lines& writes) {
        // Cuts the list at the first 1045. If it is missing, the result is an empty list, and the
        // comparison with the tail fails without reading past the end.
        const auto at = std::find(writes.begin(), writes.end(), "1045");
        EXPECT_NE(at, writes.end());
        return Lines(at, writes.end());
    };
    Lines writes = WritesTo(Fixture::journal_of([&] { b->commit(); }), "T1");
    EXPECT_EQ(ownWrites(writes), tail);
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "1106"), 0); // the tool kinds write the thickness
    // rfind with position 0 tests only the start of the line. An unchanged group must cause
    // neither the call that sets it nor the refresh that goes with it.
    EXPECT_EQ(std::count_if(writes.begin(), writes.end(),
                            [](const std::string& w) {
                                return w.rfind("CUTTER::SetTurnOrientGroup", 0) == 0 || w.rfind("CUTTER::refresh", 0) == 0;
                            }),
              0);

    b->SetTurnOrientGroup(second);
    writes = WritesTo(Fixture::journal_of([&] { b->commit(); }), "T1");
    const auto at = std::find(writes.begin(), writes.end(), "1045");
    // Guards the step back by two entries below, which would otherwise run in front of the list.
    ASSERT_GE(at - writes.begin(), 2);
    // The changed group is set first and the tool refreshed straight after, both directly before
    // the insert position; the rest of the order stays as it was.
    EXPECT_EQ(Lines(at - 2, at), (Lines{"CUTTER::SetTurnOrientGroup(T1, OR2)", "CUTTER::refresh(T1, 0, 0)"}));
    EXPECT_EQ(tool->GetTurnOrientGroup(), second);
    EXPECT_EQ(ownWrites(writes), tail);
    b->cascade_destroy();
}

TEST_F(TurningToolTest, AnOrientationGroupCommittedIsUndoneWithTheTool)
{
    TURN_orient* first = f.make<TURN_orient>("OR1");
    TURN_orient* second = f.make<TURN_orient>("OR2");
    tool->SetTurnOrientGroup(first);
    CB::ProbeTurningTool* b = Create();
    // Lies before both the setter and the commit, so a single undo brings back the tool's group
    // and the builder's own.
    const UNDO_PYX_mark_t mark = f.mark();
    b->SetTurnOrientGroup(second);
    b->commit();
    EXPECT_EQ(tool->GetTurnOrientGroup(), second);
    f.undo_to(mark);
    EXPECT_EQ(tool->GetTurnOrientGroup(), first);
    EXPECT_EQ(b->GetTurnOrientGroup(), first);
    // A group gone reads as none.
    b->SetTurnOrientGroup(second);
    // The builder still names this group when it is destroyed, and has to answer null afterwards
    // instead of a dangling pointer.
    second->cascade_destroy();
    EXPECT_EQ(b->GetTurnOrientGroup(), nullptr);
    b->cascade_destroy();
}

TEST_F(TurningToolTest, TheTrackingPointsTakeTheToolsSkipFlag)
{
    CB::ProbeTurningTool* b = Create();
    // A tool without stored points starts with one default point. Taking it away leaves an empty
    // list, which is what the points' check refuses with 3776423.
    ASSERT_TRUE(b->GetTrackingBuilder()->Delete(b->GetTrackingBuilder()->GetPointTag(0)));
    // The tool's validation answers its points' check, and its commit raises it before its first write.
    EXPECT_EQ(b->validate_nothrow(), 3776423);
    // The inner Raised catches the error, so journal_of returns normally and its empty journal
    // shows that nothing was written before the raise.
    EXPECT_TRUE(Fixture::journal_of([&] { EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3776423); }).empty());
    b->SetSkipValidationOnCommit(true);
    b->commit();
    // The flag was set on the tool builder alone. Its commit hands it to the tracking points,
    // which could not have written their empty list otherwise.
    EXPECT_TRUE(b->GetTrackingBuilder()->CanSkipValidationOnCommit());
    EXPECT_EQ(tool->ask_tag_array_count(1060), 0);
    b->cascade_destroy();
}

// A tracking point naming no object that item 1060 does not hold is refused before the tool writes, whatever the
// skip flag.
TEST_F(TurningToolTest, ATrackingPointNamingNoObjectIsRefusedBeforeTheToolWrites)
{
    CB::ProbeTurningTool* b = Create();
    CB::TrackingBuilder* points = b->GetTrackingBuilder();
    ASSERT_GT(points->GetTrackpointNumber(), 0);
    // Puts a tag that belongs to no object in the place of the default point.
    points->SetPointTag(0, 99999);
    EXPECT_EQ(points->validate_nothrow(), 580105);
    EXPECT_EQ(b->validate_nothrow(), 580105);
    // Skipping validation lifts the check for an empty list but not this one: in both rounds the
    // commit raises 580105 and the journal stays empty.
    for (bool skip : {false, true}) {
        b->SetSkipValidationOnCommit(skip);
        EXPECT_TRUE(
            Fixture::journal_of([&] { EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 580105); }).empty())
            << skip;
    }
    b->cascade_destroy();
}

// Nothing is read over a PARAM that is no tool; validation answers without a thickness to read.
TEST_F(TurningToolTest, OverAParamThatIsNoToolThereAreNoSubBuilders)
{
    // A group is a PARAM too, so creation succeeds, but there is no tool behind it to read.
    NCGRP* g = f.group("G");
    CB::ProbeTurningTool* b = Create(g);
    EXPECT_EQ(b->GetParamObject(), nullptr);
    EXPECT_EQ(b->GetThicknessBuilder(), nullptr);
    EXPECT_EQ(b->GetTrackingBuilder(), nullptr);
    EXPECT_EQ(b->GetManageToolPartBuilder(), nullptr);
    EXPECT_EQ(b->GetOrientAngleBuilder(), nullptr);
    // The thickness builder is null here, so validation has to answer before it reaches for the
    // thickness.
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    // Without the flag the commit would stop at 3775002. With it, the commit runs through, writes
    // nothing and returns the null tag.
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(Fixture::journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); }), Lines{});
    b->cascade_destroy();
}

TEST_F(TurningToolTest, EveryLoggedSetterIsUndone)
{
    TURN_orient* group = f.make<TURN_orient>("OR1");
    CB::ProbeTurningTool* b = Create();
    // A snapshot of the builder's attributes, compared entry by entry after the undo. The setters
    // for insert position and shank type are left out below because they are not undone.
    const std::vector<HOST_Attribute> before = HOST_attributes(b);
    const UNDO_PYX_mark_t mark = f.mark();
    b->SetMinFacingDiameterToggle(true);
    b->SetMaxFacingDiameterToggle(true);
    b->SetMaxDepthToggle(true);
    b->SetMaxToolReachToggle(true);
    b->SetMinBoringDiameterToggle(true);
    b->SetHolderUse(true);
    b->SetMapMirrored(true);
    b->SetHolderLock(true);
    b->SetTurnOrientGroup(group);
    b->SetNoseRadiusBuilder(CB::InheritableDoubleBuilderFactory::Create(tool, 1037));
    b->SetHolderLengthBuilder(CB::InheritableDoubleBuilderFactory::Create(tool, 1075));
    b->SetTrackingBuilder(nullptr);
    f.undo_to(mark);
    const std::vector<HOST_Attribute> after = HOST_attributes(b);
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < before.size(); ++k)
        EXPECT_EQ(after[k].value, before[k].value) << before[k].name;
    b->cascade_destroy();
}

// A replaced builder stays usable until the tool goes, and goes with it.
TEST_F(TurningToolTest, ReplacedBuildersGoWithTheTool)
{
    const int live = HOST_live_object_count();
    CB::ProbeTurningTool* b = Create();
    CB::InheritableDoubleBuilder* old = b->GetXMountBuilder();
    // The tag is kept because the pointer cannot be used once the builder is gone, while looking
    // up a dead tag simply answers null.
    const tag_t oldTag = old->GetObjectTag();
    b->SetXMountBuilder(CB::InheritableDoubleBuilderFactory::Create(tool, 1080));
    EXPECT_NE(TAG_ask_pointer_of_tag(oldTag), nullptr);
    b->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(oldTag), nullptr);
    // The default tracking point stays in the core.
    EXPECT_EQ(HOST_live_object_count(), live + 1);
}

// Adds a tool-tip junction and a nose radius to the tool, so that moves of the first tracking
// point can be followed into the junction's origin.
class TurningToolPartTest : public TurningToolTest {
protected:
    // A tool-tip junction with X along (0, 1, 0) and Y along (-1, 0, 0), at no tracking point yet.
    tag_t tip = HOST_create_csys({1, 2, 3}, {0, 1, 0}, {-1, 0, 0});
    // Both items have to be on the tool before a test creates the builder that reads them.
    void SetUp() override
    {
        TurningToolTest::SetUp();
        tool->set_tag(1198, tip);
        tool->set_real(1037, 0.8);
    }
};

TEST_F(TurningToolPartTest, APrimaryRadiusPointTakesTheToolTipJunctionAlong)
{
    CB::ProbeTurningTool* b = Create();
    CB::ManageToolPartBuilder* part = b->GetManageToolPartBuilder();
    // Starts at -1 so that the 0 found after the failed call is known to have been written by it.
    double radius = -1;
    EXPECT_FALSE(part->GetCutterRadius(&radius)); // the standard tools make the nose radius
    EXPECT_EQ(radius, 0);
    // From here on the part builder has a radius to answer with, read from item 1037.
    b->SetNoseRadiusBuilder(CB::InheritableDoubleBuilderFactory::Create(tool, 1037));
    ASSERT_TRUE(part->GetCutterRadius(&radius));
    EXPECT_EQ(radius, 0.8);

    CB::TrackingBuilder* points = b->GetTrackingBuilder();
    const tag_t first = points->GetPointTag(0);
    // Scripts the offset from point 9, the nose centre, to point 3, which is the number of the
    // index 6 asked for in the next call.
    HOST_script_tp_delta(9, 3, 0.5, 0.25);
    const Lines lines = Fixture::journal_of([&] { ASSERT_TRUE(points->Modify(first, "N", 0, 6, 0, 0, 0, 0, 0, 0)); });
    // O + 0.5 · (0, 1, 0) + 0.25 · (-1, 0, 0), before the point is written
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "es4520(" + std::to_string(tip) + ", (0.75, 2.5, 3))");
    EXPECT_EQ(lines[1].rfind("OM::UserObjectName::Set", 0), 0u);
    EXPECT_EQ(TurningToolBuilderOrigin(tip), (Row{0.75, 2.5, 3}));
    EXPECT_EQ(part->GetR1ToolTipClusterValue(), 3);
    ASSERT_FALSE(HOST_tp_delta_calls().empty());
    // The nose radius reaches the offset calculation, which shows that it came through the tool's
    // own builder.
    EXPECT_EQ(HOST_tp_delta_calls().back().radius1, 0.8);

    // A point of another radius leaves the junction where it is.
    const Lines other = Fixture::journal_of([&] { ASSERT_TRUE(points->Modify(first, "N", 1, 0, 0, 0, 0, 0, 0, 0)); });
    EXPECT_TRUE(std::none_of(other.begin(), other.end(), [](const std::string& l) { return l.rfind("es4520", 0) == 0; }));
    // The point itself is now number 2, but with radius id 1 it is no longer a primary radius
    // point, so the junction keeps the 3 it was last moved to.
    EXPECT_EQ(part->GetR1ToolTipClusterValue(), 3);

    // A new tool-tip junction goes to the first tracking point (now number 2).
    const tag_t next = HOST_create_csys({0, 0, 0});
    // With an offset of 1 along X and 0 along Y, a junction at the origin should end at (1, 0, 0).
    HOST_script_tp_delta(9, 2, 1, 0);
    // The first point still has radius id 1 from the last change. That holds back a junction
    // already placed, but a new one is moved to the point all the same.
    part->UpdateR1ToolTipJunctionTag(next, 0);
    EXPECT_EQ(TurningToolBuilderOrigin(next), (Row{1, 0, 0}));
    EXPECT_EQ(part->GetR1ToolTipClusterValue(), 2);
    b->cascade_destroy();
}

} // namespace
