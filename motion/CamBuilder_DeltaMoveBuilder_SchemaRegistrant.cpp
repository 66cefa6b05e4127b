/*
 * Sets up the class record, factory and schema for DeltaMoveBuilder, with the full
 * RoundPointBuilder type behind the owned reference among its attributes.
 */
#include "motion/CamBuilder_DeltaMoveBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DeltaMoveBuilder);
#if MERROW_OLDER_BUILD
MERROW_FACTORY(DeltaMoveBuilder, (PARAM * move), (move));
#else
MERROW_FACTORY(DeltaMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
#endif
MERROW_CLASS_SCHEMA(DeltaMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
