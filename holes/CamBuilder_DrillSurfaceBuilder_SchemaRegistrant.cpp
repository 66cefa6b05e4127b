#include "holes/CamBuilder_DrillSurfaceBuilder.hpp"
#include "holes/CamBuilder_DrillSurfacePlane.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillSurfaceBuilder);
MERROW_FACTORY(DrillSurfaceBuilder, (PARAM * param, int item), (param, item));
MERROW_CLASS_SCHEMA(DrillSurfaceBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
