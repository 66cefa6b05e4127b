/*
 * Registers DrillBurnishingToolBuilder: its class record, a factory that takes a PARAM, and a
 * schema naming DrillToolBuilder.
 */
#include "groups_tools/CamBuilder_DrillBurnishingToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillBurnishingToolBuilder);
MERROW_FACTORY(DrillBurnishingToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillBurnishingToolBuilder, "VORN::CamBuilder::DrillToolBuilder");

} // namespace VORN::CamBuilder
