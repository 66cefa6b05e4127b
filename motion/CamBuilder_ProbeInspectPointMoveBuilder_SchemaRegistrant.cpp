/*
 * Registers the single-point probe move under the probe-move base and defines its factory from
 * move and operation.
 */
#include "motion/CamBuilder_ProbeInspectPointMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeInspectPointMoveBuilder);
MERROW_FACTORY(ProbeInspectPointMoveBuilder, (PARAM * move, PARAM * operation), (move, operation));
MERROW_CLASS_SCHEMA(ProbeInspectPointMoveBuilder, "VORN::CamBuilder::ProbeMoveBuilder");

} // namespace VORN::CamBuilder
