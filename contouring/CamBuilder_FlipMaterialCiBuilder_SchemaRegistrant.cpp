#include "contouring/CamBuilder_FlipMaterialCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FlipMaterialCiBuilder);
MERROW_FACTORY(FlipMaterialCiBuilder, (PARAM * param, JAX_BASE_BUILDER* drive), (param, drive));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(FlipMaterialCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
