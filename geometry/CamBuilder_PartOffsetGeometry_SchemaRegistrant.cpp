/*
 * Registers PartOffsetGeometry under CamBaseBuilder and defines its two factory entries. They
 * differ only in the initialiser that Build is given for the new object: one reads the items of
 * the PARAM, the other takes the part offset from the customer defaults.
 */
#include "geometry/CamBuilder_PartOffsetGeometry.hpp"
#include "geometry/CamBuilder_DerivedBlankDefinition.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(PartOffsetGeometry);

PartOffsetGeometry* PartOffsetGeometryFactory::CreateFromParam(PART_part* part, PARAM* param, RING_header_s* list)
{
    return merrow::glue::Build<PartOffsetGeometry>(
        [&](PartOffsetGeometry* object) { object->InitCreateFromParam(part, param, list); });
}

PartOffsetGeometry* PartOffsetGeometryFactory::CreateFromDefault(PART_part* part, PARAM* param, RING_header_s* list)
{
    return merrow::glue::Build<PartOffsetGeometry>(
        [&](PartOffsetGeometry* object) { object->InitCreateFromDefault(part, param, list); });
}

MERROW_CLASS_SCHEMA(PartOffsetGeometry, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
