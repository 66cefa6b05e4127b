#include "contouring/CamBuilder_DmSurfStepoverCiBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmSurfStepoverCiBuilder);
MERROW_FACTORY(DmSurfStepoverCiBuilder, (PARAM * param, MillingStepoverBuilder* stepover), (param, stepover));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(DmSurfStepoverCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
