#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidanceStartBuilder);
MERROW_FACTORY(TurnAvoidanceStartBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnAvoidanceStartBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
