#include "corvane/param.hpp"
#include "motion/CamBuilder_GmcRoot.hpp"
#include "motion/CamBuilder_ProbeParamsBuilder.hpp"
#include "motion/CamBuilder_GmcOpBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(GmcOpBuilder);
MERROW_FACTORY(GmcOpBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(GmcOpBuilder, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder
