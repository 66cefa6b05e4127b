#include "turning/CamBuilder_FinishTurningStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FinishTurningStepoverBuilder);
MERROW_FACTORY(FinishTurningStepoverBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(FinishTurningStepoverBuilder, "VORN::CamBuilder::StepoverBuilder");

} // namespace VORN::CamBuilder
