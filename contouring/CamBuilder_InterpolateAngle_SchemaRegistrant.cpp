#include "contouring/CamBuilder_InterpolateAngle.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(InterpolateAngle);
MERROW_FACTORY(InterpolateAngle, (PARAM * param, JA_TOOL_AXIS_INTERPOLATE_interpolate_types type), (param, type));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(InterpolateAngle, "VORN::CamBuilder::ToolAxisInterpolate");
#endif

} // namespace VORN::CamBuilder
