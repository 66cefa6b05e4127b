// CAM geometry lists, their items' data, the geometry the core stores for a PARAM, pools by name.
#include "corvane/dead_tags.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/session.hpp"
#include "corvane/wall.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "pellarn/blade_feature.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// A pool with one custom list in it; the pool goes with the fixture.
struct GeomlistsListFixture : mtest::Fixture {
    // The initialiser order relies on pool standing before list in the class, because members are
    // initialised in declaration order and newList() passes pool on. With the two members swapped,
    // the list would be created from a pool that has no value yet.
    GeomlistsListFixture() : pool(CMEM_private_create_pool(8, "geometry lists of a test")), list(newList()) {}
    // Lists are not released one by one; deleting the pool ends them. Pointers to nodes, items or
    // application data taken from this fixture must not be used after it goes out of scope.
    ~GeomlistsListFixture() { CMEM_private_delete_pool(pool); }
    // Makes a further list in the fixture's own pool, given for both pool arguments, so a test can
    // set two or more lists side by side without cleaning up after them. The list starts as custom
    // with flag 0.
    RING_header_s* newList()
    {
        RING_header_s* l = CAMGEOM_create_list_in_pool(pool, pool);
        CAMGEOM_init_list_custom(l, true, 0);
        return l;
    }
    // Appends an item for the entity to the list given, or to the fixture's own list when none is
    // given. The status is checked with EXPECT, so a failed init marks the test as failed but
    // still hands back the node. Tests that want a status other than 1 call CAMGEOM_init_item
    // themselves.
    RING_node_s* add(tag_t geomlistsEntity, MATERIAL_SIDE side = MATERIAL_SIDE_1, RING_header_s* to = nullptr)
    {
        to = to ? to : list;
        RING_node_s* node = CAMGEOM_create_item(to);
        EXPECT_EQ(CAMGEOM_init_item(to, node, geomlistsEntity, 0.01, CAMGEOM_HOLES_listed, side), 1);
        return node;
    }
    CMEM_pool_t pool;
    RING_header_s* list;
};

CAMGEOM_item_s* geomlistsItem(RING_node_s* node) { return static_cast<CAMGEOM_item_s*>(node->data); }
CAMGEOM_list_data_s* data(RING_header_s* list) { return static_cast<CAMGEOM_list_data_s*>(list->data); }
// Null until cut data have been written to the node. Each use is also one application data query,
// so a test that counts queries must not call this between its two readings of the counter.
CUTAPP_data_s* cutapp(RING_node_s* node) { return static_cast<CUTAPP_data_s*>(APP_DATA__ask_app_data(node->app, CUTAPP_KEY)); }

// Takes a snapshot of the node pointers in list order; a null ring gives an empty vector, so
// optional lists can be passed straight in. The nodes themselves are not copied, and deleting an
// item leaves its pointer in the snapshot dangling.
std::vector<RING_node_s*> nodes(const RING_header_s* ring)
{
    std::vector<RING_node_s*> out;
    for (RING_node_s* n = ring ? ring->first : nullptr; n; n = n->next)
        out.push_back(n);
    return out;
}

// The points share one position on purpose of simplicity in the checks: the tests tell entities
// apart by tag and do not look at coordinates.
tag_t geomlistsEntity() { return HOST_create_point(0, 0, 0); }

// Every field of the item CAM data, named, so that a difference shows which one.
std::vector<std::string> fields(const CUTAPP_data_s& d)
{
    // Flags, tags and numbers go through double, and std::to_string prints six decimals, so 0.03
    // becomes "intol=0.030000". Two values that differ by less than about 0.000001 can give the
    // same text; test values have to be further apart than that.
    auto f = [](const char* name, double v) { return std::string(name) + "=" + std::to_string(v); };
    return {f("entity", d.entity), f("toolPosition", d.toolPosition),
            f("after0", d.afterToolPosition[0]), f("after1", d.afterToolPosition[1]), f("after2", d.afterToolPosition[2]),
            f("customTolerance", d.customTolerance), f("intol", d.intol), f("outtol", d.outtol),
            f("customStock", d.customStock), f("initialStock", d.initialStock), f("stock", d.stock),
            f("safeClearance", d.safeClearance), f("customFeed", d.customFeed), f("feedValue", d.feedValue),
            f("feedUnit", d.feedUnit), f("customOffset", d.customOffset), f("offset", d.offset),
            f("customScallop", d.customScallop), f("scallop", d.scallop), f("draftAngle", d.draftAngle),
            f("row", d.orientation[0]), f("column", d.orientation[1]), f("orient0", d.driveOrient[0]),
            f("orient1", d.driveOrient[1]), f("orient2", d.driveOrient[2]), f("orient3", d.driveOrient[3]),
            f("customAvoidance", d.customAvoidance), f("avoidanceType", d.avoidanceType),
            f("ignoreHoles", d.ignoreHoles)};
}

// The arguments of CAMGEOM_init_item_cutapp after list and item.
struct CutappArgs {
    // The defaults for the cut data are zero or false and must match the expected defaults in
    // ItemCamDataKeepsEachFieldAlone. A different default here would show up as an extra
    // difference in the other rows of that test.
    tag_t entity = NULL_TAG;
    bool customTolerance = false;
    double tolerances[2] = {0, 0};
    bool customOffset = false;
    double offset = 0;
    bool customStock = false;
    double stock = 0, initialStock = 0, safeClearance = 0;
    bool customScallop = false;
    double scallop = 0;
    bool toolPosition = false;
    // The side, the hole status and the geometry class end up in the item itself and not in the
    // cut data, which is why fields() does not list them and ItemFieldsAndDriveBoundaryData checks
    // them.
    MATERIAL_SIDE side = MATERIAL_SIDE_none;
    bool customFeed = false;
    FEED_content_s feed = {0, 0};
    bool customAvoidance = false;
    int avoidanceType = 0;
    double draftAngle = 0;
    bool ignoreHoles = false;
    CAMGEOM_hole_status_t holeStatus = CAMGEOM_HOLES_none;
    int orientation[2] = {0, 0};
    int geomClass = 0;
};

void initCutapp(RING_header_s* list, RING_node_s* node, const CutappArgs& a, bool create = true)
{
    // Many neighbouring arguments have the same type, such as stock, initialStock and
    // safeClearance, so the compiler would accept them in the wrong order. Keep this list in step
    // with the declaration; the row test is what notices a swap. The feed is passed by address and
    // must stay alive during the call.
    CAMGEOM_init_item_cutapp(list, node, create, a.entity, a.customTolerance, a.tolerances, a.customOffset, a.offset,
                             a.customStock, a.stock, a.initialStock, a.safeClearance, a.customScallop, a.scallop,
                             a.toolPosition, a.side, a.customFeed, &a.feed, a.customAvoidance, a.avoidanceType,
                             a.draftAngle, a.ignoreHoles, a.holeStatus, a.orientation, a.geomClass);
}

} // namespace

// Each field of the item CAM data goes where its argument says and nowhere else; the fields the call does
// not take (drive orientations, the three flags the core sets) keep what the caller wrote into the data.
TEST(GeometryLists, ItemCamDataKeepsEachFieldAlone)
{
    // A row sets either argument or direct and leaves the other null, which makes an empty
    // std::function that the loop tests before calling. The expect function changes a copy of the
    // defaults in the one place the row is about.
    struct Row {
        const char* name;
        std::function<void(CutappArgs&)> argument; // a value given to the call
        std::function<void(CUTAPP_data_s&)> direct; // or written into the data by the caller
        std::function<void(CUTAPP_data_s&)> expect;
    };
    // The values must differ from the defaults, or a row would pass without proving anything. The
    // outtol row, for example, gives 0.04 and expects only that text to change; had the value
    // landed in intol, both entries would differ. The drive orientations use 3, 2, 1 and 7 so that
    // swapped indices show, and the flags row writes false because those flags start as true.
    const std::vector<Row> rows = {
        {"entity", [](CutappArgs& a) { a.entity = 77; }, nullptr, [](CUTAPP_data_s& d) { d.entity = 77; }},
        {"tool position", [](CutappArgs& a) { a.toolPosition = true; }, nullptr, [](CUTAPP_data_s& d) { d.toolPosition = true; }},
        {"tolerance flag", [](CutappArgs& a) { a.customTolerance = true; }, nullptr, [](CUTAPP_data_s& d) { d.customTolerance = true; }},
        {"intol", [](CutappArgs& a) { a.tolerances[0] = 0.03; }, nullptr, [](CUTAPP_data_s& d) { d.intol = 0.03; }},
        {"outtol", [](CutappArgs& a) { a.tolerances[1] = 0.04; }, nullptr, [](CUTAPP_data_s& d) { d.outtol = 0.04; }},
        {"offset flag", [](CutappArgs& a) { a.customOffset = true; }, nullptr, [](CUTAPP_data_s& d) { d.customOffset = true; }},
        {"offset", [](CutappArgs& a) { a.offset = 1.5; }, nullptr, [](CUTAPP_data_s& d) { d.offset = 1.5; }},
        {"stock flag", [](CutappArgs& a) { a.customStock = true; }, nullptr, [](CUTAPP_data_s& d) { d.customStock = true; }},
        {"stock", [](CutappArgs& a) { a.stock = 0.5; }, nullptr, [](CUTAPP_data_s& d) { d.stock = 0.5; }},
        {"initial stock", [](CutappArgs& a) { a.initialStock = 2.5; }, nullptr, [](CUTAPP_data_s& d) { d.initialStock = 2.5; }},
        {"safe clearance", [](CutappArgs& a) { a.safeClearance = 3.5; }, nullptr, [](CUTAPP_data_s& d) { d.safeClearance = 3.5; }},
        {"scallop flag", [](CutappArgs& a) { a.customScallop = true; }, nullptr, [](CUTAPP_data_s& d) { d.customScallop = true; }},
        {"scallop", [](CutappArgs& a) { a.scallop = 0.07; }, nullptr, [](CUTAPP_data_s& d) { d.scallop = 0.07; }},
        {"feed flag", [](CutappArgs& a) { a.customFeed = true; }, nullptr, [](CUTAPP_data_s& d) { d.customFeed = true; }},
        {"feed value", [](CutappArgs& a) { a.feed.value = 250; }, nullptr, [](CUTAPP_data_s& d) { d.feedValue = 250; }},
        {"feed unit", [](CutappArgs& a) { a.feed.unit = 2; }, nullptr, [](CUTAPP_data_s& d) { d.feedUnit = 2; }},
        {"avoidance flag", [](CutappArgs& a) { a.customAvoidance = true; }, nullptr, [](CUTAPP_data_s& d) { d.customAvoidance = true; }},
        {"avoidance type", [](CutappArgs& a) { a.avoidanceType = 3; }, nullptr, [](CUTAPP_data_s& d) { d.avoidanceType = 3; }},
        {"draft angle", [](CutappArgs& a) { a.draftAngle = 0.2; }, nullptr, [](CUTAPP_data_s& d) { d.draftAngle = 0.2; }},
        {"ignore holes", [](CutappArgs& a) { a.ignoreHoles = true; }, nullptr, [](CUTAPP_data_s& d) { d.ignoreHoles = true; }},
        {"orientation row", [](CutappArgs& a) { a.orientation[0] = 4; }, nullptr, [](CUTAPP_data_s& d) { d.orientation[0] = 4; }},
        {"orientation column", [](CutappArgs& a) { a.orientation[1] = 5; }, nullptr, [](CUTAPP_data_s& d) { d.orientation[1] = 5; }},
        {"drive orientations", nullptr,
         [](CUTAPP_data_s& d) { d.driveOrient[0] = 3, d.driveOrient[1] = 2, d.driveOrient[2] = 1, d.driveOrient[3] = 7; },
         [](CUTAPP_data_s& d) { d.driveOrient[0] = 3, d.driveOrient[1] = 2, d.driveOrient[2] = 1, d.driveOrient[3] = 7; }},
        {"flags after the tool position", nullptr,
         [](CUTAPP_data_s& d) { d.afterToolPosition[0] = d.afterToolPosition[1] = d.afterToolPosition[2] = false; },
         [](CUTAPP_data_s& d) { d.afterToolPosition[0] = d.afterToolPosition[1] = d.afterToolPosition[2] = false; }},
    };
    // What freshly created cut data are expected to hold: zero everywhere except the three flags
    // after the tool position, which start as true. Expectations are built from this and not from
    // a first reading of the data, so a wrong starting value fails too.
    CUTAPP_data_s defaults{};
    defaults.afterToolPosition[0] = defaults.afterToolPosition[1] = defaults.afterToolPosition[2] = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new fixture for each row gives it an item without cut data, so a value written by one
        // row cannot hide a fault in the next.
        GeomlistsListFixture f;
        RING_node_s* node = f.add(geomlistsEntity());
        EXPECT_EQ(cutapp(node), nullptr);
        initCutapp(f.list, node, {}, /*create=*/false); // nothing to write into without create
        EXPECT_EQ(cutapp(node), nullptr);

        CutappArgs args;
        if (row.argument)
            row.argument(args);
        initCutapp(f.list, node, args);
        ASSERT_NE(cutapp(node), nullptr);
        // The direct write needs an existing block, so it has to follow the first call. The second
        // call then shows that the block is updated and not reset: if it were cleared again, the
        // orientations 3, 2, 1, 7 would read as zeros.
        if (row.direct) {
            row.direct(*cutapp(node));
            initCutapp(f.list, node, args); // writing the item again leaves what the call does not take
        }
        CUTAPP_data_s expected = defaults;
        row.expect(expected);
        EXPECT_EQ(fields(*cutapp(node)), fields(expected));
    }
}

TEST(GeometryLists, ItemFieldsAndDriveBoundaryData)
{
    GeomlistsListFixture f;
    // The item starts with side 2 and listed holes so that the cut data call further down, which
    // passes side 1 and all holes, has to change both for the checks to hold.
    RING_node_s* node = f.add(geomlistsEntity(), MATERIAL_SIDE_2);
    EXPECT_EQ(geomlistsItem(node)->materialSide, MATERIAL_SIDE_2);
    EXPECT_EQ(geomlistsItem(node)->holeStatus, CAMGEOM_HOLES_listed);
    EXPECT_DOUBLE_EQ(geomlistsItem(node)->tolerance, 0.01);

    CutappArgs args;
    args.side = MATERIAL_SIDE_1;
    args.holeStatus = CAMGEOM_HOLES_all;
    args.geomClass = 30;
    initCutapp(f.list, node, args);
    EXPECT_EQ(geomlistsItem(node)->materialSide, MATERIAL_SIDE_1);
    EXPECT_EQ(geomlistsItem(node)->holeStatus, CAMGEOM_HOLES_all);
    EXPECT_EQ(geomlistsItem(node)->geomClass, 30);

    // Key 27 beside key 57: a block of four doubles, replaced in place, the other key untouched.
    CUTAPP_data_s* camData = cutapp(node);
    EXPECT_EQ(APP_DATA__ask_app_data(node->app, CUTAPP_DRIVE_BND_KEY), nullptr);
    // The node stores the pointer it is given, as the comparison with other shows below, so the
    // block must live as long as the node. Taking it from the list's own pool gives both the same
    // end.
    auto* bnd = static_cast<double*>(CMEM_private_alloc_in_pool(f.list->pool, 4 * sizeof(double)));
    bnd[0] = 0.1, bnd[1] = 0.2, bnd[2] = 0.9, bnd[3] = 1.0;
    RING_put_node_app_data(node, CUTAPP_DRIVE_BND_KEY, bnd);
    auto* read = static_cast<double*>(APP_DATA__ask_app_data(node->app, CUTAPP_DRIVE_BND_KEY));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::vector<double>(read, read + 4), (std::vector<double>{0.1, 0.2, 0.9, 1.0}));
    // The second block is left unfilled because only its address is compared; its contents must
    // not be read.
    auto* other = static_cast<double*>(CMEM_private_alloc_in_pool(f.list->pool, 4 * sizeof(double)));
    RING_put_node_app_data(node, CUTAPP_DRIVE_BND_KEY, other);
    EXPECT_EQ(APP_DATA__ask_app_data(node->app, CUTAPP_DRIVE_BND_KEY), other);
    EXPECT_EQ(cutapp(node), camData);

    // Earlier calls have already moved the counter, so the check is on the difference: one
    // question to the application data adds exactly one.
    int before = HOST_app_data_queries();
    APP_DATA__ask_app_data(node->app, CUTAPP_KEY);
    EXPECT_EQ(HOST_app_data_queries(), before + 1);
}

// A write to a list renews its stamp, so it is no longer current until brought up to date; reads and
// other lists leave it current.
TEST(GeometryLists, TimeStamps)
{
    GeomlistsListFixture f;
    EXPECT_FALSE(CAMGEOM_check_time_stamp(f.list, nullptr, nullptr)); // a new list must be built
    RING_node_s* first = f.add(geomlistsEntity());
    // Brings the list up to date, the state from which the reads below are judged. Without it the
    // list would be out of date from the start and a read that wrongly renewed the stamp would go
    // unnoticed.
    CAMGEOM_update_time_stamp(f.list, nullptr, nullptr);
    EXPECT_TRUE(CAMGEOM_check_time_stamp(f.list, nullptr, nullptr));

    OPR* o = f.operation("O", f.group("G"));
    // The results are mostly ignored, since what matters is that the stamp stays as it was.
    // Writing the list into the operation counts as a read here, because the list is its source.
    // That call also stores the items of type 3000 that the "read stored" case later reads back,
    // so reads() has to run before the loop.
    auto reads = [&] {
        EXPECT_EQ(CAMGEOM_is_item_in_geom_list(f.list, geomlistsItem(first)->entity), first);
        CAMGEOM_ask_itemdatalist(first);
        CAMGEOM_ask_item_holelist(first);
        CAMGEOM__GetItemData(first, geomlistsItem(first)->entity, f.list);
        NCGEOM_write_camgeom_list_of_type(o, f.list, 3000, nullptr, nullptr, nullptr);
        APP_DATA__ask_app_data(first->app, CUTAPP_KEY);
    };
    reads();
    EXPECT_TRUE(CAMGEOM_check_time_stamp(f.list, nullptr, nullptr));

    // The order of the cases matters. "create" appends an empty item, "init" fills that last item
    // and "delete" removes it again, while "cut data" still needs the first item. "delete all"
    // comes at the end because it takes first away.
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"create", [&] { CAMGEOM_create_item(f.list); }},
        {"init", [&] { CAMGEOM_init_item(f.list, f.list->last, geomlistsEntity(), 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_1); }},
        {"cut data", [&] { initCutapp(f.list, first, {}); }},
        {"delete", [&] { CAMGEOM_delete_item(f.list, f.list->last); }},
        {"new stamp", [&] { CAMGEOM_new_list_time_stamp(f.list); }},
        {"read stored", [&] { NCGEOM_read_collector_list_of_type(o, f.list, 3000, nullptr, nullptr); }},
        {"delete all", [&] { CAMGEOM_delete_all_items_in_list(f.list); }},
    };
    // A control list that is current before the loop starts and is not touched by it; it would
    // turn stale if stamps were shared between lists.
    RING_header_s* other = f.newList();
    CAMGEOM_update_time_stamp(other, nullptr, nullptr);
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        // The stamp is read before the write and the list is made current again at the end of each
        // round. Otherwise the stale state left by one write would let the next case pass even if
        // it did not renew the stamp.
        unsigned long stamp = data(f.list)->timeStamp;
        write();
        EXPECT_NE(data(f.list)->timeStamp, stamp);
        EXPECT_FALSE(CAMGEOM_check_time_stamp(f.list, nullptr, nullptr));
        EXPECT_TRUE(CAMGEOM_check_time_stamp(other, nullptr, nullptr)); // each list its own stamp
        CAMGEOM_update_time_stamp(f.list, nullptr, nullptr);
        EXPECT_TRUE(CAMGEOM_check_time_stamp(f.list, nullptr, nullptr));
    }
    // The same independence the other way round: renewing the control list must leave the main
    // list current.
    CAMGEOM_new_list_time_stamp(other);
    EXPECT_TRUE(CAMGEOM_check_time_stamp(f.list, nullptr, nullptr));
    EXPECT_FALSE(CAMGEOM_check_time_stamp(other, nullptr, nullptr));
}

// A collector's item keeps one entry per member with the member's loops; a face's item keeps its loops.
// Storing and reading back keeps every field and links the holes to the new item.
TEST(GeometryLists, ItemDataAndHoleListsSurviveTheStore)
{
    HOST_fail_dead_tag_writes(false); // made-up tags, stored on purpose
    GeomlistsListFixture f;
    OPR* o = f.operation("O", f.group("G"));
    tag_t faceA = geomlistsEntity(), faceB = geomlistsEntity(), plain = geomlistsEntity();
    // Each pair is a loop and its surface edge, as the hole checks on 101 and 201 show. Loops and
    // item class are set before the items are created, since the items are expected to have them
    // right after init. faceB gets no loops, so its hole list starts empty.
    HOST_set_face_loops(faceA, {{101, 201}, {102, 202}});
    HOST_set_face_loops(plain, {{103, 203}});
    tag_t collector = HOST_create_collector({faceA, faceB})->GetObjectTag();
    HOST_set_item_class(plain, 4);
    // A value other than zero that nothing below sets again, so the check near the end can tell
    // whether item edits, the store or the deletion touched the list data.
    data(f.list)->topologyState = 2;

    RING_node_s* sc = f.add(collector, MATERIAL_SIDE_2);
    RING_node_s* face = f.add(plain, MATERIAL_SIDE_1);
    EXPECT_TRUE(CAMGEOM_is_item_collector(sc));
    EXPECT_FALSE(CAMGEOM_is_item_collector(face));
    EXPECT_EQ(CAMGEOM_ask_item_holelist(sc), nullptr);
    EXPECT_EQ(CAMGEOM_ask_itemdatalist(face), nullptr);
    EXPECT_EQ(geomlistsItem(face)->itemClass, 4);

    std::vector<RING_node_s*> entries = nodes(CAMGEOM_ask_itemdatalist(sc));
    ASSERT_EQ(entries.size(), 2u);
    auto* entryA = static_cast<CAMGEOM_itemdata_s*>(entries[0]->data);
    EXPECT_EQ(entryA->entity, faceA);
    EXPECT_EQ(entryA->materialSide, MATERIAL_SIDE_2);
    // The lookup goes by entity within one item: it gives the very node of the member's entry, and
    // null for an entity that is not in this collector, even though that entity has an item in the
    // same list.
    EXPECT_EQ(CAMGEOM__GetItemData(sc, faceB, f.list), entries[1]);
    EXPECT_EQ(CAMGEOM__GetItemData(sc, plain, f.list), nullptr);
    ASSERT_EQ(entryA->holes->count, 2);
    EXPECT_EQ(static_cast<CAMGEOM_holelist_data_s*>(entryA->holes->data)->owner, sc);
    auto* hole = static_cast<CAMGEOM_hole_s*>(entryA->holes->first->data);
    EXPECT_EQ(hole->loop, 101u);
    EXPECT_EQ(hole->surfEdge, 201u);
    EXPECT_EQ(hole->ignored, 0);
    EXPECT_EQ(hole->item, sc);

    // Edits as a caller makes them: a side per entity, a loop ignored, a hole item added.
    static_cast<CAMGEOM_itemdata_s*>(entries[1]->data)->materialSide = MATERIAL_SIDE_1;
    hole->ignored = 1;
    // A hole item made by hand starts with loop 0 and no item, so the caller has to fill in
    // everything, including the link back to the list item. As faceB had no loops, this is the one
    // hole its entry holds, which the count after reading back relies on.
    auto* added = static_cast<CAMGEOM_hole_s*>(CAMGEOM_create_holeitem(static_cast<CAMGEOM_itemdata_s*>(entries[1]->data)->holes)->data);
    EXPECT_EQ(added->loop, 0u);
    EXPECT_EQ(added->item, nullptr);
    *added = {104, 204, 1, sc};
    ASSERT_NE(CAMGEOM_ask_item_holelist(face), nullptr);
    static_cast<CAMGEOM_holelist_data_s*>(CAMGEOM_ask_item_holelist(face)->data)->owner = face;

    NCGEOM_write_camgeom_list_of_type(o, f.list, 3000, nullptr, nullptr, nullptr);
    // Reading goes into a second list so that stale links show up. The holes written here point to
    // sc, and after reading they must point to read[0]; a pointer merely carried over would still
    // name the old node.
    RING_header_s* back = f.newList();
    NCGEOM_read_collector_list_of_type(o, back, 3000, nullptr, nullptr);
    std::vector<RING_node_s*> read = nodes(back);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(geomlistsItem(read[0])->entity, collector);
    EXPECT_EQ(geomlistsItem(read[0])->materialSide, MATERIAL_SIDE_2);
    EXPECT_EQ(geomlistsItem(read[0])->holeStatus, CAMGEOM_HOLES_listed);
    EXPECT_DOUBLE_EQ(geomlistsItem(read[0])->tolerance, 0.01);
    // Writing gives the item in memory the tag of its stored counterpart, and reading gives the
    // same tag to the new item, so both items name one stored object.
    EXPECT_EQ(geomlistsItem(read[0])->tag, geomlistsItem(sc)->tag);
    EXPECT_EQ(geomlistsItem(read[1])->itemClass, 4);
    EXPECT_EQ(APP_DATA__ask_app_data(read[0]->app, CUTAPP_KEY), nullptr); // application data stay in memory

    std::vector<RING_node_s*> readEntries = nodes(CAMGEOM_ask_itemdatalist(read[0]));
    ASSERT_EQ(readEntries.size(), 2u);
    // The entries must come back in member order with the edits made above. The first keeps side 2
    // and its loops 101 and 102, with 101 now ignored; the second has the side changed to 1 and
    // the hand-made hole 104.
    auto* a = static_cast<CAMGEOM_itemdata_s*>(readEntries[0]->data);
    auto* b = static_cast<CAMGEOM_itemdata_s*>(readEntries[1]->data);
    EXPECT_EQ(a->materialSide, MATERIAL_SIDE_2);
    EXPECT_EQ(b->materialSide, MATERIAL_SIDE_1);
    std::vector<RING_node_s*> holesA = nodes(a->holes);
    ASSERT_EQ(holesA.size(), 2u);
    auto* h0 = static_cast<CAMGEOM_hole_s*>(holesA[0]->data);
    EXPECT_EQ(h0->loop, 101u);
    EXPECT_EQ(h0->surfEdge, 201u);
    EXPECT_EQ(h0->ignored, 1);
    EXPECT_EQ(h0->item, read[0]);
    EXPECT_EQ(static_cast<CAMGEOM_holelist_data_s*>(a->holes->data)->owner, read[0]);
    ASSERT_EQ(b->holes->count, 1);
    auto* h1 = static_cast<CAMGEOM_hole_s*>(b->holes->first->data);
    EXPECT_EQ((std::vector<unsigned>{h1->loop, h1->surfEdge, static_cast<unsigned>(h1->ignored)}),
              (std::vector<unsigned>{104, 204, 1}));
    ASSERT_NE(CAMGEOM_ask_item_holelist(read[1]), nullptr);
    EXPECT_EQ(static_cast<CAMGEOM_hole_s*>(CAMGEOM_ask_item_holelist(read[1])->first->data)->loop, 103u);

    // The list data stay as set through every item edit.
    CAMGEOM_delete_all_items_in_list(f.list);
    EXPECT_TRUE(data(f.list)->custom);
    EXPECT_EQ(data(f.list)->topologyState, 2);
    CAMGEOM_init_list_custom(f.list, false, 1);
    EXPECT_FALSE(data(f.list)->custom);
    EXPECT_EQ(data(f.list)->flag, 1);
}

TEST(GeometryLists, ItemCreationOutcomesAndCollectors)
{
    GeomlistsListFixture f;
    // Two of the entities get a scripted outcome below, so one list can go through the results
    // side by side: 0 for no entity, 2 for a scripted status and a raised error 1234.
    tag_t e = geomlistsEntity(), failing = geomlistsEntity(), raising = geomlistsEntity();
    EXPECT_EQ(CAMGEOM_init_item(f.list, CAMGEOM_create_item(f.list), NULL_TAG, 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_1), 0);
    HOST_fail_init_item(failing, 2);
    HOST_fail_init_item(raising, 0, 1234);
    EXPECT_EQ(CAMGEOM_init_item(f.list, CAMGEOM_create_item(f.list), failing, 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_1), 2);
    EXPECT_EQ(mtest::ErrorNumber([&] {
                  CAMGEOM_init_item(f.list, CAMGEOM_create_item(f.list), raising, 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_1);
              }),
              1234);
    HOST_fail_next_create_item();
    EXPECT_EQ(CAMGEOM_create_item(f.list), nullptr);
    EXPECT_NE(CAMGEOM_create_item(f.list), nullptr); // only the next one
    // Three items were created for the init calls and one after the scripted failure, which makes
    // four. A failed or raising init therefore leaves its item in the list, and the failed
    // creation adds none; a caller that wants the item gone must delete it.
    EXPECT_EQ(f.list->count, 4);
    // Clears out the half-made items, because the conversion further down is checked against the
    // exact list of remaining nodes.
    CAMGEOM_delete_all_items_in_list(f.list);
    EXPECT_EQ(f.list->count, 0);
    EXPECT_EQ(f.list->first, nullptr);

    // Collectors: a collector stands for itself, an entity gets a new one, nothing for a dead tag.
    tag_t sc = CAMGEOM_build_collector(e);
    ASSERT_NE(sc, NULL_TAG);
    std::vector<tag_t> members;
    // The tag leads to the collector object, which fills the vector. The same vector is used again
    // for the second collector and is expected to hold just that one's members, so the call has to
    // replace the contents and not append to them.
    static_cast<SC_collector*>(TAG_ask_pointer_of_tag(sc))->ask_members(members);
    EXPECT_EQ(members, std::vector<tag_t>{e});
    EXPECT_EQ(CAMGEOM_build_collector(sc), sc);
    EXPECT_EQ(CAMGEOM_build_collector(NULL_TAG), NULL_TAG);
    // The scripted failure applies when the entity is itself given to an item. As a member of a
    // collector it does no harm, and add() below expects the normal status for that collector.
    tag_t pair[] = {e, failing};
    tag_t made = CAMGEOM_create_collector(2, pair);
    static_cast<SC_collector*>(TAG_ask_pointer_of_tag(made))->ask_members(members);
    EXPECT_EQ(members, (std::vector<tag_t>{e, failing}));
    EXPECT_EQ(CAMGEOM_create_collector(0, pair), NULL_TAG);

    RING_node_s* plain = f.add(e, MATERIAL_SIDE_2);
    RING_node_s* collected = f.add(made);
    // The entity has to be alive when its item is made, since add() expects status 1, and dead
    // before the conversion. Deleting it earlier would test the item creation instead.
    tag_t doomed = geomlistsEntity();
    f.add(doomed);
    OM_delete_object(TAG_ask_pointer_of_tag(doomed)); // its item can get no collector
    // The conversion works in place. The plain item keeps its node and its side while its entity
    // becomes a collector, the item that already had one is left alone, and the item with the dead
    // entity is dropped from the list.
    CAMGEOM_ConvertToCollectorBased(nullptr, 3017, f.list);
    EXPECT_EQ(nodes(f.list), (std::vector<RING_node_s*>{plain, collected}));
    EXPECT_TRUE(CAMGEOM_is_item_collector(plain));
    EXPECT_EQ(geomlistsItem(plain)->materialSide, MATERIAL_SIDE_2);
    EXPECT_EQ(geomlistsItem(collected)->entity, made);

    // Point and normal as a test sets them.
    double p[3], n[3];
    // Until a point and normal are set the answer is false, and p and n have no values to read.
    // The later call is an ASSERT for that reason: the arrays are looked at only after it has
    // answered true.
    EXPECT_FALSE(CAMGEOM_get_point_normal(f.list, collected, p, n));
    const double point[3] = {1, 2, 3}, normal[3] = {0, 0, 1};
    // The values are set for the entity's tag, not for the item or the list, so they are found
    // through whichever entity the item holds.
    HOST_set_point_normal(made, point, normal);
    ASSERT_TRUE(CAMGEOM_get_point_normal(f.list, collected, p, n));
    EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<double>(n, n + 3), (std::vector<double>{0, 0, 1}));
}

// Each attribute written to a stored item reads back; one never written reads as none.
TEST(GeometryStore, MachiningAttributesReadBackWhatWasWritten)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    std::vector<tag_t> tags = HOST_store_geometry(o, 3000, {{.entity = geomlistsEntity()}});
    ASSERT_EQ(tags.size(), 1u);
    tag_t t = tags[0];

    int i = 0, j = 0;
    double d[3] = {0, 0, 0};
    // A read answers 1 when the attribute is there and 0 when it is not. Adding up the seven
    // answers checks them together: a single attribute present from the start would make the sum
    // 1.
    EXPECT_EQ(MGAP_read_tool_position(t, &i) + MGAP_read_tolerances(t, d) + MGAP_read_cut_stock(t, d) +
                  MGAP_read_stock(t, d) + MGAP_read_feedrate(t, &i, d) + MGAP_read_offset(t, d) +
                  MGAP_read_orientation(t, &i, &j),
              0);

    mtest::Fixture::start_journal();
    // Zero is a valid tool position and must not be taken for a missing attribute. That is why i
    // is set to -1 before reading back: the 0 then has to come from the read.
    MGAP_write_tool_position(t, 0);
    const double tolerances[2] = {0.01, 0.02};
    MGAP_write_tolerances(t, tolerances);
    MGAP_write_stock(t, 0.5);
    const double cut[3] = {1, 0.75, 3};
    MGAP_write_cut_stock(t, cut);
    MGAP_write_feedrate(t, 2, 250);
    MGAP_write_offset(t, 0.25);
    MGAP_write_orientation(t, 4, 5);
    // The journal names a stored item by operation, type and position, as in O.3000[0], and not by
    // its tag number, so the expected text does not depend on how many objects were created
    // before.
    EXPECT_EQ(mtest::Fixture::journal_lines(),
              (std::vector<std::string>{"MGAP_write_tool_position(O.3000[0], 0)",
                                        "MGAP_write_tolerances(O.3000[0], (0.01, 0.02))",
                                        "MGAP_write_stock(O.3000[0], 0.5)",
                                        "MGAP_write_cut_stock(O.3000[0], (1, 0.75, 3))",
                                        "MGAP_write_feedrate(O.3000[0], 2, 250)", "MGAP_write_offset(O.3000[0], 0.25)",
                                        "MGAP_write_orientation(O.3000[0], 4, 5)"}));

    i = -1;
    ASSERT_EQ(MGAP_read_tool_position(t, &i), 1);
    EXPECT_EQ(i, 0);
    ASSERT_EQ(MGAP_read_tolerances(t, d), 1);
    EXPECT_EQ(std::vector<double>(d, d + 2), (std::vector<double>{0.01, 0.02}));
    ASSERT_EQ(MGAP_read_cut_stock(t, d), 1);
    EXPECT_EQ(std::vector<double>(d, d + 3), (std::vector<double>{1, 0.75, 3}));
    // The array d is reused between reads, so neighbouring attributes have different first values.
    // Here d[0] still holds 1 from the cut stock, and only a real read turns it into 0.5.
    ASSERT_EQ(MGAP_read_stock(t, d), 1);
    EXPECT_EQ(d[0], 0.5);
    ASSERT_EQ(MGAP_read_feedrate(t, &i, d), 1);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(d[0], 250);
    ASSERT_EQ(MGAP_read_offset(t, d), 1);
    EXPECT_EQ(d[0], 0.25);
    ASSERT_EQ(MGAP_read_orientation(t, &i, &j), 1);
    EXPECT_EQ(std::make_pair(i, j), std::make_pair(4, 5));

    // An attribute change undoes; a tag that is no stored item cannot be written.
    UNDO_PYX_mark_t m = f.mark();
    MGAP_write_offset(t, 9);
    f.undo_to(m);
    ASSERT_EQ(MGAP_read_offset(t, d), 1);
    EXPECT_EQ(d[0], 0.25);
    EXPECT_EQ(mtest::ErrorNumber([&] { MGAP_write_offset(o->GetObjectTag(), 1); }), 580106);
    // Reading from a tag that is no stored item is milder than writing to it: it answers 0, the
    // same as for a missing attribute, and raises nothing.
    EXPECT_EQ(MGAP_read_offset(o->GetObjectTag(), d), 0);
}

// Reading and writing call back once per item in list order with each item's tag in the core; a write
// replaces the type's items and undoes as a whole.
TEST(GeometryStore, ReadAndWriteCallBackPerItemAndReplaceTheType)
{
    GeomlistsListFixture f;
    OPR* o = f.operation("O", f.group("G"));
    tag_t e1 = geomlistsEntity(), e2 = geomlistsEntity(), e3 = geomlistsEntity();
    RING_node_s* n1 = f.add(e1);
    f.add(e2);
    f.add(e3);
    // One item under another type, so the write to 3000 can be shown to replace that type alone.
    HOST_store_geometry(o, 3002, {{.entity = e3}});

    struct Seen {
        std::vector<tag_t> entities, tags;
    } written, read;
    // The callback captures nothing and reaches its record through the user pointer, so the same
    // function can serve different Seen objects. The object passed must outlive the call that uses
    // it.
    auto record = [](RING_header_s*, RING_node_s* node, tag_t tag, void* seen) {
        static_cast<Seen*>(seen)->entities.push_back(geomlistsItem(node)->entity);
        static_cast<Seen*>(seen)->tags.push_back(tag);
        MGAP_write_stock(tag, 0.5); // callbacks may write the item's attributes
    };
    // Answering false leaves the item out of the write. Of e1, e2 and e3 this drops e2, the node
    // right after the first; the list in memory still keeps all three.
    auto skipSecond = [](RING_header_s* list, RING_node_s* node, void*) { return node != list->first->next; };
    auto lines = mtest::Fixture::journal_of(
        [&] { NCGEOM_write_camgeom_list_of_type(o, f.list, 3000, skipSecond, record, &written); });
    // The count in the first line is 2, the items written and not the three in the list. Stored
    // positions close up as well, so e3, third in the list, becomes O.3000[1]. The line of the
    // write itself comes before those of its callbacks.
    EXPECT_EQ(lines, (std::vector<std::string>{"NCGEOM_write_camgeom_list_of_type(O, 3000, 2)",
                                               "MGAP_write_stock(O.3000[0], 0.5)",
                                               "MGAP_write_stock(O.3000[1], 0.5)"}));
    EXPECT_EQ(written.entities, (std::vector<tag_t>{e1, e3}));
    EXPECT_EQ(geomlistsItem(n1)->tag, written.tags[0]);
    EXPECT_EQ(HOST_stored_geometry(o, 3002).size(), 1u); // other types stay

    read = {};
    RING_header_s* back = f.newList();
    NCGEOM_read_collector_list_of_type(o, back, 3000, [](RING_header_s* l, RING_node_s* n, tag_t t, void* s) {
        // The new node already belongs to the ring when the callback runs, so a callback can move
        // from the node to its list and neighbours.
        EXPECT_EQ(n->ring, l);
        static_cast<Seen*>(s)->entities.push_back(geomlistsItem(n)->entity);
        static_cast<Seen*>(s)->tags.push_back(t);
    }, &read);
    EXPECT_EQ(read.entities, written.entities);
    EXPECT_EQ(read.tags, written.tags);

    // Being referenced means being stored with a PARAM. The entity e2 is still in the list in
    // memory, but it was skipped by the write and so does not count.
    EXPECT_TRUE(CAMGEOM_is_item_referenced(e1));
    EXPECT_FALSE(CAMGEOM_is_item_referenced(e2));

    // A second write replaces the items; undone, the first ones are back with their attributes.
    UNDO_PYX_mark_t m = f.mark();
    // A null list is accepted and leaves the type empty, which makes this a plain way to clear
    // stored geometry.
    NCGEOM_write_camgeom_list_of_type(o, nullptr, 3000, nullptr, nullptr, nullptr);
    EXPECT_TRUE(HOST_stored_geometry(o, 3000).empty());
    EXPECT_FALSE(CAMGEOM_is_item_referenced(e1));
    f.undo_to(m);
    std::vector<HOST_GeomItem> stored = HOST_stored_geometry(o, 3000);
    ASSERT_EQ(stored.size(), 2u);
    // Undo restores the same objects and not copies: the old tag is valid again, so tags
    // remembered from before the write can be used once more.
    EXPECT_EQ(stored[0].tag, written.tags[0]);
    double stock = 0;
    EXPECT_EQ(MGAP_read_stock(stored[1].tag, &stock), 1);
    EXPECT_EQ(stock, 0.5);

    // Errors of the core pass through, once.
    HOST_fail_next_geometry_io(1650010);
    EXPECT_EQ(mtest::ErrorNumber([&] { NCGEOM_read_collector_list_of_type(o, back, 3000, nullptr, nullptr); }), 1650010);
    // ErrorNumber gives 0 when nothing was raised. The second call shows that the scripted error
    // was used up by the first.
    EXPECT_EQ(mtest::ErrorNumber([&] { NCGEOM_read_collector_list_of_type(o, back, 3000, nullptr, nullptr); }), 0);
}

TEST(GeometryStore, FloorIsKeptPerParamAndUndoes)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    // A second operation, in its own group, that is not given a floor; it must still have none
    // after the first one gets its plane.
    OPR* other = f.operation("P", f.group("H"));
    EXPECT_EQ(NCGEOM_read_floor(o, nullptr, nullptr), NULL_TAG);
    tag_t plane = geomlistsEntity();
    // Unlike a stored item, the plane appears in the journal as its tag number, so the expected
    // line is put together at run time.
    EXPECT_EQ(mtest::Fixture::journal_of([&] { NCGEOM_write_floor(o, plane); }),
              std::vector<std::string>{"NCGEOM_write_floor(O, " + std::to_string(plane) + ")"});
    EXPECT_EQ(NCGEOM_read_floor(o, nullptr, nullptr), plane);
    EXPECT_EQ(NCGEOM_read_floor(other, nullptr, nullptr), NULL_TAG);
    UNDO_PYX_mark_t m = f.mark();
    // Writing NULL_TAG removes the floor, and reading then gives the same answer as for an
    // operation that was not given one.
    NCGEOM_write_floor(o, NULL_TAG);
    EXPECT_EQ(NCGEOM_read_floor(o, nullptr, nullptr), NULL_TAG);
    f.undo_to(m);
    EXPECT_EQ(NCGEOM_read_floor(o, nullptr, nullptr), plane);
}

// Pools are counted under their names; the lists and all they hold live in the pool given, so nothing
// outlives the pool and the calls make none of their own.
TEST(GeometryStore, PoolsByNameAndNothingOutlivesThem)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    tag_t face = geomlistsEntity();
    HOST_set_face_loops(face, {{1, 2}});
    tag_t collector = HOST_create_collector({face})->GetObjectTag();
    HOST_store_geometry(o, 3000, {{.entity = face}, {.entity = collector}}); // the write below replaces these
    // Both baselines are taken after the store already holds two items. The write below puts the
    // same two entities in their place, so the amount should come out equal; a baseline taken
    // before the store was filled would count the stored items as left behind.
    long memory = HOST_memory_outstanding();
    int alive = HOST_cmem_pools_alive();

    CMEM_pool_t a = CMEM_private_create_pool(8, "VORN::CamBuilder::CamGeometry for param index 3000");
    // The name is repeated on purpose: names need not be unique, and the counters add up the pools
    // that share one.
    CMEM_pool_t b = CMEM_private_create_pool(8, "VORN::CamBuilder::CamGeometry for param index 3000");
    CMEM_pool_t c = CMEM_private_create_pool(8, "Blade Pool");
    EXPECT_STREQ(HOST_cmem_pool_name(c), "Blade Pool");
    EXPECT_EQ(HOST_cmem_pools_made("VORN::CamBuilder::CamGeometry for param index 3000"), 2);
    EXPECT_EQ(HOST_cmem_pools_made("Blade Pool"), 1);
    EXPECT_EQ(HOST_cmem_pools_made("no such pool"), 0);

    // The list gets two different pools here, unlike in the fixture, so the memory check covers
    // whatever is placed in either of them.
    RING_header_s* list = CAMGEOM_create_list_in_pool(a, b);
    for (tag_t e : {face, collector}) {
        RING_node_s* n = CAMGEOM_create_item(list);
        CAMGEOM_init_item(list, n, e, 0.01, CAMGEOM_HOLES_listed, MATERIAL_SIDE_1);
        initCutapp(list, n, {});
    }
    NCGEOM_write_camgeom_list_of_type(o, list, 3000, nullptr, nullptr, nullptr);
    RING_header_s* back = CAMGEOM_create_list_in_pool(c, c);
    NCGEOM_read_collector_list_of_type(o, back, 3000, nullptr, nullptr);
    EXPECT_EQ(back->count, 2);
    // The three extra pools are the ones made in this test. Creating, writing and reading the
    // lists must add none.
    EXPECT_EQ(HOST_cmem_pools_alive(), alive + 3);

    CMEM_private_delete_pool(a);
    CMEM_private_delete_pool(b);
    // Alive and made are separate counts: deleting both pools brings the number alive under this
    // name to 0, while the number made is not lowered by a deletion, as the check on "Blade Pool"
    // shows.
    EXPECT_EQ(HOST_cmem_pools_alive("VORN::CamBuilder::CamGeometry for param index 3000"), 0);
    EXPECT_EQ(HOST_cmem_pools_alive("Blade Pool"), 1);
    CMEM_private_delete_pool(c);
    EXPECT_EQ(HOST_cmem_pools_alive(), alive);
    EXPECT_EQ(HOST_cmem_pools_made("Blade Pool"), 1); // made stays counted until the reset
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

// Read without application data: the items alone, in stored order, with nothing asked of them.
TEST(GeometryStore, ReadWithoutApplicationData)
{
    GeomlistsListFixture f;
    OPR* o = f.operation("O", f.group("G"));
    tag_t e1 = geomlistsEntity(), e2 = geomlistsEntity();
    HOST_store_geometry(o, 3008, {{.entity = e1}, {.entity = e2, .hasHoles = true, .holes = {{7, 8, 1}}}});
    // The list already holds an item when the read begins. Reading appends to it, which gives
    // three nodes with the stored ones at positions 1 and 2.
    f.add(geomlistsEntity());
    NCGEOM_read_camgeom_list_wo_app(o, f.list, 3008);
    std::vector<RING_node_s*> read = nodes(f.list);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(geomlistsItem(read[1])->entity, e1);
    EXPECT_EQ(geomlistsItem(read[2])->entity, e2);
    // The item has no application data block at all, but the hole list kept in the store is still
    // read with it.
    EXPECT_EQ(read[2]->app, nullptr);
    EXPECT_EQ(geomlistsItem(read[2])->holes->count, 1);
    EXPECT_FALSE(CAMGEOM_check_time_stamp(f.list, nullptr, nullptr));
    HOST_fail_next_geometry_io(1990200);
    EXPECT_EQ(mtest::ErrorNumber([&] { NCGEOM_read_camgeom_list_wo_app(o, f.list, 3000); }), 1990200);
    EXPECT_EQ(mtest::ErrorNumber([&] { NCGEOM_read_camgeom_list_wo_app(nullptr, f.list, 3000); }), 1630004);
}

// Write and delete without application data: the write replaces the type; the deletion journals only when there
// was something to delete. The stored items belong to their PARAM, whose tags list them, and keep their entities.
TEST(GeometryStore, WriteAndDeleteWithoutApplicationData)
{
    GeomlistsListFixture f;
    OPR* o = f.operation("O", f.group("G"));
    const tag_t e1 = geomlistsEntity(), e2 = geomlistsEntity();
    // An older item of the same type, there to be replaced. If the write only appended, three
    // items would be stored and the size check below would fail.
    HOST_store_geometry(o, 7097, {{.entity = geomlistsEntity()}});
    f.add(e1);
    f.add(e2);
    EXPECT_EQ(f.journal_of([&] { NCGEOM_write_camgeom_list_wo_app(o, f.list, 7097); }),
              std::vector<std::string>{"NCGEOM_write_camgeom_list_wo_app(O, 7097, 2)"});
    std::vector<tag_t> stored;
    for (const HOST_GeomItem& i : HOST_stored_geometry(o, 7097)) {
        // The vector doubles as a position marker: while it is empty the first item is being
        // looked at and e1 is expected, after that e2. Too many or too few items are caught by the
        // size check after the loop.
        EXPECT_EQ(i.entity, stored.empty() ? e1 : e2);
        stored.push_back(i.tag);
    }
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(NCGEOM_has_geom_of_type(o, 7097));
    EXPECT_FALSE(NCGEOM_has_geom_of_type(o, 7098));
    // The tags held by the PARAM are collected through the second argument and searched for the
    // stored ones, without any demand on their order or on what else the PARAM holds.
    std::vector<tag_t> held;
    HOST_param_text(o, &held);
    for (tag_t t : stored)
        EXPECT_NE(std::find(held.begin(), held.end(), t), held.end()) << t;
    // An item keeps its entity, then those of its item data; a tag that is no item keeps none.
    const tag_t member = geomlistsEntity();
    const std::vector<tag_t> withData =
        HOST_store_geometry(o, 3000, {{.entity = e1, .hasItemData = true, .itemData = {{member, 1}}}});
    std::vector<tag_t> kept;
    HOST_stored_item_entities(stored[1], &kept);
    EXPECT_EQ(kept, std::vector<tag_t>{e2});
    // Emptied before each further question, so that an entity left from the previous answer cannot
    // be mistaken for part of the next one. This matters most for the last call, which is expected
    // to add nothing.
    kept.clear();
    HOST_stored_item_entities(withData[0], &kept);
    EXPECT_EQ(kept, (std::vector<tag_t>{e1, member}));
    kept.clear();
    HOST_stored_item_entities(e1, &kept);
    EXPECT_TRUE(kept.empty());

    EXPECT_EQ(f.journal_of([&] { NCGEOM_delete_geom_of_type(o, 7098); }), std::vector<std::string>{});
    EXPECT_EQ(f.journal_of([&] { NCGEOM_delete_geom_of_type(o, 7097); }),
              std::vector<std::string>{"NCGEOM_delete_geom_of_type(O, 7097)"});
    EXPECT_FALSE(NCGEOM_has_geom_of_type(o, 7097));
    // Deletion ends the stored objects as well as their place in the PARAM: their tags no longer
    // lead to a pointer, so tags kept from earlier must not be followed without a check.
    for (tag_t t : stored)
        EXPECT_EQ(TAG_ask_pointer_of_tag(t), nullptr);

    EXPECT_FALSE(NCGEOM_is_inherited_geom_type(o, 7119));
    // The mark belongs to one type number; the neighbouring 7120 is asked to show that it does not
    // spread.
    HOST_set_inherited_geom_type(o, 7119, true);
    EXPECT_TRUE(NCGEOM_is_inherited_geom_type(o, 7119));
    EXPECT_FALSE(NCGEOM_is_inherited_geom_type(o, 7120));
    EXPECT_EQ(mtest::ErrorNumber([&] { NCGEOM_delete_geom_of_type(nullptr, 7097); }), 1630004);
}

// A contouring operation has a blade-feature record only once given one; other PARAMs have none to ask.
TEST(GeometryStore, BladeFeatureRecord)
{
    mtest::Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    EXPECT_EQ(SCOPR_ask_blade_feature_ptr(s), nullptr);
    Cam::BladeFeature* feature = HOST_give_blade_feature(s);
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(SCOPR_ask_blade_feature_ptr(s), feature);
    EXPECT_FALSE(feature->hubChanged || feature->bladeChanged || feature->bladeBlendChanged || feature->shroudChanged);
    // The two errors tell the cases apart: 1630005 for a PARAM of another kind and 1630004 for no
    // PARAM at all. A contouring operation without a record raises neither and gives null.
    EXPECT_EQ(mtest::ErrorNumber([&] { SCOPR_ask_blade_feature_ptr(f.operation("O", f.group("G2"))); }), 1630005);
    EXPECT_EQ(mtest::ErrorNumber([&] { SCOPR_ask_blade_feature_ptr(nullptr); }), 1630004);
}

// The wall computation answers what the test scripted and records every call; the reset forgets both.
TEST(Walls, ScriptedAndRecorded)
{
    GeomlistsListFixture f;
    tag_t part = geomlistsEntity(), cut = geomlistsEntity(), wall = geomlistsEntity();
    RING_header_s* cutArea = f.newList();
    RING_header_s* walls = f.newList();
    f.add(part);
    f.add(cut, MATERIAL_SIDE_1, cutArea);
    // Without a script the computation succeeds with 0 and finds no walls, so code under test can
    // call it without any preparation.
    EXPECT_EQ(WGEOM_compute_wall(f.list, cutArea, 0.1, 0.5, walls), 0);
    EXPECT_EQ(walls->count, 0);
    // The same wall is scripted twice to show that the result is passed on as it stands: two items
    // come out and duplicates are not merged.
    HOST_script_compute_wall(0, {wall, wall});
    EXPECT_EQ(WGEOM_compute_wall(f.list, cutArea, 0.2, 0.25, walls), 0);
    ASSERT_EQ(walls->count, 2);
    EXPECT_EQ(geomlistsItem(walls->first)->entity, wall);
    HOST_script_compute_wall(9, {wall});
    EXPECT_EQ(WGEOM_compute_wall(f.list, cutArea, 0.3, 0.125, walls), 9);
    // A status other than 0 adds nothing, even though the script names a wall. The two items from
    // the previous call stay, so the output list is neither filled nor emptied on failure.
    EXPECT_EQ(walls->count, 2);
    // The script stays in force after use, so this call answers 9 again. Null lists are accepted
    // and recorded: an empty part list and a false walls entry in the last record.
    EXPECT_EQ(WGEOM_compute_wall(nullptr, nullptr, 0, 0, nullptr), 9);
    std::vector<HOST_WallCall> calls = HOST_compute_wall_calls();
    // Calls are recorded in order whether they succeed or not, which gives four. Index 1 is the
    // first scripted call, the one with tolerances 0.2 and 0.25.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].part, std::vector<tag_t>{part});
    EXPECT_EQ(calls[1].cutArea, std::vector<tag_t>{cut});
    EXPECT_EQ(calls[1].distanceTolerance, 0.2);
    EXPECT_EQ(calls[1].angleTolerance, 0.25);
    EXPECT_TRUE(calls[1].walls);
    EXPECT_TRUE(calls[3].part.empty());
    EXPECT_FALSE(calls[3].walls);
    HOST_reset();
    EXPECT_TRUE(HOST_compute_wall_calls().empty());
}

TEST(Session, OldStyleGeometryDialogsUntilTheReset)
{
    // There is no fixture here, so the setting is changed for the whole process. The reset in the
    // test is also what keeps the changed value from reaching later tests.
    EXPECT_FALSE(CAM_ask_run_old_style_geometry_dialogs());
    HOST_set_run_old_style_geometry_dialogs(true);
    EXPECT_TRUE(CAM_ask_run_old_style_geometry_dialogs());
    HOST_reset();
    EXPECT_FALSE(CAM_ask_run_old_style_geometry_dialogs());
}
