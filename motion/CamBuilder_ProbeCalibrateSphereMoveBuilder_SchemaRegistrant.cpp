/*
 * Registers ProbeCalibrateSphereMoveBuilder under ProbeMoveBuilder and defines its factory; a null
 * move makes a new one from the operation.
 */
#include "motion/CamBuilder_ProbeCalibrateSphereMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeCalibrateSphereMoveBuilder);
MERROW_FACTORY(ProbeCalibrateSphereMoveBuilder, (PARAM * move, PARAM * operation), (move, operation));
MERROW_CLASS_SCHEMA(ProbeCalibrateSphereMoveBuilder, "VORN::CamBuilder::ProbeMoveBuilder");

} // namespace VORN::CamBuilder
