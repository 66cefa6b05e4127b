/*
 * Registers ToolBuilder with NCGroupBuilder as its parent class, and defines the base
 * ToolValidation as abstract, for tool kinds to override.
 */
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"
#include "groups_tools/CamBuilder_ToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolBuilder);
MERROW_CLASS_SCHEMA(ToolBuilder, "VORN::CamBuilder::NCGroupBuilder");

int ToolBuilder::ToolValidation() { MERROW_ABSTRACT(ToolBuilder, ToolValidation, GetClassId()); }

} // namespace VORN::CamBuilder
