#include "milling/CamBuilder_ZAxisSmoothingBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ZAxisSmoothingBuilder);
MERROW_FACTORY(ZAxisSmoothingBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ZAxisSmoothingBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
