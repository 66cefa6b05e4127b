#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MultiBladeSplittersGeometry);
MERROW_FACTORY(MultiBladeSplittersGeometry, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(MultiBladeSplittersGeometry, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
