/*
 * Supplies, through macros, the class record, factory and schema that tie the component builder to
 * its base, JAX_BUILDER.
 */
#include "kelmora/list.hpp"
#include "toolpath/CamBuilder_SimKimComponentBuilder.hpp"
#include "vetrix/kim.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SimKimComponentBuilder);
MERROW_FACTORY(SimKimComponentBuilder, (SV_KIM_component * parent, SV_KIM_component * component), (parent, component));
MERROW_CLASS_SCHEMA(SimKimComponentBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
