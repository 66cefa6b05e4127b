/*
 * Keeps an editable grid of drive surfaces in step with the geometry list of an adapter. Reading
 * turns the items of the adapter's list into sets, or makes one empty set when there are none; a
 * new surface is tried against the current list before it gets a row and column. Edits arrive
 * through Notify, which marks the builder modified and makes both lists stale by time stamp.
 * CommitToImpl then rebuilds the current list from the sets and hands it to the adapter. The
 * adapter must be referenced first, since the lists are reached through it.
 */
#include "contouring/CamBuilder_SurfaceDriveGeometry.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "contouring/CamBuilder_SurfaceDriveGeometrySet.hpp"
#include "corvane/feed.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/param.hpp"
#include "corvane/preferences.hpp"
#include "corvane/session.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "geometry/CamBuilder_ICamGeometry.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "wendal/eq.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
// Raised as an exception, while the three codes below are return values.
constexpr int kDriveNoMeanTolerance = 3775005;
constexpr int kNoDriveSurface = 3776605;
constexpr int kRowIncomplete = 3776606;
constexpr int kSurfaceRefused = 3776607;
// Items of drive geometry.
constexpr int kDriveGeometryClass = 30;
constexpr int kAvoidType = 3;
enum ListColor : int { Highlighted = 2, Normal = 3 };

// Guards the static casts in SetAt and Notify; null gives false.
bool IsSet(const OM::Object* o) { return o && OM::IsSubClass(o->GetClassId(), SurfaceDriveGeometrySetClassId); }

// Sets a flag for the scope and gives the previous value back at its end.
class Quiet {
public:
    explicit Quiet(SurfaceDriveGeometry* self) : m_self(self), m_before(self->IsIgnoredNotification())
    {
        self->SetIgnoredNotification(true);
    }
    // Restoring the earlier value instead of false keeps an outer quiet scope quiet, and the
    // destructor also runs when the scope is left by an exception.
    ~Quiet() { m_self->SetIgnoredNotification(m_before); }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    SurfaceDriveGeometry* m_self;
    bool m_before;
};
} // namespace

char* SurfaceDriveGeometry::ask_journal_class_name() { return SM_string_copy("CAM.SurfaceDriveGeometry"); }

// Creation and reading.

void SurfaceDriveGeometry::InitCreateFrom(ICamGeometry* adapter)
{
    // Adapters are objects of the object manager; the reference holds the object.
    auto* object = dynamic_cast<OM::MethodicObject*>(adapter);
    if (!object)
        return;
    // The reference has to be in place before UpdateData, which finds the adapter and its list
    // through it.
    OM::SetReferencedObject(this, m_camGeomBuilderAttId, object);
    init_object(PART_ask_part_of_object_p(adapter->GetParamObject()));
    UpdateData();
}

void SurfaceDriveGeometry::UpdateData()
{
    if (ICamGeometry* adapter = GetCamGeomBuilder())
        adapter->PreInitialize(true);
    // Filling the list would notify this builder as its observer; ignoring that keeps a mere read
    // from marking the builder modified.
    Quiet quiet(this);
    InitializeData();
}

void SurfaceDriveGeometry::InitializeData()
{
    if (UICOMPJA_list* sets = GetGeometryJaList()) {
        sets->clear(true);
    } else {
        sets = UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(ask_owning_part()));
        OM::SetReferencedObject(this, m_geometryListAttId, sets);
        // Sets in the list are deleted with it. A set that never enters it, such as the trial in
        // CanAppend, has to be destroyed by hand.
        sets->SetDeleteListItemsInDestructor(true);
        sets->AddObserver(this);
    }
    CreateGeometrySetsFromList();
}

void SurfaceDriveGeometry::CreateGeometrySetsFromList()
{
    UICOMPJA_list* sets = GetGeometryJaList();
    if (!sets)
        return;
    RING_header_s* list = GetGeomList();
    if (list && list->count > 0) {
        for (RING_node_s* item = list->first; item; item = item->next) {
            SurfaceDriveGeometrySet* set = CreateGeometrySet(item);
            sets->append(set);
            // Each first-row set overwrites the count, so the last one read decides: columns 1, 2,
            // 3 leave 3.
            if (set->GetDriveRow() == 1)
                SetMaxDriveColumn(set->GetDriveColumn());
        }
        return;
    }
    if (FindEmptySet())
        return;
    SurfaceDriveGeometrySet* set = CreateGeometrySet(nullptr);
    sets->append(set);
    SetMaxDriveColumn(set->GetDriveColumn());
}

SurfaceDriveGeometrySet* SurfaceDriveGeometry::CreateGeometrySet(RING_node_s* node)
{
    // A null node gives back the empty set already in the list, so a caller must not append the
    // result without checking FindEmptySet first.
    if (!node)
        if (SurfaceDriveGeometrySet* empty = FindEmptySet())
            return empty;
    SurfaceDriveGeometrySet* set = SurfaceDriveGeometrySetFactory::Create(this, node);
    set->AddObserver(this);
    return set;
}

// Accessors.

ICamGeometry* SurfaceDriveGeometry::GetCamGeomBuilder() const
{
    // The reference holds a plain MethodicObject, so the interface is recovered by a cast; an
    // empty reference gives null, which the accessors below turn into null or 0.
    return dynamic_cast<ICamGeometry*>(m_camGeomBuilder.get());
}

UICOMPJA_list* SurfaceDriveGeometry::GetGeometryJaList() const { return m_geometryList.get(); }

PARAM* SurfaceDriveGeometry::GetParamObject()
{
    ICamGeometry* adapter = GetCamGeomBuilder();
    return adapter ? adapter->GetParamObject() : nullptr;
}

int SurfaceDriveGeometry::GetParamIndex()
{
    ICamGeometry* adapter = GetCamGeomBuilder();
    return adapter ? adapter->GetParamIndex() : 0;
}

RING_header_s* SurfaceDriveGeometry::GetGeomList()
{
    ICamGeometry* adapter = GetCamGeomBuilder();
    return adapter ? adapter->GetGeomList() : nullptr;
}

void SurfaceDriveGeometry::GetValidCustomOption(int* stockOptions, int* customOptions)
{
    ICamGeometry* adapter = GetCamGeomBuilder();
    if (stockOptions)
        *stockOptions = adapter ? adapter->GetCustomStockOptions() : 0;
    if (customOptions)
        *customOptions = adapter ? adapter->GetCustomOptions() : 0;
}

int SurfaceDriveGeometry::SetCount() const
{
    UICOMPJA_list* sets = GetGeometryJaList();
    return sets ? sets->count() : 0;
}

SurfaceDriveGeometrySet* SurfaceDriveGeometry::SetAt(int index) const
{
    // Needs an existing list. The loops here are bounded by SetCount or by the list itself, so
    // they do not get this far without one.
    OM::Object* element = GetGeometryJaList()->element(index);
    return IsSet(element) ? static_cast<SurfaceDriveGeometrySet*>(element) : nullptr;
}

SurfaceDriveGeometrySet* SurfaceDriveGeometry::GetPreviousSet(SurfaceDriveGeometrySet* set)
{
    UICOMPJA_list* sets = GetGeometryJaList();
    if (!sets)
        return nullptr;
    // Null starts one past the end: with 4 elements the walk looks at index 3 first. Elements that
    // are not sets are skipped.
    const int at = set ? sets->index_of(set) : sets->count();
    for (int i = at - 1; i >= 0; --i)
        if (SurfaceDriveGeometrySet* previous = SetAt(i))
            return previous;
    return nullptr;
}

SurfaceDriveGeometrySet* SurfaceDriveGeometry::FindGeometrySet(unsigned int surface)
{
    for (int i = 0; i < SetCount(); ++i)
        if (SurfaceDriveGeometrySet* set = SetAt(i); set && set->GetSurface() == surface)
            return set;
    return nullptr;
}

// A set counts as empty here by its null surface, so the search for surfaces finds it too.
SurfaceDriveGeometrySet* SurfaceDriveGeometry::FindEmptySet() { return FindGeometrySet(NULL_TAG); }

bool SurfaceDriveGeometry::HasSelectedEntities()
{
    for (int i = 0; i < SetCount(); ++i)
        if (SurfaceDriveGeometrySet* set = SetAt(i); set && !set->IsEmptySelection())
            return true;
    return false;
}

// Rows and columns.

int SurfaceDriveGeometry::AppendGeometrySet(unsigned int surface, SurfaceDriveGeometrySet** out)
{
    // The empty set is the place of the new surface, not a surface of the grid.
    int row = 1, column = 1;
    if (SurfaceDriveGeometrySet* last = GetPreviousSet(FindEmptySet())) {
        row = last->GetDriveRow();
        column = last->GetDriveColumn() + 1;
        // With three columns, a last surface at row 2, column 3 is followed by row 3, column 1.
        // The first row does not wrap because it sets the width: after row 1, column 3 comes row
        // 1, column 4.
        if (row > 1 && last->GetDriveColumn() == m_maxDriveColumn) {
            ++row;
            column = 1;
        }
    }
    return NewGeometrySet(surface, row, column, out);
}

int SurfaceDriveGeometry::SelectNextRow(unsigned int surface, SurfaceDriveGeometrySet** out)
{
    if (int error = ValidateList())
        return error;
    SurfaceDriveGeometrySet* last = GetPreviousSet(nullptr);
    // ValidateList steps over a trailing empty set, so it has to be ruled out here. The pointer is
    // not null, since validation fails without a selected surface.
    if (last->IsEmptySelection())
        return kRowIncomplete;
    return NewGeometrySet(surface, last->GetDriveRow() + 1, 1, out);
}

bool SurfaceDriveGeometry::IsNextRowAllowed()
{
    SurfaceDriveGeometrySet* last = GetPreviousSet(nullptr);
    // Rows after the second need no such step, as AppendGeometrySet wraps into them by itself.
    return last && !last->IsEmptySelection() && last->GetDriveRow() == 1;
}

int SurfaceDriveGeometry::ValidateList()
{
    SurfaceDriveGeometrySet* last = GetPreviousSet(nullptr);
    if (last && last->IsEmptySelection())
        last = GetPreviousSet(last);
    if (!last)
        return kNoDriveSurface;
    // With three columns, a last surface at row 2, column 2 is incomplete and at column 3 is
    // complete. A first row of any length passes.
    if (last->GetDriveRow() > 1 && last->GetDriveColumn() < m_maxDriveColumn)
        return kRowIncomplete;
    return 0;
}

int SurfaceDriveGeometry::validate_nothrow() { return ValidateList(); }

int SurfaceDriveGeometry::NewGeometrySet(unsigned int surface, int row, int column, SurfaceDriveGeometrySet** out)
{
    UICOMPJA_list* sets = GetGeometryJaList();
    if (!sets)
        return kSurfaceRefused;
    // A null surface skips the trial; CanAppend would take an existing empty set for a duplicate
    // and refuse it.
    if (surface != NULL_TAG)
        if (int error = CanAppend(surface, row, column))
            return error;
    SurfaceDriveGeometrySet* set = FindEmptySet();
    const bool reused = set != nullptr;
    if (!reused) {
        set = SurfaceDriveGeometrySetFactory::Create(this, nullptr);
        set->AddObserver(this);
    }
    // Surface and place are written before the append, because the list's notification leads to
    // FollowFirstRow, which reads the place of the last set.
    set->SetSurface(surface);
    set->SetDriveRow(row);
    set->SetDriveColumn(column);
    if (reused)
        // No list edit tells of a set that was in the list already.
        FollowFirstRow();
    else
        sets->append(set);
    if (out)
        *out = set;
    return 0;
}

int SurfaceDriveGeometry::CanAppend(unsigned int surface, int row, int column)
{
    // The rebuild puts the present surfaces into m_geomList, so the adapter judges the trial item
    // together with them.
    if (FindGeometrySet(surface) || !RebuildCurrentGeomList())
        return kSurfaceRefused;
    // The trial gets no observer and stays out of the set list, so trying a surface does not mark
    // the builder modified.
    SurfaceDriveGeometrySet* trial = SurfaceDriveGeometrySetFactory::Create(this, nullptr);
    bool taken = false;
    try {
        trial->SetSurface(surface);
        trial->SetDriveRow(row);
        trial->SetDriveColumn(column);
        // On success the trial's item stays in m_geomList until the next RebuildCurrentGeomList,
        // which empties the list first.
        taken = AppendGeomItemsOnGeomSet(trial, m_geomList);
    } catch (...) {
        // Nothing else owns the trial, and the append can raise, for example when the tolerances
        // are not set.
        trial->cascade_destroy();
        throw;
    }
    trial->cascade_destroy();
    return taken ? 0 : kSurfaceRefused;
}

void SurfaceDriveGeometry::FollowFirstRow()
{
    SurfaceDriveGeometrySet* last = GetPreviousSet(nullptr);
    // While the last set is in row 1 its column is the width, so taking away column 4 leaves 3; no
    // sets give 0. Once a later row exists the width stays fixed.
    if (!last || last->GetDriveRow() == 1) {
        SetMaxDriveColumn(last ? last->GetDriveColumn() : 0);
        return;
    }
    if (MACH__checking_level > 0 && !(GetMaxDriveColumn() >= last->GetDriveColumn()))
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "GetMaxDriveColumn() >= column");
}

// The list.

bool SurfaceDriveGeometry::RebuildCurrentGeomList()
{
    ICamGeometry* adapter = GetCamGeomBuilder();
    if (!adapter)
        return false;
    // The adapter makes the list once; later rebuilds empty and refill the same one.
    if (!m_geomList)
        merrow::glue::Store(this, m_geomList, adapter->CreateList());
    // The new stamp makes the list stale, so the call below does not skip the rebuild.
    CAMGEOM_new_list_time_stamp(m_geomList);
    return RebuildGeomListOnJaList(m_geomList);
}

bool SurfaceDriveGeometry::RebuildGeomListOnJaList(RING_header_s* list)
{
    // A null list or a current stamp means there is nothing to do, which counts as success.
    if (!list || CAMGEOM_check_time_stamp(list, nullptr, nullptr))
        return true;
    CAMGEOM_delete_all_items_in_list(list);
    // A set the grid refuses is left out of the list.
    for (int i = 0; i < SetCount(); ++i)
        if (SurfaceDriveGeometrySet* set = SetAt(i))
            AppendGeomItemsOnGeomSet(set, list);
    // Stamped only after the last set: an exception in the loop leaves the list stale, and the
    // next rebuild starts over.
    CAMGEOM_update_time_stamp(list, nullptr, nullptr);
    return true;
}

bool SurfaceDriveGeometry::AppendGeomItemsOnGeomSet(SurfaceDriveGeometrySet* set, RING_header_s* list)
{
    // An empty set has nothing to add, which is not a refusal.
    if (!set || !list || set->IsEmptySelection())
        return true;
    // The item carries the mean: an outer tolerance of 0.03 and an inner one of 0.01 give 0.02. A
    // mean within the length tolerance of zero is raised as not set.
    const double tolerance = (set->GetOuttol() + set->GetIntol()) / 2;
    if (merrow::bounds::NotOver(std::fabs(tolerance), EQ_ask_length_tolerance()))
        ERROR_raise(MERROW_FILE, __LINE__, kDriveNoMeanTolerance, "The tolerance must be set in the geometry set.");
    const tag_t surface = set->GetSurface();
    RING_node_s* item = GEOMETRY__CreateGeometryItem(list, surface, tolerance, CAMGEOM_HOLES_none, MATERIAL_SIDE_none);
    if (!item)
        return true;
    try {
        WriteItemAppData(set, item, list);
    } catch (ERROR::Exception& e) {
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        ERROR_note(MERROW_FILE, __LINE__, "->Object (eid = %u) can not be initialized.\n", surface);
        // The item goes out before the error is passed on or turned into false, so the list does
        // not keep a half-written one.
        CAMGEOM_delete_item(list, item);
        // Numbers from 900 to 5900 go on to the caller; other errors only refuse this surface.
        if (e.Number() >= 900 && e.Number() <= 5900)
            throw;
        // The surface is not in the list: not appended.
        return false;
    }
    // The adapter is asked last, when the item already carries its tolerances, feed and grid
    // place.
    if (!WriteItemCallback(list, item)) {
        CAMGEOM_delete_item(list, item);
        return false;
    }
    return true;
}

void SurfaceDriveGeometry::WriteItemAppData(SurfaceDriveGeometrySet* set, RING_node_s* item, RING_header_s* list)
{
    if (!set || !item || !item->data || !list)
        return;
    const auto* geomItem = static_cast<const CAMGEOM_item_s*>(item->data);
    const double tolerances[2] = {set->GetIntol(), set->GetOuttol()};
    const FEED_content_s feed{set->GetFeedValue(), static_cast<FEED_unit_t>(set->GetFeedUnit())};
    // Row first, then column.
    const int place[2] = {set->GetDriveRow(), set->GetDriveColumn()};
    CAMGEOM_init_item_cutapp(list, item, true, geomItem->entity, set->GetCustomTolerance(), tolerances, false, 0,
                             set->GetCustomStock(), set->GetDriveStock(), set->GetInitialStock(),
                             set->GetSafeClearance(), false, 0, false, geomItem->materialSide, set->GetCustomFeed(),
                             &feed, false, kAvoidType, 0, false, geomItem->holeStatus, place, kDriveGeometryClass);
    CUTAPP_data_s* data = GEOMETRY__GetItemAppData(item);
    if (!data)
        return;
    for (int i = 0; i < 4; ++i)
        data->driveOrient[i] = set->GetDriveOrient(i);
    auto* bounds = static_cast<double*>(APP_DATA__ask_app_data(item->app, CUTAPP_DRIVE_BND_KEY));
    if (!bounds) {
        // Taken from the list's own pool, so the block belongs with the list and is not freed
        // here. An item that already has one is written in place.
        bounds = static_cast<double*>(CMEM_private_alloc_in_pool(list->pool, 4 * sizeof(double)));
        RING_put_node_app_data(item, CUTAPP_DRIVE_BND_KEY, bounds);
    }
    for (int i = 0; i < 4; ++i)
        bounds[i] = set->GetDriveBndData(i);
    for (bool& flag : data->afterToolPosition)
        flag = false;
}

bool SurfaceDriveGeometry::WriteItemCallback(RING_header_s* list, RING_node_s* item)
{
    ICamGeometry* adapter = GetCamGeomBuilder();
    return !adapter || adapter->VerifyItem(list, item);
}

void SurfaceDriveGeometry::HighLightAllSets(bool on)
{
    if (RebuildCurrentGeomList())
        CAMGEOM_change_list_color(m_geomList, on ? Highlighted : Normal, CP_ask_drive_geom_color());
}

// Change tracking.

void SurfaceDriveGeometry::MarkChanged()
{
    SetModified(true);
    // The current list lives in the adapter's pool: only while the adapter does.
    if (ICamGeometry* adapter = GetCamGeomBuilder()) {
        // Both lists go stale: the adapter's no longer matches the sets, and the current one must
        // be rebuilt before it is used.
        if (RING_header_s* list = adapter->GetGeomList())
            CAMGEOM_new_list_time_stamp(list);
        if (m_geomList)
            CAMGEOM_new_list_time_stamp(m_geomList);
    }
}

void SurfaceDriveGeometry::Notify(void* data)
{
    // Notifiers of this host pass themselves as OM objects.
    auto* notifier = static_cast<OM::Object*>(data);
    if (!m_ignoredNotification && notifier) {
        // A change of the list can move the end of the first row, so the width is followed as
        // well. A change inside a set only marks the builder, and one in an empty set does not
        // count.
        if (notifier == GetGeometryJaList()) {
            MarkChanged();
            FollowFirstRow();
        } else if (IsSet(notifier) && !static_cast<SurfaceDriveGeometrySet*>(notifier)->IsEmptySelection()) {
            MarkChanged();
        }
    }
    // The base class is told even while notifications are ignored here.
    CamBaseBuilder::Notify(data);
}

void SurfaceDriveGeometry::CommitToImpl()
{
    ICamGeometry* adapter = GetCamGeomBuilder();
    if (CAM_ask_run_old_style_geometry_dialogs() || !adapter || !adapter->GetGeomList())
        return;
    // A stale current list counts as a change even when the flag was not set.
    if (m_geomList && !CAMGEOM_check_time_stamp(m_geomList, nullptr, nullptr))
        SetModified(true);
    if (!m_modified)
        return;
    RebuildCurrentGeomList();
    adapter->StoreGeomList(m_geomList);
    adapter->PostCommit();
    // Cleared last, so an exception during the rebuild or the store leaves the builder modified
    // and a later commit tries again.
    SetModified(false);
}

// A copy stands alone: else either side's destroy takes the adapter from the other.
void SurfaceDriveGeometry::post_copy()
{
    CamBaseBuilder::post_copy();
    // Without the flag, destroying this builder leaves the adapter alone, so copy and original can
    // go on sharing it.
    if (!m_deleteCamGeomBuilderInDestroy)
        return;
    OM::MethodicObject* adapter = m_camGeomBuilder.get();
    if (!adapter)
        return;
    OM::Object* own = OM_deep_copy_object(adapter, this);
    merrow::glue::NoteCopy(this, adapter, own);
    OM::SetReferencedObject(this, m_camGeomBuilderAttId, own);
    // The current list lives in the original adapter's pool: rebuilt from the copy's when asked, and written when it
    // was stale, as the original's commit would.
    if (m_geomList && !CAMGEOM_check_time_stamp(m_geomList, nullptr, nullptr))
        SetModified(true);
    // Dropped only after the stamp was read above; RebuildCurrentGeomList then asks the copy's own
    // adapter for a new list.
    merrow::glue::Store(this, m_geomList, static_cast<RING_header_s*>(nullptr));
}

void SurfaceDriveGeometry::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        if (!m_deleteCamGeomBuilderInDestroy)
            return;
        if (OM::MethodicObject* adapter = m_camGeomBuilder.get()) {
            // The reference is cleared before the adapter is destroyed, so this builder does not
            // point at a dead object meanwhile.
            OM::SetReferencedObject(this, m_camGeomBuilderAttId, static_cast<OM::Object*>(nullptr));
            adapter->cascade_destroy();
        }
    });
}

} // namespace VORN::CamBuilder
