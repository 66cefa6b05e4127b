#include "contouring/CamBuilder_DmSurfSelectCutDirCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmSurfSelectCutDirCiBuilder);
MERROW_FACTORY(DmSurfSelectCutDirCiBuilder, (JAX_BASE_BUILDER * drive), (drive));
MERROW_CLASS_SCHEMA(DmSurfSelectCutDirCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
