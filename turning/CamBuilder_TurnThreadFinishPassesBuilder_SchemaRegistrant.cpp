#include "turning/CamBuilder_TurnThreadFinishPassesBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnThreadFinishPassesBuilder);
MERROW_FACTORY(TurnThreadFinishPassesBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnThreadFinishPassesBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
