/*
 * Registers the feed and arrow paint builder, its factory and its CamCiBaseBuilder parent.
 */
#include "toolpath/CamBuilder_DisplayPaint.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DisplayPaint);
MERROW_FACTORY(DisplayPaint, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DisplayPaint, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
