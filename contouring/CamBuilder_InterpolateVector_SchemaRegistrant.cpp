#include "contouring/CamBuilder_InterpolateVector.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(InterpolateVector);
MERROW_FACTORY(InterpolateVector, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(InterpolateVector, "VORN::CamBuilder::ToolAxisInterpolate");

} // namespace VORN::CamBuilder
