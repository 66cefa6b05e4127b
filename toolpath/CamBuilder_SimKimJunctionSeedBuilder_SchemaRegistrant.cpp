/*
 * Supplies, through macros, the class record, factory and schema of the junction builder, based on
 * JAX_BUILDER.
 */
#include "toolpath/CamBuilder_SimKimJunctionSeedBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SimKimJunctionSeedBuilder);
MERROW_FACTORY(SimKimJunctionSeedBuilder, (SV_KIM_component * parent, SV_KIM_junction * junction), (parent, junction));
MERROW_CLASS_SCHEMA(SimKimJunctionSeedBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
