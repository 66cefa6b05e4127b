/*
 * Registers the class record and schema of DrillToolBuilder, with MillingToolBuilder as the named
 * base.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillToolBuilder);
MERROW_CLASS_SCHEMA(DrillToolBuilder, "VORN::CamBuilder::MillingToolBuilder");

} // namespace VORN::CamBuilder
