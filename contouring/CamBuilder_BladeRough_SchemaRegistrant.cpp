#include "contouring/CamBuilder_BladeRough.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BladeRough);
MERROW_FACTORY(BladeRough, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(BladeRough, "VORN::CamBuilder::Blade");
#endif

} // namespace VORN::CamBuilder
