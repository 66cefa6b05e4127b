#include "milling/CamBuilder_CornerControlBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CornerControlBuilder);
MERROW_FACTORY(CornerControlBuilder, (PARAM * param, void* parentBuilder), (param, parentBuilder));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(CornerControlBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
