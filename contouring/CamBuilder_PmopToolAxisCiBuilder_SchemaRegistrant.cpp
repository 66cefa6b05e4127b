#include "contouring/CamBuilder_PmopToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(PmopToolAxisCiBuilder);
MERROW_FACTORY(PmopToolAxisCiBuilder, (PARAM * param, ToolAxisFixed* toolAxisFixed), (param, toolAxisFixed));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(PmopToolAxisCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
