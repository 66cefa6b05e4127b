#include "turning/CamBuilder_TurnRoughFinishDwellBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughFinishDwellBuilder);
MERROW_FACTORY(TurnRoughFinishDwellBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnRoughFinishDwellBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
