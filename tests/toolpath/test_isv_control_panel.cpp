// The integrated simulation panel: what it reads when it is made (defaults, the values one panel leaves to the
// next, the journal replay), how it makes its simulation manager (retry with driver 2, destroying itself), IPW
// generation, playback and jumps, the virtual controller, and destruction.
#include "ambrel/customer_defaults.hpp"
#include "corvane/ncmct.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"
#include "fendrel/undo.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_IsvControlPanelBuilder.hpp"
#include "toolpath/CamBuilder_SimDebugBuilder.hpp"
#include "toolpath/CamBuilder_SimulationOptionsBuilder.hpp"
#include "ulmark/journal_state.hpp"
#include "vetrix/kim.hpp"
#include "vetrix/sim_manager.hpp"
#include "vetrix/sim_options.hpp"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Visualization = JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType;

// GoogleTest builds a new fixture for each test, so each test starts with its own part, kinematic
// model, machine and two operations under one program. The HOST_ calls set up the surroundings
// before a panel is made and read back afterwards what the panel did to them.
class IsvControlPanelTest : public ::testing::Test {
protected:
    IsvControlPanelTest()
    {
        // The order matters: the model is looked up after it has been set for the part, and the
        // machine is then set on that model. Make dereferences the pointer, so it has to be in
        // place before the first panel.
        HOST_set_kim_model(f.part(), true);
        model = HOST_kim_model(f.part());
        HOST_set_kim_machine(model, true);
        NCGRP* program = f.program("PROGRAM");
        operations = {f.operation("A", program)->GetObjectTag(), f.operation("B", program)->GetObjectTag()};
    }

    // The count and the array go together: two operations with their tags, or 0 with a null
    // pointer. The driver is a plain int so that tests can pass values without naming an
    // enumerator. The result is null when no manager could be made, so tests that expect that
    // compare it instead of using it.
    CB::IsvControlPanelBuilder* Make(int driver = 1, bool withOperations = true, int dialogType = 0,
                                     const char* filename = nullptr)
    {
        return CB::IsvControlPanelBuilderFactory::Create(
            model->GetObjectTag(), static_cast<Visualization>(driver), withOperations ? 2 : 0,
            withOperations ? operations.data() : nullptr, dialogType, filename);
    }
    // This is the panel's live record, not a snapshot: tests write options through it and the next
    // call on the panel acts on them. It must not be used after the panel has been destroyed.
    static Sim::SIM_sim_opt_data_t* Record(CB::IsvControlPanelBuilder* panel)
    {
        return panel->GetSimOptionsBuilder()->GetSimOptData();
    }
    // Objects of the panel's classes still alive, and managers.
    static size_t PanelObjectsLeft()
    {
        // Four counts in one sum, so 0 proves that no panel, options builder, debug builder or
        // manager is left. Another value does not tell which kind remains.
        return HOST_live_objects(CB::IsvControlPanelBuilderClassId).size() +
               HOST_live_objects(CB::SimulationOptionsBuilderClassId).size() +
               HOST_live_objects(CB::SimDebugBuilderClassId).size() + HOST_live_sim_managers();
    }
    // Lists the driver of each manager in the order of making, including those that turned out not
    // ready. The list grows over the whole test, so a later check sees the earlier tries too.
    static std::vector<int> DriversMade()
    {
        std::vector<int> drivers;
        for (const HOST_SimManagerMade& made : HOST_sim_managers_made())
            drivers.push_back(made.driver);
        return drivers;
    }
    // The strings need not be whole lines: "Sim::SimManager::Step" picks out StepMotion, StepEvent
    // and StepBlock alike. The result keeps the order of the journal, not that of the strings,
    // which is why comparing it with a list also checks the order of calls.
    static std::vector<std::string> Calls(const std::vector<std::string>& lines, std::initializer_list<std::string_view> p)
    {
        return mtest::Only(lines, p);
    }

    mtest::Fixture f;
    SIM_KIM_model* model = nullptr;
    // Tags of A and B in that order. Managers made from operations are expected to receive exactly
    // this list.
    std::vector<unsigned int> operations;
};

TEST_F(IsvControlPanelTest, NoMachineToolInTheSetupIsAnInternalError)
{
    HOST_set_machine_tool_in_setup(false);
    // The lambda drops the result of Make because creation is expected to throw. The object count
    // below then shows that the interrupted creation left nothing alive.
    auto e = mtest::Raised([&] { Make(); });
    EXPECT_EQ(e.Number(), ERROR_INTERNAL_NUMBER);
    EXPECT_EQ(e.Message(), "Unexpected NULL pointer, no CAM session or MCT root.");
    EXPECT_EQ(PanelObjectsLeft(), 0u);
}

TEST_F(IsvControlPanelTest, SwitchesComeFromTheDefaultsInAttributeOrder)
{
    // Entry i here sets the default that entry i of switchesOf reads back. The index is the only
    // link between the two lists, so a new switch must go into both at the same position.
    void (*const defaults[])(int) = {
        HOST_set_CCD_isv_status_display_time,          HOST_set_CCD_isv_status_display_tool,
        HOST_set_CCD_isv_status_display_speed,         HOST_set_CCD_isv_status_display_feedrate,
        HOST_set_CCD_isv_status_display_surface_speed, HOST_set_CCD_isv_status_display_max_spindle_speed,
        HOST_set_CCD_isv_status_display_coolant,       HOST_set_CCD_isv_status_display_cutcom,
        HOST_set_CCD_isv_status_display_machine_coordinate, HOST_set_CCD_isv_status_display_nc_program,
        HOST_set_CCD_isv_status_display_show_details,  HOST_set_CCD_isv_show_3d,
    };
    auto switchesOf = [](const CB::IsvControlPanelBuilder* p) {
        return std::vector<bool>{p->GetShowStatusTime(),         p->GetShowStatusTool(),
                                 p->GetShowStatusSpeed(),        p->GetShowStatusFeedRate(),
                                 p->GetShowStatusSurfaceSpeed(), p->GetShowStatusMaxSpindleSpeed(),
                                 p->GetShowStatusCoolant(),      p->GetShowStatusCutcom(),
                                 p->GetShowMachineCoordinatesGroup(), p->GetShowNcProgramGroup(),
                                 p->GetShowDetailsGroup(),       p->GetShowIpw()};
    };
    // Each default alone on, then each alone off: a switch read from a neighbour's default shows.
    for (const bool alone : {true, false})
        for (size_t i = 0; i < std::size(defaults); ++i) {
            std::vector<bool> expected;
            for (size_t j = 0; j < std::size(defaults); ++j) {
                // With alone true this is on at i and off elsewhere; with alone false it is the
                // reverse. For i = 2 the expected lists begin off, off, on, off and then on, on,
                // off, on. Twelve defaults in two rounds make 24 panels, so a switch carried over
                // from the previous panel would fail as well.
                expected.push_back((j == i) == alone);
                defaults[j](expected.back() ? 1 : 0);
            }
            CB::IsvControlPanelBuilder* panel = Make();
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(switchesOf(panel), expected) << i;
            panel->cascade_destroy();
        }
}

TEST_F(IsvControlPanelTest, ANewPanelTakesWhatTheLastOneLeft)
{
    HOST_set_CCD_isv_show_toolpath(1);
    HOST_set_CCD_isv_single_step(0);
    HOST_set_CCD_isv_anim_speed(5);
    CB::IsvControlPanelBuilder* first = Make();
    EXPECT_TRUE(first->GetShowToolPath());
    EXPECT_EQ(first->GetSingleStep(), 0);
    EXPECT_EQ(first->GetAnimationSpeed(), 5);
    first->ShowToolPath(false);
    first->UpdateSingleStep(2);
    first->UpdateAnimationSpeed(8);
    first->cascade_destroy();

    // All three defaults now differ from what the first panel left (false, 2 and 8), so the values
    // of the second panel can come from nowhere but the first.
    HOST_set_CCD_isv_show_toolpath(1);
    HOST_set_CCD_isv_single_step(1);
    HOST_set_CCD_isv_anim_speed(3);
    CB::IsvControlPanelBuilder* second = Make();
    EXPECT_FALSE(second->GetShowToolPath());
    EXPECT_EQ(second->GetSingleStep(), 2);
    EXPECT_EQ(second->GetAnimationSpeed(), 8);
    // The carried step mode has to reach the new manager too, not just the panel's own attribute.
    EXPECT_EQ(second->GetSimManager()->GetSingleStepMode(), 2);

    // A speed of 0 is not kept: the default is read again.
    second->UpdateAnimationSpeed(0);
    second->cascade_destroy();
    CB::IsvControlPanelBuilder* third = Make();
    // The 3 is the default set before the second panel was made; neither the 0 nor the earlier 8
    // survives.
    EXPECT_EQ(third->GetAnimationSpeed(), 3);
    // Unlike a speed of 0, a tool path switch left at false counts as a kept value and wins over
    // the default, which is still 1.
    EXPECT_FALSE(third->GetShowToolPath());
}

TEST_F(IsvControlPanelTest, JournalReplaySwitchesTheFourStopOptionsOff)
{
    // The stops go off in the rows that replay without recording or pausing, that redo a journal,
    // or that print without autotest. Recording or a pause cancels the effect of replaying,
    // autotest cancels that of printing, and autotest by itself changes nothing.
    const struct {
        bool recording, replaying, paused, redoing, printing, autotest, stopsOff;
    } cases[] = {
        {false, false, false, false, false, false, false}, {false, true, false, false, false, false, true},
        {true, true, false, false, false, false, false},   {false, true, true, false, false, false, false},
        {false, false, false, true, false, false, true},   {false, false, false, false, true, false, true},
        {false, false, false, false, true, true, false},   {false, false, false, false, false, true, false},
    };
    // All four defaults are on, so a 0 in the record must come from the journal state and not from
    // a default.
    HOST_set_CCD_isv_stop_on_his_buffer(1);
    HOST_set_CCD_vis_ipw_stop_on_rapid(1);
    HOST_set_CCD_isv_stop_on_collision(1);
    HOST_set_CCD_isv_stop_on_limit_violation(1);
    for (const auto& c : cases) {
        HOST_set_journal_state(c.recording, c.replaying, c.paused);
        HOST_set_redoing_journal(c.redoing);
        HOST_set_journal_printing(c.printing);
        HOST_set_autotest(c.autotest);
        CB::IsvControlPanelBuilder* panel = Make();
        Sim::SIM_sim_opt_data_t* r = Record(panel);
        const std::vector<int> stops = {r->stopOnHistoryBuffer, r->stopOnRapidCut, r->collision.stopOnCollision,
                                        r->stopOnLimitViolation};
        const std::vector<int> expected = c.stopsOff ? std::vector<int>{0, 0, 0, 0} : std::vector<int>{1, 1, 1, 1};
        EXPECT_EQ(stops, expected) << c.replaying << c.redoing << c.printing << c.autotest;

        // The player's record too, when the options are applied.
        r->stopOnRapidCut = r->stopOnLimitViolation = 1;
        // Two stops were just set to 1 again by hand, so if they are 0 after this call, applying
        // the options cleared them and not the making of the panel. The options reach the player
        // once in each case, whether or not the stops are cleared.
        EXPECT_EQ(Calls(f.journal_of([&] { panel->ApplySimulationOptions(); }), {"Sim::SimVcr::ApplyOptions"}).size(), 1u);
        EXPECT_EQ(r->stopOnRapidCut == 0 && r->stopOnLimitViolation == 0, c.stopsOff);
        panel->cascade_destroy();
    }
}

TEST_F(IsvControlPanelTest, AManagerNotReadyIsMadeOnceMoreWithDriverTwo)
{
    // Each entry scripts one manager, in the order they are made: the first try fails and the
    // second succeeds.
    HOST_script_sim_managers({{.ready = false}, {.ready = true}});
    CB::IsvControlPanelBuilder* panel = Make(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(DriversMade(), (std::vector<int>{1, 2}));
    // Two managers were made but one is alive, so the one that was not ready has been deleted.
    EXPECT_EQ(HOST_live_sim_managers(), 1);
    EXPECT_EQ(panel->GetDriverType(), 2);
    // The retry changes the driver in two places, the panel and its options record, and they must
    // agree afterwards.
    EXPECT_EQ(Record(panel)->driverType, 2);
    EXPECT_EQ(HOST_sim_managers_made()[1].operations, (std::vector<tag_t>{operations[0], operations[1]}));
    // The second manager is given the panel's own record by pointer, so later changes to the
    // options are seen by both.
    EXPECT_EQ(HOST_sim_managers_made()[1].options, Record(panel));
    EXPECT_EQ(Record(panel)->hasOperations, 1);
}

TEST_F(IsvControlPanelTest, AFileMakesTheManagerAndTheOperationsDecideTheRetry)
{
    HOST_script_sim_managers({{.ready = false}, {.ready = true}});
    CB::IsvControlPanelBuilder* panel = Make(1, true, 0, "part.ptp");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(HOST_sim_managers_made().size(), 2u);
    for (const HOST_SimManagerMade& made : HOST_sim_managers_made()) {
        EXPECT_EQ(made.filename, "part.ptp");
        // With a file name the manager is made from the file and gets no operations, although the
        // panel was given two. They still count when it comes to trying again.
        EXPECT_TRUE(made.operations.empty());
    }
    EXPECT_EQ(DriversMade(), (std::vector<int>{1, 2}));

    // Without operations there is no retry.
    HOST_script_sim_managers({{.ready = false}});
    EXPECT_EQ(Make(1, false, 0, "part.ptp"), nullptr);
    // The list of managers made is cumulative: two from the first panel and one from this one,
    // hence a single try.
    EXPECT_EQ(HOST_sim_managers_made().size(), 3u);
}

TEST_F(IsvControlPanelTest, NoManagerAtAllLeavesNothingOfThePanel)
{
    // Driver 2 without operations: one try.
    HOST_script_sim_managers({{.ready = false}});
    // A null result means that the panel destroyed itself during creation, so there is no object
    // for the caller to clean up.
    EXPECT_EQ(Make(2, false), nullptr);
    EXPECT_EQ(PanelObjectsLeft(), 0u);
    // With operations, both tries fail.
    HOST_script_sim_managers({{.ready = false}, {.ready = false}});
    EXPECT_EQ(Make(1, true), nullptr);
    // The leading 2 is the single try of the first panel; 1 and 2 are the first try and the retry
    // of the second.
    EXPECT_EQ(DriversMade(), (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(PanelObjectsLeft(), 0u);
}

TEST_F(IsvControlPanelTest, ALaterManagerThatCannotBeMadeDestroysThePanel)
{
    CB::IsvControlPanelBuilder* panel = Make(1);
    // The tag is saved first because the pointer dangles once the failed call has destroyed the
    // panel. Looking up the tag is the way to ask whether the object still exists.
    const tag_t tag = panel->GetObjectTag();
    // Scripted after Make, so that the panel starts with a ready manager and the failure hits the
    // later call.
    HOST_script_sim_managers({{.ready = false}, {.ready = false}});
    panel->CreateSimManager(static_cast<Sim::SimManager::DriverType>(1));
    EXPECT_EQ(TAG_ask_pointer_of_tag(tag), nullptr);
    EXPECT_EQ(PanelObjectsLeft(), 0u);

    // Under an undo mark too the panel goes; the undo gives it back with the manager it had.
    CB::IsvControlPanelBuilder* again = Make(1);
    const tag_t againTag = again->GetObjectTag();
    Sim::SimManager* manager = again->GetSimManager();
    UNDO_PYX_mark_t mark = f.mark("panel");
    HOST_script_sim_managers({{.ready = false}, {.ready = false}});
    again->CreateSimManager(static_cast<Sim::SimManager::DriverType>(1));
    EXPECT_EQ(TAG_ask_pointer_of_tag(againTag), nullptr);
    f.undo_to(mark);
    auto* revived = static_cast<CB::IsvControlPanelBuilder*>(TAG_ask_pointer_of_tag(againTag));
    ASSERT_NE(revived, nullptr);
    // The same pointer comes back, so the old manager had to stay alive while the undo mark could
    // still bring the panel back.
    EXPECT_EQ(revived->GetSimManager(), manager);
    EXPECT_EQ(HOST_live_sim_managers(), 1);
}

// What the panel owns stays while an undo can bring the destroyed panel back, and goes once none can.
TEST_F(IsvControlPanelTest, DestroyUndoneGivesThePanelBackWhole)
{
    CB::IsvControlPanelBuilder* panel = Make(1);
    const tag_t tag = panel->GetObjectTag();
    Sim::SimManager* manager = panel->GetSimManager();
    ASSERT_NE(manager, nullptr);
    // The name is taken while the manager is certainly alive. It is compared with the journal line
    // after the undo to show that the same manager does the playing.
    const std::string name = manager->Name();
    UNDO_PYX_mark_t mark = f.mark("panel");
    panel->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(tag), nullptr);
    f.undo_to(mark);

    auto* revived = static_cast<CB::IsvControlPanelBuilder*>(TAG_ask_pointer_of_tag(tag));
    ASSERT_NE(revived, nullptr);
    ASSERT_EQ(revived->GetSimManager(), manager);
    ASSERT_NE(revived->GetSimOptionsBuilder(), nullptr);
    // The manager holds a pointer to the options record, so the revived panel must have the very
    // same record, not an equal one at another address.
    EXPECT_EQ(manager->GetOptions(), Record(revived));
    EXPECT_EQ(Calls(f.journal_of([&] { revived->Play(SV_STEP_FORWARD); }), {"Sim::SimManager::Play"}),
              std::vector<std::string>{"Sim::SimManager::Play(" + name + ", 1)"});
    revived->UpdateAnimationSpeed(7);
    EXPECT_EQ(manager->GetAnimationSpeed(), 7);

    // Destroyed again with no mark left to undo it: the manager goes with the panel.
    UNDO_PYX_delete_to_mark(mark, nullptr);
    revived->cascade_destroy();
    EXPECT_EQ(PanelObjectsLeft(), 0u);
}

TEST_F(IsvControlPanelTest, AReadyManagerGetsTheStepModeAndNoTicker)
{
    HOST_set_CCD_isv_single_step(1);
    CB::IsvControlPanelBuilder* panel = Make(1);
    Sim::SimManager* manager = panel->GetSimManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetSingleStepMode(), 1);
    // Both checks are needed: a null factory alone could also mean that none was ever set, whereas
    // this one shows that the panel set it to null on purpose.
    EXPECT_TRUE(manager->GetVcr()->TickerFactorySet());
    EXPECT_EQ(manager->GetVcr()->GetTickerFactory(), nullptr);

    // A manager made again replaces the first, which goes.
    panel->CreateSimManager(static_cast<Sim::SimManager::DriverType>(1));
    EXPECT_NE(panel->GetSimManager(), nullptr);
    EXPECT_EQ(HOST_live_sim_managers(), 1);
}

TEST_F(IsvControlPanelTest, DriverZeroSwitchesStopOnHistoryBufferOff)
{
    HOST_set_CCD_isv_stop_on_his_buffer(1);
    CB::IsvControlPanelBuilder* panel = Make(0);
    // The default is on, so the 0 comes from driver 0. The second panel, made with driver 1 under
    // the same default, keeps the option on.
    EXPECT_EQ(Record(panel)->stopOnHistoryBuffer, 0);
    EXPECT_EQ(panel->GetDriverType(), 0);
    CB::IsvControlPanelBuilder* other = Make(1);
    EXPECT_NE(Record(other)->stopOnHistoryBuffer, 0);
}

TEST_F(IsvControlPanelTest, GeneratingTheIpwSwitchesTheOptionOnAndTakesTheResolution)
{
    // Options 1 and 2 have their own pair of resolution and smallest box, 3 gives -1 for both, and
    // values outside 1 to 3 fall back to 1.0 and 0.1, as 0 and 7 show.
    const struct {
        int resolution;
        double expectedResolution, expectedBox;
    } cases[] = {{1, 0.5, 0.05}, {2, 0.25, 0.02}, {3, -1, -1}, {0, 1.0, 0.1}, {7, 1.0, 0.1}};
    for (const auto& c : cases) {
        CB::IsvControlPanelBuilder* panel = Make();
        Sim::SIM_sim_opt_data_t* r = Record(panel);
        // Switched off first, so that the 1 found afterwards shows that generating turned it on.
        // The record and the options builder both have to report it.
        r->enableIpw = 0;
        r->ipwResolution = c.resolution;
        r->animationAccuracy = 1, r->ipwColor = 12, r->translucency = 30, r->saveAsComponent = 0, r->checkHolder = 2;
        EXPECT_EQ(panel->GenerateIpw(), 0);
        EXPECT_EQ(r->enableIpw, 1);
        EXPECT_EQ(panel->GetSimOptionsBuilder()->GetEnableIpw(), 1);
        Sim::IpwCore* core = panel->GetSimManager()->GetVcr()->GetIpwCore();
        EXPECT_EQ(core->Resolution(), c.expectedResolution) << c.resolution;
        EXPECT_EQ(core->MinBoxSize(), c.expectedBox) << c.resolution;
        EXPECT_TRUE(core->Quality());
        EXPECT_EQ(core->Color(), 12);
        EXPECT_EQ(core->Translucency(), 30);
        EXPECT_FALSE(core->SaveAsComponent());
        EXPECT_TRUE(core->CheckHolder()); // any value but 0 is on
        EXPECT_TRUE(core->IsGenerated());
        panel->cascade_destroy();
    }
}

TEST_F(IsvControlPanelTest, IpwStatusMinusThreeSwitchesTheIpwOffEverywhere)
{
    CB::IsvControlPanelBuilder* panel = Make();
    HOST_set_ipw_generation_status(-3);
    EXPECT_EQ(panel->ShowIpw(true), -3);
    EXPECT_FALSE(panel->GetSimManager()->IsIpwOn());
    EXPECT_EQ(Record(panel)->enableIpw, 0);
    EXPECT_EQ(panel->GetSimOptionsBuilder()->GetEnableIpw(), 0);
    // The panel's own switch keeps what the user asked for; the failed generation turns off the
    // manager's state and the option in the record and the builder.
    EXPECT_TRUE(panel->GetShowIpw());
}

TEST_F(IsvControlPanelTest, AnyOtherStatusShowsTheIpwAsTheSwitchSaysAndPlacesTheMachine)
{
    CB::IsvControlPanelBuilder* panel = Make();
    // The scripted 2 shows up twice, as the return value of ShowIpw and in the GenerateIpw line.
    // The display is set after generating, and the machine is placed last.
    HOST_set_ipw_generation_status(2);
    std::vector<std::string> lines = f.journal_of([&] { EXPECT_EQ(panel->ShowIpw(true), 2); });
    EXPECT_EQ(Calls(lines, {"Sim::IpwCore::SetDisplayOnOff", "SIM_KIM_transform_machine", "Sim::SimManager::GenerateIpw"}),
              (std::vector<std::string>{"Sim::SimManager::GenerateIpw(S1, 2)", "Sim::IpwCore::SetDisplayOnOff(S1, 1)",
                                        "SIM_KIM_transform_machine(stationary)"}));
    EXPECT_TRUE(panel->GetSimManager()->GetVcr()->GetIpwCore()->IsShown());

    // Switched off: the generated IPW is hidden and the display updated.
    const int updates = HOST_update_count();
    // Hiding generates nothing, so there is no status to pass on and the result is 0.
    EXPECT_EQ(panel->ShowIpw(false), 0);
    EXPECT_FALSE(panel->GetSimManager()->GetVcr()->GetIpwCore()->IsShown());
    EXPECT_EQ(HOST_update_count(), updates + 1);

    // Generated already and the switch off: the core follows the switch.
    lines = f.journal_of([&] { EXPECT_EQ(panel->GenerateIpw(), 0); });
    EXPECT_EQ(Calls(lines, {"Sim::IpwCore::", "Sim::SimManager::GenerateIpw"}),
              (std::vector<std::string>{"Sim::IpwCore::SetDisplayOnOff(S1, 0)"}));
}

TEST_F(IsvControlPanelTest, PlayingGeneratesAMissingIpwFirstAndSetsTheQualityAgain)
{
    const char* const generate = "Sim::SimManager::GenerateIpw";
    const char* const quality = "Sim::IpwCore::SetQuality";
    CB::IsvControlPanelBuilder* panel = Make();
    Record(panel)->enableIpw = 1;
    Record(panel)->animationAccuracy = 0;
    // Four steps in a fixed order: the quality is set for the generation, the IPW is generated,
    // the manager plays, and the quality is set again from animationAccuracy, here 0.
    EXPECT_EQ(Calls(f.journal_of([&] { panel->Play(SV_STEP_FORWARD); }), {generate, quality, "Sim::SimManager::Play"}),
              (std::vector<std::string>{"Sim::IpwCore::SetQuality(S1, 0)", "Sim::SimManager::GenerateIpw(S1, 0)",
                                        "Sim::SimManager::Play(S1, 1)", "Sim::IpwCore::SetQuality(S1, 0)"}));
    // Generated: played at once.
    Record(panel)->animationAccuracy = 1;
    // The IPW now exists, so no generation comes first. The journal writes a step backward as 0
    // and a step forward as 1, and the quality follows the accuracy changed to 1.
    EXPECT_EQ(Calls(f.journal_of([&] { panel->StepNextOperation(SV_STEP_BACKWARD); }), {generate, quality, "Sim::SimManager::"}),
              (std::vector<std::string>{"Sim::SimManager::StepNextOperation(S1, 0)", "Sim::IpwCore::SetQuality(S1, 1)"}));
    EXPECT_EQ(Calls(f.journal_of([&] { panel->PlayToTime(2.5); }), {quality, "Sim::SimManager::"}),
              (std::vector<std::string>{"Sim::SimManager::PlayToTime(S1, 2.5)", "Sim::IpwCore::SetQuality(S1, 1)"}));

    // Dialog type 3 and an IPW option off generate nothing.
    CB::IsvControlPanelBuilder* dialogThree = Make(1, true, 3);
    Record(dialogThree)->enableIpw = 1;
    EXPECT_TRUE(Calls(f.journal_of([&] { dialogThree->SingleStep(SV_STEP_FORWARD); }), {generate}).empty());
    CB::IsvControlPanelBuilder* ipwOff = Make();
    Record(ipwOff)->enableIpw = 0;
    EXPECT_TRUE(Calls(f.journal_of([&] { ipwOff->Play(SV_STEP_FORWARD); }), {generate}).empty());
}

TEST_F(IsvControlPanelTest, SingleStepUsesTheManagersModeAndJumpsNeedATime)
{
    CB::IsvControlPanelBuilder* panel = Make();
    // With the option off, stepping does not generate an IPW first.
    Record(panel)->enableIpw = 0;
    // Mode 0 steps by motion and 1 by event; other values step by block, as both 2 and -4 show.
    const struct {
        int mode;
        const char* line;
    } steps[] = {{0, "Sim::SimManager::StepMotion(S1, 1)"}, {1, "Sim::SimManager::StepEvent(S1, 1)"},
                 {2, "Sim::SimManager::StepBlock(S1, 1)"}, {-4, "Sim::SimManager::StepBlock(S1, 1)"}};
    for (const auto& s : steps) {
        panel->UpdateSingleStep(s.mode);
        EXPECT_EQ(Calls(f.journal_of([&] { panel->SingleStep(SV_STEP_FORWARD); }), {"Sim::SimManager::Step"}),
                  std::vector<std::string>{s.line});
    }

    HOST_set_details_time(4, 0.0);
    HOST_set_details_time(5, 1.5);
    const char* const jump = "Sim::SimVcr::JumpToTime";
    EXPECT_EQ(Calls(f.journal_of([&] { panel->JumpToDetailsLine(4); }), {jump}),
              std::vector<std::string>{"Sim::SimVcr::JumpToTime(S1, 0)"});
    EXPECT_EQ(Calls(f.journal_of([&] { panel->JumpToDetailsLine(5); }), {jump}),
              std::vector<std::string>{"Sim::SimVcr::JumpToTime(S1, 1.5)"});
    EXPECT_TRUE(Calls(f.journal_of([&] { panel->JumpToDetailsLine(6); }), {jump}).empty());
    // A negative time is handed to the player unchanged; the panel does not clamp it.
    EXPECT_EQ(Calls(f.journal_of([&] { panel->JumpToTime(-2); }), {jump}),
              std::vector<std::string>{"Sim::SimVcr::JumpToTime(S1, -2)"});
}

TEST_F(IsvControlPanelTest, DisplaysPassTheirValueOnAndOnlyStoreWithoutAManager)
{
    CB::IsvControlPanelBuilder* panel = Make();
    Sim::SimManager* manager = panel->GetSimManager();
    EXPECT_EQ(Calls(f.journal_of([&] { panel->ShowToolPath(true); }), {"Sim::SimManager::"}),
              (std::vector<std::string>{"Sim::SimManager::SetToolpathOnOff(S1, 1)", "Sim::SimManager::DisplayToolpath(S1, 1)"}));
    panel->UpdateAnimationSpeed(7);
    EXPECT_EQ(manager->GetAnimationSpeed(), 7);
    EXPECT_TRUE(manager->IsToolpathOn());

    // From here on the panel lives without a manager. The calls below must neither crash nor reach
    // the simulation, the machine or an update, while the values they set are still stored.
    panel->DeleteSimManager();
    EXPECT_EQ(panel->GetSimManager(), nullptr);
    EXPECT_EQ(HOST_live_sim_managers(), 0);
    const std::vector<std::string> lines = f.journal_of([&] {
        panel->Play(SV_STEP_FORWARD), panel->SingleStep(SV_STEP_FORWARD), panel->StepNextOperation(SV_STEP_FORWARD);
        panel->PlayToTime(1), panel->JumpToTime(1), panel->JumpToDetailsLine(1);
        panel->ShowToolPath(false), panel->UpdateSingleStep(2), panel->UpdateAnimationSpeed(4);
        EXPECT_EQ(panel->ShowIpw(true), 0);
        EXPECT_EQ(panel->GenerateIpw(), 0);
        panel->ApplySimulationOptions(), panel->NcReset(), panel->NcPartReset(), panel->NcFastReset();
        EXPECT_FALSE(panel->IsZORVMode());
    });
    EXPECT_TRUE(Calls(lines, {"Sim::", "SIM_KIM", "UPDATE_do_update"}).empty());
    EXPECT_FALSE(panel->GetShowToolPath());
    EXPECT_EQ(panel->GetSingleStep(), 2);
    EXPECT_EQ(panel->GetAnimationSpeed(), 4);
    EXPECT_TRUE(panel->GetShowIpw());
}

TEST_F(IsvControlPanelTest, TheVirtualController)
{
    // The mode needs all three together: controller emulation, a controller, and that controller
    // being active. Each later row takes one of them away.
    const struct {
        HOST_SimManagerScript script;
        bool zorv;
    } cases[] = {
        {{.controllerEmulation = true, .controller = true, .controllerActive = true}, true},
        {{.controllerEmulation = true, .controller = true, .controllerActive = false}, false},
        {{.controllerEmulation = true, .controller = false}, false},
        {{.controllerEmulation = false}, false},
    };
    for (const auto& c : cases) {
        HOST_script_sim_managers({c.script});
        CB::IsvControlPanelBuilder* panel = Make();
        EXPECT_EQ(panel->IsZORVMode(), c.zorv);
        panel->cascade_destroy();
    }

    HOST_script_sim_managers({{.controllerEmulation = true, .controllerActive = true}});
    CB::IsvControlPanelBuilder* panel = Make();
    Record(panel)->enableIpw = 1;
    // The manager is called S5 because the four cases above made S1 to S4. The part is reset
    // first, then the missing IPW is generated, and the tool is activated last.
    EXPECT_EQ(Calls(f.journal_of([&] { panel->NcPartReset(); }),
                    {"Sim::SimVcr::ResetPart", "Sim::SimManager::GenerateIpw", "Sim::CseManager::"}),
              (std::vector<std::string>{"Sim::SimVcr::ResetPart(S5)", "Sim::SimManager::GenerateIpw(S5, 0)",
                                        "Sim::CseManager::ZorvActivateToolAfterPartReset(S5)"}));
    // Generated now: only reset and reactivated.
    EXPECT_EQ(Calls(f.journal_of([&] { panel->NcPartReset(); }), {"Sim::SimManager::GenerateIpw"}).size(), 0u);
    EXPECT_EQ(Calls(f.journal_of([&] { panel->NcReset(); }), {"Sim::CseVcr::"}),
              std::vector<std::string>{"Sim::CseVcr::NCReset(S5)"});

    // A fast reset regenerates only with the IPW shown and its option on.
    panel->GetSimManager()->GetVcr()->GetIpwCore()->HOST_set_generated(false);
    // The plain setter changes the switch without generating or showing anything, so the journal
    // below holds the effects of the reset alone.
    panel->SetShowIpw(false);
    EXPECT_EQ(Calls(f.journal_of([&] { panel->NcFastReset(); }), {"Sim::CseManager::", "Sim::SimManager::GenerateIpw"}),
              std::vector<std::string>{"Sim::CseManager::FastReset(S5)"});
    panel->SetShowIpw(true);
    EXPECT_EQ(Calls(f.journal_of([&] { panel->NcFastReset(); }), {"Sim::CseManager::", "Sim::SimManager::GenerateIpw"}),
              (std::vector<std::string>{"Sim::CseManager::FastReset(S5)", "Sim::SimManager::GenerateIpw(S5, 0)"}));
}

TEST_F(IsvControlPanelTest, DestroyingDeletesManagerAndOptionsAtOnce)
{
    CB::IsvControlPanelBuilder* panel = Make();
    panel->ShowToolPath(false);
    panel->UpdateSingleStep(3);
    panel->UpdateAnimationSpeed(6);
    EXPECT_EQ(mtest::JournalName(panel), "SIM.IsvControlPanelBuilder");
    EXPECT_EQ(panel->commit(), NULL_TAG);
    EXPECT_EQ(panel->validate_nothrow(), 0);
    // The tag is read before the destruction, because afterwards the builder can no longer be
    // reached through the panel.
    const tag_t options = panel->GetSimOptionsBuilder()->GetObjectTag();
    HOST_journal_enable(true);
    panel->cascade_destroy();
    EXPECT_EQ(HOST_live_sim_managers(), 0);
    EXPECT_EQ(TAG_ask_pointer_of_tag(options), nullptr);
    EXPECT_EQ(PanelObjectsLeft(), 0u);
    // No update has run, so the manager and options went during cascade_destroy itself. There is
    // no undo mark here that would keep them.
    EXPECT_EQ(HOST_update_count(), 0);

    HOST_set_CCD_isv_show_toolpath(1);
    CB::IsvControlPanelBuilder* next = Make();
    EXPECT_FALSE(next->GetShowToolPath());
    EXPECT_EQ(next->GetSingleStep(), 3);
    EXPECT_EQ(next->GetAnimationSpeed(), 6);
}

TEST_F(IsvControlPanelTest, UndoToAMarkTakesBackEveryPlainSetter)
{
    CB::IsvControlPanelBuilder* panel = Make();
    // Every attribute is compared with this snapshot, so one the setters below do not touch is
    // checked as well.
    const std::vector<HOST_Attribute> before = HOST_attributes(panel);
    UNDO_PYX_mark_t mark = f.mark("panel");
    // Each switch is set to its opposite instead of a fixed value, so there is a real change to
    // undo whatever the defaults are.
    panel->SetShowStatusTime(!panel->GetShowStatusTime());
    panel->SetShowStatusTool(!panel->GetShowStatusTool());
    panel->SetShowStatusSpeed(!panel->GetShowStatusSpeed());
    panel->SetShowStatusFeedRate(!panel->GetShowStatusFeedRate());
    panel->SetShowStatusSurfaceSpeed(!panel->GetShowStatusSurfaceSpeed());
    panel->SetShowStatusMaxSpindleSpeed(!panel->GetShowStatusMaxSpindleSpeed());
    panel->SetShowStatusCoolant(!panel->GetShowStatusCoolant());
    panel->SetShowStatusCutcom(!panel->GetShowStatusCutcom());
    panel->SetShowMachineCoordinatesGroup(!panel->GetShowMachineCoordinatesGroup());
    panel->SetShowNcProgramGroup(!panel->GetShowNcProgramGroup());
    panel->SetShowDetailsGroup(!panel->GetShowDetailsGroup());
    panel->SetShowIpw(!panel->GetShowIpw());
    panel->SetShowToolPath(!panel->GetShowToolPath());
    panel->SetSingleStep(9);
    panel->SetAnimationSpeed(11);
    panel->SetFilename("other.ptp");
    panel->SetSimDebugBuilder(nullptr);
    panel->SetDriverType(static_cast<Visualization>(4));
    f.undo_to(mark);
    const std::vector<HOST_Attribute> after = HOST_attributes(panel);
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].value, before[i].value) << before[i].name;
    EXPECT_NE(panel->GetSimDebugBuilder(), nullptr);
}

// The manager is the original's and goes with it: a copy holds none, names none, and makes its own over its own
// options; an undone copy leaves nothing.
TEST_F(IsvControlPanelTest, ACopyHoldsNoManagerOfTheOriginalsAndMakesItsOwn)
{
    CB::IsvControlPanelBuilder* original = Make();
    original->ShowToolPath(true);
    original->UpdateSingleStep(2);
    original->UpdateAnimationSpeed(7);
    // Counted while the original is alive with its manager and builders, so the undone copy must
    // bring the count back to this number and not to 0.
    const size_t left = PanelObjectsLeft();
    UNDO_PYX_mark_t mark = f.mark("copy");
    OM_deep_copy_object(original, nullptr);
    f.undo_to(mark);
    // Without the mark, nothing of the undone copy needs to be kept for later, so the count is
    // final.
    UNDO_PYX_delete_to_mark(mark, nullptr);
    EXPECT_EQ(PanelObjectsLeft(), left);

    auto* copy = static_cast<CB::IsvControlPanelBuilder*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetSimManager(), nullptr);
    char none[32];
    // How a null pointer prints with %p depends on the C library, so the expected text is produced
    // here instead of being written out.
    std::snprintf(none, sizeof none, "%p", static_cast<void*>(nullptr));
    for (const HOST_Attribute& a : HOST_attributes(copy))
        EXPECT_TRUE(a.name != "m_simManager" || a.value == none) << a.value;
    // The manager goes with the original even though the copy is still alive, so the copy must not
    // hold a pointer to it.
    original->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_sim_managers(), 0);

    EXPECT_TRUE(Calls(f.journal_of([&] { copy->Play(SV_STEP_FORWARD); }), {"Sim::"}).empty());
    EXPECT_TRUE(copy->GetShowToolPath());
    EXPECT_EQ(copy->GetSingleStep(), 2);
    EXPECT_EQ(copy->GetAnimationSpeed(), 7);
    // The copy has its own options record and the copied operations, which is all it needs to make
    // a manager after the original has gone.
    copy->CreateSimManager(static_cast<Sim::SimManager::DriverType>(1));
    ASSERT_NE(copy->GetSimManager(), nullptr);
    const HOST_SimManagerMade made = HOST_sim_managers_made().back();
    EXPECT_EQ(made.operations, std::vector<tag_t>(operations.begin(), operations.end()));
    // Compared by address: the new manager must point to the record of the copy, since that of the
    // original was destroyed with it.
    EXPECT_EQ(made.options, Record(copy));
    EXPECT_EQ(copy->GetSimManager()->GetSingleStepMode(), 2);
    EXPECT_EQ(Calls(f.journal_of([&] { copy->Play(SV_STEP_FORWARD); }), {"Sim::SimManager::Play"}).size(), 1u);
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(PanelObjectsLeft(), 0u);
}

} // namespace
