#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "motion/CamBuilder_NormalToToolAxisMoveBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(NormalToToolAxisMoveBuilder);
MERROW_FACTORY(NormalToToolAxisMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
MERROW_CLASS_SCHEMA(NormalToToolAxisMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
