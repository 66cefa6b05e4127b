/*
 * Ties the rotary polar move builder into the object model under MoveBuilder; its Create takes the
 * operation as well, except in the older release.
 */
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "motion/CamBuilder_RotaryPolarMoveBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(RotaryPolarMoveBuilder);
#if MERROW_OLDER_BUILD
MERROW_FACTORY(RotaryPolarMoveBuilder, (PARAM * move), (move));
#else
MERROW_FACTORY(RotaryPolarMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
#endif
MERROW_CLASS_SCHEMA(RotaryPolarMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
