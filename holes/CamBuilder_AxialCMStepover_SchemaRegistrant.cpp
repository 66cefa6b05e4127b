#include "holes/CamBuilder_AxialCMStepover.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(AxialCMStepover);
MERROW_FACTORY(AxialCMStepover, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(AxialCMStepover, "VORN::CamBuilder::CylinderMillingStepover");

} // namespace VORN::CamBuilder
