#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughFinishDirectionBuilder);
MERROW_FACTORY(TurnRoughFinishDirectionBuilder, (PARAM * param, int index), (param, index));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnRoughFinishDirectionBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
