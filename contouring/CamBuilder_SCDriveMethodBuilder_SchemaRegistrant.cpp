#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SCDriveMethodBuilder);
MERROW_FACTORY(SCDriveMethodBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(SCDriveMethodBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
