/*
 * Registers ProbeCalibrateLengthMoveBuilder under ProbeMoveBuilder and defines its factory; a null
 * move makes a new one from the operation.
 */
#include "motion/CamBuilder_ProbeCalibrateLengthMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeCalibrateLengthMoveBuilder);
MERROW_FACTORY(ProbeCalibrateLengthMoveBuilder, (PARAM * move, PARAM * operation), (move, operation));
MERROW_CLASS_SCHEMA(ProbeCalibrateLengthMoveBuilder, "VORN::CamBuilder::ProbeMoveBuilder");

} // namespace VORN::CamBuilder
