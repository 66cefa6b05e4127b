#include "contouring/CamBuilder_EdgeFinish.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(EdgeFinish);
MERROW_FACTORY(EdgeFinish, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
MERROW_CLASS_SCHEMA(EdgeFinish, "VORN::CamBuilder::Blade");

} // namespace VORN::CamBuilder
