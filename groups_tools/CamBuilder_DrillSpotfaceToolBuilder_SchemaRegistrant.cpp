/*
 * Registers DrillSpotfaceToolBuilder: class record, factory from a PARAM, and schema with
 * DrillToolBuilder as parent.
 */
#include "groups_tools/CamBuilder_DrillSpotfaceToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillSpotfaceToolBuilder);
MERROW_FACTORY(DrillSpotfaceToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillSpotfaceToolBuilder, "VORN::CamBuilder::DrillToolBuilder");

} // namespace VORN::CamBuilder
