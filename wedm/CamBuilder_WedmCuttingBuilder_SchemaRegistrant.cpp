/*
 * Registers WedmCuttingBuilder under ParamBuilder, with a factory that takes the PARAM.
 */
#include "wedm/CamBuilder_WedmCuttingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmCuttingBuilder);
MERROW_FACTORY(WedmCuttingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmCuttingBuilder, "VORN::CamBuilder::ParamBuilder");

} // namespace VORN::CamBuilder
