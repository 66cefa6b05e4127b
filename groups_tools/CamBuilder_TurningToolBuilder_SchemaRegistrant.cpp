/*
 * Registers the class record and the schema of TurningToolBuilder, with ToolBuilder named as its
 * base class.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_TrackingBuilder.hpp"
#include "groups_tools/CamBuilder_TurningToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurningToolBuilder);
MERROW_CLASS_SCHEMA(TurningToolBuilder, "VORN::CamBuilder::ToolBuilder");

} // namespace VORN::CamBuilder
