#include "framework/CamBuilder_UdeParameterBoolean.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeParameterBoolean);
MERROW_ROWS(UdeParameterBoolean, MERROW_ROW(booleanValue));
MERROW_FACTORY(UdeParameterBoolean, (Ude * owner, const char* name, const UString& label, bool optional, bool active, bool value),
               (owner, name, label, optional, active, value));

UdeParameterBoolean* UdeParameterBooleanFactory::CreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                                 bool value)
{
    return merrow::glue::Build<UdeParameterBoolean>(
        [&](UdeParameterBoolean* object) { object->InitCreateFromParam(param, name, label, optional, active, value); });
}

MERROW_CLASS_SCHEMA(UdeParameterBoolean, "VORN::CamBuilder::UdeParameter");

} // namespace VORN::CamBuilder
