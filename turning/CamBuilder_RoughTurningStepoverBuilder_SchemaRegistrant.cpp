#include "turning/CamBuilder_RoughTurningStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(RoughTurningStepoverBuilder);
MERROW_FACTORY(RoughTurningStepoverBuilder, (PARAM * param, int cutStrategy), (param, cutStrategy));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(RoughTurningStepoverBuilder, "VORN::CamBuilder::StepoverBuilder");
#endif

} // namespace VORN::CamBuilder
