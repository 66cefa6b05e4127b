/*
 * Ties ToolPathTiltBuilder to its class record, its CamBuilder base and a factory that takes one
 * PARAM operation.
 */
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "toolpath/CamBuilder_ToolPathTiltBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolPathTiltBuilder);
MERROW_FACTORY(ToolPathTiltBuilder, (PARAM * operation), (operation));
MERROW_CLASS_SCHEMA(ToolPathTiltBuilder, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
