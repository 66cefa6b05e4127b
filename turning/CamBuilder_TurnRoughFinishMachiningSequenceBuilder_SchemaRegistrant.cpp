#include "turning/CamBuilder_TurnRoughFinishMachiningSequenceBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughFinishMachiningSequenceBuilder);
MERROW_FACTORY(TurnRoughFinishMachiningSequenceBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnRoughFinishMachiningSequenceBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
