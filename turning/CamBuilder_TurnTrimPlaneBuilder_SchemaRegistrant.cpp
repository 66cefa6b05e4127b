#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "turning/CamBuilder_TurnTrimPlaneBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnTrimPlaneBuilder);
MERROW_FACTORY(TurnTrimPlaneBuilder, (PARAM * param, int* indices, int count), (param, indices, count));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnTrimPlaneBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
