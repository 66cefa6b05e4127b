#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"

// The older library registers the item with the parameter items.
#if !MERROW_OLDER_BUILD
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(AmStepoverCiBuilder);
MERROW_FACTORY(AmStepoverCiBuilder, (PARAM * param, MillingStepoverBuilder* stepover), (param, stepover));
MERROW_CLASS_SCHEMA(AmStepoverCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
#endif
