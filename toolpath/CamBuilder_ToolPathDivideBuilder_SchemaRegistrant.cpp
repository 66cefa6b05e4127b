/*
 * Registers ToolPathDivideBuilder with the object manager: its class record, its factory taking
 * the operation, and its schema under the CamBuilder base.
 */
#include "corvane/param.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "toolpath/CamBuilder_ToolPath.hpp"
#endif
#include "toolpath/CamBuilder_ToolPathDivideBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolPathDivideBuilder);
MERROW_FACTORY(ToolPathDivideBuilder, (PARAM * operation), (operation));
MERROW_CLASS_SCHEMA(ToolPathDivideBuilder, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
