#include "contouring/CamBuilder_ToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "contouring/CamBuilder_ToolAxisVariable.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolAxisCiBuilder);
MERROW_FACTORY(ToolAxisCiBuilder, (PARAM * param, ToolAxisFixed* toolAxisFixed, ToolAxisVariable* toolAxisVariable),
               (param, toolAxisFixed, toolAxisVariable));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ToolAxisCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
