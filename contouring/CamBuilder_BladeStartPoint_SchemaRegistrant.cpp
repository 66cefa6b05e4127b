#include "contouring/CamBuilder_BladeStartPoint.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BladeStartPoint);
MERROW_FACTORY(BladeStartPoint, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(BladeStartPoint, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
