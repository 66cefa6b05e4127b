#include "contouring/CamBuilder_ToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "contouring/CamBuilder_ToolAxisVariable.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolAxisCiBuilder);
MERROW_FACTORY(ToolAxisCiBuilder, (PARAM * param, ToolAxisFixed* toolAxisFixed, ToolAxisVariable* toolAxisVariable),
               (param, toolAxisFixed, toolAxisVariable));
MERROW_CLASS_SCHEMA(ToolAxisCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
