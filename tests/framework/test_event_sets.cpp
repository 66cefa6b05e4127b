// Event sets: available events, reading and writing an entity, post events of a slot, in-path events.
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/post.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InPathEventDataBuilder.hpp"
#include "framework/CamBuilder_InPathEventSetData.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "framework/CamBuilder_UdeParameter.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "lurrin/point.hpp"
#include "kelmora/part.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Tests how an event set offers, reads, orders, writes and destroys the events of a path entity,
// and how the builders around it behave. Most tests give the host a postprocessor or a stored
// entity first and only then create the builder, because the builder reads both when it is made.
// They change the set's list of event builders, commit, and look at the entity, the operation's
// slot or the journal of writes. Later groups do the same for the builders of post events and
// in-path events. Live object and memory counts show that destruction leaves nothing behind.
MOM_POST_event_def Def(const char* name, std::vector<CAM_machining_mode_t> categories)
{
    return mtest::EventDef(name, std::move(categories), "label of ");
}

const auto kMill = CAM_MACHINING_MODE_MILL;       // 2
const auto kMillTurn = CAM_MACHINING_MODE_MILL_TURN; // 5
const auto kLathe = CAM_MACHINING_MODE_LATHE;     // 3

// The seven events differ in the categories that decide who is offered them: none at all, category
// 0, or one mode. The tool change and spindle names are there because one kind of set leaves them
// out. Expected lists follow this order.
void Post()
{
    HOST_set_postprocessor({Def("any", {}), Def("zero", {CAM_MACHINING_MODE_ANY}), Def("mill", {kMill}),
                            Def("millturn", {kMillTurn}), Def("lathe", {kLathe}), Def("mill_tool_change", {kMill}),
                            Def("spindle", {})});
}

std::vector<std::string> EventSetsNames(const CB::UdeSet* set)
{
    std::vector<std::string> names;
    for (int i = 0; i < set->GetAvailableEventCount(); ++i)
        names.emplace_back(set->GetAvailableEvent(i));
    return names;
}

using Names_t = std::vector<std::string>;

class EventSetTest : public ::testing::Test {
protected:
    mtest::Fixture f;
    NCGRP* group = f.group("G");
    OPR* op = f.operation("O", group);

    // An entity on slot 114 of the operation with events A, B, C and a marker.
    PATH_ud_entity* Stored()
    {
        // Each call makes a new entity and puts it into slot 114 in place of the one before, so a
        // set has to be created after this call to read it.
        PATH_ud_entity* e = PATH_ud_entityFactory::object(f.part(), 1, false);
        for (const char* name : {"A", "B", "C"}) {
            MOM_POST_event_def d = Def(name, {});
            HOST_create_event(e, d);
        }
        // Added last, so the marker is element 3 in a list read from this entity, after A, B and
        // C.
        PATH_markerFactory::object(e, "Start_Marker");
        op->set_tag_value(114, e->GetObjectTag());
        return e;
    }
};

using mtest::EventNames;

TEST_F(EventSetTest, AvailableEventsFollowModeAndKind)
{
    Post();
    struct Case {
        const char* what;
        int mode, kind;
        Names_t names;
    };
    // The system events added for kind 1, always after those of the postprocessor.
    const Names_t start = {"From", "Goto", "From_Marker", "Start_Marker", "Approach_Marker", "Tool_Change_Marker",
                           "Spindle_Marker"};
    // Takes the head by value, so it can be extended and returned without touching the caller's
    // list.
    auto with = [](Names_t head, const Names_t& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    for (const Case& c : {
             // Milling with kind 1 gives 12 names: five from the postprocessor, leaving out
             // millturn and lathe, and the seven of start. Mill-turn in the next case takes the
             // milling events as well as its own; milling does not take those of mill-turn.
             Case{"mill start", kMill, 1, with({"any", "zero", "mill", "mill_tool_change", "spindle"}, start)},
             Case{"mill-turn takes mill events", kMillTurn, 1,
                  with({"any", "zero", "mill", "millturn", "mill_tool_change", "spindle"}, start)},
             Case{"lathe end", kLathe, 2,
                  with({"any", "zero", "lathe", "spindle"}, {"Goto", "GoHome", "Return_Marker", "GoHome_Marker"})},
             Case{"other slot", kMill, 3, with({"any", "zero", "mill", "mill_tool_change", "spindle"}, {"Goto"})},
             Case{"groups: every event but tool change and spindle", 0, -2,
                  {"any", "zero", "mill", "millturn", "lathe"}},
             Case{"unknown negative kind", kMill, -3, {}},
         }) {
        // Without a PARAM there is no operation to take the mode from, so it is passed as the last
        // argument.
        CB::UdeSet* set = CB::UdeSetFactory::Create(nullptr, 0, c.kind, c.mode);
        EXPECT_EQ(EventSetsNames(set), c.names) << c.what;
        EXPECT_EQ(set->GetAvailableLabelCount(), set->GetAvailableEventCount()) << c.what;
    }
    // The memory pools used while gathering the names must be released again, for the empty result
    // too.
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
}

TEST_F(EventSetTest, LabelsComeFromThePostprocessorAndTheSystemEvents)
{
    Post();
    CB::UdeSet* set = CB::UdeSetFactory::Create(nullptr, 0, 2, kLathe);
    // Four events from the postprocessor (any, zero, lathe, spindle) and four system events of
    // kind 2 (Goto, GoHome, Return_Marker, GoHome_Marker). Index 5 is therefore GoHome and index 7
    // the last valid one.
    ASSERT_EQ(set->GetAvailableEventCount(), 8);
    EXPECT_EQ(set->GetAvailableLabel(0), VORN::UString("label of any"));
    EXPECT_EQ(set->GetAvailableLabel(5), VORN::UString("GoHome"));
    // The label of a system marker has a space where its name has an underscore.
    EXPECT_EQ(set->GetAvailableLabel(7), VORN::UString("GoHome Marker"));
    // Index 8 is the first past the end and raises an error.
    EXPECT_EQ(mtest::ErrorNumber([&] { set->GetAvailableEvent(8); }), 580100);
}

TEST_F(EventSetTest, GroupsAndSeveralModes)
{
    Post();
    // Groups: kind -1 without modes offers only events without categories or with category 0.
    CB::UdeSet* group = CB::UdeSetFactory::Create(op, 121, -1);
    EXPECT_EQ(EventSetsNames(group), (Names_t{"any", "zero", "spindle", "From", "Goto", "GoHome"}));
    CAM_machining_mode_t modes[] = {kLathe, kMillTurn};
    // The modes are added up: lathe brings its own event, mill-turn brings millturn and the two
    // milling events. All seven postprocessor events and three system events make the 10 returned.
    EXPECT_EQ(group->ReinitAvailableSet(nullptr, modes, 2), 10);
    EXPECT_EQ(EventSetsNames(group), (Names_t{"any", "zero", "mill", "millturn", "lathe", "mill_tool_change", "spindle",
                                     "From", "Goto", "GoHome"}));
}

TEST_F(EventSetTest, MachiningModeComesFromTheOperation)
{
    Post();
    // Has to be set before the set is created, since Create gets no mode here and asks the
    // operation for it.
    HOST_set_machining_mode(op, kLathe);
    CB::UdeSet* set = CB::UdeSetFactory::Create(op, 1600, 0);
    EXPECT_EQ(EventSetsNames(set), (Names_t{"any", "zero", "lathe", "spindle", "Goto"}));
}

TEST_F(EventSetTest, NoPostprocessorOffersNothingOtherErrorsPassOn)
{
    // These two errors count as having no postprocessor: the set is made but offers nothing, not
    // even the system events, so creating "Goto" fails as an unknown name.
    for (int error : {1990021, 1740008}) {
        HOST_set_no_postprocessor(error);
        CB::UdeSet* set = CB::UdeSetFactory::Create(op, 114, 0);
        EXPECT_EQ(set->GetAvailableEventCount(), 0) << error;
        EXPECT_EQ(mtest::ErrorNumber([&] { set->CreateUde("Goto"); }), 3775001);
    }
    // Any other error is passed to the caller with its number and positions.
    HOST_set_no_postprocessor(1990050);
    try {
        CB::UdeSetFactory::Create(op, 114, 0);
        FAIL();
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), 1990050);
        ASSERT_FALSE(e.Positions().empty());
    }
    // Checked after the failed Create too: the exception must not leave a pool alive.
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
}

TEST_F(EventSetTest, ReadsTheSlotsEntity)
{
    PATH_ud_entity* e = Stored();
    CB::UdeSet* set = CB::UdeSetFactory::Create(op, 114, 0);
    // The set works on the stored entity itself, not on a copy.
    EXPECT_EQ(set->GetUdePath(), e);
    UICOMPJA_list* list = set->GetUdeJaList();
    ASSERT_EQ(list->count(), 4);
    auto* marker = static_cast<CB::Ude*>(list->element(3));
    EXPECT_STREQ(marker->GetUdeName(), "Start_Marker");
    // A marker has no parameters, and its list is null rather than empty, so callers have to test
    // for that.
    EXPECT_EQ(marker->GetParameters(), nullptr);
}

// A caller may put anything in the list: binding the set again destroys only its events.
TEST_F(EventSetTest, BindingAgainKeepsWhatIsNoEventInTheList)
{
    PATH_ud_entity* e = Stored();
    CB::UdeSet* set = CB::UdeSetFactory::Create(op, 114, 0);
    UICOMPJA_list* list = set->GetUdeJaList();
    // The set now stands in its own list. Destroying each element when binding again would destroy
    // the set in the middle of its own work.
    list->append(set);
    auto* first = static_cast<CB::Ude*>(list->element(0));
    // Read while the event builder is alive; after the binding only the tag may be used to ask for
    // it.
    tag_t firstTag = first->GetObjectTag();
    set->SyncBuiderToPath(e->GetObjectTag());
    ASSERT_NE(TAG_ask_pointer_of_tag(set->GetObjectTag()), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(firstTag), nullptr);
    // The list is filled again from the entity, three events and a marker, and the foreign element
    // is gone from it though not destroyed.
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->index_of(set), -1);
    set->cascade_destroy();
}

TEST_F(EventSetTest, ReorderAndDeleteThroughTheList)
{
    PATH_ud_entity* e = Stored();
    CB::UdeSet* set = CB::UdeSetFactory::Create(op, 114, 0);
    UICOMPJA_list* list = set->GetUdeJaList();
    list->swap(0, 2);       // C B A marker
    list->erase(1, true);   // C A marker
    // Element 0 is C after the swap, so the value 8 belongs to C and not to the event that was
    // first in the entity.
    static_cast<CB::Ude*>(list->element(0))->SetIntegerValue(0, 8);
    set->CommitTo();
    // One commit carries over the order, the removal and the changed value.
    EXPECT_EQ(EventNames(e), (Names_t{"C", "A", "Start_Marker"}));
    EXPECT_EQ(e->ask_event_count(), 3);
    EXPECT_EQ(static_cast<PATH_ude*>(e->ask_first_event())->ask_param_int(0), 8);
    // The entity is changed in place, so the slot keeps the same tag.
    EXPECT_EQ(op->ask_tag_value(114), e->GetObjectTag());
}

TEST_F(EventSetTest, EventsNoBuilderRefersToAreDeletedAndAnEmptyListEmptiesTheEntity)
{
    PATH_ud_entity* e = Stored();
    CB::UdeSet* set = CB::UdeSetFactory::Create(op, 114, 0);
    HOST_create_event(e, Def("late", {})); // added to the entity behind the set's back
    // The list decides: an event in the entity that no builder in the list names is removed, even
    // one the set never read.
    set->CommitTo();
    EXPECT_EQ(EventNames(e), (Names_t{"A", "B", "C", "Start_Marker"}));

    // Also destroys the builders, so that the commit finds an empty list.
    set->GetUdeJaList()->clear(true);
    set->CommitTo();
    EXPECT_EQ(e->ask_event_count(), 0);
    EXPECT_EQ(op->ask_tag_value(114), e->GetObjectTag()) << "the entity stays in its slot";
}

// A set's commit takes out of its entity the events no builder of its list names. An event builder still naming one
// (taken out of the list but kept, or another dialog's over the same slot, applied first) writes nothing through the
// gone event afterwards, and no set's commit puts it back into the entity.
TEST_F(EventSetTest, AnEventBuilderWhoseEventACommitTookOutWritesNothingThroughIt)
{
    for (const bool otherDialog : {false, true}) {
        SCOPED_TRACE(otherDialog ? "another dialog over the slot applied last" : "taken out of the list, kept");
        PATH_ud_entity* e = Stored();
        CB::UdeSet* set = CB::UdeSetFactory::Create(op, 114, 0);
        // Made before anything is committed, so both sets have read all four elements and both
        // name event B.
        CB::UdeSet* other = otherDialog ? CB::UdeSetFactory::Create(op, 114, 0) : nullptr;
        auto* stale = static_cast<CB::Ude*>(set->GetUdeJaList()->element(1));
        ASSERT_STREQ(stale->GetUdeName(), "B");
        if (otherDialog) {
            // Destroys this dialog's builder of B and commits; the builder in the first set still
            // names the event that has now gone.
            other->GetUdeJaList()->erase(1, true);
            other->CommitTo();
        } else {
            // Passing false keeps the builder alive after it leaves the list, so it can still be
            // used below.
            set->GetUdeJaList()->erase(1, false);
            set->CommitTo();
        }
        ASSERT_EQ(EventNames(e), (Names_t{"A", "C", "Start_Marker"}));
        // The builder has lost its event, which is why its own commit has nothing to write to.
        EXPECT_EQ(stale->GetPathEvent(), nullptr);

        stale->SetIntegerValue(0, 9);
        EXPECT_TRUE(mtest::Fixture::journal_of([&] { stale->CommitTo(); }).empty());
        // With two dialogs the stale builder never left this list. In the other round it is put
        // back, so both rounds commit a set whose list names the lost event.
        if (!otherDialog)
            set->GetUdeJaList()->append(stale);
        set->CommitTo();
        // The commit skips the stale builder: B does not return and the other events keep their
        // places.
        EXPECT_EQ(EventNames(e), (Names_t{"A", "C", "Start_Marker"}));
        EXPECT_EQ(op->ask_tag_value(114), e->GetObjectTag());
        set->cascade_destroy();
        if (other)
            other->cascade_destroy();
    }
}

TEST_F(EventSetTest, CreateUdeMakesTheEntityOnFirstUseAndCommitStoresIt)
{
    Post();
    CB::UdeSet* set = CB::UdeSetFactory::Create(op, 115, 0);
    // An empty slot gives no entity; the first CreateUde makes it.
    EXPECT_EQ(set->GetUdePath(), nullptr);
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { set->CommitTo(); }).empty())
        << "no entity, empty list: nothing to write";

    CB::Ude* go = set->CreateUde("GoHome");
    CB::Ude* any = set->CreateUde("any");
    CB::Ude* marker = set->CreateUde("Return_Marker");
    ASSERT_TRUE(go && any && marker);
    ASSERT_NE(set->GetUdePath(), nullptr);
    // The entity made for slot 115 has kind 2, although the set was created with 0.
    EXPECT_EQ(set->GetUdePath()->ask_kind(), 2);
    UICOMPJA_list* list = set->GetUdeJaList();
    list->append(marker);
    list->append(go); // "any" is never appended: its event goes at commit
    set->CommitTo();
    // The entity follows the order of the list, not the order in which the events were created.
    EXPECT_EQ(EventNames(set->GetUdePath()), (Names_t{"Return_Marker", "GoHome"}));
    EXPECT_EQ(op->ask_tag_value(115), set->GetUdePath()->GetObjectTag());
    // Never in the list, so the set does not own it and it has to be destroyed here.
    any->destroy();

    try {
        set->CreateUde("lathe"); // not offered in mode 0
        FAIL();
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), 3775001);
        EXPECT_EQ(e.Message(), "There is no event with this name");
    }
}

// What the commit would refuse halfway (the slot's write after the entity took the list, an event's parameter
// list holding something else) is answered by validation and raised before the entity or an event changes.
TEST_F(EventSetTest, ACommitThatWouldFailHalfwayIsRefusedBeforeAnythingChanges)
{
    Post();
    struct Case {
        const char* what;
        std::function<CB::UdeSet*()> make;
        int code;
    } cases[] = {
        {"a slot that takes no tag",
         [this] {
             // Slot 5500 cannot hold a tag, so writing the slot after the entity had taken the
             // list would fail with the work half done.
             CB::UdeSet* set = CB::UdeSetFactory::Create(op, 5500, 3);
             set->CreateUde("any");
             set->GetUdeJaList()->append(set->CreateUde("any")); // the first event would go
             return set;
         },
         1630002},
        {"an event's parameter of another class than its type",
         [this] {
             Stored();
             CB::UdeSet* set = CB::UdeSetFactory::Create(op, 114, 0);
             UICOMPJA_list* list = set->GetUdeJaList();
             static_cast<CB::Ude*>(list->element(0))->SetIntegerValue(0, 8); // would be written first
             list->erase(1, true); // B would go
             // After the erase the list is A, C and the marker, so element 1 is C. Its parameter
             // was read as an integer and now claims type 'd', which does not fit its class.
             static_cast<CB::Ude*>(list->element(1))->GetParameter(0)->SetParType('d');
             return set;
         },
         3775001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CB::UdeSet* set = c.make();
        PATH_ud_entity* e = set->GetUdePath();
        ASSERT_NE(e, nullptr);
        const Names_t before = EventNames(e);
        // An event may have no parameters, and then there is no value to compare; 0 only fills the
        // place.
        const int first = static_cast<PATH_ude*>(e->ask_first_event())->ask_param_count() > 0
                              ? static_cast<PATH_ude*>(e->ask_first_event())->ask_param_int(0)
                              : 0;
        // Validation has to answer the same code that the commit raises below.
        EXPECT_EQ(set->validate_nothrow(), c.code);
        const auto lines =
            mtest::Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { set->CommitTo(); }), c.code); });
        // An empty journal shows that the refusal came before the first write, not that writes
        // were made and taken back.
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
        EXPECT_EQ(EventNames(e), before);
        if (static_cast<PATH_ude*>(e->ask_first_event())->ask_param_count() > 0) {
            EXPECT_EQ(static_cast<PATH_ude*>(e->ask_first_event())->ask_param_int(0), first);
        }
    }
}

// An event committed on its own refuses as its set does: before it marks its first parameter active.
TEST_F(EventSetTest, AnEventRefusesAParameterOfAnotherClassBeforeItsFirstWrite)
{
    Post();
    Stored();
    CB::UdeSet* set = CB::UdeSetFactory::Create(op, 114, 0);
    auto* event = static_cast<CB::Ude*>(set->GetUdeJaList()->element(0));
    // Changes only the type letter; the parameter object keeps its class, so the two no longer
    // agree.
    event->GetParameter(0)->SetParType('d');
    EXPECT_EQ(event->validate_nothrow(), 3775001);
    const auto lines =
        mtest::Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { event->CommitTo(); }), 3775001); });
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
}

// The entity CreateUde made goes with a set that never gave it to anything; one a commit stored, or one the
// set was made over, stays.
TEST_F(EventSetTest, AnEntityMadeForASetNeverCommittedGoesWithTheSet)
{
    Post();
    const int live = HOST_live_object_count();
    // Slot 115 could have received the entity at a commit, slot 0 never. Without a commit the
    // entity goes in both cases.
    for (int slot : {115, 0}) {
        CB::UdeSet* set = CB::UdeSetFactory::Create(op, slot, 0);
        set->GetUdeJaList()->append(set->CreateUde("any"));
        // Read before the set is destroyed, since GetUdePath cannot be asked afterwards.
        const tag_t made = set->GetUdePath()->GetObjectTag();
        set->destroy();
        EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr) << slot;
        EXPECT_EQ(HOST_live_object_count(), live) << slot;
    }

    CB::UdeSet* committed = CB::UdeSetFactory::Create(op, 115, 0);
    committed->GetUdeJaList()->append(committed->CreateUde("any"));
    committed->CommitTo();
    const tag_t stored = op->ask_tag_value(115);
    committed->destroy();
    // Once the commit has put the entity into the slot, it belongs to the operation and outlives
    // the set.
    EXPECT_NE(TAG_ask_pointer_of_tag(stored), nullptr);

    // This entity was there before the set, so destroying the set uncommitted must leave it, even
    // though an event was created in it.
    const tag_t read = Stored()->GetObjectTag();
    CB::UdeSet* over = CB::UdeSetFactory::Create(op, 114, 0);
    over->GetUdeJaList()->append(over->CreateUde("any"));
    over->destroy();
    EXPECT_NE(TAG_ask_pointer_of_tag(read), nullptr);
}

TEST_F(EventSetTest, SlotZeroReadsAndWritesNoTag)
{
    Post();
    op->set_tag_value(114, Stored()->GetObjectTag());
    CB::UdeSet* set = CB::UdeSetFactory::Create(op, 0, 3);
    // Slot 114 holds an entity with four elements, but a set with slot 0 does not look there.
    EXPECT_EQ(set->GetUdeJaList()->count(), 0);
    set->GetUdeJaList()->append(set->CreateUde("Goto"));
    mtest::Fixture::start_journal();
    set->CommitTo();
    for (const std::string& line : mtest::Fixture::journal_lines())
        EXPECT_EQ(line.find("set_tag_value"), std::string::npos) << line;
    // The commit still writes the events into the entity; only the tag is not stored anywhere.
    EXPECT_EQ(set->GetUdePath()->ask_event_count(), 1);
}

TEST_F(EventSetTest, UpdateObjectNotifiesEveryItemHoldingTheEntity)
{
    PATH_ud_entity* e = Stored();
    OPR* other = f.operation("P", group);
    // The same entity sits in a second operation under another slot, so the update has to search
    // for its holders rather than notify only the set's own slot.
    other->set_tag_value(1600, e->GetObjectTag());
    CB::UdeSet* set = CB::UdeSetFactory::Create(op, 114, 0);
    mtest::Fixture::start_journal();
    set->UpdateObject();
    EXPECT_EQ(mtest::Fixture::journal_lines(),
              (Names_t{"notify_item_changed(O, 114, 3)", "notify_item_changed(P, 1600, 3)"}));
}

TEST_F(EventSetTest, DestroyLeavesNothingBehindAndTextsSurviveUndo)
{
    Post();
    Stored();
    // Measured after the entity is stored, so the two figures cover just what the set itself takes
    // and has to give back.
    long memory = HOST_memory_outstanding();
    int live = HOST_live_object_count();
    CB::UdeSet* set = CB::UdeSetFactory::Create(op, 114, 0);
    UNDO_PYX_mark_t mark = f.mark();
    // Replaces the offered names with the eight for lathe and kind 2, and the next line renames
    // one, so the undo has both whole arrays and a single text to restore.
    set->ReinitAvailableSet(nullptr, kLathe, 2);
    set->SetAvailableEvent(0, "renamed");
    f.undo_to(mark);
    // The count from creation: any, zero and spindle plus the seven system events of the start
    // slot.
    EXPECT_EQ(set->GetAvailableEventCount(), 10);
    EXPECT_STREQ(set->GetAvailableEvent(0), "any");
    EXPECT_EQ(set->GetAvailableLabel(0), VORN::UString("label of any"));
    // The mark is deleted before the set is destroyed, so that nothing kept for an undo distorts
    // the memory figure below.
    UNDO_PYX_delete_to_mark(mark, nullptr);
    set->destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST_F(EventSetTest, SetAmongItsOwnEventsIsDestroyedOnce)
{
    Post();
    Stored();
    long memory = HOST_memory_outstanding();
    int live = HOST_live_object_count();
    CB::UdeSet* set = CB::UdeSetFactory::Create(op, 114, 0);
    // The set now owns itself through its list, so its destruction comes back to it and must not
    // free it a second time.
    set->GetUdeJaList()->append(set);
    set->destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

// Long lists of long names: the texts reach past what is gathered on the stack, in bytes and in number.
TEST_F(EventSetTest, AvailableEventsOfAnyLengthReadBackWhole)
{
    struct Case {
        int events, pad;
    };
    for (auto [events, pad] : {Case{70, 1}, Case{150, 37}, Case{400, 37}}) { // many texts; many bytes; both
        std::vector<MOM_POST_event_def> defs;
        for (int i = 0; i < events; ++i) {
            // Name i gets i % pad extra letters: with pad 37, event 36 is "e36" and 36 times x, 39
            // characters long. With pad 1 no letters are added, so that case tests the number of
            // texts alone.
            std::string name = "e" + std::to_string(i) + std::string(static_cast<std::size_t>(i % pad), 'x');
            defs.push_back(Def(name.c_str(), {}));
        }
        HOST_set_postprocessor(defs);
        CB::UdeSet* set = CB::UdeSetFactory::Create(op, 0, 3, kMill);
        // The system event "Goto" comes after those of the postprocessor, so its index equals the
        // number of events.
        ASSERT_EQ(set->GetAvailableEventCount(), events + 1) << events; // and "Goto"
        for (int i = 0; i < events; ++i) {
            EXPECT_EQ(set->GetAvailableEvent(i), defs[static_cast<std::size_t>(i)].name) << i;
            EXPECT_EQ(set->GetAvailableLabel(i), VORN::UString(defs[static_cast<std::size_t>(i)].label.c_str())) << i;
        }
        EXPECT_STREQ(set->GetAvailableEvent(events), "Goto");
        set->destroy();
    }
}

TEST_F(EventSetTest, AvailableArraySetters)
{
    CB::UdeSet* set = CB::UdeSetFactory::Create(nullptr, 0, 3, 0);
    set->SetAvailableEvent(0, "x");
    set->SetAvailableLabel(0, "X");
    // Setting an element does not make the array longer; an index past the end raises an error.
    EXPECT_EQ(mtest::ErrorNumber([&] { set->SetAvailableEvent(2, "y"); }), 580100);
    // Growing keeps the elements already there and gives the new ones an empty text.
    set->SetAvailableEventCount(3);
    EXPECT_STREQ(set->GetAvailableEvent(2), "");
    EXPECT_EQ(set->GetAvailableLabel(0), VORN::UString("X"));
}

// ---- post events of a slot

class PostEventsTest : public EventSetTest {};

TEST_F(PostEventsTest, WhereEachSlotKeepsTagAndStatus)
{
    PATH_ud_entity* e = Stored(); // also sits in slot 114
    tag_t t = e->GetObjectTag();
    // Slot 115 is filled through a call of its own that takes tag and status together, here status
    // 4.
    OPR_set_end_of_path(op, t, 4);
    op->set_tag_value(133, t);
    op->set_tag_value(3582, t);
    op->set_int(3581, 6);
    op->set_tag_value(3801, t);
    op->set_int(3800, 7);

    struct Case {
        int slot;
        tag_t tag;
        int status;
        bool hasSet;
        Names_t writes; // journal of CommitTo with another status
    };
    std::string T = std::to_string(t);
    // Slots 3582 and 3801 keep their status in the item one below, 3581 and 3800; slot 133 has no
    // such item and answers 1 when filled. With both an entity and a set, the tag is written
    // twice, which fits one write by the set's commit and one by the builder. Slot 115 has no set
    // and one joint write, and slots 1600 and 0 write nothing.
    for (const Case& c : {
             Case{115, t, 4, false, {"OPR_set_end_of_path(O, 115, " + T + ", 9)"}},
             Case{132, 0, 0, true, {"set_tag_value(O, 132, 0)"}},
             Case{133, t, 1, true, {"set_tag_value(O, 133, " + T + ")", "set_tag_value(O, 133, " + T + ")"}},
             Case{3582, t, 6, true,
                  {"set_tag_value(O, 3582, " + T + ")", "set_tag_value(O, 3582, " + T + ")", "set_int(O, 3581, 9)"}},
             Case{3801, t, 7, true,
                  {"set_tag_value(O, 3801, " + T + ")", "set_tag_value(O, 3801, " + T + ")", "set_int(O, 3800, 9)"}},
             Case{1600, 0, 0, true, {}},
             Case{0, 0, 0, true, {}},
         }) {
        CB::PostEventsCiBuilder* b = CB::PostEventsCiBuilderFactory::Create(op, c.slot);
        EXPECT_EQ(b->GetUdeEvents(), c.tag) << c.slot;
        EXPECT_EQ(b->GetUdeEventsStatus(), c.status) << c.slot;
        EXPECT_EQ(b->GetUdeSet() != nullptr, c.hasSet) << c.slot;
        // Differs from each status read above, so a status that is written shows in the journal as
        // 9.
        b->SetUdeEventsStatus(9);
        mtest::Fixture::start_journal();
        b->CommitTo();
        Names_t lines;
        // Keeps only the lines that write a slot. The bracket in "set_int(" shuts out other calls
        // whose names begin the same way.
        for (const std::string& line : mtest::Fixture::journal_lines())
            if (line.rfind("set_tag_value", 0) == 0 || line.rfind("set_int(", 0) == 0 || line.rfind("OPR_set", 0) == 0)
                lines.push_back(line);
        EXPECT_EQ(lines, c.writes) << c.slot;
        b->destroy();
    }
}

TEST_F(PostEventsTest, StartOfPathReportsTheOperationsTag)
{
    PATH_ud_entity* e = Stored();
    CB::PostEventsCiBuilder* b = CB::PostEventsCiBuilderFactory::Create(op, 114, CB::PostEventsCiBuilder::PostEventTypeInPath);
    EXPECT_EQ(b->GetEventType(), CB::PostEventsCiBuilder::PostEventTypeInPath);
    // Three events and the marker; the null tag in the next line counts as no events instead of
    // raising an error.
    EXPECT_EQ(b->GetEventCount(b->GetUdeEvents()), 4);
    EXPECT_EQ(b->GetEventCount(0), 0);
    b->SetUdeEvents(e->GetObjectTag());
    b->CommitTo();
    EXPECT_EQ(b->GetUdeEvents(), OPR_ask_start_of_path(op));
}

TEST_F(PostEventsTest, NotApplicableSlotIsNeitherReadNorWritten)
{
    op->set_tag_value(3584, Stored()->GetObjectTag());
    // The slot holds a valid tag but is marked as not applicable, so the builder has to report 0
    // for both tag and status.
    mtest::Fixture::not_applicable(op, {3584});
    CB::PostEventsCiBuilder* b = CB::PostEventsCiBuilderFactory::Create(op, 3584);
    EXPECT_EQ(b->GetUdeEvents(), 0u);
    EXPECT_EQ(b->GetUdeEventsStatus(), 0);
    mtest::Fixture::start_journal();
    b->SetSkipValidationOnCommit(true);
    // An emptied list would normally be a change to write, so the commit has a reason to touch the
    // slot.
    b->GetUdeSet()->GetUdeJaList()->clear(true);
    b->CommitTo();
    for (const std::string& line : mtest::Fixture::journal_lines())
        EXPECT_EQ(line.find("3583"), std::string::npos) << line;
}

TEST_F(PostEventsTest, NewEventsOfAnEmptySlotAreNotOverwrittenByZero)
{
    Post();
    // The slot is empty, so the builder starts with tag 0 while its set makes an entity later. The
    // commit has to take the set's tag and not write its own old 0 over it.
    CB::PostEventsCiBuilder* b = CB::PostEventsCiBuilderFactory::Create(op, 3588);
    CB::UdeSet* set = b->GetUdeSet();
    set->GetUdeJaList()->append(set->CreateUde("Goto"));
    b->CommitTo();
    ASSERT_NE(set->GetUdePath(), nullptr);
    EXPECT_EQ(op->ask_tag_value(3588), set->GetUdePath()->GetObjectTag());
    // The builder itself also reports the new entity after the commit.
    EXPECT_EQ(b->GetUdeEvents(), set->GetUdePath()->GetObjectTag());
}

// A slot never gets an entity tag that names no object. One given, to the slot or to the builder, raises 580105
// before anything is written; an entity deleted since it was set is none at the commit.
TEST_F(PostEventsTest, AnEntityThatIsGoneIsNeverStored)
{
    for (int slot : {114, 132, 3582, 3801}) {
        SCOPED_TRACE(slot);
        PATH_ud_entity* gone = PATH_ud_entityFactory::object(f.part(), 1, false);
        // The tag is read before the deletion; afterwards it names nothing, which is the input
        // this test needs.
        const tag_t dead = gone->GetObjectTag();
        OM_delete_object(gone);
        CB::PostEventsCiBuilder* b = CB::PostEventsCiBuilderFactory::Create(op, slot);
        mtest::Fixture::start_journal();
        const auto e = mtest::Raised([&] { b->SetEventTagAndStatusToParam(dead, 1); });
        EXPECT_EQ(e.Number(), 580105);
        EXPECT_EQ(e.Message(), "Tag " + std::to_string(dead) + " names a deleted object.");
        EXPECT_EQ(mtest::ErrorNumber([&] { b->SetUdeEvents(dead); }), 580105);
        // Neither refused call has changed the tag the builder holds.
        EXPECT_EQ(b->GetUdeEvents(), NULL_TAG);
        for (const std::string& line : mtest::Fixture::journal_lines())
            EXPECT_EQ(line.find("set_"), std::string::npos) << line;

        // Set while alive, deleted before the commit.
        PATH_ud_entity* later = PATH_ud_entityFactory::object(f.part(), 1, false);
        // Accepted, because the entity is alive at this moment; the commit therefore has to look
        // again.
        b->SetUdeEvents(later->GetObjectTag());
        OM_delete_object(later);
        b->CommitTo();
        // Starts as 1 so that a null tag below proves that the call really wrote it.
        tag_t tag = 1;
        int status = 0;
        b->GetEventTagAndStatusFromParam(&tag, &status);
        EXPECT_EQ(tag, NULL_TAG);
        b->destroy();
    }
}

TEST_F(PostEventsTest, StartOfPathOfAGroupIsLeftAlone)
{
    CB::PostEventsCiBuilder* b = CB::PostEventsCiBuilderFactory::Create(group, 114);
    // The same slot number on a group is not read as a start of path, and the commit must pass
    // over it quietly.
    EXPECT_EQ(b->GetUdeEvents(), 0u);
    EXPECT_NO_THROW(b->CommitTo());
}

// ---- in-path events

TEST(InPathEvents, ValidationNeedsAMethodOrPointThenAnEntity)
{
    mtest::Fixture f;
    OPR* op = f.operation("W", f.group("G"));
    CB::InPathEventDataBuilder* b = CB::InPathEventDataBuilderFactory::Create(op);
    // The checks come in a fixed order: first a method or a point is required, then an entity.
    // With neither given, the first one answers.
    EXPECT_EQ(b->validate_nothrow(), 3777470);
    b->SetMethod(1);
    EXPECT_EQ(b->validate_nothrow(), 3777471);
    // Takes the method away again, so that the point alone has to satisfy the first check.
    b->SetMethod(0);
    b->SetPoint(HOST_create_point(0, 0, 0));
    EXPECT_EQ(b->validate_nothrow(), 3777471);
    b->SetUdeSet(PATH_ud_entityFactory::object(f.part(), 3, false)->GetObjectTag());
    EXPECT_EQ(b->validate_nothrow(), 0);
    // Starts at -1 so that the 0 expected below must come from GetData.
    int pass = -1;
    tag_t point = 0;
    b->GetData(&pass, &point);
    EXPECT_EQ(pass, 0);
    EXPECT_EQ(point, b->GetPoint());
    // Giving the builder an entity tag also gives it a set, which stands for no slot and so has
    // index 0.
    ASSERT_NE(b->GetUdeSetBuilder(), nullptr);
    EXPECT_EQ(b->GetUdeSetBuilder()->GetUdeIndex(), 0);
}

TEST(InPathEvents, CommitClearsTheSkipFlagAndWritesNothing)
{
    mtest::Fixture f;
    OPR* op = f.operation("W", f.group("G"));
    CB::InPathEventDataBuilder* b = CB::InPathEventDataBuilderFactory::Create(op);
    // The flag holds for one commit, which resets it. The builder has neither method nor entity,
    // so a commit that validated would have been refused.
    b->SetSkipValidationOnCommit(true);
    mtest::Fixture::start_journal();
    b->CommitTo(); // invalid, but never validated here
    EXPECT_FALSE(b->CanSkipValidationOnCommit());
    EXPECT_TRUE(mtest::Fixture::journal_lines().empty());
}

TEST(InPathEvents, DistanceFollowsTheWorkPartUnits)
{
    // Both values are the same length: 0.2 inch times 25.4 is 5.08 millimetres.
    for (auto [units, distance] : {std::pair{mtest::Fixture::Inch, 0.2}, std::pair{mtest::Fixture::Millimetre, 5.08}}) {
        // The units belong to the fixture's part, so each round needs a fixture of its own before
        // the builder is made.
        mtest::Fixture f(units);
        CB::InPathEventDataBuilder* b = CB::InPathEventDataBuilderFactory::Create(f.operation("W", f.group("G")));
        EXPECT_DOUBLE_EQ(b->GetDistance(), distance);
    }
}

TEST(InPathEvents, NullParamIsRefused)
{
    try {
        CB::InPathEventDataBuilderFactory::Create(nullptr);
        FAIL();
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), -1);
        EXPECT_EQ(e.Message(), "Builder class requires PARAM object.");
        EXPECT_EQ(e.File(), "CamBuilder_InPathEventDataBuilder");
    }
}

TEST(InPathEvents, PassRecordHoldsAListAndASetAndCommitsNothing)
{
    mtest::Fixture f;
    OPR* op = f.operation("W", f.group("G"));
    // Made before the counts are taken, because the entity is not the record's own and remains
    // after the record is destroyed.
    tag_t entity = PATH_ud_entityFactory::object(f.part(), 3, false)->GetObjectTag();
    long memory = HOST_memory_outstanding();
    int live = HOST_live_object_count();
    CB::InPathEventSetData* d = CB::InPathEventSetDataFactory::Create(op, 2, 1, entity, 5);
    EXPECT_EQ(d->GetPass(), 2);
    EXPECT_EQ(d->GetMethod(), 1);
    EXPECT_EQ(d->GetUdeSet(), entity);
    EXPECT_EQ(d->GetStatus(), 5);
    EXPECT_EQ(d->GetInPathEventList()->count(), 0);
    EXPECT_EQ(d->GetUdeSetBuilder()->GetUdeIndex(), 0);
    // Returns the null tag: the record only holds its values and has no object to report.
    EXPECT_EQ(d->commit(), 0u);
    // A second builder over the same operation comes and goes while the record lives, and the
    // counts below have to come out even after both are destroyed.
    CB::InPathEventDataBuilder* b = CB::InPathEventDataBuilderFactory::Create(op);
    b->destroy();
    d->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

} // namespace
