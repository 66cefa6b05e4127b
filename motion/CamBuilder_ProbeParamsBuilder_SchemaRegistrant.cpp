/*
 * Sets up the class record, one-argument factory and schema of ProbeParamsBuilder, naming
 * CamBaseBuilder as its parent; the group headers supply the types its owned references point to.
 */
#include "corvane/param.hpp"
#include "motion/CamBuilder_ProbeControlParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeStockParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeToleranceParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeParamsBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeParamsBuilder);
MERROW_FACTORY(ProbeParamsBuilder, (PARAM * operation), (operation));
MERROW_CLASS_SCHEMA(ProbeParamsBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
