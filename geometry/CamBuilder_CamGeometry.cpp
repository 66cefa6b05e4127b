/*
 * Keeps the list of geometry items that a builder edits for one parameter index, with its
 * tolerances, stocks, feed rate and tool axis. InitCreate reads the list from the owner's PARAM
 * and StoreGeomList writes it back; the data of single items pass through ReadAppDataFunc and
 * WriteAppDataFunc, called back during those transfers. Lists live in a memory pool owned by the
 * object, so post_copy has to rebuild the list in a pool of the copy's own. PostCommit marks the
 * object committed; one destroyed without that mark logs its unused collectors for deletion.
 */
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/session.hpp"
#include "corvane/param.hpp"
#include "corvane/sgrid.hpp"
#include "corvane/wall.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"
#include "kelmora/update.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace VORN::CamBuilder {

namespace {
// Geometry indices the wall preselection reads.
constexpr int kPartGeometry = 3000;
constexpr int kCutAreaGeometry = 3008;
// Why there are no walls to offer.
constexpr int kNoPartGeometry = 3776601;
constexpr int kNoCutAreaGeometry = 3776602;
constexpr int kNoGeometry = 3776603;
constexpr double kRadiansPerDegree = 0.01745329251994328;

using AdapterCallBack = void (*)(ICamGeometry*);
using TopologyCallBack = void (*)(ParamBuilder*, double*);

// True when at least one of the bits is set, not necessarily all of them.
bool Has(int options, int bits) { return (options & bits) != 0; }

// Copies of what a geometry list keeps, made in another pool. Application data are copied for the keys whose
// data the lists hold; the topology is the list's to build again.
template <class T>
T* CamGeometryCopyOf(const void* from, CMEM_pool_s* pool, std::size_t count = 1)
{
    // A flat copy: pointers inside still lead into the original's pool. The functions below
    // replace the ones they know, such as owner, holes and cutapp.
    auto* to = static_cast<T*>(CMEM_private_alloc_in_pool(pool, sizeof(T) * count));
    std::memcpy(to, from, sizeof(T) * count);
    return to;
}

RING_header_s* CamGeometryCopyHoles(const RING_header_s* holes, CMEM_pool_s* pool, RING_node_s* owner)
{
    if (!holes)
        return nullptr;
    RING_header_s* copy = RING_create_in_pool_private(pool);
    copy->mainDataDelete = holes->mainDataDelete;
    copy->subRingDelete = holes->subRingDelete;
    if (holes->data) {
        auto* data = CamGeometryCopyOf<CAMGEOM_holelist_data_s>(holes->data, pool);
        // The flat copy still names the original's node, so the owner is set to the node of the
        // copy.
        data->owner = owner;
        copy->data = data;
    }
    for (const RING_node_s* n = holes->first; n; n = n->next) {
        // A node without data is copied as an empty node, which keeps count and order the same as
        // in the original.
        CAMGEOM_hole_s* hole = nullptr;
        if (n->data) {
            hole = CamGeometryCopyOf<CAMGEOM_hole_s>(n->data, pool);
            hole->item = owner;
        }
        RING_append(copy, hole);
    }
    return copy;
}

RING_header_s* CamGeometryCopyItemData(const RING_header_s* itemData, CMEM_pool_s* pool, RING_node_s* owner)
{
    if (!itemData)
        return nullptr;
    RING_header_s* copy = RING_create_in_pool_private(pool);
    copy->mainDataDelete = itemData->mainDataDelete;
    copy->subRingDelete = itemData->subRingDelete;
    for (const RING_node_s* n = itemData->first; n; n = n->next) {
        CAMGEOM_itemdata_s* entry = nullptr;
        if (n->data) {
            entry = CamGeometryCopyOf<CAMGEOM_itemdata_s>(n->data, pool);
            // The argument is still the original's hole list, left there by the flat copy; the
            // result takes its place. The holes point back to the item's node, not to this entry.
            entry->holes = CamGeometryCopyHoles(entry->holes, pool, owner);
        }
        RING_append(copy, entry);
    }
    return copy;
}

RING_header_s* CamGeometryCopyList(const RING_header_s* list, CMEM_pool_s* pool)
{
    // The pool serves for both arguments, so nothing of the copy depends on the original's pool.
    RING_header_s* copy = CAMGEOM_create_list_in_pool(pool, pool);
    copy->mainDataDelete = list->mainDataDelete;
    copy->subRingDelete = list->subRingDelete;
    if (list->data) {
        // The stamps too: a list current in the original is current in the copy.
        *static_cast<CAMGEOM_list_data_s*>(copy->data) = *static_cast<const CAMGEOM_list_data_s*>(list->data);
        // The assignment above also copied the pointer to the original's topology; cleared, it is
        // not shared between the two lists.
        static_cast<CAMGEOM_list_data_s*>(copy->data)->topology = nullptr;
    }
    // Data under other keys are not carried over to the copy.
    for (const APP_DATA_s* a = list->app; a; a = a->next)
        if (a->key == SGRID_DATA_KEY && a->data)
            RING_put_list_app_data(copy, a->key, CamGeometryCopyOf<SGRID_data_s>(a->data, pool));
    for (const RING_node_s* n = list->first; n; n = n->next) {
        const auto* item = static_cast<const CAMGEOM_item_s*>(n->data);
        CAMGEOM_item_s* itemCopy = item ? CamGeometryCopyOf<CAMGEOM_item_s>(item, pool) : nullptr;
        // Appended before the holes and item data are copied, because those need the new node as
        // their owner.
        RING_node_s* node = RING_append(copy, itemCopy);
        // The item's cached CAM data is its key-57 data: the copy caches the copy of it.
        CUTAPP_data_s* cached = nullptr;
        for (const APP_DATA_s* a = n->app; a; a = a->next) {
            if (!a->data)
                continue;
            if (a->key == CUTAPP_KEY) {
                auto* data = CamGeometryCopyOf<CUTAPP_data_s>(a->data, pool);
                RING_put_node_app_data(node, a->key, data);
                // Tells by address whether the item's cutapp is this very block, so that node and
                // item of the copy share one block as they do in the original.
                if (item && item->cutapp == a->data)
                    cached = data;
            } else if (a->key == CUTAPP_DRIVE_BND_KEY) {
                // Four doubles are copied for this key, so the data stored under it must hold at
                // least that many.
                RING_put_node_app_data(node, a->key, CamGeometryCopyOf<double>(a->data, pool, 4));
            }
        }
        // Stands after the loop, so that a node without an item still gets its application data.
        if (!itemCopy)
            continue;
        // The item's data were not among the node's, so they get a copy of their own; the pointer
        // must not keep leading into the original's pool.
        if (item->cutapp && !cached)
            cached = CamGeometryCopyOf<CUTAPP_data_s>(item->cutapp, pool);
        itemCopy->cutapp = cached;
        itemCopy->itemData = CamGeometryCopyItemData(item->itemData, pool, node);
        itemCopy->holes = CamGeometryCopyHoles(item->holes, pool, node);
    }
    return copy;
}
} // namespace

// The lists made through GetMemoryPool, m_camGeomList among them, live in this pool, so pointers
// to them must not outlive the object.
CamGeometry::~CamGeometry() { CMEM_private_delete_pool(m_ownPool); }

void CamGeometry::InitCreate(ParamBuilder* owner, int paramIndex, int customOptions)
{
    // Invalid arguments are noted, not raised: the object then stays without owner, list and
    // callback slots.
    if (!owner || paramIndex < 0) {
        ERROR_note(MERROW_FILE, __LINE__, "CamGeometry class received invalid parameters.");
        return;
    }
    // Owner and index are stored before the list is read, since ReadGeomListFromDatabase finds the
    // PARAM through the owner and reads the type given by the index.
    OM::SetReferencedObject(this, m_paramBuilderAttId, owner);
    merrow::glue::Store(this, m_paramIndex, paramIndex);
    merrow::glue::Store(this, m_customOptions, customOptions);
    merrow::glue::Store(this, m_camGeomList, ReadGeomListFromDatabase());
    InitializeDefaults();
}

void CamGeometry::InitializeDefaults()
{
    SetDefaultInOutTols(0.001, 0.001);
    Math::Vector3 axis{0, 0, 1};
    SetToolAxis(&axis);
    SetGeomType(GEOMETRY__AskGeometryType(GetParamObject(), m_paramIndex));
    // One slot per callback type, each empty.
    merrow::glue::SetLength(this, m_callBacksAttId, 3);
}

ParamBuilder* CamGeometry::GetParamBuilder() const { return m_paramBuilder.get(); }

PARAM* CamGeometry::GetParamObject() const
{
    ParamBuilder* owner = GetParamBuilder();
    return owner ? owner->GetParamObject() : nullptr;
}

CMEM_pool_s* CamGeometry::GetMemoryPool()
{
    // m_ownPool owns the pool and m_memoryPool names the one in use. They are separate so that
    // post_copy can reset the second and have this method make a new pool for the copy.
    if (!m_memoryPool) {
        if (!m_ownPool) {
            char name[256];
            std::snprintf(name, sizeof name, "VORN::CamBuilder::CamGeometry for param index %d", m_paramIndex);
            m_ownPool = CMEM_private_create_pool(8, name);
        }
        merrow::glue::Store(this, m_memoryPool, m_ownPool);
    }
    return m_memoryPool;
}

RING_header_s* CamGeometry::CreateList()
{
    CMEM_pool_s* pool = GetMemoryPool();
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
    CAMGEOM_init_list_custom(list, true, 0);
    return list;
}

void CamGeometry::GetToolAxis(Math::Vector3* axis) const
{
    if (axis)
        *axis = {m_toolAxis[0], m_toolAxis[1], m_toolAxis[2]};
}

void CamGeometry::SetToolAxis(Math::Vector3* axis)
{
    if (!axis)
        return;
    // Stored as given, without scaling to unit length.
    merrow::glue::Store(this, m_toolAxis[0], axis->x);
    merrow::glue::Store(this, m_toolAxis[1], axis->y);
    merrow::glue::Store(this, m_toolAxis[2], axis->z);
}

void CamGeometry::GetTolerances(double* intol, double* outtol) const
{
    if (intol)
        *intol = m_tolerances[0];
    if (outtol)
        *outtol = m_tolerances[1];
}

void CamGeometry::SetDefaultInOutTols(double intol, double outtol)
{
    merrow::glue::Store(this, m_tolerances[0], intol);
    merrow::glue::Store(this, m_tolerances[1], outtol);
}

void CamGeometry::GetTopologyData(double* distanceTol, double* angleTol) const
{
    if (distanceTol)
        *distanceTol = m_ctpTolerances[0];
    if (angleTol)
        *angleTol = m_ctpTolerances[1];
}

void CamGeometry::SetTopologyTols(double distanceTol, double angleTol)
{
    merrow::glue::Store(this, m_ctpTolerances[0], distanceTol);
    merrow::glue::Store(this, m_ctpTolerances[1], angleTol);
}

void CamGeometry::StoreTopologyData(double distanceTol, double angleTol)
{
    // Stored before the callback runs, because the callback is passed the stored tolerances.
    SetTopologyTols(distanceTol, angleTol);
    ApplyApplicationFunc(TopologyDataStored);
}

double CamGeometry::GetCustomStock(StockType type) const
{
    return type >= InitialStock && type < None ? m_customStocks[type] : 0;
}

void CamGeometry::SetDefaultStocks(double* const stocks, int stockOptions)
{
    // Null stocks leave the stored values alone, but the options are still set below. Otherwise
    // the array needs a value for each type before None.
    for (int type = InitialStock; stocks && type < None; ++type)
        merrow::glue::Store(this, m_customStocks[type], stocks[type]);
    merrow::glue::Store(this, m_customStockOptions, stockOptions);
}

void CamGeometry::SetCustomOption(int options) { merrow::glue::Store(this, m_customOptions, options); }

void CamGeometry::GetFeedRate(FEED_content_s* feed) const
{
    if (feed)
        *feed = {m_feedValue, m_feedUnit};
}

void CamGeometry::SetDefaultFeedRate(FEED_content_s* feed)
{
    if (!feed)
        return;
    merrow::glue::Store(this, m_feedValue, feed->value);
    merrow::glue::Store(this, m_feedUnit, feed->unit);
}

void CamGeometry::SetCallBack(void* function, CallBackType type)
{
    // An index out of range throws here, while ApplyApplicationFunc ignores it.
    if (type < 0 || type >= m_callBacks.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_callBacks, type);
    // Kept as a plain pointer, so the signature is not checked. For TopologyDataStored it must
    // take a ParamBuilder* and a double*, for the other types an ICamGeometry*; anything else is
    // undefined when called.
    merrow::glue::Store(this, static_cast<void**>(m_callBacks.data)[type], function);
}

void CamGeometry::ApplyApplicationFunc(CallBackType type)
{
    // An empty slot is normal and means that nobody asked for this notice.
    if (type < 0 || type >= m_callBacks.size() || !m_callBacks[type])
        return;
    void* function = m_callBacks[type];
    if (type == TopologyDataStored)
        reinterpret_cast<TopologyCallBack>(function)(GetParamBuilder(), m_ctpTolerances);
    else
        reinterpret_cast<AdapterCallBack>(function)(this);
}

void CamGeometry::PreInitialize(bool reload)
{
    // The new list replaces the pointer, so a list fetched earlier is no longer the one the object
    // works on. The callback runs with or without a reload.
    if (reload)
        merrow::glue::Store(this, m_camGeomList, ReadGeomListFromDatabase());
    ApplyApplicationFunc(AfterInitialization);
}

void CamGeometry::StoreGeomList(RING_header_s* list) { WriteGeomListToDatabase(list); }

void CamGeometry::PostCommit()
{
    // The callback still sees the object as uncommitted. The flag set afterwards makes
    // implement_destroy leave the collectors alone.
    ApplyApplicationFunc(AfterCommit);
    SetIsCommitted(true);
}

RING_header_s* CamGeometry::ReadGeomListFromDatabase()
{
    RING_header_s* list = CreateList();
    // Without a PARAM there is nothing stored to read.
    if (PARAM* param = GetParamObject(); param && !CAM_ask_run_old_style_geometry_dialogs())
        NCGEOM_read_collector_list_of_type(param, list, m_paramIndex, &ReadAppDataFunc, this);
    // Stamped even when nothing was read, so an empty list counts as up to date too.
    CAMGEOM_update_time_stamp(list, nullptr, nullptr);
    return list;
}

void CamGeometry::WriteGeomListToDatabase(RING_header_s* list)
{
    // A PARAM gone under the adapter takes nothing.
    if (PARAM* param = GetParamObject())
        NCGEOM_write_camgeom_list_of_type(param, list, m_paramIndex, nullptr, &WriteAppDataFunc, this);
}

void CamGeometry::ReadAppDataFunc(RING_header_s* list, RING_node_s* item, tag_t itemTag, void*)
{
    if (!list || !item || !item->data)
        return;
    CUTAPP_data_s* data = GEOMETRY__GetItemAppData(item);
    // New data are hung on both the node and the item, the same block for both, which
    // CamGeometryCopyList recognizes by address. The list's pool is used, so the data live as long
    // as the list.
    if (!data) {
        data = CUTAPP_create_data_pool(list->pool);
        RING_put_node_app_data(item, CUTAPP_KEY, data);
        static_cast<CAMGEOM_item_s*>(item->data)->cutapp = data;
    }
    int position = 0;
    // Any stored position other than 1 reads as false. With nothing stored, the value already in
    // the data stays.
    if (MGAP_read_tool_position(itemTag, &position))
        data->toolPosition = position == 1;
    double values[3] = {};
    // A successful read is what marks a value as custom; WriteAppDataFunc tests the same mark
    // before it writes the value back.
    if (MGAP_read_tolerances(itemTag, values)) {
        data->customTolerance = true;
        data->intol = values[0];
        data->outtol = values[1];
    }
    // The set of three is tried first and wins: with 0.5, 0.2 and 3.0 stored, initialStock is 0.5,
    // stock 0.2 and safeClearance 3.0, and the single stock is not read. That one serves items
    // which hold nothing else.
    if (MGAP_read_cut_stock(itemTag, values)) {
        data->customStock = true;
        data->initialStock = values[0];
        data->stock = values[1];
        data->safeClearance = values[2];
    } else if (MGAP_read_stock(itemTag, &data->stock)) {
        data->customStock = true;
    }
    int unit = 0;
    // The unit goes through a local and the value straight into the data; customFeed is set only
    // when the read succeeds.
    if (MGAP_read_feedrate(itemTag, &unit, &data->feedValue)) {
        data->customFeed = true;
        data->feedUnit = unit;
    }
    if (MGAP_read_offset(itemTag, &data->offset))
        data->customOffset = true;
    int first = 0, second = 0;
    // The pair is stored column first and kept row first. A stored 2, 5 becomes orientation {5,
    // 2}, and WriteAppDataFunc swaps it back to 2, 5.
    if (MGAP_read_orientation(itemTag, &first, &second)) {
        data->orientation[0] = second; // row
        data->orientation[1] = first;  // column
    }
}

void CamGeometry::WriteAppDataFunc(RING_header_s*, RING_node_s* item, tag_t itemTag, void* adapter)
{
    const CUTAPP_data_s* data = GEOMETRY__GetItemAppData(item);
    if (!data || !adapter)
        return;
    // A value is written only if the adapter's options include its bit, so custom data of an item
    // can be present and still not be stored.
    const int options = static_cast<CamGeometry*>(adapter)->GetCustomOptions();
    // Only false is written, as 0, which the reader turns back into false; for true nothing is
    // written.
    if (Has(options, ToolPositionWritten) && !data->toolPosition)
        MGAP_write_tool_position(itemTag, 0);
    if (Has(options, CustomTolerances) && data->customTolerance) {
        const double tolerances[2] = {data->intol, data->outtol};
        MGAP_write_tolerances(itemTag, tolerances);
    }
    if (Has(options, CustomStocks) && data->customStock) {
        // The stock is written in both forms, alone and as the middle one of three, so the two
        // always agree.
        MGAP_write_stock(itemTag, data->stock);
        const double stocks[3] = {data->initialStock, data->stock, data->safeClearance};
        MGAP_write_cut_stock(itemTag, stocks);
    }
    if (Has(options, CustomFeed) && data->customFeed)
        MGAP_write_feedrate(itemTag, data->feedUnit, data->feedValue);
    if (Has(options, PartOffset) && data->customOffset)
        MGAP_write_offset(itemTag, data->offset);
    // Orientation has no custom mark, so with the bit set it is written for any item that has
    // data.
    if (Has(options, Orientation))
        MGAP_write_orientation(itemTag, data->orientation[1], data->orientation[0]);
}

int CamGeometry::PreselectWallGeometry(double distanceTol, double angleTolDegrees, RING_header_s** out)
{
    // A failed computation is no error: the caller finds no walls rather than what *out held before.
    if (out)
        *out = nullptr;
    // These lists come from the adapter's own pool, so the walls handed out stay valid no longer
    // than the adapter.
    auto plainList = [this] {
        CMEM_pool_s* pool = GetMemoryPool();
        RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
        CAMGEOM_init_list_custom(list, false, 0);
        return list;
    };
    RING_header_s* part = plainList();
    RING_header_s* cutArea = plainList();
    // Without a PARAM both lists stay empty and the result is 3776603.
    if (PARAM* param = GetParamObject()) {
        NCGEOM_read_camgeom_list_wo_app(param, part, kPartGeometry);
        NCGEOM_read_camgeom_list_wo_app(param, cutArea, kCutAreaGeometry);
    }
    // With no part geometry but 2 cut area items the result is 3776601, with neither 3776603. With
    // 3 part items and no cut area, the test below gives 3776602.
    if (part->count == 0)
        return cutArea->count != 0 ? kNoPartGeometry : kNoGeometry;
    if (cutArea->count == 0)
        return kNoCutAreaGeometry;
    RING_header_s* walls = plainList();
    // The angle arrives in degrees and is passed on in radians, 90 becoming about 1.5708. A failed
    // computation still returns 0, so a caller has to test *out and not just the result.
    if (WGEOM_compute_wall(part, cutArea, distanceTol, angleTolDegrees * kRadiansPerDegree, walls) == 0 && out)
        *out = walls;
    return 0;
}

void CamGeometry::post_copy()
{
    OM::MethodicObject::post_copy();
    // Still the original's list in the original's pool, so the original has to be alive while this
    // runs.
    RING_header_s* list = m_camGeomList;
    if (!m_memoryPool && !list)
        return;
    // The copy holds no pool yet (m_ownPool is not copied): this makes its own.
    merrow::glue::Store(this, m_memoryPool, static_cast<CMEM_pool_s*>(nullptr));
    // Has to come after the reset: with the old pointer in place, GetMemoryPool would return the
    // original's pool, and the copied list would vanish when the original is destroyed.
    CMEM_pool_s* pool = GetMemoryPool();
    if (list)
        merrow::glue::Store(this, m_camGeomList, CamGeometryCopyList(list, pool));
}

void CamGeometry::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

std::vector<tag_t> CamGeometry::EntitiesOfOtherAdapters() const
{
    // A copy names the collectors of its original: it is an adapter of the same PARAM, through the same owner or
    // through a copy of it.
    std::vector<OM::Object*> owners;
    ParamBuilder* owner = GetParamBuilder();
    if (owner)
        owners.push_back(owner);
    OM::Object** referrers = nullptr;
    // Looks for the other builders on the same PARAM; the adapter's own builder is in the list
    // already and is skipped, so its adapters are not gathered twice.
    if (PARAM* param = GetParamObject()) {
        const int n = OM_ask_referencing_top_objects(param, ParamBuilderClassId, &referrers);
        for (int i = 0; i < n; ++i)
            if (referrers[i] != owner)
                owners.push_back(referrers[i]);
        // Frees the array of pointers, not the objects in it.
        SM_free(referrers);
    }
    std::vector<tag_t> named;
    for (OM::Object* o : owners) {
        referrers = nullptr;
        const int n = OM_ask_referencing_top_objects(o, CamGeometryClassId, &referrers);
        for (int i = 0; i < n; ++i) {
            const auto* other = dynamic_cast<const CamGeometry*>(referrers[i]);
            // One on its way out names nothing any more.
            if (!other || other == this || (other->GetOmFlags() & OM::Object::FlagDestroying) || !other->m_camGeomList)
                continue;
            // Takes the entity of any item with data, collector or not; extra tags do no harm, as
            // the result is only searched.
            for (const RING_node_s* item = other->m_camGeomList->first; item; item = item->next)
                if (item->data)
                    named.push_back(static_cast<const CAMGEOM_item_s*>(item->data)->entity);
        }
        SM_free(referrers);
    }
    // implement_destroy uses a binary search, which needs sorted input. Duplicates may stay.
    std::sort(named.begin(), named.end());
    return named;
}

void CamGeometry::implement_destroy()
{
    // After a commit the collectors belong to the stored geometry, so they are left alone.
    if (m_committed || !m_camGeomList)
        return;
    // Collectors made for rows that were never stored belong to nobody else, unless a copy still names them.
    std::vector<tag_t> namedElsewhere;
    bool asked = false;
    for (RING_node_s* item = m_camGeomList->first; item; item = item->next) {
        if (!CAMGEOM_is_item_collector(item))
            continue;
        tag_t collector = static_cast<const CAMGEOM_item_s*>(item->data)->entity;
        // A collector that something already refers to is kept without asking the other adapters.
        if (CAMGEOM_is_item_referenced(collector))
            continue;
        // Asked for at the first collector that needs it and at most once, since the search visits
        // the adapters of all builders on the PARAM.
        if (!asked) {
            namedElsewhere = EntitiesOfOtherAdapters();
            asked = true;
        }
        OM::Object* object = TAG_ask_pointer_of_tag(collector);
        // A collector goes only if its object still exists, no other adapter lists it and no top
        // object refers to it. The search by tag is needed because a list holds its entities as
        // plain tags. The object is logged for deletion, not deleted inside the loop.
        if (object && !std::binary_search(namedElsewhere.begin(), namedElsewhere.end(), collector) &&
            OM_count_referencing_top_objects(object, merrow::glue::AnyObjectClass()) == 0)
            UPDATE_log_object_to_delete(object);
    }
}

} // namespace VORN::CamBuilder
