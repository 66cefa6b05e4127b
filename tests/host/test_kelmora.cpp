// Builder bases, parts, update and object lists of the part model.
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"
#include "fendrel/undo.hpp"
#include "kelmora/builder.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "ulmark/interfaces.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace OM = VORN::OM;

namespace {

// A builder whose validation answers what the test sets.
class ToyBuilder : public JAX_BUILDER {
public:
    ToyBuilder(int a, void* b) : JAX_BUILDER(a, b) {}
    static int ClassId;
    int validate_nothrow() override
    {
        if (int base = JAX_BUILDER::validate_nothrow())
            return base;
        return m_error;
    }
    int m_error = 0;
};
int ToyBuilder::ClassId = 0;

struct Observer : IGenericObserver {
    void Notify(void* data) override { seen.push_back(data); }
    std::vector<void*> seen;
};

OM::ClassRegistrant* const g_toy =
    new OM::ClassRegistrant("VORN::Test::ToyBuilder", 0, nullptr, &ToyBuilder::ClassId, 0, 4096, 0, nullptr,
                            "VORN::JAX_BUILDER", "VORN::Test", 0, nullptr, 0, OM::HostCreate<ToyBuilder>,
                            OM::HostSizeOf<ToyBuilder>, nullptr, nullptr);

ToyBuilder* newBuilder() { return static_cast<ToyBuilder*>(OM::ObjectFactory::CreateObject(ToyBuilder::ClassId, 1, nullptr)); }

UICOMPJA_list* newList() { return UICOMPJA_listFactory::object(PART_ask_part_of_object_p(nullptr)); }

// Plain tagged objects to put in lists: builders will do.
OM::Object* kelmoraItem() { return newBuilder(); }

} // namespace

TEST(BuilderBase, RegisteredInTheHostHierarchy)
{
    EXPECT_TRUE(OM::IsSubClass(ToyBuilder::ClassId, OM_ask_class_id("VORN::JAX_BUILDER")));
    EXPECT_TRUE(OM::IsSubClass(JAX_BUILDER::ClassId, OM_ask_class_id("VORN::JAX_BASE_BUILDER")));
    EXPECT_TRUE(OM::IsSubClass(JAX_BASE_BUILDER::ClassId, OM_ask_class_id("VORN::OM::TaggedObject")));
}

// The list editors of a tool bind a builder to its part before their base binds it again.
TEST(BuilderBase, InitObjectTwiceWithTheSamePart)
{
    ToyBuilder* b = newBuilder();
    PART_part* part = PART_ask_part_of_object_p(b);
    b->init_object(part);
    b->init_object(part);
    EXPECT_EQ(b->ask_owning_part(), part);
}

TEST(BuilderBase, OwningPartAndValidation)
{
    ToyBuilder* b = newBuilder();
    EXPECT_EQ(b->ask_owning_part(), nullptr);
    PART_part* part = PART_ask_part_of_object_p(b);
    b->init_object(part);
    EXPECT_EQ(b->ask_owning_part(), part);

    b->validate(); // 0: nothing raised
    b->m_error = 3776480;
    try {
        b->validate();
        FAIL() << "validate() returned on failure";
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), 3776480);
    }
}

TEST(BuilderBase, ObserversAreToldOnceEach)
{
    ToyBuilder* b = newBuilder();
    Observer one, two;
    b->AddObserver(&one);
    b->AddObserver(&two);
    b->AddObserver(&one);
    int data = 7;
    b->Notify(&data);
    EXPECT_EQ(one.seen, std::vector<void*>{&data});
    EXPECT_EQ(two.seen, std::vector<void*>{&data});
}

TEST(BuilderBase, ABuilderFreedLeavesTheObserverListsThatNameIt)
{
    ToyBuilder* b = newBuilder();
    ToyBuilder* watcher = newBuilder();
    Observer one;
    b->AddObserver(watcher);
    b->AddObserver(&one);

    // Destroyed under a mark it stays listed: an undo may bring it back.
    int status = 0;
    UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "observers", &status);
    watcher->cascade_destroy();
    EXPECT_EQ(b->m_observerList.size(), 2);
    // Once the mark goes it is freed, and told nothing more.
    UNDO_PYX_delete_to_mark(mark, nullptr);
    ASSERT_EQ(b->m_observerList.size(), 1);
    EXPECT_EQ(b->m_observerList[0], &one);
    int data = 3;
    b->Notify(&data);
    EXPECT_EQ(one.seen, std::vector<void*>{&data});
}

// A list may name a builder without AddObserver: written by a subclass, brought back by undo, copied.
// Freeing the builder leaves those lists too.
TEST(BuilderBase, ABuilderFreedLeavesListsWrittenWithoutAddObserver)
{
    auto listNames = [](const JAX_BASE_BUILDER* b, const void* observer) {
        const auto* observers = static_cast<IGenericObserver* const*>(b->m_observerList.data);
        return std::any_of(observers, observers + b->m_observerList.length,
                           [&](const IGenericObserver* o) { return o == observer; });
    };
    auto append = [](JAX_BASE_BUILDER* b, IGenericObserver* observer) {
        const int n = b->m_observerList.size();
        OM_set_array_length(b, JAX_BASE_BUILDER::m_observerListAttId, n + 1);
        static_cast<IGenericObserver**>(b->m_observerList.data)[n] = observer;
    };
    int status = 0;

    // Written directly, then copied.
    ToyBuilder* watcher = newBuilder();
    ToyBuilder* written = newBuilder();
    append(written, watcher);
    auto* copy = static_cast<ToyBuilder*>(OM_deep_copy_object(written, nullptr));
    ASSERT_TRUE(listNames(copy, static_cast<IGenericObserver*>(watcher)));

    // Named, then taken off the list under a mark; another builder freed meanwhile; the undo brings the name back.
    ToyBuilder* undone = newBuilder();
    append(undone, watcher);
    UNDO_PYX_mark_t outer = UNDO_PYX_set_mark(0, "outer", &status);
    OM_remove_elems(undone, JAX_BASE_BUILDER::m_observerListAttId, 0, 1);
    UNDO_PYX_mark_t inner = UNDO_PYX_set_mark(0, "inner", &status);
    newBuilder();
    UNDO_PYX_undo_to_mark(inner, nullptr); // frees the builder made after the mark
    UNDO_PYX_undo_to_mark(outer, nullptr);
    UNDO_PYX_delete_to_mark(outer, nullptr);
    ASSERT_TRUE(listNames(undone, static_cast<IGenericObserver*>(watcher)));

    const void* gone = static_cast<IGenericObserver*>(watcher);
    watcher->cascade_destroy();
    for (const ToyBuilder* b : {written, copy, undone})
        EXPECT_FALSE(listNames(b, gone));
    EXPECT_EQ(written->m_observerList.size(), 0);
    for (ToyBuilder* b : {written, copy, undone})
        b->cascade_destroy();
}

TEST(Part, WorkPartUnitsAndOwnership)
{
    tag_t work = CONTEXT_ask_work_part();
    EXPECT_EQ(CONTEXT_ask_work_part(), work);
    EXPECT_EQ(PART_ask_units(work), 0);
    HOST_set_part_units(work, 1);
    EXPECT_EQ(PART_ask_units(work), 1);

    tag_t other = HOST_create_part(1);
    ToyBuilder* b = newBuilder();
    EXPECT_EQ(PART_ask_part_of_object_p(b)->GetObjectTag(), work);
    HOST_set_part_of_object(b->GetObjectTag(), other);
    EXPECT_EQ(PART_ask_part_of_object_p(b)->GetObjectTag(), other);
    EXPECT_THROW(PART_ask_units(b->GetObjectTag()), VORN::ERROR::Exception);
}

TEST(Update, DeletesWhatWasLoggedAndJoinsNestedCalls)
{
    ToyBuilder* a = newBuilder();
    ToyBuilder* b = newBuilder();
    tag_t ta = a->GetObjectTag(), tb = b->GetObjectTag();
    HOST_journal_enable(true);
    UPDATE_log_object_to_delete(a);
    UPDATE_log_entity_to_delete(tb);
    UPDATE_log_entity_to_delete(tb); // twice is harmless
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(ta), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(tb), nullptr);
    EXPECT_EQ(HOST_update_count(), 1);
    EXPECT_EQ(HOST_journal_lines().back(), "UPDATE_do_update()");
}

// Deletions logged after a mark leave the pending list with an undo to it; the rest go with the next update.
TEST(Update, UndoTakesBackTheDeletionsLoggedSinceTheMark)
{
    struct Case {
        const char* name;
        // Logs the deletions of a and b under marks and undoes or keeps them; marks are set from inside.
        std::function<void(tag_t a, tag_t b)> run;
        bool aLives, bLives;
    };
    auto mark = [] {
        int status = 1;
        UNDO_PYX_mark_t m = UNDO_PYX_set_mark(0, "update", &status);
        EXPECT_EQ(status, 0);
        return m;
    };
    const Case cases[] = {
        {"undone", [&](tag_t a, tag_t) {
             UNDO_PYX_mark_t m = mark();
             UPDATE_log_entity_to_delete(a);
             UNDO_PYX_undo_to_mark(m, nullptr);
         }, true, true},
        {"kept", [&](tag_t a, tag_t) {
             UNDO_PYX_mark_t m = mark();
             UPDATE_log_entity_to_delete(a);
             UNDO_PYX_delete_to_mark(m, nullptr);
         }, false, true},
        {"inner mark undone", [&](tag_t a, tag_t b) {
             mark();
             UPDATE_log_entity_to_delete(a);
             UNDO_PYX_mark_t inner = mark();
             UPDATE_log_entity_to_delete(b);
             UPDATE_log_entity_to_delete(a); // logged again: the first one stays
             UNDO_PYX_undo_to_mark(inner, nullptr);
         }, false, true},
        {"outer mark undone", [&](tag_t a, tag_t b) {
             UNDO_PYX_mark_t outer = mark();
             UPDATE_log_entity_to_delete(a);
             mark();
             UPDATE_log_entity_to_delete(b);
             UNDO_PYX_undo_to_mark(outer, nullptr);
         }, true, true},
        {"logged before the mark", [&](tag_t a, tag_t b) {
             UPDATE_log_entity_to_delete(a);
             UNDO_PYX_mark_t m = mark();
             UPDATE_log_entity_to_delete(b);
             UNDO_PYX_undo_to_mark(m, nullptr);
         }, false, true},
        // The undo revives what the update deleted and gives the pending list back as it was at the mark.
        {"update undone", [&](tag_t a, tag_t b) {
             UPDATE_log_entity_to_delete(a);
             UNDO_PYX_mark_t m = mark();
             UPDATE_log_entity_to_delete(b);
             UPDATE_do_update();
             UNDO_PYX_undo_to_mark(m, nullptr);
         }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        tag_t a = newBuilder()->GetObjectTag(), b = newBuilder()->GetObjectTag();
        HOST_journal_enable(true);
        c.run(a, b);
        UPDATE_do_update();
        EXPECT_EQ(TAG_ask_pointer_of_tag(a) != nullptr, c.aLives);
        EXPECT_EQ(TAG_ask_pointer_of_tag(b) != nullptr, c.bLives);
        // The journal keeps the calls whatever the undo takes back.
        std::vector<std::string> lines = HOST_journal_lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "UPDATE_log_entity_to_delete(" + std::to_string(a) + ")"),
                  lines.end());
        HOST_journal_enable(false);
    }
}

TEST(List, EditsKeepOrder)
{
    UICOMPJA_list* list = newList();
    OM::Object *a = kelmoraItem(), *b = kelmoraItem(), *c = kelmoraItem(), *d = kelmoraItem();
    list->append(a);
    list->append(c);
    list->insert(1, b);
    list->insert(3, d);
    ASSERT_EQ(list->count(), 4);
    for (OM::Object* o : {a, b, c, d})
        EXPECT_EQ(list->element(list->index_of(o)), o);
    EXPECT_EQ(list->index_of(c), 2);

    list->swap(0, 3);
    EXPECT_EQ(list->element(0), d);
    EXPECT_EQ(list->element(3), a);

    tag_t tb = b->GetObjectTag();
    list->erase(1, false); // keep b
    EXPECT_NE(TAG_ask_pointer_of_tag(tb), nullptr);
    EXPECT_EQ(list->index_of(b), -1);
    tag_t tc = c->GetObjectTag();
    list->erase(1, true); // delete c
    EXPECT_EQ(TAG_ask_pointer_of_tag(tc), nullptr);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->element(1), a);
}

TEST(List, IndexErrors)
{
    UICOMPJA_list* list = newList();
    list->append(kelmoraItem());
    auto number = [](auto f) {
        try {
            f();
        } catch (const VORN::ERROR::Exception& e) {
            return e.Number();
        }
        return 0;
    };
    EXPECT_EQ(number([&] { list->element(1); }), OM::ErrorIndexOutOfRange);
    EXPECT_EQ(number([&] { list->element(-1); }), OM::ErrorIndexOutOfRange);
    EXPECT_EQ(number([&] { list->insert(2, kelmoraItem()); }), OM::ErrorIndexOutOfRange);
    EXPECT_EQ(number([&] { list->erase(1, true); }), OM::ErrorIndexOutOfRange);
    EXPECT_EQ(number([&] { list->swap(0, 1); }), OM::ErrorIndexOutOfRange);
}

TEST(List, DeletesItsElementsWithItselfUnlessTold)
{
    for (bool keep : {false, true}) {
        UICOMPJA_list* list = newList();
        tag_t t = kelmoraItem()->GetObjectTag();
        list->append(TAG_ask_pointer_of_tag(t));
        if (keep)
            list->SetDeleteListItemsInDestructor(false);
        list->cascade_destroy();
        EXPECT_EQ(TAG_ask_pointer_of_tag(t) != nullptr, keep);
    }
}

TEST(List, UndoRestoresContentsAndErasedElements)
{
    UICOMPJA_list* list = newList();
    OM::Object *a = kelmoraItem(), *b = kelmoraItem();
    list->append(a);
    list->append(b);
    tag_t ta = a->GetObjectTag();
    int status = 1;
    UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "list", &status);
    ASSERT_EQ(status, 0);
    list->erase(0, true);
    list->append(kelmoraItem());
    list->swap(0, 1);
    ASSERT_EQ(UNDO_PYX_undo_to_mark(mark, nullptr), 0);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->element(0), TAG_ask_pointer_of_tag(ta));
    EXPECT_NE(TAG_ask_pointer_of_tag(ta), nullptr);
    EXPECT_EQ(list->element(1), b);
}

// Observers hear of every edit, each once, with the list as the notifier; while they are told, the list reports
// the element the edit concerns (the one erased while it still lives), and none outside.
TEST(List, ObserversHearOfEveryEditAndItsElement)
{
    struct Probe : IGenericObserver {
        UICOMPJA_list* list = nullptr;
        std::vector<std::string> heard;
        void Notify(void* data) override
        {
            OM::Object* source = list->AskSourceObject();
            heard.push_back(std::string(data == static_cast<OM::Object*>(list) ? "list " : "? ") +
                            (source ? std::to_string(source->GetObjectTag()) : "none") + " " +
                            std::to_string(list->count()));
        }
    } probe;
    UICOMPJA_list* list = probe.list = newList();
    OM::Object *a = kelmoraItem(), *b = kelmoraItem();
    const std::string ta = std::to_string(a->GetObjectTag()), tb = std::to_string(b->GetObjectTag());
    list->append(a); // before any observer
    list->AddObserver(&probe);
    list->AddObserver(&probe);
    list->insert(0, b);
    list->swap(0, 1);
    list->erase(1, true);
    OM::Object* c = kelmoraItem();
    const std::string tc = std::to_string(c->GetObjectTag());
    list->append(c);
    list->clear(false);
    EXPECT_EQ(list->AskSourceObject(), nullptr);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"list " + tb + " 2", "list none 2", "list " + tb + " 1",
                                                      "list " + tc + " 2", "list " + tc + " 1", "list " + ta + " 0"}));

    // The observer list undoes like the elements.
    UICOMPJA_list* other = newList();
    int status = 1;
    UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "observers", &status);
    other->AddObserver(&probe);
    ASSERT_EQ(UNDO_PYX_undo_to_mark(mark, nullptr), 0);
    probe.heard.clear();
    other->append(kelmoraItem());
    EXPECT_TRUE(probe.heard.empty());
}

// The unjournalled "ObjectList": a list by its tag, its elements by index, and removal by element, which deletes
// the element once the set-up made the list delete its elements.
TEST(List, ObjectListByTag)
{
    auto* lists = static_cast<IObjectList*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ObjectList"));
    ASSERT_NE(lists, nullptr);
    UICOMPJA_list* list = newList();
    const tag_t t = list->GetObjectTag();
    OM::Object *a = kelmoraItem(), *b = kelmoraItem(), *c = kelmoraItem();
    for (OM::Object* o : {a, b, c})
        list->append(o);
    const tag_t ta = a->GetObjectTag(), tb = b->GetObjectTag(), tc = c->GetObjectTag();
    HOST_journal_clear();
    HOST_journal_enable(true);
    EXPECT_EQ(lists->GetCount(t), 3);
    EXPECT_EQ(lists->GetObject(t, 1), tb);
    EXPECT_EQ(HOST_journal_lines(), std::vector<std::string>{});
    // The journalled face of the same name records each call, then does the same.
    auto* journalled = static_cast<IObjectList*>(ZELTA::ClassInitializer::GetJournalledInterface("ObjectList"));
    ASSERT_NE(journalled, nullptr);
    EXPECT_EQ(journalled->GetObject(t, 2), tc);
    ASSERT_EQ(HOST_journal_lines().size(), 1u);
    EXPECT_NE(HOST_journal_lines()[0].find("ObjectList.GetObject"), std::string::npos);

    list->SetDeleteListItemsInDestructor(false);
    lists->RemoveObject(t, ta); // kept: the list keeps its elements
    EXPECT_NE(TAG_ask_pointer_of_tag(ta), nullptr);
    lists->SetUp(t);
    lists->RemoveObject(t, tb);
    EXPECT_EQ(TAG_ask_pointer_of_tag(tb), nullptr);
    lists->RemoveObject(t, ta); // no element any more: nothing
    ASSERT_EQ(lists->GetCount(t), 1);
    EXPECT_EQ(lists->GetObject(t, 0), tc); // moved up

    auto number = [](auto f) {
        try {
            f();
        } catch (const VORN::ERROR::Exception& e) {
            return e.Number();
        }
        return 0;
    };
    EXPECT_EQ(number([&] { lists->GetObject(t, 1); }), OM::ErrorIndexOutOfRange);
    EXPECT_EQ(number([&] { lists->GetCount(tc); }), OM::ErrorWrongClass);
}
