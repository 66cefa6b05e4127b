/*
 * Registers GmcOpBuilder as a class derived from OperationBuilder and defines its factory, which
 * builds it from an operation's PARAM.
 */
#include "corvane/param.hpp"
#if !MERROW_OLDER_BUILD
#include "motion/CamBuilder_GmcRoot.hpp"
#endif
#include "motion/CamBuilder_ProbeParamsBuilder.hpp"
#include "motion/CamBuilder_GmcOpBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(GmcOpBuilder);
MERROW_FACTORY(GmcOpBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(GmcOpBuilder, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder
