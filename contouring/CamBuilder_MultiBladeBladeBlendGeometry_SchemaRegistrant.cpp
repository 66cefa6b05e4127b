#include "contouring/CamBuilder_MultiBladeBladeBlendGeometry.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MultiBladeBladeBlendGeometry);
MERROW_FACTORY(MultiBladeBladeBlendGeometry,
               (PARAM * param, MultiBladeBaseGeometry * blade, MultiBladeBaseGeometry * hub), (param, blade, hub));
MERROW_CLASS_SCHEMA(MultiBladeBladeBlendGeometry, "VORN::CamBuilder::MultiBladeBaseGeometry");

} // namespace VORN::CamBuilder
