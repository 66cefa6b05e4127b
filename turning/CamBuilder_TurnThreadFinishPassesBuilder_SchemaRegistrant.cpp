#include "turning/CamBuilder_TurnThreadFinishPassesBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnThreadFinishPassesBuilder);
MERROW_FACTORY(TurnThreadFinishPassesBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnThreadFinishPassesBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
