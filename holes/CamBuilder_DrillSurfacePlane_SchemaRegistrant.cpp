#include "holes/CamBuilder_DrillSurfacePlane.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillSurfacePlane);
MERROW_FACTORY(DrillSurfacePlane, (PARAM * param, int index), (param, index));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(DrillSurfacePlane, "VORN::CamBuilder::CamPlane");
#endif

} // namespace VORN::CamBuilder
