/*
 * Sets up the class record, factory and schema for AlongMachineAxisMoveBuilder; the factory takes
 * an operation besides the move except in the older build.
 */
#include "motion/CamBuilder_AlongMachineAxisMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(AlongMachineAxisMoveBuilder);
#if MERROW_OLDER_BUILD
MERROW_FACTORY(AlongMachineAxisMoveBuilder, (PARAM * move), (move));
#else
MERROW_FACTORY(AlongMachineAxisMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
#endif
MERROW_CLASS_SCHEMA(AlongMachineAxisMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
