#include "motion/CamBuilder_ToolTrackingPointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolTrackingPointBuilder);
MERROW_FACTORY(ToolTrackingPointBuilder, (PARAM * move, PARAM * operation), (move, operation));
MERROW_CLASS_SCHEMA(ToolTrackingPointBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
