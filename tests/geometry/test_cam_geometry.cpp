// The CAM geometry adapter: the stored list read with its item data, written back as the custom options allow,
// defaults and callbacks, wall preselection, and what goes with the adapter.
#include "geometry/CamBuilder_CamGeometry.hpp"

#include "corvane/geomstore.hpp"
#include "corvane/operations.hpp"
#include "corvane/session.hpp"
#include "corvane/wall.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

// Pools are counted by this name, which ends in the param index, so the counts below see adapters
// for index 3000 only.
constexpr const char* kPoolName = "VORN::CamBuilder::CamGeometry for param index 3000";

// The tests need only a live tag of their own for each row, so a point at the origin serves as any
// entity. Each call gives a new object, which lets lists be compared by tag.
tag_t camGeometryEntity() { return HOST_create_point(0, 0, 0); }

// An operation and its builder, over which adapters are made.
struct Adapters : mtest::Fixture {
    OPR* o = operation("O", group("G"));
    CB::ParamBuilder* owner = CB::ParamBuilderFactory::Create(o);

    // Each call makes a separate adapter with its own pool. With options 0 a store writes the list
    // and no item attributes.
    CB::CamGeometry* make(int index = 3000, int options = 0)
    {
        return CB::CamGeometryFactory::Create(owner, index, options);
    }
};

// A null list and an empty one both give an empty vector, so a test that must tell them apart
// checks the pointer first.
std::vector<tag_t> entities(const RING_header_s* list)
{
    std::vector<tag_t> out;
    for (const RING_node_s* n = list ? list->first : nullptr; n; n = n->next)
        out.push_back(static_cast<const CAMGEOM_item_s*>(n->data)->entity);
    return out;
}

// Every attribute as "name=value".
std::vector<std::string> camGeometryAttributes(const VORN::OM::Object* o)
{
    // The attributes stay in the order the host lists them, so two snapshots are equal only if
    // names, values and order all agree.
    std::vector<std::string> out;
    for (const HOST_Attribute& a : HOST_attributes(o))
        out.push_back(a.name + "=" + a.value);
    return out;
}

// Values come back as text, such as "8". An unknown name gives "?", so a renamed attribute fails
// the comparison instead of passing unnoticed.
std::string camGeometryAttribute(const VORN::OM::Object* o, const char* name)
{
    for (const HOST_Attribute& a : HOST_attributes(o))
        if (a.name == name)
            return a.value;
    return "?";
}

// Two stored part items: the first with every machining attribute, the second with a plain stock only.
struct StoredPart : Adapters {
    // Members are initialised in this order, so the entities exist before they are stored. The
    // MGAP writes take the tags in items, one per entity in the order given, while the adapter's
    // list shows the entity tags e1 and e2.
    tag_t e1 = camGeometryEntity(), e2 = camGeometryEntity();
    std::vector<tag_t> items = HOST_store_geometry(o, 3000, {{.entity = e1}, {.entity = e2}});

    StoredPart()
    {
        // The values differ from each other so that a swapped field shows: the cut stock 1, 2, 3
        // reads back as initial stock, stock and safe clearance.
        const double cut[3] = {1, 2, 3}, tolerances[2] = {0.01, 0.02};
        MGAP_write_cut_stock(items[0], cut);
        MGAP_write_orientation(items[0], 5, 7);
        MGAP_write_tool_position(items[0], 1);
        MGAP_write_tolerances(items[0], tolerances);
        MGAP_write_feedrate(items[0], 2, 250);
        MGAP_write_offset(items[0], 0.5);
        MGAP_write_stock(items[1], 4);
    }
};

TEST(CamGeometryRead, StoredItemsWithTheirItemCamData)
{
    StoredPart f;
    // Taken after the fixture has stored its items and before the adapter exists, so the last
    // check measures what the adapter alone allocated.
    const long memory = HOST_memory_outstanding();
    CB::CamGeometry* g = f.make();
    RING_header_s* list = g->GetGeomList();
    ASSERT_EQ(entities(list), (std::vector<tag_t>{f.e1, f.e2}));
    EXPECT_TRUE(CAMGEOM_check_time_stamp(list, nullptr, nullptr));
    EXPECT_EQ(HOST_cmem_pool_name(list->pool), std::string(kPoolName));

    // These records are reached through the adapter's list and are only borrowed here; they may be
    // read only while the adapter lives.
    const CUTAPP_data_s* first = CB::GEOMETRY__GetItemAppData(list->first);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->customStock);
    EXPECT_EQ(first->initialStock, 1);
    EXPECT_EQ(first->stock, 2);
    EXPECT_EQ(first->safeClearance, 3);
    EXPECT_EQ(first->orientation[0], 7); // row: the second value
    EXPECT_EQ(first->orientation[1], 5); // column: the first
    EXPECT_TRUE(first->toolPosition);
    EXPECT_TRUE(first->customTolerance);
    EXPECT_EQ(first->intol, 0.01);
    EXPECT_EQ(first->outtol, 0.02);
    EXPECT_TRUE(first->customFeed);
    EXPECT_EQ(first->feedUnit, 2);
    EXPECT_EQ(first->feedValue, 250);
    EXPECT_TRUE(first->customOffset);
    EXPECT_EQ(first->offset, 0.5);

    // A plain stock alone: the flag and the stock, nothing else.
    const CUTAPP_data_s* second = CB::GEOMETRY__GetItemAppData(list->last);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->customStock);
    EXPECT_EQ(second->stock, 4);
    EXPECT_EQ(second->initialStock, 0);
    EXPECT_EQ(second->safeClearance, 0);
    EXPECT_FALSE(second->toolPosition || second->customTolerance || second->customFeed || second->customOffset);
    EXPECT_EQ(second->orientation[0], 0);
    EXPECT_EQ(second->orientation[1], 0);
    // No undo mark is set, so the destroy releases the pool at once. The list and the two records
    // must not be touched after this line.
    g->cascade_destroy();
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

// The old-style dialogs keep no lists: nothing is read, and the list is still made and current.
TEST(CamGeometryRead, OldStyleDialogsReadNothing)
{
    // The fixture has stored two items, so the count of 0 below comes from the dialog setting and
    // not from missing geometry.
    StoredPart f;
    HOST_set_run_old_style_geometry_dialogs(true);
    CB::CamGeometry* g = f.make();
    ASSERT_NE(g->GetGeomList(), nullptr);
    EXPECT_EQ(g->GetGeomList()->count, 0);
    EXPECT_TRUE(CAMGEOM_check_time_stamp(g->GetGeomList(), nullptr, nullptr));
    g->cascade_destroy();
}

// The journal is compared line by line, so order counts too: the list is written first, then each
// item's attributes, item by item.
TEST(CamGeometryWrite, CustomOptionsChooseWhatIsWritten)
{
    struct Case {
        int options;
        std::vector<std::string> lines;
    };
    // The row with 0x8 alone shows what one option brings: a stock line and a cut stock line per
    // item. The second item has only stock 4, so its cut stock is (0, 4, 0). With the full mask it
    // gets no tolerance, feed or offset line, having no custom value for them, yet its zero
    // orientation is written. Tool position gets a line for the second item, where it is 0, and
    // none for the first, where it is 1.
    const Case cases[] = {
        {0x8000 | 0x400 | 0x10 | 0x8 | 0x2 | 0x1,
         {"NCGEOM_write_camgeom_list_of_type(O, 3000, 2)", "MGAP_write_tolerances(O.3000[0], (0.01, 0.02))",
          "MGAP_write_stock(O.3000[0], 2)", "MGAP_write_cut_stock(O.3000[0], (1, 2, 3))",
          "MGAP_write_feedrate(O.3000[0], 2, 250)", "MGAP_write_offset(O.3000[0], 0.5)",
          "MGAP_write_orientation(O.3000[0], 5, 7)", "MGAP_write_tool_position(O.3000[1], 0)",
          "MGAP_write_stock(O.3000[1], 4)", "MGAP_write_cut_stock(O.3000[1], (0, 4, 0))",
          "MGAP_write_orientation(O.3000[1], 0, 0)"}},
        // Options the rows only show write nothing of their own.
        {0, {"NCGEOM_write_camgeom_list_of_type(O, 3000, 2)"}},
        {0x10000 | 0x800 | 0x200 | 0x100 | 0x80 | 0x20, {"NCGEOM_write_camgeom_list_of_type(O, 3000, 2)"}},
        {0x8, {"NCGEOM_write_camgeom_list_of_type(O, 3000, 2)", "MGAP_write_stock(O.3000[0], 2)",
               "MGAP_write_cut_stock(O.3000[0], (1, 2, 3))", "MGAP_write_stock(O.3000[1], 4)",
               "MGAP_write_cut_stock(O.3000[1], (0, 4, 0))"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // Every case builds its own fixture, because a store rewrites the items that the next case
        // expects to find as first stored.
        StoredPart f;
        CB::CamGeometry* g = f.make(3000, c.options);
        // Fetching the list inside the recorded call adds no line of its own; the expected lines
        // are writes only.
        EXPECT_EQ(mtest::Fixture::journal_of([&] { g->StoreGeomList(g->GetGeomList()); }), c.lines);
        g->cascade_destroy();
        HOST_reset();
    }
}

// What is written is read back the same by the next adapter.
TEST(CamGeometryWrite, ReadAgainAsWritten)
{
    StoredPart f;
    // This is the full mask of the first case above, so each kind of attribute the fixture sets
    // takes part in the round trip.
    CB::CamGeometry* g = f.make(3000, 0x8000 | 0x400 | 0x10 | 0x8 | 0x2 | 0x1);
    g->StoreGeomList(g->GetGeomList());
    // Made after the store, so that it reads the new items. It has no options, since these limit
    // what is written and not what is read.
    CB::CamGeometry* again = f.make();
    const CUTAPP_data_s* first = CB::GEOMETRY__GetItemAppData(again->GetGeomList()->first);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->customStock && first->customTolerance && first->customFeed && first->customOffset);
    EXPECT_EQ(first->safeClearance, 3);
    EXPECT_EQ(first->orientation[0], 7);
    EXPECT_EQ(first->orientation[1], 5);
    g->cascade_destroy();
    again->cascade_destroy();
}

// A bad argument still yields an object, but an inert one: it has no owner, no PARAM and no list,
// and index and options read 0 even though 8 was passed. Code that gets an adapter must therefore
// be ready for a null list.
TEST(CamGeometryCreate, InvalidArgumentsAreNotedNotRaised)
{
    Adapters f;
    struct Case {
        bool owner;
        int index;
    };
    // One argument is wrong at a time: first the owner is null with a good index, then the index
    // is negative with a good owner.
    for (const Case& c : {Case{false, 3000}, Case{true, -1}}) {
        SCOPED_TRACE(c.index);
        // Emptied in each round, so that the single note expected below belongs to this creation
        // and not to the one before.
        HOST_clear_reports();
        CB::CamGeometry* g = nullptr;
        // ErrorNumber gives 0 when nothing was raised. The adapter is handed out through the
        // captured g, as the helper returns only the number.
        EXPECT_EQ(mtest::ErrorNumber([&] { g = CB::CamGeometryFactory::Create(c.owner ? f.owner : nullptr, c.index, 8); }),
                  0);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(HOST_notes().size(), 1u);
        EXPECT_EQ(HOST_notes()[0].text, "CamGeometry class received invalid parameters.");
        EXPECT_EQ(HOST_notes()[0].file, "CamBuilder_CamGeometry");
        EXPECT_EQ(g->GetParamObject(), nullptr);
        EXPECT_EQ(g->GetParamBuilder(), nullptr);
        EXPECT_EQ(g->GetGeomList(), nullptr);
        EXPECT_EQ(g->GetParamIndex(), 0);
        EXPECT_EQ(g->GetCustomOptions(), 0);
        g->cascade_destroy();
    }
    // An adapter with invalid arguments leaves no pool behind, whether one was ever made for it or
    // not.
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
}

// Without a PARAM (a builder over none, or one deleted under it) there is nothing to read or to write.
TEST(CamGeometryCreate, WithoutParamNothingIsReadOrWritten)
{
    Adapters f;
    // Geometry is stored on O under the same index, to show that an adapter over a bare builder
    // does not find it by another way.
    HOST_store_geometry(f.o, 3000, {{.entity = camGeometryEntity()}});
    CB::ParamBuilder* bare = CB::ParamBuilderFactory::Create(nullptr);
    CB::CamGeometry* g = CB::CamGeometryFactory::Create(bare, 3000, 0);
    EXPECT_EQ(g->GetParamObject(), nullptr);
    // Unlike an adapter with invalid arguments, this one has a list, though an empty one.
    EXPECT_EQ(g->GetGeomList()->count, 0);
    EXPECT_EQ(mtest::Fixture::journal_of([&] { g->StoreGeomList(g->GetGeomList()); }), std::vector<std::string>{});
    // The same number as when both part and cut area are missing, since without a PARAM neither
    // can be found.
    EXPECT_EQ(g->PreselectWallGeometry(0.1, 5, nullptr), 3776603);
    g->cascade_destroy();
}

TEST(CamGeometry, DefaultsAndValues)
{
    Adapters f;
    // A face milling operation is used because the default geometry type depends on the operation
    // as well as on the index; here it comes out as 8.
    PMOP_fc* face = f.make_operation<PMOP_fc>("F", f.group("G2"));
    CB::CamGeometry* g = CB::CamGeometryFactory::Create(CB::ParamBuilderFactory::Create(face), 3000, 0x408);
    EXPECT_EQ(g->GetParamObject(), face);
    EXPECT_EQ(g->GetParamIndex(), 3000);
    EXPECT_EQ(g->GetCustomOptions(), 0x408);
    EXPECT_FALSE(g->IsCommitted());
    EXPECT_EQ(camGeometryAttribute(g, "m_geometryType"), "8"); // the part of a face milling
    double in = 0, out = 0;
    g->GetTolerances(&in, &out);
    // Doubles are compared exactly throughout this test, which works because the adapter hands
    // back the values as they were set.
    EXPECT_EQ(std::make_pair(in, out), std::make_pair(0.001, 0.001));
    VORN::Math::Vector3 axis;
    g->GetToolAxis(&axis);
    EXPECT_EQ(std::vector<double>({axis.x, axis.y, axis.z}), (std::vector<double>{0, 0, 1}));

    // The vector is not of unit length: 0.36 + 0.64 + 0.0625 is 1.0625. Reading it back unchanged
    // shows that the adapter does not normalise it, and that the null call after it keeps the last
    // axis.
    VORN::Math::Vector3 set{0.6, -0.8, 0.25};
    g->SetToolAxis(&set);
    g->SetToolAxis(nullptr);
    g->GetToolAxis(&axis);
    EXPECT_EQ(std::vector<double>({axis.x, axis.y, axis.z}), (std::vector<double>{0.6, -0.8, 0.25}));

    double stocks[5] = {1, 2, 3, 4, 5};
    g->SetDefaultStocks(stocks, 0x1f);
    EXPECT_EQ(g->GetCustomStockOptions(), 0x1f);
    // The stock type serves as the index into the array, so type 0 gives 1 and type 4 gives 5,
    // while None lies outside it and gives 0.
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(g->GetCustomStock(static_cast<CB::ICamGeometry::StockType>(type)), type + 1);
    EXPECT_EQ(g->GetCustomStock(CB::ICamGeometry::None), 0);

    FEED_content_s feed{125, 3};
    g->SetDefaultFeedRate(&feed);
    // A null feed is ignored and does not reset the default, so 125 with unit 3 is still there
    // below. A null target for reading is accepted as well.
    g->SetDefaultFeedRate(nullptr);
    FEED_content_s back{0, 0};
    g->GetFeedRate(&back);
    g->GetFeedRate(nullptr);
    EXPECT_EQ(std::make_pair(back.value, back.unit), std::make_pair(125.0, 3));
    // Changes the unit of the stored feed on its own, here from 3 to 1, without a new default
    // being given.
    g->SetFeedUnit(static_cast<FEED_unit_t>(1));
    g->GetFeedRate(&back);
    EXPECT_EQ(back.unit, 1);

    g->SetDefaultInOutTols(0.02, 0.03);
    // Each target may be null on its own, so a caller can ask for one tolerance; the two calls
    // together fill both variables.
    g->GetTolerances(nullptr, &out);
    g->GetTolerances(&in, nullptr);
    EXPECT_EQ(std::make_pair(in, out), std::make_pair(0.02, 0.03));
    g->SetTopologyTols(0.5, 0.25);
    g->GetTopologyData(&in, &out);
    g->GetTopologyData(nullptr, nullptr);
    EXPECT_EQ(std::make_pair(in, out), std::make_pair(0.5, 0.25));
    g->SetDefaultScallop(0.125);
    EXPECT_EQ(g->GetScallop(), 0.125);
    // Replaces the whole mask and does not add to it: 0x408 becomes 2, not 0x40a.
    g->SetCustomOption(2);
    EXPECT_EQ(g->GetCustomOptions(), 2);
    g->SetGeomType(4);
    EXPECT_EQ(camGeometryAttribute(g, "m_geometryType"), "4");

    // One pool, named after the index, made once.
    EXPECT_EQ(g->GetMemoryPool(), g->GetGeomList()->pool);
    EXPECT_EQ(HOST_cmem_pools_made(kPoolName), 1);
    // A list made by hand shares the adapter's pool, so the count stays at 1 and the list goes
    // with the adapter. Its custom flag is set.
    RING_header_s* list = g->CreateList();
    EXPECT_EQ(list->pool, g->GetMemoryPool());
    EXPECT_TRUE(static_cast<CAMGEOM_list_data_s*>(list->data)->custom);
    EXPECT_EQ(HOST_cmem_pools_made(kPoolName), 1);
    g->cascade_destroy();
}

// Every setter undoes; an adapter made after the mark goes with its pool.
TEST(CamGeometry, SettersUndo)
{
    Adapters f;
    CB::CamGeometry* g = f.make();
    // Taken before the mark, so it is the state the undo has to restore.
    const std::vector<std::string> before = camGeometryAttributes(g);
    UNDO_PYX_mark_t m = f.mark();
    VORN::Math::Vector3 axis{1, 0, 0};
    double stocks[5] = {1, 2, 3, 4, 5};
    FEED_content_s feed{10, 1};
    g->SetToolAxis(&axis);
    g->SetDefaultStocks(stocks, 3);
    g->SetDefaultFeedRate(&feed);
    g->SetDefaultInOutTols(1, 2);
    g->SetTopologyTols(3, 4);
    g->SetDefaultScallop(5);
    g->SetCustomOption(6);
    g->SetFeedUnit(static_cast<FEED_unit_t>(7));
    g->SetGeomType(8);
    g->PostCommit();
    g->PreInitialize(true);
    // The plus turns the lambda into a plain function pointer, without which the cast to void*
    // would not compile.
    g->SetCallBack(reinterpret_cast<void*>(+[](CB::ICamGeometry*) {}), CB::ICamGeometry::AfterCommit);
    // Guards the check after the undo: if the calls had changed nothing, that comparison would
    // hold without proving anything.
    EXPECT_NE(camGeometryAttributes(g), before);
    f.undo_to(m);
    EXPECT_EQ(camGeometryAttributes(g), before);

    // A second mark, now with a creation after it. The two pools are those of g and of the new
    // adapter, and the undo must take away only the latter.
    m = f.mark();
    f.make();
    EXPECT_EQ(HOST_cmem_pools_alive(kPoolName), 2);
    f.undo_to(m);
    EXPECT_EQ(HOST_cmem_pools_alive(kPoolName), 1);
    g->cascade_destroy();
}

// Callbacks by type: 0 after commit (before the list counts as committed), 1 when topology data are stored (the
// owner and the tolerances just stored), 2 after (re)initialisation.
namespace calls {
// The callbacks are plain functions with no argument for user data, so they report through these
// globals. A test must clear g_calls and set g_adapter before any callback can run.
std::vector<std::string> g_calls;
CB::CamGeometry* g_adapter = nullptr;
// Writes "commit before" only if it is called for the expected adapter while that still counts as
// uncommitted; a late call or a wrong adapter gives "?".
void AfterCommit(CB::ICamGeometry* g)
{
    g_calls.push_back(std::string("commit ") + (g == g_adapter && !g_adapter->IsCommitted() ? "before" : "?"));
}
// Gets the owning builder and not the adapter, with a pointer to two tolerances. std::to_string
// prints six decimals, so 0.5 appears as 0.500000.
void Topology(CB::ParamBuilder* owner, double* tolerances)
{
    g_calls.push_back("topology " + std::to_string(owner == g_adapter->GetParamBuilder()) + " " +
                      std::to_string(tolerances[0]) + " " + std::to_string(tolerances[1]));
}
// The item count shows which list the adapter had at the time of the call, the old one or the one
// just read.
void Initialized(CB::ICamGeometry* g)
{
    g_calls.push_back("init " + std::to_string(g == g_adapter) + " " + std::to_string(g->GetGeomList()->count));
}
} // namespace calls

TEST(CamGeometry, CallBacksByType)
{
    Adapters f;
    CB::CamGeometry* g = f.make();
    calls::g_calls.clear();
    calls::g_adapter = g;
    // None set: nothing to call.
    g->PostCommit();
    g->StoreTopologyData(0.1, 0.2);
    g->PreInitialize(false);
    EXPECT_TRUE(calls::g_calls.empty());

    // A fresh adapter, because the first one is already committed and the commit callback has to
    // see the state before that.
    g = calls::g_adapter = f.make();
    g->SetCallBack(reinterpret_cast<void*>(&calls::AfterCommit), CB::ICamGeometry::AfterCommit);
    g->SetCallBack(reinterpret_cast<void*>(&calls::Topology), CB::ICamGeometry::TopologyDataStored);
    g->SetCallBack(reinterpret_cast<void*>(&calls::Initialized), CB::ICamGeometry::AfterInitialization);
    // Type 3 is one past the last known type. Setting a callback for it raises an error, but
    // applying it in the next statement does nothing and leaves no entry.
    EXPECT_EQ(mtest::ErrorNumber([&] { g->SetCallBack(nullptr, static_cast<CB::ICamGeometry::CallBackType>(3)); }),
              580100);
    g->ApplyApplicationFunc(static_cast<CB::ICamGeometry::CallBackType>(3));
    g->PostCommit();
    EXPECT_TRUE(g->IsCommitted());
    g->StoreTopologyData(0.5, 0.25);
    // Stored after the adapter has read its empty list, so the two calls below can be told apart.
    // PreInitialize(false) keeps the list and reports 0 items; PreInitialize(true) makes a new
    // list and reports 1. Both call the callback.
    HOST_store_geometry(f.o, 3000, {{.entity = camGeometryEntity()}});
    RING_header_s* before = g->GetGeomList();
    g->PreInitialize(false);
    EXPECT_EQ(g->GetGeomList(), before);
    g->PreInitialize(true);
    EXPECT_NE(g->GetGeomList(), before);
    EXPECT_EQ(calls::g_calls, (std::vector<std::string>{"commit before", "topology 1 0.500000 0.250000", "init 1 0",
                                                         "init 1 1"}));
    // Null removes a callback, so applying the type afterwards adds no fifth entry.
    g->SetCallBack(nullptr, CB::ICamGeometry::AfterCommit);
    g->ApplyApplicationFunc(CB::ICamGeometry::AfterCommit);
    EXPECT_EQ(calls::g_calls.size(), 4u);
}

// The adapter is made for index 3017 but takes the part from index 3000 and the cut area from 3008
// of the same operation. Both must be there before the core is asked to compute walls.
TEST(CamGeometryWalls, WhatTheCoreNeedsAndTheAngleInRadians)
{
    struct Case {
        bool part, cutArea;
        int result;
    };
    // There is one number for a missing part, one for a missing cut area and a third for both, so
    // the check does not stop at the first thing missing.
    const Case cases[] = {{false, true, 3776601}, {true, false, 3776602}, {false, false, 3776603}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Adapters f;
        if (c.part)
            HOST_store_geometry(f.o, 3000, {{.entity = camGeometryEntity()}});
        if (c.cutArea)
            HOST_store_geometry(f.o, 3008, {{.entity = camGeometryEntity()}});
        CB::CamGeometry* g = f.make(3017);
        // Starts as a non-null pointer that is never followed, so finding null afterwards proves
        // that the call cleared it even when it gave up early.
        RING_header_s* out = reinterpret_cast<RING_header_s*>(&f);
        EXPECT_EQ(g->PreselectWallGeometry(0.1, 30, &out), c.result);
        EXPECT_EQ(out, nullptr);
        EXPECT_TRUE(HOST_compute_wall_calls().empty());
        g->cascade_destroy();
        HOST_reset();
    }

    Adapters f;
    tag_t part = camGeometryEntity(), cut = camGeometryEntity(), wall = camGeometryEntity();
    std::vector<tag_t> items = HOST_store_geometry(f.o, 3000, {{.entity = part}});
    // The stock gives the part item application data that could be read, so the zero queries
    // checked below mean the call left it alone.
    MGAP_write_stock(items[0], 2);
    HOST_store_geometry(f.o, 3008, {{.entity = cut}});
    HOST_script_compute_wall(0, {wall});
    CB::CamGeometry* g = f.make(3017);
    RING_header_s* out = nullptr;
    EXPECT_EQ(g->PreselectWallGeometry(0.1, 30, &out), 0);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(entities(out), std::vector<tag_t>{wall});
    ASSERT_EQ(HOST_compute_wall_calls().size(), 1u);
    const HOST_WallCall call = HOST_compute_wall_calls()[0];
    EXPECT_EQ(call.part, std::vector<tag_t>{part});
    EXPECT_EQ(call.cutArea, std::vector<tag_t>{cut});
    EXPECT_EQ(call.distanceTolerance, 0.1);
    // 30 degrees become about 0.5236 radians. The comparison is exact, so the factor has to be the
    // same double that the adapter multiplies by; a value differing in the last digits could fail
    // here.
    EXPECT_EQ(call.angleTolerance, 30 * 0.01745329251994328);
    // Read without application data.
    EXPECT_EQ(HOST_app_data_queries(), 0);

    // A failed computation gives no walls, and no error.
    HOST_script_compute_wall(7, {wall});
    // The result is 0 both for walls found and for a failed computation, so a caller has to look
    // at the list to tell them apart. The wall scripted along with status 7 must not come through.
    out = reinterpret_cast<RING_header_s*>(&f);
    EXPECT_EQ(g->PreselectWallGeometry(0.1, 30, &out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(g->PreselectWallGeometry(0.1, 30, nullptr), 0);
    g->cascade_destroy();
}

// The interface's own bodies, for an adapter that overrides nothing.
TEST(ICamGeometry, DefaultBodies)
{
    // That this compiles shows that the interface has no pure virtual methods. A method an adapter
    // forgets to override is thus found only when it is called, by the error checked below.
    struct Bare : CB::ICamGeometry {} bare;
    RING_header_s* out = reinterpret_cast<RING_header_s*>(&bare);
    // A number of its own, distinct from the three for missing geometry, and the list is cleared
    // here too.
    EXPECT_EQ(bare.PreselectWallGeometry(0.1, 30, &out), 3776604);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(bare.PreselectWallGeometry(0.1, 30, nullptr), 3776604);
    // The plus signs turn the lambdas into function pointers of one type; as lambdas each would
    // have its own type and the braced list could not be deduced.
    for (auto call : {+[](CB::ICamGeometry& g) { g.GetParamObject(); }, +[](CB::ICamGeometry& g) { g.GetMemoryPool(); },
                      +[](CB::ICamGeometry& g) { g.GetGeomList(); }, +[](CB::ICamGeometry& g) { g.CreateList(); }}) {
        VORN::ERROR::Exception e = mtest::Raised([&] { call(bare); });
        EXPECT_EQ(e.Number(), 580203);
        EXPECT_NE(e.Message().find("Attempt to invoke abstract method ICamGeometry::"), std::string::npos) << e.Message();
    }
    VORN::Math::Vector3 axis;
    bare.GetToolAxis(&axis);
    bare.GetToolAxis(nullptr);
    EXPECT_EQ(std::vector<double>({axis.x, axis.y, axis.z}), (std::vector<double>{0, 0, 1}));
    double a = 0, b = 0;
    bare.GetTolerances(&a, &b);
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(0.001, 0.001));
    bare.GetTopologyData(&a, &b);
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(0.001, 0.001));
    // Starts at 5 so that the zeros expected below must have been written by the call.
    FEED_content_s feed{5, 5};
    bare.GetFeedRate(&feed);
    bare.GetFeedRate(nullptr);
    EXPECT_EQ(std::make_pair(feed.value, feed.unit), std::make_pair(0.0, 0));
    EXPECT_EQ(bare.GetParamIndex() + bare.GetCustomOptions() + bare.GetCustomStockOptions(), 0);
    EXPECT_EQ(bare.GetCustomStock(CB::ICamGeometry::InitialStock) + bare.GetScallop() + bare.GetDraftAngle(), 0);
    EXPECT_TRUE(bare.VerifyItem(nullptr, nullptr));
}

// Destroyed uncommitted, the adapter logs for deletion the collectors of its list that no stored geometry uses;
// committed, it leaves them. The pool goes with it.
TEST(CamGeometryDestroy, UncommittedDropsCollectorsNobodyUses)
{
    for (bool committed : {false, true}) {
        SCOPED_TRACE(committed);
        Adapters f;
        // The first collector is stored under two indices, the second only under 3000, and the
        // third never, being only in the adapter's list.
        tag_t stored = HOST_create_collector({camGeometryEntity()})->GetObjectTag();
        tag_t dropped = HOST_create_collector({camGeometryEntity()})->GetObjectTag();
        tag_t fresh = HOST_create_collector({camGeometryEntity()})->GetObjectTag();
        tag_t plain = camGeometryEntity();
        HOST_store_geometry(f.o, 3000, {{.entity = stored}, {.entity = dropped}});
        HOST_store_geometry(f.o, 3002, {{.entity = stored}});
        CB::CamGeometry* g = f.make();
        // A new row's collector and a plain entity; the second stored collector is no longer stored.
        CB::GEOMETRY__CreateGeometryItem(g->GetGeomList(), fresh, 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_1);
        CB::GEOMETRY__CreateGeometryItem(g->GetGeomList(), plain, 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_1);
        // Empties index 3000 after the adapter has read it. The first collector is still used by
        // index 3002, while the second is now used by no stored geometry.
        HOST_store_geometry(f.o, 3000, {});
        if (committed)
            g->PostCommit();
        // Uncommitted, the second and third collectors are logged, in list order. The first is
        // spared because index 3002 uses it, and the point because it is no collector.
        std::vector<std::string> lines = mtest::Fixture::journal_of([&] { g->cascade_destroy(); });
        if (committed)
            EXPECT_EQ(lines, std::vector<std::string>{});
        else
            EXPECT_EQ(lines, (std::vector<std::string>{"UPDATE_log_entity_to_delete(" + std::to_string(dropped) + ")",
                                                       "UPDATE_log_entity_to_delete(" + std::to_string(fresh) + ")"}));
        EXPECT_EQ(HOST_cmem_pools_alive(kPoolName), 0);
        // The destroy only logs the entities; the update is what deletes them, so the tags are
        // checked after it.
        UPDATE_do_update();
        EXPECT_NE(TAG_ask_pointer_of_tag(stored), nullptr);
        EXPECT_EQ(TAG_ask_pointer_of_tag(fresh) != nullptr, committed);
        HOST_reset();
    }
}

// Destroyed after a mark, the adapter comes back whole with the undo: its list still lives.
TEST(CamGeometryDestroy, UndoBringsTheAdapterBackWithItsList)
{
    StoredPart f;
    CB::CamGeometry* g = f.make();
    // The adapter is older than the mark, so the undo reverses only its destruction and not its
    // creation.
    UNDO_PYX_mark_t m = f.mark();
    g->cascade_destroy();
    EXPECT_EQ(HOST_live_objects(CB::CamGeometryClassId).size(), 0u);
    f.undo_to(m);
    ASSERT_EQ(HOST_live_objects(CB::CamGeometryClassId).size(), 1u);
    // The undo restores the adapter at its old address, so g may be used again; between the
    // destroy and the undo it must not be.
    EXPECT_EQ(entities(g->GetGeomList()), (std::vector<tag_t>{f.e1, f.e2}));
    EXPECT_EQ(CB::GEOMETRY__GetItemAppData(g->GetGeomList()->first)->safeClearance, 3);
    // Gone for good once no undo can bring it back.
    UNDO_PYX_mark_t later = f.mark();
    // Destroyed again, the adapter keeps its pool as long as a mark could bring it back. Deleting
    // back to m removes the later mark as well, and only then does the pool go.
    g->cascade_destroy();
    EXPECT_EQ(HOST_cmem_pools_alive(kPoolName), 1);
    UNDO_PYX_delete_to_mark(m, nullptr);
    EXPECT_FALSE(UNDO_PYX_ask_mark_exist(later));
    EXPECT_EQ(HOST_cmem_pools_alive(kPoolName), 0);
}

// What a copy's list holds, item by item: entity, CAM data, drive bounds, member entities and loops.
std::vector<std::string> camGeometryListText(const RING_header_s* list)
{
    // While it builds the text, this also checks pointers inside the list: an item's cutapp must
    // be the data on its own node, and a hole must point to the node that owns it. In a copy this
    // catches pointers that still lead into the original's list.
    std::vector<std::string> out;
    for (const RING_node_s* n = list ? list->first : nullptr; n; n = n->next) {
        const auto* item = static_cast<const CAMGEOM_item_s*>(n->data);
        std::string text = std::to_string(item->entity) + " side " + std::to_string(item->materialSide);
        if (const auto* data = static_cast<const CUTAPP_data_s*>(APP_DATA__ask_app_data(n->app, CUTAPP_KEY))) {
            EXPECT_EQ(item->cutapp, data);
            text += " stock " + std::to_string(data->stock) + " clearance " + std::to_string(data->safeClearance);
        }
        if (const auto* bounds = static_cast<const double*>(APP_DATA__ask_app_data(n->app, CUTAPP_DRIVE_BND_KEY)))
            text += " bounds " + std::to_string(bounds[0]) + " " + std::to_string(bounds[3]);
        auto holesText = [&](const RING_header_s* holes) {
            std::string t = " holes";
            for (const RING_node_s* h = holes ? holes->first : nullptr; h; h = h->next) {
                const auto* hole = static_cast<const CAMGEOM_hole_s*>(h->data);
                EXPECT_EQ(hole->item, n);
                t += " " + std::to_string(hole->loop) + "/" + std::to_string(hole->ignored);
            }
            return t;
        };
        // Only items with member entities, such as a collector's, have entries here, and each
        // member carries its own loops. Loops held by the item itself are added after them.
        for (const RING_node_s* d = item->itemData ? item->itemData->first : nullptr; d; d = d->next) {
            const auto* entry = static_cast<const CAMGEOM_itemdata_s*>(d->data);
            text += " member " + std::to_string(entry->entity) + holesText(entry->holes);
        }
        if (item->holes)
            text += holesText(item->holes);
        out.push_back(text);
    }
    return out;
}

// The copy's list is its own, in its own pool: the original's pool goes with the original, and the copy writes
// what the original wrote.
TEST(CamGeometryCopy, ACopyOutlivesTheOriginalsPool)
{
    StoredPart f;
    const tag_t face = camGeometryEntity(), member = camGeometryEntity();
    // The face gets one loop and the collector's member two, so loops kept by an item and loops
    // kept by a member are both covered.
    HOST_set_face_loops(face, {{camGeometryEntity(), 0}});
    HOST_set_face_loops(member, {{camGeometryEntity(), 0}, {camGeometryEntity(), 0}});
    const tag_t collector = HOST_create_collector({member})->GetObjectTag();
    CB::CamGeometry* original = f.make(3000, 0x8000 | 0x400 | 0x10 | 0x8 | 0x2 | 0x1);
    RING_header_s* list = original->GetGeomList();
    CB::GEOMETRY__CreateGeometryItem(list, face, 0.01, CAMGEOM_HOLES_listed, MATERIAL_SIDE_2);
    CB::GEOMETRY__CreateGeometryItem(list, collector, 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_1);
    // The node before the last is the face's. Its one loop is marked as ignored so that a copy
    // which rebuilt the loops from the face would lose the mark and fail.
    static_cast<CAMGEOM_hole_s*>(CAMGEOM_ask_item_holelist(list->last->prev)->first->data)->ignored = 1;
    // Allocated from the original's pool, as the list's own data are, so the copy needs bounds of
    // its own to survive that pool.
    auto* bounds = static_cast<double*>(CMEM_private_alloc_in_pool(list->pool, 4 * sizeof(double)));
    bounds[0] = 0.25, bounds[3] = 0.75;
    RING_put_node_app_data(list->first, CUTAPP_DRIVE_BND_KEY, bounds);
    const std::vector<std::string> items = camGeometryListText(list);
    ASSERT_EQ(items.size(), 4u);
    // Recorded and not assumed, because the list was changed after it was read; the copy only has
    // to give the same answer.
    const bool current = CAMGEOM_check_time_stamp(list, nullptr, nullptr);
    const std::vector<std::string> written =
        mtest::Fixture::journal_of([&] { original->StoreGeomList(original->GetGeomList()); });
    // Kept before index 3000 is emptied below, as the reference for what the copy stores.
    const std::vector<HOST_GeomItem> stored = HOST_stored_geometry(f.o, 3000);

    auto* copy = static_cast<CB::CamGeometry*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetMemoryPool(), original->GetMemoryPool());
    ASSERT_NE(copy->GetGeomList(), list);
    EXPECT_EQ(copy->GetGeomList()->pool, copy->GetMemoryPool());
    EXPECT_EQ(HOST_cmem_pools_alive(kPoolName), 2);
    // The original is uncommitted, but the store above left its collector in use, so the destroy
    // does not log it. Without that store the update would delete a collector the copy still
    // lists.
    original->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_cmem_pools_alive(kPoolName), 1);

    // Read after the original's pool has gone, so data shared with it would be found here. The
    // texts contain the entity tags, so the copy refers to the same entities and does not
    // duplicate them.
    EXPECT_EQ(camGeometryListText(copy->GetGeomList()), items);
    EXPECT_EQ(CAMGEOM_check_time_stamp(copy->GetGeomList(), nullptr, nullptr), current);
    // Emptied first, so that what is found under the index afterwards can come only from the
    // copy's store.
    HOST_store_geometry(f.o, 3000, {});
    EXPECT_EQ(mtest::Fixture::journal_of([&] { copy->StoreGeomList(copy->GetGeomList()); }), written);
    const std::vector<HOST_GeomItem> again = HOST_stored_geometry(f.o, 3000);
    ASSERT_EQ(again.size(), stored.size());
    for (std::size_t k = 0; k < stored.size(); ++k) {
        EXPECT_EQ(again[k].entity, stored[k].entity) << k;
        EXPECT_EQ(again[k].holes.size(), stored[k].holes.size()) << k;
        EXPECT_EQ(again[k].itemData.size(), stored[k].itemData.size()) << k;
    }
    // Marked as committed, so the destroy leaves the collectors of the list alone.
    copy->PostCommit();
    copy->cascade_destroy();
    EXPECT_EQ(HOST_cmem_pools_alive(kPoolName), 0);
}

} // namespace
