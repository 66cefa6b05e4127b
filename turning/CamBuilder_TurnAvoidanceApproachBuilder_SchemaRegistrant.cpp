#include "turning/CamBuilder_TurnAvoidancePathPointsBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidanceApproachBuilder);
MERROW_FACTORY(TurnAvoidanceApproachBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnAvoidanceApproachBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
