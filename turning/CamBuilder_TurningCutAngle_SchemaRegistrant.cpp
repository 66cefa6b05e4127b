#include "turning/CamBuilder_TurningCutAngle.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurningCutAngle);
MERROW_FACTORY(TurningCutAngle, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurningCutAngle, "VORN::CamBuilder::CutAngle");
#endif

} // namespace VORN::CamBuilder
