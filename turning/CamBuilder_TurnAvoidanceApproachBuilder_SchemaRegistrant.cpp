#include "turning/CamBuilder_TurnAvoidancePathPointsBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidanceApproachBuilder);
MERROW_FACTORY(TurnAvoidanceApproachBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnAvoidanceApproachBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
