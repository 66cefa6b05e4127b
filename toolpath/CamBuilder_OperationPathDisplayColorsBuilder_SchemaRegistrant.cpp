/*
 * Records the operation path colours builder under CamCiBaseBuilder, with a factory that takes the
 * PathDisplayColors it will refer to.
 */
#include "toolpath/CamBuilder_OperationPathDisplayColorsBuilder.hpp"
#include "toolpath/CamBuilder_PathDisplayColors.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(OperationPathDisplayColorsBuilder);
MERROW_FACTORY(OperationPathDisplayColorsBuilder, (PathDisplayColors * colors), (colors));
MERROW_CLASS_SCHEMA(OperationPathDisplayColorsBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
