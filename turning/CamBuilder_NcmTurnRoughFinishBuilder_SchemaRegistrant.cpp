/*
 * Sets up the class record, the factory taking an operation and the schema of
 * NcmTurnRoughFinishBuilder, which names NcmTurningBuilder as its base.
 */
#include "turning/CamBuilder_NcmTurnRoughFinishBuilder.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishLocalReturnBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmTurnRoughFinishBuilder);
MERROW_FACTORY(NcmTurnRoughFinishBuilder, (PARAM * operation), (operation));
MERROW_CLASS_SCHEMA(NcmTurnRoughFinishBuilder, "VORN::CamBuilder::NcmTurningBuilder");

} // namespace VORN::CamBuilder
