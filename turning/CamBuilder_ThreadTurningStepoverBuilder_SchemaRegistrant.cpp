#include "turning/CamBuilder_ThreadTurningStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ThreadTurningStepoverBuilder);
MERROW_FACTORY(ThreadTurningStepoverBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ThreadTurningStepoverBuilder, "VORN::CamBuilder::StepoverBuilder");
#endif

} // namespace VORN::CamBuilder
