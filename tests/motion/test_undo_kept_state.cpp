// Builders that hold host memory outside their attributes (lists, pools): an undo to a mark gives back what the
// builder held at the mark, whatever was destroyed or made again since. Each case is run twice over a fresh host:
// once straight, once with a mark, a change, an update and an undo to the mark; both must answer alike and commit
// the same journal.
#include "corvane/geomlist.hpp"
#include "corvane/gmc_op.hpp"
#include "corvane/gm_list.hpp"
#include "corvane/operations.hpp"
#include "corvane/subop.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"
#include "feature/CamBuilder_CustomizeBuilder.hpp"
#include "feature/CamBuilder_CustomizeSubops.hpp"
#include "fendrel/undo.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/update.hpp"
#include "motion/CamBuilder_TeachmodeProfileMove.hpp"
#include "support/fixtures.hpp"
#include "toolpath/CamBuilder_IsvControlPanelBuilder.hpp"
#include "vetrix/kim.hpp"
#include "vetrix/sim_manager.hpp"

#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
namespace OM = VORN::OM;

// What one run owns. The fixture sits behind a pointer so that it can be built after HOST_reset
// rather than with the struct, and the builder is named by tag, because a case may destroy it and
// a run must then look it up again after the undo.
struct UndoKeptStateScene {
    std::unique_ptr<mtest::Fixture> f;
    tag_t builder = NULL_TAG;
    // Whatever the case's builder reads from the caller and must outlive it.
    std::vector<CAM_item_id_s> records[3];
    // Each entry points into the vector of the same index and carries its size, so a records
    // vector must not grow or be reassigned once its list is filled in.
    CAM_items_list_s lists[3] = {};
};

// One row of the table. The change is called in the undone run alone; make, answers and commit run
// in both, so a difference in the outcome can come just from the change and its undo.
struct UndoKeptStateCase {
    const char* name;
    // Makes the host's objects and the builder, and fills the builder.
    std::function<void(UndoKeptStateScene&)> make;
    // After the mark: what takes the kept state away.
    std::function<void(UndoKeptStateScene&, OM::Object*)> change;
    // What the builder answers, as text.
    std::function<std::string(OM::Object*)> answers;
    // The commit, or null for a builder that writes nothing.
    std::function<void(OM::Object*)> commit;
};

struct UndoKeptStateOutcome {
    std::string answers;
    std::vector<std::string> journal;
};

// Plays one case and returns what can be compared as plain text. With undone false the block
// around the mark is skipped and the builder is asked as make left it, which gives the expected
// outcome for the other run.
UndoKeptStateOutcome UndoKeptStateRun(const UndoKeptStateCase& c, bool undone)
{
    HOST_reset();
    UndoKeptStateScene scene;
    scene.f = std::make_unique<mtest::Fixture>();
    c.make(scene);
    if (undone) {
        // The mark comes after make, so the undo returns to a filled builder and not to the time
        // before it existed.
        const UNDO_PYX_mark_t mark = scene.f->mark("kept state");
        c.change(scene, TAG_ask_pointer_of_tag(scene.builder));
        // The update runs while the change is in place, so the undo has to reach back across the
        // update too, not just across the change.
        UPDATE_do_update();
        scene.f->undo_to(mark);
    }
    UndoKeptStateOutcome out;
    // Looked up afresh: the pointer handed to the change may belong to an object that has been
    // destroyed since.
    OM::Object* b = TAG_ask_pointer_of_tag(scene.builder);
    // A missing builder becomes an answer of its own. It matches none of the texts the answer
    // functions build, so the comparison fails with a readable message instead of a call through
    // null.
    if (!b) {
        out.answers = "builder gone";
        return out;
    }
    // Asked before the commit, so that nothing the commit does can show in the answers.
    out.answers = c.answers(b);
    if (!c.commit)
        return out;
    int raised = 0;
    // The exception is caught inside the recorded function, so journal_of returns normally and
    // keeps the lines written before the raise. The number is added as a last line afterwards,
    // which makes two commits that stop with different errors compare as different.
    out.journal = mtest::Fixture::journal_of([&] {
        try {
            c.commit(b);
        } catch (const VORN::ERROR::Exception& e) {
            raised = e.Number();
        }
    });
    if (raised)
        out.journal.push_back("raised " + std::to_string(raised));
    return out;
}

// ---- Teach-mode profile move: drive, start-check and stop-check lists, each in a pool of its own.

CB::TeachmodeProfileMove* UndoKeptStateProfile(OM::Object* b) { return dynamic_cast<CB::TeachmodeProfileMove*>(b); }

// Builds the operation, its profile item and a builder over both. The boundary groups are set
// before Create, and with drive type 2 the drive list holds the first of them, 201 and 202, which
// the pool test below relies on.
void UndoKeptStateMakeProfile(UndoKeptStateScene& s, int driveType)
{
    auto* teach = s.f->make_operation<TTMOPR>("TEACH", s.f->group("H"));
    HOST_set_prev_geom(teach, 1, {101, 102});
    TTMOPR_profile* item = TTMOPR_profileFactory::Create(teach);
    item->set_int(3250, driveType);
    item->set_int(3253, 2);
    item->set_int(3257, 2);
    item->set_tag_value(3003, 1); // any tag: the item is present
    HOST_set_bnd_geometry(item, {{201, 202}, {301}, {401, 402}});
    CB::TeachmodeProfileMove* b = CB::TeachmodeProfileMoveFactory::Create(item, teach);
    b->SetRadialSafeClearance(0.5);
    s.builder = b->GetObjectTag();
}

// Writes a list by content and not by address, so a list that came back elsewhere in memory still
// compares equal. The type is followed by a colon and the entities, such as 201 202; an empty list
// ends at the colon and so differs from the "none" of a null one.
std::string UndoKeptStateList(RING_header_s* list)
{
    if (!list)
        return "none";
    std::string text = std::to_string(HOST_gm_list_type(list)) + ":";
    for (tag_t t : HOST_gm_list_entities(list))
        text += " " + std::to_string(t);
    return text;
}

// Puts the validation result beside the three lists. The form that does not throw is used so that
// an error number becomes part of the text and cannot end the run.
std::string UndoKeptStateProfileAnswers(OM::Object* o)
{
    CB::TeachmodeProfileMove* b = UndoKeptStateProfile(o);
    return "drive " + UndoKeptStateList(b->GetDriveGeometryList()) + "; start " +
           UndoKeptStateList(b->GetStartCheckGeometryList()) + "; stop " +
           UndoKeptStateList(b->GetStopCheckGeometryList()) + "; validation " +
           std::to_string(b->validate_nothrow());
}

// Sets the type, then has the builder make its drive list from the item and the operation above
// it, the same pair Create was given. While a mark stands, the replaced list is kept, so each call
// adds one pool: three calls take the count from 3 to 6. The builder's PARAM must be alive, since
// the item is used unchecked.
void UndoKeptStateRemakeDrive(UndoKeptStateScene&, OM::Object* o, int type)
{
    CB::TeachmodeProfileMove* b = UndoKeptStateProfile(o);
    b->SetDriveGeometryType(static_cast<JA_TEACHMODE_PROFILE_MOVE_BUILDER_drive_geometry_types>(type));
    auto* item = dynamic_cast<TTMOPR_profile*>(b->GetParamObject());
    b->InitDriveGeometryList(dynamic_cast<TTMOPR*>(item->ask_parent()), item);
}

// ---- Customization of an operation's dialog: the lists it edits and the pool of what it hands out.

CB::CustomizeBuilder* UndoKeptStateCustomize(OM::Object* b) { return dynamic_cast<CB::CustomizeBuilder*>(b); }

// Fills three caller-owned lists and edits through the builder before the mark is set, so the undo
// has to give back an edited state and not merely what Create was handed. Ids 1017 and 1018 share
// the name "Main", which leaves the id to tell them apart.
void UndoKeptStateMakeCustomize(UndoKeptStateScene& s)
{
    OPR* op = s.f->operation("O", s.f->geometry("G"));
    auto entry = [](int id, const char* name) {
        CAM_item_id_s e{};
        e.id = id;
        // The size limit cuts a name that is too long and still ends it with a null.
        std::snprintf(e.name, sizeof e.name, "%s", name);
        return e;
    };
    s.records[0] = {entry(10, "Tool"), entry(20, "Feeds"), entry(30, "Depth"), entry(40, "Stepover")};
    s.records[1] = {entry(1017, "Main"), entry(10, "Tool"), entry(1018, "Main")};
    s.records[2] = {entry(20, "Feeds"), entry(30, "Depth")};
    for (int i = 0; i < 3; ++i)
        s.lists[i] = {s.records[i].data(), static_cast<int>(s.records[i].size())};
    CB::CustomizeBuilder* b = CB::CustomizeBuilderFactory::Create(op, &s.lists[0], &s.lists[1], &s.lists[2]);
    int positions[] = {1};
    b->AddCustomizableItems(3, 1, positions);
    b->UpdateCustomList();
    s.builder = b->GetObjectTag();
}

// Gives the ids in order, so a changed order counts as a difference; names are not compared. An
// empty list gives empty text, while a null one gives "none".
std::string UndoKeptStateItems(const CAM_items_list_s* list)
{
    if (!list)
        return "none";
    std::string text;
    for (int i = 0; i < list->count; ++i)
        text += std::to_string(list->items[i].id) + " ";
    return text;
}

// The size is asked apart from the lists, so a count that came back without its items, or the
// reverse, would show.
std::string UndoKeptStateCustomizeAnswers(OM::Object* o)
{
    CB::CustomizeBuilder* b = UndoKeptStateCustomize(o);
    std::string text = "size " + std::to_string(b->GetCustomListSize()) + "; custom " +
                       UndoKeptStateItems(b->AskCustomList()) + "; available " +
                       UndoKeptStateItems(b->AskAvailableList()) + "; default " +
                       UndoKeptStateItems(b->AskDefaultList());
    return text;
}

// The same over a generic-motion operation, whose move types a commit writes into the operation.
void UndoKeptStateMakeSubops(UndoKeptStateScene& s)
{
    auto* op = s.f->make_operation<Cam::GmcOp>("GMC", s.f->group("G"));
    HOST_set_available_subop_types(op, {100, 200, 300});
    // The current types are given in another order than the available ones, 300 before 100, and
    // 200 is left out.
    op->SetCurrentMoveTypes({300, 100});
    for (auto [type, name] : {std::pair{100, "Linear"}, std::pair{200, "Rotary"}, std::pair{300, "Probe"}})
        HOST_set_gmc_move_type_name(op, type, name);
    auto entry = [](int id, const char* name) {
        CAM_item_id_s e{};
        e.id = id;
        std::snprintf(e.name, sizeof e.name, "%s", name);
        return e;
    };
    s.records[0] = {entry(10, "Tool"), entry(4207, "Sub-Operations"), entry(20, "Feeds")};
    s.records[1] = {entry(10, "Tool")};
    s.records[2] = {entry(10, "Tool"), entry(4207, "Sub-Operations"), entry(20, "Feeds")};
    for (int i = 0; i < 3; ++i)
        s.lists[i] = {s.records[i].data(), static_cast<int>(s.records[i].size())};
    CB::CustomizeSubops* b = CB::CustomizeSubopsFactory::Create(op, &s.lists[0], &s.lists[1], &s.lists[2]);
    // Set before the mark, so this status belongs to what the undo has to give back.
    b->UpdateCheckedStatus(3, false);
    b->UpdateCustomList();
    s.builder = b->GetObjectTag();
}

// Adds one flag per id to the common answers, in the order 10001, 10002, 10003: with just the
// second unchecked the text ends in "checked 1 0 1". The common part casts to CustomizeBuilder,
// which a CustomizeSubops also satisfies.
std::string UndoKeptStateSubopsAnswers(OM::Object* o)
{
    auto* b = dynamic_cast<CB::CustomizeSubops*>(o);
    std::string text = UndoKeptStateCustomizeAnswers(o) + "; checked";
    for (int id : {10001, 10002, 10003})
        text += b->IsChecked(id) ? " 1" : " 0";
    return text;
}

// ---- Simulation panel: the manager it owns.

CB::IsvControlPanelBuilder* UndoKeptStatePanel(OM::Object* b) { return dynamic_cast<CB::IsvControlPanelBuilder*>(b); }

void UndoKeptStateMakePanel(UndoKeptStateScene& s)
{
    // The part needs its model first: the next two lines fetch that model and give it a machine,
    // and the builder is created from the model's tag.
    HOST_set_kim_model(s.f->part(), true);
    SIM_KIM_model* model = HOST_kim_model(s.f->part());
    HOST_set_kim_machine(model, true);
    NCGRP* program = s.f->program("PROGRAM");
    const unsigned int operations[] = {s.f->operation("A", program)->GetObjectTag()};
    CB::IsvControlPanelBuilder* b = CB::IsvControlPanelBuilderFactory::Create(
        model->GetObjectTag(), static_cast<JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType>(1), 1, operations, 0,
        nullptr);
    // A speed set by hand marks this manager, so the answers can tell it from one made later and
    // given another speed.
    b->UpdateAnimationSpeed(3);
    s.builder = b->GetObjectTag();
}

// Reads the speed from the manager itself and not from the panel, so the text shows which manager
// the panel holds. After a good undo it ends in "speed 3".
std::string UndoKeptStatePanelAnswers(OM::Object* o)
{
    Sim::SimManager* m = UndoKeptStatePanel(o)->GetSimManager();
    return m ? std::string("manager ") + m->Name() + ", speed " + std::to_string(m->GetAnimationSpeed()) : "no manager";
}

// A new case needs just a row here. A null commit leaves the journal empty in both runs, so such a
// row is judged by its answers alone.
const UndoKeptStateCase kUndoKeptStateCases[] = {
    {"profile move destroyed", [](UndoKeptStateScene& s) { UndoKeptStateMakeProfile(s, 2); },
     [](UndoKeptStateScene&, OM::Object* b) { UndoKeptStateProfile(b)->cascade_destroy(); },
     UndoKeptStateProfileAnswers, [](OM::Object* b) { UndoKeptStateProfile(b)->commit(); }},
    {"profile move's drive list made again", [](UndoKeptStateScene& s) { UndoKeptStateMakeProfile(s, 2); },
     [](UndoKeptStateScene& s, OM::Object* b) { UndoKeptStateRemakeDrive(s, b, 2); }, UndoKeptStateProfileAnswers,
     [](OM::Object* b) { UndoKeptStateProfile(b)->commit(); }},
    {"profile move's drive list made again of another type, validation skipped",
     [](UndoKeptStateScene& s) {
         UndoKeptStateMakeProfile(s, 2);
         // Set while making the builder, before the mark, so validation is skipped in both runs
         // and the commits stay comparable.
         UndoKeptStateProfile(TAG_ask_pointer_of_tag(s.builder))->SetSkipValidationOnCommit(true);
     },
     [](UndoKeptStateScene& s, OM::Object* b) {
         // Two replacements in a row, to type 1 and then 3, so the undo has to pass over the list
         // in between to reach the one of type 2.
         UndoKeptStateRemakeDrive(s, b, 1);
         UndoKeptStateRemakeDrive(s, b, 3);
     },
     UndoKeptStateProfileAnswers, [](OM::Object* b) { UndoKeptStateProfile(b)->commit(); }},
    {"customization disposed", UndoKeptStateMakeCustomize,
     [](UndoKeptStateScene&, OM::Object* b) { UndoKeptStateCustomize(b)->dispose(); },
     UndoKeptStateCustomizeAnswers, nullptr},
    {"customization destroyed", UndoKeptStateMakeCustomize,
     [](UndoKeptStateScene&, OM::Object* b) {
         UndoKeptStateCustomize(b)->dispose();
         UndoKeptStateCustomize(b)->cascade_destroy();
     },
     UndoKeptStateCustomizeAnswers, nullptr},
    {"move-type customization disposed", UndoKeptStateMakeSubops,
     [](UndoKeptStateScene&, OM::Object* b) { UndoKeptStateCustomize(b)->dispose(); }, UndoKeptStateSubopsAnswers,
     [](OM::Object* b) { dynamic_cast<CB::CustomizeSubops*>(b)->CommitSubopTypes(); }},
    {"simulation panel's manager deleted", UndoKeptStateMakePanel,
     [](UndoKeptStateScene&, OM::Object* b) { UndoKeptStatePanel(b)->DeleteSimManager(); }, UndoKeptStatePanelAnswers,
     nullptr},
    {"simulation panel's manager made again", UndoKeptStateMakePanel,
     [](UndoKeptStateScene&, OM::Object* b) {
         UndoKeptStatePanel(b)->CreateSimManager(static_cast<Sim::SimManager::DriverType>(1));
         // The new manager gets speed 7. An undo that kept it, or carried its speed over, would
         // answer 7 where the straight run answers 3.
         UndoKeptStatePanel(b)->UpdateAnimationSpeed(7);
     },
     UndoKeptStatePanelAnswers, nullptr},
    {"simulation panel destroyed", UndoKeptStateMakePanel,
     [](UndoKeptStateScene&, OM::Object* b) { UndoKeptStatePanel(b)->cascade_destroy(); }, UndoKeptStatePanelAnswers,
     nullptr},
};

TEST(UndoKeptState, AnUndoGivesBackWhatTheBuilderHeld)
{
    for (const UndoKeptStateCase& c : kUndoKeptStateCases) {
        SCOPED_TRACE(c.name);
        const UndoKeptStateOutcome straight = UndoKeptStateRun(c, false);
        const UndoKeptStateOutcome undone = UndoKeptStateRun(c, true);
        EXPECT_EQ(undone.answers, straight.answers);
        EXPECT_EQ(undone.journal, straight.journal);
        // Two commits that both wrote nothing would compare equal, so a case with a commit must
        // also show at least one line.
        if (c.commit) {
            EXPECT_FALSE(straight.journal.empty());
        }
    }
}

// What an undo keeps goes once no undo can reach it: with the mark dropped, or with the builder; what was made
// since a mark goes with an undo to it.
TEST(UndoKeptState, WhatAnUndoKeptGoesWithTheLogOrTheBuilder)
{
    const char* const pools[] = {"CamBuilder_TeachmodeProfileMove_drive_gm_list-",
                                 "CamBuilder_TeachmodeProfileMove_start_check_gm_list-",
                                 "CamBuilder_TeachmodeProfileMove_stop_check_gm_list-"};
    // Sums the pools alive under the three names. A builder with one drive, one start-check and
    // one stop-check list counts 3.
    auto profilePools = [&] {
        int n = 0;
        for (const char* name : pools)
            n += HOST_cmem_pools_alive(name);
        return n;
    };
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "drive list made again");
        UndoKeptStateScene s;
        HOST_reset();
        s.f = std::make_unique<mtest::Fixture>();
        UndoKeptStateMakeProfile(s, 2);
        // A plain pointer will do here, as no undo in this loop crosses a destroy: once the
        // builder is destroyed it is not used again.
        auto* b = UndoKeptStateProfile(TAG_ask_pointer_of_tag(s.builder));
        UNDO_PYX_mark_t mark = s.f->mark("kept");
        for (int i = 0; i < 3; ++i)
            UndoKeptStateRemakeDrive(s, b, 2);
        if (destroyed)
            b->cascade_destroy();
        UPDATE_do_update();
        // Kept while the mark can reach them.
        EXPECT_EQ(profilePools(), 6);
        // Dropping the mark keeps the changes and frees what only the log held.
        UNDO_PYX_delete_to_mark(mark, nullptr);
        // With the builder alive, its three current lists stay and the three replaced drive lists
        // go; with it destroyed, nothing holds any of them.
        EXPECT_EQ(profilePools(), destroyed ? 0 : 3);
        EXPECT_EQ(HOST_gm_lists_alive(), destroyed ? 0 : 3);
        if (destroyed)
            continue;
        // An undo takes back the lists made since the mark at once.
        mark = s.f->mark("again");
        UndoKeptStateRemakeDrive(s, b, 2);
        UndoKeptStateRemakeDrive(s, b, 2);
        // The 3 that were left and two new drive lists.
        EXPECT_EQ(profilePools(), 5);
        s.f->undo_to(mark);
        EXPECT_EQ(profilePools(), 3);
        // The count alone could not tell which drive list survived; the entities show it is one
        // with the content from before the mark.
        EXPECT_EQ(HOST_gm_list_entities(b->GetDriveGeometryList()), (std::vector<tag_t>{201, 202}));
        b->cascade_destroy();
        // The mark is still usable after the undo to it. The destroy happened behind it, so the
        // last three pools go when it is dropped.
        UNDO_PYX_delete_to_mark(mark, nullptr);
        EXPECT_EQ(profilePools(), 0);
        EXPECT_EQ(HOST_gm_lists_alive(), 0);
    }

    // The simulation panel's managers alike.
    SCOPED_TRACE("simulation panel");
    UndoKeptStateScene s;
    HOST_reset();
    s.f = std::make_unique<mtest::Fixture>();
    UndoKeptStateMakePanel(s);
    auto* panel = UndoKeptStatePanel(TAG_ask_pointer_of_tag(s.builder));
    const auto driver = static_cast<Sim::SimManager::DriverType>(1);
    UNDO_PYX_mark_t mark = s.f->mark("kept");
    panel->CreateSimManager(driver);
    panel->CreateSimManager(driver);
    // The manager the panel was made with and the two that replaced it in turn.
    EXPECT_EQ(HOST_live_sim_managers(), 3);
    UNDO_PYX_delete_to_mark(mark, nullptr);
    EXPECT_EQ(HOST_live_sim_managers(), 1);
    // Kept to compare addresses: the undo must give back this very manager, not another one with
    // the same settings.
    Sim::SimManager* held = panel->GetSimManager();
    mark = s.f->mark("again");
    panel->CreateSimManager(driver);
    s.f->undo_to(mark);
    EXPECT_EQ(HOST_live_sim_managers(), 1);
    EXPECT_EQ(panel->GetSimManager(), held);
    panel->DeleteSimManager();
    // Deleted for the panel but still alive, since the mark can reach it; dropping the mark below
    // brings the count to 0.
    EXPECT_EQ(HOST_live_sim_managers(), 1);
    UNDO_PYX_delete_to_mark(mark, nullptr);
    EXPECT_EQ(HOST_live_sim_managers(), 0);
    // Destroys the panel when it no longer has a manager.
    panel->cascade_destroy();
}

} // namespace
