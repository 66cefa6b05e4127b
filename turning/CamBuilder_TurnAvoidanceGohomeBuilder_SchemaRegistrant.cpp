#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "turning/CamBuilder_TurnAvoidanceGohomeBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidanceGohomeBuilder);
MERROW_FACTORY(TurnAvoidanceGohomeBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnAvoidanceGohomeBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
