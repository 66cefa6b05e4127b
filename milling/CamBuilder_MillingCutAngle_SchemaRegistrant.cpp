#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillingCutAngle);
MERROW_FACTORY(MillingCutAngle, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MillingCutAngle, "VORN::CamBuilder::CutAngle");

} // namespace VORN::CamBuilder
