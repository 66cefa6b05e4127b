#include "turning/CamBuilder_TurnRoughFinishStopAtBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughFinishStopAtBuilder);
MERROW_FACTORY(TurnRoughFinishStopAtBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnRoughFinishStopAtBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
