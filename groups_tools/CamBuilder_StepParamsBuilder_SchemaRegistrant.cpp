#include "groups_tools/CamBuilder_StepParamsBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(StepParamsBuilder);
MERROW_FACTORY(StepParamsBuilder, (PARAM * param, void* parent), (param, parent));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(StepParamsBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
