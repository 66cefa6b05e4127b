/*
 * Ties the rotate tool move builder into the object model under MoveBuilder, created from move,
 * operation and index.
 */
#include "motion/CamBuilder_RotateToolMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(RotateToolMoveBuilder);
MERROW_FACTORY(RotateToolMoveBuilder, (PARAM * move, PARAM * operation, PARAM * index), (move, operation, index));
MERROW_CLASS_SCHEMA(RotateToolMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
