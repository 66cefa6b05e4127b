/*
 * Registers CollisionPairBuilder under JAX_BUILDER, with a factory that takes no arguments.
 */
#include "toolpath/CamBuilder_CollisionPairBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CollisionPairBuilder);
MERROW_FACTORY(CollisionPairBuilder, (), ());
MERROW_CLASS_SCHEMA(CollisionPairBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
