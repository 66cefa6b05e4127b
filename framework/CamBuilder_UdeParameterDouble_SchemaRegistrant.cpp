#include "framework/CamBuilder_UdeParameterDouble.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeParameterDouble);
MERROW_ROWS(UdeParameterDouble, MERROW_ROW(doubleValue));
MERROW_FACTORY(UdeParameterDouble, (Ude * owner, const char* name, const UString& label, bool optional, bool active, double value),
               (owner, name, label, optional, active, value));

UdeParameterDouble* UdeParameterDoubleFactory::CreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                                 double value)
{
    return merrow::glue::Build<UdeParameterDouble>(
        [&](UdeParameterDouble* object) { object->InitCreateFromParam(param, name, label, optional, active, value); });
}

MERROW_CLASS_SCHEMA(UdeParameterDouble, "VORN::CamBuilder::UdeParameter");

} // namespace VORN::CamBuilder
