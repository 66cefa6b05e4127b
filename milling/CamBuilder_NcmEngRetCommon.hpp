#pragma once
// What the engage and retract components of planar milling and surface contouring share: their data, the move
// type and the points of an engage/retract, and the checks of their values.
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Export.hpp"

#include <optional>
#include <vector>

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class NcmEngRetPlane;
class SmartVectorCompBuilder;

namespace ncm::engret {

inline constexpr int kMoveTypeItem = 6100;
inline constexpr int kPointsItem = 6112;
inline constexpr int kPlaneItem = 6117;
inline constexpr int kHeightFromItem = 6129;
// A retract reports the code of the same failure as an engage, this much higher.
inline constexpr int kRetractOffset = 50;

// The object as engage/retract data; null for another object or none.
PARAM* AsEngRetData(PARAM* object);
// The code of item 6100; none while it is inherited.
std::optional<int> ReadMoveCode(const PARAM* data);
// The points of item 6112 to take: none when the item holds none, the item's own when they are local; nothing to
// take (no value) for inherited points.
std::optional<std::vector<tag_t>> ReadPoints(const PARAM* data);
// Writes the points as item 6112.
void WritePoints(PARAM* data, const OM::Vla<tag_t>& points);
// An item 6112 of the data's own that holds points becomes empty; inherited points stay.
void ClearLocalPoints(PARAM* data);

// The points as a new host-heap buffer (null when tags is null or there are none).
void CopyPoints(const OM::Vla<tag_t>& points, int* count, tag_t** tags);
void StorePoints(OM::Object* owner, const OM::AttributeId& att, int count, const tag_t* tags);

// The object of the component's vector or plane: none without the builder, which a set then leaves alone.
tag_t VectorOf(const SmartVectorCompBuilder* vector);
void SetVectorOf(SmartVectorCompBuilder* vector, tag_t tag);
tag_t PlaneOf(NcmEngRetPlane* plane);
void SetPlaneOf(NcmEngRetPlane* plane, tag_t tag);

// code when the builder's value fails its check of being positive; 0 without a builder.
int CheckPositive(InheritableDoubleBuilder* builder, int code);
// code when the angle is not one the core accepts.
int CheckAngle(InheritableDoubleBuilder* builder, int code);

} // namespace ncm::engret

} // namespace VORN::CamBuilder
