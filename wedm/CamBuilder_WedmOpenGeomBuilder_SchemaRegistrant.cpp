#include "wedm/CamBuilder_WedmOpenGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmOpenGeomBuilder);
MERROW_FACTORY(WedmOpenGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmOpenGeomBuilder, "VORN::CamBuilder::WedmBasedGeomBuilder");

} // namespace VORN::CamBuilder
