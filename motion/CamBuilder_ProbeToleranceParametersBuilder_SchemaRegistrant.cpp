/*
 * Registers the tolerance-parameters builder under CamBaseBuilder; target and operation go through
 * the factory in the order InitCreate takes them.
 */
#include "corvane/param.hpp"
#include "motion/CamBuilder_ProbeToleranceParametersBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeToleranceParametersBuilder);
MERROW_FACTORY(ProbeToleranceParametersBuilder, (PARAM * target, PARAM* operation), (target, operation));
MERROW_CLASS_SCHEMA(ProbeToleranceParametersBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
