/*
 * Registers the stock-parameters builder as a child of CamBaseBuilder, with a factory that takes a
 * target and an operation.
 */
#include "corvane/param.hpp"
#include "motion/CamBuilder_ProbeStockParametersBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProbeStockParametersBuilder);
MERROW_FACTORY(ProbeStockParametersBuilder, (PARAM * target, PARAM* operation), (target, operation));
MERROW_CLASS_SCHEMA(ProbeStockParametersBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
