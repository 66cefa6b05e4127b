/*
 * Registers the option parameter under UdeParameter and defines its two factory functions. They
 * are spelled out because the shared macro MERROW_UDE_VALUE_FACTORIES passes a single value, while
 * this class takes a count, the choices and the chosen text.
 */
#include "framework/CamBuilder_UdeParameterOption.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeParameterOption);
MERROW_FACTORY(UdeParameterOption,
               (Ude * owner, const char* name, const UString& label, bool optional, bool active, int count,
                const UdeParameterOption::Choices& choices, const UString& value),
               (owner, name, label, optional, active, count, choices, value));

UdeParameterOption* UdeParameterOptionFactory::CreateFromParam(PARAM* param, const char* name, const UString& label,
                                                               bool optional, bool active, int count,
                                                               const UdeParameterOption::Choices& choices,
                                                               const UString& value)
{
    // The lambda holds the arguments by reference, so it has to run before this call returns.
    return merrow::glue::Build<UdeParameterOption>([&](UdeParameterOption* object) {
        object->InitCreateFromParam(param, name, label, optional, active, count, choices, value);
    });
}

MERROW_CLASS_SCHEMA(UdeParameterOption, "VORN::CamBuilder::UdeParameter");

} // namespace VORN::CamBuilder
