#include "milling/CamBuilder_SmallAreaBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SmallAreaBuilder);
MERROW_FACTORY(SmallAreaBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(SmallAreaBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
