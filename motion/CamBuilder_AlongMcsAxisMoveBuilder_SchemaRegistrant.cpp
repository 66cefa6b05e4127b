/*
 * Sets up the class record, factory and schema for AlongMcsAxisMoveBuilder; the factory's
 * parameters match the header's Create in either build.
 */
#include "motion/CamBuilder_AlongMcsAxisMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(AlongMcsAxisMoveBuilder);
#if MERROW_OLDER_BUILD
MERROW_FACTORY(AlongMcsAxisMoveBuilder, (PARAM * move), (move));
#else
MERROW_FACTORY(AlongMcsAxisMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
#endif
MERROW_CLASS_SCHEMA(AlongMcsAxisMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
