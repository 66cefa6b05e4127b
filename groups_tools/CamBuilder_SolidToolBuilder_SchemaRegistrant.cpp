/*
 * Registers SolidToolBuilder with the object manager, under the class ToolBuilder.
 */
#include "groups_tools/CamBuilder_SolidToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SolidToolBuilder);
MERROW_CLASS_SCHEMA(SolidToolBuilder, "VORN::CamBuilder::ToolBuilder");

} // namespace VORN::CamBuilder
