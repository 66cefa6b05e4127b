#include "turning/CamBuilder_TurnAvoidancePathPointsBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidanceDepartureBuilder);
MERROW_FACTORY(TurnAvoidanceDepartureBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnAvoidanceDepartureBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
