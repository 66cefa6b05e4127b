#include "framework/CamBuilder_UdeParameterTag.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeParameterTag);
MERROW_ROWS(UdeParameterTag, MERROW_ROW(tagValue));
MERROW_FACTORY(UdeParameterTag, (Ude * owner, const char* name, const UString& label, bool optional, bool active, tag_t value),
               (owner, name, label, optional, active, value));

UdeParameterTag* UdeParameterTagFactory::CreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                                 tag_t value)
{
    return merrow::glue::Build<UdeParameterTag>(
        [&](UdeParameterTag* object) { object->InitCreateFromParam(param, name, label, optional, active, value); });
}

MERROW_CLASS_SCHEMA(UdeParameterTag, "VORN::CamBuilder::UdeParameter");

} // namespace VORN::CamBuilder
