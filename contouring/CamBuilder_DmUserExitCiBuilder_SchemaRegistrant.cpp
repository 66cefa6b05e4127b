#include "contouring/CamBuilder_DmUserExitCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmUserExitCiBuilder);
MERROW_FACTORY(DmUserExitCiBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(DmUserExitCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
