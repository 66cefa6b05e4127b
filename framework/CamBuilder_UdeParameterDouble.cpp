#include "framework/CamBuilder_UdeParameterDouble.hpp"

namespace VORN::CamBuilder {

void UdeParameterDouble::InitCreate(Ude* owner, const char* name, const UString& label, bool optional, bool active, double value)
{
    BindTo(owner);
    SetDoubleValue(value);
    StoreFields(name, label, optional, active);
}

void UdeParameterDouble::InitCreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                             double value)
{
    BindTo(param);
    SetDoubleValue(value);
    StoreFields(name, label, optional, active);
}

} // namespace VORN::CamBuilder
