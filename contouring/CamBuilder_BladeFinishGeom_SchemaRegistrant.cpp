#include "contouring/CamBuilder_BladeFinishGeom.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BladeFinishGeom);
MERROW_FACTORY(BladeFinishGeom, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(BladeFinishGeom, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
