#include "turning/CamBuilder_TurnRoughFinishCutMethodBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughFinishCutMethodBuilder);
MERROW_FACTORY(TurnRoughFinishCutMethodBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnRoughFinishCutMethodBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
