/*
 * Sets up the class record, one-argument factory and schema of ProbeMoveBuilder, naming
 * MoveBuilder as its parent; the group headers supply the types its owned references point to.
 */
#include "corvane/param.hpp"
#include "motion/CamBuilder_ProbeControlParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeStockParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeToleranceParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeMoveBuilder);
MERROW_FACTORY(ProbeMoveBuilder, (PARAM * move), (move));
MERROW_CLASS_SCHEMA(ProbeMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
