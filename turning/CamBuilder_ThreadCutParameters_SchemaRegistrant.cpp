/*
 * Registers ThreadCutParameters with the object framework: its class record, a factory taking one
 * PARAM, and a schema entry that names CutParameters as the base.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "turning/CamBuilder_PitchSetting.hpp"
#include "turning/CamBuilder_ThreadCutParameters.hpp"
#include "turning/CamBuilder_TurnThreadFinishPassesBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ThreadCutParameters);
MERROW_FACTORY(ThreadCutParameters, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ThreadCutParameters, "VORN::CamBuilder::CutParameters");

} // namespace VORN::CamBuilder
