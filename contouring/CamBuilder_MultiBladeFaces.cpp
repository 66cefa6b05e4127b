#include "contouring/CamBuilder_MultiBladeFaces.hpp"
#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/param.hpp"
#include "corvane/wall.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Glue.hpp"

namespace VORN::CamBuilder::MultiBladeFaces {

namespace {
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
} // namespace

std::vector<tag_t> Read(PARAM* param, int type, CMEM_pool_t pool)
{
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
    CAMGEOM_init_list(list, false, true, 0);
    CAMGEOM_force_app(list);
    NCGEOM_read_camgeom_list_wo_app(param, list, type);
    std::vector<tag_t> faces;
    faces.reserve(static_cast<std::size_t>(list->count));
    for (const RING_node_s* n = list->first; n; n = n->next)
        faces.push_back(static_cast<const CAMGEOM_item_s*>(n->data)->entity);
    return faces;
}

void Write(PARAM* param, int type, CMEM_pool_t pool, int count, const tag_t* faces)
{
    RING_header_s* list = NewList(pool);
    for (int i = 0; i < count; ++i)
        Append(list, faces[i]);
    NCGEOM_write_camgeom_list_wo_app(param, list, type);
}

void Assign(OM::Object* self, const OM::AttributeId& att, const tag_t* faces, int count)
{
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

std::vector<tag_t> FacesOf(const MultiBladeBaseGeometry* geometry)
{
    std::vector<tag_t> faces(static_cast<std::size_t>(geometry->GetSelectionTagCount()));
    for (std::size_t i = 0; i < faces.size(); ++i)
        faces[i] = geometry->GetSelectionTagElement(static_cast<int>(i));
    return faces;
}

void RemoveFirst(OM::Object* self, const OM::AttributeId& att, const OM::Vla<tag_t>& faces, tag_t face)
{
    for (int i = 0; i < faces.size(); ++i)
        if (faces[i] == face) {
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
    if (blends->count <= 0 || !faces)
        return false;
    auto* out = static_cast<tag_t*>(SM_calloc(static_cast<std::size_t>(blends->count), sizeof(tag_t)));
    int n = 0;
    for (const RING_node_s* node = blends->first; node; node = node->next)
        out[n++] = static_cast<const CAMGEOM_item_s*>(node->data)->entity;
    *faces = out;
    if (count)
        *count = n;
    return true;
}

} // namespace VORN::CamBuilder::MultiBladeFaces
