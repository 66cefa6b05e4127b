#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MultiBladeSplittersGeometry);
MERROW_FACTORY(MultiBladeSplittersGeometry, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(MultiBladeSplittersGeometry, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
