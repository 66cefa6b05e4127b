#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillingStepoverBuilder);
MERROW_FACTORY(MillingStepoverBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(MillingStepoverBuilder, "VORN::CamBuilder::StepoverBuilder");
#endif

} // namespace VORN::CamBuilder
