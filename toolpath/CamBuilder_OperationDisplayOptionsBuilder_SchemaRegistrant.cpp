/*
 * Records the display options builder, gives it a factory that takes a PARAM, and declares its
 * schema under CamCiBaseBuilder. The item headers complete types that the builder's header only
 * forward declares.
 */
#include "toolpath/CamBuilder_DisplayPaint.hpp"
#include "toolpath/CamBuilder_DisplayPath.hpp"
#include "toolpath/CamBuilder_DisplaySilhouette.hpp"
#include "toolpath/CamBuilder_DisplayTool.hpp"
#include "toolpath/CamBuilder_OperationDisplayOptionsBuilder.hpp"
#include "toolpath/CamBuilder_OperationPathDisplayColorsBuilder.hpp"
#include "toolpath/CamBuilder_PathDisplayColors.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(OperationDisplayOptionsBuilder);
MERROW_FACTORY(OperationDisplayOptionsBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(OperationDisplayOptionsBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
