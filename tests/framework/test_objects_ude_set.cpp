// Events edited over several operations, groups or machining features at once.
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/post.hpp"
#include "dostrel/made_tags.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_ObjectsUdeSet.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/list.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using ObjectsUdeSetNames = std::vector<std::string>;

using mtest::EventDef;
using mtest::EventNames;

// Checks an event set that is edited once and committed to several operations, groups or machining
// features. A test builds an ObjectsUdeSet over an array of objects and a slot number, appends
// events to the list of its inner UdeSet and commits; each receiving object then holds an entity
// of its own, read back by tag and compared by event names. Slots 114 and 115 are the start and
// end of an operation's path, while 5 and 6 select the start and end events of features, which
// SetFeatures must supply before the commit. Entity counts and the journal show what was replaced,
// deleted or left alone.
PATH_entity* EntityOf(tag_t tag) { return static_cast<PATH_entity*>(TAG_ask_pointer_of_tag(tag)); }

// Event entities alive in the object manager.
std::vector<PATH_entity*> ObjectsUdeSetEntities()
{
    std::vector<PATH_entity*> entities;
    // Walks the tags upward from 1 and skips gaps until as many objects have been met as are
    // alive. It ends only because live objects are reachable by a positive tag.
    int live = HOST_live_object_count();
    for (tag_t t = 1; live > 0; ++t)
        if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(t)) {
            --live;
            if (VORN::OM::IsSubClass(o->GetClassId(), PATH_entity::ClassId))
                entities.push_back(static_cast<PATH_entity*>(o));
        }
    return entities;
}
int LiveEntities() { return static_cast<int>(ObjectsUdeSetEntities().size()); }

// Takes a plain function pointer, so only a lambda without captures can be passed.
int Number(void (*call)(PARAM**, int, int), PARAM** objects, int count, int slot)
{
    return mtest::ErrorNumber([&] { call(objects, count, slot); });
}

class ObjectsTest : public ::testing::Test {
protected:
    mtest::Fixture f;
    // Made through f, so it must stay declared after it.
    NCGRP* root = f.group("ROOT");

    void SetUp() override
    {
        // An empty mode list lets an event through for mill and lathe alike; the other two are
        // kept only by operations of their own mode.
        HOST_set_postprocessor({EventDef("coolant", {}), EventDef("mill_only", {CAM_MACHINING_MODE_MILL}),
                                EventDef("lathe_only", {CAM_MACHINING_MODE_LATHE}), EventDef("spindle", {})});
    }

    // Adds events by name to the set's list.
    static void Add(CB::UdeSet* set, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            set->GetUdeJaList()->append(set->CreateUde(name));
    }
};

TEST_F(ObjectsTest, EachGroupGetsItsOwnCopy)
{
    NCGRP* groups[] = {f.group("A", root), f.group("B", root), f.group("C", root)};
    CB::ObjectsUdeSet* b = CB::ObjectsUdeSetFactory::Create(reinterpret_cast<PARAM**>(groups), 3, 121);
    ObjectsUdeSetNames offered;
    // The set does not offer all that the postprocessor defines: spindle is missing from the
    // expected names.
    for (int i = 0; i < b->GetUdeSet()->GetAvailableEventCount(); ++i)
        offered.emplace_back(b->GetUdeSet()->GetAvailableEvent(i));
    EXPECT_EQ(offered, (ObjectsUdeSetNames{"coolant", "mill_only", "lathe_only"}));
    Add(b->GetUdeSet(), {"coolant", "mill_only"});
    EXPECT_EQ(b->commit(), 0u);

    // A set of tags, so three distinct values prove that no two groups share an entity.
    std::set<tag_t> tags;
    for (NCGRP* g : groups) {
        tags.insert(g->ask_tag_value(121));
        EXPECT_EQ(EventNames(EntityOf(g->ask_tag_value(121))), (ObjectsUdeSetNames{"coolant", "mill_only"})) << g->ask_name();
    }
    EXPECT_EQ(tags.size(), 3u);
    // Separate entities could still share events. Writing 42 into the first group's event and
    // reading 0 from the second group's rules that out.
    auto* first = static_cast<PATH_ude*>(EntityOf(groups[0]->ask_tag_value(121))->ask_first_event());
    first->set_param_int(0, 42);
    auto* second = static_cast<PATH_ude*>(EntityOf(groups[1]->ask_tag_value(121))->ask_first_event());
    EXPECT_EQ(second->ask_param_int(0), 0);
}

TEST_F(ObjectsTest, StartOfPathKeepsOnlyTheEventsOfEachOperationsMode)
{
    OPR* mill = f.operation("MILL", root);
    OPR* lathe = f.operation("LATHE", root);
    OPR* turn = f.operation("TURN", root);
    HOST_set_machining_mode(mill, CAM_MACHINING_MODE_MILL);
    HOST_set_machining_mode(lathe, CAM_MACHINING_MODE_LATHE);
    HOST_set_machining_mode(turn, CAM_MACHINING_MODE_LATHE);
    PARAM* objects[] = {mill, lathe};
    CB::ObjectsUdeSet* b = CB::ObjectsUdeSetFactory::Create(objects, 2, 114);
    // Of the three events the mill operation keeps all, while the lathe operation drops mill_only
    // and keeps the two others.
    Add(b->GetUdeSet(), {"coolant", "mill_only", "Start_Marker"});
    ASSERT_EQ(b->commit(), 0u);
    EXPECT_EQ(EventNames(EntityOf(OPR_ask_start_of_path(mill))), (ObjectsUdeSetNames{"coolant", "mill_only", "Start_Marker"}));
    EXPECT_EQ(EventNames(EntityOf(OPR_ask_start_of_path(lathe))), (ObjectsUdeSetNames{"coolant", "Start_Marker"}));
    EXPECT_EQ(OPR_ask_status_of_start(lathe), 1);

    PARAM* others[] = {mill, turn};
    CB::ObjectsUdeSet* only = CB::ObjectsUdeSetFactory::Create(others, 2, 114);
    // The set begins with what the first object holds, here the three events the mill operation
    // got from the commit above, so they are cleared first.
    only->GetUdeSet()->GetUdeJaList()->clear(true);
    Add(only->GetUdeSet(), {"mill_only"});
    ASSERT_EQ(only->commit(), 0u);
    EXPECT_EQ(OPR_ask_status_of_start(turn), 0) << "no event left for a lathe operation";
    // Filtering away the last event still leaves the operation with an entity, only an empty one,
    // and with status 0.
    EXPECT_EQ(EntityOf(OPR_ask_start_of_path(turn))->ask_event_count(), 0);
}

TEST_F(ObjectsTest, WrongKindReturns1304002AndLeavesNoCopies)
{
    OPR* op = f.operation("O", root);
    NCGRP* g = f.group("G", root);
    // The operation comes first, so it is already written when the commit meets the group, which
    // this slot does not accept.
    PARAM* objects[] = {op, g};
    CB::ObjectsUdeSet* b = CB::ObjectsUdeSetFactory::Create(objects, 2, 115);
    Add(b->GetUdeSet(), {"coolant"});
    b->GetUdeSet()->CommitTo(); // the set's own entity exists before counting
    int entities = LiveEntities();
    EXPECT_EQ(b->commit(), 1304002u);
    // One entity is added, the operation's copy, and one goes, the set's own, so the number stays
    // the same.
    EXPECT_EQ(LiveEntities(), entities) << "only the copy stored in the operation, in place of the set's own";
    // Although the commit returned an error, the set has moved on to the entity the operation now
    // holds.
    EXPECT_EQ(b->GetUdeSet()->GetUdePath(), EntityOf(OPR_ask_end_of_path(op)));
    EXPECT_EQ(EventNames(EntityOf(OPR_ask_end_of_path(op))), (ObjectsUdeSetNames{"coolant"}));
}

TEST_F(ObjectsTest, OtherSlotsWriteGroupsOnlyAndDropUnusedCopies)
{
    OPR* op = f.operation("O", root);
    NCGRP* g = f.group("G", root);
    // Here the group comes first and the operation second; the operation is passed over without an
    // error.
    PARAM* objects[] = {g, op};
    CB::ObjectsUdeSet* b = CB::ObjectsUdeSetFactory::Create(objects, 2, 122);
    Add(b->GetUdeSet(), {"coolant"});
    // Gives the set an entity of its own before the count. The commit then adds the group's copy
    // and drops that entity, which leaves the total unchanged.
    b->GetUdeSet()->CommitTo();
    int entities = LiveEntities();
    EXPECT_EQ(b->commit(), 0u);
    EXPECT_EQ(LiveEntities(), entities) << "the group's copy, in place of the set's own";
    EXPECT_EQ(EventNames(EntityOf(g->ask_tag_value(122))), (ObjectsUdeSetNames{"coolant"}));
    EXPECT_FALSE(op->has_local_value(122));
}

// A group's slot that holds no event list (7080 is a logical item): the copies would be written after the set's
// commit changed the first object, so validation answers it and the commit refuses before writing; objects the
// commit leaves alone (operations, while the set has no entity of its own to write) do not refuse.
TEST_F(ObjectsTest, ASlotOfAnotherTypeIsRefusedBeforeTheFirstWrite)
{
    struct Case {
        const char* what;
        bool group;
        bool withEvents;
        bool skip;
        int refusal;
    };
    // The three group cases are refused with the same number whatever the set holds and whether or
    // not validation is skipped. Operations alone pass, with 0.
    const Case cases[] = {
        {"group, empty set", true, false, false, 1630002},
        {"group, events", true, true, false, 1630002},
        {"group, skip flag", true, false, true, 1630002},
        {"operations, empty set", false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the first object varies between cases. The cast gives both branches of the
        // conditional one pointer type.
        PARAM* objects[] = {c.group ? static_cast<PARAM*>(f.group("G", root)) : f.operation("O", root),
                            f.operation("P", root)};
        CB::ObjectsUdeSet* b = CB::ObjectsUdeSetFactory::Create(objects, 2, 7080);
        if (c.withEvents)
            Add(b->GetUdeSet(), {"coolant"});
        b->SetSkipValidationOnCommit(c.skip);
        // The skip flag concerns the commit only; asking directly still gives the refusal.
        EXPECT_EQ(b->validate_nothrow(), c.refusal);
        const int entities = LiveEntities();
        // Started after building and validating, so the journal holds only what the commit itself
        // writes.
        mtest::Fixture::start_journal();
        if (c.refusal) {
            VORN::ERROR::Exception e = mtest::Raised([&] { b->commit(); });
            EXPECT_EQ(e.Number(), c.refusal);
            // With validation skipped, the commit's own check has to refuse, and its message names
            // the slot and the first object.
            if (c.skip) {
                EXPECT_EQ(e.Message(), "Event slot 7080 of G takes no event list.");
            }
            EXPECT_EQ(mtest::Fixture::journal_lines(), std::vector<std::string>{});
            EXPECT_EQ(LiveEntities(), entities);
        } else {
            EXPECT_EQ(b->commit(), 0u);
            // An accepted commit may write journal lines, but none that stores a tag in an object.
            for (const std::string& line : mtest::Fixture::journal_lines())
                EXPECT_EQ(line.find("set_tag_value"), std::string::npos) << line;
        }
        // Holds for refused and accepted cases alike: neither object ends up with a value in the
        // slot.
        EXPECT_FALSE(objects[0]->has_local_value(7080));
        EXPECT_FALSE(objects[1]->has_local_value(7080));
    }
}

TEST_F(ObjectsTest, SlotZeroCommitsTheSetAndWritesNothingToTheObjects)
{
    OPR* op = f.operation("O", root);
    // With slot 0 a null first object is accepted, since nothing will be written to it; the same
    // array with slot 114 is refused in the next test.
    PARAM* objects[] = {nullptr, op};
    CB::ObjectsUdeSet* b = CB::ObjectsUdeSetFactory::Create(objects, 2, 0);
    EXPECT_EQ(b->GetParamObject(0), nullptr);
    Add(b->GetUdeSet(), {"coolant"});
    mtest::Fixture::start_journal();
    EXPECT_EQ(b->commit(), 0u);
    // Looks for the operation's name as the first argument of a journaled call.
    for (const std::string& line : mtest::Fixture::journal_lines())
        EXPECT_EQ(line.find("(O"), std::string::npos) << line;
    // The appended event went into the set's own entity, the only place it can be found.
    EXPECT_EQ(b->GetUdeSet()->GetUdePath()->ask_event_count(), 1);
}

TEST_F(ObjectsTest, MissingObjectsAreRefused)
{
    OPR* op = f.operation("O", root);
    auto create = [](PARAM** objects, int count, int slot) { CB::ObjectsUdeSetFactory::Create(objects, count, slot); };
    PARAM* nullFirst[] = {nullptr, op};
    PARAM* nullLater[] = {op, nullptr};
    EXPECT_EQ(Number(create, nullptr, 1, 114), 3775001);
    // The first object is present here, so it is the count of 0 that is refused.
    EXPECT_EQ(Number(create, nullLater, 0, 114), 3775001);
    EXPECT_EQ(Number(create, nullFirst, 2, 114), 3775001);
    // A null in second place is found when creation is under way, so the live count must show that
    // nothing half made stays behind.
    int live = HOST_live_object_count();
    try {
        CB::ObjectsUdeSetFactory::Create(nullLater, 2, 121);
        FAIL();
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), 3775001);
        EXPECT_EQ(e.Message(), "ObjectsUdeSet got null param object");
    }
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST_F(ObjectsTest, ObjectListAccessors)
{
    OPR* a = f.operation("A", root);
    OPR* c = f.operation("C", root);
    PARAM* objects[] = {a, c};
    CB::ObjectsUdeSet* b = CB::ObjectsUdeSetFactory::Create(objects, 2, 114);
    EXPECT_EQ(b->GetParamObjectListLength(), 2);
    EXPECT_EQ(b->GetParamObject(1), c);
    try {
        // The valid indexes are 0 and 1, so 2 is the first one past the end.
        b->GetParamObject(2);
        FAIL();
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), 580100);
    }
    // The returned string is the caller's to free.
    char* journal = b->ask_journal_class_name();
    EXPECT_STREQ(journal, "CAM.ObjectsUdeSet");
    SM_free(journal);
}

// Two objects whose slot holds an entity of its own already, edited through one builder.
struct Replaced {
    mtest::Fixture f;
    NCGRP* root = f.group("ROOT");
    int slot;
    PARAM* objects[2] = {};
    // Tags and not pointers, because a commit may delete these entities and a tag can still be
    // asked about afterwards.
    tag_t before[2] = {};

    // With fill false the slots stay empty, so a caller can take its counts before the entities
    // exist and call Fill() itself.
    explicit Replaced(int eventSlot, bool fill = true) : slot(eventSlot)
    {
        // No event is tied to a mode, so nothing is filtered out and the copies hold exactly what
        // the set holds.
        HOST_set_postprocessor({EventDef("coolant", {}), EventDef("mill_only", {}), EventDef("probe", {})});
        for (int i = 0; i < 2; ++i) {
            const char* name = i == 0 ? "A" : "B";
            // Slot 114 is written to operations; the other slot used with this struct goes to
            // groups.
            objects[i] = slot == 114 ? static_cast<PARAM*>(f.operation(name, root)) : f.group(name, root);
        }
        if (fill)
            Fill();
    }
    // An entity of its own in each object's slot.
    void Fill()
    {
        for (int i = 0; i < 2; ++i) {
            // The two objects start with different events, so after a commit it is plain that B's
            // mill_only was replaced by a copy of A's list.
            before[i] = Entity({i == 0 ? "coolant" : "mill_only"});
            if (slot == 114)
                OPR_set_start_of_path(static_cast<OPR*>(objects[i]), before[i], 1);
            else
                objects[i]->set_tag_value(slot, before[i]);
        }
    }
    tag_t Entity(std::initializer_list<const char*> names)
    {
        PATH_ud_entity* e = PATH_ud_entityFactory::object(f.part(), slot == 114 ? 1 : 3, false);
        for (const char* n : names)
            HOST_create_event(e, EventDef(n, {}));
        return e->GetObjectTag();
    }
    tag_t Held(int i) const { return objects[i]->ask_tag_value(slot); }
    CB::ObjectsUdeSet* Builder() { return CB::ObjectsUdeSetFactory::Create(objects, 2, slot); }

    // The set works on live events of a live entity only.
    static void ExpectLive(CB::UdeSet* set)
    {
        // A failed ASSERT leaves only this helper, not the calling test; here it keeps the loop
        // from running on a set without an entity.
        ASSERT_NE(set->GetUdePath(), nullptr);
        UICOMPJA_list* list = set->GetUdeJaList();
        for (int i = 0; i < list->count(); ++i)
            EXPECT_NE(static_cast<CB::Ude*>(list->element(i))->GetPathEvent(), nullptr) << i;
    }
    static void Add(CB::UdeSet* set, const char* name) { set->GetUdeJaList()->append(set->CreateUde(name)); }
};

// Commit once or twice, use the set, destroy: every entity a slot held goes exactly once, the set never
// works on a deleted one, and what remains is what the slots hold.
TEST(ObjectsReplaced, EachReplacedEntityGoesOnceWithNothingLeftBehind)
{
    struct Case {
        int slot, commits;
        bool useSet;
    };
    // Both slots run with a single commit and with two, the latter followed by more editing of the
    // set.
    for (Case c : {Case{114, 1, false}, Case{114, 2, true}, Case{121, 2, true}, Case{121, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << ", " << c.commits << " commits");
        // The inner block ends the fixture's life before the next case resets the host, and the
        // reset comes before the new fixture is built.
        HOST_reset();
        {
            Replaced t(c.slot, false);
            // Both counts are taken with the objects made but their slots still empty; the end of
            // the test returns to this state.
            int live = HOST_live_object_count();
            long memory = HOST_memory_outstanding();
            t.Fill();
            // Gathers each entity a slot has held at any point: the two put in by Fill() and those
            // found after each commit.
            std::set<tag_t> inSlots(std::begin(t.before), std::end(t.before));
            mtest::Fixture::start_journal();
            CB::ObjectsUdeSet* b = t.Builder();
            Replaced::Add(b->GetUdeSet(), "probe");
            for (int k = 0; k < c.commits; ++k) {
                ASSERT_EQ(b->commit(), 0u);
                Replaced::ExpectLive(b->GetUdeSet());
                for (int i = 0; i < 2; ++i) {
                    inSlots.insert(t.Held(i));
                    // The set was read from A, so both slots hold coolant and probe, and B's
                    // mill_only is gone.
                    EXPECT_EQ(EventNames(EntityOf(t.Held(i))), (ObjectsUdeSetNames{"coolant", "probe"}));
                }
            }
            if (c.useSet) {
                // This edit follows the last commit and is never committed, so it must not reach
                // the slots or leave an entity behind.
                Replaced::Add(b->GetUdeSet(), "mill_only");
                b->GetUdeSet()->SyncPathToBuilder();
                Replaced::ExpectLive(b->GetUdeSet());
            }
            b->destroy();

            // A multiset keeps repeated lines, so an entity deleted twice shows up with a count of
            // 2.
            std::multiset<std::string> deleted;
            for (const std::string& line : mtest::Fixture::journal_lines())
                if (line.rfind("delete_entity(", 0) == 0)
                    deleted.insert(line);
            for (const std::string& line : deleted)
                EXPECT_EQ(deleted.count(line), 1u) << line;
            // A tag gathered above must resolve exactly when a slot still holds it: a replaced
            // entity still alive fails, and so does a held one that was deleted.
            std::set<tag_t> remaining = {t.Held(0), t.Held(1)};
            for (tag_t e : inSlots)
                EXPECT_EQ(EntityOf(e) != nullptr, remaining.count(e) == 1) << "entity " << e;
            std::vector<PATH_entity*> entities = ObjectsUdeSetEntities();
            EXPECT_EQ(entities.size(), 2u) << "only the entities the slots hold";
            // Deleting the two held entities undoes what Fill() and the commits left, so both
            // counts must be back at their first values.
            for (PATH_entity* e : entities)
                e->delete_entity();
            EXPECT_EQ(HOST_live_object_count(), live);
            EXPECT_EQ(HOST_memory_outstanding(), memory);
        }
    }
}

TEST(ObjectsReplaced, UndoToAMarkBringsEachReplacedEntityBackInItsSlot)
{
    Replaced t(114);
    CB::ObjectsUdeSet* b = t.Builder();
    // Kept because destroying the builder ends the object; after the undo the same tag must lead
    // to the same address.
    tag_t builder = b->GetObjectTag();
    Replaced::Add(b->GetUdeSet(), "probe");
    std::vector<ObjectsUdeSetNames> names = {EventNames(EntityOf(t.before[0])), EventNames(EntityOf(t.before[1]))};
    // Both commits and the destroy come after this mark, so one undo has to take back all three.
    UNDO_PYX_mark_t mark = t.f.mark("commit");
    b->commit();
    b->commit();
    b->destroy();
    t.f.undo_to(mark);

    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(t.Held(i), t.before[i]);
        EXPECT_EQ(EventNames(EntityOf(t.before[i])), names[i]);
    }
    EXPECT_EQ(LiveEntities(), 2) << "the copies went with the undo";
    ASSERT_EQ(TAG_ask_pointer_of_tag(builder), b);
    Replaced::ExpectLive(b->GetUdeSet());
    // The undo tied the set to the entity in A's slot again. Destroying the builder must leave
    // that entity alone, as the slot holds it.
    b->destroy();
    EXPECT_NE(EntityOf(t.before[0]), nullptr) << "back in its slot, the set's entity stays";
}

// After the commit the set works on what the first object holds: the caller's own commit of the set, or a
// second commit, keeps each slot's entity and leaves no entity that nothing holds.
TEST(ObjectsReplaced, TheSetGoesOnWithTheFirstObjectsNewEntity)
{
    // Slot 114 stores through the operation's own call and 121 through a plain tag value, so both
    // ways are covered.
    for (int slot : {114, 121}) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        HOST_reset();
        Replaced t(slot);
        CB::ObjectsUdeSet* b = t.Builder();
        Replaced::Add(b->GetUdeSet(), "probe");
        ASSERT_EQ(b->commit(), 0u);
        EXPECT_EQ(EntityOf(t.before[0]), nullptr) << "the set let go of it";
        // Remembered to show that the set's own commit below writes into A's entity and does not
        // put a new one in its place.
        const tag_t held[2] = {t.Held(0), t.Held(1)};
        EXPECT_EQ(b->GetUdeSet()->GetUdePath()->GetObjectTag(), held[0]);
        Replaced::ExpectLive(b->GetUdeSet());

        Replaced::Add(b->GetUdeSet(), "mill_only");
        // Commits the inner set only: A's entity gains mill_only at once, while B keeps coolant
        // and probe until the builder itself commits.
        b->GetUdeSet()->CommitTo();
        EXPECT_EQ(t.Held(0), held[0]);
        EXPECT_EQ(EventNames(EntityOf(held[0])), (ObjectsUdeSetNames{"coolant", "probe", "mill_only"}));
        EXPECT_EQ(EventNames(EntityOf(held[1])), (ObjectsUdeSetNames{"coolant", "probe"}));
        EXPECT_EQ(LiveEntities(), 2);

        // Now the copy for B is made again from the three events, and the entity B held before is
        // replaced, so two remain.
        ASSERT_EQ(b->commit(), 0u);
        EXPECT_EQ(EventNames(EntityOf(t.Held(1))), (ObjectsUdeSetNames{"coolant", "probe", "mill_only"}));
        EXPECT_EQ(LiveEntities(), 2);
        b->destroy();
        EXPECT_EQ(LiveEntities(), 2) << "what the slots hold stays";
    }
}

// The commit lets go of the events of the entity it rebinds from. A copy, its original destroyed, commits as the
// original did and lets go of what was made with it: none of its original's objects, nothing the caller holds.
TEST(ObjectsReplaced, ACopyLetsGoOfItsOwnEventsAsItsOriginalDid)
{
    Replaced t(114);
    CB::ObjectsUdeSet* b = t.Builder();
    Replaced::Add(b->GetUdeSet(), "probe");
    auto letGo = [](const std::vector<std::string>& lines) {
        std::vector<tag_t> tags;
        // Matches only lines that begin with the call's name and reads the number after the
        // bracket: a line with "(57" gives tag 57, as the conversion stops at the first character
        // that is no digit.
        for (const std::string& line : lines)
            if (line.rfind("UPDATE_log_entity_to_delete(", 0) == 0)
                tags.push_back(static_cast<tag_t>(std::stoul(line.substr(line.find('(') + 1))));
        return tags;
    };
    UNDO_PYX_mark_t mark = t.f.mark("commit");
    // The original's commit serves as the yardstick and is then undone, so the copy starts from
    // the same state.
    const std::vector<tag_t> original = letGo(mtest::Fixture::journal_of([&] { ASSERT_EQ(b->commit(), 0u); }));
    // Without this, two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(original.empty());
    t.f.undo_to(mark);

    std::vector<tag_t> madeWithCopy;
    // Recording is switched on around the deep copy only, so the list holds just the tags of
    // objects made with it.
    HOST_record_made_tags(&madeWithCopy);
    auto* copy = static_cast<CB::ObjectsUdeSet*>(OM_deep_copy_object(b, nullptr));
    HOST_record_made_tags(nullptr);
    ASSERT_NE(copy, nullptr);
    // Destroyed before the copy commits, so the copy cannot lean on any object of the original.
    b->destroy();
    const std::vector<tag_t> copied = letGo(mtest::Fixture::journal_of([&] { ASSERT_EQ(copy->commit(), 0u); }));
    EXPECT_EQ(copied.size(), original.size());
    // Equal numbers alone could hide tags taken from the original; each one must be among those
    // made with the copy.
    for (tag_t tag : copied)
        EXPECT_NE(std::find(madeWithCopy.begin(), madeWithCopy.end(), tag), madeWithCopy.end()) << tag;
    Replaced::ExpectLive(copy->GetUdeSet());
    copy->destroy();
    EXPECT_EQ(LiveEntities(), 2) << "what the slots hold stays";
}

// Adds two operations and two features. A feature keeps its events per operation, so committing to
// both of each fills four places, each with its own entity.
class FeatureTest : public ObjectsTest {
protected:
    OPR* a = f.operation("A", root);
    OPR* c = f.operation("C", root);
    NCFEAT* hole = HOST_create_feature();
    NCFEAT* pocket = HOST_create_feature();

    // The entity belongs to no feature until the caller hands it to SetStartEvents or
    // SetEndEvents.
    PATH_entity* Events(std::initializer_list<const char*> names)
    {
        PATH_ud_entity* e = PATH_ud_entityFactory::object(f.part(), 1, false);
        for (const char* n : names)
            HOST_create_event(e, EventDef(n, {}));
        return e;
    }
};

TEST_F(FeatureTest, EachFeatureGetsACopyPerOperation)
{
    // Only this one of the four pairs has events beforehand; the commit has to fill the other
    // three as well.
    hole->SetStartEvents(a, Events({"old", "older"}));
    PARAM* objects[] = {a, c};
    NCFEAT* features[] = {hole, pocket};
    CB::ObjectsUdeSet* b = CB::ObjectsUdeSetFactory::Create(objects, 2, 5);
    EXPECT_EQ(b->GetFeatureIndex(), 5);
    // The 5 is kept as the feature index, while the inner set works with index 0.
    EXPECT_EQ(b->GetUdeSet()->GetUdeIndex(), 0);
    // Fills the set's list, so it comes before the edits to that list.
    b->SetFeatures(features, 2);
    EXPECT_EQ(b->GetUdeSet()->GetUdeJaList()->count(), 2) << "read from the first feature of the first object";
    // Takes out "older" at index 1; with coolant appended the list becomes old, coolant.
    b->GetUdeSet()->GetUdeJaList()->erase(1, true);
    Add(b->GetUdeSet(), {"coolant"});
    EXPECT_EQ(b->commit(), 0u);

    std::set<tag_t> tags;
    for (PARAM* o : objects)
        for (NCFEAT* feature : features) {
            PATH_entity* e = feature->GetStartEvents(o);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(EventNames(e), (ObjectsUdeSetNames{"old", "coolant"}));
            tags.insert(e->GetObjectTag());
        }
    // Two operations times two features gives four entities, none of them shared.
    EXPECT_EQ(tags.size(), 4u);
    EXPECT_EQ(a->ask_path_status(), 2);
    EXPECT_EQ(c->ask_path_status(), 2);
}

// The first feature deletes the entity the set works on when it takes its new copy: the set takes up the
// copy, and a second commit writes the same events again.
TEST_F(FeatureTest, TheSetFollowsTheFirstFeaturesNewEvents)
{
    hole->SetStartEvents(a, Events({"old"}));
    PARAM* objects[] = {a, c};
    NCFEAT* features[] = {hole, pocket};
    CB::ObjectsUdeSet* b = CB::ObjectsUdeSetFactory::Create(objects, 2, 5);
    b->SetFeatures(features, 2);
    Add(b->GetUdeSet(), {"coolant"});
    // The second pass commits without an edit in between, so the events must come out the same and
    // not doubled.
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(b->commit(), 0u);
        ASSERT_EQ(b->GetUdeSet()->GetUdePath(), hole->GetStartEvents(a));
        for (PARAM* o : objects)
            for (NCFEAT* feature : features)
                EXPECT_EQ(EventNames(feature->GetStartEvents(o)), (ObjectsUdeSetNames{"old", "coolant"}));
    }
    b->destroy();
    // One entity per pair of operation and feature; destroying the builder takes none of them
    // along.
    EXPECT_EQ(LiveEntities(), 4);
}

TEST_F(FeatureTest, AnEmptyListDeletesTheFeaturesEventsAndSetsNone)
{
    hole->SetEndEvents(a, Events({"x"}));
    pocket->SetEndEvents(c, Events({"y"}));
    PARAM* objects[] = {a, c};
    NCFEAT* features[] = {hole, pocket};
    CB::ObjectsUdeSet* b = CB::ObjectsUdeSetFactory::Create(objects, 2, 6);
    b->SetFeatures(features, 2);
    // The set had read x from the first pair, so it must be emptied to stand for having no events.
    b->GetUdeSet()->GetUdeJaList()->clear(true);
    // Two of the four pairs hold an entity, so the commit lowers the count by two and leaves none
    // in the other pairs either.
    int entities = LiveEntities();
    EXPECT_EQ(b->commit(), 0u);
    for (PARAM* o : objects)
        for (NCFEAT* feature : features)
            EXPECT_EQ(feature->GetEndEvents(o), nullptr);
    EXPECT_EQ(LiveEntities(), entities - 2) << "the old entities go; no template is left";
}

TEST_F(FeatureTest, NullFeatureIsRefused)
{
    PARAM* objects[] = {a};
    // The valid feature stands before the null one, so a length of 0 shows that a refused
    // selection is not kept in part.
    NCFEAT* features[] = {hole, nullptr};
    CB::ObjectsUdeSet* b = CB::ObjectsUdeSetFactory::Create(objects, 1, 5);
    EXPECT_THROW(b->SetFeatures(features, 2), VORN::ERROR::Exception);
    EXPECT_EQ(b->GetFeatureListLength(), 0);
}

TEST_F(FeatureTest, AShorterSelectionDropsFeaturesOfTheEarlierOne)
{
    PARAM* objects[] = {a};
    NCFEAT* both[] = {hole, pocket};
    CB::ObjectsUdeSet* b = CB::ObjectsUdeSetFactory::Create(objects, 1, 5);
    b->SetFeatures(both, 2);
    NCFEAT* one[] = {pocket};
    // A new selection replaces the earlier one and does not add to it, so hole drops out.
    b->SetFeatures(one, 1);
    ASSERT_EQ(b->GetFeatureListLength(), 1);
    EXPECT_EQ(b->GetFeatureObject(0), pocket);
    // An empty selection changes nothing: pocket stays selected and gets the events below.
    b->SetFeatures(nullptr, 0);
    EXPECT_EQ(b->GetFeatureListLength(), 1);
    Add(b->GetUdeSet(), {"coolant"});
    b->commit();
    EXPECT_EQ(hole->GetStartEvents(a), nullptr) << "no longer selected, left alone";
    EXPECT_NE(pocket->GetStartEvents(a), nullptr);
}

TEST_F(ObjectsTest, NothingLeaksOverAWholeEdit)
{
    OPR* op = f.operation("O", root);
    NCGRP* g = f.group("G", root);
    HOST_set_machining_mode(op, CAM_MACHINING_MODE_LATHE);
    // Read after the objects exist, so only the edit itself is measured.
    long memory = HOST_memory_outstanding();
    for (int slot : {115, 121}) {
        PARAM* objects[] = {op, g}; // 115 meets the group after writing the operation: 1304002
        CB::ObjectsUdeSet* b = CB::ObjectsUdeSetFactory::Create(objects, 2, slot);
        Add(b->GetUdeSet(), {"coolant", "lathe_only"});
        // The info string is the caller's to free; kept, it would show in the memory count below.
        char* info = static_cast<CB::Ude*>(b->GetUdeSet()->GetUdeJaList()->element(1))->GetUdeInfo();
        SM_free(info);
        // The refusal for slot 115 comes back as a number and not as an exception, so the builder
        // is destroyed in both rounds.
        b->commit();
        b->cascade_destroy();
    }
    // What stays belongs to the core: the entities stored in the objects.
    for (PATH_entity* e : ObjectsUdeSetEntities())
        e->delete_entity();
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

// Another commit takes the entity the set went on with out of the first object's item: held by nothing but the
// set, it goes with the set.
TEST(ObjectsReplaced, AnEntityTakenOutOfTheItemGoesWithTheSet)
{
    Replaced t(121);
    CB::ObjectsUdeSet* b = t.Builder();
    Replaced::Add(b->GetUdeSet(), "probe");
    ASSERT_EQ(b->commit(), 0u);
    const tag_t bound = t.Held(0);
    ASSERT_EQ(b->GetUdeSet()->GetUdePath()->GetObjectTag(), bound);
    // Stores another entity in A's slot without going through the builder. The former one stays
    // alive, now held by the set alone.
    t.objects[0]->set_tag_value(121, t.Entity({"coolant"}));
    ASSERT_NE(EntityOf(bound), nullptr);
    b->destroy();
    EXPECT_EQ(EntityOf(bound), nullptr);
    // Those left are the entity just stored for A and the copy B got from the commit.
    EXPECT_EQ(LiveEntities(), 2) << "what the slots hold stays";
}

} // namespace

