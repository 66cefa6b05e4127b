#include "holes/CamBuilder_RadialCMStepover.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(RadialCMStepover);
MERROW_FACTORY(RadialCMStepover, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(RadialCMStepover, "VORN::CamBuilder::CylinderMillingStepover");

} // namespace VORN::CamBuilder
