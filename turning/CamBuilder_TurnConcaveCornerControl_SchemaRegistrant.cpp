#include "turning/CamBuilder_TurnConcaveCornerControl.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnConcaveCornerControl);
MERROW_FACTORY(TurnConcaveCornerControl, (PARAM * param, const int* indices, int count), (param, indices, count));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnConcaveCornerControl, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
