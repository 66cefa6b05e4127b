#include "turning/CamBuilder_RoughTurningStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(RoughTurningStepoverBuilder);
MERROW_FACTORY(RoughTurningStepoverBuilder, (PARAM * param, int cutStrategy), (param, cutStrategy));
MERROW_CLASS_SCHEMA(RoughTurningStepoverBuilder, "VORN::CamBuilder::StepoverBuilder");

} // namespace VORN::CamBuilder
