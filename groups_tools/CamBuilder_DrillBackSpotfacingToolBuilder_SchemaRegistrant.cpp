/*
 * Registers DrillBackSpotfacingToolBuilder under DrillToolBuilder, with a factory that takes the
 * PARAM of the tool.
 */
#include "groups_tools/CamBuilder_DrillBackSpotfacingToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillBackSpotfacingToolBuilder);
MERROW_FACTORY(DrillBackSpotfacingToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillBackSpotfacingToolBuilder, "VORN::CamBuilder::DrillToolBuilder");

} // namespace VORN::CamBuilder
