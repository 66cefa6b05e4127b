/*
 * Keeps an inferred and a user value side by side, each with a flag for its presence, and a
 * further flag that picks which one GetValue answers with. The setters differ in how many of these
 * five stored fields they touch. Switching between the two sources leaves the other value in
 * place.
 */
#include "framework/CamBuilder_InferredDouble.hpp"
#include "corvane/param.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

char* InferredDouble::ask_journal_class_name() { return SM_string_copy("CAM.InferredDouble"); }

void InferredDouble::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "InferredDouble class received no PARAM object.");
    init_object(PART_ask_part_of_object_p(param));
}

void InferredDouble::InitCreate(PARAM* param, bool isInferred, bool hasInferredValue, double inferredValue,
                                bool hasUserDefinedValue, double userDefinedValue)
{
    InitCreate(param);
    SetAllData(isInferred, hasInferredValue, inferredValue, hasUserDefinedValue, userDefinedValue);
}

double InferredDouble::GetValue()
{
    if (m_isInferred)
        return m_hasInferredValue ? m_inferredValue : 0.0;
    return m_hasUserDefinedValue ? m_userDefinedValue : 0.0;
}

void InferredDouble::SetValue(double value)
{
    SetUserDefinedValue(value);
    SetInferredFlag(false);
}

void InferredDouble::SetInferred(bool inferred)
{
    // Switching to inferred marks the inferred value present without changing it, so GetValue then
    // answers with whatever was last stored there.
    if (inferred)
        SetHasInferredValue(true);
    else if (!m_hasUserDefinedValue)
        SetUserDefinedValue(GetValue()); // the shown value stays
    SetInferredFlag(inferred);
}

void InferredDouble::SetInferredValue(double value)
{
    SetHasInferredValue(true);
    SetPureInferredValue(value);
}

void InferredDouble::SetUserDefinedValue(double value)
{
    SetHasUserDefinedValue(true);
    SetPureUserDefinedValue(value);
}

void InferredDouble::SetData(bool inferred, double inferredValue, double userDefinedValue)
{
    // Stores one value and leaves the other with its presence flag: (true, 2.5, 9) stores 2.5 and
    // ignores the 9.
    SetInferredFlag(inferred);
    if (inferred)
        SetInferredValue(inferredValue);
    else
        SetUserDefinedValue(userDefinedValue);
}

void InferredDouble::SetAllData(bool isInferred, bool hasInferredValue, double inferredValue,
                                bool hasUserDefinedValue, double userDefinedValue)
{
    SetInferredFlag(isInferred);
    SetHasInferredValue(hasInferredValue);
    SetPureInferredValue(inferredValue);
    SetHasUserDefinedValue(hasUserDefinedValue);
    SetPureUserDefinedValue(userDefinedValue);
}

} // namespace VORN::CamBuilder
