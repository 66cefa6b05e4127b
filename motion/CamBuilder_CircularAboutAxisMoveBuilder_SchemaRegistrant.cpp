#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "motion/CamBuilder_CircularAboutAxisMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CircularAboutAxisMoveBuilder);
MERROW_FACTORY(CircularAboutAxisMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
MERROW_CLASS_SCHEMA(CircularAboutAxisMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
