#include "geometry/CamBuilder_SmartClearancePlane.hpp"
#include "milling/CamBuilder_NcmClearancePlane.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmClearancePlane);
MERROW_FACTORY(NcmClearancePlane, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(NcmClearancePlane, "VORN::CamBuilder::CamPlane");

} // namespace VORN::CamBuilder
