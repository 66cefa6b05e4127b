#include "contouring/CamBuilder_FlipMaterialCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FlipMaterialCiBuilder);
MERROW_FACTORY(FlipMaterialCiBuilder, (PARAM * param, JAX_BASE_BUILDER* drive), (param, drive));
MERROW_CLASS_SCHEMA(FlipMaterialCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
