#include "holes/CamBuilder_CylinderMillingStepover.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CylinderMillingStepover);
MERROW_FACTORY(CylinderMillingStepover, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CylinderMillingStepover, "VORN::CamBuilder::StepoverBuilder");

} // namespace VORN::CamBuilder
