#include "turning/CamBuilder_TurnCornerControlBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnCornerControlBuilder);
MERROW_FACTORY(TurnCornerControlBuilder, (PARAM * param, const int* indices, int count), (param, indices, count));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnCornerControlBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
