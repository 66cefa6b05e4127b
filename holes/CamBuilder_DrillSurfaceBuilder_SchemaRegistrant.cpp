#include "holes/CamBuilder_DrillSurfaceBuilder.hpp"
#include "holes/CamBuilder_DrillSurfacePlane.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillSurfaceBuilder);
MERROW_FACTORY(DrillSurfaceBuilder, (PARAM * param, int item), (param, item));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(DrillSurfaceBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
