// Copies of any object, the objects that refer to one, observers of selection lists and new collectors through
// "ScCollectorCollection".
#include "dostrel/memory.hpp"
#include "dostrel/tag_object_map.hpp"
#include "ferlow/select.hpp"
#include "kelmora/list.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "support/fixtures.hpp"
#include "ulmark/interfaces.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Makes a new point on each call, so two calls give two distinct tags even though the points
// coincide.
tag_t copiesAndObserversEntity() { return HOST_create_point(0, 0, 0); }

// Returns the members in the collector's own order with repeats kept, so comparisons against it
// check order as well as content.
std::vector<tag_t> membersOf(const SC_collector* c)
{
    std::vector<tag_t> out;
    c->ask_members(out);
    return out;
}

TEST(DeepCopy, CopiesEveryAttributeIntoAnObjectOfItsOwn)
{
    mtest::Fixture f;
    tag_t part = HOST_create_part(0);
    tag_t a = copiesAndObserversEntity(), b = copiesAndObserversEntity();
    SC_collector* original = HOST_create_collector({a, b});
    original->set_works_on_occurrences(true);
    // The original is moved out of the fixture's part, so the check on the copy's part shows that
    // it follows the original and not the part in use.
    HOST_set_part_of_object(original->GetObjectTag(), part);

    // The copy comes back as the base class. The cast itself checks nothing; the comparison of
    // class ids below confirms the type.
    auto* copy = static_cast<SC_collector*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->GetClassId(), original->GetClassId());
    EXPECT_EQ(PART_ask_part_of_object_p(copy)->GetObjectTag(), part);
    EXPECT_EQ(membersOf(copy), (std::vector<tag_t>{a, b}));
    EXPECT_TRUE(copy->works_on_occurrences());
    EXPECT_EQ(copy->ask_rule_count(), 1);
    // Its arrays are its own.
    copy->set_members(1, &a);
    EXPECT_EQ(membersOf(original), (std::vector<tag_t>{a, b}));

    // What an object owns, the copy names too, until the class says otherwise.
    UICOMPJA_list* list = UICOMPJA_listFactory::object(nullptr);
    list->append(TAG_ask_pointer_of_tag(a));
    auto* listCopy = static_cast<UICOMPJA_list*>(OM_deep_copy_object(list, nullptr));
    // The copied list holds the same pointer, not a copy of the entity behind it.
    EXPECT_EQ(listCopy->element(0), TAG_ask_pointer_of_tag(a));
    EXPECT_EQ(OM_deep_copy_object(nullptr, nullptr), nullptr);

    // Undone with everything made after the mark.
    UNDO_PYX_mark_t mark = f.mark();
    int live = HOST_live_object_count();
    OM_deep_copy_object(original, nullptr);
    EXPECT_EQ(HOST_live_object_count(), live + 1);
    f.undo_to(mark);
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST(DeepCopy, ReferringObjectsOfAClassCountOnceEach)
{
    mtest::Fixture f;
    VORN::OM::Object* target = TAG_ask_pointer_of_tag(copiesAndObserversEntity());
    UICOMPJA_list* first = UICOMPJA_listFactory::object(nullptr);
    UICOMPJA_list* second = UICOMPJA_listFactory::object(nullptr);
    first->append(target);
    // The same object twice in one list still makes one referring object.
    first->append(target);
    EXPECT_EQ(OM_count_referencing_top_objects(target, UICOMPJA_list::ClassId), 1);
    second->append(target);
    EXPECT_EQ(OM_count_referencing_top_objects(target, UICOMPJA_list::ClassId), 2);
    // A tag attribute holds what it names too: a collector's members count, each collector once, as a class of
    // its own.
    HOST_create_collector({target->GetObjectTag(), target->GetObjectTag()});
    EXPECT_EQ(OM_count_referencing_top_objects(target, SC_collectorClassId), 1);
    // The collector that now holds the target leaves this count at 2, because the filter looks at
    // the class of the holder.
    EXPECT_EQ(OM_count_referencing_top_objects(target, UICOMPJA_list::ClassId), 2);
    // A null target counts as 0 and does not raise.
    EXPECT_EQ(OM_count_referencing_top_objects(nullptr, UICOMPJA_list::ClassId), 0);
    // Removes the second list's sole entry, after which that list no longer refers to the target
    // and the count drops from 2 to 1.
    second->erase(0, false);
    EXPECT_EQ(OM_count_referencing_top_objects(target, UICOMPJA_list::ClassId), 1);
}

// Records every notifier it is told of.
struct Recorder : IGenericObserver {
    // Kept in order of arrival with repeats, so the size is the number of notifications. The
    // pointers are compared by address and not followed.
    std::vector<void*> told;
    void Notify(void* data) override { told.push_back(data); }
};

TEST(SelectionObservers, EveryChangeTellsEachObserverOnceWithTheListAsNotifier)
{
    mtest::Fixture f;
    SELECT_OBJECT_list* list = SELECT_OBJECT_listFactory::Create(nullptr, false);
    Recorder r;
    list->AddObserver(&r);
    // Adding the same observer again must not double its notifications.
    list->AddObserver(&r);
    tag_t a = copiesAndObserversEntity(), b = copiesAndObserversEntity();
    tag_t both[] = {a, b};
    list->add_object_tags(2, both);
    list->add_object_tags(1, both); // nothing new
    list->remove_object_tag(a);
    list->remove_object_tag(a); // gone already
    list->clear();
    list->clear(); // empty already
    // Observers receive a bare address, so the expected one is formed from the base class pointer.
    // Converting the list straight to void* could give another address if the base does not lie at
    // its start.
    void* notifier = static_cast<VORN::OM::Object*>(list);
    // Six calls make three changes: adding a and b, removing a, and clearing while b was still in
    // the list.
    EXPECT_EQ(r.told, (std::vector<void*>{notifier, notifier, notifier}));

    // A single-object list tells when the object it keeps changes.
    SELECT_OBJECT_list* single = SELECT_OBJECT_listFactory::Create(nullptr, true);
    Recorder s;
    single->AddObserver(&s);
    single->add_object_tags(1, &a);
    single->add_object_tags(1, &a);
    single->add_object_tags(1, &b);
    // Adding a to the empty list tells once, adding a again tells nothing, and replacing it with b
    // tells a second time.
    EXPECT_EQ(s.told.size(), 2u);

    // Observing undoes.
    SELECT_OBJECT_list* later = SELECT_OBJECT_listFactory::Create(nullptr, false);
    UNDO_PYX_mark_t mark = f.mark();
    Recorder t;
    later->AddObserver(&t);
    f.undo_to(mark);
    later->add_object_tags(1, &a);
    EXPECT_TRUE(t.told.empty());
}

TEST(CollectorCollection, MakesAnEmptyCollectorInThePart)
{
    mtest::Fixture f;
    // The interface is looked up by name and cast without a check, so the name and the type here
    // have to stay in step.
    auto* collectors =
        static_cast<IScCollectorCollection*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ScCollectorCollection"));
    ASSERT_NE(collectors, nullptr);
    // This name is known on the unjournalled side alone; the journalled lookup answers null.
    EXPECT_EQ(ZELTA::ClassInitializer::GetJournalledInterface("ScCollectorCollection"), nullptr);
    tag_t part = HOST_create_part(0);
    tag_t made = collectors->CreateCollector(part);
    auto* c = static_cast<SC_collector*>(TAG_ask_pointer_of_tag(made));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetClassId(), SC_collectorClassId);
    EXPECT_TRUE(c->is_empty());
    EXPECT_FALSE(c->HasNonModelingOwner());
    EXPECT_EQ(PART_ask_part_of_object_p(c)->GetObjectTag(), part);
    c->SetNonModelingOwner(true);
    EXPECT_TRUE(c->HasNonModelingOwner());
}

// The reachability walk reads what objects hold by tags alone: the same tags the attributes' text gives.
TEST(ReadBack, HeldTagsAreTheAttributesTagsWithoutTheText)
{
    mtest::Fixture f;
    tag_t a = copiesAndObserversEntity(), b = copiesAndObserversEntity();
    // Member a is repeated so that the checks below also cover duplicates, which must be kept.
    SC_collector* collector = HOST_create_collector({a, b, a});
    UICOMPJA_list* list = UICOMPJA_listFactory::object(nullptr);
    list->append(collector);
    // Walks the objects of the fixture as well as those made here, so the two ways of reading tags
    // are compared on more than one class.
    for (tag_t t : HOST_live_tags()) {
        const VORN::OM::Object* o = TAG_ask_pointer_of_tag(t);
        std::vector<tag_t> described, held;
        for (const HOST_Attribute& att : HOST_attributes(o))
            described.insert(described.end(), att.tags.begin(), att.tags.end());
        HOST_held_tags(o, &held);
        // The two readings may list tags in different orders. Sorting removes that difference
        // while a missing or extra duplicate still fails the comparison.
        std::sort(described.begin(), described.end());
        std::sort(held.begin(), held.end());
        EXPECT_EQ(held, described) << OM_ask_class_name(o->GetClassId()) << " " << t;
    }
    std::vector<tag_t> held;
    HOST_held_tags(collector, &held);
    EXPECT_EQ(held, (std::vector<tag_t>{a, b, a}));
    // A null object leaves the vector as it was, neither cleared nor extended, hence still three
    // tags.
    HOST_held_tags(nullptr, &held);
    EXPECT_EQ(held.size(), 3u);
}

// Equal counts mean the same live objects: a make, a delete and an undo's return each change it.
TEST(ReadBack, LiveChangesCountEveryMakeDeleteAndReturn)
{
    mtest::Fixture f;
    const std::uint64_t start = HOST_live_changes();
    // Reading the counter does not move it, so callers may poll it to see whether anything
    // changed.
    EXPECT_EQ(HOST_live_changes(), start);
    UNDO_PYX_mark_t mark = f.mark();
    tag_t a = copiesAndObserversEntity();
    const std::uint64_t made = HOST_live_changes();
    EXPECT_GT(made, start);
    OM_delete_object(TAG_ask_pointer_of_tag(a));
    const std::uint64_t deleted = HOST_live_changes();
    EXPECT_GT(deleted, made);
    f.undo_to(mark);
    // The undo moves the counter forward and not back to an earlier value. If it ran back, a
    // reader holding an old count would take a changed set of objects for the same one.
    EXPECT_GT(HOST_live_changes(), deleted);
}

} // namespace
