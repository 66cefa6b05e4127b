#include "contouring/CamBuilder_DmSurfStepoverCiBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmSurfStepoverCiBuilder);
MERROW_FACTORY(DmSurfStepoverCiBuilder, (PARAM * param, MillingStepoverBuilder* stepover), (param, stepover));
MERROW_CLASS_SCHEMA(DmSurfStepoverCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
