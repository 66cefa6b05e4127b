/*
 * Moves faces between plain tag vectors, array attributes of builders and the geometry lists
 * stored in a PARAM. Reading, writing and comparing all go through lists made in a caller's pool,
 * so the pool must outlive the call, while returned vectors are independent of it. Writing and
 * comparing build their list with the same helper, which makes the comparison match what a write
 * would store. Preselection uses the same lists as input to the blend builder and copies the
 * result out of its own pool.
 */
#include "contouring/CamBuilder_MultiBladeFaces.hpp"
#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/param.hpp"
#include "corvane/wall.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Glue.hpp"

#include <cstring>

namespace VORN::CamBuilder::MultiBladeFaces {

namespace {
// Set on each appended item and compared by SameItem, so a stored item with another geomClass
// counts as different.
constexpr int kFaceEntry = 2;

RING_header_s* NewList(CMEM_pool_t pool)
{
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
    CAMGEOM_init_list_custom(list, false, 0);
    return list;
}

// A face that names no object any more gets no entry.
void Append(RING_header_s* list, tag_t face)
{
    // The item has to exist before it can be initialised, so a failed one is deleted again rather
    // than left half set in the list.
    RING_node_s* item = CAMGEOM_create_item(list);
    if (CAMGEOM_init_item(list, item, face, 0, CAMGEOM_HOLES_all, MATERIAL_SIDE_none))
        static_cast<CAMGEOM_item_s*>(item->data)->geomClass = kFaceEntry;
    else
        CAMGEOM_delete_item(list, item);
}

void AppendAll(RING_header_s* list, const std::vector<tag_t>& faces)
{
    for (tag_t face : faces)
        Append(list, face);
}

// The list can be shorter than count: of 3 tags with one that names no object, 2 items remain.
RING_header_s* ListOf(CMEM_pool_t pool, int count, const tag_t* faces)
{
    RING_header_s* list = NewList(pool);
    for (int i = 0; i < count; ++i)
        Append(list, faces[i]);
    return list;
}

// Element by element; a null list is taken as empty.
template <class T, class Same>
bool SameRings(const RING_header_s* a, const RING_header_s* b, Same same)
{
    const RING_node_s* n = a ? a->first : nullptr;
    const RING_node_s* m = b ? b->first : nullptr;
    // The loop stops at the end of the shorter ring. For rings of 3 and 2 equal elements, one node
    // is left over and the answer is false.
    for (; n && m; n = n->next, m = m->next)
        if (!same(*static_cast<const T*>(n->data), *static_cast<const T*>(m->data)))
            return false;
    return !n && !m;
}

bool SameHoles(const RING_header_s* a, const RING_header_s* b)
{
    return SameRings<CAMGEOM_hole_s>(a, b, [](const CAMGEOM_hole_s& x, const CAMGEOM_hole_s& y) {
        return x.loop == y.loop && x.surfEdge == y.surfEdge && x.ignored == y.ignored;
    });
}

bool SameItem(const CAMGEOM_item_s& x, const CAMGEOM_item_s& y)
{
    // A list that is there but empty is not a missing one: the store keeps which it was.
    if (!x.itemData != !y.itemData || !x.holes != !y.holes)
        return false;
    // The tolerance is compared byte for byte, so there is no numeric margin: the slightest
    // difference counts.
    return x.entity == y.entity && std::memcmp(&x.tolerance, &y.tolerance, sizeof x.tolerance) == 0 &&
           x.holeStatus == y.holeStatus && x.materialSide == y.materialSide && x.geomClass == y.geomClass &&
           x.itemClass == y.itemClass && SameHoles(x.holes, y.holes) &&
           SameRings<CAMGEOM_itemdata_s>(x.itemData, y.itemData,
                                         [](const CAMGEOM_itemdata_s& a, const CAMGEOM_itemdata_s& b) {
                                             return a.entity == b.entity && a.materialSide == b.materialSide &&
                                                    SameHoles(a.holes, b.holes);
                                         });
}

// A machining attribute written for a stored item goes with a write, which makes the item anew.
bool NothingWrittenFor(tag_t item)
{
    // Scratch space for the readers; the values are discarded and only whether something was read
    // counts. The first attribute found ends the chain.
    int i[2] = {0, 0};
    double d[3] = {0, 0, 0};
    return !MGAP_read_tool_position(item, i) && !MGAP_read_tolerances(item, d) && !MGAP_read_cut_stock(item, d) &&
           !MGAP_read_stock(item, d) && !MGAP_read_feedrate(item, i, d) && !MGAP_read_offset(item, d) &&
           !MGAP_read_orientation(item, &i[0], &i[1]);
}
} // namespace

std::vector<tag_t> Read(PARAM* param, int type, CMEM_pool_t pool)
{
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
    CAMGEOM_init_list(list, false, true, 0);
    CAMGEOM_force_app(list);
    NCGEOM_read_camgeom_list_wo_app(param, list, type);
    std::vector<tag_t> faces;
    faces.reserve(static_cast<std::size_t>(list->count));
    // Every stored item gives one element, so positions in the vector match the stored order.
    for (const RING_node_s* n = list->first; n; n = n->next)
        faces.push_back(static_cast<const CAMGEOM_item_s*>(n->data)->entity);
    return faces;
}

void Write(PARAM* param, int type, CMEM_pool_t pool, int count, const tag_t* faces)
{
    NCGEOM_write_camgeom_list_wo_app(param, ListOf(pool, count, faces), type);
}

bool StoredAs(PARAM* param, int type, CMEM_pool_t pool, int count, const tag_t* faces)
{
    // Built exactly as Write builds it, so faces that Write would drop are missing here too.
    const RING_header_s* wanted = ListOf(pool, count, faces);
    RING_header_s* stored = CAMGEOM_create_list_in_pool(pool, pool);
    CAMGEOM_init_list(stored, false, true, 0);
    NCGEOM_read_camgeom_list_wo_app(param, stored, type);
    // Different lengths settle the answer before any attribute is read.
    if (stored->count != wanted->count)
        return false;
    // The attributes hang on the stored items' tags, so only the stored list is asked; the wanted
    // items were never stored.
    for (const RING_node_s* n = stored->first; n; n = n->next)
        if (!NothingWrittenFor(static_cast<const CAMGEOM_item_s*>(n->data)->tag))
            return false;
    return SameRings<CAMGEOM_item_s>(stored, wanted, SameItem);
}

void Assign(OM::Object* self, const OM::AttributeId& att, const tag_t* faces, int count)
{
    // The length goes through zero so that no old element is carried over. The source must
    // therefore not point into this same attribute, whose contents are given up before the copy.
    merrow::glue::SetLength(self, att, 0);
    merrow::glue::SetLength(self, att, count);
    for (int i = 0; i < count; ++i)
        merrow::glue::SetTagElement(self, att, i, faces[i]);
}

std::vector<tag_t> Copy(const OM::Vla<tag_t>& faces)
{
    std::vector<tag_t> out(static_cast<std::size_t>(faces.size()));
    for (int i = 0; i < faces.size(); ++i)
        out[static_cast<std::size_t>(i)] = faces[i];
    return out;
}

// The geometry must not be null. The count is taken once, which keeps each index within the range
// GetSelectionTagElement accepts.
std::vector<tag_t> FacesOf(const MultiBladeBaseGeometry* geometry)
{
    std::vector<tag_t> faces(static_cast<std::size_t>(geometry->GetSelectionTagCount()));
    for (std::size_t i = 0; i < faces.size(); ++i)
        faces[i] = geometry->GetSelectionTagElement(static_cast<int>(i));
    return faces;
}

// The array passed in must be the one the attribute names, because the index found in one is
// removed from the other.
void RemoveFirst(OM::Object* self, const OM::AttributeId& att, const OM::Vla<tag_t>& faces, tag_t face)
{
    for (int i = 0; i < faces.size(); ++i)
        if (faces[i] == face) {
            // Removal shifts the later elements and may change the array being walked, so the loop
            // ends here. Taking 5 out of 5, 7, 5 leaves 7, 5.
            OM_remove_elems(self, att, i, 1);
            return;
        }
}

bool Preselect(PARAM* param, const char* poolName, const std::vector<tag_t>& base, const std::vector<tag_t>& walls,
               int* count, tag_t** faces)
{
    if (!param || base.empty() || walls.empty() || !NCGEOM_has_geom_of_type(param, kPart))
        return false;
    // The lists live in the pool, which goes on every way out.
    Pool pool = NewPool(poolName);
    // Slot 0 is the part, 1 the base and 3 the walls; slot 2 is passed empty. The 8 slots from 4
    // on receive results, of which only slot 4 is read.
    RING_header_s* lists[12];
    for (RING_header_s*& list : lists)
        list = NewList(pool.get());
    NCGEOM_read_camgeom_list_wo_app(param, lists[0], kPart);
    AppendAll(lists[1], base);
    AppendAll(lists[3], walls);
    if (WGEOM_build_blend(nullptr, lists[0], lists[1], lists[2], lists[3], param->ask_real_value(kTopologyDistance),
                          param->ask_double(kTopologyAngle), lists + 4) != 0)
        return false;
    const RING_header_s* blends = lists[4];
    // Without a place to hand the faces to, nothing is allocated, so no array is left without an
    // owner.
    if (blends->count <= 0 || !faces)
        return false;
    // Allocated outside the pool, because the pool and its lists are gone once this function
    // returns.
    auto* out = static_cast<tag_t*>(SM_calloc(static_cast<std::size_t>(blends->count), sizeof(tag_t)));
    int n = 0;
    for (const RING_node_s* node = blends->first; node; node = node->next)
        out[n++] = static_cast<const CAMGEOM_item_s*>(node->data)->entity;
    *faces = out;
    // The count is optional, but without it the caller is not told the length of the array.
    if (count)
        *count = n;
    return true;
}

} // namespace VORN::CamBuilder::MultiBladeFaces
