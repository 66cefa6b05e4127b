/*
 * Registers the manual-move base class and its schema under ParamBuilder, without a factory.
 */
#include "corvane/manual_move.hpp"
#include "kelmora/list.hpp"
#include "motion/CamBuilder_MoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MoveBuilder);
MERROW_CLASS_SCHEMA(MoveBuilder, "VORN::CamBuilder::ParamBuilder");

} // namespace VORN::CamBuilder
