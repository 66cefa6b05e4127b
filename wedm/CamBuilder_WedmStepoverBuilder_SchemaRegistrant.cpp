/*
 * Registers WedmStepoverBuilder's class record, its factory from a PARAM, and its schema under
 * StepoverBuilder.
 */
#include "wedm/CamBuilder_WedmStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmStepoverBuilder);
MERROW_FACTORY(WedmStepoverBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(WedmStepoverBuilder, "VORN::CamBuilder::StepoverBuilder");

} // namespace VORN::CamBuilder
