/*
 * Registers ParamBuilder, its factory taking one PARAM, and its schema under CamBuilder.
 */
#include "framework/CamBuilder_ParamBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ParamBuilder);
MERROW_FACTORY(ParamBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ParamBuilder, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
