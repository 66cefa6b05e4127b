#include "contouring/CamBuilder_CutSides.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CutSides);
MERROW_FACTORY(CutSides, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CutSides, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
