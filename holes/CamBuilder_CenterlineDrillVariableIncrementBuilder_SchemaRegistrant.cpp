#include "holes/CamBuilder_CenterlineDrillVariableIncrementBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CenterlineDrillVariableIncrementBuilder);
MERROW_FACTORY(CenterlineDrillVariableIncrementBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(CenterlineDrillVariableIncrementBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
