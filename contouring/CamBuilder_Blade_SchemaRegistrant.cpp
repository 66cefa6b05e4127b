#include "contouring/CamBuilder_Blade.hpp"
#include "contouring/CamBuilder_BladeEdge.hpp"
#include "contouring/CamBuilder_BladeRoughSelectCutDir.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(Blade);
MERROW_FACTORY(Blade, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(Blade, "VORN::CamBuilder::SCDriveMethodBuilder");
#endif

} // namespace VORN::CamBuilder
