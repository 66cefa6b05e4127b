#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MultiBladeBaseGeometry);
MERROW_FACTORY(MultiBladeBaseGeometry, (PARAM * param, int type), (param, type));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(MultiBladeBaseGeometry, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
