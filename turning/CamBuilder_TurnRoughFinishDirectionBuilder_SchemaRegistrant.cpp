#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughFinishDirectionBuilder);
MERROW_FACTORY(TurnRoughFinishDirectionBuilder, (PARAM * param, int index), (param, index));
MERROW_CLASS_SCHEMA(TurnRoughFinishDirectionBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
