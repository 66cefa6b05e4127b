#include "contouring/CamBuilder_ToolAxisInterpolate.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolAxisInterpolate);
MERROW_FACTORY(ToolAxisInterpolate, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ToolAxisInterpolate, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
