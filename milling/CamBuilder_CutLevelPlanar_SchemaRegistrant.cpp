#include "milling/CamBuilder_CutLevelPlanar.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutLevelPlanar);
MERROW_FACTORY(CutLevelPlanar, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(CutLevelPlanar, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
