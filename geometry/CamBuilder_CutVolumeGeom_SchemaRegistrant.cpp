#include "geometry/CamBuilder_CutVolumeGeom.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutVolumeGeom);
MERROW_FACTORY(CutVolumeGeom, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CutVolumeGeom, "VORN::CamBuilder::GeometryCollection");

} // namespace VORN::CamBuilder
