#include "holes/CamBuilder_ThreadMillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ThreadMillingStepoverBuilder);
MERROW_FACTORY(ThreadMillingStepoverBuilder, (PARAM * param, int type), (param, type));
MERROW_CLASS_SCHEMA(ThreadMillingStepoverBuilder, "VORN::CamBuilder::StepoverBuilder");

} // namespace VORN::CamBuilder
