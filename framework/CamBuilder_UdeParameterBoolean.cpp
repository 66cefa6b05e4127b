/*
 * Both variants hand InitTyped a lambda that stores the bool, so the value is set after the object
 * is bound and before name, label and flags.
 */
#include "framework/CamBuilder_UdeParameterBoolean.hpp"

namespace VORN::CamBuilder {

void UdeParameterBoolean::InitCreate(Ude* owner, const char* name, const UString& label, bool optional, bool active, bool value)
{
    InitTyped(owner, [&] { SetBooleanValue(value); }, name, label, optional, active);
}

void UdeParameterBoolean::InitCreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                             bool value)
{
    InitTyped(param, [&] { SetBooleanValue(value); }, name, label, optional, active);
}

} // namespace VORN::CamBuilder
