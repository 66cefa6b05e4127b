/*
 * Hands out a stepover builder that it refers to but does not create: creation stores the
 * reference, binds the PARAM, and the getter returns the stored object.
 */
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

void BndStepoverCiBuilder::InitCreate(PARAM* param, MillingStepoverBuilder* stepover)
{
    // Both checks come first, so a null argument raises before any reference is set.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BndStepoverCiBuilder class received no PARAM object.");
    if (!stepover)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BndStepoverCiBuilder class received no StepoverBuilder object.");
    OM::SetReferencedObject(this, m_stepoverBuilderAttId, stepover);
    CamCiBaseBuilder::InitCreate(param);
}

char* BndStepoverCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.BndStepoverCiBuilder"); }

MillingStepoverBuilder* BndStepoverCiBuilder::GetStepoverBuilder() const { return m_stepoverBuilder.get(); }

} // namespace VORN::CamBuilder
