/*
 * Registers the move-to-point builder: class record, factory and schema under MoveBuilder.
 */
#include "motion/CamBuilder_MoveToPointBuilder.hpp"
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MoveToPointBuilder);
#if MERROW_OLDER_BUILD
MERROW_FACTORY(MoveToPointBuilder, (PARAM * move), (move));
#else
// The operation goes along because InitCreate sets up the custom parameters with it.
MERROW_FACTORY(MoveToPointBuilder, (PARAM * move, PARAM* operation), (move, operation));
#endif
MERROW_CLASS_SCHEMA(MoveToPointBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
