#include "geometry/CamBuilder_Geometry.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(Geometry);
MERROW_CLASS_SCHEMA(Geometry, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
