#include "contouring/CamBuilder_DmRadBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmRadBuilder);
MERROW_FACTORY(DmRadBuilder, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
MERROW_CLASS_SCHEMA(DmRadBuilder, "VORN::CamBuilder::SCDriveMethodBuilder");

} // namespace VORN::CamBuilder
