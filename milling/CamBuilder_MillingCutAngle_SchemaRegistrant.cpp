#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillingCutAngle);
MERROW_FACTORY(MillingCutAngle, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(MillingCutAngle, "VORN::CamBuilder::CutAngle");
#endif

} // namespace VORN::CamBuilder
