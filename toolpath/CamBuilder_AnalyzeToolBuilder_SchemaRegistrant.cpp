/*
 * Registers AnalyzeToolBuilder as a class under CamBaseBuilder and gives it two ways of creation,
 * from a PARAM or from an OperationDisplayOptionsBuilder.
 */
#include "toolpath/CamBuilder_AnalyzeToolBuilder.hpp"
#include "toolpath/CamBuilder_OperationDisplayOptionsBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(AnalyzeToolBuilder);
MERROW_FACTORY(AnalyzeToolBuilder, (PARAM * param), (param));
MERROW_FACTORY(AnalyzeToolBuilder, (OperationDisplayOptionsBuilder * display), (display));
MERROW_CLASS_SCHEMA(AnalyzeToolBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
