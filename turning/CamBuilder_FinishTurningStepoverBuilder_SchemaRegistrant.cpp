#include "turning/CamBuilder_FinishTurningStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FinishTurningStepoverBuilder);
MERROW_FACTORY(FinishTurningStepoverBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(FinishTurningStepoverBuilder, "VORN::CamBuilder::StepoverBuilder");
#endif

} // namespace VORN::CamBuilder
