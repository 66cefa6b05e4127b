/*
 * Registers UdeMoveBuilder under MoveBuilder; the current build's factory also takes the
 * operation, and its builder owns an event set.
 */
#include "motion/CamBuilder_UdeMoveBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "framework/CamBuilder_UdeSet.hpp"
#endif

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeMoveBuilder);
#if MERROW_OLDER_BUILD
MERROW_FACTORY(UdeMoveBuilder, (PARAM * move), (move));
#else
MERROW_FACTORY(UdeMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
#endif
MERROW_CLASS_SCHEMA(UdeMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
