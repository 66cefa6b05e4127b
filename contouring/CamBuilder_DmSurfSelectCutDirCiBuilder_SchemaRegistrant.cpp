#include "contouring/CamBuilder_DmSurfSelectCutDirCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmSurfSelectCutDirCiBuilder);
MERROW_FACTORY(DmSurfSelectCutDirCiBuilder, (JAX_BASE_BUILDER * drive), (drive));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(DmSurfSelectCutDirCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
