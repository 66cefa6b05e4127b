// Small items of milling cut parameters: the value builders each makes, the items that the lower limit,
// small-area avoidance, Z-axis smoothing, sequence, finish passes and step-up read and write themselves,
// and the error each raises without a PARAM.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "lurrin/plane.hpp"
#include "milling/CamBuilder_AcrossVoids.hpp"
#include "milling/CamBuilder_CleanupOutput.hpp"
#include "milling/CamBuilder_CleanupSettings.hpp"
#include "milling/CamBuilder_ExtendAtEdges.hpp"
#include "milling/CamBuilder_FinishPassesBuilder.hpp"
#include "milling/CamBuilder_LevelToLevel.hpp"
#include "milling/CamBuilder_LowerLimit.hpp"
#include "milling/CamBuilder_MaxCutTraverse.hpp"
#include "milling/CamBuilder_MinCutVolume.hpp"
#include "milling/CamBuilder_MultiDepthCut.hpp"
#include "milling/CamBuilder_OutputUncutRegions.hpp"
#include "milling/CamBuilder_Sequence.hpp"
#include "milling/CamBuilder_SmallAreaBuilder.hpp"
#include "milling/CamBuilder_SteepContainment.hpp"
#include "milling/CamBuilder_StepUpBuilder.hpp"
#include "milling/CamBuilder_TrochoidalSettings.hpp"
#include "milling/CamBuilder_UpDownCutting.hpp"
#include "milling/CamBuilder_ZAxisSmoothingBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

using mtest::JournalName;

// An operation O under a group G, both made by the fixture. g is built from f, and o from f and g,
// so the members must keep this order. The name O is the one that the expected journal lines
// carry.
struct Tree {
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
};

// ---- every item without a PARAM

TEST(SmallItems, WithoutAParamEachRaisesItsNumberTextAndLine)
{
    // One row per factory. The name does double duty: it labels the trace, and with "CamBuilder_"
    // in front it must equal the file the exception reports.
    struct Case {
        const char* name;
        // Wrapping the call in a lambda drops the factory's own return type, so factories of
        // different classes fit in one table.
        std::function<void()> create;
        int number;
        const char* text;
        int line; // 0: not a line callers know
    };
    const Case cases[] = {
        {"AcrossVoids", [] { CB::AcrossVoidsFactory::Create(nullptr); }, -1,
         "Across Voids Builder class requires PARAM object.", 35},
        {"CleanupOutput", [] { CB::CleanupOutputFactory::Create(nullptr); }, -1,
         "cleanup Output class requires PARAM object.", 35},
        {"CleanupSettings", [] { CB::CleanupSettingsFactory::Create(nullptr); }, -1,
         "Cleanup Settings Builder class requires PARAM object.", 35},
        {"ExtendAtEdges", [] { CB::ExtendAtEdgesFactory::Create(nullptr); }, -1,
         "Extend At Edges Builder class requires PARAM object.", 35},
        {"LevelToLevel", [] { CB::LevelToLevelFactory::Create(nullptr); }, -1,
         "Level to Level Builder class requires PARAM object.", 35},
        {"LowerLimit", [] { CB::LowerLimitFactory::Create(nullptr); }, -1, "Lower Limit class requires PARAM object.",
         41},
        {"MaxCutTraverse", [] { CB::MaxCutTraverseFactory::Create(nullptr); }, -1,
         "Max Cut Traverse Builder class requires PARAM object.", 35},
        {"MinCutVolume", [] { CB::MinCutVolumeFactory::Create(nullptr); }, -1,
         "Min Cut Volume class requires PARAM object.", 33},
        {"MultiDepthCut", [] { CB::MultiDepthCutFactory::Create(nullptr); }, -1, "", 36},
        {"OutputUncutRegions", [] { CB::OutputUncutRegionsFactory::Create(nullptr); }, -1,
         "Output Uncut Region class requires PARAM object.", 33},
        {"SteepContainment", [] { CB::SteepContainmentFactory::Create(nullptr); }, -1,
         "Steep Containment class requires PARAM object.", 35},
        {"TrochoidalSettings", [] { CB::TrochoidalSettingsFactory::Create(nullptr); }, -1,
         "Trochoidal Settings class requires PARAM object.", 36},
        {"UpDownCutting", [] { CB::UpDownCuttingFactory::Create(nullptr); }, -1,
         "Up Down Cutting class requires PARAM object.", 41},
        {"SmallAreaBuilder", [] { CB::SmallAreaBuilderFactory::Create(nullptr); }, -1,
         "SmallAreaBuilder class received no PARAM object.", 50},
        {"ZAxisSmoothingBuilder", [] { CB::ZAxisSmoothingBuilderFactory::Create(nullptr); }, -1,
         "ZAxisSmoothingBuilder class received no PARAM object.", 48},
        {"Sequence", [] { CB::SequenceFactory::Create(nullptr); }, 3775002, "Sequence class received no PARAM object.",
         0},
        {"FinishPassesBuilder", [] { CB::FinishPassesBuilderFactory::Create(nullptr); }, -1,
         "FinishPassesBuilder class received no PARAM object.", 0},
        {"StepUpBuilder", [] { CB::StepUpBuilderFactory::Create(nullptr); }, -1,
         "StepUpBuilder class received no PARAM object.", 0},
    };
    Fixture f;
    // Counted once before the loop, so the rows share one baseline. An object left behind by one
    // row would therefore also fail the rows after it.
    const int live = HOST_live_object_count();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VORN::ERROR::Exception e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), c.number);
        EXPECT_EQ(e.Message(), c.text);
        EXPECT_EQ(e.File(), std::string("CamBuilder_") + c.name);
        // Rows with 0 still have their number, message and file checked; just the line is skipped.
        if (c.line) {
            EXPECT_EQ(e.Line(), c.line);
        }
        EXPECT_EQ(HOST_live_object_count(), live) << "the half-made builder is left behind";
    }
}

// ---- the items that only hold value builders and plain values

TEST(SmallItems, HoldersMakeTheirValueBuildersAndWriteNothing)
{
    using Values = std::vector<CB::InheritableBaseBuilder*>;
    // One row per item class. The builders that values returns are matched by position with items,
    // so both lists must keep the same order and length.
    struct Case {
        const char* journal;
        std::function<CB::CamCiBaseBuilder*(PARAM*)> create;
        // The static_cast in each of these lambdas is valid only because the same row's create
        // made that very class; a row must not mix two classes.
        std::function<Values(CB::CamCiBaseBuilder*)> values;
        std::vector<int> items;
    };
    // Adapts a factory that returns its own class to one signature returning the base. The
    // function pointer is captured by copy, so the closure stays usable after this lambda returns.
    auto as = [](auto* (*create)(PARAM*)) { return [create](PARAM* p) -> CB::CamCiBaseBuilder* { return create(p); }; };
    const Case cases[] = {
        {"CAM.AcrossVoids", as(&CB::AcrossVoidsFactory::Create),
         [](CB::CamCiBaseBuilder* b) -> Values { return {static_cast<CB::AcrossVoids*>(b)->GetMinTraverseDistance()}; },
         {348}},
        {"CAM.CleanupOutput", as(&CB::CleanupOutputFactory::Create),
         [](CB::CamCiBaseBuilder* b) -> Values {
             auto* c = static_cast<CB::CleanupOutput*>(b);
             // The order follows the item numbers 367 to 370: valley overlap, valley merge, steep
             // overlap, steep merge.
             return {c->GetValleyOverlapDistBuilder(), c->GetValleyMergeDistBuilder(),
                     c->GetSteepOverlapDistBuilder(), c->GetSteepMergeDistBuilder()};
         },
         {367, 368, 369, 370}},
        {"CAM.CleanupSettings", as(&CB::CleanupSettingsFactory::Create),
         [](CB::CamCiBaseBuilder* b) -> Values {
             // Item 366 is also the one behind the steep containment angle below, so the two
             // classes edit the same number of an operation.
             return {static_cast<CB::CleanupSettings*>(b)->GetValleySteepAngleBuilder()};
         },
         {366}},
        {"CAM.ExtendAtEdges", as(&CB::ExtendAtEdgesFactory::Create),
         [](CB::CamCiBaseBuilder* b) -> Values { return {static_cast<CB::ExtendAtEdges*>(b)->GetDistance()}; },
         {5701}},
        {"CAM.LevelToLevel", as(&CB::LevelToLevelFactory::Create),
         [](CB::CamCiBaseBuilder* b) -> Values { return {static_cast<CB::LevelToLevel*>(b)->GetRampAngle()}; },
         {384}},
        {"CAM.MaxCutTraverse", as(&CB::MaxCutTraverseFactory::Create),
         [](CB::CamCiBaseBuilder* b) -> Values { return {static_cast<CB::MaxCutTraverse*>(b)->GetDistance()}; },
         {398}},
        {"CAM.MinCutVolume", as(&CB::MinCutVolumeFactory::Create), [](CB::CamCiBaseBuilder*) { return Values{}; },
         {}},
        {"CAM.MultiDepthCut", as(&CB::MultiDepthCutFactory::Create),
         [](CB::CamCiBaseBuilder* b) -> Values {
             auto* m = static_cast<CB::MultiDepthCut*>(b);
             // The increment comes first with item 414, then the passes with 408, so the numbers
             // do not rise with the position.
             return {m->GetCutMultiDepthIncrBuilder(), m->GetCutMultiDepthPassesBuilder()};
         },
         {414, 408}},
        {"CAM.OutputUncutRegions", as(&CB::OutputUncutRegionsFactory::Create),
         [](CB::CamCiBaseBuilder*) { return Values{}; }, {}},
        {"CAM.SteepContainment", as(&CB::SteepContainmentFactory::Create),
         [](CB::CamCiBaseBuilder* b) -> Values { return {static_cast<CB::SteepContainment*>(b)->GetAngle()}; },
         {366}},
        {"CAM.TrochoidalSettings", as(&CB::TrochoidalSettingsFactory::Create),
         [](CB::CamCiBaseBuilder* b) -> Values {
             auto* t = static_cast<CB::TrochoidalSettings*>(b);
             return {t->GetPathWidthDistance(), t->GetPathMinWidthDistance(), t->GetPathStepoverDistance()};
         },
         {391, 455, 451}},
        {"CAM.UpDownCutting", as(&CB::UpDownCuttingFactory::Create),
         [](CB::CamCiBaseBuilder* b) -> Values {
             auto* u = static_cast<CB::UpDownCutting*>(b);
             // Ramp up is item 402 and ramp down is 401; swapping either list alone would fail the
             // index check.
             return {u->GetRampUpAngle(), u->GetRampDownAngle()};
         },
         {402, 401}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.journal);
        // The reset comes before the tree is built, so a row starts without the objects and values
        // of the row before it.
        HOST_reset();
        Tree t;
        // Taken after the tree is made, so the group and operation are part of the baseline and
        // just the item and its value builders can change the count.
        const int live = HOST_live_object_count();
        CB::CamCiBaseBuilder* b = c.create(t.o);
        EXPECT_EQ(JournalName(b), c.journal);
        Values values = c.values(b);
        // This has to stop the test, as the loop below uses k to index both lists. For the rows
        // without value builders both sizes are 0 and the loop does not run.
        ASSERT_EQ(values.size(), c.items.size());
        for (std::size_t k = 0; k < values.size(); ++k) {
            ASSERT_NE(values[k], nullptr);
            EXPECT_EQ(values[k]->GetParamIndex(), c.items[k]);
            EXPECT_EQ(values[k]->GetParamObject(), t.o);
        }
        // Committing the item does not commit its value builders; a caller has to commit those
        // itself, as the ramp angle test below does.
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{}) << "the owner writes these items";
        // Destroying the item must take its value builders along, which the return to the earlier
        // count proves.
        b->cascade_destroy();
        EXPECT_EQ(HOST_live_object_count(), live) << "a value builder outlived its item";
    }
}

// The value builders convert on the way in and out: a stored 0.5 shows as about 28.65 degrees, and
// 90 degrees are stored as about 1.5708. The factors are written out because EXPECT_DOUBLE_EQ
// allows a difference of just 4 units in the last place, so a factor with other final digits could
// fail.
TEST(SmallItems, UpDownRampAnglesShowDegreesAndStoreRadians)
{
    Tree t;
    t.o->set_real(402, 0.5);
    auto* u = CB::UpDownCuttingFactory::Create(t.o);
    EXPECT_DOUBLE_EQ(u->GetRampUpAngle()->GetValue(), 0.5 * 57.29577951308235);
    u->GetRampDownAngle()->SetValue(90.0);
    // The angle is committed through its own builder, since committing the item writes nothing.
    u->GetRampDownAngle()->CommitTo();
    EXPECT_DOUBLE_EQ(t.o->ask_real(401), 90.0 * 0.01745329251994328);
}

// ---- lower limit

TEST(LowerLimit, ModeAndActionAreReadFromLocalValuesOnly)
{
    // Item 226 gives the mode: 0 and 2 show as mode 1, 1 shows as mode 2, and 5 or no local value
    // as mode 0. Item 229 gives the action: 1 shows as 0, 2 as 1, and 0, 3 or no local value as 2.
    struct Case {
        int mode226; // -1: no local value
        int action229;
        int mode;
        int action;
    };
    const Case cases[] = {{-1, -1, 0, 2}, {0, 1, 1, 0}, {2, 2, 1, 1}, {1, 0, 2, 2}, {5, 3, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "226=" << c.mode226 << " 229=" << c.action229);
        HOST_reset();
        Tree t;
        // A value the group holds is not the operation's own.
        t.g->set_int(226, 1);
        t.g->set_int(229, 1);
        // With -1 nothing is set, so just the group's 1 is there. If inherited values counted, the
        // first row would show mode 2 and action 0 instead of 0 and 2.
        if (c.mode226 >= 0)
            t.o->set_int(226, c.mode226);
        if (c.action229 >= 0)
            t.o->set_int(229, c.action229);
        auto* l = CB::LowerLimitFactory::Create(t.o);
        EXPECT_EQ(JournalName(l), "CAM.LowerLimit");
        EXPECT_EQ(l->GetMode(), c.mode);
        EXPECT_EQ(l->GetAction(), c.action);
        ASSERT_NE(l->GetPlaneBuilder(), nullptr);
    }
}

// The commit order is plane, then mode, then action. Mode 2 writes the plane, while modes 0 and 1
// remove the local one. The action line is 229 = 0 in these rows because no local 229 exists,
// which reads as action 2 and is stored as 0.
TEST(LowerLimit, CommitWritesModePlaneAndActionByMode)
{
    // The plane's tag is known only once the plane is made, so the table holds the word PLANE, and
    // the loop swaps in this prefix with the tag and a closing bracket.
    const std::string plane = "set_tag_value(O, 1201, ";
    struct Case {
        const char* name;
        int local226; // -1: none
        int mode;     // -1: as read
        Lines written;
    };
    // Item 226 is written only where the stored number does not already mean the chosen mode: a
    // stored 2 already reads as mode 1 and is left alone. Without a local 226, mode 2 first writes
    // 0 and then 1; over a stored 0 it writes just the 1. Mode 0 removes the local value.
    const Case cases[] = {
        {"226 = 2 reads as mode 1 and stays", 2, -1, {"remove_local_value(O, 1201)", "set_int(O, 229, 0)"}},
        {"mode 1 over 226 = 1", 1, 1, {"remove_local_value(O, 1201)", "set_int(O, 226, 0)", "set_int(O, 229, 0)"}},
        {"mode 1 without 226", -1, 1, {"remove_local_value(O, 1201)", "set_int(O, 226, 0)", "set_int(O, 229, 0)"}},
        {"mode 2 without 226", -1, 2, {"PLANE", "set_int(O, 226, 0)", "set_int(O, 226, 1)", "set_int(O, 229, 0)"}},
        {"mode 2 over 226 = 0", 0, 2, {"PLANE", "set_int(O, 226, 1)", "set_int(O, 229, 0)"}},
        {"mode 0", 1, 0, {"remove_local_value(O, 1201)", "remove_local_value(O, 226)", "set_int(O, 229, 0)"}},
        {"another mode writes the action only", 1, 7, {"set_int(O, 229, 0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        Tree t;
        tag_t p = HOST_create_plane({0, 0, -5}, {0, 0, 1});
        // The plane is stored in every row, whatever the mode, so that the rows which remove item
        // 1201 have a local value to remove.
        t.o->set_tag_value(1201, p);
        if (c.local226 >= 0)
            t.o->set_int(226, c.local226);
        auto* l = CB::LowerLimitFactory::Create(t.o);
        if (c.mode >= 0)
            l->SetMode(c.mode);
        // Checked after SetMode and before the commit: choosing a mode without a plane does not
        // make the builder drop the one it has read.
        EXPECT_EQ(l->GetPlane(), p);
        Lines expected = c.written;
        for (std::string& line : expected)
            if (line == "PLANE")
                line = plane + std::to_string(p) + ")";
        EXPECT_EQ(Fixture::journal_of([&] { l->CommitTo(); }), expected);
    }
}

// This is the way back from the reading table: actions 0, 1 and 2 are stored as 1, 2 and 0. An
// action outside that range leaves item 229 as it is, while the plane is still handled.
TEST(LowerLimit, ActionsWriteTheirStoredNumbers)
{
    const std::pair<int, Lines> cases[] = {{0, {"set_int(O, 229, 1)"}},
                                           {1, {"set_int(O, 229, 2)"}},
                                           {2, {"set_int(O, 229, 0)"}},
                                           {3, {}},
                                           {-1, {}}};
    for (const auto& [action, written] : cases) {
        SCOPED_TRACE(action);
        HOST_reset();
        Tree t;
        // A stored 2 reads as mode 1 and is not rewritten, so the one line before the action is
        // the removal of the plane.
        t.o->set_int(226, 2);
        auto* l = CB::LowerLimitFactory::Create(t.o);
        l->SetAction(action);
        Lines expected = {"remove_local_value(O, 1201)"};
        expected.insert(expected.end(), written.begin(), written.end());
        EXPECT_EQ(Fixture::journal_of([&] { l->CommitTo(); }), expected);
    }
}

// Both cases lead to the same state: the item exists but has no plane builder, keeps its starting
// mode 0 and action 2, and commits nothing even after edits.
TEST(LowerLimit, LegacyOperationsAndItemsThatDoNotApplyHaveNoPlaneAndWriteNothing)
{
    for (bool legacy : {true, false}) {
        SCOPED_TRACE(legacy ? "older operation model" : "226 does not apply");
        HOST_reset();
        Fixture f;
        NCGRP* g = f.group("G");
        PARAM* o = legacy ? static_cast<PARAM*>(f.make_operation<OLDOPR>("O", g)) : f.operation("O", g);
        // These numbers would read as mode 2 and action 1 on an ordinary operation, so seeing 0
        // and 2 below shows that they were not read.
        o->set_int(226, 1);
        o->set_int(229, 2);
        o->set_tag_value(1201, HOST_create_plane({0, 0, -5}, {0, 0, 1}));
        if (!legacy)
            f.not_applicable(o, {226});
        auto* l = CB::LowerLimitFactory::Create(o);
        EXPECT_EQ(l->GetPlaneBuilder(), nullptr);
        // Looks for plane builders among the live objects too, so one that was made but not handed
        // out would be found.
        EXPECT_EQ(HOST_live_objects(CB::LowerLimitPlaneClassId).size(), 0u);
        EXPECT_EQ(l->GetMode(), 0) << "nothing read";
        EXPECT_EQ(l->GetAction(), 2);
        // With no plane builder to hold it the plane is dropped without an error, and the getter
        // goes on returning NULL_TAG.
        l->SetPlane(HOST_create_plane({0, 0, -6}, {0, 0, 1}));
        EXPECT_EQ(l->GetPlane(), NULL_TAG);
        // On an ordinary operation mode 2 would write both the plane and item 226 at the commit,
        // so the empty journal is a real check here.
        l->SetMode(2);
        EXPECT_EQ(Fixture::journal_of([&] { l->CommitTo(); }), Lines{});
    }
}

// The item keeps no second copy that could differ: the plane set on it is the one its plane
// builder returns, and the commit takes it to item 1201.
TEST(LowerLimit, PlaneEditsGoThroughThePlaneBuilder)
{
    Tree t;
    auto* l = CB::LowerLimitFactory::Create(t.o);
    EXPECT_EQ(l->GetPlane(), NULL_TAG);
    tag_t p = HOST_create_plane({0, 0, -5}, {0, 0, 1});
    l->SetPlane(p);
    EXPECT_EQ(l->GetPlane(), p);
    EXPECT_EQ(l->GetPlaneBuilder()->GetPlane(), p);
    // Without a local 226 the mode starts at 0, and a commit in mode 0 would remove the plane
    // instead of storing it. Mode 2 is what stores it, together with 226 = 1.
    l->SetMode(2);
    l->CommitTo();
    EXPECT_EQ(t.o->ask_tag_value(1201), p);
    EXPECT_EQ(t.o->ask_int(226), 1);
}

// ---- small-area avoidance

struct SmallArea : ::testing::Test {
    Tree t;
    // The flag belongs to the class and not to an item, so it would carry over from one test to
    // the next. It is reset before and after to keep these tests and others in the process apart.
    void SetUp() override { CB::SmallAreaBuilder::ResetNeedUpdateFlag(); }
    void TearDown() override { CB::SmallAreaBuilder::ResetNeedUpdateFlag(); }
};

// The commit writes the status first, then sets the update switch, writes the size and its unit,
// and puts the switch back. With a starting size the switch is false during those writes, so
// filling in 200 percent does not mark the operation for an update. Unit 4 is how the
// percent-of-tool intent is stored.
TEST_F(SmallArea, AnAreaSizeWithoutValueStartsAt200PercentAndCommitsWithoutMarkingAnUpdate)
{
    // The starting size depends on this status, so the test stops here if item 5769 has a value
    // from elsewhere.
    ASSERT_EQ(t.o->ask_status(5769), PARAM_STATUS_NO_VALUE);
    auto* s = CB::SmallAreaBuilderFactory::Create(t.o);
    EXPECT_EQ(JournalName(s), "CAM.SmallAreaAvoidance");
    CB::InheritableToolDepBuilder* size = s->GetAreaSize();
    EXPECT_EQ(size->GetParamIndex(), 5769);
    EXPECT_DOUBLE_EQ(size->GetValue(), 200.0);
    EXPECT_EQ(size->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    EXPECT_EQ(Fixture::journal_of([&] { s->CommitTo(); }),
              (Lines{"set_int(O, 5768, 0)", "PARAM_set_need_update(false)", "commit_real(O, 5769, changed, 200)",
                     "commit_unit(O, 5769, changed, 4)", "PARAM_set_need_update(true)"}));
    EXPECT_TRUE(PARAM_ask_need_update());
    EXPECT_EQ(t.o->ask_unit(5769), 4);

    // Setting the status lets the next commit mark it, whatever its value.
    s->SetSmallAreaStatus(CB::JA_SMALL_AREA_AVOIDANCE_status_types_off);
    Lines commit = Fixture::journal_of([&] { s->CommitTo(); });
    // Stops the test before the line at index 1 is read from a journal that may be too short.
    ASSERT_EQ(commit.size(), 5u);
    EXPECT_EQ(commit[1], "PARAM_set_need_update(true)");
}

// Making an item for an operation without a size turns marking off, and making one for an
// operation with a size turns it on again, for items made earlier as well. So first, which filled
// in its size, commits with true because second came later, and second, whose 3.0 was stored,
// commits with false once the item for Q is made.
TEST_F(SmallArea, TheFlagIsTheProcessesAndFollowsTheLastItemMade)
{
    OPR* given = t.f.operation("P", t.g);
    given->set_length(5769, 3.0);
    auto* first = CB::SmallAreaBuilderFactory::Create(t.o);
    auto* second = CB::SmallAreaBuilderFactory::Create(given);
    EXPECT_DOUBLE_EQ(second->GetAreaSize()->GetValue(), 3.0);
    EXPECT_EQ(second->GetAreaSize()->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_absolute);
    // The first item's starting size now commits as a change of its operation.
    EXPECT_EQ(Fixture::journal_of([&] { first->CommitTo(); })[1], "PARAM_set_need_update(true)");
    CB::SmallAreaBuilderFactory::Create(t.f.operation("Q", t.g));
    EXPECT_EQ(Fixture::journal_of([&] { second->CommitTo(); })[1], "PARAM_set_need_update(false)");
}

// The commit must put back the switch it found, not simply true. The first half starts from false
// with a commit that switches to true; the second starts from true with a commit that switches to
// false and then raises.
TEST_F(SmallArea, TheCallersSwitchComesBackEvenWhenTheCommitRaises)
{
    auto* s = CB::SmallAreaBuilderFactory::Create(t.o);
    PARAM_set_need_update(false);
    s->SetSmallAreaStatus(CB::JA_SMALL_AREA_AVOIDANCE_status_types_on);
    s->CommitTo();
    EXPECT_FALSE(PARAM_ask_need_update());

    PARAM_set_need_update(true);
    CB::SmallAreaBuilderFactory::Create(t.f.operation("Q", t.g)); // the flag is off again
    // The item's type is changed after the builder is made, so creation succeeds and the error
    // comes from writing the size, while the switch is still false. Without the item for Q the
    // switch would be true throughout, and the last check would prove nothing.
    HOST_define_item(5769, PARAM_TYPE_INT, true);
    EXPECT_EQ(mtest::ErrorNumber([&] { s->CommitTo(); }), PARAM_ERROR_WRONG_TYPE);
    EXPECT_TRUE(PARAM_ask_need_update());
}

// Just 1 counts as on; 0, 3 and -1 show as off. The setter applies the same rule as the reading,
// so an odd number cast to the enum does not come back out.
TEST_F(SmallArea, StatusReadsAndStoresOnOrOff)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 0}, {-1, 0}};
    for (const auto& [stored, shown] : cases) {
        t.o->set_int(5768, stored);
        auto* s = CB::SmallAreaBuilderFactory::Create(t.o);
        EXPECT_EQ(s->GetSmallAreaStatus(), shown) << stored;
        s->SetSmallAreaStatus(static_cast<CB::JA_SMALL_AREA_AVOIDANCE_status_types>(stored));
        EXPECT_EQ(s->GetSmallAreaStatus(), shown) << stored;
    }
}

// A size of 0 passes while avoidance is off and gives 3775059 once it is on. The limit is very
// close to 0, as 1e-9 is already enough.
TEST_F(SmallArea, ValidationWantsASizeWhileAvoidanceIsOn)
{
    auto* s = CB::SmallAreaBuilderFactory::Create(t.o);
    s->GetAreaSize()->SetValue(0.0);
    EXPECT_EQ(s->validate_nothrow(), 0);
    s->SetSmallAreaStatus(CB::JA_SMALL_AREA_AVOIDANCE_status_types_on);
    EXPECT_EQ(s->validate_nothrow(), 3775059);
    s->GetAreaSize()->SetValue(1e-9);
    EXPECT_EQ(s->validate_nothrow(), 0);
    EXPECT_EQ(mtest::ErrorNumber([&] { s->validate(); }), 0);

    t.f.mark("delete");
    // The builder outlives its operation. From here on it must report the lost PARAM as 3775002
    // and commit nothing, without raising.
    t.o->destroy();
    EXPECT_EQ(s->validate_nothrow(), 3775002);
    EXPECT_EQ(Fixture::journal_of([&] { s->CommitTo(); }), Lines{});
}

// ---- Z-axis smoothing

TEST(ZAxisSmoothing, AnyOptionButOffIsOnAndAStoredOptionCommitsAsStored)
{
    Tree t;
    // 3 is neither of the two options: it shows as on, yet the commit below writes 3 back and not
    // 1, so opening and committing the item does not change the stored number.
    t.o->set_int(5791, 3);
    auto* z = CB::ZAxisSmoothingBuilderFactory::Create(t.o);
    EXPECT_EQ(JournalName(z), "CAM.ZAxisSmoothing");
    EXPECT_EQ(z->GetZAxisSmoothingOption(), CB::JA_ZAXIS_SMOOTHING_options_on);
    EXPECT_EQ(z->GetRadius()->GetParamIndex(), 5792);
    EXPECT_EQ(z->GetRampAngle()->GetParamIndex(), 5793);
    // The radius starts at an absolute 0 of the operation's own; the ramp angle stays inherited.
    EXPECT_EQ(Fixture::journal_of([&] { z->CommitTo(); }),
              (Lines{"set_int(O, 5791, 3)", "commit_real(O, 5792, unchanged, 0)", "commit_unit(O, 5792, unchanged, 0)"}));
    // The operation now holds the radius itself, although the commit lines call the value
    // unchanged. The ramp angle, item 5793, has no line in that journal.
    EXPECT_EQ(t.o->ask_status(5792), PARAM_STATUS_LOCAL);

    // Setting an option gives up the number that was read: 5 becomes on and is stored as 1, not as
    // 5 or the earlier 3.
    z->SetZAxisSmoothingOption(static_cast<CB::JA_ZAXIS_SMOOTHING_options>(5));
    EXPECT_EQ(z->GetZAxisSmoothingOption(), CB::JA_ZAXIS_SMOOTHING_options_on);
    EXPECT_EQ(Fixture::journal_of([&] { z->CommitTo(); })[0], "set_int(O, 5791, 1)");
    z->SetZAxisSmoothingOption(CB::JA_ZAXIS_SMOOTHING_options_off);
    EXPECT_EQ(Fixture::journal_of([&] { z->CommitTo(); })[0], "set_int(O, 5791, 0)");
}

// The starting radius of 0 must not replace a stored one, so 2.5 is still there after the builder
// is made.
TEST(ZAxisSmoothing, ARadiusOfItsOwnIsKeptAndNoParamFailsValidation)
{
    Tree t;
    t.o->set_length(5792, 2.5);
    auto* z = CB::ZAxisSmoothingBuilderFactory::Create(t.o);
    EXPECT_DOUBLE_EQ(z->GetRadius()->GetValue(), 2.5);
    EXPECT_EQ(z->validate_nothrow(), 0);
    t.f.mark("delete");
    t.o->destroy();
    EXPECT_EQ(z->validate_nothrow(), 3775002);
    EXPECT_EQ(Fixture::journal_of([&] { z->CommitTo(); }), Lines{});
}

// ---- sequence

TEST(Sequence, StoredSequencesReadAndCommitThroughTheTypes)
{
    // Stored number, the type it shows, the number it commits.
    const int cases[][3] = {{1, 2, 1}, {2, 1, 2}, {3, 0, 3}, {4, 3, 4}, {5, 5, 5}, {6, 4, 6}, {0, 3, 4}, {7, 3, 4}};
    // Reading and committing undo each other for 1 to 6: a stored 1 shows as type 2 and is written
    // as 1 again. The unknown numbers 0 and 7 show as type 3 and are written as 4, so here, unlike
    // Z-axis smoothing, a commit without edits can change the stored number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        HOST_reset();
        Tree t;
        t.o->set_int(421, c[0]);
        auto* s = CB::SequenceFactory::Create(t.o);
        EXPECT_EQ(s->GetType(), c[1]);
        EXPECT_EQ(Fixture::journal_of([&] { s->CommitTo(); }), Lines{"set_int(O, 421, " + std::to_string(c[2]) + ")"});
    }
}

// Types 0 to 5 are stored as 3, 2, 1, 4, 6 and 5. A type outside that range is stored as 4, the
// number of type 3.
TEST(Sequence, TypesStoreTheirNumbersAndAnyOtherStoresFour)
{
    Tree t;
    auto* s = CB::SequenceFactory::Create(t.o);
    EXPECT_EQ(JournalName(s), "CAM.Sequence");
    // Type set, number committed.
    const int cases[][2] = {{0, 3}, {1, 2}, {2, 1}, {3, 4}, {4, 6}, {5, 5}, {9, 4}, {-1, 4}};
    for (const auto& c : cases) {
        s->SetType(static_cast<CB::JA_SEQUENCE_types>(c[0]));
        EXPECT_EQ(Fixture::journal_of([&] { s->CommitTo(); }), Lines{"set_int(O, 421, " + std::to_string(c[1]) + ")"})
            << c[0];
        // Out of range types read back as 3, which agrees with the 4 just committed: 9 commits 4
        // and then shows 3.
        EXPECT_EQ(s->GetType(), c[0] >= 0 && c[0] <= 5 ? c[0] : 3);
    }
    // The item is changed directly on the operation, so the builder has to read it again through
    // UpdateData; 6 then shows as type 4.
    t.o->set_int(421, 6);
    s->UpdateData();
    EXPECT_EQ(s->GetType(), CB::JA_SEQUENCE_types_4);
}

// The type set on the builder is not part of the undo record, so code that relies on an undo to
// restore it has to set it again or reread the item.
TEST(Sequence, TheTypeIsStoredWithoutUndoLogging)
{
    Tree t;
    t.o->set_int(421, 1);
    auto* s = CB::SequenceFactory::Create(t.o);
    // The mark is set while the builder shows type 2, read from the stored 1. A logged change to
    // type 5 would go back to 2 at the undo.
    UNDO_PYX_mark_t mark = t.f.mark();
    s->SetType(CB::JA_SEQUENCE_types_5);
    EXPECT_FALSE(s->GetOmFlags() & VORN::OM::Object::FlagLogged);
    t.f.undo_to(mark);
    EXPECT_EQ(s->GetType(), CB::JA_SEQUENCE_types_5) << "the choice outlives the undo";
}

// ---- finish passes and step-up

TEST(FinishPasses, StartAt5PercentAndValidatePassesAndStepover)
{
    Tree t;
    t.o->set_int(931, 2);
    auto* fp = CB::FinishPassesBuilderFactory::Create(t.o);
    EXPECT_EQ(JournalName(fp), "CAM.FinishPassesBuilder");
    EXPECT_EQ(fp->GetNumberOfFinishPasses(), 2);
    CB::InheritableToolDepBuilder* stepover = fp->GetFinishStepoverBuilder();
    EXPECT_EQ(stepover->GetParamIndex(), 5767);
    EXPECT_DOUBLE_EQ(stepover->GetValue(), 5.0);
    EXPECT_EQ(stepover->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    EXPECT_EQ(Fixture::journal_of([&] { fp->CommitTo(); }),
              (Lines{"set_int(O, 931, 2)", "commit_real(O, 5767, changed, 5)", "commit_unit(O, 5767, changed, 4)"}));

    struct Case {
        int passes;
        double stepover;
        int code;
    };
    // The passes are checked first: -1 gives 3775057 even when the stepover is negative too. With
    // 0 passes the stepover is not looked at, so -1.0 is accepted. With 2 passes -1.0 gives
    // 3775058, while -1e-11 falls within the tolerance around 0.
    const Case cases[] = {{0, -1.0, 0}, {2, -1.0, 3775058}, {2, -1e-11, 0}, {2, 0.0, 0}, {-1, 5.0, 3775057},
                          {-1, -1.0, 3775057}};
    for (const Case& c : cases) {
        // One builder serves the whole table, so both values are set in each row and nothing is
        // left from the row before.
        fp->SetNumberOfFinishPasses(c.passes);
        stepover->SetValue(c.stepover);
        EXPECT_EQ(fp->validate_nothrow(), c.code) << c.passes << " passes, stepover " << c.stepover;
    }
    t.f.mark("delete");
    t.o->destroy();
    EXPECT_EQ(fp->validate_nothrow(), 3775002);
    EXPECT_EQ(Fixture::journal_of([&] { fp->CommitTo(); }), Lines{});
}

// The 0.4 is set on the group, and the builder shows it as inherited. The 5 percent start is for
// an item with no value at all, so a value from above must not be covered by it.
TEST(FinishPasses, AStepoverOfTheOperationsOwnIsKept)
{
    Tree t;
    t.g->set_length(5767, 0.4);
    auto* fp = CB::FinishPassesBuilderFactory::Create(t.o);
    EXPECT_TRUE(fp->GetFinishStepoverBuilder()->IsInherited());
    EXPECT_DOUBLE_EQ(fp->GetFinishStepoverBuilder()->GetValue(), 0.4);
}

// A distance without a value starts at 25 percent of the tool, and the commit writes just its
// value and unit, with no line for the item itself.
TEST(StepUp, StartsAt25PercentAndCommitsOnlyTheDistance)
{
    Tree t;
    auto* s = CB::StepUpBuilderFactory::Create(t.o);
    EXPECT_EQ(JournalName(s), "CAM.StepUpBuilder");
    CB::InheritableToolDepBuilder* distance = s->GetStepUpDistanceBuilder();
    EXPECT_EQ(distance->GetParamIndex(), 425);
    EXPECT_DOUBLE_EQ(distance->GetValue(), 25.0);
    EXPECT_EQ(distance->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    EXPECT_EQ(Fixture::journal_of([&] { s->CommitTo(); }),
              (Lines{"commit_real(O, 425, changed, 25)", "commit_unit(O, 425, changed, 4)"}));

    // The commit above left 25 percent on the operation; an absolute 1.5 now takes its place, and
    // a new builder must show it and not start at 25 again.
    t.o->set_length(425, 1.5);
    auto* own = CB::StepUpBuilderFactory::Create(t.o);
    EXPECT_DOUBLE_EQ(own->GetStepUpDistanceBuilder()->GetValue(), 1.5);
    EXPECT_EQ(own->validate_nothrow(), 0);
    t.f.mark("delete");
    t.o->destroy();
    EXPECT_EQ(own->validate_nothrow(), 3775002);
    EXPECT_EQ(Fixture::journal_of([&] { own->CommitTo(); }), Lines{});
}

} // namespace
