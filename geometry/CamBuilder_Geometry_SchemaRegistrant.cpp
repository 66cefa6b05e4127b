/*
 * Registers Geometry with the object system and gives it a second way of creation, from an
 * ICamGeometry adapter.
 */
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_ICamGeometry.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(Geometry);
MERROW_FACTORY(Geometry, (ParamBuilder * owner, int geometryIndex), (owner, geometryIndex));
MERROW_CLASS_SCHEMA(Geometry, "VORN::CamBuilder::CamBaseBuilder");

Geometry* GeometryFactory::CreateFrom(ICamGeometry* adapter)
{
    // The new object is set up by InitCreateFrom, so no owner or geometry index is needed on this
    // path.
    return merrow::glue::Build<Geometry>([&](Geometry* object) { object->InitCreateFrom(adapter); });
}

} // namespace VORN::CamBuilder
