#include "turning/CamBuilder_TurnRoughFinishSpringPassesBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughFinishSpringPassesBuilder);
MERROW_FACTORY(TurnRoughFinishSpringPassesBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnRoughFinishSpringPassesBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
