#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "turning/CamBuilder_TurnAvoidanceClearanceBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnAvoidanceClearanceBuilder);
MERROW_FACTORY(TurnAvoidanceClearanceBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnAvoidanceClearanceBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
