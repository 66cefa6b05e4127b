#include "corvane/param.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"
#include "toolpath/CamBuilder_ToolPathDivideBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolPathDivideBuilder);
MERROW_FACTORY(ToolPathDivideBuilder, (PARAM * operation), (operation));
MERROW_CLASS_SCHEMA(ToolPathDivideBuilder, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
