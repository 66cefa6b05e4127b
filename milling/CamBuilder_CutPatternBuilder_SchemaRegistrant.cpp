#include "milling/CamBuilder_CutPatternBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutPatternBuilder);
MERROW_FACTORY(CutPatternBuilder, (PARAM * param, int paramIndex), (param, paramIndex));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(CutPatternBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
