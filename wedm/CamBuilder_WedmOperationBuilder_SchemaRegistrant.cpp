/*
 * Registers the wire EDM operation builder with the object framework under OperationBuilder as its
 * parent, with a factory that takes the PARAM; the class header only forward-declares
 * CutPatternBuilder, so its definition has to come from the includes here.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "kelmora/list.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_FeedsWedmBuilder.hpp"
#include "wedm/CamBuilder_WedmArcOutputTypeCiBuilder.hpp"
#include "wedm/CamBuilder_WedmOperationBuilder.hpp"
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"
#include "wedm/CamBuilder_WedmStatusControlCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmOperationBuilder);
MERROW_FACTORY(WedmOperationBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmOperationBuilder, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder
