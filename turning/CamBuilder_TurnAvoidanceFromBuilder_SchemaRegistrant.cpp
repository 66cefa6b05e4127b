#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidanceFromBuilder);
MERROW_FACTORY(TurnAvoidanceFromBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnAvoidanceFromBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
