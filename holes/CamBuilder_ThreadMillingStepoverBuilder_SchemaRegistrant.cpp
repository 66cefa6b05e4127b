#include "holes/CamBuilder_ThreadMillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ThreadMillingStepoverBuilder);
MERROW_FACTORY(ThreadMillingStepoverBuilder, (PARAM * param, int type), (param, type));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ThreadMillingStepoverBuilder, "VORN::CamBuilder::StepoverBuilder");
#endif

} // namespace VORN::CamBuilder
