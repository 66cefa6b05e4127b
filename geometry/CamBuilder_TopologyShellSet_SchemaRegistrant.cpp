/*
 * Registers TopologyShellSet under JAX_BASE_BUILDER, with a factory that takes the parent topology
 * and the anchor.
 */
#include "geometry/CamBuilder_Topology.hpp"
#include "geometry/CamBuilder_TopologyShellSet.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TopologyShellSet);
MERROW_FACTORY(TopologyShellSet, (Topology * topology, RING_node_s* anchor), (topology, anchor));
MERROW_CLASS_SCHEMA(TopologyShellSet, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
