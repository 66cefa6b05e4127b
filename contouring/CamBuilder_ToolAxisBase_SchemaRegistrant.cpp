#include "contouring/CamBuilder_ToolAxisBase.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolAxisBase);
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ToolAxisBase, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
