/*
 * Registers NormalToToolAxisMoveBuilder in the object model with MoveBuilder as its parent and
 * defines its factory, which takes the operation besides the move except in the older build.
 */
#include "motion/CamBuilder_NormalToToolAxisMoveBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#endif

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NormalToToolAxisMoveBuilder);
#if MERROW_OLDER_BUILD
MERROW_FACTORY(NormalToToolAxisMoveBuilder, (PARAM * move), (move));
#else
MERROW_FACTORY(NormalToToolAxisMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
#endif
MERROW_CLASS_SCHEMA(NormalToToolAxisMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
