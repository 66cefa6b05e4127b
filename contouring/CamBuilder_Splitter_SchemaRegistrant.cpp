#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "contouring/CamBuilder_Splitter.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(Splitter);
MERROW_FACTORY(Splitter,
               (MultiBladeSplittersGeometry * owner, tag_t * walls, int wallCount, tag_t * blends, int blendCount),
               (owner, walls, wallCount, blends, blendCount));
MERROW_CLASS_SCHEMA(Splitter, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
