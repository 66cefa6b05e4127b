#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ScopCutPatternBuilder);
MERROW_FACTORY(ScopCutPatternBuilder, (PARAM * param, int paramIndex), (param, paramIndex));
MERROW_CLASS_SCHEMA(ScopCutPatternBuilder, "VORN::CamBuilder::CutPatternBuilder");

} // namespace VORN::CamBuilder
