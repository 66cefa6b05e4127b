#include "contouring/CamBuilder_DmUserParmsCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DmUserParmsCiBuilder);
MERROW_FACTORY(DmUserParmsCiBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(DmUserParmsCiBuilder, "VORN::CamBuilder::SCDriveMethodBuilder");
#endif

} // namespace VORN::CamBuilder
