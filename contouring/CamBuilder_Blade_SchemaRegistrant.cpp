#include "contouring/CamBuilder_Blade.hpp"
#include "contouring/CamBuilder_BladeEdge.hpp"
#include "contouring/CamBuilder_BladeRoughSelectCutDir.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(Blade);
MERROW_FACTORY(Blade, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(Blade, "VORN::CamBuilder::SCDriveMethodBuilder");

} // namespace VORN::CamBuilder
