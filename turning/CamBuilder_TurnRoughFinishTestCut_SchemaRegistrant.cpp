#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishTestCut.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughFinishTestCut);
MERROW_FACTORY(TurnRoughFinishTestCut, (PARAM * param, bool isSecondaryTestCut), (param, isSecondaryTestCut));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnRoughFinishTestCut, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
