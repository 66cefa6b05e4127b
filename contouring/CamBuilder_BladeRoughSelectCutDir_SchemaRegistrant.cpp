#include "contouring/CamBuilder_BladeRoughSelectCutDir.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(BladeRoughSelectCutDir);
MERROW_FACTORY(BladeRoughSelectCutDir, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(BladeRoughSelectCutDir, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
