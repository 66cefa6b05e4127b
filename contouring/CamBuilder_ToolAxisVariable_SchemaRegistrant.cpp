#include "contouring/CamBuilder_InterpolateAngle.hpp"
#include "contouring/CamBuilder_InterpolateVector.hpp"
#include "contouring/CamBuilder_ToolAxisVariable.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolAxisVariable);
MERROW_FACTORY(ToolAxisVariable, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(ToolAxisVariable, "VORN::CamBuilder::ToolAxisBase");
#endif

} // namespace VORN::CamBuilder
