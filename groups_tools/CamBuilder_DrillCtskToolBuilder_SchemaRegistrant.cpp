/*
 * Registers DrillCtskToolBuilder: class record, factory from a PARAM, and schema with
 * DrillToolBuilder as parent.
 */
#include "groups_tools/CamBuilder_DrillCtskToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillCtskToolBuilder);
MERROW_FACTORY(DrillCtskToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillCtskToolBuilder, "VORN::CamBuilder::DrillToolBuilder");

} // namespace VORN::CamBuilder
