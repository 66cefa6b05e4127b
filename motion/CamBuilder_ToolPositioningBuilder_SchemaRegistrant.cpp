/*
 * Registers ToolPositioningBuilder as a class under CamBaseBuilder, with a factory that takes the
 * move and its operation.
 */
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "motion/CamBuilder_ToolPositioningBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolPositioningBuilder);
MERROW_FACTORY(ToolPositioningBuilder, (PARAM * move, PARAM* operation), (move, operation));
MERROW_CLASS_SCHEMA(ToolPositioningBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
