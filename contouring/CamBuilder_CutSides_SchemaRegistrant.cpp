#include "contouring/CamBuilder_CutSides.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutSides);
MERROW_FACTORY(CutSides, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(CutSides, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
