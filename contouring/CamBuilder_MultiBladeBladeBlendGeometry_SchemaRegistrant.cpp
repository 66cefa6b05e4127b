#include "contouring/CamBuilder_MultiBladeBladeBlendGeometry.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MultiBladeBladeBlendGeometry);
MERROW_FACTORY(MultiBladeBladeBlendGeometry,
               (PARAM * param, MultiBladeBaseGeometry * blade, MultiBladeBaseGeometry * hub), (param, blade, hub));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(MultiBladeBladeBlendGeometry, "VORN::CamBuilder::MultiBladeBaseGeometry");
#endif

} // namespace VORN::CamBuilder
