#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "motion/CamBuilder_VectorDistanceMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(VectorDistanceMoveBuilder);
MERROW_FACTORY(VectorDistanceMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
MERROW_CLASS_SCHEMA(VectorDistanceMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
