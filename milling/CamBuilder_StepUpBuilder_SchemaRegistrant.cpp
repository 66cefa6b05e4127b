#include "milling/CamBuilder_StepUpBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(StepUpBuilder);
MERROW_FACTORY(StepUpBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(StepUpBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
