#include "groups_tools/CamBuilder_TurnOrientWcs.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnOrientWcs);
MERROW_FACTORY(TurnOrientWcs, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnOrientWcs, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
