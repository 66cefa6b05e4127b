#pragma once
// What the probe inspection moves share: the face normal at a point, whether a point lies on a face, and their
// customization items.
#include "dostrel/om.hpp"

#include <vector>

namespace VORN::CamBuilder {
class MoveBuilder;
} // namespace VORN::CamBuilder

namespace VORN::CamBuilder::probeinspect {

// A new direction in the work part normal to the point's face at the point; 0 when the host gives no face.
tag_t NormalToFace(tag_t point);
// The point is set, a smart object, and defined on a face.
bool IsPointOnFace(tag_t point);
#if !MERROW_OLDER_BUILD
// 4293, 4294 (bore/boss only), 4296, 4297, 4298, 4299, then the move's custom parameters.
void CustomItems(MoveBuilder* builder, bool boreBoss, std::vector<int>& items);
#endif

} // namespace VORN::CamBuilder::probeinspect
