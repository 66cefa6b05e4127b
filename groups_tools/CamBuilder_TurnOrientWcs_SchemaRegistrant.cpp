#include "groups_tools/CamBuilder_TurnOrientWcs.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnOrientWcs);
MERROW_FACTORY(TurnOrientWcs, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TurnOrientWcs, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
