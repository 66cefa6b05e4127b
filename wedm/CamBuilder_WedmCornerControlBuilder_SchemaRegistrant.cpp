/*
 * Registers WedmCornerControlBuilder, its PARAM-taking factory and its schema, which names
 * ParamBuilder.
 */
#include "wedm/CamBuilder_WedmCornerControlBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmCornerControlBuilder);
MERROW_FACTORY(WedmCornerControlBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmCornerControlBuilder, "VORN::CamBuilder::ParamBuilder");

} // namespace VORN::CamBuilder
