#include "geometry/CamBuilder_CutVolumeGeom.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutVolumeGeom);
MERROW_FACTORY(CutVolumeGeom, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(CutVolumeGeom, "VORN::CamBuilder::GeometryCollection");
#endif

} // namespace VORN::CamBuilder
