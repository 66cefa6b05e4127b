/*
 * Ties the rotary point move builder into the object model as a kind of MoveBuilder and gives its
 * factory the Create whose parameters follow the release: the operation is passed only outside the
 * older one.
 */
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "motion/CamBuilder_RotaryPointMoveBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "motion/CamBuilder_ToolPositioningBuilder.hpp"
#endif

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(RotaryPointMoveBuilder);
#if MERROW_OLDER_BUILD
MERROW_FACTORY(RotaryPointMoveBuilder, (PARAM * move), (move));
#else
MERROW_FACTORY(RotaryPointMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
#endif
MERROW_CLASS_SCHEMA(RotaryPointMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
