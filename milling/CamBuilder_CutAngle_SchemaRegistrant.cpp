#include "milling/CamBuilder_CutAngle.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutAngle);
MERROW_FACTORY(CutAngle, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(CutAngle, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
