/*
 * Registers DrillMethodBuilder under MethodBuilder; FeedsBuilder, which it owns, is only
 * forward-declared in the class header.
 */
#include "groups_tools/CamBuilder_DrillMethodBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillMethodBuilder);
MERROW_FACTORY(DrillMethodBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillMethodBuilder, "VORN::CamBuilder::MethodBuilder");

} // namespace VORN::CamBuilder
