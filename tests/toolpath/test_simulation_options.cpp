// Simulation options: where each option of a new builder comes from (customer defaults, the set the process keeps,
// the machine's display settings, the dialog type), what a commit writes into the record and the display settings,
// and what destruction keeps and frees.
#include "ambrel/customer_defaults.hpp"
#include "corvane/preferences.hpp"
#include "dostrel/memory.hpp"
#include "hambry/ring.hpp"
#include "kelmora/part.hpp"
#include "mirrun/sv_kim.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_CollisionConfigurationBuilder.hpp"
#include "toolpath/CamBuilder_SimulationOptionsBuilder.hpp"
#include "vetrix/kim.hpp"
#include "vetrix/sim_options.hpp"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Every option a builder mirrors, as its getters give it.
struct SimulationOptionsSeen {
    // The order of the members is part of the contract: SimulationOptionsOf and the expected
    // values in the tests fill this struct by position. Swapping two neighbours of one type, such
    // as ipwColor and translucency, would still compile and would compare the wrong options.
    int enableDisplay, displayStationary, historyBuffer;
    bool stopOnHistoryBuffer;
    int enableCollision, enableIpw, ipwResolution, animationAccuracy, ipwColor, translucency;
    bool saveAsPartfile, checkToolHolder, stopOnRapidCut;
    double maxLengthIncr, maxAngularIncr;
    bool displayByTime;
    double minSimulationTime, chordalTolerance, gougeTolerance;
    bool stopOnCollision, stopOnLimitViolation, cacheNcProgram, interpretContactContour;
    bool operator==(const SimulationOptionsSeen&) const = default;
};

SimulationOptionsSeen SimulationOptionsOf(CB::SimulationOptionsBuilder* b)
{
    return {b->GetEnableDisplay(),      b->GetDisplayStationary(),   b->GetHistoryBuffer(),
            b->GetStopOnHistoryBuffer(), b->GetEnableCollision(),     b->GetEnableIpw(),
            b->GetIpwResolution(),       b->GetAnimationAccuracy(),   b->GetIpwColor(),
            b->GetTranslucencyValue(),   b->GetSaveAsPartfile(),      b->GetCheckToolHolder(),
            b->GetStopOnRapidCut(),      b->GetMaxLengthIncr(),       b->GetMaxAngularIncr(),
            b->GetDisplayByTime(),       b->GetMinSimulationTime(),   b->GetChordalTolerance(),
            b->GetGougeTolerance(),      b->GetStopOnCollision(),     b->GetStopOnLimitViolation(),
            b->GetCacheNcProgram(),      b->GetInterpretContactContour()};
}

// Sets every option through its setter to a value no default gives.
void SetEverySimulationOption(CB::SimulationOptionsBuilder* b)
{
    // Neighbouring numeric options get different values (7, 8, 77, then 9, 10, 3, 4), so a setter
    // that wrote into another option's place would show in the comparison.
    b->SetEnableDisplay(JA_SIMULATION_OPTIONS_BUILDER_Enable(7));
    b->SetDisplayStationary(JA_SIMULATION_OPTIONS_BUILDER_Stationary(8));
    b->SetHistoryBuffer(77);
    // A bool has two values, so true here can equal what a builder already reads from a default
    // such as 43. A commit then sees no change and keeps the 43, which
    // CommitWritesEveryOptionAndBoolsSwitchedAsZeroOrOne relies on.
    b->SetStopOnHistoryBuffer(true);
    b->SetEnableCollision(JA_SIMULATION_OPTIONS_BUILDER_Enable(9));
    b->SetEnableIpw(JA_SIMULATION_OPTIONS_BUILDER_IpwEnable(10));
    b->SetIpwResolution(JA_SIMULATION_OPTIONS_BUILDER_Resolution(3));
    b->SetAnimationAccuracy(JA_SIMULATION_OPTIONS_BUILDER_Accuracy(4));
    b->SetIpwColor(111);
    b->SetTranslucencyValue(60);
    b->SetSaveAsPartfile(true);
    b->SetCheckToolHolder(true);
    b->SetStopOnRapidCut(true);
    b->SetMaxLengthIncr(8.5);
    b->SetMaxAngularIncr(9.5);
    b->SetDisplayByTime(false);
    b->SetMinSimulationTime(0.75);
    b->SetChordalTolerance(0.125);
    b->SetGougeTolerance(0.375);
    b->SetStopOnCollision(true);
    b->SetStopOnLimitViolation(true);
    b->SetCacheNcProgram(true);
    b->SetInterpretContactContour(true);
}

// Gives the data pointers in list order; a null ring gives an empty vector, like a ring without
// nodes. The pointers are borrowed, so they have to be read before the builder that holds the ring
// is destroyed.
std::vector<void*> SimulationRingData(const RING_header_s* list)
{
    std::vector<void*> data;
    for (const RING_node_s* node = list ? list->first : nullptr; node; node = node->next)
        data.push_back(node->data);
    return data;
}

// Gives each test a part whose model has a machine model, without which a builder gets no record.
// The tests count on the first Make finding no saved set: that set appears when a builder is
// destroyed, so the order of Make and cascade_destroy within a test decides where the options come
// from.
class SimulationOptionsTest : public ::testing::Test {
protected:
    SimulationOptionsTest()
    {
        HOST_set_kim_model(f.part(), true);
        model = HOST_kim_model(f.part());
        HOST_set_kim_machine(model, true);
    }
    CB::SimulationOptionsBuilder* Make(int dialogType = 0, int visualization = 1)
    {
        return CB::SimulationOptionsBuilderFactory::Create(
            model->GetObjectTag(), JA_SIMULATION_OPTIONS_BUILDER_DialogType(dialogType), visualization);
    }
    // Puts new display settings on the model and returns them, so that a test can see what a
    // commit wrote. A history of -1 and a 0 for the other numbers mean not set, while option 4 is
    // written in either case and so takes effect even when false.
    SV_KIM_display_s* GiveDisplay(int history, double length, double angle, double time, double chordal,
                                  bool option4 = false)
    {
        SV_KIM_display_s* display = SV_KIM_display_create();
        display->historyBuffer = history;
        display->maxLengthIncr = length, display->maxAngularIncr = angle, display->maxTimeIncr = time;
        display->chordalTolerance = chordal;
        display->set_option(4, option4);
        SIM_KIM_set_display(model, display);
        return display;
    }

    mtest::Fixture f;
    SIM_KIM_model* model = nullptr;
};

// ---- where the first values come from ----

TEST_F(SimulationOptionsTest, FirstBuilderTakesEveryOptionFromTheDefaults)
{
    // Options held as bools are on for any value but 0: the stand-in's defaults give 43 to 53, and here 0 too.
    HOST_set_CCD_isv_stop_on_his_buffer(1);
    HOST_set_CCD_vis_ipw_save_as_comp(0);
    HOST_set_CCD_isv_stop_on_collision(1);
    CP_set_vsz_ipw_color(55);
    CP_set_vsz_ipw_translucency(30);
    CP_set_vsz_animation_accuracy(1);
    CB::SimulationOptionsBuilder* b = Make();
    // The values follow the member order of SimulationOptionsSeen. The getters turn numbers into
    // bools: the 0 set for saving as a part file reads false, while 48 for the tool holder reads
    // true here and is still 48 in the record below. With no display settings on the model, the
    // history of 500 and the increments 5.0 and 3.0 come from the defaults too.
    const SimulationOptionsSeen expected{41,  42,  500,  true, 44,   45,   46,   1,    55,   30,   false, true,
                                         true, 5.0, 3.0, true, 0.5, 0.05, 0.02, true, true, true, false};
    EXPECT_EQ(SimulationOptionsOf(b), expected);

    const Sim::SIM_sim_opt_data_t* r = b->GetSimOptData();
    ASSERT_NE(r, nullptr);
    // The record keeps the defaults' own values.
    EXPECT_EQ(r->checkHolder, 48);
    EXPECT_EQ(r->cacheNcProgram, 53);
    EXPECT_EQ(r->animateByTime, 50);
    EXPECT_EQ(r->interpretContactContour, 0);
    EXPECT_EQ(r->collision.defaultClearance, 1.25);
    EXPECT_EQ(r->alwaysOn, 1);
    EXPECT_EQ(r->driverType, 1);
    EXPECT_EQ(r->dialogType, 0);
    EXPECT_EQ(b->GetSimKimMain(), model);
    EXPECT_EQ(mtest::JournalName(b), "CAM.SimulationOptionsBuilder");
}

TEST_F(SimulationOptionsTest, CollisionClearanceComesFromItsDefaultForEveryBuilder)
{
    // The clearance is not part of what one builder hands to the next: after a builder made with
    // 2.5 is destroyed, the next one takes the 4.0 that is the default by then.
    HOST_set_CCD_isv_collision_clearance(2.5);
    Make()->cascade_destroy();
    HOST_set_CCD_isv_collision_clearance(4.0);
    CB::SimulationOptionsBuilder* b = Make();
    EXPECT_EQ(b->GetSimOptData()->collision.defaultClearance, 4.0);
    EXPECT_EQ(b->GetSimOptData()->alwaysOn, 1);
}

TEST_F(SimulationOptionsTest, LaterBuilderTakesTheSavedSetOfTheLastOneDestroyed)
{
    CB::SimulationOptionsBuilder* first = Make();
    // No commit is made here: destruction alone moves the values given to the setters into the
    // saved set.
    SetEverySimulationOption(first);
    SimulationOptionsSeen expected = SimulationOptionsOf(first);
    first->cascade_destroy();

    // The saved set wins over the defaults; history buffer and increments still come from the display settings.
    HOST_set_CCD_isv_activate_proc_display(91);
    // With the saved set in place, this default and the one before it must not show: the second
    // builder keeps 7 for the display and 0.375 for the gouge tolerance, not 91 and 0.9.
    HOST_set_CCD_isv_gouge_tolerance(0.9);
    GiveDisplay(12, 1.5, 2.5, 0.25, 0.01);
    CB::SimulationOptionsBuilder* second = Make();
    expected.historyBuffer = 12, expected.maxLengthIncr = 1.5, expected.maxAngularIncr = 2.5;
    expected.minSimulationTime = 0.25, expected.chordalTolerance = 0.01;
    expected.displayByTime = false; // option 4 of the display settings
    EXPECT_EQ(SimulationOptionsOf(second), expected);
}

TEST_F(SimulationOptionsTest, LaterBuilderWithoutDisplaySettingsTakesTheFiveAnimationValuesFromTheDefaults)
{
    CB::SimulationOptionsBuilder* first = Make();
    SetEverySimulationOption(first);
    first->cascade_destroy();
    // The model has no display settings here, so these five go back to the defaults instead of to
    // the saved set: the history reads 500, not the 77 that the first builder held.
    CB::SimulationOptionsBuilder* second = Make();
    EXPECT_EQ(second->GetHistoryBuffer(), 500);
    EXPECT_EQ(second->GetMaxLengthIncr(), 5.0);
    EXPECT_EQ(second->GetMaxAngularIncr(), 3.0);
    EXPECT_EQ(second->GetMinSimulationTime(), 0.5);
    EXPECT_EQ(second->GetChordalTolerance(), 0.05);
    EXPECT_EQ(second->GetGougeTolerance(), 0.375); // of the saved set
}

TEST_F(SimulationOptionsTest, SecondBuilderMadeWhileTheFirstLivesStartsFromTheDefaults)
{
    CB::SimulationOptionsBuilder* first = Make();
    SetEverySimulationOption(first);
    // The saved set is written at destruction and the first builder still lives, so the second
    // falls back to the defaults. displayByTime is the exception: it reads false, where a first
    // builder reads true from the default's 50, because later builders start that option from the
    // record's 0.
    CB::SimulationOptionsBuilder* second = Make();
    SimulationOptionsSeen fromDefaults{41,  42,  500,   true, 44,   45,   46,   1,    55,   0,    true, true,
                                       true, 5.0, 3.0, false, 0.5, 0.05, 0.02, true, true, true, false};
    EXPECT_EQ(SimulationOptionsOf(second), fromDefaults);
    EXPECT_EQ(second->GetSimOptData()->stopOnHistoryBuffer, 43);
    EXPECT_EQ(second->GetSimOptData()->gougeTolerance, 0.02);
}

TEST_F(SimulationOptionsTest, DisplaySettingsGiveTheAnimationValuesThatAreSet)
{
    // A value not taken keeps the record's: the defaults for the first builder, the record's initial 0 later.
    struct Case {
        int history;
        double value; // length, angle, time and chordal alike
        int historyTaken;
        double valuesTaken[4]; // length, angle, time, chordal
    };
    // The order counts, since the first case alone meets the defaults. There -1 and 0.0 are not
    // taken, which gives 500 and 5.0, 3.0, 0.5, 0.05. In the second, -1.0 is not taken either but
    // leaves the record's 0; the history of 0 gives 0 whether taken or left. In the third, 3 and
    // 0.5 are positive and are taken.
    for (const Case& c : {Case{-1, 0.0, 500, {5.0, 3.0, 0.5, 0.05}}, Case{0, -1.0, 0, {0.0, 0.0, 0.0, 0.0}},
                          Case{3, 0.5, 3, {0.5, 0.5, 0.5, 0.5}}}) {
        SCOPED_TRACE(c.history);
        GiveDisplay(c.history, c.value, c.value, c.value, c.value);
        CB::SimulationOptionsBuilder* b = Make();
        EXPECT_EQ(b->GetHistoryBuffer(), c.historyTaken);
        EXPECT_EQ(b->GetMaxLengthIncr(), c.valuesTaken[0]);
        EXPECT_EQ(b->GetMaxAngularIncr(), c.valuesTaken[1]);
        EXPECT_EQ(b->GetMinSimulationTime(), c.valuesTaken[2]);
        EXPECT_EQ(b->GetChordalTolerance(), c.valuesTaken[3]);
        b->cascade_destroy();
    }
}

TEST_F(SimulationOptionsTest, AnimateByTimeFollowsTheVisualization)
{
    HOST_set_CCD_isv_display_by_time(1);
    struct Case {
        bool display;
        bool option4;
        int visualization;
        // Record and getter are checked apart because they can differ: in the last case
        // visualization 0 leaves the record at 0 while the getter gives true.
        int record;
        bool attribute;
    };
    // In order: the first builder reads the default; later ones start from the record's 0.
    for (const Case& c : {Case{false, false, 1, 1, true}, Case{true, false, 1, 0, false}, Case{true, true, 2, 1, true},
                          Case{true, true, 0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.display << c.option4 << c.visualization);
        // The settings of the case before are still on the model, so they are taken off first. The
        // new ones carry a history of -1 and zeros, which leaves option 4 as the one thing they
        // say.
        SIM_KIM_set_display(model, nullptr);
        if (c.display)
            GiveDisplay(-1, 0, 0, 0, 0, c.option4);
        CB::SimulationOptionsBuilder* b = Make(0, c.visualization);
        EXPECT_EQ(b->GetSimOptData()->animateByTime, c.record);
        EXPECT_EQ(b->GetDisplayByTime(), c.attribute);
        b->cascade_destroy();
    }
}

TEST_F(SimulationOptionsTest, DialogTypeThreeSwitchesIpwAnimationByTimeAndCachingOff)
{
    // All three defaults are on and the visualization is 1, so the 0 and the false values below
    // can only come from dialog type 3.
    HOST_set_CCD_isv_activate_proc_ipw(1);
    HOST_set_CCD_isv_display_by_time(1);
    HOST_set_CCD_isv_cache_nc_program(1);
    CB::SimulationOptionsBuilder* b = Make(3, 1);
    EXPECT_EQ(b->GetEnableIpw(), 0);
    EXPECT_FALSE(b->GetDisplayByTime());
    EXPECT_FALSE(b->GetCacheNcProgram());
    EXPECT_EQ(b->GetSimOptData()->dialogType, 3);
    EXPECT_EQ(b->GetSimOptData()->collision.dialogFlag, 0);
}

TEST_F(SimulationOptionsTest, CollisionOptionsHoldTheModelsPairsComponentsAndClasses)
{
    // The classes are 2, 32 and 4 in the order of creation, and the clamp hangs below the table.
    // The component ring has to keep that order, while the class ring comes out ascending as 2, 4,
    // 32.
    SIM_KIM_component* spindle = HOST_add_machine_component(model, "SPINDLE", 2);
    SIM_KIM_component* table = HOST_add_machine_component(model, "TABLE", 32);
    SIM_KIM_component* clamp = HOST_add_machine_component(model, "CLAMP", 4, table);
    HOST_set_kim_value(model, 17);
    SV_KIM_collision_s* collision = SV_KIM_collision_create();
    Sim::SIM_coll_pair_t pair{};
    std::snprintf(pair.firstName, sizeof pair.firstName, "SPINDLE");
    std::snprintf(pair.secondName, sizeof pair.secondName, "TABLE");
    pair.clearance = 3.0;
    collision->add_pair(&pair);
    // The same local struct is changed and added again. The ring checked below shows TABLE and
    // then CLAMP, so add_pair takes a copy, and the struct need not outlive the call.
    std::snprintf(pair.secondName, sizeof pair.secondName, "CLAMP");
    collision->add_pair(&pair);
    SIM_KIM_set_collision(model, collision);

    for (int dialogType : {0, 1}) {
        SCOPED_TRACE(dialogType);
        CB::SimulationOptionsBuilder* b = nullptr;
        const auto lines = f.journal_of([&] { b = Make(dialogType, 1); });
        const Sim::SIM_coll_opt_data_t& c = b->GetSimOptData()->collision;
        std::vector<std::string> seconds;
        for (void* data : SimulationRingData(c.pairs))
            seconds.emplace_back(static_cast<Sim::SIM_coll_pair_t*>(data)->secondName);
        EXPECT_EQ(seconds, (std::vector<std::string>{"TABLE", "CLAMP"}));
        EXPECT_EQ(SimulationRingData(c.components), (std::vector<void*>{spindle, table, clamp}));
        std::vector<int> classes;
        for (void* data : SimulationRingData(c.classes))
            classes.push_back(*static_cast<int*>(data));
        EXPECT_EQ(classes, (std::vector<int>{2, 4, 32}));
        EXPECT_EQ(c.rootComponent, SIM_KIM_ask_machine_root_component(model));
        EXPECT_EQ(c.dialogFlag, dialogType == 1 ? 1 : 0);
        EXPECT_EQ(b->GetSimOptData()->kimValue, 17);
        EXPECT_EQ(mtest::Only(lines, {"SIM_KIM_build"}),
                  (std::vector<std::string>{"SIM_KIM_build_list_of_components(MACHINE, " +
                                                std::string(dialogType == 1 ? "0" : "1") + ")",
                                            "SIM_KIM_build_list_of_classes(MACHINE, 3)"}));
        // The configuration edits the same collision options.
        ASSERT_NE(b->GetCollisionConfigurationBuilder(), nullptr);
        // The address is the same, so an edit through the configuration shows in the record at
        // once, and the configuration depends on the record staying allocated.
        EXPECT_EQ(b->GetCollisionConfigurationBuilder()->GetCollisionOptData(), &c);
        EXPECT_EQ(b->GetCollisionConfigurationBuilder()->GetSimKimMain(), model);
        b->cascade_destroy();
    }
}

TEST_F(SimulationOptionsTest, ModelWithoutMachineModelGivesNoRecordAndNoConfiguration)
{
    // Creation does not fail without a machine model: it gives a builder whose record and
    // configuration are null, and its commit returns without raising. A caller must check
    // GetSimOptData for null before using it.
    HOST_set_kim_machine(model, false);
    const long before = HOST_memory_outstanding();
    CB::SimulationOptionsBuilder* b = Make();
    EXPECT_EQ(b->GetSimOptData(), nullptr);
    EXPECT_EQ(b->GetCollisionConfigurationBuilder(), nullptr);
    EXPECT_EQ(HOST_live_objects(CB::CollisionConfigurationBuilderClassId).size(), 0u);
    EXPECT_EQ(b->commit(), NULL_TAG);
    b->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), before);
    // A tag that names no model is the same.
    b = CB::SimulationOptionsBuilderFactory::Create(0, JA_SIMULATION_OPTIONS_BUILDER_DialogType(0), 1);
    EXPECT_EQ(b->GetSimOptData(), nullptr);
    EXPECT_EQ(b->GetSimKimMain(), nullptr);
}

// ---- commit ----

TEST_F(SimulationOptionsTest, CommitMakesMissingDisplaySettingsAndWritesTheAnimationValues)
{
    CB::SimulationOptionsBuilder* b = Make(0, 1);
    b->SetHistoryBuffer(33), b->SetMaxLengthIncr(1.0), b->SetMaxAngularIncr(2.0);
    b->SetMinSimulationTime(0.3), b->SetChordalTolerance(0.04), b->SetDisplayByTime(true);
    // The commit returns NULL_TAG though it succeeds, so the tag tells nothing about success; a
    // failed validation raises instead.
    const auto lines = f.journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); });
    EXPECT_EQ(mtest::Only(lines, {"SV_KIM"}), (std::vector<std::string>{"SV_KIM_display_create()"}));
    const SV_KIM_display_s* display = SIM_KIM_ask_display(model);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->historyBuffer, 33);
    EXPECT_EQ(display->maxLengthIncr, 1.0);
    EXPECT_EQ(display->maxAngularIncr, 2.0);
    EXPECT_EQ(display->maxTimeIncr, 0.3);
    EXPECT_EQ(display->chordalTolerance, 0.04);
    EXPECT_TRUE(display->ask_option(4));
    // Made once: the next commit writes into them.
    EXPECT_TRUE(mtest::Only(f.journal_of([&] { b->commit(); }), {"SV_KIM"}).empty());
}

// The settings a commit made go with its undo, so that the commit after it (or a copy's) makes them again.
TEST_F(SimulationOptionsTest, AnUndoOfTheCommitTakesBackTheDisplaySettingsItMade)
{
    CB::SimulationOptionsBuilder* b = Make(0, 1);
    b->SetHistoryBuffer(33);
    // The mark is set after SetHistoryBuffer, so the undo takes back the commit's work and leaves
    // 33 in the builder for the second commit to write.
    const UNDO_PYX_mark_t mark = f.mark();
    b->commit();
    ASSERT_NE(SIM_KIM_ask_display(model), nullptr);
    f.undo_to(mark);
    EXPECT_EQ(SIM_KIM_ask_display(model), nullptr);
    const auto lines = f.journal_of([&] { b->commit(); });
    EXPECT_EQ(mtest::Only(lines, {"SV_KIM"}), (std::vector<std::string>{"SV_KIM_display_create()"}));
    ASSERT_NE(SIM_KIM_ask_display(model), nullptr);
    EXPECT_EQ(SIM_KIM_ask_display(model)->historyBuffer, 33);
}

TEST_F(SimulationOptionsTest, CommitByDriverType)
{
    for (int driver : {0, 1}) {
        SCOPED_TRACE(driver);
        // Option 4 starts on and the builder is set to false below, so an option that is still on
        // after the commit shows that driver 0 wrote nothing to it.
        SV_KIM_display_s* display = GiveDisplay(-1, 0, 0, 0, 0, true);
        CB::SimulationOptionsBuilder* b = Make(0, 1);
        b->GetSimOptData()->driverType = driver; // as the control panel changes it
        b->SetStopOnHistoryBuffer(true);
        b->SetDisplayByTime(false);
        b->commit();
        const Sim::SIM_sim_opt_data_t* r = b->GetSimOptData();
        // With driver 0 the record ends at 0 and 1, the opposite of the true and false set above.
        // The order of the drivers counts: the 1 for driver 1 holds after driver 0 has put 0 into
        // the record, whereas a record at the default's 43 would keep 43 when set to true.
        EXPECT_EQ(r->stopOnHistoryBuffer, driver == 0 ? 0 : 1);
        EXPECT_EQ(r->animateByTime, driver == 0 ? 1 : 0);
        EXPECT_EQ(display->ask_option(4), driver == 0); // untouched with driver 0
        b->cascade_destroy();
    }
}

TEST_F(SimulationOptionsTest, CommitWritesEveryOptionAndBoolsSwitchedAsZeroOrOne)
{
    CB::SimulationOptionsBuilder* b = Make(0, 1);
    Sim::SIM_sim_opt_data_t* r = b->GetSimOptData();
    // Switched by a setter: 1 or 0; set as they already read (the defaults' 43 .. 53 are on): as stored.
    r->interpretContactContour = 0;
    b->SetCheckToolHolder(false);
    SetEverySimulationOption(b);
    // A driver other than 0 is needed here, or the commit would override the history stop and the
    // animation by time with values of its own.
    b->GetSimOptData()->driverType = 2;
    // What counts is the state at the commit compared with the record, not the setter calls in
    // between. A stored 43 already reads as on, so true leaves it at 43; interpretContactContour
    // holds 0, so true writes 1.
    b->commit();
    EXPECT_EQ(r->enableDisplay, 7);
    EXPECT_EQ(r->displayStationary, 8);
    EXPECT_EQ(r->historyBuffer, 77);
    EXPECT_EQ(r->stopOnHistoryBuffer, 43);
    EXPECT_EQ(r->enableCollision, 9);
    EXPECT_EQ(r->enableIpw, 10);
    EXPECT_EQ(r->ipwResolution, 3);
    EXPECT_EQ(r->animationAccuracy, 4);
    EXPECT_EQ(r->ipwColor, 111);
    EXPECT_EQ(r->translucency, 60);
    EXPECT_EQ(r->saveAsComponent, 47);
    EXPECT_EQ(r->checkHolder, 48); // switched off and on again before the commit: as it was
    EXPECT_EQ(r->stopOnRapidCut, 49);
    EXPECT_EQ(r->maxLengthIncr, 8.5);
    EXPECT_EQ(r->maxAngularIncr, 9.5);
    EXPECT_EQ(r->animateByTime, 0);
    EXPECT_EQ(r->maxTimeIncr, 0.75);
    EXPECT_EQ(r->chordalTolerance, 0.125);
    EXPECT_EQ(r->gougeTolerance, 0.375);
    EXPECT_EQ(r->collision.stopOnCollision, 51);
    EXPECT_EQ(r->stopOnLimitViolation, 52);
    EXPECT_EQ(r->cacheNcProgram, 53);
    EXPECT_EQ(r->interpretContactContour, 1);

    b->SetSaveAsPartfile(false);
    b->SetStopOnLimitViolation(false);
    b->commit();
    EXPECT_EQ(r->saveAsComponent, 0);
    EXPECT_EQ(r->stopOnLimitViolation, 0);
    // The original 47 does not come back: it was replaced by 0, and switching on from 0 writes 1.
    b->SetSaveAsPartfile(true);
    b->commit();
    EXPECT_EQ(r->saveAsComponent, 1);
}

// Options keep what was stored until a caller changes them: a commit without edits leaves every option of the
// record as it was, and the next builder starts from the values the last one held.
TEST_F(SimulationOptionsTest, ANoEditRoundTripKeepsEveryOption)
{
    // Every option the record holds, as it holds it.
    const auto recordOf = [](const Sim::SIM_sim_opt_data_t& r) {
        char text[512];
        // %a prints a double in hexadecimal without rounding, so equal texts mean equal values.
        // The 18 ints at up to 11 characters, the 5 doubles at up to 24 and the 22 spaces need at
        // most 340 characters, which fit into 512.
        std::snprintf(text, sizeof text, "%d %d %d %d %d %d %d %d %d %d %d %d %d %a %a %d %a %a %a %d %d %d %d",
                      r.enableDisplay, r.displayStationary, r.historyBuffer, r.stopOnHistoryBuffer,
                      r.enableCollision, r.enableIpw, r.ipwResolution, r.animationAccuracy, r.ipwColor,
                      r.translucency, r.saveAsComponent, r.checkHolder, r.stopOnRapidCut, r.maxLengthIncr,
                      r.maxAngularIncr, r.animateByTime, r.maxTimeIncr, r.chordalTolerance, r.gougeTolerance,
                      r.collision.stopOnCollision, r.stopOnLimitViolation, r.cacheNcProgram,
                      r.interpretContactContour);
        return std::string(text);
    };
    CB::SimulationOptionsBuilder* first = Make(0, 1);
    Sim::SIM_sim_opt_data_t* r = first->GetSimOptData();
    const std::string made = recordOf(*r);
    const SimulationOptionsSeen seen = SimulationOptionsOf(first);
    // The first commit also makes display settings, from which the second builder below reads its
    // animation values, so the comparison with seen covers that way too.
    first->commit();
    EXPECT_EQ(recordOf(*r), made);
    first->commit();
    EXPECT_EQ(recordOf(*r), made);
    first->cascade_destroy();

    // The saved set: the same values again, 43 as 43.
    CB::SimulationOptionsBuilder* second = Make(0, 1);
    const Sim::SIM_sim_opt_data_t& again = *second->GetSimOptData();
    EXPECT_EQ(again.stopOnHistoryBuffer, 43);
    EXPECT_EQ(again.cacheNcProgram, 53);
    EXPECT_EQ(SimulationOptionsOf(second), seen);
    second->commit();
    const Sim::SIM_sim_opt_data_t* secondRecord = second->GetSimOptData();
    EXPECT_EQ(secondRecord->stopOnHistoryBuffer, 43);
    EXPECT_EQ(secondRecord->saveAsComponent, 47);
    EXPECT_EQ(secondRecord->collision.stopOnCollision, 51);
}

TEST_F(SimulationOptionsTest, CommitRaisesWhatTheHostsValidationFinds)
{
    CB::SimulationOptionsBuilder* b = Make();
    HOST_set_base_validation(b, 3775010);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775010);
}

// ---- destruction and undo ----

TEST_F(SimulationOptionsTest, DestructionDeletesTheConfigurationAndFreesTheRecord)
{
    SIM_KIM_set_collision(model, SV_KIM_collision_create());
    Sim::SIM_coll_pair_t pair{};
    std::snprintf(pair.firstName, sizeof pair.firstName, "A");
    std::snprintf(pair.secondName, sizeof pair.secondName, "B");
    // A pair and a component give the record's rings something to hold, so the memory check covers
    // filled rings. Both are added before the count is taken, as they belong to the model and
    // outlive the builder.
    SIM_KIM_ask_collision(model)->add_pair(&pair);
    HOST_add_machine_component(model, "SPINDLE", 2);
    const long before = HOST_memory_outstanding();
    CB::SimulationOptionsBuilder* b = Make();
    const tag_t configuration = b->GetCollisionConfigurationBuilder()->GetObjectTag();
    EXPECT_GT(HOST_memory_outstanding(), before);
    const auto lines = f.journal_of([&] { b->cascade_destroy(); });
    EXPECT_EQ(mtest::Only(lines, {"UPDATE_delete_objects_immediately"}),
              (std::vector<std::string>{"UPDATE_delete_objects_immediately(" + std::to_string(configuration) + ")"}));
    EXPECT_EQ(TAG_ask_pointer_of_tag(configuration), nullptr);
    EXPECT_EQ(HOST_live_objects(CB::SimulationOptionsBuilderClassId).size(), 0u);
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

TEST_F(SimulationOptionsTest, UndoToAMarkTakesBackEverySetter)
{
    CB::SimulationOptionsBuilder* b = Make();
    const SimulationOptionsSeen before = SimulationOptionsOf(b);
    CB::CollisionConfigurationBuilder* configuration = b->GetCollisionConfigurationBuilder();
    const UNDO_PYX_mark_t mark = f.mark();
    SetEverySimulationOption(b);
    b->SetCollisionConfigurationBuilder(nullptr);
    f.undo_to(mark);
    EXPECT_EQ(SimulationOptionsOf(b), before);
    EXPECT_EQ(b->GetCollisionConfigurationBuilder(), configuration);
}

TEST_F(SimulationOptionsTest, BuilderDestroyedUnderAMarkComesBackWithItsRecord)
{
    CB::SimulationOptionsBuilder* b = Make();
    const tag_t tag = b->GetObjectTag();
    Sim::SIM_sim_opt_data_t* record = b->GetSimOptData();
    const UNDO_PYX_mark_t mark = f.mark();
    // Destroying under a mark must not free the record yet, because an undo can bring the builder
    // back: the address read afterwards is the one from before.
    b->cascade_destroy();
    f.undo_to(mark);
    b = static_cast<CB::SimulationOptionsBuilder*>(TAG_ask_pointer_of_tag(tag));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetSimOptData(), record);
    ASSERT_NE(b->GetCollisionConfigurationBuilder(), nullptr);
    b->SetIpwColor(12);
    b->commit();
    EXPECT_EQ(record->ipwColor, 12);
    b->GetCollisionConfigurationBuilder()->commit();
}

} // namespace
