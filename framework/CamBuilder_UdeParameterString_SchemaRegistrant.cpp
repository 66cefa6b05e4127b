#include "framework/CamBuilder_UdeParameterString.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeParameterString);
MERROW_ROWS(UdeParameterString, MERROW_ROW(stringValue));
MERROW_UDE_VALUE_FACTORIES(UdeParameterString, const UString&);

MERROW_CLASS_SCHEMA(UdeParameterString, "VORN::CamBuilder::UdeParameter");

} // namespace VORN::CamBuilder
