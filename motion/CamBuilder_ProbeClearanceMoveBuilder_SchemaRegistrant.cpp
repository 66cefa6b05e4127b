/*
 * Registers the probe clearance builder with the object model: class record, factory and schema,
 * with MoveBuilder as its parent.
 */
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "motion/CamBuilder_ProbeClearanceMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeClearanceMoveBuilder);
MERROW_FACTORY(ProbeClearanceMoveBuilder, (PARAM * move, PARAM * operation), (move, operation));
MERROW_CLASS_SCHEMA(ProbeClearanceMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
