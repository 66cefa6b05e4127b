#include "contouring/CamBuilder_EdgeFinish.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(EdgeFinish);
MERROW_FACTORY(EdgeFinish, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(EdgeFinish, "VORN::CamBuilder::Blade");
#endif

} // namespace VORN::CamBuilder
