/*
 * Registers the linear move builder as a child of MoveBuilder, made from item and operation.
 */
#include "motion/CamBuilder_TeachmodeLinearMove.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TeachmodeLinearMove);
MERROW_FACTORY(TeachmodeLinearMove, (PARAM * item, PARAM* operation), (item, operation));
MERROW_CLASS_SCHEMA(TeachmodeLinearMove, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
