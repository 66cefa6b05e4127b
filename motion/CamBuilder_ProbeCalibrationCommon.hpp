#pragma once
// What the probe calibration moves share: their customization items, a new move's diameter, the geometry item, and
// the items of a move measured against a cylinder (the stylus calibration and the bore or boss inspection).
#include "dostrel/om.hpp"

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

// A cylinder move's items as its data holds them: geometry type (7071, as GeometryTypeOf reads it), face (6117),
// point (7009), diameter (6108), depth type (7074, stored inverted) and depth (6101). A face of geometry type 0
// that the core knows as a cylinder gives the point, axis and diameter instead; the derivation writes them into
// the data, so opening such a move is enough to write them.
struct CylinderItems {
    int geometryType = 0;
    tag_t cylinder = NULL_TAG;
    tag_t point = NULL_TAG;
    double diameter = 0;
    int depthType = 0;
    double depth = 0;
    // The axis derived from the cylinder; the move keeps its own without a derivation.
    bool derived = false;
    tag_t axis = NULL_TAG;
};
CylinderItems ReadCylinderItems(PARAM* data);
// At commit, after the move's own items: a face of geometry type 0 writes its derived items again.
void WriteDerivedCylinder(PARAM* data, int geometryType, tag_t cylinder, int depthType);

} // namespace VORN::CamBuilder::probecal
