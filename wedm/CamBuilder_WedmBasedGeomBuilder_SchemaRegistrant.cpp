/*
 * Registers WedmBasedGeomBuilder through three macros: a class record, a factory that takes the
 * PARAM to build on, and a schema that names VORN::CamBuilder::ParamBuilder. The factory's second
 * and third arguments, parameter list and call arguments, have to agree.
 */
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "kelmora/list.hpp"
#include "milling/CamBuilder_FeedsWedmBuilder.hpp"
#include "wedm/CamBuilder_WedmCornerControlBuilder.hpp"
#include "wedm/CamBuilder_WedmCuttingBuilder.hpp"
#include "wedm/CamBuilder_WedmLeadInOutBuilder.hpp"
#include "wedm/CamBuilder_WedmMoveControlBuilder.hpp"
#include "wedm/CamBuilder_WedmStepoverBuilder.hpp"
#endif

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmBasedGeomBuilder);
MERROW_FACTORY(WedmBasedGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmBasedGeomBuilder, "VORN::CamBuilder::ParamBuilder");

} // namespace VORN::CamBuilder
