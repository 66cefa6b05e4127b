// The core's extended data of wire-EDM boundaries, the tab arrays of a wire operation, and the list operations of
// the unjournalled "ObjectList" that boundary builders use.
#include "corvane/dead_tags.hpp"
#include "corvane/operations.hpp"
#include "corvane/wire_boundary.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "ulmark/interfaces.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace OM = VORN::OM;

namespace {

IObjectList* ObjectLists()
{
    return static_cast<IObjectList*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ObjectList"));
}

UICOMPJA_list* NewBoundaryHostList() { return UICOMPJA_listFactory::object(nullptr); }

// Emptying deletes the elements of a list that deletes them, and only takes them out of one that keeps them;
// setting the elements deletes those left out the same way; nothing is journalled.
TEST(BoundaryObjectList, EmptyAndSetObjectsDeleteAsTheListWould)
{
    mtest::Fixture f;
    IObjectList* lists = ObjectLists();
    ASSERT_NE(lists, nullptr);
    for (bool deletes : {true, false}) {
        SCOPED_TRACE(deletes);
        UICOMPJA_list* list = NewBoundaryHostList();
        list->SetDeleteListItemsInDestructor(deletes);
        const tag_t t = list->GetObjectTag();
        tag_t a = NewBoundaryHostList()->GetObjectTag(), b = NewBoundaryHostList()->GetObjectTag(),
              c = NewBoundaryHostList()->GetObjectTag();
        mtest::Fixture::start_journal();
        lists->AppendObject(t, a);
        lists->AppendObject(t, b);
        EXPECT_EQ(lists->GetCount(t), 2);

        const tag_t next[] = {c, b};
        lists->SetObjects(t, 2, next);
        ASSERT_EQ(lists->GetCount(t), 2);
        EXPECT_EQ(lists->GetObject(t, 0), c);
        EXPECT_EQ(lists->GetObject(t, 1), b);
        EXPECT_EQ(TAG_ask_pointer_of_tag(a) == nullptr, deletes); // left out
        EXPECT_NE(TAG_ask_pointer_of_tag(b), nullptr);            // kept, though it moved

        lists->Empty(t);
        EXPECT_EQ(lists->GetCount(t), 0);
        EXPECT_EQ(TAG_ask_pointer_of_tag(b) == nullptr, deletes);
        EXPECT_EQ(TAG_ask_pointer_of_tag(c) == nullptr, deletes);
        EXPECT_TRUE(mtest::Fixture::journal_lines().empty());
    }
}

TEST(BoundaryObjectList, TagsOfNoObjectAreRefusedBeforeTheListChanges)
{
    mtest::Fixture f;
    IObjectList* lists = ObjectLists();
    UICOMPJA_list* list = NewBoundaryHostList();
    UICOMPJA_list* element = NewBoundaryHostList();
    list->append(element);
    const tag_t gone = NewBoundaryHostList()->GetObjectTag();
    TAG_ask_pointer_of_tag(gone)->AsMethodicObject()->cascade_destroy();
    const tag_t next[] = {element->GetObjectTag(), gone};
    EXPECT_EQ(mtest::ErrorNumber([&] { lists->SetObjects(list->GetObjectTag(), 2, next); }), OM::ErrorBadReference);
    EXPECT_EQ(mtest::ErrorNumber([&] { lists->AppendObject(list->GetObjectTag(), gone); }), OM::ErrorBadReference);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->element(0), element);
    EXPECT_EQ(mtest::ErrorNumber([&] { lists->Empty(element->GetObjectTag() + 1000); }), OM::ErrorWrongClass);
}

// A boundary points record as the library declares it: three counts, each followed by its array; the host reads
// it at the offsets these fields take for the pointer size built.
struct TestBoundaryRecord {
    int avoidanceCount;
    void* avoidance;
    int tabCount;
    void* tabs;
    int eventCount;
    void* events;
};
#if HOST_POINTER_64
static_assert(sizeof(TestBoundaryRecord) == 48 && offsetof(TestBoundaryRecord, tabCount) == 16);
#endif

// What is set for a boundary item is kept per PARAM and item and read back; a block without record forgets it;
// an undo gives back what was kept before.
TEST(BoundaryExtendedData, KeptPerBoundaryAndReadBack)
{
    mtest::Fixture f;
    WEOP* w = f.make_operation<WEOP>("W", f.geometry("G"));
    WEOP* other = f.make_operation<WEOP>("V", f.geometry("H"));
    std::vector<WE_APP_BND_avd_point_data_s> points(4, WE_APP_BND_avd_point_data_s{7, 1, 8, 1, {}});
    std::vector<WE_APP_BND_tab_point_data_s> tabs = {{1, 1, 2.5, 0, 0, 0, {}}};
    std::vector<WE_APP_BND_ude_point_data_s> events = {{3, 1, 0, 0.5, 9, {}}, {4, 2, 1, 1.5, 9, {}}};
    TestBoundaryRecord record{4, points.data(), 1, tabs.data(), 2, events.data()};
    GM_APP_machine_data_s block;
    GM_APP_init_machine_data(&block, nullptr, true);
    block.boundaryPoints = &record;
    CMEM_pool_t pool = CMEM_private_create_pool(8, "boundary");
    WE_BND_set_points_data_extended(55, w, &block, pool);
    CMEM_private_delete_pool(pool);

    GM_APP_machine_data_s read;
    GM_APP_init_machine_data(&read, nullptr, true);
    WE_BND_ask_points_data_extended(55, w, &read);
    ASSERT_NE(read.boundaryPoints, nullptr);
    const auto* bytes = static_cast<const unsigned char*>(read.boundaryPoints);
    int count = 0;
    const WE_APP_BND_ude_point_data_s* readEvents = nullptr;
    std::memcpy(&count, bytes + offsetof(TestBoundaryRecord, eventCount), sizeof count);
    std::memcpy(&readEvents, bytes + offsetof(TestBoundaryRecord, events), sizeof readEvents);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(readEvents[1].distance, 1.5);
    EXPECT_NE(readEvents, events.data()); // the core's own copy
    const HOST_BoundaryPoints* kept = HOST_kept_boundary_points(w, 55);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->avoidance.size(), 4u);
    EXPECT_EQ(kept->tabs.size(), 1u);

    // Another PARAM or item has none.
    for (auto [param, item] : {std::pair<PARAM*, tag_t>{other, 55}, std::pair<PARAM*, tag_t>{w, 56}}) {
        WE_BND_ask_points_data_extended(item, param, &read);
        EXPECT_EQ(read.boundaryPoints, nullptr);
        EXPECT_EQ(HOST_kept_boundary_points(param, item), nullptr);
    }

    UNDO_PYX_mark_t m = f.mark();
    GM_APP_init_machine_data(&block, nullptr, true);
    WE_BND_set_points_data_extended(55, w, &block, nullptr);
    EXPECT_EQ(HOST_kept_boundary_points(w, 55), nullptr);
    f.undo_to(m);
    ASSERT_NE(HOST_kept_boundary_points(w, 55), nullptr);
    EXPECT_EQ(HOST_kept_boundary_points(w, 55)->events.size(), 2u);

    EXPECT_EQ(mtest::ErrorNumber([&] { WE_BND_ask_points_data_extended(55, nullptr, &read); }), 1630004);
}

// The tab arrays come in the pool in the order the core reads them, as many as the shortest array holds.
TEST(BoundaryExtendedData, TabArraysLowerTheCountToTheEntriesFound)
{
    HOST_fail_dead_tag_writes(false); // made-up tags, stored on purpose
    mtest::Fixture f;
    WEOP* w = f.make_operation<WEOP>("W", f.geometry("G"));
    const tag_t starts[] = {11, 12, 13}, ends[] = {21, 22, 23}, threads[] = {31, 32, 33};
    const int threadMethods[] = {0, 1, 0}, methods[] = {1, 2, 0};
    const double widths[] = {0.5, 1.5};
    w->set_tag_array(954, 3, starts);
    w->set_tag_array(955, 3, ends);
    w->set_tag_array(963, 3, threads);
    w->set_int_array(967, 3, threadMethods);
    w->set_real_array(956, 2, widths);
    w->set_int_array(968, 3, methods);

    CMEM_pool_t pool = CMEM_private_create_pool(16, nullptr);
    tag_t *s = nullptr, *e = nullptr, *t = nullptr;
    int *tm = nullptr, *m = nullptr;
    double* wd = nullptr;
    int n = 3;
    WEOP__ask_tab_arrays(w, pool, &n, &s, &e, &t, &tm, &wd, &m);
    EXPECT_EQ(n, 2);
    ASSERT_TRUE(s && e && t && tm && wd && m);
    EXPECT_EQ(s[1], 12u);
    EXPECT_EQ(e[1], 22u);
    EXPECT_EQ(t[1], 32u);
    EXPECT_EQ(tm[1], 1);
    EXPECT_EQ(wd[1], 1.5);
    EXPECT_EQ(m[1], 2);

    n = 0;
    tag_t* untouched = nullptr;
    WEOP__ask_tab_arrays(w, pool, &n, &untouched, &e, &t, &tm, &wd, &m);
    EXPECT_EQ(untouched, nullptr);
    CMEM_private_delete_pool(pool);
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
}

} // namespace
