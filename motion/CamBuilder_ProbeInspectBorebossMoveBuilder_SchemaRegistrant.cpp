/*
 * Registers the bore and boss probe move under the probe-move base, with a factory that takes a
 * move and an operation.
 */
#include "motion/CamBuilder_ProbeInspectBorebossMoveBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeInspectBorebossMoveBuilder);
MERROW_FACTORY(ProbeInspectBorebossMoveBuilder, (PARAM * move, PARAM * operation), (move, operation));
MERROW_CLASS_SCHEMA(ProbeInspectBorebossMoveBuilder, "VORN::CamBuilder::ProbeMoveBuilder");

} // namespace VORN::CamBuilder
