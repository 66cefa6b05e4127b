/*
 * Registers the probe control parameters builder with the object model: class record, factory and
 * schema, with CamBaseBuilder as its parent.
 */
#include "corvane/param.hpp"
#include "motion/CamBuilder_ProbeControlParametersBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeControlParametersBuilder);
MERROW_FACTORY(ProbeControlParametersBuilder, (PARAM * target, PARAM* operation), (target, operation));
MERROW_CLASS_SCHEMA(ProbeControlParametersBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
