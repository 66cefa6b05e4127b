#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(LowerLimitPlane);
MERROW_ROWS(LowerLimitPlane, MERROW_ROW(smartPlane, MERROW_ALLOWED("VORN::CamBuilder::SmartPlaneCompBuilder")));
MERROW_FACTORY(LowerLimitPlane, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(LowerLimitPlane, "VORN::CamBuilder::CamPlane");

} // namespace VORN::CamBuilder
