/*
 * Starts a string parameter from an event or a PARAM; InitTyped binds the object, runs the lambda
 * that stores the text, and only then stores the common fields.
 */
#include "framework/CamBuilder_UdeParameterString.hpp"

namespace VORN::CamBuilder {

void UdeParameterString::InitCreate(Ude* owner, const char* name, const UString& label, bool optional, bool active, const UString& value)
{
    InitTyped(owner, [&] { SetStringValue(value); }, name, label, optional, active);
}

void UdeParameterString::InitCreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                             const UString& value)
{
    InitTyped(param, [&] { SetStringValue(value); }, name, label, optional, active);
}

} // namespace VORN::CamBuilder
