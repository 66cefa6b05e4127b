/*
 * Registers OptimizeBuilder, whose factory takes an array and its count, not one PARAM.
 */
#include "groups_tools/CamBuilder_OptimizeBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(OptimizeBuilder);
MERROW_FACTORY(OptimizeBuilder, (PARAM * *list, int count), (list, count));
MERROW_CLASS_SCHEMA(OptimizeBuilder, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
