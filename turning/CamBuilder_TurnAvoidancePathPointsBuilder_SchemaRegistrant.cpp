#include "geometry/CamBuilder_MultipleSmartPointComps.hpp"
#include "turning/CamBuilder_TurnAvoidancePathPointsBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidancePathPointsBuilder);
MERROW_FACTORY(TurnAvoidancePathPointsBuilder, (PARAM * param, int pathType), (param, pathType));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnAvoidancePathPointsBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
