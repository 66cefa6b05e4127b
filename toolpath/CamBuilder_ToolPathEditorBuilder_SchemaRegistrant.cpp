/*
 * Registers ToolPathEditorBuilder through the framework's macros: class record, factory taking an
 * operation, and schema naming CamBuilder.
 */
#include "corvane/param.hpp"
#include "toolpath/CamBuilder_ToolPathEditorBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolPathEditorBuilder);
MERROW_FACTORY(ToolPathEditorBuilder, (PARAM * operation), (operation));
MERROW_CLASS_SCHEMA(ToolPathEditorBuilder, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
