#include "contouring/CamBuilder_DPMItpStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DPMItpStepoverBuilder);
MERROW_FACTORY(DPMItpStepoverBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(DPMItpStepoverBuilder, "VORN::CamBuilder::MillingStepoverBuilder");
#endif

} // namespace VORN::CamBuilder
