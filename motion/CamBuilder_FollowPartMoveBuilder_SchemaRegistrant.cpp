/*
 * Registers the follow-part move builder: class record, factory and a schema naming
 * FollowGeometryMoveBuilder as its base.
 */
#include "motion/CamBuilder_FollowPartMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FollowPartMoveBuilder);
MERROW_FACTORY(FollowPartMoveBuilder, (PARAM * move, PARAM * operation), (move, operation));
MERROW_CLASS_SCHEMA(FollowPartMoveBuilder, "VORN::CamBuilder::FollowGeometryMoveBuilder");

} // namespace VORN::CamBuilder
