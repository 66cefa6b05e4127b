/*
 * Starts an integer parameter from an event or a PARAM; the lambda is the value step that
 * InitTyped runs between binding and storing the common fields.
 */
#include "framework/CamBuilder_UdeParameterInteger.hpp"

namespace VORN::CamBuilder {

void UdeParameterInteger::InitCreate(Ude* owner, const char* name, const UString& label, bool optional, bool active, int value)
{
    InitTyped(owner, [&] { SetIntegerValue(value); }, name, label, optional, active);
}

void UdeParameterInteger::InitCreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                             int value)
{
    InitTyped(param, [&] { SetIntegerValue(value); }, name, label, optional, active);
}

} // namespace VORN::CamBuilder
