#include "turning/CamBuilder_TurnRoughFirstPlungeBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughFirstPlungeBuilder);
MERROW_FACTORY(TurnRoughFirstPlungeBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnRoughFirstPlungeBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
