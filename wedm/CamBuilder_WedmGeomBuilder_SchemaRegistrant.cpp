/*
 * Registers the wire geometry group's class record, factory and schema, with NCGroupBuilder as the
 * schema's parent. The sub-builder headers, among them those for the moves, arc output and status
 * control, define types that the group's attributes own.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "kelmora/list.hpp"
#include "wedm/CamBuilder_NcmWedmBuilder.hpp"
#include "milling/CamBuilder_FeedsWedmBuilder.hpp"
#include "wedm/CamBuilder_WedmArcOutputTypeCiBuilder.hpp"
#include "wedm/CamBuilder_WedmGeomBuilder.hpp"
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"
#include "wedm/CamBuilder_WedmStatusControlCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmGeomBuilder);
MERROW_FACTORY(WedmGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmGeomBuilder, "VORN::CamBuilder::NCGroupBuilder");

} // namespace VORN::CamBuilder
