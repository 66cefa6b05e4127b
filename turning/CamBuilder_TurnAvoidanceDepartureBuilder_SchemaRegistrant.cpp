#include "turning/CamBuilder_TurnAvoidancePathPointsBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidanceDepartureBuilder);
MERROW_FACTORY(TurnAvoidanceDepartureBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnAvoidanceDepartureBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
