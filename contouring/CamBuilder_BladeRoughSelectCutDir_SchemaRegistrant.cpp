#include "contouring/CamBuilder_BladeRoughSelectCutDir.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BladeRoughSelectCutDir);
MERROW_FACTORY(BladeRoughSelectCutDir, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(BladeRoughSelectCutDir, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
