#include "holes/CamBuilder_CylinderMillingStepover.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CylinderMillingStepover);
MERROW_FACTORY(CylinderMillingStepover, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(CylinderMillingStepover, "VORN::CamBuilder::StepoverBuilder");
#endif

} // namespace VORN::CamBuilder
