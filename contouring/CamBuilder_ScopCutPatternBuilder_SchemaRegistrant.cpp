#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ScopCutPatternBuilder);
MERROW_FACTORY(ScopCutPatternBuilder, (PARAM * param, int paramIndex), (param, paramIndex));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ScopCutPatternBuilder, "VORN::CamBuilder::CutPatternBuilder");
#endif

} // namespace VORN::CamBuilder
