#include "milling/CamBuilder_CutLevel.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "milling/CamBuilder_RangeDefinition.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutLevel);
MERROW_FACTORY(CutLevel, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(CutLevel, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
