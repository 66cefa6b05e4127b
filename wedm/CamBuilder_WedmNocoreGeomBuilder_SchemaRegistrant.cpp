/*
 * Registers the no-core wire geometry's class record, factory and schema; the schema's parent name
 * changes with the release's base class.
 */
#include "wedm/CamBuilder_WedmNocoreGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmNocoreGeomBuilder);
MERROW_FACTORY(WedmNocoreGeomBuilder, (PARAM * param), (param));
#if MERROW_OLDER_BUILD
MERROW_CLASS_SCHEMA(WedmNocoreGeomBuilder, "VORN::CamBuilder::ParamBuilder");
#else
MERROW_CLASS_SCHEMA(WedmNocoreGeomBuilder, "VORN::CamBuilder::WedmBasedGeomBuilder");
#endif

} // namespace VORN::CamBuilder
