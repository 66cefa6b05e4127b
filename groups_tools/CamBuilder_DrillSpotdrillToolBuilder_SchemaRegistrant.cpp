/*
 * Registers DrillSpotdrillToolBuilder: class record, factory from a PARAM, and schema with
 * DrillToolBuilder as parent.
 */
#include "groups_tools/CamBuilder_DrillSpotdrillToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillSpotdrillToolBuilder);
MERROW_FACTORY(DrillSpotdrillToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillSpotdrillToolBuilder, "VORN::CamBuilder::DrillToolBuilder");

} // namespace VORN::CamBuilder
