/*
 * Sets up the class record, the factory taking an operation and the schema of NcmTurnRoughBuilder,
 * with NcmTurnRoughFinishBuilder named as its base.
 */
#include "turning/CamBuilder_NcmTurnRoughBuilder.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishLocalReturnBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmTurnRoughBuilder);
MERROW_FACTORY(NcmTurnRoughBuilder, (PARAM * operation), (operation));
MERROW_CLASS_SCHEMA(NcmTurnRoughBuilder, "VORN::CamBuilder::NcmTurnRoughFinishBuilder");

} // namespace VORN::CamBuilder
