#include "contouring/CamBuilder_CutBand.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutBand);
MERROW_FACTORY(CutBand, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CutBand, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
