/*
 * Registers the class record and schema of GeometryGroup under its base Geometry, and provides the
 * factory, which builds a group by running InitCreateFrom with the given adapter.
 */
#include "geometry/CamBuilder_BlankIpwBuilder.hpp"
#include "geometry/CamBuilder_BoundingBlockGeometry.hpp"
#include "geometry/CamBuilder_GeometryGroup.hpp"
#include "geometry/CamBuilder_PartOffsetGeometry.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(GeometryGroup);

GeometryGroup* GeometryGroupFactory::CreateFrom(ICamGeometry* adapter)
{
    return merrow::glue::Build<GeometryGroup>([&](GeometryGroup* object) { object->InitCreateFrom(adapter); });
}

MERROW_CLASS_SCHEMA(GeometryGroup, "VORN::CamBuilder::Geometry");

} // namespace VORN::CamBuilder
