#include "contouring/CamBuilder_PmopToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(PmopToolAxisCiBuilder);
MERROW_FACTORY(PmopToolAxisCiBuilder, (PARAM * param, ToolAxisFixed* toolAxisFixed), (param, toolAxisFixed));
MERROW_CLASS_SCHEMA(PmopToolAxisCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
