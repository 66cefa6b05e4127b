/*
 * Registers the vector distance move builder under MoveBuilder. The factory's arguments follow the
 * build switch, as InitCreate's do: the older build passes the move alone, without an operation.
 */
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "motion/CamBuilder_VectorDistanceMoveBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#endif

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(VectorDistanceMoveBuilder);
#if MERROW_OLDER_BUILD
MERROW_FACTORY(VectorDistanceMoveBuilder, (PARAM * move), (move));
#else
MERROW_FACTORY(VectorDistanceMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
#endif
MERROW_CLASS_SCHEMA(VectorDistanceMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
