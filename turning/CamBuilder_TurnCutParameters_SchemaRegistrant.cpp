/*
 * Registers TurnCutParameters with the object framework, with its factory and CutParameters as
 * schema base.
 */
#include "turning/CamBuilder_TurnCutParameters.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnCutParameters);
MERROW_FACTORY(TurnCutParameters, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnCutParameters, "VORN::CamBuilder::CutParameters");

} // namespace VORN::CamBuilder
