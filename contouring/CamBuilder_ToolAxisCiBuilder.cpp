/*
 * Passes one tool-axis type number to one of two referenced builders, fixed or variable, and
 * decides which from the operation's subtype at the time of each call. InitCreate stores both
 * references; from then on the class keeps no type of its own, so a value set here is read back
 * from the axis builder that took it.
 */
#include "contouring/CamBuilder_ToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "contouring/CamBuilder_ToolAxisVariable.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTacFixedAxisContour = 210;
}

void ToolAxisCiBuilder::InitCreate(PARAM* param, ToolAxisFixed* toolAxisFixed, ToolAxisVariable* toolAxisVariable)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ToolAxisCiBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    OM::SetReferencedObject(this, m_toolAxisFixedAttId, toolAxisFixed);
    OM::SetReferencedObject(this, m_toolAxisVariableAttId, toolAxisVariable);
}

char* ToolAxisCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ToolAxisCiBuilder"); }

bool ToolAxisCiBuilder::IsFixedAxisContour()
{
    // A null or non-OPR parameter object makes the cast null, so the answer is false and both type
    // methods turn to the variable axis.
    const auto* operation = dynamic_cast<const OPR*>(GetParamObject());
    return operation && operation->ask_subtype() == kTacFixedAxisContour;
}

int ToolAxisCiBuilder::GetToolAxisType()
{
    if (IsFixedAxisContour()) {
        ToolAxisFixed* fixed = GetToolAxisFixed();
        return fixed ? fixed->GetToolAxisType() : 0;
    }
    ToolAxisVariable* variable = GetToolAxisVariable();
    return variable ? variable->GetToolAxisType() : 0;
}

void ToolAxisCiBuilder::SetToolAxisType(int type)
{
    if (IsFixedAxisContour()) {
        // The number is cast unchecked; the fixed builder's own setter turns anything outside 1 to
        // 4 into 0, so 7 is kept as 0.
        if (ToolAxisFixed* fixed = GetToolAxisFixed())
            fixed->SetToolAxisType(static_cast<JA_TOOL_AXIS_FIXED_types>(type));
    } else if (ToolAxisVariable* variable = GetToolAxisVariable()) {
        variable->SetToolAxisType(static_cast<JA_TOOL_AXIS_VARIABLE_types>(type));
    }
}

ToolAxisFixed* ToolAxisCiBuilder::GetToolAxisFixed() const { return m_toolAxisFixed.get(); }
ToolAxisVariable* ToolAxisCiBuilder::GetToolAxisVariable() const { return m_toolAxisVariable.get(); }

} // namespace VORN::CamBuilder
