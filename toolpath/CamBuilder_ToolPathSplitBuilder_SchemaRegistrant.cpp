/*
 * Ties ToolPathSplitBuilder to its class record, its CamBuilder base and a factory that takes one
 * PARAM operation.
 */
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "toolpath/CamBuilder_ToolPathSplitBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolPathSplitBuilder);
MERROW_FACTORY(ToolPathSplitBuilder, (PARAM * operation), (operation));
MERROW_CLASS_SCHEMA(ToolPathSplitBuilder, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
