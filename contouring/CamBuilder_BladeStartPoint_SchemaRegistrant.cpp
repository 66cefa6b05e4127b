#include "contouring/CamBuilder_BladeStartPoint.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BladeStartPoint);
MERROW_FACTORY(BladeStartPoint, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(BladeStartPoint, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
