#include "contouring/CamBuilder_DPMItpStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DPMItpStepoverBuilder);
MERROW_FACTORY(DPMItpStepoverBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DPMItpStepoverBuilder, "VORN::CamBuilder::MillingStepoverBuilder");

} // namespace VORN::CamBuilder
