#include "turning/CamBuilder_TurnAvoidanceStartOfEngageBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidanceStartOfEngageBuilder);
MERROW_FACTORY(TurnAvoidanceStartOfEngageBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnAvoidanceStartOfEngageBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
