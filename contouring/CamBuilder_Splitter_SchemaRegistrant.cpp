#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "contouring/CamBuilder_Splitter.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(Splitter);
MERROW_FACTORY(Splitter,
               (MultiBladeSplittersGeometry * owner, tag_t * walls, int wallCount, tag_t * blends, int blendCount),
               (owner, walls, wallCount, blends, blendCount));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(Splitter, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
