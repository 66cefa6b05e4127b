/*
 * Registers Topology under the CamBuilder base class, with a factory that takes the geometry.
 */
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_Topology.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(Topology);
MERROW_FACTORY(Topology, (Geometry * geometry), (geometry));
MERROW_CLASS_SCHEMA(Topology, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
