/*
 * Registers DrillReamerToolBuilder: class record, factory from a PARAM, and schema with
 * DrillToolBuilder as parent.
 */
#include "groups_tools/CamBuilder_DrillReamerToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillReamerToolBuilder);
MERROW_FACTORY(DrillReamerToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillReamerToolBuilder, "VORN::CamBuilder::DrillToolBuilder");

} // namespace VORN::CamBuilder
