/*
 * Registers the tool display builder, its factory and its CamCiBaseBuilder parent.
 */
#include "toolpath/CamBuilder_DisplayTool.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DisplayTool);
MERROW_FACTORY(DisplayTool, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DisplayTool, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
