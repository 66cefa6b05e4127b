#include "groups_tools/CamBuilder_StepParamsBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(StepParamsBuilder);
MERROW_FACTORY(StepParamsBuilder, (PARAM * param, void* parent), (param, parent));
MERROW_CLASS_SCHEMA(StepParamsBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
