// The analysis tool: its modes, the set-up over the processor data, the shape lists, regions and stepping.
#include "corvane/analysis_display.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/shape_boundary.hpp"
#include "corvane/pm_processor.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/om.hpp"
#include "dostrel/user_name.hpp"
#include "ferlow/color.hpp"
#include "hambry/cerr.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/groups.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_AnalyzeToolBuilder.hpp"
#include "toolpath/CamBuilder_OperationDisplayOptionsBuilder.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <climits>
#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <vector>

// The analysis tool with the boundary group chosen by the test.
namespace VORN::CamBuilder {
extern int ChosenGroupAnalyzeToolClassId;
// Stands in for the tool where a test needs a boundary group that the normal lookup would not
// give. Only AskShapeBndGroup is replaced, so naming, numbering and saving still run through the
// base class.
class ChosenGroupAnalyzeTool : public AnalyzeToolBuilder {
    MERROW_OM_CLASS(ChosenGroupAnalyzeTool);

public:
    // Call this after Create and before SaveAsBoundary. Until then the answer is NULL_TAG, which
    // the base class gets as "no group".
    void ChooseGroup(tag_t group) { m_chosenGroup = group; }

protected:
    ChosenGroupAnalyzeTool(int a, void* b) : AnalyzeToolBuilder(a, b) {}
    void InitCreate(PARAM* param) { AnalyzeToolBuilder::InitCreate(param); }

private:
    // SaveAsBoundary reaches this through the virtual call. The tag is handed on as it was chosen,
    // with no look at whether the group has a name or members.
    unsigned int AskShapeBndGroup() override { return m_chosenGroup; }
    // Not an attribute: the test's choice.
    tag_t m_chosenGroup = NULL_TAG;
};
class ChosenGroupAnalyzeToolFactory {
public:
    // The constructor is protected, so a test gets its tool here, set up over the given operation
    // just as the base factory does it.
    static ChosenGroupAnalyzeTool* Create(PARAM* param);
};
MERROW_CLASS_RECORD(ChosenGroupAnalyzeTool);
MERROW_FACTORY(ChosenGroupAnalyzeTool, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ChosenGroupAnalyzeTool, "VORN::CamBuilder::AnalyzeToolBuilder");
} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;

// These records give a chain its kind. The region test shows how each behaves: this one starts a
// new region, and does so even when the chain has no segments.
constexpr CHAIN_record_s kAnalyzeOuter{2, 1, 0, 1};
// An inner shape joins the region before it. When it comes first in a list there is no such
// region, and it becomes a region of its own.
constexpr CHAIN_record_s kAnalyzeInnerCw{1, -1, 0, 1};
// Joins the region before it like the other inner record, although its first two values differ.
// Both are needed to show that either form is gathered.
constexpr CHAIN_record_s kAnalyzeInnerCcw{3, 1, 0, 1};
// Differs from kAnalyzeOuter in the last value alone. An open chain starts a region too, and inner
// shapes that follow are gathered into it.
constexpr CHAIN_record_s kAnalyzeOpen{2, 1, 0, 0};
// Differs from kAnalyzeOuter in the third value alone. Such a shape is dropped from the regions
// and starts none, so an inner shape after it still joins the region before.
constexpr CHAIN_record_s kAnalyzeLeftOut{2, 1, 1, 1};

// A generated planar operation whose processor holds `levels` cut levels (numbers 1 up, distance 10 each) and
// a tree of `treeLevels` levels, so that the tool steps through treeLevels + 1 levels. Each cut level's region
// list (filter 21) holds two closed outer shapes of three segments; so do its cut shapes.
struct AnalyzeScript {
    PMOP* operation = nullptr;
    PMP_processor_s* processor = nullptr;
    // The index here is the tool's level, while the cut level's own number is one higher. Tool
    // level 2 is levels[2], which has number 3 and distance 30.
    std::vector<RING_node_s*> levels;

    CUT_LEVEL_s* Level(int i) const { return static_cast<CUT_LEVEL_s*>(levels[i]->data); }
    // The record is looked up from the node at each call, so a test can change slots or cutShapes
    // after the tool was made and the change is seen.
    PMP_analysis_s* Record(int i) const { return HOST_analysis_record(levels[i]); }
    // Reads the slot as it is now. A test that wants the list after clearing the slot has to keep
    // the pointer first.
    RING_header_s* List(int i, int slot) const { return Record(i)->lists[slot]; }
};

// Takes the factory overload for a PARAM. The tool runs its set-up inside Create, so processor
// data, path levels and host failures have to be in place before this call.
CB::AnalyzeToolBuilder* AnalyzeToolOver(PARAM* operation) { return CB::AnalyzeToolBuilderFactory::Create(operation); }

class AnalyzeTool : public ::testing::Test {
protected:
    // The operation class is a template parameter because the kind of operation changes what the
    // tool does: the level hook test runs this same script over four classes.
    template <class Kind = PMOP_pl>
    AnalyzeScript Script(int levels = 4, int treeLevels = 2)
    {
        AnalyzeScript s;
        // The group is made by the first script and shared by later ones in the same test. A test
        // that calls no script can make its own "G".
        if (!m_group)
            m_group = f.group("G");
        // The counter goes up first, so the names run OP1, OP2 and so on, and two scripts of one
        // test never share a name.
        const std::string name = "OP" + std::to_string(++m_operations);
        s.operation = f.make_operation<Kind>(name.c_str(), m_group);
        // The operation's own tag serves as the path object, since a path has to be there for the
        // tool to find analysis data: without one the mode is 0 even with cut levels.
        HOST_set_path(s.operation, s.operation->GetObjectTag());
        HOST_set_path_empty(s.operation, false);
        s.processor = HOST_give_processor(s.operation);
        for (int i = 0; i < levels; ++i) {
            // For i = 0 this gives distance 10 and number 1, for i = 3 distance 40 and number 4.
            // The tests count on these figures when they compare planes and tree regions.
            RING_node_s* node = HOST_add_cut_level(s.processor, nullptr, {{0, 0, 1}, 10.0 * (i + 1), i + 1});
            s.levels.push_back(node);
            RING_header_s* regions = HOST_new_shape_list(s.processor, static_cast<CUT_LEVEL_s*>(node->data));
            HOST_add_chain(regions, kAnalyzeOuter, 3);
            HOST_add_chain(regions, kAnalyzeOuter, 3);
            // Slot 4 is where filter 21, the tool's starting filter, looks. The same list also
            // serves as cutShapes, so clearing one of the two pointers leaves the other in place.
            HOST_analysis_record(node)->lists[4] = regions;
            HOST_analysis_record(node)->cutShapes = regions;
        }
        for (int i = 0; i < treeLevels; ++i)
            HOST_add_tree_level(s.processor);
        return s;
    }
    // Passing null takes the variable away again, which the tests with both settings need between
    // cases. They call this before they make the tool whose debug display they expect to change.
    static void DebugDisplay(bool on) { HOST_set_environment_variable("TESKA_DISPLAY_DEBUG", on ? "1" : nullptr); }

    mtest::Fixture f;
    NCGRP* m_group = nullptr;
    int m_operations = 0;
};

TEST_F(AnalyzeTool, RefusesWhatIsNoOperation)
{
    NCGRP* group = f.group("G");
    // A group is a PARAM but no operation, and null is nothing at all; both have to end in the
    // same error. The casts give the list one element type.
    for (PARAM* param : {static_cast<PARAM*>(group), static_cast<PARAM*>(nullptr)}) {
        auto e = mtest::Raised([&] { AnalyzeToolOver(param); });
        EXPECT_EQ(e.Number(), 3775002);
        EXPECT_EQ(e.Message(), "AnalyzeToolBuilder class received no PARAM object.");
    }
    // The cast picks the overload that takes display options. It has a message of its own but
    // shares the error number with the other overload.
    auto e = mtest::Raised([] { CB::AnalyzeToolBuilderFactory::Create(static_cast<CB::OperationDisplayOptionsBuilder*>(nullptr)); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "AnalyzeToolBuilder class received no builder object.");
}

// Mode 1 works on the processor's data, mode 2 on the levels of the path, and 0 means there is
// nothing to analyze. The table pairs each kind of operation with the data it has.
TEST_F(AnalyzeTool, DecidesTheModeFromTheOperation)
{
    NCGRP* g = f.group("G");
    struct Case {
        const char* what;
        std::function<OPR*()> make;
        int mode;
    };
    // Sets the path object and its emptiness apart from each other, since the mode depends on
    // both: a path object with an empty path and no processor gives 0.
    auto withPath = [](OPR* o, bool empty) {
        HOST_set_path(o, o->GetObjectTag());
        HOST_set_path_empty(o, empty);
        return o;
    };
    // A level with a record, and the tree: enough for the set-up to succeed.
    auto withLevels = [](OPR* o) {
        PMP_processor_s* p = HOST_give_processor(o);
        HOST_add_cut_level(p, nullptr, {{0, 0, 1}, 0, 1});
        HOST_add_tree_level(p);
        return o;
    };
    // Feature lists are enough for mode 1 even with an empty path. PMOP_fb and the other operation
    // get 0 despite cut levels unless they answer yes to having analysis data; then PMOP_fb gets
    // 1, and the other one, which has no processor here, gets 2.
    const Case cases[] = {
        {"processor with levels", [&] { return withLevels(withPath(f.make_operation<PMOP_pl>("A", g), false)); }, 1},
        {"processor with features", [&] { OPR* o = withPath(f.make_operation<PMOP_cv>("B", g), true);
                                          PMP_processor_s* p = HOST_give_processor(o);
                                          HOST_add_cut_level(p, RING_ask_node_subring(HOST_add_feature(p)), {{0, 0, 1}, 0, 1});
                                          return o; }, 1},
        {"path only", [&] { return withPath(f.make_operation<PMOP_pl>("C", g), false); }, 2},
        {"empty path, no processor", [&] { return withPath(f.make_operation<PMOP_pl>("D", g), true); }, 0},
        {"processor without lists", [&] { OPR* o = withPath(f.make_operation<PMOP_pl>("E", g), true);
                                          HOST_give_processor(o); return o; }, 0},
        {"no path object", [&] { OPR* o = f.make_operation<PMOP_pl>("F", g); withLevels(o);
                                 HOST_set_path_empty(o, false); return o; }, 0},
        {"PMOP_fb", [&] { return withLevels(withPath(f.make_operation<PMOP_fb>("H", g), false)); }, 0},
        {"PMOP_fb answering yes", [&] { OPR* o = withLevels(withPath(f.make_operation<PMOP_fb>("I", g), false));
                                        HOST_set_analysis_data(o, true); return o; }, 1},
        {"other operation answering yes", [&] { OPR* o = withPath(f.operation("J", g), false);
                                                HOST_set_analysis_data(o, true); return o; }, 2},
        {"other operation", [&] { return withLevels(withPath(f.operation("K", g), false)); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OPR* o = c.make();
        // Each case gets a path level, including those that expect 0 or 1. This shows that path
        // levels alone do not decide the mode.
        HOST_set_path_levels(o, {{{0, 0, 1}, 5, 1}});
        CB::AnalyzeToolBuilder* b = AnalyzeToolOver(o);
        EXPECT_EQ(b->GetCreateMode(), c.mode);
        // This asks the operation without using the builder, and has to agree with the mode the
        // builder chose: available exactly when the mode is not 0.
        EXPECT_EQ(CB::AnalyzeToolBuilder::IsAnaylzeDataAvailable(o), c.mode != 0);
        b->cascade_destroy();
    }
}

// The processor here has neither cut levels nor features, so the mode is 0. Steps then answer 0 as
// if they had worked but move nothing, and UpdateMode is the call that reports the lack of data.
TEST_F(AnalyzeTool, WithoutAnalysisNothingSteps)
{
    PMOP* o = f.make_operation<PMOP_pl>("P", f.group("G"));
    HOST_set_path(o, o->GetObjectTag());
    HOST_give_processor(o);
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(o);
    ASSERT_EQ(b->GetCreateMode(), 0);
    // The plain setter stores the number without bringing it into range. The value 2 is then a
    // marker: if a step touched the level, the check below would see it.
    b->SetCurrentLevel(2);
    EXPECT_EQ(b->SelectNext(), 0);
    EXPECT_EQ(b->SelectPrevious(), 0);
    EXPECT_EQ(b->GetCurrentLevel(), 2);
    EXPECT_EQ(b->GetCycleWarningType(), 0);
    EXPECT_EQ(b->UpdateMode(), 3775063);
    EXPECT_EQ(b->GetCreateMode(), 0);
}

// Path mode is chosen from the path itself, so the tool is in mode 2 even while there are no
// levels to step through. UpdateMode answers 3775063 until the path has some.
TEST_F(AnalyzeTool, PathModeWithoutLevelsAnswers3775063)
{
    PMOP* o = f.make_operation<PMOP_pl>("P", f.group("G"));
    HOST_set_path(o, o->GetObjectTag());
    HOST_set_path_empty(o, false);
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(o);
    EXPECT_EQ(b->GetCreateMode(), 2);
    EXPECT_EQ(b->GetNumberOfLevels(), 0);
    EXPECT_EQ(b->UpdateMode(), 3775063);
    // An empty list of levels counts the same as none having been set.
    HOST_set_path_levels(o, {});
    EXPECT_EQ(b->UpdateMode(), 3775063);
    // The same tool recovers: UpdateMode reads the path's levels afresh, so no new tool is needed
    // after the path has changed.
    HOST_set_path_levels(o, {{{0, 0, 1}, 5, 1}});
    EXPECT_EQ(b->UpdateMode(), 0);
    EXPECT_EQ(b->GetNumberOfLevels(), 1);
}

TEST_F(AnalyzeTool, ASetUpThatRaisesLeavesNoAnalysis)
{
    AnalyzeScript s = Script();
    // Armed before the tool is made, so the error rises inside the set-up in Create. The factory
    // still returns a tool, in mode 0 and with no processor or pool.
    HOST_fail_analysis_queries(975001);
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    EXPECT_EQ(b->GetCreateMode(), 0);
    EXPECT_EQ(b->GetPmProcessor(), nullptr);
    EXPECT_EQ(b->GetPool(), nullptr);
    EXPECT_EQ(HOST_closed_errors(), std::vector<int>{975001});
    // The failed set-up must give back the pool it works in. A pool counted here would be one that
    // no tool could delete any more, since GetPool is null.
    EXPECT_EQ(HOST_cmem_pools_alive("analysis data"), 0);
    // Asked again, the set-up fails the same way and answers 0.
    EXPECT_EQ(b->UpdateMode(), 0);
    EXPECT_EQ(b->GetCreateMode(), 0);
    // Zero disarms the failure. The next UpdateMode then does the whole set-up on the same tool
    // and reaches mode 1.
    HOST_fail_analysis_queries(0);
    EXPECT_EQ(b->UpdateMode(), 0);
    EXPECT_EQ(b->GetCreateMode(), 1);
    b->cascade_destroy();
    EXPECT_EQ(HOST_cmem_pools_alive("analysis data"), 0);
}

TEST_F(AnalyzeTool, StartsOnTheLevelBeforeTheFirstWithShapes)
{
    struct Case {
        int levels;
        int firstWithShapes; // index
        int start;
    };
    // With shapes from index 2, indices 0 and 1 lose their cutShapes and the tool starts on 2.
    // Shapes from index 0 or 1 both give 1, as the start is not below 1 when there are several
    // levels. A single level gives 0.
    for (Case c : {Case{4, 0, 1}, Case{4, 2, 2}, Case{4, 1, 1}, Case{1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.levels << " levels, shapes from " << c.firstWithShapes);
        AnalyzeScript s = Script(c.levels);
        for (int i = 0; i < c.firstWithShapes; ++i)
            s.Record(i)->cutShapes = nullptr;
        CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
        ASSERT_EQ(b->GetCreateMode(), 1);
        EXPECT_EQ(b->GetCurrentLevel(), c.start);
        EXPECT_EQ(b->GetCurrentCutLevelNode(), s.levels[std::min(c.start, c.levels - 1)]);
        // The count comes from the tree, not from the cut levels: two tree levels plus one make 3,
        // even in the case with a single cut level.
        EXPECT_EQ(b->GetNumberOfLevels(), 3);
        // A new tool starts in level mode (1), with filter 21 and with cycle type 0. Later tests
        // build on these values without setting them.
        EXPECT_EQ(b->GetLevelOrRegion(), 1);
        EXPECT_EQ(b->GetDisplayType(), 21);
        EXPECT_EQ(b->GetCycleType(), 0);
        EXPECT_EQ(b->GetCutLevels(), s.processor->cutLevels);
        EXPECT_EQ(b->GetCutLevelTree(), s.processor->cutLevelTree);
        EXPECT_TRUE(b->GetRefreshDisplay());
        EXPECT_FALSE(b->CanShowDebug());
        b->cascade_destroy();
    }
}

// No tree levels are added here, so the count of 5 can only come from the first feature's own cut
// levels. The second feature stays empty and must not change it.
TEST_F(AnalyzeTool, ASetUpWithFeaturesCountsTheFirstFeaturesLevels)
{
    PMOP* o = f.make_operation<PMOP_cv>("P", f.group("G"));
    HOST_set_path(o, o->GetObjectTag());
    PMP_processor_s* p = HOST_give_processor(o);
    RING_node_s* first = HOST_add_feature(p);
    HOST_add_feature(p);
    for (int i = 0; i < 5; ++i)
        HOST_add_cut_level(p, RING_ask_node_subring(first), {{0, 0, 1}, double(i), i + 1});
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(o);
    ASSERT_EQ(b->GetCreateMode(), 1);
    EXPECT_EQ(b->GetNumberOfFeatures(), 2);
    EXPECT_EQ(b->GetCurrentFeature(), 1);
    EXPECT_EQ(b->GetCurrentFeatureNode(), first);
    // With features, the set-up points the processor's current cut levels at the first feature's
    // list. The tool thus changes an object it does not own, which is why it has to undo this when
    // it is destroyed.
    EXPECT_EQ(p->cutLevels, RING_ask_node_subring(first));
    EXPECT_EQ(b->GetCutLevels(), p->cutLevels);
    EXPECT_EQ(b->GetNumberOfLevels(), 5);
    // The processor's current list pointed into a feature: the tool takes it back when it goes.
    b->cascade_destroy();
    EXPECT_EQ(p->cutLevels, nullptr);
}

TEST_F(AnalyzeTool, DebugDisplaySwitchesOnAfterTheSetUp)
{
    // The variable and both statuses are set before the tool is made, yet the set-up in Create
    // does not use them. The test below pins that down; this one shows what a second set-up does.
    DebugDisplay(true);
    HOST_set_mf_debug_status(3);
    HOST_set_pmrp_debug_status(4);
    AnalyzeScript s = Script();
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    b->SetPmrpEngageRetractDebugFromStatic(0);
    EXPECT_TRUE(b->CanShowDebug());
    // The tool knows by now that debug display is on, so this set-up turns the refresh off. The
    // first one, inside Create, left it on.
    b->UpdateMode();
    ASSERT_EQ(b->GetCreateMode(), 1);
    EXPECT_FALSE(b->GetRefreshDisplay());
    EXPECT_EQ(b->GetMfDebug(), 3);
    EXPECT_EQ(b->GetPmrpDebug(), 4);
}

// Has the same start as the test above but no second set-up. The tool can show debug, yet the
// refresh is still on and the statuses are 0, so the order inside Create is visible from outside.
TEST_F(AnalyzeTool, TheSetUpRanBeforeDebugDisplayWasOn)
{
    DebugDisplay(true);
    HOST_set_mf_debug_status(3);
    HOST_set_pmrp_debug_status(4);
    AnalyzeScript s = Script();
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    EXPECT_TRUE(b->CanShowDebug());
    EXPECT_TRUE(b->GetRefreshDisplay());
    EXPECT_EQ(b->GetMfDebug(), 0);
    EXPECT_EQ(b->GetPmrpDebug(), 0);
    EXPECT_FALSE(b->GetPmrpEngageRetractDebug());
    EXPECT_EQ(b->GetDebugDisplayThOption(), 0);
}

TEST_F(AnalyzeTool, DebugStatusesAreCopiedOnlyWithDebugDisplay)
{
    HOST_set_mf_debug_status(5);
    HOST_set_pmrp_debug_status(6);
    AnalyzeScript s = Script();
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    // The value is stored whether or not debug display is on, but copying it and the two statuses
    // into the tool depends on debug display. This tool was made without it.
    b->SetPmrpEngageRetractDebugFromStatic(1);
    EXPECT_EQ(b->GetPmrpEngageRetractDebugFromStatic(), 1);
    EXPECT_EQ(b->GetMfDebug(), 0);
    EXPECT_EQ(b->GetPmrpDebug(), 0);
    EXPECT_FALSE(b->GetPmrpEngageRetractDebug());

    DebugDisplay(true);
    CB::AnalyzeToolBuilder* d = AnalyzeToolOver(s.operation);
    // The engage and retract switch is on for exactly 1 and off for 2 and 0. The last 1 shows that
    // it can be switched on again after having been off.
    for (auto [value, on] : {std::pair{1, true}, std::pair{2, false}, std::pair{0, false}, std::pair{1, true}}) {
        d->SetPmrpEngageRetractDebugFromStatic(value);
        EXPECT_EQ(d->GetMfDebug(), 5);
        EXPECT_EQ(d->GetPmrpDebug(), 6);
        EXPECT_EQ(d->GetPmrpEngageRetractDebug(), on) << value;
    }
}

TEST_F(AnalyzeTool, FiltersPickTheirListOfTheLevel)
{
    AnalyzeScript s = Script();
    // Every slot of every record holds a list of its own, of one shape.
    for (size_t i = 0; i < s.levels.size(); ++i)
        for (int slot = 0; slot < PMP_ANALYSIS_LISTS; ++slot) {
            // Giving each slot a list of its own makes the pointer tell the slot apart. With the
            // script's shared list, a wrong slot could pass unnoticed.
            RING_header_s* list = HOST_new_shape_list(s.processor, s.Level(int(i)));
            HOST_add_chain(list, kAnalyzeOuter, 1);
            s.Record(int(i))->lists[slot] = list;
        }
    struct Case {
        int filter;
        int slot; // -1: none
        bool debug;
    };
    // Filters 25, 31 and 38 have no list without debug display and pick slots 23, 35 and 9 with
    // it. Filters 39 and -1 have no list in the cases given for them.
    const Case cases[] = {{0, 1, false},  {7, 13, false}, {11, 0, false}, {21, 4, false}, {24, 29, false},
                          {25, -1, false}, {31, -1, false}, {38, -1, false}, {39, -1, false}, {-1, -1, false},
                          {25, 23, true},  {31, 35, true},  {35, 39, true}, {38, 9, true},  {39, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "filter " << c.filter << (c.debug ? " with debug display" : ""));
        DebugDisplay(c.debug);
        CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
        ASSERT_EQ(b->CanShowDebug(), c.debug);
        b->SetCurrentLevelCB(1);
        // This is the list of the starting filter. It is kept because a filter without a list
        // leaves the current shapes as they were, although the tool still stores the filter's
        // number.
        RING_header_s* before = b->GetCurrentListOfShapes();
        b->SetDisplayTypeCB(static_cast<UI_PMOP_filter_choices>(c.filter));
        EXPECT_EQ(b->GetDisplayType(), c.filter);
        const int at = b->GetCurrentLevel(); // the record of level L is node L + 1
        EXPECT_EQ(b->GetCurrentListOfShapes(), c.slot < 0 ? before : s.List(at, c.slot));
        // A change of list has to move the current shape as well, to the first one of the new
        // list. Otherwise drawing and stepping would go on with a shape of the old one.
        EXPECT_EQ(b->GetCurrentShape(), RING_ask_node_subring(b->GetCurrentListOfShapes()->first));
        b->cascade_destroy();
    }
}

// Level 0 can be stepped onto with debug display alone. Forward from 3 therefore leads to 1
// without it and to 0 with it, and backward from 1 leads to 3 or to 0.
TEST_F(AnalyzeTool, LevelStepsWrapAtTheEnds)
{
    struct Case {
        bool debug;
        int from;
        bool forward;
        int to;
    };
    const Case cases[] = {{false, 3, true, 1}, {false, 1, false, 3}, {false, 2, true, 3}, {false, 2, false, 1},
                          {true, 3, true, 0},  {true, 1, false, 0},  {true, 0, true, 1},  {true, 0, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.forward ? "forward from " : "backward from ") << c.from
                                        << (c.debug ? " with debug display" : ""));
        DebugDisplay(c.debug);
        AnalyzeScript s = Script();
        CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
        ASSERT_EQ(b->GetNumberOfLevels(), 3);
        b->SetCurrentLevelCB(c.from);
        ASSERT_EQ(b->GetCurrentLevel(), c.from);
        c.forward ? b->SelectNext() : b->SelectPrevious();
        EXPECT_EQ(b->GetCurrentLevel(), c.to);
        // Wrapping leaves the count alone. The script has four cut levels, indices 0 to 3, so
        // there is no further level beyond 3 that a step could take in.
        EXPECT_EQ(b->GetNumberOfLevels(), 3);
        EXPECT_EQ(b->GetCurrentCutLevelNode(), s.levels[c.to]);
        EXPECT_EQ(b->GetCurrentListOfShapes(), s.List(c.to, 4));
        b->cascade_destroy();
    }
}

// Stepping past the last level first looks at the next cut level. If that has a list in a slot
// that counts, the step goes there and the number of levels grows by one; otherwise it wraps.
TEST_F(AnalyzeTool, AFurtherLevelIsSteppedOnto)
{
    for (int slot : {0, 3, 5, 18}) {
        SCOPED_TRACE(slot);
        AnalyzeScript s = Script(5);
        // The list is kept before its slot is cleared. The fifth record still has its cutShapes,
        // and the wrap to 1 below shows that these do not make a level count.
        RING_header_s* shapes = s.List(4, 4);
        s.Record(4)->lists[4] = nullptr;
        CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
        b->SetCurrentLevelCB(3);
        b->SelectNext();
        EXPECT_EQ(b->GetCurrentLevel(), 1) << "no list the processor counts";
        // The list is put into the slot while the tool is alive. The step must read the record
        // when it is made, not remember what the set-up saw.
        s.Record(4)->lists[slot] = shapes;
        b->SetCurrentLevelCB(3);
        b->SelectNext();
        EXPECT_EQ(b->GetCurrentLevel(), 4);
        EXPECT_EQ(b->GetNumberOfLevels(), 4);
        EXPECT_EQ(b->GetCurrentCutLevelNode(), s.levels[4]);
        b->cascade_destroy();
    }
    // Backward from level 1 too.
    AnalyzeScript s = Script(5);
    s.Record(4)->lists[18] = s.List(4, 4);
    // The tool starts on level 1, so a single step back goes over the end. It finds the fifth cut
    // level in the same way as a step forward and lands on 4 instead of 3.
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    b->SelectPrevious();
    EXPECT_EQ(b->GetCurrentLevel(), 4);
    EXPECT_EQ(b->GetNumberOfLevels(), 4);
}

TEST_F(AnalyzeTool, LevelsOutsideTheRangeAreBroughtBackWithAWarning)
{
    AnalyzeScript s = Script();
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    struct Case {
        int level;
        int to;
        int warning;
    };
    // Levels run from 1 to 3 here. Too high gives 3 with warning 2, too low gives 1 with warning
    // 1, and a level in range sets the warning back to 0. The two extreme values make sure that no
    // sum overflows on the way.
    for (Case c : {Case{7, 3, 2}, Case{-1, 1, 1}, Case{0, 1, 1}, Case{INT_MIN, 1, 1}, Case{INT_MAX, 3, 2},
                   Case{2, 2, 0}, Case{3, 3, 0}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(b->SetCurrentLevelCB(c.level), 0);
        EXPECT_EQ(b->GetCurrentLevel(), c.to);
        EXPECT_EQ(b->GetCycleWarningType(), c.warning);
    }
    // Stepping from a level set out of range starts with the same correction.
    b->SetCurrentLevel(9);
    b->SelectNext();
    EXPECT_EQ(b->GetCurrentLevel(), 1);
    EXPECT_EQ(b->GetCycleWarningType(), 2);
}

TEST_F(AnalyzeTool, ShapesAndSegmentsWrapBothWays)
{
    AnalyzeScript s = Script();
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    RING_header_s* shapes = b->GetCurrentListOfShapes();
    ASSERT_NE(shapes, nullptr);
    ASSERT_EQ(shapes->count, 2);
    auto chain = [](RING_node_s* node) { return RING_ask_node_subring(node); };

    // Cycle type 1 steps by whole shapes. With two shapes, one step back from the first already
    // shows the wrap to the last.
    b->SetCycleTypeCB(static_cast<UI_PMOP_cycle_choices>(1));
    EXPECT_EQ(b->GetCurrentShapeNode(), shapes->first);
    b->SelectPrevious();
    EXPECT_EQ(b->GetCurrentShapeNode(), shapes->last);
    // Shape and segment have to follow the shape's node. The segment goes back to the first one of
    // the new shape, so that a later change to segment steps starts there.
    EXPECT_EQ(b->GetCurrentShape(), chain(shapes->last));
    EXPECT_EQ(b->GetCurrentSegment(), chain(shapes->last)->first);
    b->SelectNext();
    EXPECT_EQ(b->GetCurrentShapeNode(), shapes->first);
    b->SelectNext();
    EXPECT_EQ(b->GetCurrentShapeNode(), shapes->last);

    // Cycle type 2 steps by segments and keeps the shape that was current, here the last one. The
    // steps wrap inside that shape.
    b->SetCycleTypeCB(static_cast<UI_PMOP_cycle_choices>(2));
    RING_header_s* shape = b->GetCurrentShape();
    EXPECT_EQ(b->GetCurrentSegment(), shape->first);
    std::vector<RING_node_s*> seen;
    for (int i = 0; i < 4; ++i) {
        b->SelectNext();
        seen.push_back(b->GetCurrentSegment());
    }
    // From the first of three segments, four steps forward give the second, the third, the first
    // and the second again. The two steps back that follow go to the first and then, over the end,
    // to the third.
    EXPECT_EQ(seen, (std::vector<RING_node_s*>{shape->first->next, shape->last, shape->first, shape->first->next}));
    b->SelectPrevious();
    b->SelectPrevious();
    EXPECT_EQ(b->GetCurrentSegment(), shape->last);
    EXPECT_EQ(b->GetCurrentShape(), shape) << "segments stay on their shape";
}

// The order of the chains matters, because regions are formed in one pass along the list. Each
// chain is named so that the expected regions can be read off at the end.
TEST_F(AnalyzeTool, RegionsGatherInnerShapesAndLeaveFlaggedOnesOut)
{
    AnalyzeScript s = Script();
    RING_header_s* list = HOST_new_shape_list(s.processor, s.Level(1));
    RING_header_s* g = HOST_add_chain(list, kAnalyzeInnerCw, 2);
    RING_header_s* a = HOST_add_chain(list, kAnalyzeOpen, 2);
    RING_header_s* bInner = HOST_add_chain(list, kAnalyzeInnerCcw, 2);
    RING_header_s* c = HOST_add_chain(list, kAnalyzeOuter, 2);
    RING_header_s* d = HOST_add_chain(list, kAnalyzeInnerCw, 2);
    HOST_add_chain(list, kAnalyzeLeftOut, 2);
    RING_header_s* e = HOST_add_chain(list, kAnalyzeInnerCcw, 2); // joins c's region: the flagged one started none
    RING_header_s* empty = HOST_add_chain(list, kAnalyzeOuter, 0); // no segments: open
    // The list replaces the script's own at index 1 before the tool is made, because level 1 is
    // where the tool starts.
    s.Record(1)->lists[4] = list;

    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    ASSERT_EQ(b->GetCurrentLevel(), 1);
    // Zero switches to region mode. This is what gathers the shapes of the current level into
    // regions and makes the first region current.
    b->SetLevelOrRegionCB(static_cast<UI_PMOP_radio_choices>(0));
    EXPECT_EQ(b->GetLevelOrRegion(), 0);
    RING_header_s* regions = b->GetCurrentListOfRegions();
    ASSERT_NE(regions, nullptr);
    std::vector<std::vector<RING_header_s*>> got;
    for (RING_node_s* r = regions->first; r; r = r->next) {
        RING_header_s* region = RING_ask_node_subring(r);
        EXPECT_EQ(region->data, s.Level(1)) << "a region carries its level";
        got.emplace_back();
        for (RING_node_s* n = region->first; n; n = n->next)
            got.back().push_back(RING_ask_node_subring(n));
    }
    // The first inner shape g stands alone; bInner joins the open a; d and e join c, passing over
    // the flagged shape between them; the chain without segments ends up alone.
    EXPECT_EQ(got, (std::vector<std::vector<RING_header_s*>>{{g}, {a, bInner}, {c, d, e}, {empty}}));
    EXPECT_EQ(b->GetCurrentRegionNode(), regions->first);
    // In region mode the current shapes are those of the current region, not those of the level.
    // Code that reads this list has to know the mode.
    EXPECT_EQ(b->GetCurrentListOfShapes(), RING_ask_node_subring(regions->first));
    EXPECT_EQ(b->GetCurrentShape(), g);
}

TEST_F(AnalyzeTool, RegionStepsCrossIntoTheNextLevelAndWriteTheExcludeFlag)
{
    AnalyzeScript s = Script();
    // Each of the two shapes of a level is a region of its own; the tree knows the regions.
    std::vector<std::vector<TREE_node_s*>> treeRegions;
    // Asking with null as the previous node gives the first level of the tree.
    TREE_node_s* treeLevel = TREE_ask_next_level_node(s.processor->cutLevelTree, nullptr);
    // The regions of the four cut levels hang under one tree level. They are found by the cut
    // level and shape they carry, so treeRegions[i][k] is shape k of level index i.
    for (int i = 0; i < 4; ++i) {
        treeRegions.emplace_back();
        for (RING_node_s* n = s.List(i, 4)->first; n; n = n->next)
            treeRegions.back().push_back(HOST_add_tree_region(s.processor, treeLevel, s.Level(i), RING_ask_node_subring(n)));
    }
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    b->SetLevelOrRegionCB(static_cast<UI_PMOP_radio_choices>(0));
    ASSERT_EQ(b->GetCurrentLevel(), 1);
    EXPECT_EQ(b->GetCurrentRegion(), treeRegions[1][0]);

    // The flag is set in the processor's data behind the tool's back, so the step onto this region
    // has to read it from there.
    static_cast<PMP_region_s*>(treeRegions[1][1]->data)->exclude = 1;
    b->SelectNext();
    EXPECT_EQ(b->GetCurrentLevel(), 1);
    EXPECT_EQ(b->GetCurrentRegion(), treeRegions[1][1]);
    EXPECT_TRUE(b->GetOmitCuttingRegion()) << "read from the processor";
    // The callback writes to the processor at once, in addition to the write that the next step
    // makes when it leaves the region.
    b->SetOmitCuttingRegionCB(false);
    EXPECT_FALSE(b->GetOmitCuttingRegion());

    b->SelectNext();
    EXPECT_EQ(b->GetCurrentLevel(), 2);
    EXPECT_EQ(b->GetCurrentRegionNode(), b->GetCurrentListOfRegions()->first);
    EXPECT_EQ(b->GetCurrentRegion(), treeRegions[2][0]);
    b->SetOmitCuttingRegionCB(true);
    // The current region is the first of level 2, so a step back crosses into level 1 and must
    // land on that level's last region, not its first.
    b->SelectPrevious();
    EXPECT_EQ(b->GetCurrentLevel(), 1);
    EXPECT_EQ(b->GetCurrentRegionNode(), b->GetCurrentListOfRegions()->last);
    EXPECT_EQ(b->GetCurrentRegion(), treeRegions[1][1]);

    using Writes = std::vector<std::pair<TREE_node_s*, int>>;
    // Each step writes the flag of the region it leaves, and each callback writes too. That gives
    // one write for the first step, two for the second region (callback and step), and two with
    // value 1 for the region on level 2.
    EXPECT_EQ(HOST_exclude_flag_writes(), (Writes{{treeRegions[1][0], 0},
                                                  {treeRegions[1][1], 0},
                                                  {treeRegions[1][1], 0},
                                                  {treeRegions[2][0], 1},
                                                  {treeRegions[2][0], 1}}));
    EXPECT_EQ(static_cast<PMP_region_s*>(treeRegions[2][0]->data)->exclude, 1);
}

// A tree region is the current one when its level has the same number, its distance is equal
// within the length tolerance and it holds the same shape. Each case spoils one of these and keeps
// the others.
TEST_F(AnalyzeTool, FindsTheRegionInTheTreeWithinTheLengthTolerance)
{
    AnalyzeScript s = Script();
    const double tol = EQ_ask_length_tolerance();
    struct Case {
        const char* what;
        double distance;
        int number;
        bool sameChain;
        bool found;
    };
    // The distances are tried at 0.9 times the tolerance, which still matches, and at twice the
    // tolerance on either side of 20, which does not. The exact border is left untested.
    const Case cases[] = {
        {"same", 20, 2, true, true},
        {"within the tolerance", 20 + tol * 0.9, 2, true, true},
        {"off by twice the tolerance", 20 + 2 * tol, 2, true, false},
        {"off the other way", 20 - 2 * tol, 2, true, false},
        {"other number", 20, 3, true, false},
        {"other shape", 20, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnalyzeScript t = Script();
        RING_header_s* shapes = t.List(1, 4);
        ASSERT_EQ(t.Level(1)->distance, 20);
        // The tree region is given the address of this local. It stays in scope until the tool has
        // been destroyed at the end of the pass.
        CUT_LEVEL_s level{{0, 0, 1}, c.distance, c.number};
        TREE_node_s* treeLevel = TREE_ask_next_level_node(t.processor->cutLevelTree, nullptr);
        // A region of another level (number 4, distance 40) is put into the first tree level. The
        // search therefore has to get past a node that does not match and go on to the second tree
        // level.
        TREE_node_s* other = HOST_add_tree_region(t.processor, treeLevel, t.Level(3), RING_ask_node_subring(t.List(3, 4)->first));
        TREE_node_s* second = TREE_ask_next_level_node(t.processor->cutLevelTree, treeLevel);
        TREE_node_s* region = HOST_add_tree_region(t.processor, second, &level,
                                                   RING_ask_node_subring(c.sameChain ? shapes->first : shapes->last));
        CB::AnalyzeToolBuilder* b = AnalyzeToolOver(t.operation);
        ASSERT_EQ(b->GetCurrentListOfShapes(), shapes);
        const int clears = HOST_cerr_clears();
        EXPECT_EQ(b->FindCurRegionFromTree(), c.found ? region : nullptr);
        EXPECT_EQ(b->GetCurrentRegion(), c.found ? region : nullptr);
        // When the region is found, the one node before it is cleared once; when it is not, both
        // nodes are. The count is taken as a difference because making the tool may clear errors
        // too.
        EXPECT_EQ(HOST_cerr_clears() - clears, c.found ? 1 : 2) << "each node that does not match";
        (void)other;
        b->cascade_destroy();
    }
    (void)s;
}

TEST_F(AnalyzeTool, PathLevelsStepWithTheirNodes)
{
    PMOP* o = f.make_operation<PMOP_pl>("P", f.group("G"));
    HOST_set_path(o, o->GetObjectTag());
    HOST_set_path_empty(o, false);
    // The distances fall while the numbers rise, so a mix-up of the two would show in the checks
    // below.
    HOST_set_path_levels(o, {{{0, 0, 1}, 30, 1}, {{0, 0, 1}, 20, 2}, {{0, 0, 1}, 10, 3}});
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(o);
    ASSERT_EQ(b->GetCreateMode(), 2);
    // Path mode starts before the first level, on 0 and without a node. The first step forward
    // then leads to level 1.
    EXPECT_EQ(b->GetCurrentLevel(), 0);
    EXPECT_EQ(b->GetCurrentCutLevelNode(), nullptr);
    ASSERT_EQ(b->GetNumberOfLevels(), 3);
    RING_header_s* levels = b->GetCutLevels();
    // Counts from 1: nth(1) is the first node, and nth(2) moves once and has distance 20. In path
    // mode level L is the L-th node, whereas in processor mode it is the node at index L. There is
    // no check for the end, so n must not exceed 3.
    auto nth = [&](int n) {
        RING_node_s* node = levels->first;
        while (--n > 0)
            node = node->next;
        return node;
    };
    EXPECT_EQ(static_cast<CUT_LEVEL_s*>(nth(2)->data)->distance, 20);

    struct Step {
        std::function<int()> call;
        int level;
        int warning;
    };
    // The steps share one tool, so each starts where the one before ended. The fourth wraps from 3
    // to 1 and the fifth goes back over the same end; a correction sets its warning and the next
    // level in range clears it.
    const Step steps[] = {
        {[&] { return b->SelectNext(); }, 1, 0},
        {[&] { return b->SelectNext(); }, 2, 0},
        {[&] { return b->SelectNext(); }, 3, 0},
        {[&] { return b->SelectNext(); }, 1, 0},
        {[&] { return b->SelectPrevious(); }, 3, 0},
        {[&] { return b->SelectPrevious(); }, 2, 0},
        {[&] { return b->SetCurrentLevelCB(0); }, 1, 1},
        {[&] { return b->SetCurrentLevelCB(4); }, 3, 2},
        {[&] { return b->SetCurrentLevelCB(2); }, 2, 0},
        {[&] { return b->SetCurrentLevelCB(INT_MIN); }, 1, 1},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.call(), 0);
        EXPECT_EQ(b->GetCurrentLevel(), step.level);
        EXPECT_EQ(b->GetCurrentCutLevelNode(), nth(step.level));
        EXPECT_EQ(b->GetCycleWarningType(), step.warning);
    }
}

TEST_F(AnalyzeTool, TheLevelHookHearsEachNewLevelOnce)
{
    struct Case {
        const char* kind;
        std::function<AnalyzeScript()> script;
        int hookKind;
    };
    const Case cases[] = {{"planar", [&] { return Script<PMOP_pl>(); }, 1},
                          {"cavity", [&] { return Script<PMOP_cv>(); }, 1},
                          {"z-level", [&] { return Script<PMOP_zl>(); }, 2},
                          {"vazl", [&] { return Script<PMOP_vazl>(); }, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        AnalyzeScript s = c.script();
        // The hook is added before the tool is made, so it also hears the level on which the
        // set-up starts.
        PMP_level_hook_s* hook = HOST_add_level_hook(s.processor);
        CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
        // Of the calls here, the repeated level 2 and the change of filter do not reach the hook,
        // because the level stays the same. The step forward then does, with level 3.
        b->SetCurrentLevelCB(2);
        b->SetCurrentLevelCB(2);
        b->SetDisplayTypeCB(static_cast<UI_PMOP_filter_choices>(0));
        b->SelectNext();
        using Calls = std::vector<std::pair<RING_node_s*, int>>;
        // The start, level 2 and level 3 make three calls. The second value of each tells the kind
        // of operation: 1 for planar and cavity, 2 for z-level and vazl.
        EXPECT_EQ(HOST_level_hook_calls(hook),
                  (Calls{{s.levels[1], c.hookKind}, {s.levels[2], c.hookKind}, {s.levels[3], c.hookKind}}));
        b->cascade_destroy();
    }
}

TEST_F(AnalyzeTool, DestroyingDeletesWhatTheToolMade)
{
    AnalyzeScript s = Script();
    CB::AnalyzeToolBuilder* own = AnalyzeToolOver(s.operation);
    // A tool made from an operation makes display options of its own and marks them as its own to
    // delete. A tool made from given options must leave them alone.
    CB::OperationDisplayOptionsBuilder* made = own->GetEditDisplayBuilder();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(own->CanDeleteEditDisplayBuilder());
    EXPECT_EQ(made->GetParamObject(), s.operation);
    // The tag is kept because the pointer cannot be used once the tool is destroyed. Looking up
    // the tag afterwards tells whether the object is still there.
    const tag_t madeTag = made->GetObjectTag();

    CB::OperationDisplayOptionsBuilder* given = CB::OperationDisplayOptionsBuilderFactory::Create(s.operation);
    CB::AnalyzeToolBuilder* over = CB::AnalyzeToolBuilderFactory::Create(given);
    EXPECT_EQ(over->GetEditDisplayBuilder(), given);
    EXPECT_FALSE(over->CanDeleteEditDisplayBuilder());
    EXPECT_EQ(over->GetParamObject(), s.operation);
    EXPECT_EQ(over->GetCreateMode(), 1);
    EXPECT_EQ(HOST_cmem_pools_alive("analysis data"), 2);

    // Each UpdateMode makes a new pool. Two tools must still have two pools afterwards, so the old
    // one has to go in the same call.
    own->UpdateMode();
    over->UpdateMode();
    EXPECT_EQ(HOST_cmem_pools_alive("analysis data"), 2) << "a new pool for the old";
    own->cascade_destroy();
    over->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(madeTag), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(given->GetObjectTag()), given);
    EXPECT_EQ(HOST_cmem_pools_alive("analysis data"), 0);
    // The given options outlive both tools, so whoever made them has to delete them, here the
    // test.
    given->cascade_destroy();
}

TEST_F(AnalyzeTool, AnUndoneCleanUpLeavesNoPoolToDeleteTwice)
{
    AnalyzeScript s = Script();
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    // Region mode comes before the mark, so that the old pool already holds region lists that can
    // be compared and walked after the undo.
    b->SetLevelOrRegionCB(static_cast<UI_PMOP_radio_choices>(0));
    CMEM_pool_s* pool = b->GetPool();
    RING_header_s* regions = b->GetCurrentListOfRegions();
    // The mark is set before UpdateMode replaces the pool. Undoing to it must bring back the pool
    // pointer together with lists that can still be read.
    UNDO_PYX_mark_t mark = f.mark("analysis");
    b->UpdateMode();
    EXPECT_NE(b->GetPool(), pool);
    f.undo_to(mark);
    EXPECT_EQ(b->GetPool(), pool);
    // The lists of the pool an undo brought back are still there to walk.
    ASSERT_EQ(b->GetCurrentListOfRegions(), regions);
    EXPECT_EQ(regions->count, 2);
    // The step walks the lists that were brought back, and the destruction after it must delete
    // that pool exactly once. The mark is dropped last, when the tool no longer exists.
    b->SelectNext();
    b->cascade_destroy();
    UNDO_PYX_delete_to_mark(mark, nullptr);
}

// A deep copy walks lists of its own: the original's pool goes with the original.
TEST_F(AnalyzeTool, ACopyOutlivesTheOriginalsPool)
{
    struct Case {
        const char* what;
        std::function<OPR*()> operation;
        int mode;
    };
    const Case cases[] = {
        {"processor levels", [&] { return Script().operation; }, 1},
        {"path levels", [&] { PMOP* o = f.make_operation<PMOP_pl>("P", f.group("G"));
                              HOST_set_path(o, o->GetObjectTag());
                              HOST_set_path_empty(o, false);
                              HOST_set_path_levels(o, {{{0, 0, 1}, 30, 1}, {{0, 0, 1}, 20, 2}});
                              return o; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CB::AnalyzeToolBuilder* original = AnalyzeToolOver(c.operation());
        ASSERT_EQ(original->GetCreateMode(), c.mode);
        // Region mode and a step leave the original with pointers into its own pool. A copy that
        // took these over as they are would point into memory that goes with the original.
        original->SetLevelOrRegionCB(static_cast<UI_PMOP_radio_choices>(0));
        original->SelectNext();
        auto* copy = static_cast<CB::AnalyzeToolBuilder*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy->GetPool(), original->GetPool());
        EXPECT_NE(copy->GetCutLevels(), nullptr);
        EXPECT_EQ(copy->GetNumberOfLevels(), original->GetNumberOfLevels());
        // One pool for each side. After the original is destroyed the count must drop to 1, and
        // with the copy to 0.
        EXPECT_EQ(HOST_cmem_pools_alive("analysis data"), 2);
        original->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(HOST_cmem_pools_alive("analysis data"), 1);
        // The regions are gathered afresh from the copy's own lists. Five steps are more than
        // either case has regions or levels on one pass through the start, so the walk also
        // crosses levels or wraps.
        copy->SetLevelOrRegionCB(static_cast<UI_PMOP_radio_choices>(0));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(copy->SelectNext(), 0);
        copy->cascade_destroy();
        EXPECT_EQ(HOST_cmem_pools_alive("analysis data"), 0);
    }
}

TEST_F(AnalyzeTool, EverySetterIsUndone)
{
    AnalyzeScript s = Script();
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    // Region mode gives the region members a value and also makes 1 a real change for the
    // LevelOrRegion case further down.
    b->SetLevelOrRegionCB(static_cast<UI_PMOP_radio_choices>(0));
    // These pointers are used as distinct addresses and nothing is read through them under their
    // borrowed types. This is why one list can pass as a tree and as a tree node.
    auto* node = reinterpret_cast<RING_node_s*>(s.levels[3]);
    auto* list = s.List(3, 4);
    auto* tree = reinterpret_cast<TREE_s*>(list);
    auto* treeNode = reinterpret_cast<TREE_node_s*>(list);
    struct Setter {
        const char* name;
        std::function<void()> set;
        std::function<std::string()> get;
    };
    // Turning each value into text lets getters with different types share one table. The
    // enumerations are cast to int first so that they print as numbers.
    auto text = [](auto v) { return testing::PrintToString(v); };
    // Each new value must differ from what the tool holds at this point, so a pointer that is
    // already set is changed to null. When a setter is added to the tool, a row belongs here too.
    const Setter setters[] = {
        {"CurrentLevel", [&] { b->SetCurrentLevel(7); }, [&] { return text(b->GetCurrentLevel()); }},
        {"OmitCuttingRegion", [&] { b->SetOmitCuttingRegion(true); }, [&] { return text(b->GetOmitCuttingRegion()); }},
        {"RefreshDisplay", [&] { b->SetRefreshDisplay(false); }, [&] { return text(b->GetRefreshDisplay()); }},
        {"AlwaysShowCut", [&] { b->SetAlwaysShowCut(true); }, [&] { return text(b->GetAlwaysShowCut()); }},
        {"PmrpEngageRetractDebug", [&] { b->SetPmrpEngageRetractDebug(true); }, [&] { return text(b->GetPmrpEngageRetractDebug()); }},
        {"DisplayRegionWithKey", [&] { b->SetDisplayRegionWithKey(131); }, [&] { return text(b->GetDisplayRegionWithKey()); }},
        {"IncludeInfoListing", [&] { b->SetIncludeInfoListing(true); }, [&] { return text(b->GetIncludeInfoListing()); }},
        {"PmProcessor", [&] { b->SetPmProcessor(nullptr); }, [&] { return text(b->GetPmProcessor()); }},
        {"CurrentShapeNode", [&] { b->SetCurrentShapeNode(node); }, [&] { return text(b->GetCurrentShapeNode()); }},
        {"CurrentShape", [&] { b->SetCurrentShape(list); }, [&] { return text(b->GetCurrentShape()); }},
        {"CurrentSegment", [&] { b->SetCurrentSegment(node); }, [&] { return text(b->GetCurrentSegment()); }},
        {"CutLevelTree", [&] { b->SetCutLevelTree(tree); }, [&] { return text(b->GetCutLevelTree()); }},
        {"CutLevels", [&] { b->SetCutLevels(list); }, [&] { return text(b->GetCutLevels()); }},
        {"CurrentListOfRegions", [&] { b->SetCurrentListOfRegions(list); }, [&] { return text(b->GetCurrentListOfRegions()); }},
        {"CurrentRegionNode", [&] { b->SetCurrentRegionNode(node); }, [&] { return text(b->GetCurrentRegionNode()); }},
        {"CurrentRegion", [&] { b->SetCurrentRegion(treeNode); }, [&] { return text(b->GetCurrentRegion()); }},
        {"CurrentListOfShapes", [&] { b->SetCurrentListOfShapes(list); }, [&] { return text(b->GetCurrentListOfShapes()); }},
        {"CurrentCutLevelNode", [&] { b->SetCurrentCutLevelNode(node); }, [&] { return text(b->GetCurrentCutLevelNode()); }},
        {"AnalysisShapes", [&] { b->SetAnalysisShapes(s.Record(3)); }, [&] { return text(b->GetAnalysisShapes()); }},
        {"NumberOfLevels", [&] { b->SetNumberOfLevels(9); }, [&] { return text(b->GetNumberOfLevels()); }},
        {"DebugDispInRegion", [&] { b->SetDebugDispInRegion(true); }, [&] { return text(b->GetDebugDispInRegion()); }},
        {"DebugThShapesArray", [&] { b->SetDebugThShapesArray(nullptr); }, [&] { return text(b->GetDebugThShapesArray()); }},
        {"DebugDisplayThOption", [&] { b->SetDebugDisplayThOption(4); }, [&] { return text(b->GetDebugDisplayThOption()); }},
        {"SavedRegionTreeNode", [&] { b->SetSavedRegionTreeNode(treeNode); }, [&] { return text(b->GetSavedRegionTreeNode()); }},
        {"AutoRefresh", [&] { b->SetAutoRefresh(true); }, [&] { return text(b->IsAutoRefresh()); }},
        {"CurrentFeature", [&] { b->SetCurrentFeature(3); }, [&] { return text(b->GetCurrentFeature()); }},
        {"NumberOfFeatures", [&] { b->SetNumberOfFeatures(3); }, [&] { return text(b->GetNumberOfFeatures()); }},
        {"Features", [&] { b->SetFeatures(list); }, [&] { return text(b->GetFeatures()); }},
        {"CurrentFeatureNode", [&] { b->SetCurrentFeatureNode(node); }, [&] { return text(b->GetCurrentFeatureNode()); }},
        {"Pool", [&] { b->SetPool(nullptr); }, [&] { return text(b->GetPool()); }},
        {"ParamObject", [&] { b->SetParamObject(nullptr); }, [&] { return text(b->GetParamObject()); }},
        {"CycleWarningType", [&] { b->SetCycleWarningType(3); }, [&] { return text(b->GetCycleWarningType()); }},
        {"LevelOrRegion", [&] { b->SetLevelOrRegion(static_cast<UI_PMOP_radio_choices>(1)); }, [&] { return text(int(b->GetLevelOrRegion())); }},
        {"DisplayType", [&] { b->SetDisplayType(static_cast<UI_PMOP_filter_choices>(3)); }, [&] { return text(int(b->GetDisplayType())); }},
        {"CycleType", [&] { b->SetCycleType(static_cast<UI_PMOP_cycle_choices>(2)); }, [&] { return text(int(b->GetCycleType())); }},
        {"MfDebug", [&] { b->SetMfDebug(8); }, [&] { return text(b->GetMfDebug()); }},
        {"PmrpDebug", [&] { b->SetPmrpDebug(8); }, [&] { return text(b->GetPmrpDebug()); }},
        {"PmrpEngageRetractDebugFromStatic", [&] { b->SetPmrpEngageRetractDebugFromStatic(1); }, [&] { return text(b->GetPmrpEngageRetractDebugFromStatic()); }},
    };
    for (const Setter& setter : setters) {
        SCOPED_TRACE(setter.name);
        const std::string before = setter.get();
        UNDO_PYX_mark_t mark = f.mark("setter");
        setter.set();
        // Without this check a setter that changes nothing would pass, because the value after the
        // undo would equal the one before. CurrentLevel, for example, goes from 1 to 7 and has to
        // come back to 1.
        EXPECT_NE(setter.get(), before) << "the case changes nothing";
        f.undo_to(mark);
        EXPECT_EQ(setter.get(), before);
        // The mark is dropped before the next setter runs, so each setter is tested with a mark of
        // its own.
        UNDO_PYX_delete_to_mark(mark, nullptr);
    }
}

} // namespace

namespace {

// Drawing, the debug cut and features over the scripted processor.
class AnalyzeToolDrawing : public ::testing::Test {
protected:
    // Differs from the script above in having three shapes at each level and a direction for
    // drawing. With two tree levels the tool again has three levels and starts on index 1,
    // distance 20.
    AnalyzeScript Script(int levels = 4)
    {
        AnalyzeScript s;
        if (!m_group)
            m_group = f.group("G");
        // The counter is read and then raised, so the first name is OP1; the second call finds 1,
        // raises it to 2 and gives OP2. The temporary string lives until the call has ended, which
        // keeps its c_str valid.
        s.operation = f.make_operation<PMOP_pl>(m_operations++ ? ("OP" + std::to_string(m_operations)).c_str() : "OP1", m_group);
        HOST_set_path(s.operation, s.operation->GetObjectTag());
        s.processor = HOST_give_processor(s.operation);
        // The two directions point opposite ways on purpose. The sign of the third component in a
        // recorded draw then tells which of them was used.
        s.processor->projection[2] = 1;
        s.processor->displayData->projection[2] = -1;
        for (int i = 0; i < levels; ++i) {
            RING_node_s* node = HOST_add_cut_level(s.processor, nullptr, {{0, 0, 1}, 10.0 * (i + 1), i + 1});
            s.levels.push_back(node);
            RING_header_s* shapes = HOST_new_shape_list(s.processor, static_cast<CUT_LEVEL_s*>(node->data));
            for (int k = 0; k < 3; ++k)
                HOST_add_chain(shapes, kAnalyzeOuter, 3);
            HOST_analysis_record(node)->lists[4] = shapes;
            HOST_analysis_record(node)->cutShapes = shapes;
        }
        HOST_add_tree_level(s.processor);
        HOST_add_tree_level(s.processor);
        return s;
    }
    // What was drawn since the last call, as "call object colour" with objects named by the test.
    static std::vector<std::string> Drawn(const std::vector<std::pair<const void*, std::string>>& names)
    {
        std::vector<std::string> lines;
        for (const HOST_AnalysisDraw& d : HOST_analysis_draws()) {
            // Objects are matched by address. One that the test has not named adds nothing to the
            // line, so an unexpected object shows up as a missing name.
            std::string line = d.call;
            for (const auto& [object, name] : names)
                if (object == d.object)
                    line += " " + name;
            if (d.call != "DSS_refresh_display")
                line += " " + std::to_string(d.color);
            lines.push_back(line);
        }
        // Clearing here makes each call report just the draws since the previous one.
        HOST_clear_analysis_draws();
        return lines;
    }
    static std::vector<std::pair<const void*, std::string>> ShapeNames(RING_header_s* shapes)
    {
        std::vector<std::pair<const void*, std::string>> names;
        int i = 0;
        for (RING_node_s* n = shapes->first; n; n = n->next, ++i) {
            RING_header_s* chain = RING_ask_node_subring(n);
            // Chains become shape0, shape1 and so on, segments s<shape>.<segment>: the third
            // segment of the second shape is s1.2.
            names.emplace_back(chain, "shape" + std::to_string(i));
            int k = 0;
            for (RING_node_s* seg = chain->first; seg; seg = seg->next, ++k)
                names.emplace_back(seg, "s" + std::to_string(i) + "." + std::to_string(k));
        }
        return names;
    }

    mtest::Fixture f;
    NCGRP* m_group = nullptr;
    int m_operations = 0;
};

TEST_F(AnalyzeToolDrawing, EachCycleTypeDrawsWhatIsCurrent)
{
    HOST_set_system_color(7);
    // Colour 39 is answered with 139, which is distinct from the system colour 7. What is current
    // is then seen in 7, and the shape around a current segment in 139.
    HOST_set_closest_color(39, 139);
    AnalyzeScript s = Script();
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    auto names = ShapeNames(s.List(1, 4));
    names.emplace_back(s.operation, "OP1");
    // Making the tool may already draw, so the record is emptied before the first check.
    HOST_clear_analysis_draws();

    EXPECT_EQ(b->InitialDisplay(), 0);
    EXPECT_EQ(Drawn(names), (std::vector<std::string>{"DSS_refresh_display", "CHAIN_display_projected_chain shape0 7",
                                                      "CHAIN_display_projected_chain shape1 7",
                                                      "CHAIN_display_projected_chain shape2 7"}));
    // With the refresh off the same three shapes are drawn without wiping the display first.
    b->SetRefreshDisplay(false);
    b->InitialDisplay();
    EXPECT_EQ(Drawn(names).size(), 3u) << "no refresh";
    EXPECT_FALSE(b->IsAutoRefresh());

    // The callback draws at once and with a refresh, although the refresh was switched off just
    // before.
    b->SetCycleTypeCB(static_cast<UI_PMOP_cycle_choices>(1));
    EXPECT_EQ(Drawn(names), (std::vector<std::string>{"DSS_refresh_display", "CHAIN_display_projected_chain shape0 7"}));
    b->SelectNext();
    EXPECT_EQ(Drawn(names), (std::vector<std::string>{"DSS_refresh_display", "CHAIN_display_projected_chain shape1 7"}));

    b->SetCycleTypeCB(static_cast<UI_PMOP_cycle_choices>(2));
    EXPECT_EQ(Drawn(names), (std::vector<std::string>{"DSS_refresh_display", "CHAIN_display_projected_chain shape1 139",
                                                      "CHAIN_display_projected_segment s1.0 7"}));
    // A segment step draws over what is there, without a refresh. Stepping back from the first
    // segment of three wraps to s1.2.
    b->SelectPrevious();
    EXPECT_EQ(Drawn(names), (std::vector<std::string>{"CHAIN_display_projected_chain shape1 139",
                                                      "CHAIN_display_projected_segment s1.2 7"}));

    // With this switch on, the path at the level is drawn after the shapes, in the same step.
    b->SetAlwaysShowCut(true);
    b->SelectNext();
    EXPECT_EQ(Drawn(names), (std::vector<std::string>{"CHAIN_display_projected_chain shape1 139",
                                                      "CHAIN_display_projected_segment s1.0 7",
                                                      "PMOP_display_path_at_level OP1 0"}));
}

TEST_F(AnalyzeToolDrawing, ShapesAreProjectedAlongTheProcessorsDirections)
{
    AnalyzeScript s = Script();
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    HOST_clear_analysis_draws();
    // Three displays follow, one for each cycle type: three whole shapes, then one shape, then a
    // shape with its current segment. That makes the six entries expected below.
    b->InitialDisplay();
    b->SetCycleTypeCB(static_cast<UI_PMOP_cycle_choices>(1));
    b->SetCycleTypeCB(static_cast<UI_PMOP_cycle_choices>(2));
    std::vector<std::string> seen;
    for (const HOST_AnalysisDraw& d : HOST_analysis_draws())
        if (d.call != "DSS_refresh_display") {
            EXPECT_EQ(d.distance, 20) << d.call << ": the plane of the current level";
            // Cutting 14 characters removes "CHAIN_display_". The word after it is the direction:
            // "single" for the upward one, which is expected just for the lone shape of cycle type
            // 1, and "shared" for the other.
            seen.push_back(d.call.substr(14) + (d.point[2] > 0 ? " single" : " shared"));
            EXPECT_TRUE(d.colorFont || d.call == "CHAIN_display_projected_segment");
        }
    EXPECT_EQ(seen, (std::vector<std::string>{"projected_chain shared", "projected_chain shared",
                                              "projected_chain shared", "projected_chain single",
                                              "projected_chain shared", "projected_segment shared"}));
}

TEST_F(AnalyzeToolDrawing, NoRecordAtTheLevelIsAWarningOnlyWithDebugDisplay)
{
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        HOST_set_environment_variable("TESKA_DISPLAY_DEBUG", debug ? "1" : nullptr);
        AnalyzeScript s = Script();
        CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
        // The record goes after the set-up has succeeded, so the tool meets the gap while stepping
        // and not while it is being made.
        HOST_drop_analysis_record(s.levels[2]);
        HOST_clear_analysis_draws();
        // With debug display the caller gets 3775062 and warning 3, without it 0 and no warning.
        // Nothing is drawn in either case, and the next level that has a record works again.
        EXPECT_EQ(b->SetCurrentLevelCB(2), debug ? 3775062 : 0);
        EXPECT_EQ(b->GetCycleWarningType(), debug ? 3 : 0);
        EXPECT_EQ(b->ProcessCurrentCycle(true), debug ? 3775062 : 0);
        EXPECT_TRUE(HOST_analysis_draws().empty());
        EXPECT_EQ(b->SetCurrentLevelCB(1), 0);
        b->cascade_destroy();
    }
}

TEST_F(AnalyzeToolDrawing, PathLevelsDrawThePathAtEachLevel)
{
    PMOP* o = f.make_operation<PMOP_pl>("P", f.group("G"));
    HOST_set_path(o, o->GetObjectTag());
    HOST_set_path_empty(o, false);
    HOST_set_path_levels(o, {{{0, 0, 1}, 30, 1}, {{0, 0, 1}, 20, 2}});
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(o);
    HOST_clear_analysis_draws();
    b->SetRefreshDisplay(true);
    // From level 0 this goes to level 1, distance 30, with a refresh first. The next step draws
    // distance 20 without one, and level 5 is brought back to 2, which draws distance 20 again.
    b->SelectNext();
    b->SetRefreshDisplay(false);
    b->SelectNext();
    b->SetCurrentLevelCB(5);
    std::vector<std::string> seen;
    for (const HOST_AnalysisDraw& d : HOST_analysis_draws())
        seen.push_back(d.call + (d.object == o ? " " + std::to_string(int(d.distance)) : ""));
    EXPECT_EQ(seen, (std::vector<std::string>{"DSS_refresh_display", "PMOP_display_path_at_level 30",
                                              "PMOP_display_path_at_level 20", "PMOP_display_path_at_level 20"}));
}

TEST_F(AnalyzeToolDrawing, ShowCutKeepsTheMachiningDebugStatusOffWhileDrawing)
{
    HOST_set_environment_variable("TESKA_DISPLAY_DEBUG", "1");
    AnalyzeScript s = Script();
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    // Set after the tool was made, so the tool does not know of it until the next call copies the
    // statuses.
    HOST_set_mf_debug_status(1);
    b->SetPmrpEngageRetractDebugFromStatic(0); // copies the statuses
    ASSERT_EQ(b->GetMfDebug(), 1);
    HOST_clear_analysis_draws();
    b->ShowCut();
    auto draws = HOST_analysis_draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].call, "PMOP_display_path_at_level");
    // While the path is drawn the status is 0, so that machining debug output does not mix with
    // the picture. Afterwards the tool puts back the value it holds itself.
    EXPECT_EQ(draws[0].color, 0) << "status while drawing";
    EXPECT_EQ(MF_ask_debug_status(), 1);

    // Nothing in region mode stepping whole regions with the machining debug on.
    b->SetLevelOrRegionCB(static_cast<UI_PMOP_radio_choices>(0));
    HOST_clear_analysis_draws();
    b->ShowCut();
    EXPECT_TRUE(HOST_analysis_draws().empty());
    // Status 1 suppressed the cut in region mode with cycle type 0; status 2 does not. The status
    // restored afterwards is 2, the tool's own value, although the host had 1 before.
    b->SetMfDebug(2);
    b->ShowCut();
    EXPECT_EQ(HOST_analysis_draws().size(), 1u);
    EXPECT_EQ(MF_ask_debug_status(), 2) << "put back as the tool holds it";
}

TEST_F(AnalyzeToolDrawing, DebugMarkingDrawsMarkedSegmentsBackwards)
{
    HOST_set_closest_color(78, 178);
    HOST_set_closest_color(146, 246);
    HOST_set_environment_variable("TESKA_DISPLAY_DEBUG", "1");
    AnalyzeScript s = Script();
    RING_header_s* shapes = HOST_new_shape_list(s.processor, s.Level(1));
    RING_header_s* chain = HOST_add_chain(shapes, kAnalyzeOuter, 6);
    // Segments 0, 1 and 3 are marked; 4 is marked but no line; 5 is a line without the mark.
    static int mark = 1;
    int i = 0;
    for (RING_node_s* seg = chain->first; seg; seg = seg->next, ++i) {
        // The choice covers two marked segments in a row, one on its own, and the two ways of not
        // being drawn: marked without being a line, and a line without the mark.
        if (i == 0 || i == 1 || i == 3 || i == 4)
            RING_put_node_app_data(seg, 131, &mark);
        if (i == 4)
            static_cast<CHAIN_segment_s*>(seg->data)->geomType = 2;
    }
    s.Record(1)->lists[4] = shapes;
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
    b->SetRefreshDisplay(false);
    auto names = ShapeNames(shapes);
    for (bool toggle : {false, true}) {
        b->SetDebugDispInRegion(toggle);
        HOST_clear_analysis_draws();
        b->InitialDisplay();
        std::vector<std::string> seen;
        for (const HOST_AnalysisDraw& d : HOST_analysis_draws()) {
            std::string line = d.call.substr(14);
            for (const auto& [object, name] : names)
                if (object == d.object)
                    line += " " + name;
            if (d.call == "CHAIN_display_vertex")
                line += " x" + std::to_string(int(d.point[0]));
            seen.push_back(line + " " + std::to_string(d.color));
        }
        if (!toggle) {
            EXPECT_EQ(seen, (std::vector<std::string>{"projected_chain shape0 1"}));
            continue;
        }
        // The end vertex is drawn in 246 and the start vertex in 178. Segment 1 gets no start
        // vertex, since x1 was drawn as the end of segment 0; segment 3 follows a gap and gets
        // both x4 and x3.
        EXPECT_EQ(seen, (std::vector<std::string>{"projected_chain shape0 1",
                                                  "backward_segment s0.0 178", "vertex x1 246", "vertex x0 178",
                                                  "backward_segment s0.1 178", "vertex x2 246",
                                                  "backward_segment s0.3 178", "vertex x4 246", "vertex x3 178"}));
    }
}

TEST_F(AnalyzeToolDrawing, TheDebugCutShowsItsErrorsAndKeepsThemFromTheCaller)
{
    HOST_set_environment_variable("TESKA_DISPLAY_DEBUG", "1");
    const std::string title = "Analysis Tools Error";
    const std::string notInTree = "Current region is not in the cut level tree.";
    struct Case {
        const char* what;
        int fail;      // the host's error
        bool inTree;   // the current region is in the tree
        bool saved;    // a saved region node
        std::vector<std::pair<std::string, std::string>> dialogs;
        std::vector<int> closed;
        bool generated;
    };
    // The debug cut answers 0 in each case. Errors 975002 and 975004 share one dialog, 975005 has
    // its own, and any other is closed without a dialog. With no region at all the tool ends in
    // 975004 by itself.
    const Case cases[] = {
        {"no region anywhere", 0, false, false, {{title, notInTree}}, {975004}, false},
        {"region in the tree", 0, true, false, {}, {}, true},
        {"saved region", 0, false, true, {}, {}, true},
        {"host's 975002", 975002, true, false, {{title, notInTree}}, {975002}, false},
        {"host's 975004", 975004, true, false, {{title, notInTree}}, {975004}, false},
        {"host's 975005", 975005, true, false, {{title, "No operation processing exists.  Need to generate path."}}, {975005}, false},
        {"another error", 975001, true, false, {}, {975001}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Dialogs and closed errors pile up in the host over the cases, so each case compares just
        // what was added after these counts.
        const auto dialogsBefore = HOST_error_dialogs().size();
        const auto closedBefore = HOST_closed_errors().size();
        AnalyzeScript s = Script();
        TREE_node_s* treeLevel = TREE_ask_next_level_node(s.processor->cutLevelTree, nullptr);
        TREE_node_s* inTree = c.inTree ? HOST_add_tree_region(s.processor, treeLevel, s.Level(1),
                                                              RING_ask_node_subring(s.List(1, 4)->first))
                                       : nullptr;
        // This node is in the tree in each case but has no shape, so the search for the current
        // region does not take it. It comes into play only when it is set as the saved one.
        TREE_node_s* saved = HOST_add_tree_region(s.processor, treeLevel, s.Level(3), nullptr);
        CB::AnalyzeToolBuilder* b = AnalyzeToolOver(s.operation);
        if (c.saved)
            b->SetSavedRegionTreeNode(saved);
        HOST_fail_generate_one_region(c.fail);
        HOST_clear_analysis_draws();
        EXPECT_EQ(b->CutRegion(), 0);
        auto dialogs = HOST_error_dialogs();
        auto closed = HOST_closed_errors();
        EXPECT_EQ(decltype(dialogs)(dialogs.begin() + long(dialogsBefore), dialogs.end()), c.dialogs);
        EXPECT_EQ(decltype(closed)(closed.begin() + long(closedBefore), closed.end()), c.closed);
        EXPECT_EQ(b->GetCurrentRegion(), nullptr);
        auto draws = HOST_analysis_draws();
        EXPECT_EQ(!draws.empty(), c.generated);
        if (c.generated) {
            // A saved region goes before a search in the tree. The object of the first draw tells
            // which node was cut.
            EXPECT_EQ(draws[0].object, c.saved ? saved : inTree);
        }
    }
}

TEST_F(AnalyzeToolDrawing, FeaturesStepAndSetTheProcessorsCutLevels)
{
    PMOP* o = f.make_operation<PMOP_cv>("P", f.group("G"));
    HOST_set_path(o, o->GetObjectTag());
    PMP_processor_s* p = HOST_give_processor(o);
    std::vector<RING_node_s*> features;
    for (int k = 0; k < 3; ++k) {
        features.push_back(HOST_add_feature(p));
        // The features get 2, 3 and 4 cut levels, so no two lists are alike.
        for (int i = 0; i < 2 + k; ++i)
            HOST_add_cut_level(p, RING_ask_node_subring(features.back()), {{0, 0, 1}, double(i), i + 1});
    }
    CB::AnalyzeToolBuilder* b = AnalyzeToolOver(o);
    ASSERT_EQ(b->GetCreateMode(), 1);
    ASSERT_EQ(b->GetNumberOfFeatures(), 3);
    struct Step {
        std::function<int()> call;
        int feature;
    };
    // The tool starts on feature 1 of 3. Stepping wraps at both ends, and a number out of range is
    // brought to the nearest end: 5 becomes 3, and 0 and the smallest integer become 1.
    const Step steps[] = {
        {[&] { return b->SelectPreviousFeature(); }, 3}, {[&] { return b->SelectNextFeature(); }, 1},
        {[&] { return b->SelectNextFeature(); }, 2},     {[&] { return b->SelectPreviousFeature(); }, 1},
        {[&] { return b->EditCurrentFeature(5); }, 3},   {[&] { return b->SelectNextFeature(); }, 1},
        {[&] { return b->EditCurrentFeature(0); }, 1},   {[&] { return b->EditCurrentFeature(2); }, 2},
        {[&] { return b->EditCurrentFeature(INT_MIN); }, 1},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.call(), 0);
        EXPECT_EQ(b->GetCurrentFeature(), step.feature);
        RING_node_s* node = features[step.feature - 1];
        EXPECT_EQ(b->GetCurrentFeatureNode(), node);
        // Each change of feature must also move the processor's current cut levels, because the
        // tool and the processor work on the same list.
        EXPECT_EQ(p->cutLevels, RING_ask_node_subring(node));
        EXPECT_EQ(b->GetCutLevels(), p->cutLevels);
    }
    // A new set-up does not keep the feature: from 3 the tool goes back to 1, and the processor's
    // list goes with it.
    b->EditCurrentFeature(3);
    b->UpdateMode();
    EXPECT_EQ(b->GetCurrentFeature(), 1);
    EXPECT_EQ(p->cutLevels, RING_ask_node_subring(features[0]));
}

} // namespace

namespace {

// Shapes saved as boundaries of the work part, gathered in the operation's group.
class AnalyzeToolBoundaries : public ::testing::Test {
protected:
    // An operation of that name whose level 2 (cut level node 3, distance 30) holds three shapes.
    CB::AnalyzeToolBuilder* ToolAtLevel2(const char* operationName = "OP1")
    {
        PMOP* o = f.make_operation<PMOP_pl>(operationName, f.group("G"));
        HOST_set_path(o, o->GetObjectTag());
        PMP_processor_s* p = HOST_give_processor(o);
        for (int i = 0; i < 4; ++i) {
            RING_node_s* node = HOST_add_cut_level(p, nullptr, {{0, 0, 1}, 10.0 * (i + 1), i + 1});
            RING_header_s* shapes = HOST_new_shape_list(p, static_cast<CUT_LEVEL_s*>(node->data));
            for (int k = 0; k < 3; ++k)
                HOST_add_chain(shapes, kAnalyzeOuter, 2);
            HOST_analysis_record(node)->lists[4] = shapes;
            HOST_analysis_record(node)->cutShapes = shapes;
        }
        HOST_add_tree_level(p);
        HOST_add_tree_level(p);
        CB::AnalyzeToolBuilder* b = AnalyzeToolOver(o);
        // The tool starts on level 1, so it is moved here. This is the level that shows as L2 in
        // the boundary names and whose distance of 30 is the height of a saved boundary.
        b->SetCurrentLevelCB(2);
        return b;
    }
    static tag_t NamedGroup(const char* name)
    {
        tag_t group = es1500();
        Attr::UserName::Set(group, name);
        return group;
    }
    static void Boundary(const char* name, tag_t group)
    {
        // An empty boundary is enough, since the tests use these just to take up names and to be
        // counted as members of a group.
        BND_s boundary{};
        BND_save_as_permanent(&boundary, name, group, nullptr);
    }
    static std::vector<std::string> SavedNames(std::size_t from = 0)
    {
        // Starting from an index leaves out the boundaries that a test stored itself before it
        // used the tool.
        std::vector<std::string> names;
        auto saved = HOST_saved_boundaries();
        for (std::size_t i = from; i < saved.size(); ++i)
            names.push_back(saved[i].name);
        return names;
    }

    mtest::Fixture f;
};

TEST_F(AnalyzeToolBoundaries, NamesFollowTheGroupLevelAndNumber)
{
    // The tool finds its group by name, the operation's name with ".SHP" added, so a group made
    // beforehand is used instead of a new one.
    tag_t group = NamedGroup("OP1.SHP");
    for (int i = 0; i < 3; ++i)
        Boundary(("old" + std::to_string(i)).c_str(), group);
    Boundary("OP1.SHP.L2.B5", NULL_TAG); // taken elsewhere in the part
    CB::AnalyzeToolBuilder* b = ToolAtLevel2();
    b->SetCycleTypeCB(static_cast<UI_PMOP_cycle_choices>(1));
    const std::size_t before = HOST_saved_boundaries().size();
    EXPECT_EQ(b->SaveAsBoundary(), 0);
    // Three boundaries are in the group, so the number starts at 4. For the second save it would
    // be 5, but that name is taken by a boundary outside the group, and 6 is used. The names must
    // be free in the whole part, not just in the group.
    EXPECT_EQ(SavedNames(before), (std::vector<std::string>{"OP1.SHP.L2.B4"}));
    EXPECT_EQ(b->SaveAsBoundary(), 0);
    EXPECT_EQ(SavedNames(before), (std::vector<std::string>{"OP1.SHP.L2.B4", "OP1.SHP.L2.B6"}));
    auto saved = HOST_saved_boundaries();
    EXPECT_EQ(saved.back().group, group);
    EXPECT_EQ(saved.back().height, 30) << "raised to the level's plane";
    EXPECT_EQ(ES_count_group_members(group), 5);
}

TEST_F(AnalyzeToolBoundaries, TheGroupIsMadeWhenMissingAndLeftOutWhenNotAlive)
{
    CB::AnalyzeToolBuilder* b = ToolAtLevel2();
    b->SetCycleTypeCB(static_cast<UI_PMOP_cycle_choices>(1));
    b->SaveAsBoundary();
    auto saved = HOST_saved_boundaries();
    ASSERT_EQ(saved.size(), 1u);
    // With no group of that name in the part, the first save makes one. Numbering then starts at
    // 1, since the new group is empty.
    ASSERT_NE(saved[0].group, NULL_TAG);
    EXPECT_STREQ(VORN::OM::UserObjectName::Get(TAG_ask_pointer_of_tag(saved[0].group)), "OP1.SHP");
    EXPECT_EQ(saved[0].name, "OP1.SHP.L2.B1");
    b->SaveAsBoundary();
    EXPECT_EQ(HOST_saved_boundaries()[1].group, saved[0].group) << "found again by its name";
    EXPECT_EQ(HOST_saved_boundaries()[1].name, "OP1.SHP.L2.B2");

    // The group is still there but no longer alive. The boundary is saved without a group, and its
    // name loses the group's part and starts over at L2.B1.
    HOST_set_entity_state(saved[0].group, 2);
    b->SaveAsBoundary();
    EXPECT_EQ(HOST_saved_boundaries()[2].group, NULL_TAG);
    EXPECT_EQ(HOST_saved_boundaries()[2].name, "L2.B1");

    // When no group can be made, the save still goes through. The name is L2.B2, as L2.B1 was
    // taken in the part by the save before.
    HOST_refuse_groups(true);
    CB::AnalyzeToolBuilder* other = ToolAtLevel2("OP2");
    other->SetCycleTypeCB(static_cast<UI_PMOP_cycle_choices>(1));
    other->SaveAsBoundary();
    EXPECT_EQ(HOST_saved_boundaries()[3].group, NULL_TAG);
    EXPECT_EQ(HOST_saved_boundaries()[3].name, "L2.B2");
}

TEST_F(AnalyzeToolBoundaries, EachCycleTypeSavesItsShapes)
{
    CB::AnalyzeToolBuilder* b = ToolAtLevel2();
    // Cycle type 0 saves each shape of the current list, with a number for each. Cycle type 1
    // further down saves just the current shape and goes on counting at 4.
    b->SaveAsBoundary();
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"OP1.SHP.L2.B1", "OP1.SHP.L2.B2", "OP1.SHP.L2.B3"}));
    b->SetCycleTypeCB(static_cast<UI_PMOP_cycle_choices>(2));
    b->SaveAsBoundary();
    EXPECT_EQ(SavedNames().size(), 3u) << "a segment is no boundary";
    b->SetCycleTypeCB(static_cast<UI_PMOP_cycle_choices>(1));
    b->SelectNext();
    b->SaveAsBoundary();
    EXPECT_EQ(SavedNames().back(), "OP1.SHP.L2.B4");

    PMOP* o = f.make_operation<PMOP_pl>("P", f.group("H"));
    HOST_set_path(o, o->GetObjectTag());
    HOST_set_path_empty(o, false);
    HOST_set_path_levels(o, {{{0, 0, 1}, 30, 1}});
    CB::AnalyzeToolBuilder* path = AnalyzeToolOver(o);
    ASSERT_EQ(path->GetCreateMode(), 2);
    // Path mode has levels but no shapes. Saving there answers 0 and leaves the number of
    // boundaries at 4.
    path->SelectNext();
    EXPECT_EQ(path->SaveAsBoundary(), 0);
    EXPECT_EQ(SavedNames().size(), 4u);
}

TEST_F(AnalyzeToolBoundaries, AFailedSavePassesTheErrorOnAndPutsTheShapeBack)
{
    CB::AnalyzeToolBuilder* b = ToolAtLevel2();
    // The headers are copied by value before the save, so that they can be compared with what the
    // shapes look like after the failure.
    std::vector<RING_header_s> headers;
    for (RING_node_s* n = b->GetCurrentListOfShapes()->first; n; n = n->next)
        headers.push_back(*RING_ask_node_subring(n));
    // The first save goes through and the second one fails. The boundary saved before the failure
    // stays, and the third shape is not tried.
    HOST_fail_boundary_save(975101, 1);
    auto e = mtest::Raised([&] { b->SaveAsBoundary(); });
    EXPECT_EQ(e.Number(), 975101);
    EXPECT_FALSE(e.Positions().empty());
    EXPECT_EQ(HOST_cerr_error_code(), 975101);
    EXPECT_EQ(HOST_cerr_error_text(), "Error While Creating Shape Boundaries");
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"OP1.SHP.L2.B1"}));
    EXPECT_EQ(HOST_cmem_pools_alive("bnd pool"), 0);
    // Each of the two tries made a pool, and none is left alive. The pool of the failed one must
    // be given back although the error goes on to the caller.
    EXPECT_EQ(HOST_cmem_pools_made("bnd pool"), 2);
    std::size_t i = 0;
    for (RING_node_s* n = b->GetCurrentListOfShapes()->first; n; n = n->next, ++i)
        EXPECT_EQ(std::memcmp(RING_ask_node_subring(n), &headers[i], sizeof(RING_header_s)), 0) << i;
}

TEST_F(AnalyzeToolBoundaries, LongOperationNamesKeepLevelAndNumberWholeAndNamesApart)
{
    const std::string thirty(30, 'N');
    CB::AnalyzeToolBuilder* b = ToolAtLevel2(thirty.c_str());
    b->SetCycleTypeCB(static_cast<UI_PMOP_cycle_choices>(1));
    b->SaveAsBoundary();
    b->SaveAsBoundary();
    const std::vector<std::string> names = SavedNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(names[0], names[1]);
    for (const std::string& name : names)
        EXPECT_LE(name.size(), 32u) << name;
    // A name has room for 32 characters. The ending ".L2.B1" takes 6, so 26 are left for the
    // group's name; cutting there drops four of the 30 letters and the whole ".SHP". The ending is
    // kept whole, as it is what tells the names apart.
    EXPECT_EQ(names[0], thirty.substr(0, 32 - 6) + ".L2.B1");
    EXPECT_EQ(names[1], thirty.substr(0, 32 - 6) + ".L2.B2");

    // A name cut short is looked up as it is stored: one taken already is passed over.
    Boundary((thirty.substr(0, 26) + ".L2.B3").c_str(), NULL_TAG);
    // Two boundaries are in the group, so number 3 comes next, but its shortened name has just
    // been taken. The search therefore has to compare the shortened form and moves on to 4.
    b->SaveAsBoundary();
    EXPECT_EQ(SavedNames().back(), thirty.substr(0, 26) + ".L2.B4");

    // A multi-byte character is not cut in two.
    const std::string accented = std::string(25, 'A') + "\xC3\xA9";
    CB::AnalyzeToolBuilder* c = ToolAtLevel2(accented.c_str());
    c->SetCycleTypeCB(static_cast<UI_PMOP_cycle_choices>(1));
    c->SaveAsBoundary();
    EXPECT_EQ(SavedNames().back(), std::string(25, 'A') + ".L2.B1");
}

TEST_F(AnalyzeToolBoundaries, AGroupWithoutANameGivesPlainNames)
{
    PMOP* o = f.make_operation<PMOP_pl>("OP1", f.group("G"));
    HOST_set_path(o, o->GetObjectTag());
    PMP_processor_s* p = HOST_give_processor(o);
    for (int i = 0; i < 4; ++i) {
        RING_node_s* node = HOST_add_cut_level(p, nullptr, {{0, 0, 1}, 10.0 * (i + 1), i + 1});
        RING_header_s* shapes = HOST_new_shape_list(p, static_cast<CUT_LEVEL_s*>(node->data));
        // One shape for each level, so that a save with the starting cycle type 0 makes a single
        // boundary. cutShapes is left unset, and the test moves to level 2 itself.
        HOST_add_chain(shapes, kAnalyzeOuter, 2);
        HOST_analysis_record(node)->lists[4] = shapes;
    }
    HOST_add_tree_level(p);
    HOST_add_tree_level(p);
    tag_t group = es1500();
    for (int i = 0; i < 3; ++i)
        Boundary(("old" + std::to_string(i)).c_str(), group);
    ES_add_group_member(group, HOST_create_point(0, 0, 0)); // no boundary: not counted
    // The normal lookup goes by name and could not find a group that has none, so the test class
    // supplies it. The name then has no group part, while number and membership still follow the
    // group.
    auto* b = CB::ChosenGroupAnalyzeToolFactory::Create(o);
    b->ChooseGroup(group);
    b->SetCurrentLevelCB(2);
    b->SaveAsBoundary();
    EXPECT_EQ(SavedNames().back(), "L2.B4");
    EXPECT_EQ(HOST_saved_boundaries().back().group, group);
}

TEST_F(AnalyzeToolBoundaries, ShortNamesAreUnchanged)
{
    CB::AnalyzeToolBuilder* b = ToolAtLevel2("OP1");
    b->SetCycleTypeCB(static_cast<UI_PMOP_cycle_choices>(1));
    b->SaveAsBoundary();
    // The name has 13 characters, well below the limit of 32, so nothing is cut and the ".SHP"
    // stays.
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"OP1.SHP.L2.B1"}));
}

} // namespace

namespace {

// An operation with two processor cut levels, named alike in every run so that journals compare.
PMOP* AnalyzeCopiesOperation(mtest::Fixture& f)
{
    // The same names, levels and single tree level are built in each run. The journals are
    // compared line by line, so any difference here would show up as a difference between the
    // tools.
    PMOP* operation = f.make_operation<PMOP_pl>("OP", f.group("G"));
    HOST_set_path(operation, operation->GetObjectTag());
    HOST_set_path_empty(operation, false);
    PMP_processor_s* processor = HOST_give_processor(operation);
    for (int i = 0; i < 2; ++i) {
        RING_node_s* node = HOST_add_cut_level(processor, nullptr, {{0, 0, 1}, 10.0 * (i + 1), i + 1});
        RING_header_s* regions = HOST_new_shape_list(processor, static_cast<CUT_LEVEL_s*>(node->data));
        HOST_add_chain(regions, kAnalyzeOuter, 3);
        HOST_analysis_record(node)->lists[4] = regions;
        HOST_analysis_record(node)->cutShapes = regions;
    }
    HOST_add_tree_level(processor);
    return operation;
}

// The display options a tool made go with it; its copy edits and commits display options of its own, as a tool
// with no copy does. Those a caller gave stay the caller's, shared by the copy.
TEST(AnalyzeCopies, EachSideEditsTheDisplayOptionsItMade)
{
    // Changes two settings on the tool's display options, so that the commit that follows has
    // something to write.
    auto edit = [](CB::AnalyzeToolBuilder* tool) {
        CB::OperationDisplayOptionsBuilder* display = tool->GetEditDisplayBuilder();
        display->SetPatternDisplayFrequency(7);
        display->SetLineNumberDisplay(true);
    };
    // The display records the commit makes are named by the order they are stored in, not by their tags.
    auto commit = [](CB::AnalyzeToolBuilder* tool) {
        // Both commits go into one journal, first the tool and then its display options. The order
        // is part of what is compared.
        std::vector<std::string> lines = mtest::Fixture::journal_of([&] {
            tool->CommitTo();
            tool->GetEditDisplayBuilder()->CommitTo();
        });
        // Picks out the lines in which a tag is stored on the operation and takes that tag, the
        // last number, as a record's name.
        const std::regex stored(R"(^set_tag_value\(OP, \d+, (\d+)\)$)");
        std::vector<std::string> records;
        for (const std::string& line : lines)
            if (std::smatch m; std::regex_match(line, m, stored))
                records.push_back(m[1]);
        for (std::string& line : lines)
            for (std::size_t i = 0; i < records.size(); ++i)
                line = std::regex_replace(line, std::regex("\\b" + records[i] + "\\b"), "#" + std::to_string(i));
        return lines;
    };
    // The journal of a tool that was never copied is the yardstick for both orders of destruction
    // below. Its scope ends the fixture before the host is reset for the next run.
    std::vector<std::string> plain;
    {
        HOST_reset();
        mtest::Fixture f;
        CB::AnalyzeToolBuilder* tool = AnalyzeToolOver(AnalyzeCopiesOperation(f));
        ASSERT_EQ(tool->GetCreateMode(), 1);
        edit(tool);
        plain = commit(tool);
        tool->cascade_destroy();
        UPDATE_do_update();
    }
    ASSERT_FALSE(plain.empty());
    // Both orders are tried, because a shared display object would break whichever side is left,
    // and one order alone could hide that.
    for (bool originalFirst : {true, false}) {
        SCOPED_TRACE(originalFirst ? "original destroyed" : "copy destroyed");
        HOST_reset();
        mtest::Fixture f;
        CB::AnalyzeToolBuilder* original = AnalyzeToolOver(AnalyzeCopiesOperation(f));
        ASSERT_EQ(original->GetCreateMode(), 1);
        auto* copy = static_cast<CB::AnalyzeToolBuilder*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr);
        CB::OperationDisplayOptionsBuilder* made = original->GetEditDisplayBuilder();
        EXPECT_NE(copy->GetEditDisplayBuilder(), made);
        EXPECT_TRUE(copy->CanDeleteEditDisplayBuilder());
        (originalFirst ? original : copy)->cascade_destroy();
        UPDATE_do_update();
        CB::AnalyzeToolBuilder* kept = originalFirst ? copy : original;
        CB::OperationDisplayOptionsBuilder* display = kept->GetEditDisplayBuilder();
        ASSERT_NE(display, nullptr);
        // The tag has to lead back to this same object. This shows that the destroyed side did not
        // take the other side's display options with it.
        ASSERT_EQ(TAG_ask_pointer_of_tag(display->GetObjectTag()), display);
        EXPECT_EQ(display->GetParamObject(), kept->GetParamObject());
        EXPECT_EQ(kept->SelectNext(), 0);
        edit(kept);
        EXPECT_EQ(commit(kept), plain);
        // Kept for the lookup after the tool is gone. That lookup checks the remaining side's
        // options; the count after it also covers those of the side destroyed earlier.
        const tag_t displayTag = display->GetObjectTag();
        kept->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(TAG_ask_pointer_of_tag(displayTag), nullptr);
        EXPECT_TRUE(HOST_live_objects(CB::OperationDisplayOptionsBuilderClassId).empty());
    }

    // Given display options: the copy names them too, and neither side deletes them.
    HOST_reset();
    mtest::Fixture f;
    PMOP* operation = AnalyzeCopiesOperation(f);
    CB::OperationDisplayOptionsBuilder* given = CB::OperationDisplayOptionsBuilderFactory::Create(operation);
    // Made over options that belong to the caller, so ownership must be copied as "not mine". If
    // the copy counted them as its own, destroying it would delete the caller's object.
    CB::AnalyzeToolBuilder* over = CB::AnalyzeToolBuilderFactory::Create(given);
    auto* copy = static_cast<CB::AnalyzeToolBuilder*>(OM_deep_copy_object(over, nullptr));
    EXPECT_EQ(copy->GetEditDisplayBuilder(), given);
    EXPECT_FALSE(copy->CanDeleteEditDisplayBuilder());
    over->cascade_destroy();
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(given->GetObjectTag()), given);
    given->cascade_destroy();
    UPDATE_do_update();
    HOST_reset();
}

} // namespace
