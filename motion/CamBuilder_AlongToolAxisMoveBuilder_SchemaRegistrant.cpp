/*
 * Sets up the class record, factory and schema for AlongToolAxisMoveBuilder, including
 * RoundPointBuilder's own header because the class header only forward-declares it.
 */
#include "motion/CamBuilder_AlongToolAxisMoveBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(AlongToolAxisMoveBuilder);
#if MERROW_OLDER_BUILD
MERROW_FACTORY(AlongToolAxisMoveBuilder, (PARAM * move), (move));
#else
MERROW_FACTORY(AlongToolAxisMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
#endif
MERROW_CLASS_SCHEMA(AlongToolAxisMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
