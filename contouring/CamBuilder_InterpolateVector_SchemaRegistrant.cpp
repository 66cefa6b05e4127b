#include "contouring/CamBuilder_InterpolateVector.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(InterpolateVector);
MERROW_FACTORY(InterpolateVector, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(InterpolateVector, "VORN::CamBuilder::ToolAxisInterpolate");
#endif

} // namespace VORN::CamBuilder
