#include "contouring/CamBuilder_HubFinish.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(HubFinish);
MERROW_FACTORY(HubFinish, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
MERROW_CLASS_SCHEMA(HubFinish, "VORN::CamBuilder::Blade");

} // namespace VORN::CamBuilder
