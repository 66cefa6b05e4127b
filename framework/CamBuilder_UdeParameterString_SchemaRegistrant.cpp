#include "framework/CamBuilder_UdeParameterString.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeParameterString);
MERROW_ROWS(UdeParameterString, MERROW_ROW(stringValue));
MERROW_FACTORY(UdeParameterString, (Ude * owner, const char* name, const UString& label, bool optional, bool active, const UString& value),
               (owner, name, label, optional, active, value));

UdeParameterString* UdeParameterStringFactory::CreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                                 const UString& value)
{
    return merrow::glue::Build<UdeParameterString>(
        [&](UdeParameterString* object) { object->InitCreateFromParam(param, name, label, optional, active, value); });
}

MERROW_CLASS_SCHEMA(UdeParameterString, "VORN::CamBuilder::UdeParameter");

} // namespace VORN::CamBuilder
