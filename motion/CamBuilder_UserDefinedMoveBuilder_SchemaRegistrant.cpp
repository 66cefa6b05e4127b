/*
 * Registers the user-defined move builder under MoveBuilder, with a factory that takes move,
 * operation and type name.
 */
#include "motion/CamBuilder_UserDefinedMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UserDefinedMoveBuilder);
MERROW_FACTORY(UserDefinedMoveBuilder, (PARAM * move, PARAM* operation, char* typeName), (move, operation, typeName));
MERROW_CLASS_SCHEMA(UserDefinedMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
