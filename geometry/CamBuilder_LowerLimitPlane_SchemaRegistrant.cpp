#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(LowerLimitPlane);
MERROW_FACTORY(LowerLimitPlane, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(LowerLimitPlane, "VORN::CamBuilder::CamPlane");

} // namespace VORN::CamBuilder
