#include "contouring/CamBuilder_BladeFinish.hpp"
#include "contouring/CamBuilder_BladeFinishGeom.hpp"
#include "contouring/CamBuilder_BladeStartPoint.hpp"
#include "contouring/CamBuilder_CutSides.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BladeFinish);
MERROW_FACTORY(BladeFinish, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(BladeFinish, "VORN::CamBuilder::Blade");
#endif

} // namespace VORN::CamBuilder
