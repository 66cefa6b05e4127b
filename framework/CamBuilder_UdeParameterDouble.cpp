/*
 * The two ways to start a double parameter: both leave the order to InitTyped, which binds, runs
 * the lambda that stores the value, then fills the common fields.
 */
#include "framework/CamBuilder_UdeParameterDouble.hpp"

namespace VORN::CamBuilder {

void UdeParameterDouble::InitCreate(Ude* owner, const char* name, const UString& label, bool optional, bool active, double value)
{
    InitTyped(owner, [&] { SetDoubleValue(value); }, name, label, optional, active);
}

void UdeParameterDouble::InitCreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                             double value)
{
    InitTyped(param, [&] { SetDoubleValue(value); }, name, label, optional, active);
}

} // namespace VORN::CamBuilder
