#include "holes/CamBuilder_RadialCMStepover.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(RadialCMStepover);
MERROW_FACTORY(RadialCMStepover, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(RadialCMStepover, "VORN::CamBuilder::CylinderMillingStepover");
#endif

} // namespace VORN::CamBuilder
