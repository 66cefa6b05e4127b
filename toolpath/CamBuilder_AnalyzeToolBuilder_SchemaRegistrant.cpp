#include "toolpath/CamBuilder_AnalyzeToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(AnalyzeToolBuilder);
MERROW_FACTORY(AnalyzeToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(AnalyzeToolBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
