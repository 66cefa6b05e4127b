/*
 * Registers PathDisplayColors under CamCiBaseBuilder and defines its factory, which takes a PARAM.
 */
#include "toolpath/CamBuilder_PathDisplayColors.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(PathDisplayColors);
MERROW_FACTORY(PathDisplayColors, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(PathDisplayColors, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
