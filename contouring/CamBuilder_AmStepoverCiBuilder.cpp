/*
 * Ties a page item to an existing stepover builder: initialisation checks both arguments, records
 * the reference, then runs the base set-up, and the getter later hands back that same object.
 */
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

void AmStepoverCiBuilder::InitCreate(PARAM* param, MillingStepoverBuilder* stepover)
{
    // Both checks precede the first store, so a null argument is reported before this builder
    // changes.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "AmStepoverCiBuilder class received no PARAM object.");
    if (!stepover)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "AmStepoverCiBuilder class received no StepoverBuilder object.");
    OM::SetReferencedObject(this, m_stepoverBuilderAttId, stepover);
    CamCiBaseBuilder::InitCreate(param);
}

char* AmStepoverCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.AmStepoverCiBuilder"); }

MillingStepoverBuilder* AmStepoverCiBuilder::GetStepoverBuilder() const { return m_stepoverBuilder.get(); }

} // namespace VORN::CamBuilder
