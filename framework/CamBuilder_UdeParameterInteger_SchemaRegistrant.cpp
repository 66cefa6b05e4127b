/*
 * Registers the integer parameter under UdeParameter and defines both functions of its factory.
 */
#include "framework/CamBuilder_UdeParameterInteger.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeParameterInteger);
MERROW_UDE_VALUE_FACTORIES(UdeParameterInteger, int);

MERROW_CLASS_SCHEMA(UdeParameterInteger, "VORN::CamBuilder::UdeParameter");

} // namespace VORN::CamBuilder
