/*
 * Pairs a bounding block with a part-offset blank, both built on the work part from the same
 * part-geometry list. InitCreateFromPartGeometry stores the caller's list and then runs
 * InitCreate, which makes a list in the pool only when none is stored. The list is held as a plain
 * pointer that destruction merely clears, so the pool has to outlive every use of it.
 */
#include "geometry/CamBuilder_ParametricBlank.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/geomstore.hpp"
#include "geometry/CamBuilder_BoundingBlockGeometry.hpp"
#include "geometry/CamBuilder_PartOffsetGeometry.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kParametricPartGeometry = 3000;
} // namespace

BoundingBlockGeometry* ParametricBlank::GetBoundingBlock() const { return m_boundingBlock.get(); }

PartOffsetGeometry* ParametricBlank::GetDerivedBlank() const { return m_derivedBlank.get(); }

void ParametricBlank::InitCreate(PARAM* param, CMEM_pool_s* pool)
{
    // The work part, whatever the PARAM.
    PART_part* part = OwningPart(nullptr, MERROW_FILE, __LINE__);
    init_object(part);
    RING_header_s* list = GetPartGeomList();
    if (!list) {
        list = CAMGEOM_create_list_in_pool(pool, pool);
        CAMGEOM_init_list_custom(list, false, 0);
        if (param)
            NCGEOM_read_camgeom_list_wo_app(param, list, kParametricPartGeometry);
        SetPartGeomList(list);
    }
    // Both children get the same part, PARAM and list, so the list has to be complete by this
    // point.
    OM::SetReferencedObject(this, m_boundingBlockAttId, BoundingBlockGeometryFactory::CreateFromDefault(part, param, list));
    OM::SetReferencedObject(this, m_derivedBlankAttId, PartOffsetGeometryFactory::CreateFromDefault(part, param, list));
    SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_BOUNDING_BLOCK);
}

void ParametricBlank::InitCreateFromPartGeometry(RING_header_s* list, CMEM_pool_s* pool)
{
    // Has to come before InitCreate, which would otherwise make an empty list of its own, as the
    // null PARAM gives it nothing to read.
    SetPartGeomList(list);
    InitCreate(nullptr, pool);
}

PARAM* ParametricBlank::GetParamObject()
{
    BoundingBlockGeometry* block = GetBoundingBlock();
    return block ? block->GetParamObject() : nullptr;
}

void ParametricBlank::implement_destroy()
{
    // The list belongs to its pool.
    if (m_partGeomList)
        SetPartGeomList(nullptr);
}

void ParametricBlank::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
