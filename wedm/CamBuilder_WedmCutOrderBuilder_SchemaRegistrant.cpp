/*
 * Registers WedmCutOrderBuilder under JAX_BASE_BUILDER, with a factory taking the PARAM and the
 * item.
 */
#include "wedm/CamBuilder_WedmCutOrderBuilder.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmCutOrderBuilder);
MERROW_FACTORY(WedmCutOrderBuilder, (PARAM * param, int item), (param, item));
MERROW_CLASS_SCHEMA(WedmCutOrderBuilder, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
