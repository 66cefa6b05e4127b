/*
 * Registers the step drill builder's class record, its factory that takes a PARAM, and its schema,
 * which names the drill builder.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_DrillStepToolBuilder.hpp"
#include "groups_tools/CamBuilder_StepParamsBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DrillStepToolBuilder);
MERROW_FACTORY(DrillStepToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DrillStepToolBuilder, "VORN::CamBuilder::DrillToolBuilder");

} // namespace VORN::CamBuilder
