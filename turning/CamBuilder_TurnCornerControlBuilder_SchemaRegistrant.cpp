#include "turning/CamBuilder_TurnCornerControlBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnCornerControlBuilder);
MERROW_FACTORY(TurnCornerControlBuilder, (PARAM * param, const int* indices, int count), (param, indices, count));
MERROW_CLASS_SCHEMA(TurnCornerControlBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
