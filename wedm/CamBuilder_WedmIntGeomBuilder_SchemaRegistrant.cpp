/*
 * Registers the internal wire geometry's class record, factory and schema, with
 * WedmBasedGeomBuilder as parent.
 */
#include "wedm/CamBuilder_WedmIntGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmIntGeomBuilder);
MERROW_FACTORY(WedmIntGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmIntGeomBuilder, "VORN::CamBuilder::WedmBasedGeomBuilder");

} // namespace VORN::CamBuilder
