#include "turning/CamBuilder_TurnRoughCutMethodBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughCutMethodBuilder);
MERROW_FACTORY(TurnRoughCutMethodBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnRoughCutMethodBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
