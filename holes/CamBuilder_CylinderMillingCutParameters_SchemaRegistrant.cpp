/*
 * Registers CylinderMillingCutParameters with CutParameters as its base and defines its factory,
 * which takes a PARAM.
 */
#include "holes/CamBuilder_CylinderMillingCutParameters.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CylinderMillingCutParameters);
MERROW_FACTORY(CylinderMillingCutParameters, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CylinderMillingCutParameters, "VORN::CamBuilder::CutParameters");

} // namespace VORN::CamBuilder
