#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceReturnBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidanceReturnBuilder);
MERROW_FACTORY(TurnAvoidanceReturnBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnAvoidanceReturnBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
