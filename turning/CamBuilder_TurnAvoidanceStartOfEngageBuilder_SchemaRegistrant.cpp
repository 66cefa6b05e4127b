#include "turning/CamBuilder_TurnAvoidanceStartOfEngageBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidanceStartOfEngageBuilder);
MERROW_FACTORY(TurnAvoidanceStartOfEngageBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnAvoidanceStartOfEngageBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
