/*
 * Registers TeachmodeRetractSettings with the object model, with a factory taking item and
 * operation and a schema under MoveBuilder.
 */
#include "corvane/param.hpp"
#include "motion/CamBuilder_TeachmodeRetractSettings.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TeachmodeRetractSettings);
MERROW_FACTORY(TeachmodeRetractSettings, (PARAM * item, PARAM* operation), (item, operation));
MERROW_CLASS_SCHEMA(TeachmodeRetractSettings, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
