/*
 * Registers DrillCenterBellToolBuilder under DrillToolBuilder; InheritableDoubleBuilder, the type
 * of its two owned bell builders, is only forward-declared in the class header.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_DrillCenterBellToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillCenterBellToolBuilder);
MERROW_FACTORY(DrillCenterBellToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillCenterBellToolBuilder, "VORN::CamBuilder::DrillToolBuilder");

} // namespace VORN::CamBuilder
