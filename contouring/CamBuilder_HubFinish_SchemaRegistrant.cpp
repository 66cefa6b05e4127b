#include "contouring/CamBuilder_HubFinish.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(HubFinish);
MERROW_FACTORY(HubFinish, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(HubFinish, "VORN::CamBuilder::Blade");
#endif

} // namespace VORN::CamBuilder
