#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "turning/CamBuilder_TurnAvoidanceGohomeBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidanceGohomeBuilder);
MERROW_FACTORY(TurnAvoidanceGohomeBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnAvoidanceGohomeBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
