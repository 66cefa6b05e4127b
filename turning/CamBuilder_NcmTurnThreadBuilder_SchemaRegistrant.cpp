/*
 * Sets up the class record, the factory taking an operation and the schema of
 * NcmTurnThreadBuilder, with NcmTurningBuilder as its base.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "turning/CamBuilder_NcmTurnThreadBuilder.hpp"
#include "turning/CamBuilder_TurnThreadEngageRetractBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NcmTurnThreadBuilder);
MERROW_FACTORY(NcmTurnThreadBuilder, (PARAM * operation), (operation));
MERROW_CLASS_SCHEMA(NcmTurnThreadBuilder, "VORN::CamBuilder::NcmTurningBuilder");

} // namespace VORN::CamBuilder
