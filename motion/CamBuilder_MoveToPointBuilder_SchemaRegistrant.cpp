#include "motion/CamBuilder_MoveToPointBuilder.hpp"
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MoveToPointBuilder);
MERROW_FACTORY(MoveToPointBuilder, (PARAM * move, PARAM* operation), (move, operation));
MERROW_CLASS_SCHEMA(MoveToPointBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
