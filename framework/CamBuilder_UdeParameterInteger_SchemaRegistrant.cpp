#include "framework/CamBuilder_UdeParameterInteger.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeParameterInteger);
MERROW_ROWS(UdeParameterInteger, MERROW_ROW(integerValue));
MERROW_FACTORY(UdeParameterInteger, (Ude * owner, const char* name, const UString& label, bool optional, bool active, int value),
               (owner, name, label, optional, active, value));

UdeParameterInteger* UdeParameterIntegerFactory::CreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                                 int value)
{
    return merrow::glue::Build<UdeParameterInteger>(
        [&](UdeParameterInteger* object) { object->InitCreateFromParam(param, name, label, optional, active, value); });
}

MERROW_CLASS_SCHEMA(UdeParameterInteger, "VORN::CamBuilder::UdeParameter");

} // namespace VORN::CamBuilder
