/*
 * Registers CustomizeFromBuilder: its class record, its factory from a parameter array with count,
 * and its base schema.
 */
#include "feature/CamBuilder_CustomizeFromBuilder.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CustomizeFromBuilder);
MERROW_FACTORY(CustomizeFromBuilder, (PARAM * *params, int count), (params, count));
MERROW_CLASS_SCHEMA(CustomizeFromBuilder, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
