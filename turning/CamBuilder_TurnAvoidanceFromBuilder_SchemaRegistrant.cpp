#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidanceFromBuilder);
MERROW_FACTORY(TurnAvoidanceFromBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnAvoidanceFromBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
