#pragma once
#include "contouring/CamBuilder_ToolAxisBase.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int ToolAxisVariableClassId;

// The types of the variable tool axis, 0 to 24.
enum JA_TOOL_AXIS_VARIABLE_types : int {};

// The variable tool axis of a surface-contouring operation; so far its type, as the tool-axis page asks it.
class MERROW_API ToolAxisVariable : public ToolAxisBase {
    MERROW_OM_CLASS(ToolAxisVariable);

public:
    virtual JA_TOOL_AXIS_VARIABLE_types GetToolAxisType();
    virtual void SetToolAxisType(JA_TOOL_AXIS_VARIABLE_types type);

protected:
    ToolAxisVariable(int a, void* b) : ToolAxisBase(a, b) {}
};

} // namespace VORN::CamBuilder
