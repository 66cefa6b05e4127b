#include "milling/CamBuilder_CutLevelPlanar.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutLevelPlanar);
MERROW_FACTORY(CutLevelPlanar, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CutLevelPlanar, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
