/*
 * Registers the follow-curve move builder: its class record, a factory taking move and operation,
 * and a schema naming FollowGeometryMoveBuilder as its base.
 */
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "motion/CamBuilder_FollowCurveMoveBuilder.hpp"
#include "ostrane/section.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FollowCurveMoveBuilder);
MERROW_FACTORY(FollowCurveMoveBuilder, (PARAM * move, PARAM * operation), (move, operation));
MERROW_CLASS_SCHEMA(FollowCurveMoveBuilder, "VORN::CamBuilder::FollowGeometryMoveBuilder");

} // namespace VORN::CamBuilder
