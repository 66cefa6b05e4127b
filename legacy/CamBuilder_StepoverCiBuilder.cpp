/*
 * Holds a stepover type with one value for each type that carries one, and hands out the value of
 * the current type; nothing is read from the PARAM's stepover items.
 */
#include "legacy/CamBuilder_StepoverCiBuilder.hpp"

namespace VORN::CamBuilder {

void StepoverCiBuilder::InitCreate(PARAM* param)
{
    CamCiBaseBuilder::InitCreate(param);
    SetStepoverType(0);
    SetStepoverDist(0);
    SetStepoverScallop(0);
    SetStepoverPercent(0);
    SetStepoverDegree(0);
}

void StepoverCiBuilder::UpdateData() { StepoverCiBuilder::InitCreate(GetParamObject()); }

bool StepoverCiBuilder::GetStepoverValue(double* value)
{
    if (!value)
        return false;
    // Type 4 with a percent of 50 gives 50 and true; types 0, 3, 5 and 7 give false.
    switch (m_stepoverType) {
    case 1:
        *value = m_stepoverDist;
        return true;
    case 2:
        *value = m_stepoverScallop;
        return true;
    case 4:
        *value = m_stepoverPercent;
        return true;
    case 6:
        *value = m_stepoverDegree;
        return true;
    default:
        return false;
    }
}

char* StepoverCiBuilder::ask_journal_class_name() { return OM::TaggedObject::ask_journal_class_name(); }

} // namespace VORN::CamBuilder
