#include "turning/CamBuilder_TurnRoughVariableIncrementBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughVariableIncrementBuilder);
MERROW_FACTORY(TurnRoughVariableIncrementBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnRoughVariableIncrementBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
