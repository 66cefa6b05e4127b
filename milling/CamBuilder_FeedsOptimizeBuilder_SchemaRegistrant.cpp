/*
 * Registers FeedsOptimizeBuilder with the object model: a class record, a factory taking one
 * PARAM, and a schema under VORN::JAX_BUILDER.
 */
#include "corvane/param.hpp"
#include "milling/CamBuilder_FeedsOptimizationData.hpp"
#include "milling/CamBuilder_FeedsOptimizeBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FeedsOptimizeBuilder);
MERROW_FACTORY(FeedsOptimizeBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FeedsOptimizeBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
