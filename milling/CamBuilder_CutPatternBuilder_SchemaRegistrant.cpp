#include "milling/CamBuilder_CutPatternBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutPatternBuilder);
MERROW_FACTORY(CutPatternBuilder, (PARAM * param, int paramIndex), (param, paramIndex));
MERROW_CLASS_SCHEMA(CutPatternBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
