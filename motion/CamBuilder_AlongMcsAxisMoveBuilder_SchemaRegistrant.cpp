#include "motion/CamBuilder_AlongMcsAxisMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(AlongMcsAxisMoveBuilder);
MERROW_FACTORY(AlongMcsAxisMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
MERROW_CLASS_SCHEMA(AlongMcsAxisMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
