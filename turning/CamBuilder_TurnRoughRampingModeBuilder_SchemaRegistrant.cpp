#include "turning/CamBuilder_TurnRoughRampingModeBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughRampingModeBuilder);
MERROW_FACTORY(TurnRoughRampingModeBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnRoughRampingModeBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
