#include "turning/CamBuilder_ThreadTurningStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ThreadTurningStepoverBuilder);
MERROW_FACTORY(ThreadTurningStepoverBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ThreadTurningStepoverBuilder, "VORN::CamBuilder::StepoverBuilder");

} // namespace VORN::CamBuilder
