/*
 * Supplies the two ways to create a BoundingBlockGeometry and registers the class as derived from
 * CamBaseBuilder. Both factories pass merrow::glue::Build a function that initializes the object;
 * they differ only in whether the offsets come from the group's items or from the customer
 * defaults.
 */
#include "geometry/CamBuilder_BoundingBlockGeometry.hpp"
#include "geometry/CamBuilder_DerivedBlankBlock.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BoundingBlockGeometry);

BoundingBlockGeometry* BoundingBlockGeometryFactory::CreateFromParam(PART_part* part, PARAM* param,
                                                                     RING_header_s* list)
{
    return merrow::glue::Build<BoundingBlockGeometry>(
        [&](BoundingBlockGeometry* object) { object->InitCreateFromParam(part, param, list); });
}

BoundingBlockGeometry* BoundingBlockGeometryFactory::CreateFromDefault(PART_part* part, PARAM* param,
                                                                       RING_header_s* list)
{
    return merrow::glue::Build<BoundingBlockGeometry>(
        [&](BoundingBlockGeometry* object) { object->InitCreateFromDefault(part, param, list); });
}

MERROW_CLASS_SCHEMA(BoundingBlockGeometry, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
