/*
 * Registers the double parameter under UdeParameter and defines both functions of its factory.
 */
#include "framework/CamBuilder_UdeParameterDouble.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeParameterDouble);
MERROW_UDE_VALUE_FACTORIES(UdeParameterDouble, double);

MERROW_CLASS_SCHEMA(UdeParameterDouble, "VORN::CamBuilder::UdeParameter");

} // namespace VORN::CamBuilder
