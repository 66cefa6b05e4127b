#include "contouring/CamBuilder_DmSpiralBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmSpiralBuilder);
MERROW_FACTORY(DmSpiralBuilder, (PARAM * param, SurfaceContourBuilder* owner), (param, owner));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(DmSpiralBuilder, "VORN::CamBuilder::SCDriveMethodBuilder");
#endif

} // namespace VORN::CamBuilder
