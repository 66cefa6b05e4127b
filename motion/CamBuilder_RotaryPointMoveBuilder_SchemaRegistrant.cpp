#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "motion/CamBuilder_RotaryPointMoveBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "motion/CamBuilder_ToolPositioningBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(RotaryPointMoveBuilder);
MERROW_FACTORY(RotaryPointMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
MERROW_CLASS_SCHEMA(RotaryPointMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
