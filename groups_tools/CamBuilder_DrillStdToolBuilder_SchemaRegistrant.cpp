/*
 * Registers DrillStdToolBuilder: class record, factory from a PARAM, and schema with
 * DrillToolBuilder as parent.
 */
#include "groups_tools/CamBuilder_DrillStdToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillStdToolBuilder);
MERROW_FACTORY(DrillStdToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillStdToolBuilder, "VORN::CamBuilder::DrillToolBuilder");

} // namespace VORN::CamBuilder
