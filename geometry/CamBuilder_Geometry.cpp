/*
 * Keeps the rows of a geometry selection in step with the geometry list that an adapter stores.
 * InitializeData makes rows from the stored items; later edits reach the On...Changed hooks, which
 * renew time stamps so that the lists count as out of date, and CommitToImpl rebuilds the list
 * from the rows and stores it. A second, decomposed list is built from the single entities of the
 * rows. m_modified decides whether a commit stores anything, and m_selectedObjects caches the
 * entities already taken, so it must be dropped when the selection changes.
 */
#include "geometry/CamBuilder_Geometry.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/collector_members.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/session.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "dostrel/tag_object_map.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "geometry/CamBuilder_GeometryOptions.hpp"
#include "geometry/CamBuilder_GeometrySet.hpp"
#include "geometry/CamBuilder_ICamGeometry.hpp"
#include "geometry/CamBuilder_Topology.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "kelmora/update.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace VORN::CamBuilder {

namespace {
// RowsRefusal gives this number before a commit empties the list, and AppendGeomItemsOnGeomSet
// raises the same one during a rebuild.
constexpr int kNoMeanTolerance = 3775005;
// Pi / 180, so a draft of 3 degrees is written to the item as about 0.05236 radians.
constexpr double kDraftRadiansPerDegree = 0.01745329251994328;
// The item's data and the row's differ beyond this: the list must be rebuilt.
constexpr double kDataTolerance = 1e-10;
// The page's automatic wall selection item.
constexpr int kAutoWallSelectionItem = 1786;
// Values of RM_ask_entity_type that the filter and feature queries tell apart.
enum SelectedType : int { SelectedPlane = 46, SelectedFace = 139, SelectedFeature = 205 };
// Bits that can be combined: options with a filter value of 3 allow both kinds.
enum FilterKind : int { GeometryFilterBit = 1, FeatureFilterBit = 2 };

// A host-heap array, freed however the caller leaves.
struct RowTags {
    unsigned int* data = nullptr;
    int count = 0;
    ~RowTags() { SM_free(data); }
    // With count 0 begin equals end, so a loop over an empty row runs zero times even while data
    // is null.
    const unsigned int* begin() const { return data; }
    const unsigned int* end() const { return data + count; }
};

// Sets a flag for the scope and gives the previous value back at its end.
class QuietGeometry {
public:
    // The old value is read before the flag is raised, so a scope nested in another puts back
    // true, not false. The flag must belong to self and outlive the scope.
    QuietGeometry(OM::Object* self, bool& flag) : m_self(self), m_flag(flag), m_before(flag)
    {
        merrow::glue::Store(self, flag, true);
    }
    ~QuietGeometry() { merrow::glue::Store(m_self, m_flag, m_before); }
    // A copy would put the flag back a second time, perhaps after someone else had set it.
    QuietGeometry(const QuietGeometry&) = delete;
    QuietGeometry& operator=(const QuietGeometry&) = delete;

private:
    OM::Object* m_self;
    bool& m_flag;
    bool m_before;
};

// The stock a type's items take, and their geometry class.
struct ItemClassification {
    double stock;
    int geomClass;
};
// The stock depends on the type: types 1 and 6 give the drive stock with class 30, for example.
// The set must not be null, since it is read without a test.
ItemClassification ClassifyItem(int type, const GeometrySet* set)
{
    switch (type) {
    case 0:
    case 8:
        return {set->GetFinalStock(), 10};
    case 1:
    case 6:
        return {set->GetDriveStock(), 30};
    case 2:
    case 9:
        return {set->GetCheckStock(), 20};
    case 3:
    case 5:
        return {set->GetFinalStock(), 0};
    // These types are known but take no stock; they are listed so that they do not reach the error
    // note of the default case.
    case 7:
    case 10:
    case 11:
        return {0, 0};
    default:
        // An unknown type is only noted, and the item goes on with zero stock and class 0.
        ERROR_note(MERROW_FILE, __LINE__, "Unknown geometry classification");
        return {0, 0};
    }
}

// Accepts null, and guards the static_cast in GetSet.
bool IsRow(const OM::Object* o) { return o && OM::IsSubClass(o->GetClassId(), GeometrySetClassId); }

// Takes every element out of the rows list; rows go with it, anything else a caller put there only leaves.
void ClearRowsList(UICOMPJA_list* rows)
{
    // Runs from the last index down, so an erase does not shift the elements still to be visited.
    for (int i = rows->count() - 1; i >= 0; --i)
        rows->erase(i, IsRow(rows->element(i)));
}

// The list's stamps live in the adapter's pool, which no undo restores. An undo of a rebuild leaves the list out of
// date again: the commit it may have taken back stores it anew, and a copy made after the undo does the same.
class GeometryListRebuiltUndo final : public OM::UndoEntry {
public:
    // Holds the tag and not a pointer, because the geometry may be gone by the time the undo runs;
    // Restore looks it up again and does nothing when it finds no Geometry.
    GeometryListRebuiltUndo(tag_t geometry, bool decomposed) : m_geometry(geometry), m_decomposed(decomposed) {}
    void Restore() override
    {
        auto* geometry = dynamic_cast<Geometry*>(TAG_ask_pointer_of_tag(m_geometry));
        if (!geometry)
            return;
        if (RING_header_s* list = m_decomposed ? geometry->GetDecomposedGeomList() : geometry->GetGeomList())
            CAMGEOM_new_list_time_stamp(list);
    }

private:
    tag_t m_geometry;
    bool m_decomposed;
};
} // namespace

char* Geometry::ask_journal_class_name() { return SM_string_copy("CAM.Geometry"); }

// Creation.

void Geometry::InitCreate(ParamBuilder* owner, int geometryIndex)
{
    // Refused input leaves the object without an adapter, and the accessors that go through it
    // then answer null or 0.
    if (!owner || geometryIndex < 0)
        return;
    CamGeometry* adapter = CamGeometryFactory::Create(owner, geometryIndex, 0);
    OM::SetReferencedObject(this, m_camGeomBuilderAttId, adapter);
    // The adapter was made here, so cascade_destroy must delete it and post_copy must copy it.
    // InitCreateFrom on its own does not set this, so an adapter handed in by a caller is not
    // claimed.
    SetDeleteCamGeomBuilderInDestroy(true);
    InitCreateFrom(adapter);
}

void Geometry::InitCreateFrom(ICamGeometry* adapter)
{
    // Adapters are objects of the object manager; the reference holds the object.
    auto* object = dynamic_cast<OM::MethodicObject*>(adapter);
    if (!object)
        return;
    OM::SetReferencedObject(this, m_camGeomBuilderAttId, object);
    // The object needs its part before UpdateData, which asks for the owning part when it makes
    // the rows list.
    init_object(PART_ask_part_of_object_p(adapter->GetParamObject()));
    UpdateData();
}

void Geometry::UpdateData()
{
    if (ICamGeometry* adapter = GetCamGeomBuilder()) {
        // The reload request is handed on once and then cleared, so the next UpdateData does not
        // reload again unless someone asks.
        adapter->PreInitialize(m_reloadGeometry);
        SetReloadGeometry(false);
    }
    InitializeDialogData();
    // This object observes the rows list. Without the quiet scope, emptying and refilling the list
    // could come back through Notify as a user's change and mark the geometry modified.
    QuietGeometry quiet(this, m_ignoredNotification);
    InitializeData();
}

void Geometry::InitializeDialogData()
{
    // The options object is made once and then kept; the custom and stock options below are read
    // from the adapter again on each call.
    GeometryOptions* settings = GetDialogSettings();
    if (!settings) {
        settings = GeometryOptionsFactory::Create(GetGeometryType(), GetParamObject());
        OM::SetReferencedObject(this, m_dialogSettingsAttId, settings);
    }
    if (ICamGeometry* adapter = GetCamGeomBuilder()) {
        settings->SetCustomOptions(adapter->GetCustomOptions());
        settings->SetStockOptions(adapter->GetCustomStockOptions());
    }
}

void Geometry::InitializeData()
{
    RING_header_s* list = GetGeomList();
    // Read once here, so that later reads find the data cached in the item.
    for (RING_node_s* item = list ? list->first : nullptr; item; item = item->next)
        GEOMETRY__GetItemAppData(item);
    if (UICOMPJA_list* rows = GetGeometryJaList()) {
        // A collector the stored list still uses is the list's, not the row's.
        for (int i = 0; i < rows->count(); ++i)
            if (GeometrySet* row = GetSet(i))
                if (SC_collector* collector = row->GetSc(); collector && GEOMETRY__IsCollectorInGeomList(collector, list))
                    row->SetDeleteCollectorInDestroy(false);
        // Must follow the loop above, because the rows are deleted here and act on their collector
        // flag as they go. The list object itself stays, so its observers stay registered.
        ClearRowsList(rows);
    } else {
        rows = UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(ask_owning_part()));
        OM::SetReferencedObject(this, m_geometryListAttId, rows);
        rows->SetDeleteListItemsInDestructor(true);
        // Notify compares its notifier with this list to hear of rows that come, go or move.
        rows->AddObserver(this);
    }
    CreateGeometrySetsFromList();
    // An existing topology object is kept and only told that the decomposed list has to be
    // rebuilt.
    if (Topology* topology = GetTopology())
        topology->SetRebuildList(true);
    else
        OM::SetReferencedObject(this, m_topologyDataAttId, TopologyFactory::Create(this));
}

void Geometry::CreateGeometrySetsFromList()
{
    RING_header_s* list = GetGeomList();
    UICOMPJA_list* rows = GetGeometryJaList();
    if (!list || !rows)
        return;
    // An empty list still gets one row, made from no item, so that there is a row to select into:
    // three items ask for three rows, and none asks for one.
    if (list->count == 0) {
        if (GeometrySet* row = CreateGeometrySet(nullptr))
            rows->append(row);
        return;
    }
    for (RING_node_s* item = list->first; item; item = item->next)
        if (GeometrySet* row = CreateGeometrySet(item))
            rows->append(row);
}

GeometrySet* Geometry::CreateGeometrySet(RING_node_s* item) { return GeometrySetFactory::Create(this, item); }

// Accessors.

ICamGeometry* Geometry::GetCamGeomBuilder() const { return dynamic_cast<ICamGeometry*>(m_camGeomBuilder.get()); }
Topology* Geometry::GetTopology() const { return m_topologyData.get(); }
GeometryOptions* Geometry::GetDialogSettings() const { return m_dialogSettings.get(); }
UICOMPJA_list* Geometry::GetGeometryJaList() const { return m_geometryList.get(); }

int Geometry::GetSetCount() const
{
    UICOMPJA_list* rows = GetGeometryJaList();
    return rows ? rows->count() : 0;
}

// Gives null for an index out of range and also for an element that is no row, so a loop up to
// GetSetCount must still test each result.
GeometrySet* Geometry::GetSet(int index) const
{
    UICOMPJA_list* rows = GetGeometryJaList();
    if (!rows || index < 0 || index >= rows->count())
        return nullptr;
    OM::Object* element = rows->element(index);
    return IsRow(element) ? static_cast<GeometrySet*>(element) : nullptr;
}

int Geometry::GetSetNumber(GeometrySet* set)
{
    UICOMPJA_list* rows = GetGeometryJaList();
    // -1 stands for a null set or an absent rows list; callers of index_of here treat a negative
    // index as not in the list.
    return set && rows ? rows->index_of(set) : -1;
}

PARAM* Geometry::GetParamObject()
{
    ICamGeometry* adapter = GetCamGeomBuilder();
    return adapter ? adapter->GetParamObject() : nullptr;
}

CMEM_pool_s* Geometry::GetMemoryPool()
{
    ICamGeometry* adapter = GetCamGeomBuilder();
    return adapter ? adapter->GetMemoryPool() : nullptr;
}

int Geometry::GetParamIndex()
{
    ICamGeometry* adapter = GetCamGeomBuilder();
    // 0 is also a valid index, so it does not prove that there is no adapter.
    return adapter ? adapter->GetParamIndex() : 0;
}

RING_header_s* Geometry::GetGeomList()
{
    ICamGeometry* adapter = GetCamGeomBuilder();
    return adapter ? adapter->GetGeomList() : nullptr;
}

void Geometry::GetToolAxis(Math::Vector3* axis)
{
    if (!axis)
        return;
    *axis = {0, 0, 1};
    // Without an adapter the Z axis set above stands.
    if (ICamGeometry* adapter = GetCamGeomBuilder())
        adapter->GetToolAxis(axis);
}

ui_geom_type Geometry::GetGeometryType() { return GEOMETRY__AskGeometryType(GetParamObject(), GetParamIndex()); }

double Geometry::GetDistanceTolerance() const
{
    Topology* topology = GetTopology();
    // 0 means that there is no topology object yet, as before the first InitializeData.
    return topology ? topology->GetDistTol() : 0;
}

double Geometry::GetAngleTolerance() const
{
    Topology* topology = GetTopology();
    return topology ? topology->GetAngTol() : 0;
}

GeometrySet* Geometry::GetRemoved(int index) const
{
    // Unlike GetSet, a bad index throws here.
    if (index < 0 || index >= m_removedSets.size())
        OM::ThrowIndexOutOfRange(index, 0, m_removedSets.size());
    return m_removedSets[index];
}

void Geometry::SetRemoved(int index, GeometrySet* set) { merrow::glue::SetElement(this, m_removedSetsAttId, index, set); }

void Geometry::SetRemovedLength(int length) { merrow::glue::SetLength(this, m_removedSetsAttId, length); }

void Geometry::AddToRemovedList(GeometrySet* set)
{
    if (!set)
        return;
    // A row is entered once at most, so that cascade_destroy logs it for deletion once.
    for (int i = 0; i < m_removedSets.size(); ++i)
        if (m_removedSets.tag(i) == set->GetObjectTag())
            return;
    // The index is the present length, one past the last entry, which makes this an append.
    SetRemoved(GetRemovedLength(), set);
}

// Validation and commit.

int Geometry::validate_nothrow()
{
    // Stops at the first row that reports an error; later rows are not asked.
    for (int i = 0; i < GetSetCount(); ++i)
        if (GeometrySet* row = GetSet(i))
            if (int error = row->validate_nothrow())
                return error;
    return 0;
}

// Finds the first row whose tolerance the rebuild would raise on, then raises that error or
// returns its number. 0 means that no row stands in the way.
int Geometry::RowsRefusal(bool raise)
{
    // Neither the old style dialogs nor a list with a current stamp lead to a rebuild in
    // CommitToImpl, so there is nothing to refuse.
    RING_header_s* list = CAM_ask_run_old_style_geometry_dialogs() ? nullptr : GetGeomList();
    if (!list || CAMGEOM_check_time_stamp(list, nullptr, nullptr))
        return 0;
    for (int i = 0; i < GetSetCount(); ++i) {
        GeometrySet* set = GetSet(i);
        if (!set)
            continue;
        RowTags entities;
        entities.data = set->GetSelectionArrayTags(&entities.count);
        // Must stay the same test as in AppendGeomItemsOnGeomSet. An intol of 0.03 with an outtol
        // of 0.01 has a mean of 0.02, while 0.03 with -0.03 has a mean of 0 and is refused. A row
        // without entities passes whatever its tolerances.
        if (entities.count > 0 &&
            merrow::bounds::NotOver(std::fabs((set->GetIntol() + set->GetOuttol()) / 2), EQ_ask_length_tolerance())) {
            if (raise)
                ERROR_raise(MERROW_FILE, __LINE__, kNoMeanTolerance, "The tolerance must be set in the geometry set.");
            return kNoMeanTolerance;
        }
    }
    return 0;
}

void Geometry::CommitToImpl()
{
    if (CAM_ask_run_old_style_geometry_dialogs())
        return;
    RING_header_s* list = GetGeomList();
    if (!list)
        return;
    // A row the rebuild would stop at stops the commit before the list is emptied.
    RowsRefusal(true);
    // An out-of-date list means that the rows changed since it was built. This must be asked
    // before the rebuild, which makes the stamp current again.
    if (!CAMGEOM_check_time_stamp(list, nullptr, nullptr))
        SetModified(true);
    RebuildGeomListOnJaList(list, false);
    for (int i = 0; i < GetSetCount(); ++i) {
        GeometrySet* row = GetSet(i);
        if (!row)
            continue;
        // Decides who deletes the collector. An empty one goes with its row. In an unmodified
        // geometry a collector is kept only when the list uses it and something refers to it. In a
        // modified one, a collector that the list holds is left to the list.
        bool deleteCollector = false;
        if (SC_collector* collector = row->GetSc()) {
            if (collector->is_empty())
                deleteCollector = true;
            else if (!m_modified)
                // A collector the stored list uses and something refers to stays.
                deleteCollector = !(GEOMETRY__IsCollectorInGeomList(collector, list) &&
                                    CAMGEOM_is_item_referenced(collector->GetObjectTag()));
            else if (!GEOMETRY__IsCollectorInGeomList(collector, list))
                // The list stored below does not hold it (it was filled after the list was last rebuilt): it
                // stays where it was, the row's to delete when the row made it, else nobody would.
                continue;
        }
        row->SetDeleteCollectorInDestroy(deleteCollector);
    }
    // The rebuild may have replaced the items, so their data is read into the new ones.
    for (RING_node_s* item = list->first; item; item = item->next)
        GEOMETRY__GetItemAppData(item);
    // An unmodified geometry stores nothing, but the collector flags above have been settled by
    // now.
    if (!m_modified)
        return;
    if (ICamGeometry* adapter = GetCamGeomBuilder()) {
        adapter->StoreGeomList(list);
        if (GeometryOptions* settings = GetDialogSettings(); settings && settings->HasTopology())
            adapter->StoreTopologyData(GetDistanceTolerance(), GetAngleTolerance());
        adapter->PostCommit();
    }
    // Cleared after the store calls, so that if one of them throws the geometry stays modified and
    // the next commit stores again.
    SetModified(false);
}

// Lists.

bool Geometry::RebuildGeomListOnJaList(RING_header_s* list, bool decomposed)
{
    // A current stamp makes this a cheap call that changes nothing, so callers need not test
    // first. To force a rebuild, renew the stamp.
    if (!list || CAMGEOM_check_time_stamp(list, nullptr, nullptr))
        return true;
    if (list->count)
        CAMGEOM_delete_all_items_in_list(list);
    for (int i = 0; i < GetSetCount(); ++i)
        AppendGeomItemsOnGeomSet(GetSet(i), list, decomposed);
    // Recorded only while undo is active; the flag tells Restore which of the two lists to mark.
    if (OM::UndoActive())
        OM::UndoRecord(new GeometryListRebuiltUndo(GetObjectTag(), decomposed));
    // Comes last: if an append raises, the list does not count as current and the next call builds
    // it from the start.
    CAMGEOM_update_time_stamp(list, nullptr, nullptr);
    return true;
}

bool Geometry::RebuildGeomList()
{
    RING_header_s* list = GetGeomList();
    if (!list)
        return true;
    // As in CommitToImpl, the stamp must be asked before the rebuild renews it, else the change
    // would never be stored.
    if (!CAMGEOM_check_time_stamp(list, nullptr, nullptr))
        SetModified(true);
    return RebuildGeomListOnJaList(list, false);
}

// The list lives in the adapter's pool, so without an adapter the pointer must not be used.
RING_header_s* Geometry::GetDecomposedGeomList() const { return GetCamGeomBuilder() ? m_decomposedGeomList : nullptr; }

bool Geometry::RebuildDecomposedGeomList()
{
    // Made on first use through the adapter; later rebuilds refill the same list.
    if (!m_decomposedGeomList)
        if (ICamGeometry* adapter = GetCamGeomBuilder())
            merrow::glue::Store(this, m_decomposedGeomList, adapter->CreateList());
    if (Topology* topology = GetTopology())
        topology->SetRebuildList(false);
    return RebuildGeomListOnJaList(GetDecomposedGeomList(), true);
}

void Geometry::MarkRebuildDecomposedGeomList()
{
    // Only marks: the items stay readable until RebuildDecomposedGeomList runs, and
    // OnTopologyChanged relies on them.
    if (RING_header_s* list = GetDecomposedGeomList())
        CAMGEOM_new_list_time_stamp(list);
    if (Topology* topology = GetTopology())
        topology->SetRebuildList(true);
}

// Adds the items of one row. The decomposed list takes the tags from GetAllEntities, the other
// list those of the selection array, where one tag may be a whole collector. An entity that gets
// no item is passed over.
bool Geometry::AppendGeomItemsOnGeomSet(GeometrySet* set, RING_header_s* list, bool decomposed)
{
    if (!set || !list)
        return true;
    RowTags entities;
    entities.data = decomposed ? set->GetAllEntities(&entities.count) : set->GetSelectionArrayTags(&entities.count);
    const auto* listData = static_cast<const CAMGEOM_list_data_s*>(list->data);
    const bool custom = listData && listData->custom;
    for (unsigned int entity : entities) {
        const double tolerance = (set->GetIntol() + set->GetOuttol()) / 2;
        // Tested inside the loop, so a row without entities raises nothing. This is outside the
        // try below, so the error always reaches the caller.
        if (merrow::bounds::NotOver(std::fabs(tolerance), EQ_ask_length_tolerance()))
            ERROR_raise(MERROW_FILE, __LINE__, kNoMeanTolerance, "The tolerance must be set in the geometry set.");
        const auto holeStatus = static_cast<CAMGEOM_hole_status_t>(set->GetIgnoreLoopsStatus());
        RING_node_s* item =
            GEOMETRY__CreateGeometryItem(list, entity, tolerance, holeStatus, set->GetEntityMaterialSide(entity));
        if (!item)
            continue;
        try {
            WriteItemAppData(set, item, list);
            if (!decomposed && CAMGEOM_ask_itemdatalist(item))
                set->SetMemberDataToItemDataList(list, item);
        } catch (ERROR::Exception& e) {
            e.AddSourcePosition(MERROW_FILE, __LINE__);
            ERROR_note(MERROW_FILE, __LINE__, "->Object (eid = %u) can not be initialized.\n", entity);
            // A half-written item must not stay in the list, whether the error is passed on or the
            // entity is skipped.
            CAMGEOM_delete_item(list, item);
            // Numbers from 900 to 5900, both included, go up to the caller. With 899 or 5901 only
            // this entity is left out and the loop goes on.
            if (e.Number() >= 900 && e.Number() <= 5900)
                throw;
            continue;
        }
        auto* geomItem = static_cast<CAMGEOM_item_s*>(item->data);
        geomItem->holeStatus = holeStatus;
        // Loops are written one by one only in a custom list whose row has the listed status; for
        // the rest the status alone is enough.
        if (!custom || holeStatus != CAMGEOM_HOLES_listed)
            continue;
        // The same loops go to different places: to the item's member data in the selection list,
        // but to the item's own hole list in the decomposed one.
        if (!decomposed) {
            if (RING_header_s* itemData = CAMGEOM_ask_itemdatalist(item))
                set->SetIgnoreLoopsToItemDataList(itemData, item);
        } else if (RING_header_s* holes = CAMGEOM_ask_item_holelist(item)) {
            // The hole list must name its item as owner before the row fills it.
            if (holes->data)
                static_cast<CAMGEOM_holelist_data_s*>(holes->data)->owner = item;
            set->ReadIgnoreLoops(holes);
        }
    }
    return true;
}

void Geometry::WriteItemAppData(GeometrySet* set, RING_node_s* item, RING_header_s* list)
{
    if (!set || !item || !item->data)
        return;
    const int type = static_cast<int>(GetGeometryType());
    const ItemClassification c = ClassifyItem(type, set);
    // A row with a surface gets no draft, whatever angle it holds.
    const double draftAngle = set->HasSurface() ? 0.0 : set->GetDraftAngle() * kDraftRadiansPerDegree;
    const double tolerances[2] = {set->GetIntol(), set->GetOuttol()};
    const FEED_content_s feed{set->GetFeedValue(), static_cast<FEED_unit_t>(set->GetFeedUnit())};
    const int orientation[2] = {set->GetDriveRow(), set->GetDriveColumn()};
    const auto* geomItem = static_cast<const CAMGEOM_item_s*>(item->data);
    // The arguments go by position and many neighbours share a type, so a swap would still
    // compile. Stock and class come from ClassifyItem; entity, material side and hole status come
    // from the item, not the row.
    CAMGEOM_init_item_cutapp(list, item, true, geomItem->entity, set->GetCustomTolerance(), tolerances,
                             set->GetCustomPartOffset(), set->GetPartOffset(), set->GetCustomStock(), c.stock,
                             set->GetInitialStock(), set->GetSafeClearance(), set->GetCustomScallop(),
                             set->GetScallop(), set->GetToolPos() == 1, geomItem->materialSide, set->GetCustomFeed(),
                             &feed, false, 3, draftAngle, set->HasIgnoreLoops(), geomItem->holeStatus, orientation,
                             c.geomClass);
    CUTAPP_data_s* data = GEOMETRY__GetItemAppData(item);
    if (!data)
        return;
    if (type == 0 || type == 8) {
        if (std::fabs(data->intol - set->GetIntol()) > kDataTolerance ||
            std::fabs(data->outtol - set->GetOuttol()) > kDataTolerance ||
            std::fabs(data->stock - set->GetFinalStock()) > kDataTolerance)
            CAMGEOM_new_list_time_stamp(list);
    } else if (type == 1) {
        // Only type 1 carries four drive orientations and four boundary values.
        for (int i = 0; i < 4; ++i)
            data->driveOrient[i] = set->GetDriveOrient(i);
        auto* bounds = static_cast<double*>(APP_DATA__ask_app_data(item->app, CUTAPP_DRIVE_BND_KEY));
        // Allocated once for each item and reused after that. The memory belongs to the list's
        // pool, so nothing here frees it.
        if (!bounds) {
            bounds = static_cast<double*>(CMEM_private_alloc_in_pool(list->pool, 4 * sizeof(double)));
            RING_put_node_app_data(item, CUTAPP_DRIVE_BND_KEY, bounds);
        }
        for (int i = 0; i < 4; ++i)
            bounds[i] = set->GetDriveBndData(i);
    }
    for (bool& flag : data->afterToolPosition)
        flag = false;
}

// Brings the rows in line with a list that may have lost entities. A row with none left moves to
// the removed rows, a row with some left has its collector pruned, and the surviving rows take
// their material side from the items.
void Geometry::UpdateJaListWithGeomList(RING_header_s* list, bool* changed)
{
    UICOMPJA_list* rows = GetGeometryJaList();
    // An early return leaves *changed as it was, so the caller must set it first, as
    // OnTopologyChanged does.
    if (!list || !rows || rows->count() == 0)
        return;
    bool change = false;
    std::vector<int> gone;
    for (int k = 0; k < rows->count(); ++k) {
        GeometrySet* row = GetSet(k);
        if (!row)
            continue;
        RowTags entities;
        entities.data = row->GetAllEntities(&entities.count);
        // A row that was empty before has lost nothing and must not count as gone.
        if (entities.count == 0)
            continue;
        // The entities no item of the list has any more.
        struct Missing {
            // Made at the first entity not found, and destroyed at the end of the row's pass, also
            // when something throws.
            OM_tag_int_map* map = nullptr;
            ~Missing()
            {
                if (map)
                    map->cascade_destroy();
            }
        } missing;
        int found = 0, side1 = 0, side2 = 0, other = 0;
        for (unsigned int entity : entities) {
            if (entity == NULL_TAG)
                continue;
            if (RING_node_s* item = CAMGEOM_is_item_in_geom_list(list, entity)) {
                const MATERIAL_SIDE side = static_cast<const CAMGEOM_item_s*>(item->data)->materialSide;
                row->InsertEntityMaterialSide(entity, side);
                ++found;
                (side == MATERIAL_SIDE_1 ? side1 : side == MATERIAL_SIDE_2 ? side2 : other)++;
            } else {
                if (!missing.map)
                    missing.map = OM_tag_int_mapFactory::create(ask_owning_part());
                missing.map->insert(entity, 1);
            }
        }
        if (found == 0) {
            // Only noted here: erasing now would shift the rows that the loop has yet to visit.
            gone.push_back(k);
            change = true;
            continue;
        }
        if (missing.map) {
            GEOMETRY__PruneCollector(row->GetSc(), missing.map);
            change = true;
        }
        // The majority decides and a tie goes to side 1: sides 1, 2, 2 give side 2, and sides 1, 2
        // give side 1. A single item with neither side makes the whole row none.
        row->SetMaterialSide(other ? MATERIAL_SIDE_none : side2 > side1 ? MATERIAL_SIDE_2 : MATERIAL_SIDE_1);
    }
    // From the last: the set numbers of earlier rows stay.
    for (auto k = gone.rbegin(); k != gone.rend(); ++k) {
        GeometrySet* row = GetSet(*k);
        // False takes the row out without deleting it; it lives on in the removed rows until
        // cascade_destroy logs it for deletion.
        rows->erase(*k, false);
        row->SetDeleteCollectorInDestroy(true);
        AddToRemovedList(row);
    }
    if (changed)
        *changed = change;
}

// Hooks.

void Geometry::DeleteSelectedObjects()
{
    if (OM_tag_int_map* selected = m_selectedObjects.get()) {
        // The reference is cleared first, so that this object does not point at a map being
        // destroyed. IsEntitySelectable builds a new map when next asked.
        OM::SetReferencedObject(this, m_selectedObjectsAttId, static_cast<OM::Object*>(nullptr));
        selected->cascade_destroy();
    }
}

void Geometry::RenewStamps(bool decomposed)
{
    if (RING_header_s* list = GetGeomList())
        CAMGEOM_new_list_time_stamp(list);
    if (RING_header_s* list = decomposed ? GetDecomposedGeomList() : nullptr)
        CAMGEOM_new_list_time_stamp(list);
}

// Called when a row selects other entities: both lists and the topology go out of date, and the
// cache of taken entities no longer holds.
void Geometry::OnSelectionChanged(GeometrySet* set)
{
    SetModified(true);
    RenewStamps(false);
    MarkRebuildDecomposedGeomList();
    if (set)
        set->OnGeometryChanged();
    DeleteSelectedObjects();
}

// The entities are the same and only their data changed, so both lists are marked but the topology
// flag and the cache of taken entities stay.
void Geometry::OnCustomDataChanged(const GeometrySet*)
{
    SetModified(true);
    RenewStamps(true);
}

void Geometry::OnMaterialSideChanged(GeometrySet* set) { OnCustomDataChanged(set); }

// Called when the rows list itself changes. Unlike OnSelectionChanged, it does not tell any single
// row.
void Geometry::OnGeometryChanged()
{
    SetModified(true);
    RenewStamps(true);
    if (Topology* topology = GetTopology())
        topology->SetRebuildList(true);
    DeleteSelectedObjects();
}

void Geometry::OnTopologyChanged()
{
    SetModified(true);
    if (RING_header_s* list = GetDecomposedGeomList()) {
        bool changed = false;
        // The rows must take over what the decomposed list holds before that list is marked for a
        // rebuild from those same rows.
        UpdateJaListWithGeomList(list, &changed);
        // The cache of taken entities still holds unless a row or part of one was lost.
        if (changed)
            DeleteSelectedObjects();
        MarkRebuildDecomposedGeomList();
        for (int i = 0; i < GetSetCount(); ++i)
            if (GeometrySet* row = GetSet(i))
                row->OnGeometryChanged();
    }
    // The decomposed list was marked above, so only the stored list is left.
    RenewStamps(false);
}

void Geometry::Notify(void* data)
{
    // While the flag is set the base class does not hear of the notification either.
    if (IsIgnoredNotification())
        return;
    // Notifiers of this host pass themselves as OM objects.
    if (auto* notifier = static_cast<OM::Object*>(data)) {
        if (notifier == GetGeometryJaList()) {
            OnGeometryChanged();
        } else if (OM::IsSubClass(notifier->GetClassId(), GeometryCiBuilderClassId)) {
            auto* page = static_cast<GeometryCiBuilder*>(notifier);
            // Both must hold: the page reports this very item, and automatic selection is now on.
            // The rows chosen by hand are then dropped.
            if (page->GetParamIndexReason() == kAutoWallSelectionItem && page->IsAutoWallSel())
                RemoveAllSets();
        }
    }
    JAX_BASE_BUILDER::Notify(data);
}

// Rows.

bool Geometry::HasSelectedEntities()
{
    for (int i = 0; i < GetSetCount(); ++i)
        if (GeometrySet* row = GetSet(i); row && !row->IsEmptySelection())
            return true;
    return false;
}

bool Geometry::HasGeometry() { return HasSelectedEntities(); }

// True at the first feature found; RowTags frees the array on that early return too.
bool Geometry::HasFeature()
{
    for (int i = 0; i < GetSetCount(); ++i) {
        GeometrySet* row = GetSet(i);
        if (!row)
            continue;
        RowTags selected;
        selected.data = row->GetSelectionArrayTags(&selected.count);
        for (unsigned int tag : selected)
            if (RM_ask_entity_type(tag) == SelectedFeature)
                return true;
    }
    return false;
}

void Geometry::RemoveAllSets()
{
    UICOMPJA_list* rows = GetGeometryJaList();
    // The rows themselves: a subclass may answer for a geometry that is no selection.
    if (!rows || !Geometry::HasSelectedEntities())
        return;
    // Flags are set before the rows are deleted below, so that each collector goes with its row.
    for (int i = 0; i < rows->count(); ++i)
        if (GeometrySet* row = GetSet(i); row && row->GetSc())
            row->SetDeleteCollectorInDestroy(true);
    ClearRowsList(rows);
    // Leaves one empty row, the same state that an empty list gives in CreateGeometrySetsFromList.
    if (GeometrySet* row = CreateGeometrySet(nullptr))
        rows->append(row);
}

// Makes a row like set that selects only the entity, which may also be a collector's tag, as in
// AppendGeometrySet. The new row is in no list yet, so the caller must insert it.
GeometrySet* Geometry::CloneGeometrySet(GeometrySet* set, unsigned int entity)
{
    if (!set)
        return nullptr;
    GeometrySet* copy = set->BareCopy();
    try {
        copy->ReplaceSelectionWithEntity(entity);
        copy->UpdateCustomDataFromMemberData(set, entity);
        copy->SetIgnoreLoopsStatus(set->GetIgnoreLoopsStatus());
    } catch (...) {
        // Not in the list yet: nothing else would delete it.
        copy->cascade_destroy();
        throw;
    }
    return copy;
}

// Replaces each given row that has several entities by one row for each entity, in place.
void Geometry::ExpandSets(int count, GeometrySet** sets)
{
    UICOMPJA_list* rows = GetGeometryJaList();
    if (count < 1 || !sets || !rows)
        return;
    RebuildDecomposedGeomList();
    for (int i = 0; i < count; ++i) {
        GeometrySet* row = sets[i];
        // Looked up afresh each time, because the inserts for earlier rows move the later ones.
        const int at = row ? rows->index_of(row) : -1;
        if (at < 0)
            continue;
        RowTags entities;
        entities.data = row->GetAllEntities(&entities.count);
        // A row with one entity is already as far apart as it can be.
        if (entities.count < 2)
            continue;
        // Take a row of three entities at index 0 with another row behind it: the clones go in at
        // 1, 2 and 3, and erasing index 0 moves them to 0, 1 and 2, with the other row at 3.
        int next = at + 1;
        for (unsigned int entity : entities)
            if (GeometrySet* clone = CloneGeometrySet(row, entity))
                rows->insert(next++, clone);
        rows->erase(at, false);
        row->SetDeleteCollectorInDestroy(true);
        AddToRemovedList(row);
    }
}

// Adds one new row for all the given entities that can be selected, with the custom data of set.
// Null means that nothing was added.
GeometrySet* Geometry::AppendGeometrySet(GeometrySet* set, std::vector<unsigned int>* entities)
{
    UICOMPJA_list* rows = GetGeometryJaList();
    if (!set || !entities || entities->empty() || !rows)
        return nullptr;
    std::vector<tag_t> selectable;
    // A tag that names no live object is no entity to select: the collector would keep it dead.
    for (unsigned int entity : *entities)
        if (TAG_ask_pointer_of_tag(entity) && IsEntitySelectable(entity))
            selectable.push_back(entity);
    if (selectable.empty())
        return nullptr;
    // All the entities share one collector, so they make a single row and not one each.
    tag_t collector = CAMGEOM_create_collector(static_cast<int>(selectable.size()), selectable.data());
    if (collector == NULL_TAG)
        return nullptr;
    GeometrySet* row = nullptr;
    try {
        row = CloneGeometrySet(set, collector);
    } catch (...) {
        // Made for a row that never came.
        UPDATE_log_object_to_delete(TAG_ask_pointer_of_tag(collector));
        throw;
    }
    // The collector was made for the row.
    row->SetDeleteCollectorInDestroy(true);
    // The new row goes right behind set, so index 2 gives 3; when set is not in the list it goes
    // to the end.
    const int at = rows->index_of(set);
    rows->insert(at < 0 ? rows->count() : at + 1, row);
    return row;
}

// Appends rows for the walls that the adapter proposes, less those already taken. The result is
// the adapter's error number, and 0 also covers the case where nothing was proposed.
int Geometry::PreselectGeometry()
{
    ICamGeometry* adapter = GetCamGeomBuilder();
    UICOMPJA_list* rows = GetGeometryJaList();
    if (!adapter || !rows)
        return 0;
    RING_header_s* proposal = nullptr;
    if (int error = adapter->PreselectWallGeometry(GetDistanceTolerance(), GetAngleTolerance(), &proposal))
        return error;
    if (!proposal || proposal->count == 0)
        return 0;
    for (RING_node_s* item = proposal->first, *next = nullptr; item; item = next) {
        // Read before the item may be deleted, since its link goes with it.
        next = item->next;
        if (!IsEntitySelectable(static_cast<const CAMGEOM_item_s*>(item->data)->entity))
            CAMGEOM_delete_item(proposal, item);
    }
    if (proposal->count == 0)
        return 0;
    CAMGEOM_ConvertToCollectorBased(GetParamObject(), GetParamIndex(), proposal);
    // Tested again, because the conversion may leave no items.
    if (proposal->count == 0)
        return 0;
    // Must be fetched before the appends, while it still is the last row.
    GeometrySet* last = GetSet(rows->count() - 1);
    for (RING_node_s* item = proposal->first; item; item = item->next)
        if (GeometrySet* row = CreateGeometrySet(item)) {
            // The collectors of the proposal were made for these rows.
            row->SetDeleteCollectorInDestroy(row->GetSc() != nullptr);
            rows->append(row);
        }
    // Moves an empty last row behind the new ones by swaps: A, E, P, Q becomes A, P, E, Q and then
    // A, P, Q, E.
    if (last && last->IsEmptySelection())
        for (int at = rows->index_of(last); at >= 0 && at + 1 < rows->count(); ++at)
            rows->swap(at, at + 1);
    return 0;
}

// Tells whether a tag is not yet taken by a row. The first call with a selection builds a map of
// the taken entities, and later calls only look it up, so DeleteSelectedObjects must run whenever
// the selection changes.
bool Geometry::IsEntitySelectable(unsigned int tag)
{
    if (tag == NULL_TAG)
        return false;
    OM_tag_int_map* selected = m_selectedObjects.get();
    if (!selected) {
        // Nothing is selected, so any tag but the null tag will do, and no map is kept.
        if (!HasSelectedEntities())
            return true;
        selected = OM_tag_int_mapFactory::create(ask_owning_part());
        OM::SetReferencedObject(this, m_selectedObjectsAttId, selected);
        for (int i = 0; i < GetSetCount(); ++i) {
            GeometrySet* row = GetSet(i);
            if (!row)
                continue;
            RowTags entities;
            entities.data = row->GetAllEntities(&entities.count);
            for (unsigned int entity : entities)
                GEOMETRY__AddEntityToSelectedObjects(entity, selected);
        }
    }
    return !selected->contains(tag);
}

// Finds the first row, in list order, whose collector either is the tag itself or has it as a
// member.
GeometrySet* Geometry::FindGeometrySet(unsigned int tag)
{
    std::vector<tag_t> members;
    for (int i = 0; i < GetSetCount(); ++i) {
        GeometrySet* row = GetSet(i);
        SC_collector* collector = row ? row->GetSc() : nullptr;
        if (!collector)
            continue;
        if (GEOMETRY__IsCollectorTag(tag) && tag == collector->GetObjectTag())
            return row;
        CAMGEOM_GetPyxEidOfCollector(collector->GetObjectTag(), members);
        if (std::find(members.begin(), members.end(), tag) != members.end())
            return row;
    }
    return nullptr;
}

SC_collector* Geometry::FindSmartCollector(unsigned int tag)
{
    GeometrySet* row = FindGeometrySet(tag);
    return row ? row->GetSc() : nullptr;
}

// Filters.

int Geometry::FindSelectionFilterTypes()
{
    // The first tag that counts decides for the whole selection; null tags and empty collectors
    // are passed over. A first entity of type 139 gives 1, and one of type 205 gives 2, whatever
    // follows.
    for (int i = 0; i < GetSetCount(); ++i) {
        GeometrySet* row = GetSet(i);
        if (!row)
            continue;
        RowTags selected;
        selected.data = row->GetSelectionArrayTags(&selected.count);
        for (unsigned int tag : selected) {
            if (tag == NULL_TAG)
                continue;
            if (GEOMETRY__IsCollectorTag(tag)) {
                if (static_cast<SC_collector*>(TAG_ask_pointer_of_tag(tag))->is_empty())
                    continue;
                return GeometryFilterBit;
            }
            const int type = RM_ask_entity_type(tag);
            return type == SelectedFace || type == SelectedPlane ? GeometryFilterBit : FeatureFilterBit;
        }
    }
    return 0;
}

int Geometry::GetFilterTypes()
{
    // An existing selection narrows the filter to its own kind; the options are asked only when
    // nothing is selected.
    if (int types = FindSelectionFilterTypes())
        return types;
    GeometryOptions* settings = GetDialogSettings();
    return settings ? settings->GetFilterTypes() : 0;
}

int Geometry::GetGeometryFilterSubTypes()
{
    GeometryOptions* settings = GetDialogSettings();
    // Sub types count only when the options allow their kind: with filter types of 2 this gives 0.
    return settings && (settings->GetFilterTypes() & GeometryFilterBit) ? settings->GetFilterGeometrySubTypes() : 0;
}

int Geometry::GetFeatureFilterSubTypes()
{
    GeometryOptions* settings = GetDialogSettings();
    // The counterpart for features: with filter types of 1 this gives 0.
    return settings && (settings->GetFilterTypes() & FeatureFilterBit) ? settings->GetFilterFeatureSubTypes() : 0;
}

// A copy stands alone: what the destroy deletes is its own, else either side's destroy takes it from the other.
void Geometry::post_copy()
{
    CamBaseBuilder::post_copy();
    // An adapter that this object does not delete stays shared with the original.
    if (m_deleteCamGeomBuilderInDestroy)
        if (OM::MethodicObject* adapter = m_camGeomBuilder.get()) {
            OM::Object* own = OM_deep_copy_object(adapter, this);
            merrow::glue::NoteCopy(this, adapter, own);
            OM::SetReferencedObject(this, m_camGeomBuilderAttId, own);
            // The decomposed list lives in the original adapter's pool: rebuilt from this one when asked.
            merrow::glue::Store(this, m_decomposedGeomList, static_cast<RING_header_s*>(nullptr));
            // Must follow the change of reference, since GetGeomList now reads the copied
            // adapter's list.
            RenewListNamingOwnCollectors();
        }
    // Copied whenever there is one, because cascade_destroy deletes the options without asking a
    // flag.
    if (GeometryOptions* settings = GetDialogSettings()) {
        OM::Object* own = OM_deep_copy_object(settings, this);
        merrow::glue::NoteCopy(this, settings, own);
        OM::SetReferencedObject(this, m_dialogSettingsAttId, own);
    }
    // The replaced rows are the original's to keep for its undo.
    SetRemovedLength(0);
}

void Geometry::RenewListNamingOwnCollectors()
{
    RING_header_s* list = GetGeomList();
    // A list already out of date will be rebuilt from the rows anyway.
    if (!list || !list->first || !CAMGEOM_check_time_stamp(list, nullptr, nullptr))
        return;
    // The rows are still the original's: each copied row selects a copy of a collector its original deletes with
    // itself, so a list that names one is rebuilt from the copied rows before it is used.
    std::vector<tag_t> named;
    for (const RING_node_s* item = list->first; item; item = item->next)
        if (item->data)
            named.push_back(static_cast<const CAMGEOM_item_s*>(item->data)->entity);
    // Sorted for the binary searches below.
    std::sort(named.begin(), named.end());
    // A row that does not delete its collector is no concern here, since that collector does not
    // go with the row.
    for (int i = 0; i < GetSetCount(); ++i)
        if (GeometrySet* row = GetSet(i); row && row->GetDeleteCollectorInDestroy())
            if (SC_collector* collector = row->GetSc();
                collector && std::binary_search(named.begin(), named.end(), collector->GetObjectTag())) {
                CAMGEOM_new_list_time_stamp(list);
                // One match is enough, because the stamp covers the whole list.
                return;
            }
}

// Destruction.

void Geometry::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        if (m_deleteCamGeomBuilderInDestroy)
            if (OM::MethodicObject* adapter = m_camGeomBuilder.get()) {
                // The reference goes first, so that this object does not hold an adapter that is
                // being destroyed; the options below are treated the same way.
                OM::SetReferencedObject(this, m_camGeomBuilderAttId, static_cast<OM::Object*>(nullptr));
                adapter->cascade_destroy();
            }
        if (GeometryOptions* settings = GetDialogSettings()) {
            OM::SetReferencedObject(this, m_dialogSettingsAttId, static_cast<OM::Object*>(nullptr));
            settings->cascade_destroy();
        }
        // The removed rows are no longer in the rows list, so it does not delete them. They are
        // logged for the next update and not destroyed on the spot.
        for (int i = 0; i < m_removedSets.size(); ++i)
            UPDATE_log_object_to_delete(m_removedSets[i]);
    });
}

} // namespace VORN::CamBuilder
