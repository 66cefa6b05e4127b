/*
 * Sets up the class record, factory and schema for CircularAboutAxisMoveBuilder;
 * SmartVectorCompBuilder's header is left out of the older build, which holds the arc axis as a
 * tag.
 */
#include "motion/CamBuilder_CircularAboutAxisMoveBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#endif

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CircularAboutAxisMoveBuilder);
#if MERROW_OLDER_BUILD
MERROW_FACTORY(CircularAboutAxisMoveBuilder, (PARAM * move), (move));
#else
MERROW_FACTORY(CircularAboutAxisMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
#endif
MERROW_CLASS_SCHEMA(CircularAboutAxisMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
