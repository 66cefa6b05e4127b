/*
 * Registers the common base of the typed parameters; it has no factory.
 */
#include "framework/CamBuilder_UdeParameter.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeParameter);
MERROW_CLASS_SCHEMA(UdeParameter, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
