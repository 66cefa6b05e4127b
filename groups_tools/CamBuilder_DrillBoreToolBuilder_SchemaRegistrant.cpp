/*
 * Registers DrillBoreToolBuilder under DrillToolBuilder, with a factory that takes the tool's
 * PARAM.
 */
#include "groups_tools/CamBuilder_DrillBoreToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillBoreToolBuilder);
MERROW_FACTORY(DrillBoreToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillBoreToolBuilder, "VORN::CamBuilder::DrillToolBuilder");

} // namespace VORN::CamBuilder
