/*
 * Registers ParametricBlank under CamBaseBuilder and supplies its two ways in: from a PARAM, or
 * from a part-geometry list the caller already has, which goes through InitCreateFromPartGeometry
 * instead of InitCreate.
 */
#include "geometry/CamBuilder_BoundingBlockGeometry.hpp"
#include "geometry/CamBuilder_ParametricBlank.hpp"
#include "geometry/CamBuilder_PartOffsetGeometry.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ParametricBlank);
MERROW_FACTORY(ParametricBlank, (PARAM * param, CMEM_pool_s* pool), (param, pool));

ParametricBlank* ParametricBlankFactory::CreateFromPartGeometry(RING_header_s* list, CMEM_pool_s* pool)
{
    return merrow::glue::Build<ParametricBlank>(
        [&](ParametricBlank* object) { object->InitCreateFromPartGeometry(list, pool); });
}

MERROW_CLASS_SCHEMA(ParametricBlank, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
