/*
 * Registers the shared base of the follow move builders: its class record, a factory that also
 * takes the move kind, and a schema under MoveBuilder.
 */
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "motion/CamBuilder_FollowGeometryMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FollowGeometryMoveBuilder);
MERROW_FACTORY(FollowGeometryMoveBuilder, (PARAM * move, PARAM * operation, int kind), (move, operation, kind));
MERROW_CLASS_SCHEMA(FollowGeometryMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
