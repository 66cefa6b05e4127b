/*
 * Registers SimDebugBuilder with a no-argument factory and a schema naming VORN::JAX_BUILDER.
 */
#include "toolpath/CamBuilder_SimDebugBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SimDebugBuilder);
MERROW_FACTORY(SimDebugBuilder, (), ());
MERROW_CLASS_SCHEMA(SimDebugBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
