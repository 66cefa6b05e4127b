#include "motion/CamBuilder_AlongMachineAxisMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(AlongMachineAxisMoveBuilder);
MERROW_FACTORY(AlongMachineAxisMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
MERROW_CLASS_SCHEMA(AlongMachineAxisMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
