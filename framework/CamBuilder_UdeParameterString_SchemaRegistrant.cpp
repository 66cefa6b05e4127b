/*
 * Registers the string parameter under UdeParameter; its factory functions take the text by const
 * reference.
 */
#include "framework/CamBuilder_UdeParameterString.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeParameterString);
MERROW_UDE_VALUE_FACTORIES(UdeParameterString, const UString&);

MERROW_CLASS_SCHEMA(UdeParameterString, "VORN::CamBuilder::UdeParameter");

} // namespace VORN::CamBuilder
