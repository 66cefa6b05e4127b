#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"
#include "milling/CamBuilder_NcmEngRetPlane.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmEngRetPlane);
MERROW_FACTORY(NcmEngRetPlane, (PARAM * param, int index), (param, index));
MERROW_CLASS_SCHEMA(NcmEngRetPlane, "VORN::CamBuilder::CamPlane");

} // namespace VORN::CamBuilder
