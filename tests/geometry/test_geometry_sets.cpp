// The geometry of one geometry type as rows: initialisation from the stored list, what a commit writes, row
// validation, expanding and preselecting rows, rows brought in line with a list the core changed, selection
// filters, drive rows, material sides, copies of rows, notifications, undo and what goes with the geometry.
#include "geometry/CamBuilder_Geometry.hpp"

#include "corvane/geomlist.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/wall.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "framework/CamBuilder_MemberDataList.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "framework/CamBuilder_SingleMemberData.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "geometry/CamBuilder_GeometryOptions.hpp"
#include "geometry/CamBuilder_GeometrySet.hpp"
#include "geometry/CamBuilder_Topology.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part_services.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

// Every call makes a new object at the origin; the tests compare tags, so points at the same place
// remain distinct.
tag_t point() { return HOST_create_point(0, 0, 0); }
// Returns the tag rather than the pointer because rows select by tag. The vector is taken by value
// so that it can be moved on to the host.
tag_t geometrySetsCollectorOf(std::vector<tag_t> members) { return HOST_create_collector(std::move(members))->GetObjectTag(); }

std::string geometrySetsAttribute(const VORN::OM::Object* o, const char* name)
{
    for (const HOST_Attribute& a : HOST_attributes(o))
        if (a.name == name)
            return a.value;
    // A name that no attribute has gives "?", which differs from every value the tests expect, so
    // a misspelt name fails its check instead of passing unnoticed.
    return "?";
}

// The selection as the row holds it, where a collector is a single tag. The array belongs to the
// caller, so it is copied and then released with SM_free.
std::vector<tag_t> selected(const CB::GeometrySet* row)
{
    int n = 0;
    unsigned int* tags = row->GetSelectionArrayTags(&n);
    std::vector<tag_t> out(tags, tags + n);
    SM_free(tags);
    return out;
}

// Unlike selected(), this gives the members of a collector in place of the collector's tag. For an
// empty row the call returns null with a count of 0, and the vector comes out empty.
std::vector<tag_t> geometrySetsEntitiesOf(const CB::GeometrySet* row)
{
    int n = 0;
    unsigned int* tags = row->GetAllEntities(&n);
    std::vector<tag_t> out(tags, tags + n);
    SM_free(tags);
    return out;
}

// The counter is global because the callback is a plain function without any context to carry one.
// The Rows constructor sets it back to 0, so a count covers one fixture.
int afterCommitCalls = 0;
void AfterCommit(CB::ICamGeometry*) { ++afterCommitCalls; }

// An operation, its builder, and geometries of its geometry indices.
struct Rows : mtest::Fixture {
    OPR* o = operation("O", group("G"));
    // Declared after o because members are initialised in order of declaration and the builder is
    // made from the operation.
    CB::ParamBuilder* owner = CB::ParamBuilderFactory::Create(o);

    Rows() { afterCommitCalls = 0; }

    CB::Geometry* make(int index = 3000)
    {
        CB::Geometry* g = CB::GeometryFactory::Create(owner, index);
        // The cast to void* drops the function's type, so the compiler cannot check it against
        // what the adapter calls. The signature of AfterCommit has to be kept in step by hand.
        adapter(g)->SetCallBack(reinterpret_cast<void*>(&AfterCommit), CB::ICamGeometry::AfterCommit);
        return g;
    }
    static CB::CamGeometry* adapter(CB::Geometry* g) { return dynamic_cast<CB::CamGeometry*>(g->GetCamGeomBuilder()); }

    // The geometry's only row, selecting these tags as they are.
    static CB::GeometrySet* select(CB::Geometry* g, std::vector<tag_t> tags, double tolerance = 0.01)
    {
        CB::GeometrySet* row = g->GetSet(0);
        // Tag 0 empties the selection, the row's own collector included. The tags are then added
        // straight to the selection list, so a plain entity stays plain;
        // ReplaceSelectionWithEntity would have put it into a collector.
        row->ReplaceSelectionWithEntity(0);
        row->GetSelection()->add_object_tags(static_cast<int>(tags.size()), tags.data());
        row->SetIntol(tolerance);
        row->SetOuttol(tolerance);
        // Sent once the selection and both tolerances are in place, so the geometry hears of the
        // finished edit.
        row->NotifyCustomDataChanged();
        return row;
    }
    // A new row at the end of the list, selecting the tag (a collector of it for a plain entity).
    static CB::GeometrySet* append(CB::Geometry* g, tag_t tag)
    {
        CB::GeometrySet* row = g->CreateGeometrySet(nullptr);
        // The row joins the list before it gets its selection. CreateGeometrySet only makes a row;
        // until it is appended here it is not one of the geometry's rows.
        g->GetGeometryJaList()->append(row);
        row->ReplaceSelectionWithEntity(tag);
        // One tolerance is enough for a commit, since the mean is what counts: 0.01 with an outer
        // tolerance of 0 gives 0.005, above the length tolerance of 0.001.
        row->SetIntol(0.01);
        return row;
    }
};

TEST(GeometryRows, AnEmptyStoredListGivesOneEmptyRowAndAnUnchangedCommitWritesNothing)
{
    Rows f;
    // Counted before the geometry is made, to show that the single empty row costs exactly one new
    // collector.
    int collectorsBefore = static_cast<int>(HOST_live_objects(SC_collectorClassId).size());
    CB::Geometry* g = f.make();
    ASSERT_EQ(g->GetSetCount(), 1);
    CB::GeometrySet* row = g->GetSet(0);
    EXPECT_TRUE(row->IsEmptySelection());
    EXPECT_EQ(row->GetGeometryBuilder(), g);
    // Its own collector, new and empty, which no modelling object owns.
    ASSERT_EQ(selected(row).size(), 1u);
    SC_collector* own = row->GetSc();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->is_empty());
    EXPECT_TRUE(own->HasNonModelingOwner());
    EXPECT_EQ(static_cast<int>(HOST_live_objects(SC_collectorClassId).size()), collectorsBefore + 1);
    // The row made this collector, so the row deletes it. The flag is read as an attribute by
    // name, as in the other tests of who owns a collector.
    EXPECT_EQ(geometrySetsAttribute(row, "m_deleteCollectorInDestroy"), "true");
    EXPECT_FALSE(g->IsModified());
    EXPECT_EQ(g->GetSetNumber(row), 0);
    EXPECT_EQ(g->GetSetNumber(nullptr), -1);

    // An unmodified geometry leaves the commit early: nothing is journalled and the callback is
    // not run either.
    EXPECT_EQ(mtest::Fixture::journal_of([&] { g->CommitTo(); }), std::vector<std::string>{});
    EXPECT_EQ(afterCommitCalls, 0);
}

TEST(GeometryRows, ARowShowsTheDataOfItsStoredItem)
{
    Rows f;
    tag_t m1 = point(), m2 = point(), plain = point();
    tag_t collector = geometrySetsCollectorOf({m1, m2});
    // The first item gives m1 a side of its own, 1, against the item's 2, and leaves m2 at 0 for
    // none. The second item is a plain entity, so both ways of turning a stored item into a row
    // are covered.
    std::vector<tag_t> items = HOST_store_geometry(
        f.o, 3000,
        {{.entity = collector, .materialSide = 2, .hasItemData = true, .itemData = {{m1, 1}, {m2, 0}}},
         {.entity = plain, .materialSide = 1}});
    const double tolerances[2] = {0.02, 0.03}, stocks[3] = {1, 2, 3};
    MGAP_write_tolerances(items[0], tolerances);
    MGAP_write_cut_stock(items[0], stocks);
    CB::Geometry* g = f.make();
    ASSERT_EQ(g->GetSetCount(), 2);
    CB::GeometrySet* row = g->GetSet(0);
    EXPECT_EQ(selected(row), std::vector<tag_t>{collector});
    EXPECT_TRUE(row->GetCustomTolerance());
    EXPECT_EQ(row->GetIntol(), 0.02);
    EXPECT_EQ(row->GetOuttol(), 0.03);
    EXPECT_TRUE(row->GetCustomStock());
    // The three stocks written to the item come back in the order initial, final, safe clearance.
    // Having tolerances and stocks stored on the item is also what makes the row report them as
    // custom.
    EXPECT_EQ(row->GetInitialStock(), 1);
    EXPECT_EQ(row->GetFinalStock(), 2);
    EXPECT_EQ(row->GetSafeClearance(), 3);
    EXPECT_EQ(row->GetJaMaterialSide(), CB::JA_CAM_GEOMETRY_SET_MATERIAL_SIDE_2);
    // An entity's own side wins over the row's, so m1 shows 1 in a row whose side is 2.
    EXPECT_EQ(row->GetEntityMaterialSide(m1), MATERIAL_SIDE_1);
    EXPECT_EQ(row->GetEntityMaterialSide(m2), MATERIAL_SIDE_2); // none of its own: the row's
    // The stored collector is the list's; a plain entity gets a collector of the row's own.
    EXPECT_EQ(geometrySetsAttribute(row, "m_deleteCollectorInDestroy"), "false");
    CB::GeometrySet* second = g->GetSet(1);
    EXPECT_EQ(geometrySetsEntitiesOf(second), std::vector<tag_t>{plain});
    // The selection holds the tag of the new collector around the entity, not the entity's own
    // tag.
    EXPECT_NE(selected(second), std::vector<tag_t>{plain});
    EXPECT_EQ(geometrySetsAttribute(second, "m_deleteCollectorInDestroy"), "true");
    EXPECT_FALSE(g->IsModified());

    // Read again: new rows (tags are never reused, addresses may be); the stored collector stays.
    const tag_t rowTag = row->GetObjectTag();
    // The flag only asks for a reload. UpdateData does the reading and clears the flag, and the
    // update after it finishes off the rows that were replaced.
    g->SetReloadGeometry(true);
    g->UpdateData();
    UPDATE_do_update();
    ASSERT_EQ(g->GetSetCount(), 2);
    EXPECT_NE(g->GetSet(0)->GetObjectTag(), rowTag);
    EXPECT_EQ(selected(g->GetSet(0)), std::vector<tag_t>{collector});
    EXPECT_FALSE(g->IsReloadGeometry());
}

TEST(GeometryRows, NewRowsTakeTheAdaptersDefaults)
{
    Rows f;
    CB::CamGeometry* adapter = CB::CamGeometryFactory::Create(f.owner, 3000, CB::ICamGeometry::CustomStocks);
    adapter->SetDefaultInOutTols(0.02, 0.03);
    double stocks[5] = {1, 2, 3, 4, 5};
    // Each bit of the mask admits the stock at the same position: 2 is bit 1 and lets in stocks[1]
    // = 2 as the final stock, 16 is bit 4 and lets in stocks[4] = 5 as the safe clearance. Bit 0
    // is off, so the initial stock stays 0.
    adapter->SetDefaultStocks(stocks, 2 | 16);
    adapter->SetDefaultScallop(0.5);
    // CreateFrom builds on an adapter the caller already has, where make() passes an owner and an
    // index. The defaults are set beforehand because the first row is made during this call.
    CB::Geometry* g = CB::GeometryFactory::CreateFrom(adapter);
    EXPECT_EQ(g->GetDialogSettings()->GetCustomOptions(), CB::ICamGeometry::CustomStocks);
    CB::GeometrySet* row = g->GetSet(0);
    EXPECT_EQ(row->GetIntol(), 0.02);
    EXPECT_EQ(row->GetOuttol(), 0.03);
    EXPECT_EQ(row->GetInitialStock(), 0); // not among the stock options
    EXPECT_EQ(row->GetFinalStock(), 2);
    EXPECT_EQ(row->GetSafeClearance(), 5);
    EXPECT_EQ(row->GetScallop(), 0.5);
    EXPECT_EQ(row->GetValidStockOptions(), 2 | 16);
    // Tolerances too small for the list keep the geometry's own defaults.
    adapter->SetDefaultInOutTols(0.0004, 0.0004);
    // With 0.0004 for both tolerances the mean is 0.0004 too, so the adapter's pair is passed over
    // and the new row shows 0.001.
    EXPECT_EQ(g->CreateGeometrySet(nullptr)->GetIntol(), 0.001);
    // The adapter is the caller's: it outlives the geometry.
    g->cascade_destroy();
    EXPECT_NE(TAG_ask_pointer_of_tag(adapter->GetObjectTag()), nullptr);
}

TEST(GeometryRows, AutomaticWallSelectionOnThePageEmptiesTheGeometry)
{
    Rows f;
    CB::Geometry* g = f.make(3017);
    Rows::select(g, {point()});
    Rows::append(g, point());
    CB::GeometryCiBuilder* page = CB::GeometryCiBuilderFactory::Create(f.o);
    page->AddObserver(g);
    page->SetParamIndexReason(1786);
    // The same notification is sent twice, with only the switch changed in between, so the
    // emptying can be put down to the switch alone.
    page->Notify(static_cast<VORN::OM::Object*>(page));
    EXPECT_EQ(g->GetSetCount(), 2); // the switch is off
    page->SetAutoWallSel(true);
    page->Notify(static_cast<VORN::OM::Object*>(page));
    // The two rows give way to one empty row, not to none, which is also how a geometry with
    // nothing stored starts.
    ASSERT_EQ(g->GetSetCount(), 1);
    EXPECT_TRUE(g->GetSet(0)->IsEmptySelection());
}

TEST(GeometryRows, MaterialSideVectorsForEntitiesWithASide)
{
    Rows f;
    CB::Geometry* g = f.make();
    tag_t a = point(), b = point();
    const double at[3] = {1, 2, 3}, normal[3] = {0, 0, 1};
    // Only a gets a normal. b has the row's side but no normal to draw, so two entities give a
    // single point and vector.
    HOST_set_point_normal(a, at, normal);
    CB::GeometrySet* row = Rows::select(g, {geometrySetsCollectorOf({a, b})});
    row->SetJaMaterialSide(CB::JA_CAM_GEOMETRY_SET_MATERIAL_SIDE_1);
    int count = 0;
    VORN::Math::Point3* points = nullptr;
    VORN::Math::Vector3* normals = nullptr;
    EXPECT_TRUE(row->GetMaterialSideVectors(&count, &points, &normals));
    ASSERT_EQ(count, 1);
    EXPECT_EQ(points[0].y, 2);
    EXPECT_EQ(normals[0].z, 1);
    // Both arrays are handed to the caller, who releases each of them.
    SM_free(points);
    SM_free(normals);
    // Without a side on the row or the entities there is nothing to show: the call returns false
    // and brings the count from 1 back to 0. Null is accepted for the arrays.
    row->SetJaMaterialSide(CB::JA_CAM_GEOMETRY_SET_MATERIAL_SIDE_NONE);
    EXPECT_FALSE(row->GetMaterialSideVectors(&count, nullptr, nullptr));
    EXPECT_EQ(count, 0);
}

TEST(GeometryRows, ACommitWritesAnItemPerSelectedTagThenCallsBack)
{
    Rows f;
    CB::Geometry* g = f.make();
    tag_t e1 = point(), e2 = point(), e3 = point(), c = geometrySetsCollectorOf({point(), point()});
    // Three plain entities and a collector in one row become 4 items, since an item is written for
    // each selected tag and not for each row or member.
    Rows::select(g, {e1, e2, e3, c});
    EXPECT_TRUE(g->IsModified());
    EXPECT_EQ(g->validate_nothrow(), 0);

    auto lines = mtest::Fixture::journal_of([&] { g->CommitTo(); });
    // The whole list goes out in one write, whose last argument is the number of items. The exact
    // comparison also shows that nothing else is journalled.
    EXPECT_EQ(lines, std::vector<std::string>{"NCGEOM_write_camgeom_list_of_type(O, 3000, 4)"});
    EXPECT_EQ(afterCommitCalls, 1);
    EXPECT_FALSE(g->IsModified());
    std::vector<HOST_GeomItem> stored = HOST_stored_geometry(f.o, 3000);
    ASSERT_EQ(stored.size(), 4u);
    std::vector<tag_t> expected = {e1, e2, e3, c};
    // The stored order is the order of selection, so items can be matched to tags by position.
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].entity, expected[i]) << i;
        EXPECT_DOUBLE_EQ(stored[i].tolerance, 0.01) << i;
        EXPECT_EQ(stored[i].geomClass, 10) << i;
    }
    // The collector stays one item, with an entry per member.
    EXPECT_TRUE(stored[3].hasItemData);
    EXPECT_EQ(stored[3].itemData.size(), 2u);

    // Nothing changed since: nothing more is written.
    EXPECT_EQ(mtest::Fixture::journal_of([&] { g->CommitTo(); }), std::vector<std::string>{});
    EXPECT_EQ(afterCommitCalls, 1);
}

TEST(GeometryRows, EachGeometryTypeWritesItsStockAndClass)
{
    struct Case {
        int index;
        double stock; // final 1, drive 2, check 3
        int geomClass;
    };
    // Every case sets all three stocks to different values, so a wrong choice shows in the number.
    // Type 2, for example, must store the check stock 3 with class 20, while type 7 takes none of
    // them and stores 0.
    const std::map<int, Case> cases = {
        {0, {3000, 1, 10}}, {1, {3019, 2, 30}}, {2, {3002, 3, 20}}, {3, {3001, 1, 0}}, {7, {3017, 0, 0}}};
    for (const auto& [type, c] : cases) {
        Rows f;
        CB::Geometry* g = f.make(c.index);
        ASSERT_EQ(static_cast<int>(g->GetGeometryType()), type);
        CB::GeometrySet* row = Rows::select(g, {point()});
        row->SetCustomStock(true);
        row->SetFinalStock(1);
        row->SetDriveStock(2);
        row->SetCheckStock(3);
        row->SetDraftAngle(10);
        row->NotifyCustomDataChanged();
        g->CommitTo();
        RING_node_s* item = g->GetGeomList()->first;
        ASSERT_NE(item, nullptr) << type;
        const CUTAPP_data_s* data = CB::GEOMETRY__GetItemAppData(item);
        ASSERT_NE(data, nullptr) << type;
        EXPECT_EQ(static_cast<const CAMGEOM_item_s*>(item->data)->geomClass, c.geomClass) << type;
        EXPECT_EQ(data->stock, c.stock) << type;
        // The row holds the angle in degrees and the item in radians: 10 times pi/180 is about
        // 0.1745.
        EXPECT_DOUBLE_EQ(data->draftAngle, 10 * 0.01745329251994328) << type;
        EXPECT_FALSE(data->afterToolPosition[0] || data->afterToolPosition[1] || data->afterToolPosition[2]) << type;
        HOST_reset();
    }
}

TEST(GeometryRows, FacesTakeNoDraftAngle)
{
    Rows f;
    CB::Geometry* g = f.make();
    tag_t body = HOST_create_body();
    CB::GeometrySet* row = Rows::select(g, {geometrySetsCollectorOf({HOST_add_face(body), HOST_add_face(body)})});
    // The same 10 degrees that reach the item for a point in the test before this one are dropped
    // here, because the row has a surface; the item stores 0.
    row->SetDraftAngle(10);
    EXPECT_TRUE(row->HasSurface());
    g->CommitTo();
    EXPECT_EQ(CB::GEOMETRY__GetItemAppData(g->GetGeomList()->first)->draftAngle, 0.0);
}

TEST(GeometryRows, ValidationAndCommitAgreeOnTheMeanTolerance)
{
    struct Case {
        double intol, outtol;
        int error;
    };
    // Length tolerance 0.001: the mean must lie above it; a sum above it is not enough.
    const Case cases[] = {{0, 0, 3775005},         {0.0015, 0, 3775005}, {0.002, 0, 3775005},
                          {-0.003, -0.001, 0},     {0.0022, 0, 0},       {0.01, 0.01, 0}};
    for (const Case& c : cases) {
        Rows f;
        CB::Geometry* g = f.make();
        CB::GeometrySet* row = Rows::select(g, {point()});
        row->SetIntol(c.intol);
        row->SetOuttol(c.outtol);
        EXPECT_EQ(row->validate_nothrow(), c.error) << c.intol << " " << c.outtol;
        EXPECT_EQ(g->validate_nothrow(), c.error) << c.intol << " " << c.outtol;
        // Starts with number 0, so a commit that raises nothing compares equal to a case without
        // an error. Row, geometry and commit must all give the same answer.
        VORN::ERROR::Exception raised(0, "", "", 0);
        try {
            g->CommitTo();
        } catch (const VORN::ERROR::Exception& e) {
            raised = e;
        }
        EXPECT_EQ(raised.Number(), c.error) << c.intol << " " << c.outtol;
        if (c.error) {
            EXPECT_EQ(raised.Message(), "The tolerance must be set in the geometry set.");
        }
        HOST_reset();
    }
}

TEST(GeometryRows, RowValidationChecksSelectionLoopsAndTolerance)
{
    Rows f;
    CB::Geometry* g = f.make();
    CB::GeometrySet* row = g->GetSet(0);
    // Both tolerances at 0 would be refused, yet the empty row passes: the tolerance is not held
    // against a row that selects nothing. The same values fail as soon as a face is selected.
    row->SetIntol(0);
    row->SetOuttol(0);
    EXPECT_EQ(row->validate_nothrow(), 0); // nothing selected
    tag_t body = HOST_create_body();
    row->ReplaceSelectionWithEntity(geometrySetsCollectorOf({HOST_add_face(body)}));
    EXPECT_EQ(row->validate_nothrow(), 3775005);
    // Raising one side is enough, as 0.01 and 0 have a mean of 0.005. With the tolerance settled,
    // the next error can only come from the loops.
    row->SetIntol(0.01);
    // Set on the loops object directly, because the row's own setter would refuse the status for a
    // face without inner loops. This is how the row gets into the state that validation has to
    // report.
    row->GetCustomLoops()->SetIgnoreLoopsStatus(CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED);
    EXPECT_EQ(row->validate_nothrow(), 3776600);
    // Listing loops for faces without inner loops fails and keeps the status the row had.
    row->GetCustomLoops()->SetIgnoreLoopsStatus(CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_ALL);
    EXPECT_FALSE(row->SetIgnoreLoopsStatus(CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED));
    EXPECT_EQ(row->GetIgnoreLoopsStatus(), CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_ALL);
    EXPECT_TRUE(row->HasIgnoreLoops());
    // Ignoring all loops needs no list, so the row is valid again without any loops in it.
    EXPECT_EQ(row->validate_nothrow(), 0);
}

TEST(GeometryRows, ExpandSetsGivesOneRowPerEntityInOrder)
{
    Rows f;
    CB::Geometry* g = f.make();
    tag_t a = point(), b = point(), c = point();
    CB::GeometrySet* row = Rows::select(g, {geometrySetsCollectorOf({a, b, c})}, 0.02);
    // A value other than the default, so the checks below can tell that the copies took their data
    // from the source row.
    row->SetFinalStock(4);
    CB::GeometrySet* single = Rows::append(g, point());
    // This row holds one entity already. It goes through ExpandSets as it is and keeps its object,
    // so the result is 3 copies followed by the same row, 4 in all.
    CB::GeometrySet* sets[] = {row, single};
    g->ExpandSets(2, sets);

    ASSERT_EQ(g->GetSetCount(), 4);
    std::vector<tag_t> expected = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        CB::GeometrySet* clone = g->GetSet(i);
        EXPECT_NE(clone, row);
        EXPECT_EQ(geometrySetsEntitiesOf(clone), std::vector<tag_t>{expected[i]}) << i;
        EXPECT_EQ(clone->GetIntol(), 0.02) << i;
        EXPECT_EQ(clone->GetFinalStock(), 4) << i;
        // Each copy needs its own selection and loops objects; shared ones would let an edit of
        // one row change the others.
        EXPECT_NE(clone->GetSelection(), row->GetSelection());
        EXPECT_NE(clone->GetCustomLoops(), row->GetCustomLoops());
    }
    EXPECT_EQ(g->GetSet(3), single);
    // The expanded row has left the list, hence -1, but it is still alive among the removed sets.
    // It goes on owning its collector, which is deleted along with it later.
    EXPECT_EQ(g->GetSetNumber(row), -1);
    EXPECT_EQ(geometrySetsAttribute(g, "m_removedSets"), "[" + std::to_string(row->GetObjectTag()) + "]");
    EXPECT_EQ(geometrySetsAttribute(row, "m_deleteCollectorInDestroy"), "true");
    // The source row is untouched by its copies.
    EXPECT_EQ(geometrySetsEntitiesOf(row), expected);
}

TEST(GeometryRows, PreselectionAddsWallRowsAndKeepsATrailingEmptyRowLast)
{
    Rows f;
    HOST_store_geometry(f.o, 3000, {{.entity = point()}});
    HOST_store_geometry(f.o, 3008, {{.entity = point()}});
    tag_t w1 = point(), w2 = point();
    // Scripts the result of the wall computation: status 0 and two walls, from which the rows
    // below are to be made.
    HOST_script_compute_wall(0, {w1, w2});
    CB::Geometry* g = f.make(3017);
    CB::GeometrySet* empty = g->GetSet(0);
    ASSERT_TRUE(empty->IsEmptySelection());

    EXPECT_EQ(g->PreselectGeometry(), 0);
    // Two new rows and the empty one make 3. The walls go in ahead of the empty row, so the last
    // row remains free for a further selection.
    ASSERT_EQ(g->GetSetCount(), 3);
    EXPECT_EQ(geometrySetsEntitiesOf(g->GetSet(0)), std::vector<tag_t>{w1});
    EXPECT_EQ(geometrySetsEntitiesOf(g->GetSet(1)), std::vector<tag_t>{w2});
    EXPECT_EQ(g->GetSet(2), empty);
    // Walls already selected are not proposed again.
    EXPECT_EQ(g->PreselectGeometry(), 0);
    // The same two walls are computed again, but both are already in rows, so the count stays at
    // 3.
    EXPECT_EQ(g->GetSetCount(), 3);

    // The adapter's reason for no walls comes back as it is.
    Rows h;
    // This operation has neither of the two geometries that were stored for the first one, and the
    // call returns 3776603 instead of 0.
    EXPECT_EQ(h.make(3017)->PreselectGeometry(), 3776603);
}

TEST(GeometryRows, RowsFollowAListTheCoreChanged)
{
    Rows f;
    CB::Geometry* g = f.make();
    std::map<char, tag_t> e;
    for (char name : std::string("abcdefghix"))
        e[name] = point();
    // The five rows hold a b x, c d e, f g, h and i, while the list built below names only a to g.
    // So x has to leave its row, and the last two rows lose everything they select.
    CB::GeometrySet* r0 = Rows::select(g, {geometrySetsCollectorOf({e['a'], e['b'], e['x']})});
    CB::GeometrySet* r1 = Rows::append(g, geometrySetsCollectorOf({e['c'], e['d'], e['e']}));
    CB::GeometrySet* r2 = Rows::append(g, geometrySetsCollectorOf({e['f'], e['g']}));
    CB::GeometrySet* r3 = Rows::append(g, geometrySetsCollectorOf({e['h']}));
    CB::GeometrySet* r4 = Rows::append(g, geometrySetsCollectorOf({e['i']}));

    RING_header_s* list = Rows::adapter(g)->CreateList();
    // Being a map, it is walked in alphabetical order, so the items enter the list as a to g, the
    // order of the rows.
    const std::map<char, MATERIAL_SIDE> sides = {{'a', MATERIAL_SIDE_1}, {'b', MATERIAL_SIDE_2},
                                                 {'c', MATERIAL_SIDE_1}, {'d', MATERIAL_SIDE_2},
                                                 {'e', MATERIAL_SIDE_2}, {'f', MATERIAL_SIDE_1},
                                                 {'g', MATERIAL_SIDE_none}};
    for (const auto& [name, side] : sides)
        CAMGEOM_init_item(list, CAMGEOM_create_item(list), e[name], 0.01, CAMGEOM_HOLES_none, side);

    bool changed = false;
    g->UpdateJaListWithGeomList(list, &changed);
    EXPECT_TRUE(changed);
    // Rows h and i have no entity left in the list and are removed. The other three stay the same
    // objects, so their remaining settings are not lost.
    ASSERT_EQ(g->GetSetCount(), 3);
    EXPECT_EQ(g->GetSet(0), r0);
    EXPECT_EQ(g->GetSet(1), r1);
    EXPECT_EQ(g->GetSet(2), r2);
    EXPECT_EQ(r0->GetJaMaterialSide(), CB::JA_CAM_GEOMETRY_SET_MATERIAL_SIDE_1); // one each: 1
    // The row takes the side most of its entities have: c has 1, d and e have 2, so the row gets
    // 2.
    EXPECT_EQ(r1->GetJaMaterialSide(), CB::JA_CAM_GEOMETRY_SET_MATERIAL_SIDE_2);
    // One entity with side 1 and one without a side leave the row without a side.
    EXPECT_EQ(r2->GetJaMaterialSide(), CB::JA_CAM_GEOMETRY_SET_MATERIAL_SIDE_NONE);
    // The row went to side 1, but b keeps the 2 the list gave it, as data of its own.
    EXPECT_EQ(r0->GetEntityMaterialSide(e['b']), MATERIAL_SIDE_2);
    // The entity gone is pruned from its collector.
    EXPECT_EQ(geometrySetsEntitiesOf(r0), (std::vector<tag_t>{e['a'], e['b']}));
    // Removed from the last: r4 first.
    EXPECT_EQ(geometrySetsAttribute(g, "m_removedSets"),
              "[" + std::to_string(r4->GetObjectTag()) + ", " + std::to_string(r3->GetObjectTag()) + "]");

    // Nothing more to change; a null list or flag is harmless.
    changed = true;
    g->UpdateJaListWithGeomList(list, &changed);
    EXPECT_FALSE(changed);
    g->UpdateJaListWithGeomList(nullptr, &changed);
    g->UpdateJaListWithGeomList(list, nullptr);
}

// The settings' geometry filter: types and sub-types as a test sets them.
void setFilter(CB::Geometry* g, int types, int subTypes)
{
    // The values are written straight into the settings object through attribute ids looked up by
    // name. The names must match the schema of GeometryOptions.
    OM_set_int(g->GetDialogSettings(), *HOST_attribute_row(CB::GeometryOptionsClassId, "m_filterTypes")->attributeId,
               types);
    OM_set_int(g->GetDialogSettings(),
               *HOST_attribute_row(CB::GeometryOptionsClassId, "m_filterGeometrySubTypes")->attributeId, subTypes);
}

TEST(GeometryRows, SelectionFiltersFollowWhatIsSelected)
{
    Rows f;
    CB::Geometry* g = f.make();
    setFilter(g, 3, 48);
    tag_t face = point(), plane = point(), solid = HOST_add_face(HOST_create_body());
    // The points are given entity types by hand, so the filter can be tested on type alone; solid
    // is a real face of a body.
    HOST_set_entity_type(face, 139);
    HOST_set_entity_type(plane, 46);
    // Only the empty collector: the settings decide.
    EXPECT_EQ(g->GetFilterTypes(), 3);
    struct Case {
        std::vector<tag_t> tags;
        int filter;
    };
    // A point, or a collector of one, narrows the settings' 3 to 1, and a face of a body narrows
    // it to 2. With nothing selected the 3 comes through as set.
    const Case cases[] = {{{geometrySetsCollectorOf({point()})}, 1}, {{face}, 1}, {{plane}, 1}, {{solid}, 2}, {{}, 3}};
    for (const Case& c : cases) {
        Rows::select(g, c.tags);
        EXPECT_EQ(g->GetFilterTypes(), c.filter) << c.filter;
    }

    struct SubCase {
        int start;
        std::vector<tag_t> tags;
        int subTypes;
    };
    tag_t collector = geometrySetsCollectorOf({point()});
    // Each case starts from the sub-types in its first number. The collector's case clears two
    // bits: 144 is 128 + 16, so 191 becomes 47. The plane turns 48 and 16 into 0 but leaves 160
    // whole; the face keeps what it starts with, and an empty selection changes nothing.
    const SubCase subCases[] = {{48, {face}, 48},          {48, {plane}, 0},        {160, {plane}, 160},
                                {16, {plane}, 0},          {16, {face}, 16},        {191, {collector}, 191 & ~144},
                                {48, {solid}, 0},          {48, {}, 48}};
    for (const SubCase& c : subCases) {
        setFilter(g, 1, c.start);
        CB::GeometrySet* row = Rows::select(g, c.tags);
        EXPECT_EQ(row->GetGeometryFilterSubTypes(), c.subTypes) << c.start;
    }
    // With the type filter at 2 the geometry reports no sub-types, even though the settings still
    // hold 48.
    setFilter(g, 2, 48);
    EXPECT_EQ(g->GetGeometryFilterSubTypes(), 0);
}

TEST(GeometryRows, ANewDriveRowHasTheDriveDefaults)
{
    Rows f;
    int collectorsBefore = static_cast<int>(HOST_live_objects(SC_collectorClassId).size());
    CB::Geometry* g = f.make(3019);
    CB::GeometrySet* row = g->GetSet(0);
    EXPECT_EQ(row->GetToolPos(), 0);
    EXPECT_EQ(row->GetDriveRow(), 1);
    EXPECT_EQ(row->GetDriveColumn(), 1);
    // The orientations start as their own index, 0 to 3, and the boundary data as 0, 0, 1, 1.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(row->GetDriveOrient(i), i);
        EXPECT_EQ(row->GetDriveBndData(i), i < 2 ? 0.0 : 1.0);
    }
    EXPECT_EQ(static_cast<int>(HOST_live_objects(SC_collectorClassId).size()), collectorsBefore + 1);
    // 4 is the first index past the end: the upper bound in the message is not itself allowed, so
    // 0 to 3 are valid. The setter below checks the lower end with the same error.
    VORN::ERROR::Exception e = mtest::Raised([&] { row->GetDriveOrient(4); });
    EXPECT_EQ(e.Number(), 580100);
    EXPECT_EQ(e.Message(), "Index 4 is out of range (0, 4).");
    EXPECT_EQ(mtest::ErrorNumber([&] { row->SetDriveBndData(-1, 0); }), 580100);
    // Other types keep the tool on the geometry.
    EXPECT_EQ(f.make(3000)->GetSet(0)->GetToolPos(), 1);
}

TEST(GeometryRows, ANewMaterialSideTurnsTheSidesOfTheEntities)
{
    Rows f;
    CB::Geometry* g = f.make();
    tag_t a = point(), b = point(), c = point();
    CB::GeometrySet* row = Rows::select(g, {geometrySetsCollectorOf({a, b, c})});
    // The row's side comes first and the entities' own sides after it. Setting the row's side
    // later would turn the sides already given, which is what the second half of the test relies
    // on.
    row->SetJaMaterialSide(CB::JA_CAM_GEOMETRY_SET_MATERIAL_SIDE_1);
    row->InsertEntityMaterialSide(a, MATERIAL_SIDE_1);
    row->InsertEntityMaterialSide(b, MATERIAL_SIDE_2);
    row->InsertEntityMaterialSide(c, MATERIAL_SIDE_none);
    // Commits so that the modified flag is off; when it is on again below, the change of side
    // alone has caused it.
    g->CommitTo();

    row->SetJaMaterialSide(CB::JA_CAM_GEOMETRY_SET_MATERIAL_SIDE_NONE);
    EXPECT_TRUE(g->IsModified());
    // Leaving side 1 for none swaps the sides that entities have of their own: a goes from 1 to 2
    // and b from 2 to 1.
    EXPECT_EQ(row->GetEntityMaterialSide(a), MATERIAL_SIDE_2);
    EXPECT_EQ(row->GetEntityMaterialSide(b), MATERIAL_SIDE_1);
    EXPECT_EQ(row->GetEntityMaterialSide(c), MATERIAL_SIDE_none); // none of its own: the row's
    g->CommitTo();
    // A value outside the enumeration is read as none, which the row already has. Nothing changes,
    // so the flag stays off and a is not turned back to 1.
    row->SetJaMaterialSide(static_cast<CB::JA_CAM_GEOMETRY_SET_material_side_types>(7)); // also none
    EXPECT_FALSE(g->IsModified());
    EXPECT_EQ(row->GetEntityMaterialSide(a), MATERIAL_SIDE_2);
}

TEST(GeometryRows, AllEntitiesListCollectorMembersFirst)
{
    Rows f;
    CB::Geometry* g = f.make();
    tag_t p1 = point(), p2 = point(), m1 = point(), m2 = point();
    CB::GeometrySet* row = Rows::select(g, {p1, geometrySetsCollectorOf({m1, m2}), p2});
    // The collector stands between the two plain entities, yet its members come first and the
    // plain ones follow in their own order. Code that needs the order of selection has to use the
    // selection tags.
    EXPECT_EQ(geometrySetsEntitiesOf(row), (std::vector<tag_t>{m1, m2, p1, p2}));
    // The search looks into the rows' collectors only, so a member is found while the plainly
    // selected p1 is not.
    EXPECT_EQ(g->FindGeometrySet(m2), row);
    EXPECT_EQ(g->FindGeometrySet(p1), nullptr);
    row->ReplaceSelectionWithEntity(0);
    // Starts at -1, so the 0 below must come from the call. With no entities the result is null
    // and there is nothing to release.
    int n = -1;
    EXPECT_EQ(row->GetAllEntities(&n), nullptr);
    EXPECT_EQ(n, 0);
}

TEST(GeometryRows, EditingASelectionThroughItsListModifiesTheGeometry)
{
    Rows f;
    CB::Geometry* g = f.make();
    ASSERT_FALSE(g->IsModified());
    tag_t p = point();
    // Given before the selection changes, because the commit further down refuses a selected row
    // whose tolerance is too small.
    g->GetSet(0)->SetIntol(0.01);
    // No notification is sent by hand here: the geometry learns of the change from the selection
    // list itself.
    g->GetSet(0)->GetSelection()->add_object_tags(1, &p);
    EXPECT_TRUE(g->IsModified());
    g->CommitTo();
    // Editing the rows list itself as well.
    g->GetGeometryJaList()->swap(0, 0);
    EXPECT_TRUE(g->IsModified());
}

TEST(GeometryRows, ACopiedRowGetsItsOwnSelectionAndLoops)
{
    Rows f;
    CB::Geometry* g = f.make();
    tag_t a = point(), b = point();
    CB::GeometrySet* row = Rows::select(g, {geometrySetsCollectorOf({a, b})});
    row->InsertEntityMaterialSide(b, MATERIAL_SIDE_2);
    // Clones the row for one of its entities. The copy selects b alone and takes b's own side 2 as
    // the side of the row, so it needs no data per member, while the source keeps both entities
    // and its member data.
    CB::GeometrySet* copy = g->CloneGeometrySet(row, b);
    EXPECT_NE(copy->GetSelection(), row->GetSelection());
    EXPECT_NE(copy->GetCustomLoops(), row->GetCustomLoops());
    EXPECT_EQ(geometrySetsEntitiesOf(copy), std::vector<tag_t>{b});
    EXPECT_EQ(geometrySetsEntitiesOf(row), (std::vector<tag_t>{a, b}));
    EXPECT_EQ(copy->GetJaMaterialSide(), CB::JA_CAM_GEOMETRY_SET_MATERIAL_SIDE_2);
    EXPECT_FALSE(copy->HasMemberData());
    EXPECT_TRUE(row->HasMemberData());
    // Emptying and destroying the copy is the real proof of independence: a shared list or
    // collector would now leave the source short of entities.
    copy->GetSelection()->clear();
    copy->cascade_destroy();
    EXPECT_EQ(geometrySetsEntitiesOf(row), (std::vector<tag_t>{a, b}));
}

TEST(GeometryRows, UndoRestoresRowsAndFlags)
{
    Rows f;
    CB::Geometry* g = f.make();
    Rows::select(g, {geometrySetsCollectorOf({point(), point()}), point()});
    g->CommitTo();
    // Records every attribute of every live object under its tag. Objects made or deleted since
    // then show up as extra or missing keys, and changed ones by their values.
    auto snapshot = [] {
        std::map<tag_t, std::vector<std::string>> s;
        for (tag_t t : HOST_live_tags())
            for (const HOST_Attribute& a : HOST_attributes(TAG_ask_pointer_of_tag(t)))
                s[t].push_back(a.name + "=" + a.value);
        return s;
    };
    auto before = snapshot();
    // The mark follows the commit and the first snapshot, so an undo has to restore exactly that
    // state, including the cleared modified flag.
    UNDO_PYX_mark_t mark = f.mark();
    CB::GeometrySet* row = g->GetSet(0);
    g->ExpandSets(1, &row);
    g->GetSet(1)->SetJaMaterialSide(CB::JA_CAM_GEOMETRY_SET_MATERIAL_SIDE_2);
    Rows::append(g, point());
    g->RemoveAllSets();
    // A question rather than an edit, but whatever it sets up in order to answer has to disappear
    // with the undo too, as must the new points.
    g->IsEntitySelectable(point());
    f.undo_to(mark);
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(g->IsModified());
}

// A list the core marked out of date is rebuilt and stored by the commit. An undo of that commit takes the store
// back: the list is out of date again, and the next commit, or a copy's with the original gone, stores it again.
TEST(GeometryRows, AnUndoneCommitLeavesTheListToStoreAgain)
{
    for (bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "a copy made after the undo" : "the geometry itself");
        Rows f;
        CB::Geometry* g = f.make();
        Rows::select(g, {point()});
        g->CommitTo();
        // A new time stamp makes the list out of date without touching the modified flag. The
        // commit therefore has to look at both; by the flag alone it would skip the write.
        CAMGEOM_new_list_time_stamp(g->GetGeomList());
        ASSERT_FALSE(g->IsModified());
        const std::vector<std::string> store = {"NCGEOM_write_camgeom_list_of_type(O, 3000, 1)"};
        UNDO_PYX_mark_t mark = f.mark();
        EXPECT_EQ(mtest::Fixture::journal_of([&] { g->CommitTo(); }), store);
        // Takes back the store together with the record that it was made. If that record survived,
        // the next commit would find the list current and write nothing.
        f.undo_to(mark);
        CB::Geometry* again = g;
        if (copied) {
            again = static_cast<CB::Geometry*>(OM_deep_copy_object(g, nullptr));
            ASSERT_NE(again, nullptr);
            // The original goes before the copy commits, so the copy must carry the out-of-date
            // state itself and cannot lean on the original's list.
            g->cascade_destroy();
        }
        EXPECT_EQ(mtest::Fixture::journal_of([&] { again->CommitTo(); }), store);
        EXPECT_EQ(mtest::Fixture::journal_of([&] { again->CommitTo(); }), std::vector<std::string>{}) << "stored once";
        again->cascade_destroy();
    }
}

TEST(GeometryRows, NothingOutlivesTheGeometry)
{
    Rows f;
    tag_t a = point(), b = point(), c = point(), d = point();
    // Counted after the four points and before the collector of a and b is made, so that collector
    // must be gone as well for the numbers to match.
    int objects = HOST_live_object_count();
    long memory = HOST_memory_outstanding();
    CB::Geometry* g = f.make();
    CB::GeometrySet* row = Rows::select(g, {geometrySetsCollectorOf({a, b})});
    // Moves the first row to the removed sets. The steps after it add a plain row, a row cloned
    // for d, whatever the selectability check builds, and the decomposed list, all of which the
    // geometry has to release.
    g->ExpandSets(1, &row);
    Rows::append(g, c);
    std::vector<unsigned int> more = {d};
    g->AppendGeometrySet(g->GetSet(0), &more);
    g->IsEntitySelectable(a);
    g->RebuildDecomposedGeomList();
    g->cascade_destroy();
    UPDATE_do_update();
    // The collector the expanded row selected went with it, as every collector made on the way.
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

// A tag that names no live object is not selected into a new row: the row's collector holds the live ones only, and
// with none live no row is made.
TEST(GeometryRows, AnAppendedRowSelectsLiveEntitiesOnly)
{
    Rows f;
    CB::Geometry* g = f.make();
    const tag_t live = point(), gone = point();
    // The object is deleted but the tag is kept, which leaves a number that names nothing.
    OM_delete_object(TAG_ask_pointer_of_tag(gone));
    std::vector<unsigned int> both = {gone, live};
    CB::GeometrySet* row = g->AppendGeometrySet(g->GetSet(0), &both);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(geometrySetsEntitiesOf(row), std::vector<tag_t>{live});
    const int objects = HOST_live_object_count();
    std::vector<unsigned int> dead = {gone};
    EXPECT_EQ(g->AppendGeometrySet(g->GetSet(0), &dead), nullptr);
    // A refusal must leave nothing half made: no row, selection or collector beyond those that
    // were there before the call.
    EXPECT_EQ(HOST_live_object_count(), objects);
    g->cascade_destroy();
}

TEST(GeometryRows, ARowLoggedForDeletionTakesItsOwnCollectorAlong)
{
    Rows f;
    CB::Geometry* g = f.make();
    // The new row is never appended to the list, so its deletion can be watched apart from the
    // geometry's rows.
    CB::GeometrySet* row = g->CreateGeometrySet(nullptr);
    tag_t own = row->GetSc()->GetObjectTag(), rowTag = row->GetObjectTag();
    UPDATE_log_object_to_delete(row);
    // Logging alone already takes the collector out of the selection; both objects are deleted
    // only in the update below.
    EXPECT_TRUE(selected(row).empty());
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(own), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(rowTag), nullptr);

    // A collector it selects but did not make stays; the one it made goes when it selects another.
    CB::GeometrySet* other = g->CreateGeometrySet(nullptr);
    own = other->GetSc()->GetObjectTag();
    tag_t c = geometrySetsCollectorOf({point()});
    // The row now selects c in place of the collector it made. Its right to delete does not pass
    // to c: the old collector goes and c stays.
    other->ReplaceSelectionWithEntity(c);
    UPDATE_log_object_to_delete(other);
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(own), nullptr);
    EXPECT_NE(TAG_ask_pointer_of_tag(c), nullptr);
}

// A commit that writes a collector the row made gives it to the stored geometry, which keeps using it after the
// rows are gone; an empty collector stays the row's and goes with it.
TEST(GeometryRows, ACommitGivesTheCollectorItWritesToTheStoredGeometry)
{
    Rows f;
    CB::Geometry* g = f.make();
    const tag_t empty = g->GetSet(0)->GetSc()->GetObjectTag();
    // The point is wrapped in a collector of the row's own, which is the one the commit is to hand
    // over.
    CB::GeometrySet* row = Rows::append(g, point());
    const tag_t made = row->GetSc()->GetObjectTag();
    EXPECT_EQ(geometrySetsAttribute(row, "m_deleteCollectorInDestroy"), "true");
    for (CB::GeometrySet* each : {g->GetSet(0), row}) {
        each->SetIntol(0.01);
        each->SetOuttol(0.01);
    }
    g->CommitTo();
    // The flag drops once the stored geometry names the collector. If it stayed on, destroying the
    // row would leave a stored item naming a deleted object.
    EXPECT_EQ(geometrySetsAttribute(row, "m_deleteCollectorInDestroy"), "false");
    EXPECT_EQ(geometrySetsAttribute(g->GetSet(0), "m_deleteCollectorInDestroy"), "true");
    // Two rows but one item: the row with the empty collector writes nothing and so keeps its
    // right to delete it.
    ASSERT_EQ(HOST_stored_geometry(f.o, 3000).size(), 1u);
    EXPECT_EQ(HOST_stored_geometry(f.o, 3000)[0].entity, made);
    g->cascade_destroy();
    UPDATE_do_update();
    EXPECT_NE(TAG_ask_pointer_of_tag(made), nullptr);
    EXPECT_TRUE(CAMGEOM_is_item_referenced(made));
    EXPECT_EQ(TAG_ask_pointer_of_tag(empty), nullptr);
}

// A row's collector filled after the list was last rebuilt is not in the list a modified commit stores: it stays
// where it was, the row's own going with the row, one the row did not make staying with its maker.
TEST(GeometryRows, ACommitKeepsNoCollectorItDoesNotWrite)
{
    Rows f;
    CB::Geometry* g = f.make();
    CB::GeometrySet* own = g->GetSet(0);
    const tag_t ownCollector = own->GetSc()->GetObjectTag();
    const tag_t foreign = geometrySetsCollectorOf({});
    // This row selects a collector that was made elsewhere, so its delete flag is off from the
    // start, where the first row's is on.
    CB::GeometrySet* other = Rows::append(g, foreign);
    for (CB::GeometrySet* row : {own, other}) {
        row->SetIntol(0.01);
        row->SetOuttol(0.01);
    }
    // Modified, and the list rebuilt while both collectors were empty.
    own->NotifySelectionChanged();
    // Rebuilt with both collectors empty, the list has no items, yet the geometry still counts as
    // modified. The commit below stores this list as it stands.
    g->RebuildGeomList();
    ASSERT_TRUE(g->IsModified());
    const tag_t members[] = {point()};
    // The members are set on the collectors directly and no row is notified, so the rebuilt list
    // does not learn of them.
    for (tag_t c : {ownCollector, foreign})
        static_cast<SC_collector*>(TAG_ask_pointer_of_tag(c))->set_members(1, members);

    g->CommitTo();
    EXPECT_TRUE(HOST_stored_geometry(f.o, 3000).empty());
    EXPECT_EQ(geometrySetsAttribute(own, "m_deleteCollectorInDestroy"), "true");
    EXPECT_EQ(geometrySetsAttribute(other, "m_deleteCollectorInDestroy"), "false");
    g->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(ownCollector), nullptr);
    EXPECT_NE(TAG_ask_pointer_of_tag(foreign), nullptr);
}

TEST(GeometryRows, GeometryWithoutAdapterIsInert)
{
    Rows f;
    // Without a builder there is not even the usual empty row, so code that takes row 0 for
    // granted must check the count first.
    EXPECT_EQ(CB::GeometryFactory::Create(nullptr, 3000)->GetSetCount(), 0);
    EXPECT_EQ(CB::GeometryFactory::Create(f.owner, -1)->GetGeomList(), nullptr);
    CB::Geometry* g = CB::GeometryFactory::CreateFrom(nullptr);
    EXPECT_EQ(g->GetParamObject(), nullptr);
    EXPECT_EQ(g->PreselectGeometry(), 0);
    EXPECT_EQ(g->GetDistanceTolerance(), 0);
    VORN::Math::Vector3 axis{};
    g->GetToolAxis(&axis);
    // The caller's vector starts at zero, so the 1 shows that a default axis along z is written
    // even without an adapter.
    EXPECT_EQ(axis.z, 1);
    EXPECT_NO_THROW(g->CommitTo());
    // With no adapter to ask, a live entity is accepted; tag 0 is still refused.
    EXPECT_TRUE(g->IsEntitySelectable(point()));
    EXPECT_FALSE(g->IsEntitySelectable(0));
}

TEST(GeometryRows, TheTopologyTakesTheAdaptersTolerancesWithTheirBounds)
{
    Rows f;
    // Made very small, so that the lower bounds of 1e-6 for distance and 0.1 for angle are what
    // the geometry reports.
    HOST_set_length_tolerance(1e-9);
    CB::Geometry* g = f.make();
    EXPECT_DOUBLE_EQ(g->GetDistanceTolerance(), 1e-6);
    EXPECT_DOUBLE_EQ(g->GetAngleTolerance(), 0.1);
    CB::Topology* topology = g->GetTopology();
    EXPECT_EQ(topology->GetGeometryBuilder(), g);
    VORN::Math::Vector3 axis{1, 0, 0};
    topology->RefreshParameters(nullptr, &axis, 0.05, 5);
    // The values handed to the topology are read back through the geometry, which keeps no second
    // copy that could drift apart.
    EXPECT_DOUBLE_EQ(g->GetDistanceTolerance(), 0.05);
    EXPECT_DOUBLE_EQ(g->GetAngleTolerance(), 5);
    // Below a bound only by less than the length tolerance: kept.
    HOST_set_length_tolerance(0.001);
    // Both values fall short by less than the length tolerance of 0.001: the distance 0 by 1e-6
    // and the angle 0.0995 by 0.0005. Neither is raised to its bound.
    topology->RefreshParameters(nullptr, &axis, 0, 0.0995);
    EXPECT_EQ(g->GetDistanceTolerance(), 0);
    EXPECT_DOUBLE_EQ(g->GetAngleTolerance(), 0.0995);
    Rows::select(g, {point()});
    // A row change makes the decomposed list stale; its rebuild makes it current again.
    topology->SetRebuildList(false);
    g->GetSet(0)->SetFinalStock(1);
    g->GetSet(0)->NotifySelectionChanged();
    EXPECT_TRUE(topology->IsRebuildList());
    g->RebuildDecomposedGeomList();
    EXPECT_FALSE(topology->IsRebuildList());
    EXPECT_EQ(g->GetDecomposedGeomList()->count, 1);
}

} // namespace

