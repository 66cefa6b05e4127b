#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(LowerLimitPlane);
MERROW_FACTORY(LowerLimitPlane, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(LowerLimitPlane, "VORN::CamBuilder::CamPlane");
#endif

} // namespace VORN::CamBuilder
