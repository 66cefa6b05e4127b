#include "milling/CamBuilder_DepthPerCut.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DepthPerCut);
MERROW_FACTORY(DepthPerCut, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(DepthPerCut, "VORN::CamBuilder::StepoverBuilder");
#endif

} // namespace VORN::CamBuilder
