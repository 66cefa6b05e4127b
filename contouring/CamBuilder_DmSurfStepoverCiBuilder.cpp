/*
 * Ties a page item to an operation's PARAM and to an existing stepover builder, which it keeps as
 * a reference and hands back through GetStepoverBuilder.
 */
#include "contouring/CamBuilder_DmSurfStepoverCiBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

void DmSurfStepoverCiBuilder::InitCreate(PARAM* param, MillingStepoverBuilder* stepover)
{
    // Both arguments are checked before anything is stored, so a null one raises 3775002 with
    // nothing bound yet.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DmSurfStepoverCiBuilder class received no PARAM object.");
    if (!stepover)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DmSurfStepoverCiBuilder class received no StepoverBuilder object.");
    OM::SetReferencedObject(this, m_stepoverBuilderAttId, stepover);
    CamCiBaseBuilder::InitCreate(param);
}

char* DmSurfStepoverCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DmSurfStepoverCiBuilder"); }

MillingStepoverBuilder* DmSurfStepoverCiBuilder::GetStepoverBuilder() const { return m_stepoverBuilder.get(); }

} // namespace VORN::CamBuilder
