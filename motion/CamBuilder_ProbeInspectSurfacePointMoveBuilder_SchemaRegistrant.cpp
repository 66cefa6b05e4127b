/*
 * Registers the surface-point probe move as a child of the probe-move base, with a factory taking
 * a move and an operation.
 */
#include "motion/CamBuilder_ProbeInspectSurfacePointMoveBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeInspectSurfacePointMoveBuilder);
MERROW_FACTORY(ProbeInspectSurfacePointMoveBuilder, (PARAM * move, PARAM * operation), (move, operation));
MERROW_CLASS_SCHEMA(ProbeInspectSurfacePointMoveBuilder, "VORN::CamBuilder::ProbeMoveBuilder");

} // namespace VORN::CamBuilder
