/*
 * Registers the rotary machine move builder under MoveBuilder, with a factory that takes the move
 * alone.
 */
#include "motion/CamBuilder_RotaryMachineMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(RotaryMachineMoveBuilder);
MERROW_FACTORY(RotaryMachineMoveBuilder, (PARAM * move), (move));
MERROW_CLASS_SCHEMA(RotaryMachineMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
