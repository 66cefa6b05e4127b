#include "wedm/CamBuilder_WedmFeatureGeomBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmFeatureGeomBuilder);
MERROW_FACTORY(WedmFeatureGeomBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmFeatureGeomBuilder, "VORN::CamBuilder::WedmBasedGeomBuilder");

} // namespace VORN::CamBuilder
