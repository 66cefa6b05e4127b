/*
 * Ties the tool axis move builder into the object model under MoveBuilder, created from a move
 * alone.
 */
#include "motion/CamBuilder_RotaryToolAxisMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(RotaryToolAxisMoveBuilder);
MERROW_FACTORY(RotaryToolAxisMoveBuilder, (PARAM * move), (move));
MERROW_CLASS_SCHEMA(RotaryToolAxisMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
