/*
 * Registers SimKimAxisBuilder with a schema naming VORN::JAX_BUILDER and a factory taking the same
 * four arguments as InitCreate.
 */
#include "toolpath/CamBuilder_SimKimAxisBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SimKimAxisBuilder);
MERROW_FACTORY(SimKimAxisBuilder,
               (SV_KIM * model, SV_KIM_component * parent, SV_KIM_junction * junction, SV_KIM_degof * axis),
               (model, parent, junction, axis));
MERROW_CLASS_SCHEMA(SimKimAxisBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
