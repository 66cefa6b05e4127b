/*
 * Registers the bool parameter under UdeParameter and defines both functions of its factory.
 */
#include "framework/CamBuilder_UdeParameterBoolean.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeParameterBoolean);
MERROW_UDE_VALUE_FACTORIES(UdeParameterBoolean, bool);

MERROW_CLASS_SCHEMA(UdeParameterBoolean, "VORN::CamBuilder::UdeParameter");

} // namespace VORN::CamBuilder
