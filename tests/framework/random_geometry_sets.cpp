// Rows of the random program (tests/framework/test_random_program.cpp) for the geometry of one geometry type:
// Geometry with its rows (GeometrySet) and its Topology. Selections are tags of the tree, collectors of the
// tree or new collectors of them; the rows list is edited as a dialog does.
#include "corvane/geomlist.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "geometry/CamBuilder_GeometrySet.hpp"
#include "geometry/CamBuilder_Topology.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "ostrane/collector.hpp"
#include "support/random_program.hpp"

#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// These are the geometry types the Geometry row prefers. The function below draws with Pick(8), so
// that 8 has to follow the number of entries here; a draw of 3, for example, gives 3007.
constexpr int kRandomGeometrySetsGeometryIndices[] = {3000, 3001, 3002, 3007, 3008, 3017, 3019, 3020};

// Most draws take a listed type. The rest pass any int, so the factory also meets types outside
// the list.
int RandomGeometrySetsGeometryIndex(Program& p) { return p.Chance(85) ? kRandomGeometrySetsGeometryIndices[p.Pick(8)] : p.Int(); }

// A tag to select: a collector of the tree, a new collector of tree tags, or any tag.
tag_t Selectable(Program& p)
{
    // Pick(4) gives 0 to 3 and the default takes both 2 and 3, so a plain tag has two of the four
    // draws, plus those of case 0 that find no collector.
    switch (p.Pick(4)) {
    case 0:
        // Live can come back null, and then there is no object to read a tag from, so the case
        // falls back to a plain tag.
        if (Object* c = p.Live(SC_collectorClassId))
            return c->GetObjectTag();
        return p.Tag();
    case 1: {
        // The lambda bounds the life of the TreeWrites scene: it ends as the lambda returns, so it
        // covers the creation and neither the TakeOver nor the tag read after it.
        SC_collector* c = [&] {
            mtest::random::TreeWrites scene;
            return HOST_create_collector({p.Tag(), p.Tag()});
        }();
        // From here the program owns the new collector. Callers get only its tag and have nothing
        // to delete.
        p.TakeOver(c);
        return c->GetObjectTag();
    }
    default:
        return p.Tag();
    }
}

// Creation has two ways in: from a live CamGeometry, or from a ParamBuilder with a geometry type.
// The second is also the fallback when the first was drawn but no CamGeometry is live.
Object* MakeGeometry(Program& p)
{
    if (p.Chance(30))
        if (auto* adapter = p.Live<CB::CamGeometry>(CB::CamGeometryClassId))
            return CB::GeometryFactory::CreateFrom(adapter);
    return CB::GeometryFactory::Create(p.Live<CB::ParamBuilder>(CB::ParamBuilderClassId), RandomGeometrySetsGeometryIndex(p));
}

// A row of the geometry's list, or any live row.
CB::GeometrySet* Row(Program& p, CB::Geometry* g)
{
    // The count must be above zero before Pick may choose from it; with n = 3 the rows are 0 to 2.
    // An empty list, or the remaining draws, leads to any live row, which can belong to another
    // geometry or be null.
    if (int n = g->GetSetCount(); n > 0 && p.Chance(80))
        return g->GetSet(p.Pick(n));
    return p.Live<CB::GeometrySet>(CB::GeometrySetClassId);
}

// Register runs as part of initializing this variable, so no call elsewhere is needed for the rows
// to count. Each row gives a name, the address of the class id, a maker and the calls to draw
// from.
const bool g_geometry_sets = mtest::random::Register({
    {"Geometry", &CB::GeometryClassId, MakeGeometry,
     {
         On<CB::Geometry>("validate", [](Program&, CB::Geometry* b) { b->validate_nothrow(); }),
         On<CB::Geometry>("CommitTo", [](Program&, CB::Geometry* b) { b->CommitTo(); }),
         On<CB::Geometry>("UpdateData", [](Program& p, CB::Geometry* b) {
             // The reload flag is set first because UpdateData runs under it; drawing it each time
             // tries the update both ways.
             b->SetReloadGeometry(p.Bool());
             b->UpdateData();
         }),
         On<CB::Geometry>("Rebuild", [](Program& p, CB::Geometry* b) {
             // One rebuild per draw, so a sequence of calls can rebuild one list while the other
             // still stands from an earlier step.
             if (p.Bool())
                 b->RebuildGeomList();
             else
                 b->RebuildDecomposedGeomList();
         }),
         On<CB::Geometry>("ExpandSets", [](Program& p, CB::Geometry* b) {
             std::vector<CB::GeometrySet*> rows;
             // There are at most two rows. An entry may be null, the same row twice or a row of
             // another geometry, since Row does not keep to this list.
             for (int n = p.Pick(3); n > 0; --n)
                 rows.push_back(p.Chance(90) ? Row(p, b) : nullptr);
             // The count never runs past the caller's array: fewer, none or negative.
             int size = static_cast<int>(rows.size());
             // The odd branch takes Pick(size + 1) and then takes off 0 or 3. With two rows that
             // is 0 to 2, or -3 to -1, so the count stays within the array. An empty vector is
             // passed as a null pointer.
             b->ExpandSets(p.Chance(90) ? size : p.Pick(size + 1) - p.Pick(2) * 3, rows.empty() ? nullptr : rows.data());
         }),
         On<CB::Geometry>("RemoveAllSets", [](Program&, CB::Geometry* b) { b->RemoveAllSets(); }),
         On<CB::Geometry>("PreselectGeometry", [](Program&, CB::Geometry* b) { b->PreselectGeometry(); }),
         On<CB::Geometry>("AppendGeometrySet", [](Program& p, CB::Geometry* b) {
             std::vector<unsigned int> tags;
             // This gives zero to three tags, repeats included. The call below passes a null
             // pointer now and then, so an empty list and a missing one are both tried.
             for (int n = p.Pick(4); n > 0; --n)
                 tags.push_back(p.Tag());
             b->AppendGeometrySet(Row(p, b), p.Chance(90) ? &tags : nullptr);
         }),
         On<CB::Geometry>("UpdateJaListWithGeomList", [](Program& p, CB::Geometry* b) {
             bool changed = false;
             // The list and the flag pointer are drawn apart, which gives four combinations. The
             // value left in the flag is not looked at; only whether a place for it was given
             // varies.
             b->UpdateJaListWithGeomList(p.Bool() ? b->GetDecomposedGeomList() : b->GetGeomList(),
                                         p.Bool() ? &changed : nullptr);
         }),
         On<CB::Geometry>("OnTopologyChanged", [](Program&, CB::Geometry* b) { b->OnTopologyChanged(); }),
         On<CB::Geometry>("Queries", [](Program& p, CB::Geometry* b) {
             // The results of these queries are dropped. What counts is that they run in whatever
             // state the earlier calls left the geometry.
             b->GetFilterTypes(), b->GetGeometryFilterSubTypes(), b->GetFeatureFilterSubTypes();
             b->HasFeature(), b->HasGeometry(), b->IsEntitySelectable(p.Tag());
             // Neither the row nor the tags need belong to this geometry, so the lookups also run
             // for things they should not find.
             b->GetSetNumber(Row(p, b)), b->FindGeometrySet(p.Tag()), b->FindSmartCollector(p.Tag());
             b->GetDistanceTolerance(), b->GetAngleTolerance(), b->GetGeometryType();
         }),
         // A dialog edits the rows list: new rows, rows taken out or moved.
         On<CB::Geometry>("EditRows", [](Program& p, CB::Geometry* b) {
             // The list is asked for afresh at each edit and may be null, in which case there is
             // nothing to edit.
             UICOMPJA_list* rows = b->GetGeometryJaList();
             if (!rows)
                 return;
             // The count is taken before the edit, so each index below is drawn for the list as it
             // stands now.
             int n = rows->count();
             switch (p.Pick(4)) {
             case 0: rows->append(b->CreateGeometrySet(nullptr)); break;
             case 1: rows->erase(p.Index(n), true); break;
             case 2: rows->swap(p.Index(n), p.Index(n)); break;
             // Inserting draws from n + 1 places because a row may also go behind the last one:
             // with two rows the places are 0, 1 and 2, and an empty list has place 0.
             default: rows->insert(p.Index(n + 1), b->CreateGeometrySet(nullptr)); break;
             }
         }),
         On<CB::Geometry>("AutoWallSelection", [](Program& p, CB::Geometry* b) {
             if (auto* page = p.Live<CB::GeometryCiBuilder>(CB::GeometryCiBuilderClassId)) {
                 // The reason and the switch are set before Notify, so the page already holds them
                 // when its observers are told. Mostly the reason is 1786, else another item.
                 page->SetParamIndexReason(p.Chance(80) ? 1786 : p.Item());
                 page->SetAutoWallSel(p.Bool());
                 // The geometry has to be an observer of the page before the notification goes
                 // out. A later draw can add the same pair again.
                 page->AddObserver(b);
                 page->Notify(static_cast<VORN::OM::Object*>(page));
             }
         }),
     }},
    {"GeometrySet", &CB::GeometrySetClassId,
     [](Program& p) -> Object* {
         // Without a live geometry both arguments of the factory are null. With one, the row
         // starts from the first node of its geometry list or from null.
         auto* g = p.Live<CB::Geometry>(CB::GeometryClassId);
         RING_header_s* list = g ? g->GetGeomList() : nullptr;
         return CB::GeometrySetFactory::Create(g, list && p.Bool() ? list->first : nullptr);
     },
     {
         On<CB::GeometrySet>("validate", [](Program&, CB::GeometrySet* b) { b->validate_nothrow(); }),
         On<CB::GeometrySet>("SetTolerances", [](Program& p, CB::GeometrySet* b) {
             // The tolerances are mostly 0, 0.01 or 0.02 and otherwise any double. They are set
             // whether or not the custom switch is on.
             b->SetCustomTolerance(p.Bool());
             b->SetIntol(p.Chance(70) ? 0.01 * p.Pick(3) : p.Double());
             b->SetOuttol(p.Chance(70) ? 0.01 * p.Pick(3) : p.Double());
             // The notification comes last so that it speaks for all three values set above.
             b->NotifyCustomDataChanged();
         }),
         On<CB::GeometrySet>("SetCustomData", [](Program& p, CB::GeometrySet* b) {
             // Switches and values are drawn apart, so a value can be stored while its own switch
             // is off. One notification closes the whole group.
             b->SetCustomStock(p.Bool()), b->SetFinalStock(p.Double()), b->SetCheckStock(p.Double());
             b->SetCustomFeed(p.Bool()), b->SetFeedValue(p.Double()), b->SetFeedUnit(p.Int());
             b->SetCustomPartOffset(p.Bool()), b->SetPartOffset(p.Double());
             b->SetDraftAngle(p.Double()), b->SetToolPos(p.Pick(3));
             b->NotifyCustomDataChanged();
         }),
         On<CB::GeometrySet>("DriveData", [](Program& p, CB::GeometrySet* b) {
             b->SetDriveOrient(p.Index(4), p.Int());
             b->SetDriveBndData(p.Index(4), p.Double());
             // The getter draws its own index, so it may read another slot than the two just
             // written.
             b->GetDriveOrient(p.Index(4));
         }),
         On<CB::GeometrySet>("EditSelection", [](Program& p, CB::GeometrySet* b) {
             SELECT_OBJECT_list* selection = b->GetSelection();
             if (!selection)
                 return;
             // The tag is drawn before the switch, whichever edit follows. A collector made for it
             // already belongs to the program, so the branch that leaves the tag unused loses
             // nothing.
             tag_t tag = Selectable(p);
             // What the caller takes out of the selection (a collector a builder made among it) is the caller's.
             auto takeOver = [&p](tag_t t) {
                 // A null tag or a tag without an object is passed over; everything else goes to
                 // the program as its methodic object.
                 if (VORN::OM::Object* o = t ? TAG_ask_pointer_of_tag(t) : nullptr)
                     p.TakeOver(o->AsMethodicObject());
             };
             switch (p.Pick(3)) {
             case 0: selection->add_object_tags(1, &tag); break;
             case 1:
                 // This has to be asked before the removal, since afterwards the tag would no
                 // longer be found. A tag outside the selection keeps its owner, yet its removal
                 // is still tried.
                 if (selection->contains(tag))
                     takeOver(tag);
                 selection->remove_object_tag(tag);
                 break;
             default: {
                 int n = 0;
                 // The tags are read before clear() because the selection no longer gives them
                 // afterwards. The array is the caller's, so it is freed once each object has been
                 // taken over.
                 tag_t* selected = selection->ask_object_tags(&n);
                 for (int i = 0; i < n; ++i)
                     takeOver(selected[i]);
                 SM_free(selected);
                 selection->clear();
                 break;
             }
             }
         }),
         On<CB::GeometrySet>("ReplaceSelectionWithEntity", [](Program& p, CB::GeometrySet* b) {
             b->ReplaceSelectionWithEntity(Selectable(p));
         }),
         On<CB::GeometrySet>("SetJaMaterialSide", [](Program& p, CB::GeometrySet* b) {
             b->SetJaMaterialSide(p.Enum<CB::JA_CAM_GEOMETRY_SET_material_side_types>(3));
         }),
         On<CB::GeometrySet>("InsertEntityMaterialSide", [](Program& p, CB::GeometrySet* b) {
             // The tag can be any of the tree, not just an entity of this row, and the side is 0
             // to 3.
             b->InsertEntityMaterialSide(p.Tag(), static_cast<MATERIAL_SIDE>(p.Pick(4)));
         }),
         On<CB::GeometrySet>("SetIgnoreLoopsStatus", [](Program& p, CB::GeometrySet* b) {
             b->SetIgnoreLoopsStatus(p.Enum<CB::JA_CAM_GEOMETRY_SET_loops_ignore_types>(3));
         }),
         On<CB::GeometrySet>("Queries", [](Program& p, CB::GeometrySet* b) {
             int count = 0;
             // The returned array is the caller's to free; the count is asked for only because the
             // call needs a place for it.
             SM_free(b->GetAllEntities(&count));
             b->HasSurface(), b->HasCurve(), b->HasMaterialSide(), b->GetGeometryFilterSubTypes();
             b->GetEntityMaterialSide(p.Tag()), b->GetValidCustomParameters(), b->GetValidStockOptions();
         }),
         On<CB::GeometrySet>("GetMaterialSideVectors", [](Program&, CB::GeometrySet* b) {
             int count = 0;
             // Both pointers start as null so that they hold a defined value if the call leaves
             // them alone. Each array is freed on its own.
             VORN::Math::Point3* points = nullptr;
             VORN::Math::Vector3* normals = nullptr;
             b->GetMaterialSideVectors(&count, &points, &normals);
             SM_free(points);
             SM_free(normals);
         }),
         On<CB::GeometrySet>("LogToDelete", [](Program& p, CB::GeometrySet* b) {
             // Drawn once and used twice, so that the collector has one owner: the row deletes it
             // when the flag is true, the program when it is false.
             const bool deleteCollector = p.Bool();
             // A caller that keeps the row's collector takes it over.
             if (!deleteCollector)
                 if (SC_collector* collector = b->GetSc())
                     p.TakeOver(collector);
             b->SetDeleteCollectorInDestroy(deleteCollector);
             // A row without a geometry builder is always logged for deletion here, one with a
             // builder only now and then. In the other cases just the flag has changed and the row
             // lives on.
             if (b->GetGeometryBuilder() == nullptr || p.Chance(20))
                 UPDATE_log_object_to_delete(b);
         }),
     }},
    {"Topology", &CB::TopologyClassId,
     [](Program& p) -> Object* { return CB::TopologyFactory::Create(p.Live<CB::Geometry>(CB::GeometryClassId)); },
     {
         On<CB::Topology>("RefreshParameters", [](Program& p, CB::Topology* b) {
             // The axis lives on the stack for this call alone. Half the draws pass null in its
             // place, and the first argument is null in all of them.
             VORN::Math::Vector3 axis{p.Double(), p.Double(), p.Double()};
             b->RefreshParameters(nullptr, p.Bool() ? &axis : nullptr, p.Double(), p.Double());
         }),
         On<CB::Topology>("SetRebuildList", [](Program& p, CB::Topology* b) { b->SetRebuildList(p.Bool()); }),
     }},
});

} // namespace
