/*
 * Registers ToolTrackingPointBuilder under MoveBuilder; the factory's arguments differ by build,
 * since the older release's InitCreate takes no operation.
 */
#include "motion/CamBuilder_ToolTrackingPointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolTrackingPointBuilder);
#if MERROW_OLDER_BUILD
MERROW_FACTORY(ToolTrackingPointBuilder, (PARAM * move), (move));
#else
MERROW_FACTORY(ToolTrackingPointBuilder, (PARAM * move, PARAM * operation), (move, operation));
#endif
MERROW_CLASS_SCHEMA(ToolTrackingPointBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
