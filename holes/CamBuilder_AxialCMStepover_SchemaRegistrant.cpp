#include "holes/CamBuilder_AxialCMStepover.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(AxialCMStepover);
MERROW_FACTORY(AxialCMStepover, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(AxialCMStepover, "VORN::CamBuilder::CylinderMillingStepover");
#endif

} // namespace VORN::CamBuilder
