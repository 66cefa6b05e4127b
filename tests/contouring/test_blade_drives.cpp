// The blade drives of surface contouring: the blade base with its cut start and edges, the roughing, hub and edge
// finishing drives, blade finishing with its three choices, and blend finishing with its drive mode and cut band:
// what each reads, checks and writes, in which order, and what an undo takes back.
#include "contouring/CamBuilder_Blade.hpp"
#include "contouring/CamBuilder_BladeEdge.hpp"
#include "contouring/CamBuilder_BladeFinish.hpp"
#include "contouring/CamBuilder_BladeFinishGeom.hpp"
#include "contouring/CamBuilder_BladeRough.hpp"
#include "contouring/CamBuilder_BladeRoughSelectCutDir.hpp"
#include "contouring/CamBuilder_BladeStartPoint.hpp"
#include "contouring/CamBuilder_BlendFinish.hpp"
#include "contouring/CamBuilder_CutBand.hpp"
#include "contouring/CamBuilder_CutSides.hpp"
#include "contouring/CamBuilder_DriveMode.hpp"
#include "contouring/CamBuilder_EdgeFinish.hpp"
#include "contouring/CamBuilder_HubFinish.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/support.hpp"
#include "corvane/cutter.hpp"
#include "corvane/geomstore.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "hambry/cmem.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_Sequence.hpp"
#include "pellarn/blade_edge.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;

using mtest::JournalName;

// The first line at or after from that starts with prefix; lines.size() when there is none.
std::size_t Find(const Lines& lines, const std::string& prefix, std::size_t from = 0)
{
    // A start at or past the end returns lines.size() at once. Chained searches rely on this: once
    // one step misses, every later step misses too, so checking the last result proves the whole
    // order.
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0)
            return i;
    return lines.size();
}

// Matching is by prefix, so the text can stop early: "set_int" takes a write to any item,
// "set_int(S, 305" a write of any value to that item.
bool BladeDrivesHas(const Lines& lines, const std::string& prefix) { return Find(lines, prefix) < lines.size(); }

// A contouring operation with both blade edges, and its builder.
struct BladeDrives : ::testing::Test {
    // Declared before s, because the initializer of s calls Bladed(), which builds its operation
    // inside f.
    Fixture f;
    SCOPR* s = Bladed("S");
    PARAM* leading = nullptr;
    PARAM* trailing = nullptr;

    // Runs after the member initializers, so s already has its edges and the two null defaults are
    // overwritten here.
    BladeDrives() { s->ask_blade_edges(&leading, &trailing); }

    // Makes an operation that has just the edges asked for. The name matters to the caller, since
    // it is what the journal lines carry as their first argument.
    SCOPR* Bladed(const char* name, bool withLeading = true, bool withTrailing = true)
    {
        SCOPR* op = ctest::Contouring(f, 130, name);
        // A stored 0 would fail the drive's validation with 3779205 and hide the code a test is
        // looking for.
        op->set_int(7090, 1); // a valid cut start
        HOST_make_blade_edges(op, withLeading, withTrailing);
        return op;
    }
    // Calls the factory every time, so a test that compares against the owner keeps one result in
    // a variable.
    CB::SurfaceContourBuilder* Owner() { return CB::SurfaceContourBuilderFactory::Create(s); }
    CB::BladeRough* Rough() { return CB::BladeRoughFactory::Create(s, Owner()); }
};

TEST_F(BladeDrives, EachDriveIsMadeOverItsOperationWithItsJournalName)
{
    // Held once, because GetParentBuilder() is compared with this very pointer below.
    CB::SurfaceContourBuilder* owner = Owner();
    struct Case {
        const char* journal;
        std::function<CB::Blade*()> make;
    } cases[] = {
        {"CAM.BladeRough", [&] { return CB::BladeRoughFactory::Create(s, owner); }},
        {"CAM.HubFinish", [&] { return CB::HubFinishFactory::Create(s, owner); }},
        {"CAM.EdgeFinish", [&] { return CB::EdgeFinishFactory::Create(s, owner); }},
        {"CAM.BladeFinish", [&] { return CB::BladeFinishFactory::Create(s, owner); }},
        {"CAM.BlendFinish", [&] { return CB::BlendFinishFactory::Create(s, owner); }},
        {"CAM.Blade", [&] { return CB::BladeFactory::Create(s); }},
    };
    for (const Case& c : cases) {
        CB::Blade* b = c.make();
        EXPECT_EQ(JournalName(b), c.journal);
        // The plain blade is created without an owner, so it is the one case that expects a null
        // parent.
        EXPECT_EQ(b->GetParentBuilder(), std::string(c.journal) == "CAM.Blade" ? nullptr : owner) << c.journal;
        // An assert rather than an expect, as the next lines go through the edge pointers.
        ASSERT_NE(b->GetLeadingEdge(), nullptr) << c.journal;
        EXPECT_EQ(b->GetLeadingEdge()->GetContext(), CB::BladeEdge::Leading);
        EXPECT_EQ(b->GetTrailingEdge()->GetContext(), CB::BladeEdge::Trailing);
        EXPECT_NE(b->GetDpmStepoverBuilder(), nullptr);
#if !MERROW_OLDER_BUILD // the older drive base keeps the cut pattern as a value
        EXPECT_NE(b->GetDpmCutPatternBuilder(), nullptr);
#endif
        EXPECT_EQ(b->validate_nothrow(), 0) << c.journal;
    }
    CB::Blade* b = Rough();
    // The journal names do not follow the class names here: the BladeRoughSelectCutDir object
    // answers as CAM.BladeCutStart.
    EXPECT_EQ(JournalName(b->GetCutDirection()), "CAM.BladeCutStart");
    EXPECT_EQ(JournalName(b->GetLeadingEdge()), "CAM.BladeEdge");
}

TEST_F(BladeDrives, ANullParamRaisesWithTheClassName)
{
    // Each text names the class whose factory was called, so a derived drive must refuse the null
    // itself and not leave it to its base, which would answer with "Blade class".
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Blade class received no PARAM object.", [] { CB::BladeFactory::Create(nullptr); }},
        {"BladeRough class received no PARAM object.", [] { CB::BladeRoughFactory::Create(nullptr, nullptr); }},
        {"HubFinish class received no PARAM object.", [] { CB::HubFinishFactory::Create(nullptr, nullptr); }},
        {"EdgeFinish class received no PARAM object.", [] { CB::EdgeFinishFactory::Create(nullptr, nullptr); }},
        {"BladeFinish class received no PARAM object.", [] { CB::BladeFinishFactory::Create(nullptr, nullptr); }},
        {"BlendFinish class received no PARAM object.", [] { CB::BlendFinishFactory::Create(nullptr, nullptr); }},
        {"BladeEdge class received no PARAM object.",
         [] { CB::BladeEdgeFactory::Create(nullptr, CB::BladeEdge::Leading); }},
        {"BladeRoughSelectCutDir class received no PARAM object.",
         [] { CB::BladeRoughSelectCutDirFactory::Create(nullptr); }},
        {"BladeStartPoint class received no PARAM object.", [] { CB::BladeStartPointFactory::Create(nullptr); }},
        {"CutSides class received no PARAM object.", [] { CB::CutSidesFactory::Create(nullptr); }},
        {"BladeFinishGeom class received no PARAM object.", [] { CB::BladeFinishGeomFactory::Create(nullptr); }},
        {"DriveMode class received no PARAM object.", [] { CB::DriveModeFactory::Create(nullptr); }},
        {"CutBand class received no PARAM object.", [] { CB::CutBandFactory::Create(nullptr); }},
    };
    // Taken before the first call, so an object left behind by any of the refused creations shows
    // in the final count.
    const int before = HOST_live_object_count();
    for (const auto& [text, call] : cases) {
        VORN::ERROR::Exception e = mtest::Raised(call);
        // The number is the same for every class; the message alone tells them apart.
        EXPECT_EQ(e.Number(), 3775002) << text;
        EXPECT_EQ(e.Message(), text);
    }
    EXPECT_EQ(HOST_live_object_count(), before);
}

TEST_F(BladeDrives, CutDirectionMapsThreeChoicesAndIgnoresTheRest)
{
    CB::BladeRough* b = Rough();
    // Pairs of the builder's value and the value stored in item 305, which is one higher: 0 is
    // stored as 1, 1 as 2 and 4 as 5.
    const int table[][2] = {{0, 1}, {1, 2}, {4, 5}};
    for (const auto& [shown, stored] : table) {
        b->SetCutDirType(CB::JA_CUT_DIRECTION_types(shown));
        EXPECT_EQ(b->GetCutDirType(), shown);
        b->CommitTo();
        EXPECT_EQ(s->ask_int(305), stored);
    }
    // The table loop ended on 4, so 4 is what a dropped value must leave in place. 2 and 3 lie
    // between accepted values and are dropped all the same.
    for (int ignored : {2, 3, 5, -1}) {
        b->SetCutDirType(CB::JA_CUT_DIRECTION_types(ignored));
        EXPECT_EQ(b->GetCutDirType(), 4) << ignored;
    }
    // The opposite direction: a stored 1 comes back from a refresh as 0, replacing the 4 held
    // until now.
    s->set_int(305, 1);
    b->UpdateData();
    EXPECT_EQ(b->GetCutDirType(), 0);
}

#if !MERROW_OLDER_BUILD
// The cut pattern commits after the start-closest flag, validated under the drive's skip flag: a pattern it would
// refuse is the drive's validation's answer, and its commit raises it before the first write.
TEST_F(BladeDrives, APatternTheCommitWouldRefuseIsRefusedBeforeTheFirstWrite)
{
    // One owner serves both drives.
    CB::SurfaceContourBuilder* owner = Owner();
    const std::pair<const char*, std::function<CB::Blade*()>> cases[] = {
        {"blade roughing", [&] { return CB::BladeRoughFactory::Create(s, owner); }},
        {"hub finishing", [&] { return CB::HubFinishFactory::Create(s, owner); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        CB::Blade* b = make();
        // Flipping whatever the flag holds gives the commit a real change to write. Without a
        // pending write an empty journal would prove little.
        b->SetStartClosestToPreRet(!b->IsStartClosestToPreRet()); // would be written first
        CB::CutPatternBuilder* pattern = b->GetDpmCutPatternBuilder();
        ASSERT_NE(pattern, nullptr);
        pattern->SetJaCutPattern(static_cast<CB::JA_CUT_PATTERN_BUILDER_types>(-1));
        // Makes sure the pattern alone refuses the value with this code. The two checks that
        // follow then show the drive passing that same code on, first from its validation and then
        // from its commit.
        ASSERT_EQ(pattern->validate_nothrow(), 3775061);
        EXPECT_EQ(b->validate_nothrow(), 3775061);
        // The error is caught inside the journalled call, so the journal still covers what was
        // written up to the moment it was raised.
        const Lines lines =
            Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3775061); });
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
        // Removes this drive before the next one is made over the same operation.
        b->destroy();
    }
}
#endif

TEST_F(BladeDrives, CutStartReadsOneForZeroButFailsValidation)
{
    // Stored before the drive is made, because the cut start is taken at creation and a later
    // refresh does not read it again.
    s->set_int(7090, 0);
    CB::BladeRough* b = Rough();
    CB::BladeRoughSelectCutDir* cutStart = b->GetCutDirection();
    // Two getters look at one value: the raw one returns the stored 0, the typed one shows 1 in
    // its place. Validation goes by the raw value, so a cut start that looks like 1 can still be
    // refused.
    EXPECT_EQ(cutStart->GetCutDirection(), 0);
    EXPECT_EQ(cutStart->GetSpecifiedCutDir(), 1);
    EXPECT_EQ(cutStart->validate_nothrow(), 3779205);
    EXPECT_EQ(b->validate_nothrow(), 3779205);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3779205);

    // The typed setter drops these values. The raw getter is checked because the typed one would
    // show 1 either way.
    for (int ignored : {0, 7, -3}) {
        cutStart->SetSpecifiedCutDir(CB::JA_BLADE_cut_start_type(ignored));
        EXPECT_EQ(cutStart->GetCutDirection(), 0);
    }
    // 6 is accepted, and it is enough to clear the failure for the whole drive.
    cutStart->SetSpecifiedCutDir(CB::JA_BLADE_cut_start_type(6));
    EXPECT_EQ(b->validate_nothrow(), 0);
    // The raw setter takes any number: 7 is held, shown as 1 by the typed getter, and refused by
    // validation.
    cutStart->SetCutDirection(7);
    EXPECT_EQ(cutStart->GetSpecifiedCutDir(), 1);
    EXPECT_EQ(cutStart->validate_nothrow(), 3779205);

    // A refresh keeps the cut start the builder holds.
    cutStart->SetSpecifiedCutDir(CB::JA_BLADE_cut_start_type(4));
    // The item now says 2 while the builder holds 4. The flag in item 7088 changes along with it
    // and does come through, which shows that the refresh ran.
    s->set_int(7090, 2);
    s->set_logical(7088, true);
    b->UpdateData();
    EXPECT_EQ(cutStart->GetSpecifiedCutDir(), 4);
    EXPECT_TRUE(b->IsStartClosestToPreRet());
}

TEST_F(BladeDrives, EdgeValuesAreCheckedInOrderLeadingEdgeFirst)
{
    CB::BladeRough* b = Rough();
    CB::BladeEdge* lead = b->GetLeadingEdge();
    CB::BladeEdge* trail = b->GetTrailingEdge();
    EXPECT_EQ(b->validate_nothrow(), 0);

    // Code 3779221 is left out of the table because it belongs to the back-off angle, whose check
    // depends on the environment and has its own test.
    struct Case {
        std::function<CB::InheritableDoubleBuilder*(CB::BladeEdge*)> value;
        int code;
    } cases[] = {
        {[](CB::BladeEdge* e) { return e->GetBackoffDistance(); }, 3779220},
        {[](CB::BladeEdge* e) { return e->GetExtendTangentialDistance(); }, 3779222},
        {[](CB::BladeEdge* e) { return e->GetExtendRadialDistance(); }, 3779223},
    };
    for (const Case& c : cases) {
        // Just outside the tolerance: -1e-9 is refused while -1e-11 passes, so a small negative
        // rounding error does not fail a drive.
        c.value(trail)->SetValue(-1e-9);
        // The same fault is asked for at three levels, the edge's own check, the edge's validation
        // and the drive's validation, and must keep its code on the way up.
        EXPECT_EQ(trail->ValidateTrailingEdge(), c.code);
        EXPECT_EQ(trail->validate_nothrow(), c.code);
        EXPECT_EQ(b->validate_nothrow(), c.code);
        c.value(trail)->SetValue(-1e-11); // within the tolerance
        EXPECT_EQ(b->validate_nothrow(), 0);
    }
    // Both faulty: the leading edge's fault, and the trailing edge checks the distance before the extensions.
    trail->GetBackoffDistance()->SetValue(-1);
    // The leading edge gets the fault with the later code, 3779223, and the trailing edge the one
    // with the earlier code, 3779220. The answer therefore shows that the edge comes first in the
    // order, not the kind of value.
    lead->GetExtendRadialDistance()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3779223);
    // With the leading edge in order again, the trailing edge has two faults, a distance of -1 and
    // a tangential extension of -1, and the distance is reported.
    lead->GetExtendRadialDistance()->SetValue(0);
    trail->GetExtendTangentialDistance()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3779220);

    // A failing commit writes nothing.
    const std::string before = HOST_param_text(s) + HOST_param_text(trailing);
    // The faults are on the trailing edge, the last one checked, so an empty journal shows that
    // the checks are complete before the operation or the leading edge is written.
    const Lines lines = Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3779220); });
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(HOST_param_text(s) + HOST_param_text(trailing), before);
}

// The back-off angle is checked only where TESKA_CAM_5AXIS_ENABLE_ANGLE_TRIMMING asks for it.
struct AngleTrimming : BladeDrives, ::testing::WithParamInterface<std::pair<const char*, int>> {
    // The environment belongs to the whole process, so the variable is removed after each case to
    // keep it from reaching other tests.
    ~AngleTrimming() override { unsetenv("TESKA_CAM_5AXIS_ENABLE_ANGLE_TRIMMING"); }
};

TEST_P(AngleTrimming, ABackOffAngleOutOfRangeFailsOnlyWhereTrimmingIsOn)
{
    // A null value stands for the variable not being set at all; code is the error expected for a
    // bad angle, 0 where the check is off.
    const auto [value, code] = GetParam();
    if (value)
        setenv("TESKA_CAM_5AXIS_ENABLE_ANGLE_TRIMMING", value, 1);
    else
        unsetenv("TESKA_CAM_5AXIS_ENABLE_ANGLE_TRIMMING");
    // Created after the environment is set up, as the variable is read once and a later change is
    // not noticed.
    CB::BladeEdge* e = CB::BladeEdgeFactory::Create(leading, CB::BladeEdge::Leading);
    // 90 degrees passes in every case, so it lies within the range even where the check is on.
    e->GetBackoffAngle()->SetValue(90);
    EXPECT_EQ(e->validate_nothrow(), 0);
    // One value above the range and one below it; both give the same code.
    for (double degrees : {95.0, -1.0}) {
        e->GetBackoffAngle()->SetValue(degrees);
        EXPECT_EQ(e->ValidateLeadingEdge(), code) << degrees;
    }
    // The variable is read once: changing it now changes nothing.
    setenv("TESKA_CAM_5AXIS_ENABLE_ANGLE_TRIMMING", code ? "0" : "1", 1);
    // The variable has just been turned the other way, to "1" where the check was off and to "0"
    // where it was on, yet the answer stays the same.
    EXPECT_EQ(e->ValidateLeadingEdge(), code);
}

// Unset and "0" leave the check off. The text is not read as a word, so "off" turns it on just as
// "1" does.
INSTANTIATE_TEST_SUITE_P(Environment, AngleTrimming,
                         ::testing::Values(std::pair<const char*, int>{nullptr, 0}, std::pair<const char*, int>{"0", 0},
                                           std::pair<const char*, int>{"1", 3779221},
                                           std::pair<const char*, int>{"off", 3779221}));

TEST_F(BladeDrives, EdgeItemsAreReadWithTheAngleInDegrees)
{
    leading->set_int(7091, 1);
    leading->set_int(7107, 1);
    // Half of pi: the item holds radians and the builder shows degrees, hence the 90 expected
    // below.
    leading->set_real(7094, 0.5 * 3.141592653589793);
    leading->set_real(7093, 40);
    // Value mode 4 turns the distance of 40 into a percentage of the tool. The number itself is
    // not converted.
    leading->set_value_mode(7093, 4);
    leading->set_real(7095, 2);
    leading->set_real(7096, 3);
    CB::BladeEdge* e = CB::BladeEdgeFactory::Create(leading, CB::BladeEdge::Leading);
    EXPECT_EQ(e->GetBladeEdgePoint(), 1);
    EXPECT_EQ(e->GetEdgeDefinition(), 1);
    EXPECT_NEAR(e->GetBackoffAngle()->GetValue(), 90, 1e-9);
    EXPECT_EQ(e->GetBackoffDistance()->GetValue(), 40);
    EXPECT_EQ(e->GetBackoffDistance()->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    EXPECT_EQ(e->GetExtendTangentialDistance()->GetValue(), 2);
    EXPECT_EQ(e->GetExtendRadialDistance()->GetValue(), 3);

    // Stored 2 reads as 0; the checked setters take 0 and 1 only, the raw one anything.
    leading->set_int(7091, 2);
    // The builder keeps what it read at creation until it is refreshed.
    e->UpdateData();
    EXPECT_EQ(e->GetBladeEdgePoint(), 0);
    // The enum argument selects the checked setter: 1 is taken, and the 3 after it is dropped and
    // leaves the 1. The -1 for the edge definition is dropped in the same way.
    e->SetBladeEdgePoint(CB::JA_BLADE_EDGE_edge_point_type(1));
    e->SetBladeEdgePoint(CB::JA_BLADE_EDGE_edge_point_type(3));
    e->SetEdgeDefinition(CB::JA_BLADE_EDGE_edge_definition_type(-1));
    EXPECT_EQ(e->GetBladeEdgePoint(), 1);
    EXPECT_EQ(e->GetEdgeDefinition(), 1);
    // A plain int selects the raw overload, which holds the 7. The getter shows 0 for it, but the
    // commit writes the 7 itself, so the shown value and the stored one can differ.
    e->SetBladeEdgePoint(7);
    EXPECT_EQ(e->GetBladeEdgePoint(), 0);
    e->CommitTo();
    EXPECT_EQ(leading->ask_int(7091), 7);

    // Items that do not apply are not read.
    Fixture::not_applicable(trailing, {7091, 7107});
    // Both items hold 1, yet the builder below reports 0 for each, because their status is looked
    // at before the value is read.
    trailing->set_int(7091, 1);
    trailing->set_int(7107, 1);
    CB::BladeEdge* t = CB::BladeEdgeFactory::Create(trailing, CB::BladeEdge::Trailing);
    EXPECT_EQ(t->GetBladeEdgePoint(), 0);
    EXPECT_EQ(t->GetEdgeDefinition(), 0);
}

TEST_F(BladeDrives, AnEdgeRefreshTakesTheIntentFromTheValueMode)
{
    CB::BladeEdge* e = CB::BladeEdgeFactory::Create(leading, CB::BladeEdge::Leading);
    EXPECT_EQ(e->GetBackoffDistance()->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_absolute);
    // Going 4, 0, 4 makes the intent change in both directions, so one that is set and then never
    // cleared would be caught.
    for (int mode : {4, 0, 4}) {
        leading->set_value_mode(7093, mode);
        // Gives the radial extension the opposite mode, 0 when mode is 4 and 4 when mode is 0, so
        // two values sharing one mode would show up.
        leading->set_value_mode(7096, 4 - mode);
        // With the trace on, the journal also holds reads. It is turned off straight after the
        // refresh, since other journals here are compared as lists of writes.
        HOST_read_trace_enable(true);
        const Lines lines = Fixture::journal_of([&] { e->UpdateData(); });
        HOST_read_trace_enable(false);
        EXPECT_TRUE(BladeDrivesHas(lines, "ask_unit(S.leading_edge, 7093)"));
        // Intent 1 is the percentage of the tool and 0 the absolute value, as the named constants
        // in these tests show.
        EXPECT_EQ(e->GetBackoffDistance()->GetIntent(), mode == 4 ? 1 : 0);
        EXPECT_EQ(e->GetExtendRadialDistance()->GetIntent(), mode == 4 ? 0 : 1);
        // The mode of the tangential extension is never touched, so its intent must stay at 0
        // whatever the other two do.
        EXPECT_EQ(e->GetExtendTangentialDistance()->GetIntent(), 0);
    }
}

TEST_F(BladeDrives, ATrailingEdgeCommitsItsDefinitionUnlessItsEdgePointIsUsed)
{
    // The expected lines are prefixes in order, with values left open where they do not matter. A
    // trailing edge whose point is not used writes its definition: 0 is written, handed back to
    // the parent and ends the commit, while 1 drops the local edge point and goes on to the four
    // values. A trailing edge with its point used, and a leading edge even with the flag off,
    // write item 7091 instead.
    struct Case {
        int context;
        bool pointUsed;
        int definition;
        Lines expected;
    } cases[] = {
        {1, false, 0,
         {"set_int(S.trailing_edge, 7107, 0)", "revert_items_to_inherited(S.trailing_edge, [7107])"}},
        {1, false, 1,
         {"set_int(S.trailing_edge, 7107, 1)", "remove_local_value(S.trailing_edge, 7091)",
          "commit_real(S.trailing_edge, 7094", "commit_real(S.trailing_edge, 7093", "commit_unit(S.trailing_edge, 7093",
          "commit_real(S.trailing_edge, 7095", "commit_unit(S.trailing_edge, 7095", "commit_real(S.trailing_edge, 7096",
          "commit_unit(S.trailing_edge, 7096"}},
        {1, true, 0,
         {"set_int(S.trailing_edge, 7091, 1)", "commit_real(S.trailing_edge, 7094", "commit_real(S.trailing_edge, 7093",
          "commit_unit(S.trailing_edge, 7093", "commit_real(S.trailing_edge, 7095", "commit_unit(S.trailing_edge, 7095",
          "commit_real(S.trailing_edge, 7096", "commit_unit(S.trailing_edge, 7096"}},
        {0, false, 0,
         {"set_int(S.leading_edge, 7091, 1)", "commit_real(S.leading_edge, 7094", "commit_real(S.leading_edge, 7093",
          "commit_unit(S.leading_edge, 7093", "commit_real(S.leading_edge, 7095", "commit_unit(S.leading_edge, 7095",
          "commit_real(S.leading_edge, 7096", "commit_unit(S.leading_edge, 7096"}},
    };
    for (const Case& c : cases) {
        PARAM* edge = c.context == 0 ? leading : trailing;
        // Stored before the edge is made, so that the commit has a 1 to write back in the cases
        // that expect it.
        edge->set_int(7091, 1);
        CB::BladeEdge* e = CB::BladeEdgeFactory::Create(edge, CB::BladeEdge::BladeEdgeContext(c.context));
        e->SetEdgePointUsed(c.pointUsed);
        e->SetEdgeDefinition(CB::JA_BLADE_EDGE_edge_definition_type(c.definition));
        const Lines lines = Fixture::journal_of([&] { e->CommitTo(); });
        // The count must match exactly, so an extra write fails too. The assert also keeps the
        // loop below within the expected list.
        ASSERT_EQ(lines.size(), c.expected.size()) << c.context << c.pointUsed << c.definition;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind(c.expected[i], 0), 0u) << lines[i];
        if (c.context == 1) { // definition 0 went back to inherited
            // The cases build on each other. The first hands 7107 back, so no local value is left;
            // the second stores a 1; the third has definition 0 but commits the edge point, so it
            // does not touch 7107 and the 1 of the second case is still there.
            EXPECT_EQ(trailing->has_local_value(7107), c.definition == 1 || c.pointUsed);
        }
        e->cascade_destroy();
    }

    // Nothing where item 7091 does not apply but the four values.
    Fixture::not_applicable(trailing, {7091});
    // The edge point is not in use here, but with item 7091 not applying the definition in 7107 is
    // not written either.
    CB::BladeEdge* e = CB::BladeEdgeFactory::Create(trailing, CB::BladeEdge::Trailing);
    const Lines lines = Fixture::journal_of([&] { e->CommitTo(); });
    EXPECT_FALSE(BladeDrivesHas(lines, "set_int"));
    EXPECT_TRUE(BladeDrivesHas(lines, "commit_real(S.trailing_edge, 7096"));
}

TEST_F(BladeDrives, TheDriveCommitsItsItemsInOrderAndItem305Always)
{
    // Items 7090, 305 and 7107 get values of their own before the drive is made, so the lines
    // searched for below can be told from default writes.
    s->set_int(7090, 2);
    s->set_int(305, 5);
    trailing->set_int(7107, 1);
    CB::BladeRough* b = Rough();
    b->SetStartClosestToPreRet(true);
    // The second round repeats the commit with item 305 not applicable. The write to 305 must
    // still come, in the same place.
    for (bool applies : {true, false}) {
        if (!applies)
            Fixture::not_applicable(s, {305});
        const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
        // Each search starts where the one before ended, so this is a test of order: cut start,
        // start-closest flag, stepover, cut pattern, cut direction, leading edge, trailing edge.
        const std::size_t cutStart = Find(lines, "set_int(S, 7090, 2)");
        const std::size_t closest = Find(lines, "set_logical(S, 7088, true)", cutStart);
        const std::size_t stepover = Find(lines, "set_int(S, 270", closest);
        const std::size_t pattern = Find(lines, "set_int(S, 1713", stepover);
        const std::size_t direction = Find(lines, "set_int(S, 305, 5)", pattern);
        const std::size_t lead = Find(lines, "set_int(S.leading_edge, 7091", direction);
        const std::size_t trail = Find(lines, "set_int(S.trailing_edge, 7107, 1)", lead);
        // This single check covers the chain, since a miss at any step carries lines.size()
        // through to the end.
        EXPECT_LT(trail, lines.size()) << ::testing::PrintToString(lines);
        EXPECT_EQ(s->ask_int(305), 5);
    }

    // A commit without edits changes nothing.
    const std::string before = HOST_param_text(s) + HOST_param_text(leading) + HOST_param_text(trailing);
    // The text compared was taken after the two commits above, so this asks whether committing
    // again is stable, not whether the first commit left the operation alone.
    b->CommitTo();
    EXPECT_EQ(HOST_param_text(s) + HOST_param_text(leading) + HOST_param_text(trailing), before);
}

TEST_F(BladeDrives, WithoutEdgeObjectsADriveIsMadeCheckedAndCommittedWithoutEdges)
{
    struct Case {
        const char* name;
        bool leading;
        bool trailing;
    } cases[] = {{"N", false, false}, {"L", true, false}, {"T", false, true}};
    for (const Case& c : cases) {
        // Each case has its own operation, whose name goes into the journal prefixes below.
        SCOPR* op = Bladed(c.name, c.leading, c.trailing);
        op->set_int(7090, 3);
        CB::SurfaceContourBuilder* owner = CB::SurfaceContourBuilderFactory::Create(op);
        CB::BladeFinish* b = CB::BladeFinishFactory::Create(op, owner);
        EXPECT_EQ(b->GetLeadingEdge() != nullptr, c.leading) << c.name;
        EXPECT_EQ(b->GetTrailingEdge() != nullptr, c.trailing) << c.name;
        EXPECT_EQ(b->validate_nothrow(), 0) << c.name;
        // Sides to cut 5 makes a trailing edge commit its point, so after the refresh a write to
        // item 7091 of the trailing edge must appear exactly where that edge exists. The refresh
        // also has to cope with a missing edge.
        op->set_int(7134, 5);
        b->UpdateData();
        const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
        EXPECT_TRUE(BladeDrivesHas(lines, std::string("set_int(") + c.name + ", 305"));
        EXPECT_EQ(BladeDrivesHas(lines, std::string("set_int(") + c.name + ".trailing_edge, 7091"), c.trailing);
    }
    // A drive over a PARAM that is no contouring operation has no edges either.
    OPR* plain = f.operation("O", f.group("G2"));
    // A valid cut start, so that whatever validation answers is not about item 7090.
    plain->set_int(7090, 1);
    CB::Blade* b = CB::BladeFactory::Create(plain);
    EXPECT_EQ(b->GetLeadingEdge(), nullptr);
    // What it validates is what its commit raises (its cut pattern has no drive to take a pattern from).
    const int code = b->validate_nothrow();
    // Compares the two answers with each other instead of with a fixed number: commit and
    // validation must agree.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), code);
}

TEST_F(BladeDrives, SidesToCutFiveMakesTheTrailingEdgeCommitItsPointAfterTheNextRefresh)
{
    s->set_int(7090, 1);
    s->set_int(7134, 5);
    trailing->set_int(7091, 1);
    CB::BladeFinish* b = CB::BladeFinishFactory::Create(s, Owner());
    // The flag is set from item 7134 while the drive is being made, and on the trailing edge
    // alone.
    EXPECT_TRUE(b->GetTrailingEdge()->IsEdgePointUsed());
    EXPECT_FALSE(b->GetLeadingEdge()->IsEdgePointUsed());
    EXPECT_TRUE(BladeDrivesHas(Fixture::journal_of([&] { b->CommitTo(); }), "set_int(S.trailing_edge, 7091, 1)"));

    // Changing the sides on the builder does not reach the edge. This commit stores the 2 but
    // still writes the trailing edge's point, because the flag was set from the old 5.
    b->GetCutSides()->SetType(CB::JA_CUT_SIDES_side_type(2));
    EXPECT_TRUE(BladeDrivesHas(Fixture::journal_of([&] { b->CommitTo(); }), "set_int(S.trailing_edge, 7091, 1)"));
    EXPECT_EQ(s->ask_int(7134), 2);
    // The refresh reads the 2 now stored and clears the flag, so the next commit writes the
    // definition in 7107 in place of the point.
    b->UpdateData();
    EXPECT_FALSE(b->GetTrailingEdge()->IsEdgePointUsed());
    const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(BladeDrivesHas(lines, "set_int(S.trailing_edge, 7107"));
    EXPECT_FALSE(BladeDrivesHas(lines, "set_int(S.trailing_edge, 7091"));

    // Blend finishing alike.
    s->set_int(7134, 5);
    // Made after item 7134 went back to 5, since the flag is taken from the stored item at
    // creation.
    CB::BlendFinish* blend = CB::BlendFinishFactory::Create(s, Owner());
    EXPECT_TRUE(blend->GetTrailingEdge()->IsEdgePointUsed());
}

TEST_F(BladeDrives, ChoiceItemsMapTheirRangesAndWriteBackWhatTheyRead)
{
    // 2, 9 and -1 lie outside the ranges of the three choices. Each reads as 0, but the builder
    // holds on to the number it found.
    s->set_int(7135, 2);
    s->set_int(7134, 9);
    s->set_int(7133, -1);
    CB::BladeStartPoint* start = CB::BladeStartPointFactory::Create(s);
    CB::CutSides* sides = CB::CutSidesFactory::Create(s);
    CB::BladeFinishGeom* geometry = CB::BladeFinishGeomFactory::Create(s);
    EXPECT_EQ(start->GetType(), 0);
    EXPECT_EQ(sides->GetType(), 0);
    EXPECT_EQ(geometry->GetType(), 0);
    const Lines lines = Fixture::journal_of([&] {
        start->CommitTo();
        sides->CommitTo();
        geometry->CommitTo();
    });
    // Committing without an edit writes the original numbers, not the 0 shown by the getters, so
    // opening and saving an operation does not alter values the builder cannot show.
    EXPECT_EQ(lines, (Lines{"set_int(S, 7135, 2)", "set_int(S, 7134, 9)", "set_int(S, 7133, -1)"}));
    EXPECT_EQ(JournalName(start), "CAM.BladeStartPoint");
    EXPECT_EQ(JournalName(sides), "CAM.CutSides");
    EXPECT_EQ(JournalName(geometry), "CAM.BladeFinishGeom");

    // The last accepted value followed by the first refused one: sides take 7 and drop 8, and the
    // geometry below takes 5 and drops 6.
    sides->SetType(CB::JA_CUT_SIDES_side_type(7));
    sides->SetType(CB::JA_CUT_SIDES_side_type(8));
    geometry->SetType(CB::JA_BLADE_FINISH_GEOM_types(5));
    geometry->SetType(CB::JA_BLADE_FINISH_GEOM_types(6));
    start->SetType(CB::JA_BLADE_START_POINT_types(3));
    EXPECT_EQ(sides->GetType(), 7);
    EXPECT_EQ(geometry->GetType(), 5);
    // For the start point the refused 3 is not simply dropped: the held 2 gives way to 0, as the
    // commit that follows stores 0 where the item had 2.
    EXPECT_EQ(start->GetType(), 0);
    start->CommitTo();
    EXPECT_EQ(s->ask_int(7135), 0);

    // The start point is read whatever the item's status; the other two only where their item applies.
    Fixture::not_applicable(s, {7133, 7134, 7135});
    start->UpdateData();
    // Item 7134 still holds 9, which would read as 0. That the type stays 7 shows the item was
    // skipped; for the geometry the stored -1 and the held 5 show the same.
    sides->UpdateData();
    geometry->UpdateData();
    EXPECT_EQ(start->GetType(), 0);
    EXPECT_EQ(sides->GetType(), 7);
    EXPECT_EQ(geometry->GetType(), 5);
    // The status holds back the refresh but not the commit, so the held values are written to
    // items that do not apply.
    const Lines written = Fixture::journal_of([&] {
        sides->CommitTo();
        geometry->CommitTo();
    });
    EXPECT_EQ(written, (Lines{"set_int(S, 7134, 7)", "set_int(S, 7133, 5)"}));
}

TEST_F(BladeDrives, BladeFinishingCommitsTheBaseThenItsThreeChoices)
{
    s->set_int(7090, 1);
    CB::BladeFinish* b = CB::BladeFinishFactory::Create(s, Owner());
    const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    // The base ends with the trailing edge, so searching on from its first line shows that the
    // three choices come after the base, in the order start point, sides, geometry.
    const std::size_t trail = Find(lines, "set_int(S.trailing_edge");
    const std::size_t start = Find(lines, "set_int(S, 7135", trail);
    const std::size_t sides = Find(lines, "set_int(S, 7134", start);
    EXPECT_LT(Find(lines, "set_int(S, 7133", sides), lines.size()) << ::testing::PrintToString(lines);
}

TEST_F(BladeDrives, SplittersAreCountedThroughTheOperationsGeometryPage)
{
    // Builds n geometry items on points spaced along x. The tests need their number, not their
    // shape.
    const auto faces = [](int n) {
        std::vector<HOST_GeomItem> items;
        for (int i = 0; i < n; ++i)
            items.push_back({.entity = HOST_create_point(i, 0, 0)});
        return items;
    };
    // The two items get different counts, 2 and 1, so a result of 2 can come from 7119 but not
    // from 7121 or from the sum of both.
    HOST_store_geometry(s, 7119, faces(2));
    HOST_store_geometry(s, 7121, faces(1));
    CB::SurfaceContourBuilder* owner = Owner();
    EXPECT_EQ(CB::BladeFinishFactory::Create(s, owner)->GetSplitterCount(), 2);
    EXPECT_EQ(CB::BlendFinishFactory::Create(s, owner)->GetSplitterCount(), 2);
    // Without an owner there is no geometry page to go through, and the count is 0 although the
    // faces are stored.
    EXPECT_EQ(CB::BladeFinishFactory::Create(s, nullptr)->GetSplitterCount(), 0);
}

// The blend drive over an operation with a cutter.
struct BlendFinishing : BladeDrives {
    // The base is complete before this member is initialized, so f can already be used here.
    CUTTER* tool = f.tool("T");
    BlendFinishing()
    {
        HOST_set_cutter(s, tool);
        s->set_int(7090, 1);
    }
    // Makes a new builder on each call, so it picks up the cutter and the stored diameter as they
    // are at that moment.
    CB::DriveMode* Mode() { return CB::DriveModeFactory::Create(s); }
};

TEST_F(BlendFinishing, TheReferenceDiameterIsTheStoredOneWhenLargerThanTheCutter)
{
    // The stored diameter counts when it is strictly larger than the cutter; otherwise the result
    // is one and a half times the cutter. With a cutter of 10, a stored 12 gives 12, while 8, 10
    // or nothing gives 15. A cutter of 0 with nothing stored falls back to 1, and with 3 stored
    // gives 3.
    struct Case {
        double cutter;
        double stored; // 0: none
        double diameter;
    } cases[] = {{10, 0, 15}, {10, 12, 12}, {10, 8, 15}, {10, 10, 15}, {0, 0, 1}, {0, 3, 3}};
    for (const Case& c : cases) {
        tool->set_real(1000, c.cutter);
        // A 0 in the table removes the local value instead of storing a zero.
        if (c.stored)
            s->set_real(1000, c.stored);
        else
            s->remove_local_value(1000);
        EXPECT_EQ(Mode()->GetRefToolDiameter(), c.diameter) << c.cutter << " " << c.stored;
    }

    // No cutter: 1.0; a PARAM that is no contouring operation: 1.0 whatever it stores.
    HOST_set_cutter(s, nullptr);
    s->remove_local_value(1000);
    CB::DriveMode* mode = Mode();
    EXPECT_EQ(mode->GetRefToolDiameter(), 1.0);
    OPR* plain = f.operation("O", f.group("G2"));
    // 20 would win over any smaller cutter, yet the builder stays at 1.0, because the kind of
    // operation is checked before the item is used.
    plain->set_real(1000, 20);
    EXPECT_EQ(CB::DriveModeFactory::Create(plain)->GetRefToolDiameter(), 1.0);

    // A refresh takes the cutter as it is now; the diameter is written only on a contouring operation.
    HOST_set_cutter(s, tool);
    // Nothing is stored in item 1000 at this point, so the refresh derives 1.5 times 4, which is
    // 6, in place of the 1.0 from when there was no cutter.
    tool->set_real(1000, 4);
    mode->UpdateData();
    EXPECT_EQ(mode->GetRefToolDiameter(), 6);
    mode->CommitTo();
    EXPECT_EQ(s->ask_real(1000), 6);
    EXPECT_FALSE(BladeDrivesHas(Fixture::journal_of([&] { CB::DriveModeFactory::Create(plain)->CommitTo(); }),
                     "set_real(O, 1000"));
    Fixture::not_applicable(s, {1000});
    // Unlike the sides and geometry choices, this write does depend on the item's status.
    EXPECT_FALSE(BladeDrivesHas(Fixture::journal_of([&] { mode->CommitTo(); }), "set_real(S, 1000"));
}

TEST_F(BlendFinishing, DriveModeOneChecksTheReferenceToolAgainstTheCuttersShape)
{
    // An unknown stored mode. It shows as type 0, and unlike the blade finishing choices it is not
    // written back: the commit replaces the 5 with 3, the stored form of type 0.
    s->set_int(418, 5);
    CB::DriveMode* mode = Mode();
    EXPECT_EQ(mode->GetType(), 0);
    EXPECT_EQ(JournalName(mode), "CAM.DriveMode");
    mode->CommitTo();
    EXPECT_EQ(s->ask_int(418), 3);

    mode->SetType(CB::JA_DRIVE_MODE_type(1));
    EXPECT_EQ(mode->GetType(), 1);
    // The scripted shape begins with 10, and that is the size the reference diameters below are
    // measured against.
    HOST_script_mill_tool_shape({10, 0.5});
    const struct {
        double diameter;
        int code;
    } cases[] = {{10, 3775706}, {9, 3775706}, {10 + 1e-9, 0}, {12, 0}};
    // The reference tool has to be strictly larger: 10 against 10 fails, and 1e-9 more is enough
    // to pass.
    for (const auto& c : cases) {
        mode->SetRefToolDiameter(c.diameter);
        EXPECT_EQ(mode->validate_nothrow(), c.code) << c.diameter;
    }
    // One memory pool for each of the four checks, none of them still alive. The commit made
    // earlier in mode 0 did not need one.
    EXPECT_EQ(HOST_cmem_pools_made("reference tool diameter"), 4);
    EXPECT_EQ(HOST_cmem_pools_alive("reference tool diameter"), 0);
    ASSERT_FALSE(HOST_mill_tool_shape_calls().empty());
    // The shape is asked for by the tag of the operation's own cutter.
    EXPECT_EQ(HOST_mill_tool_shape_calls().back().tool, tool->GetObjectTag());

    // Negative overlaps read as 0; set negative, they fail in mode 1 only.
    s->set_real(7142, -2);
    s->set_real(7143, -3);
    // Both negative overlaps are raised to 0 on reading, so a stored negative cannot fail
    // validation by itself; one set on the builder can.
    mode->UpdateData();
    EXPECT_EQ(mode->GetFloorOverlap()->GetValue(), 0);
    EXPECT_EQ(mode->GetWallOverlap()->GetValue(), 0);
    // Mode and diameter are set again because the refresh has just read the drive mode anew.
    mode->SetType(CB::JA_DRIVE_MODE_type(1));
    mode->SetRefToolDiameter(12);
    EXPECT_EQ(mode->validate_nothrow(), 0);
    mode->GetWallOverlap()->SetValue(-1e-9);
    EXPECT_EQ(mode->validate_nothrow(), 3775728);
    // In mode 0 neither the diameter of 1, well below 10, nor the negative wall overlap is looked
    // at.
    mode->SetType(CB::JA_DRIVE_MODE_type(0));
    mode->SetRefToolDiameter(1);
    EXPECT_EQ(mode->validate_nothrow(), 0);
    mode->SetType(CB::JA_DRIVE_MODE_type(1));

    // No cutter: the diameter check passes; a shape the host fails to make fails the check with its error.
    mode->GetWallOverlap()->SetValue(0);
    // Mode 1 is on again with the diameter still at 1, which would fail against the cutter.
    // Passing here shows that the check is left out when there is no cutter.
    HOST_set_cutter(s, nullptr);
    EXPECT_EQ(mode->validate_nothrow(), 0);
    HOST_set_cutter(s, tool);
    HOST_fail_mill_tool_shape(1630004);
    // The host's own error number comes through unchanged, and the pool must be released on this
    // path as well.
    EXPECT_EQ(mode->validate_nothrow(), 1630004);
    EXPECT_EQ(HOST_cmem_pools_alive("reference tool diameter"), 0);
}

TEST_F(BlendFinishing, CutBandChecksDistancesThenCountsWhateverItsType)
{
    // Distances and counts all get different values, so a mix-up of bottom and top would show in
    // the getters or in the commit.
    s->set_int(7141, 1);
    s->set_real(7137, 1.5);
    s->set_real(7138, 2.5);
    s->set_int(7139, 2);
    s->set_int(7140, 3);
    CB::CutBand* band = CB::CutBandFactory::Create(s);
    EXPECT_EQ(JournalName(band), "CAM.CutBand");
    EXPECT_EQ(band->GetType(), 1);
    EXPECT_EQ(band->GetRegionBandTopDist()->GetValue(), 2.5);
    EXPECT_EQ(band->GetRegionBandTopNum(), 3);
    EXPECT_EQ(band->validate_nothrow(), 0);
    // Distances and counts are both written along with the type, whichever type is set.
    const Lines lines = Fixture::journal_of([&] { band->CommitTo(); });
    EXPECT_EQ(lines, (Lines{"set_int(S, 7141, 1)", "commit_real(S, 7137, unchanged, 1.5)",
                            "commit_real(S, 7138, unchanged, 2.5)",
                            "set_int(S, 7139, 2)", "set_int(S, 7140, 3)"}));

    band->SetType(CB::JA_CUT_BAND_types(0));
    // 2 is dropped, so the 0 set just before stays.
    band->SetType(CB::JA_CUT_BAND_types(2));
    EXPECT_EQ(band->GetType(), 0);
    band->SetRegionBandBotNum(0);
    // A count of 0 is allowed and -1 is not, and type 0 makes no difference to that.
    band->SetRegionBandTopNum(-1);
    EXPECT_EQ(band->validate_nothrow(), 3775801);
    // The count is still -1, so the changed code shows that distances are checked before counts.
    band->GetRegionBandBotDist()->SetValue(-1);
    EXPECT_EQ(band->validate_nothrow(), 3776504);
    EXPECT_EQ(mtest::ErrorNumber([&] { band->CommitTo(); }), 3776504);
    band->GetRegionBandBotDist()->SetValue(0);
    band->SetRegionBandTopNum(0);
    EXPECT_EQ(band->validate_nothrow(), 0);
}

TEST_F(BlendFinishing, BlendValidationRunsTheBladeThenTheDriveModeThenTheCutBand)
{
    // Stored 2 is drive mode 1, the mode in which the reference tool is checked at all.
    s->set_int(418, 2);
    // Larger than the cutter's 10, so it is kept as stored and also passes the check against the
    // scripted shape.
    s->set_real(1000, 20);
    tool->set_real(1000, 10);
    HOST_script_mill_tool_shape({10});
    CB::BlendFinish* b = CB::BlendFinishFactory::Create(s, Owner());
    EXPECT_EQ(b->validate_nothrow(), 0);
    // From here each new fault is added while the earlier ones remain, starting with the part
    // checked last. Every change of code therefore shows that the newly broken part is checked
    // earlier.
    b->GetCutBand()->SetRegionBandBotNum(-1);
    EXPECT_EQ(b->validate_nothrow(), 3775801);
    b->GetDriveMode()->SetRefToolDiameter(5);
    EXPECT_EQ(b->validate_nothrow(), 3775706);
    b->GetLeadingEdge()->GetBackoffDistance()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3779220);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3779220);

    // The base, then sequence, start point, sides, geometry, mode and band.
    b->GetLeadingEdge()->GetBackoffDistance()->SetValue(0);
    // Both values differ from what is stored, so their lines below can come from nothing but this
    // commit. 11 is just large enough to pass against 10.
    b->GetDriveMode()->SetRefToolDiameter(11);
    b->GetCutBand()->SetRegionBandBotNum(2);
    const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    // Starts at the trailing edge, the end of the base, and moves on item by item. Each step is
    // checked by itself, so a failure names the item that is missing or out of order.
    std::size_t at = Find(lines, "set_int(S.trailing_edge");
    for (const char* item : {"set_int(S, 421", "set_int(S, 7135", "set_int(S, 7134", "set_int(S, 7133",
                             "set_int(S, 418, 2)", "set_real(S, 1000, 11)", "set_int(S, 7141",
                             "set_int(S, 7139, 2)"}) {
        at = Find(lines, item, at);
        EXPECT_LT(at, lines.size()) << item << ::testing::PrintToString(lines);
    }
}

TEST_F(BlendFinishing, AnUndoTakesBackTheLoggedSettersAndLeavesTheUnloggedOnes)
{
    s->set_int(7135, 1);
    s->set_int(7141, 1);
    CB::BlendFinish* b = CB::BlendFinishFactory::Create(s, Owner());
    // The start point and the cut band are not in this list, because their type setters are not
    // logged and their attributes would differ after the undo. They are checked one by one at the
    // end.
    std::vector<VORN::OM::Object*> objects = {b,
                                              b->GetCutDirection(),
                                              b->GetLeadingEdge(),
                                              b->GetTrailingEdge(),
                                              b->GetCutSides(),
                                              b->GetFinishGeometry(),
                                              b->GetDriveMode()};
    std::string before;
    for (VORN::OM::Object* o : objects)
        before += ctest::Attributes(o);
    const std::string paramBefore = HOST_param_text(s) + HOST_param_text(trailing);

    // Set after the drive is made, so the undo takes back the edits and the commit but leaves the
    // drive itself alive.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetCutDirType(CB::JA_CUT_DIRECTION_types(4));
    b->SetStartClosestToPreRet(true);
    b->GetCutDirection()->SetSpecifiedCutDir(CB::JA_BLADE_cut_start_type(3));
    b->GetLeadingEdge()->SetBladeEdgePoint(CB::JA_BLADE_EDGE_edge_point_type(1));
    b->GetTrailingEdge()->SetEdgeDefinition(CB::JA_BLADE_EDGE_edge_definition_type(1));
    b->GetTrailingEdge()->SetEdgePointUsed(true);
    b->GetCutSides()->SetType(CB::JA_CUT_SIDES_side_type(5));
    b->GetFinishGeometry()->SetType(CB::JA_BLADE_FINISH_GEOM_types(4));
    b->GetDriveMode()->SetType(CB::JA_DRIVE_MODE_type(1));
    b->GetDriveMode()->SetRefToolDiameter(30);
    b->GetStartPoint()->SetType(CB::JA_BLADE_START_POINT_types(0));
    b->GetCutBand()->SetType(CB::JA_CUT_BAND_types(0));
    b->GetCutBand()->SetRegionBandBotNum(4);
    // The commit goes ahead without checking the edited values, so the operation and its edges are
    // written and the undo has those writes to take back too.
    b->SetSkipValidationOnCommit(true);
    b->CommitTo();
    f.undo_to(mark);

    std::string after;
    for (VORN::OM::Object* o : objects)
        after += ctest::Attributes(o);
    EXPECT_EQ(after, before);
    EXPECT_EQ(HOST_param_text(s) + HOST_param_text(trailing), paramBefore);
    // The count setter is logged although the type setter of the same object is not, so the 4
    // returns to 0.
    EXPECT_EQ(b->GetCutBand()->GetRegionBandBotNum(), 0);
    // Not logged by design.
    EXPECT_EQ(b->GetStartPoint()->GetType(), 0);
    // The type was read as 1 and set to 0 after the mark. Still finding 0 shows that the undo
    // passed it by, and the same goes for the start point above.
    EXPECT_EQ(b->GetCutBand()->GetType(), 0);
}

TEST_F(BladeDrives, ADeletedOperationLeavesTheDriveRaisingOnRefreshAndWritingNothing)
{
    s->set_int(7090, 1);
    // Made without an owner, so the deleted operation is the one thing the drive depends on here.
    CB::BlendFinish* b = CB::BlendFinishFactory::Create(s, nullptr);
    // The tags are taken while the edges still exist. The two pointers must not be used once the
    // operation is gone, but a tag can still be looked up.
    const tag_t edges[] = {leading->GetObjectTag(), trailing->GetObjectTag()};
    s->cascade_destroy();
    for (tag_t edge : edges)
        EXPECT_EQ(TAG_ask_pointer_of_tag(edge), nullptr); // the edges went with the operation
    // The same number as for a null PARAM at creation; here it comes back when the operation has
    // gone since.
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->UpdateData(); }), 3775002);
    // Without this the commit would stop at validation. Skipping it shows that the commit itself
    // also finds the operation gone and writes nothing, without raising an error.
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
}

} // namespace
