#include "turning/CamBuilder_TurnRoughFinishCutMethodBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughFinishCutMethodBuilder);
MERROW_FACTORY(TurnRoughFinishCutMethodBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnRoughFinishCutMethodBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
