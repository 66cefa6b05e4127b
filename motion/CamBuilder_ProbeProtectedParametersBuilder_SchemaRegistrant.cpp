/*
 * Registers the protected-parameters builder with the object model under CamBaseBuilder; its
 * factory passes the target and the operation, in that order.
 */
#include "corvane/param.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeProtectedParametersBuilder);
MERROW_FACTORY(ProbeProtectedParametersBuilder, (PARAM * target, PARAM* operation), (target, operation));
MERROW_CLASS_SCHEMA(ProbeProtectedParametersBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
