#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillingStepoverBuilder);
MERROW_FACTORY(MillingStepoverBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillingStepoverBuilder, "VORN::CamBuilder::StepoverBuilder");

} // namespace VORN::CamBuilder
