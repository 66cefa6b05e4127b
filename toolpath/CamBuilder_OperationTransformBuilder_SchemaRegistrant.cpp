/*
 * Registers the builder with the framework: its class record, its factory, and its schema under
 * the parent VORN::JAX_BUILDER.
 */
#include "ferlow/select.hpp"
#include "toolpath/CamBuilder_OperationTransformBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(OperationTransformBuilder);
MERROW_FACTORY(OperationTransformBuilder, (PARAM * *objects, int count), (objects, count));
MERROW_CLASS_SCHEMA(OperationTransformBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
