#include "geometry/CamBuilder_SmartClearancePlane.hpp"
#include "milling/CamBuilder_NcmClearancePlane.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmClearancePlane);
MERROW_FACTORY(NcmClearancePlane, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(NcmClearancePlane, "VORN::CamBuilder::CamPlane");
#endif

} // namespace VORN::CamBuilder
