#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnTrimPointBuilder);
MERROW_FACTORY(TurnTrimPointBuilder, (PARAM * param, int* indices, int count), (param, indices, count));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnTrimPointBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
