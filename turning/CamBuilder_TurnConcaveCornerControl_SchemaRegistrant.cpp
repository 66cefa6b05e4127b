#include "turning/CamBuilder_TurnConcaveCornerControl.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnConcaveCornerControl);
MERROW_FACTORY(TurnConcaveCornerControl, (PARAM * param, const int* indices, int count), (param, indices, count));
MERROW_CLASS_SCHEMA(TurnConcaveCornerControl, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
