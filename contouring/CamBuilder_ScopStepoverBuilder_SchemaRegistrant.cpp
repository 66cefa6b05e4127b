#include "contouring/CamBuilder_ScopStepoverBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ScopStepoverBuilder);
MERROW_FACTORY(ScopStepoverBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ScopStepoverBuilder, "VORN::CamBuilder::MillingStepoverBuilder");
#endif

} // namespace VORN::CamBuilder
