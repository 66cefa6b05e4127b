#include "contouring/CamBuilder_ProjVecCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProjVecCiBuilder);
MERROW_FACTORY(ProjVecCiBuilder, (PARAM * param, JAX_BASE_BUILDER* owner), (param, owner));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ProjVecCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
