/*
 * Registers the stylus calibration builder with the object model: its class record, a factory
 * taking a move and an operation, and its schema under ProbeMoveBuilder.
 */
#include "motion/CamBuilder_ProbeCalibrateStylusMoveBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeCalibrateStylusMoveBuilder);
MERROW_FACTORY(ProbeCalibrateStylusMoveBuilder, (PARAM * move, PARAM * operation), (move, operation));
MERROW_CLASS_SCHEMA(ProbeCalibrateStylusMoveBuilder, "VORN::CamBuilder::ProbeMoveBuilder");

} // namespace VORN::CamBuilder
