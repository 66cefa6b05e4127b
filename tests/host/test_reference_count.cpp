// Counting the objects that refer to one: every way of holding a tag counts, and an object whose tag was never
// stored anywhere counts none without a look at the session.
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/list.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {

constexpr const char* kReferenceCountAnyObject = "VORN::OM::Object";

TEST(ReferenceCount, EveryWayOfHoldingATagCounts)
{
    struct Case {
        const char* name;
        std::function<void(mtest::Fixture&, OPR*, tag_t)> hold;
    };
    const Case cases[] = {
        {"a reference array", [](mtest::Fixture&, OPR*, tag_t t) {
             UICOMPJA_listFactory::object(nullptr)->append(TAG_ask_pointer_of_tag(t));
         }},
        {"a tag item", [](mtest::Fixture&, OPR* o, tag_t t) { o->set_tag_value(59, t); }},
        {"a tag array item", [](mtest::Fixture&, OPR* o, tag_t t) { o->set_tag_array(954, 1, &t); }},
        {"a tag appended to an array item", [](mtest::Fixture&, OPR* o, tag_t t) { PARAM_append_tag_to_vla(o, 954, t); }},
        {"the start-of-path events", [](mtest::Fixture&, OPR* o, tag_t t) { OPR_set_start_of_path(o, t, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mtest::Fixture f;
        OPR* o = f.operation("O", f.group("G"));
        const int any = OM_ask_class_id(kReferenceCountAnyObject);
        const tag_t held = HOST_create_point(0, 0, 0);
        const tag_t loose = HOST_create_point(1, 0, 0);
        c.hold(f, o, held);
        EXPECT_EQ(OM_count_referencing_top_objects(TAG_ask_pointer_of_tag(held), any), 1);
        EXPECT_EQ(OM_count_referencing_top_objects(TAG_ask_pointer_of_tag(loose), any), 0);
    }
}

TEST(ReferenceCount, AHolderUndoneOrGoneNoLongerCountsAndAStaleCopyStillDoes)
{
    mtest::Fixture f;
    const int any = OM_ask_class_id(kReferenceCountAnyObject);
    const tag_t point = HOST_create_point(0, 0, 0);
    VORN::OM::Object* object = TAG_ask_pointer_of_tag(point);
    UNDO_PYX_mark_t mark = f.mark();
    UICOMPJA_list* list = UICOMPJA_listFactory::object(nullptr);
    list->append(object);
    EXPECT_EQ(OM_count_referencing_top_objects(object, any), 1);
    f.undo_to(mark);
    EXPECT_EQ(OM_count_referencing_top_objects(object, any), 0);

    // A list kept from before the mark holds it again through the undo's restore.
    UICOMPJA_list* kept = UICOMPJA_listFactory::object(nullptr);
    kept->append(object);
    UNDO_PYX_mark_t second = f.mark();
    kept->erase(0, false);
    EXPECT_EQ(OM_count_referencing_top_objects(object, any), 0);
    f.undo_to(second);
    EXPECT_EQ(OM_count_referencing_top_objects(object, any), 1);
}

// The parameter sets that hold a tag in their own items, each once, as writes, undo and deletion change them. Each
// count asked between the changes prunes the lists, so what an undo brings back must be noted again.
TEST(ReferenceCount, ParameterSetsHoldingATagInItemsCountThroughWritesUndoAndDeletion)
{
    mtest::Fixture f;
    const int any = OM_ask_class_id(kReferenceCountAnyObject);
    NCGRP* g = f.group("G");
    OPR* first = f.operation("O1", g);
    OPR* second = f.operation("O2", g);
    const tag_t point = HOST_create_point(0, 0, 0);
    const tag_t other = HOST_create_point(1, 0, 0);
    VORN::OM::Object* held = TAG_ask_pointer_of_tag(point);
    auto count = [&](int classId) { return OM_count_referencing_top_objects(held, classId); };

    first->set_tag_value(59, point);
    second->set_tag_array(954, 1, &point);
    PARAM_append_tag_to_vla(second, 954, point); // twice in one set: one referrer
    EXPECT_EQ(count(any), 2);
    EXPECT_EQ(count(OPR::ClassId), 2);
    EXPECT_EQ(count(NCGRP::ClassId), 0);
    // A set holding its own tag does not refer to itself.
    const tag_t self = first->GetObjectTag();
    first->set_tag_array(954, 1, &self);
    EXPECT_EQ(OM_count_referencing_top_objects(first, any), 0);

    const UNDO_PYX_mark_t mark = f.mark();
    first->set_tag_value(59, other);
    EXPECT_EQ(count(any), 1);
    OM_delete_object(second);
    EXPECT_EQ(count(any), 0);
    f.undo_to(mark);
    EXPECT_EQ(count(any), 2) << "the item write undone and the set brought back hold it again";
    EXPECT_EQ(OM_count_referencing_top_objects(TAG_ask_pointer_of_tag(other), any), 0);

    // An inherited value is the parent's until a write makes it the child's own, with what it held.
    const tag_t engage = HOST_create_point(2, 0, 0);
    g->set_tag_array(6112, 1, &engage);
    VORN::OM::Object* engaged = TAG_ask_pointer_of_tag(engage);
    EXPECT_EQ(OM_count_referencing_top_objects(engaged, any), 1);
    const UNDO_PYX_mark_t append = f.mark();
    PARAM_append_tag_to_vla(first, 6112, other);
    EXPECT_EQ(OM_count_referencing_top_objects(engaged, any), 2);
    EXPECT_EQ(OM_count_referencing_top_objects(TAG_ask_pointer_of_tag(other), any), 1);
    f.undo_to(append);
    EXPECT_EQ(OM_count_referencing_top_objects(engaged, any), 1);
    EXPECT_EQ(OM_count_referencing_top_objects(TAG_ask_pointer_of_tag(other), any), 0);
}

// A set and a list holding the same object are two referrers; asking for the referrers gives the list alone.
TEST(ReferenceCount, ItemHoldersCountButAreNotAskedFor)
{
    mtest::Fixture f;
    const int any = OM_ask_class_id(kReferenceCountAnyObject);
    OPR* o = f.operation("O", f.group("G"));
    VORN::OM::Object* held = TAG_ask_pointer_of_tag(HOST_create_point(0, 0, 0));
    o->set_tag_value(59, held->GetObjectTag());
    UICOMPJA_list* list = UICOMPJA_listFactory::object(nullptr);
    list->append(held);
    EXPECT_EQ(OM_count_referencing_top_objects(held, any), 2);
    VORN::OM::Object** referrers = nullptr;
    ASSERT_EQ(OM_ask_referencing_top_objects(held, any, &referrers), 1);
    EXPECT_EQ(referrers[0], list);
    SM_free(referrers);
}

// An object held by many sets and lists: the count kept between calls stays what a walk of the session gives,
// whatever changes the holders between two counts, and a count after them looks at the changed holders alone.
struct ManyHolders {
    static constexpr int kSets = 100;
    static constexpr int kLists = 10;
    mtest::Fixture f;
    int any = OM_ask_class_id(kReferenceCountAnyObject);
    NCGRP* group = f.group("G");
    tag_t point = HOST_create_point(0, 0, 0);
    tag_t other = HOST_create_point(1, 0, 0);
    VORN::OM::Object* held = TAG_ask_pointer_of_tag(point);
    std::vector<OPR*> sets;
    std::vector<UICOMPJA_list*> lists;
    ManyHolders()
    {
        for (int k = 0; k < kSets; ++k) {
            sets.push_back(f.operation("O", group));
            sets.back()->set_tag_value(59, point);
        }
        for (int k = 0; k < kLists; ++k) {
            lists.push_back(UICOMPJA_listFactory::object(nullptr));
            lists.back()->append(held);
        }
    }
    int count(int classId) const { return OM_count_referencing_top_objects(held, classId); }
};

TEST(ReferenceCount, ACountKeptOfManyHoldersStaysExactThroughEveryChange)
{
    struct Case {
        const char* name;
        // Changes the holders (and may count between), then gives the counts expected: any class, and the sets.
        std::function<std::pair<int, int>(ManyHolders&)> change;
    };
    const int all = ManyHolders::kSets + ManyHolders::kLists;
    const Case cases[] = {
        {"more holders noted", [&](ManyHolders& h) {
             for (int k = 0; k < 5; ++k)
                 h.f.operation("N", h.group)->set_tag_value(59, h.point);
             UICOMPJA_listFactory::object(nullptr)->append(h.held);
             return std::pair{all + 6, ManyHolders::kSets + 5};
         }},
        {"the tag stored again where it is held", [&](ManyHolders& h) {
             h.sets[5]->set_tag_value(59, h.point);
             h.sets[5]->set_tag_array(954, 1, &h.point);
             h.lists[0]->append(h.held);
             return std::pair{all, ManyHolders::kSets};
         }},
        {"an item rewritten, an item removed, a list entry erased", [&](ManyHolders& h) {
             h.sets[3]->set_tag_value(59, h.other);
             h.sets[4]->remove_local_value(59);
             h.lists[1]->erase(0, false);
             EXPECT_EQ(OM_count_referencing_top_objects(TAG_ask_pointer_of_tag(h.other), h.any), 1);
             return std::pair{all - 3, ManyHolders::kSets - 2};
         }},
        {"let go and held again between two counts", [&](ManyHolders& h) {
             h.sets[10]->set_tag_value(59, h.other);
             h.lists[2]->erase(0, false);
             h.sets[10]->set_tag_value(59, h.point);
             h.lists[2]->append(h.held);
             return std::pair{all, ManyHolders::kSets};
         }},
        {"let go, counted, then held again", [&](ManyHolders& h) {
             h.sets[11]->set_tag_value(59, h.other);
             h.lists[3]->erase(0, false);
             EXPECT_EQ(h.count(h.any), all - 2);
             h.sets[11]->set_tag_value(59, h.point);
             h.lists[3]->append(h.held);
             return std::pair{all, ManyHolders::kSets};
         }},
        {"holders deleted", [&](ManyHolders& h) {
             OM_delete_object(h.sets[6]);
             OM_delete_object(h.lists[4]);
             return std::pair{all - 2, ManyHolders::kSets - 1};
         }},
        {"deletions undone to a mark", [&](ManyHolders& h) {
             const UNDO_PYX_mark_t mark = h.f.mark();
             OM_delete_object(h.sets[7]);
             OM_delete_object(h.lists[5]);
             EXPECT_EQ(h.count(h.any), all - 2);
             h.f.undo_to(mark);
             return std::pair{all, ManyHolders::kSets};
         }},
        {"rewrites undone to a mark", [&](ManyHolders& h) {
             const UNDO_PYX_mark_t mark = h.f.mark();
             h.sets[8]->set_tag_value(59, h.other);
             h.sets[9]->remove_local_value(59);
             h.lists[6]->erase(0, false);
             EXPECT_EQ(h.count(OPR::ClassId), ManyHolders::kSets - 2);
             h.f.undo_to(mark);
             return std::pair{all, ManyHolders::kSets};
         }},
        {"holders made under a mark, undone", [&](ManyHolders& h) {
             const UNDO_PYX_mark_t mark = h.f.mark();
             h.f.operation("N", h.group)->set_tag_value(59, h.point);
             UICOMPJA_listFactory::object(nullptr)->append(h.held);
             EXPECT_EQ(h.count(h.any), all + 2);
             h.f.undo_to(mark);
             return std::pair{all, ManyHolders::kSets};
         }},
        {"a holder let go before a mark, held again under it, undone", [&](ManyHolders& h) {
             h.sets[12]->set_tag_value(59, h.other);
             EXPECT_EQ(h.count(h.any), all - 1);
             const UNDO_PYX_mark_t mark = h.f.mark();
             h.sets[12]->set_tag_value(59, h.point);
             EXPECT_EQ(h.count(h.any), all);
             h.f.undo_to(mark);
             return std::pair{all - 1, ManyHolders::kSets - 1};
         }},
        {"every holder let go", [&](ManyHolders& h) {
             for (OPR* s : h.sets)
                 s->set_tag_value(59, h.other);
             for (UICOMPJA_list* l : h.lists)
                 l->erase(0, false);
             return std::pair{0, 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManyHolders h;
        ASSERT_EQ(h.count(h.any), all);
        ASSERT_EQ(h.count(OPR::ClassId), ManyHolders::kSets);
        const auto [any, sets] = c.change(h);
        EXPECT_EQ(h.count(h.any), any);
        EXPECT_EQ(h.count(OPR::ClassId), sets);
        EXPECT_EQ(h.count(NCGRP::ClassId), 0);
    }
}

// A count looks at the holders that changed since the last one, not at every holder again.
TEST(ReferenceCount, ACountOfManyHoldersLooksOnlyAtThoseThatChanged)
{
    ManyHolders h;
    ASSERT_EQ(h.count(h.any), ManyHolders::kSets + ManyHolders::kLists);
    long before = HOST_referrer_checks();
    EXPECT_EQ(h.count(h.any), ManyHolders::kSets + ManyHolders::kLists);
    EXPECT_EQ(h.count(OPR::ClassId), ManyHolders::kSets);
    EXPECT_EQ(HOST_referrer_checks(), before) << "nothing changed: nothing to look at";
    EXPECT_EQ(h.count(OPR::ClassId), ManyHolders::kSets);

    h.sets[0]->set_tag_value(59, h.other);
    h.lists[0]->erase(0, false);
    h.f.operation("N", h.group)->set_tag_value(59, h.point);
    before = HOST_referrer_checks();
    EXPECT_EQ(h.count(h.any), ManyHolders::kSets + ManyHolders::kLists - 1);
    EXPECT_LE(HOST_referrer_checks() - before, 4) << "the three holders that changed, not the hundred and ten";

    // Items that hold no tag change nothing a count reads.
    for (OPR* s : h.sets) {
        s->set_int(55, 2);
        s->set_real(58, 0.5);
    }
    before = HOST_referrer_checks();
    EXPECT_EQ(h.count(h.any), ManyHolders::kSets + ManyHolders::kLists - 1);
    EXPECT_EQ(HOST_referrer_checks(), before);
}

} // namespace

namespace {

// Asks for the first list referring to the object that the test accepts; the lists asked, in *asked.
template <class Test>
VORN::OM::Object* FindReferringList(const VORN::OM::Object* object, const Test& test,
                                    std::vector<VORN::OM::Object*>* asked)
{
    struct Ask {
        const Test* test;
        std::vector<VORN::OM::Object*>* asked;
    } ask{&test, asked};
    return OM_find_referencing_top_object(object, UICOMPJA_list::ClassId, [](VORN::OM::Object* o, void* data) {
        auto* a = static_cast<Ask*>(data);
        a->asked->push_back(o);
        return (*a->test)(o);
    }, &ask);
}

// The first referrer a test accepts, among those that refer now: never one gone, undone or let go, nor a holder
// of the tag in items, nor one of another class; none when none passes.
TEST(FindReferrer, OnlyLiveReferrersOfTheClassAreAskedAndTheFirstAcceptedIsGiven)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    VORN::OM::Object* held = TAG_ask_pointer_of_tag(HOST_create_point(0, 0, 0));
    o->set_tag_value(59, held->GetObjectTag()); // counts as a referrer, is not one asked for
    std::vector<UICOMPJA_list*> lists;
    for (int k = 0; k < 6; ++k) {
        lists.push_back(UICOMPJA_listFactory::object(nullptr));
        lists.back()->append(held);
    }
    lists[1]->append(held); // twice in one list
    OM_delete_object(lists[2]);
    lists[3]->erase(0, false);
    const UNDO_PYX_mark_t mark = f.mark();
    UICOMPJA_listFactory::object(nullptr)->append(held);
    f.undo_to(mark);

    std::vector<VORN::OM::Object*> asked;
    auto isList = [&](std::size_t k) { return [&, k](VORN::OM::Object* r) { return r == lists[k]; }; };
    EXPECT_EQ(FindReferringList(held, isList(4), &asked), lists[4]);
    EXPECT_EQ(FindReferringList(held, [](VORN::OM::Object*) { return false; }, &asked), nullptr);
    for (VORN::OM::Object* r : asked)
        EXPECT_TRUE(r == lists[0] || r == lists[1] || r == lists[4] || r == lists[5])
            << "asked of a list that holds nothing";
    for (std::size_t k : {0u, 1u, 4u, 5u})
        EXPECT_NE(std::find(asked.begin(), asked.end(), lists[k]), asked.end()) << k;
    auto any = [](VORN::OM::Object*, void*) { return true; };
    EXPECT_EQ(OM_find_referencing_top_object(held, OPR::ClassId, any, nullptr), nullptr);
    const VORN::OM::Object* unheld = TAG_ask_pointer_of_tag(HOST_create_point(1, 0, 0));
    EXPECT_EQ(OM_find_referencing_top_object(unheld, UICOMPJA_list::ClassId, any, nullptr), nullptr);

    // The deleted list brought back by an undo refers again.
    const UNDO_PYX_mark_t deletion = f.mark();
    OM_delete_object(lists[0]);
    EXPECT_EQ(FindReferringList(held, isList(0), &asked), nullptr);
    f.undo_to(deletion);
    EXPECT_EQ(FindReferringList(held, isList(0), &asked), lists[0]);
}

// Asking whether another holder exists, of an object a thousand hold, looks at a few of them, not at all.
TEST(FindReferrer, StopsAtTheFirstAccepted)
{
    mtest::Fixture f;
    VORN::OM::Object* held = TAG_ask_pointer_of_tag(HOST_create_point(0, 0, 0));
    std::vector<UICOMPJA_list*> lists;
    for (int k = 0; k < 1000; ++k) {
        lists.push_back(UICOMPJA_listFactory::object(nullptr));
        lists.back()->append(held);
    }
    for (UICOMPJA_list* self : {lists.front(), lists[500], lists.back()}) {
        std::vector<VORN::OM::Object*> asked;
        const long before = HOST_referrer_checks();
        VORN::OM::Object* other = FindReferringList(held, [&](VORN::OM::Object* r) { return r != self; }, &asked);
        EXPECT_TRUE(other && other != self);
        EXPECT_LE(HOST_referrer_checks() - before, 2);
    }
}

} // namespace
