#include "contouring/CamBuilder_ToolAxisInterpolate.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ToolAxisInterpolate);
MERROW_FACTORY(ToolAxisInterpolate, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ToolAxisInterpolate, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
