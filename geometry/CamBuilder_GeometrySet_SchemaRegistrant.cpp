/*
 * Registers GeometrySet with the object system: its class record, its factory from a Geometry and
 * a ring node, and its schema.
 */
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometrySet.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(GeometrySet);
MERROW_FACTORY(GeometrySet, (Geometry * geometry, RING_node_s* item), (geometry, item));
MERROW_CLASS_SCHEMA(GeometrySet, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
