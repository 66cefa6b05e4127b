/*
 * Registers the drive surface set with the object system and defines its factory, whose arguments
 * match those of InitCreate.
 */
#include "contouring/CamBuilder_SurfaceDriveGeometry.hpp"
#include "contouring/CamBuilder_SurfaceDriveGeometrySet.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SurfaceDriveGeometrySet);
MERROW_FACTORY(SurfaceDriveGeometrySet, (SurfaceDriveGeometry * geometry, RING_node_s* node), (geometry, node));
MERROW_CLASS_SCHEMA(SurfaceDriveGeometrySet, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
