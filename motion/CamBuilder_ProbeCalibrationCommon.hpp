#pragma once
// What the probe calibration moves share: their customization items, a new move's diameter, the geometry item.
#include <vector>

class PARAM;

namespace VORN::CamBuilder {
class MoveBuilder;
} // namespace VORN::CamBuilder

namespace VORN::CamBuilder::probecal {

#if !MERROW_OLDER_BUILD
// 4293 and 4297, then the move's custom parameters.
void CustomItems(MoveBuilder* builder, std::vector<int>& items);
#endif
// 0.5 in an inch work part, 15 otherwise.
double NewDiameter();
// Geometry item 7071: 0 reads as the explicit type 1, anything else as the selected face, 0.
int GeometryTypeOf(int item);

} // namespace VORN::CamBuilder::probecal
