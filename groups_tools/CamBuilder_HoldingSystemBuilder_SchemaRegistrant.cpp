/*
 * Registers HoldingSystemBuilder through a class record, a factory taking owner, position and
 * name, and a schema naming JAX_BASE_BUILDER.
 */
#include "groups_tools/CamBuilder_HoldingSystemBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(HoldingSystemBuilder);
MERROW_FACTORY(HoldingSystemBuilder, (OM::MethodicObject * owner, int position, const char* name),
               (owner, position, name));
MERROW_CLASS_SCHEMA(HoldingSystemBuilder, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
