#include "turning/CamBuilder_InitialProfilePlunge.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(InitialProfilePlunge);
MERROW_FACTORY(InitialProfilePlunge, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(InitialProfilePlunge, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
