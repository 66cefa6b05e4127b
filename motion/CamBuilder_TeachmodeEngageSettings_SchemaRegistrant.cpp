/*
 * Registers the engage settings builder with the object system as a child of MoveBuilder, created
 * from an item and an operation.
 */
#include "corvane/param.hpp"
#include "motion/CamBuilder_TeachmodeEngageSettings.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TeachmodeEngageSettings);
MERROW_FACTORY(TeachmodeEngageSettings, (PARAM * item, PARAM* operation), (item, operation));
MERROW_CLASS_SCHEMA(TeachmodeEngageSettings, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
