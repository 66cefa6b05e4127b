/*
 * Binds a tool-axis page to its PARAM and to the fixed tool axis it is created with. The axis is
 * held by reference, and GetToolAxisFixed returns whatever that reference currently yields.
 */
#include "contouring/CamBuilder_PmopToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"

namespace VORN::CamBuilder {

void PmopToolAxisCiBuilder::InitCreate(PARAM* param, ToolAxisFixed* toolAxisFixed)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "PmopToolAxisCiBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    OM::SetReferencedObject(this, m_toolAxisFixedAttId, toolAxisFixed);
}

char* PmopToolAxisCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.PmopToolAxisCiBuilder"); }

ToolAxisFixed* PmopToolAxisCiBuilder::GetToolAxisFixed() const { return m_toolAxisFixed.get(); }

} // namespace VORN::CamBuilder
