#include "turning/CamBuilder_TurnRoughFinishSpringPassesBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughFinishSpringPassesBuilder);
MERROW_FACTORY(TurnRoughFinishSpringPassesBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnRoughFinishSpringPassesBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
