/*
 * Starts a tag parameter from an event or a PARAM; the lambda stores the tag once InitTyped has
 * bound the object, ahead of the common fields.
 */
#include "framework/CamBuilder_UdeParameterTag.hpp"

namespace VORN::CamBuilder {

void UdeParameterTag::InitCreate(Ude* owner, const char* name, const UString& label, bool optional, bool active, tag_t value)
{
    InitTyped(owner, [&] { SetTagValue(value); }, name, label, optional, active);
}

void UdeParameterTag::InitCreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                             tag_t value)
{
    InitTyped(param, [&] { SetTagValue(value); }, name, label, optional, active);
}

} // namespace VORN::CamBuilder
