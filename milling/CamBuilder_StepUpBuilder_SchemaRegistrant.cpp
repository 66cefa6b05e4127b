#include "milling/CamBuilder_StepUpBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(StepUpBuilder);
MERROW_FACTORY(StepUpBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(StepUpBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
