#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MultiBladeBaseGeometry);
MERROW_FACTORY(MultiBladeBaseGeometry, (PARAM * param, int type), (param, type));
MERROW_CLASS_SCHEMA(MultiBladeBaseGeometry, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
