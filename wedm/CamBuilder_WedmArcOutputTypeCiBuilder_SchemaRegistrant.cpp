/*
 * Ties WedmArcOutputTypeCiBuilder to a factory taking one PARAM and names CamCiBaseBuilder as its
 * schema parent.
 */
#include "wedm/CamBuilder_WedmArcOutputTypeCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmArcOutputTypeCiBuilder);
MERROW_FACTORY(WedmArcOutputTypeCiBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmArcOutputTypeCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
