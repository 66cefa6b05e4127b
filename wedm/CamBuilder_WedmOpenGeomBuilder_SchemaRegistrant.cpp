/*
 * Registers the open wire geometry's class record, factory and schema; the schema names whichever
 * base class the release derives from.
 */
#include "wedm/CamBuilder_WedmOpenGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmOpenGeomBuilder);
MERROW_FACTORY(WedmOpenGeomBuilder, (PARAM * param), (param));
#if MERROW_OLDER_BUILD
MERROW_CLASS_SCHEMA(WedmOpenGeomBuilder, "VORN::CamBuilder::ParamBuilder");
#else
MERROW_CLASS_SCHEMA(WedmOpenGeomBuilder, "VORN::CamBuilder::WedmBasedGeomBuilder");
#endif

} // namespace VORN::CamBuilder
