#include "contouring/CamBuilder_ProjVecCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ProjVecCiBuilder);
MERROW_FACTORY(ProjVecCiBuilder, (PARAM * param, JAX_BASE_BUILDER* owner), (param, owner));
MERROW_CLASS_SCHEMA(ProjVecCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
