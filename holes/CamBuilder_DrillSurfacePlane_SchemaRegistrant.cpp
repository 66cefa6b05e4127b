#include "holes/CamBuilder_DrillSurfacePlane.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillSurfacePlane);
MERROW_FACTORY(DrillSurfacePlane, (PARAM * param, int index), (param, index));
MERROW_CLASS_SCHEMA(DrillSurfacePlane, "VORN::CamBuilder::CamPlane");

} // namespace VORN::CamBuilder
