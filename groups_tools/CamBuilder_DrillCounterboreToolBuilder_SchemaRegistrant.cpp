/*
 * Registers DrillCounterboreToolBuilder: class record, factory from a PARAM, and schema with
 * DrillToolBuilder as parent.
 */
#include "groups_tools/CamBuilder_DrillCounterboreToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillCounterboreToolBuilder);
MERROW_FACTORY(DrillCounterboreToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillCounterboreToolBuilder, "VORN::CamBuilder::DrillToolBuilder");

} // namespace VORN::CamBuilder
