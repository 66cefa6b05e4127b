/*
 * Registers the path display builder, its factory and its CamCiBaseBuilder parent.
 */
#include "toolpath/CamBuilder_DisplayPath.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DisplayPath);
MERROW_FACTORY(DisplayPath, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DisplayPath, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
