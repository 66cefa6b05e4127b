#include "wedm/CamBuilder_WedmNocoreGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmNocoreGeomBuilder);
MERROW_FACTORY(WedmNocoreGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmNocoreGeomBuilder, "VORN::CamBuilder::WedmBasedGeomBuilder");

} // namespace VORN::CamBuilder
