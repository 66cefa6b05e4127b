#include "holes/CamBuilder_CenterlineDrillVariableIncrementBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CenterlineDrillVariableIncrementBuilder);
MERROW_FACTORY(CenterlineDrillVariableIncrementBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CenterlineDrillVariableIncrementBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
