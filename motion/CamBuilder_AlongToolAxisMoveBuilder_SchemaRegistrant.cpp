#include "motion/CamBuilder_AlongToolAxisMoveBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(AlongToolAxisMoveBuilder);
MERROW_FACTORY(AlongToolAxisMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
MERROW_CLASS_SCHEMA(AlongToolAxisMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
