#include "framework/CamBuilder_UdeSet.hpp"
#include "motion/CamBuilder_UdeMoveBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(UdeMoveBuilder);
MERROW_FACTORY(UdeMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
MERROW_CLASS_SCHEMA(UdeMoveBuilder, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder
