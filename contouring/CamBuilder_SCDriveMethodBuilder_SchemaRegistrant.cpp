#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SCDriveMethodBuilder);
MERROW_FACTORY(SCDriveMethodBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(SCDriveMethodBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
