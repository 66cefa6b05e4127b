#include "contouring/CamBuilder_ToolAxisVariable.hpp"

namespace VORN::CamBuilder {

JA_TOOL_AXIS_VARIABLE_types ToolAxisVariable::GetToolAxisType()
{
    return static_cast<JA_TOOL_AXIS_VARIABLE_types>(GetTlaxisType());
}

void ToolAxisVariable::SetToolAxisType(JA_TOOL_AXIS_VARIABLE_types type) { SetTlaxisType(type); }

} // namespace VORN::CamBuilder
