/*
 * Registers the method group builder: class record, PARAM factory and a schema under
 * NCGroupBuilder. The display headers supply the types its owned references name.
 */
#include "groups_tools/CamBuilder_MethodBuilder.hpp"
#include "toolpath/CamBuilder_DisplayPaint.hpp"
#include "toolpath/CamBuilder_DisplayPath.hpp"
#include "toolpath/CamBuilder_DisplaySilhouette.hpp"
#include "toolpath/CamBuilder_DisplayTool.hpp"
#include "toolpath/CamBuilder_PathDisplayColors.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MethodBuilder);
MERROW_FACTORY(MethodBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MethodBuilder, "VORN::CamBuilder::NCGroupBuilder");

} // namespace VORN::CamBuilder
