#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"
#include "milling/CamBuilder_NcmEngRetPlane.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmEngRetPlane);
MERROW_FACTORY(NcmEngRetPlane, (PARAM * param, int index), (param, index));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(NcmEngRetPlane, "VORN::CamBuilder::CamPlane");
#endif

} // namespace VORN::CamBuilder
