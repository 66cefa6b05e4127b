#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ArcOutputTypeCiBuilder);
MERROW_FACTORY(ArcOutputTypeCiBuilder, (PARAM * param, std::vector<int>& validTypes, int defaultType),
               (param, validTypes, defaultType));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ArcOutputTypeCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
