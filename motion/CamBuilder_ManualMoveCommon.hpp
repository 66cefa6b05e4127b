#pragma once
// What the concrete manual moves share: their move data, the zero tolerance, the frames of the machine and
// work coordinate systems, the making of a new move at commit, and how a move holds a direction.
#include "dostrel/om.hpp"
#include "wendal/math.hpp"

#include <vector>

class PARAM;
namespace Cam {
class CustomParameterMaps;
class ManualMove;
class MoveData;
} // namespace Cam

namespace VORN::CamBuilder {
class SmartVectorCompBuilder;
}

// The attribute of a direction item of a move: a direction sub-builder (SmartVectorCompBuilder) the move owns; the
// older release holds the direction's tag instead, under the tag's name.
#if MERROW_OLDER_BUILD
#define MERROW_MOVE_VECTOR(A, tagName, builderName) A(tag_t, tagName)
#else
#define MERROW_MOVE_VECTOR(A, tagName, builderName)                                                                 \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, builderName,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))
#endif

namespace VORN::CamBuilder::manualmove {

// The data of a manual move; null for any other PARAM and for a move without data.
Cam::MoveData* DataOf(PARAM* param);

// Lengths, distances and angles within this of zero count as zero.
inline constexpr double kZero = 1e-10;
bool IsZero(double value);

// The double the system takes for degrees to radians.
inline constexpr double kDegreesToRadians = 0.01745329251994328;

// The machine coordinate system (origin o, matrix M with the axes as columns): absolute o + M·c of machine
// coordinates c, and machine coordinates Mᵀ·(p − o) of an absolute point p; vectors without o.
void McsPointToAbsolute(const double machine[3], double absolute[3]);
void AbsolutePointToMcs(const double absolute[3], double machine[3]);
void McsVectorToAbsolute(const double machine[3], double absolute[3]);
void AbsoluteVectorToMcs(const double absolute[3], double machine[3]);
// The work coordinate system's matrix W (its rows the axes): absolute Wᵀ·v of work components v, work
// components W·a of an absolute vector a.
void WcsVectorToAbsolute(const double work[3], double absolute[3]);
void AbsoluteVectorToWcs(const double absolute[3], double work[3]);

// A new move of the kind in the work part: customized with the maps when there are maps and parameters, else
// plain. Null when the core makes none.
Cam::ManualMove* MakeMove(int kind, Cam::CustomParameterMaps* maps, int parameterCount);

// The direction a move's vector sub-builder edits: its object, 0 without the builder.
tag_t VectorOf(const SmartVectorCompBuilder* builder);
// Gives the sub-builder the direction; nothing without the builder.
void SetVectorOf(SmartVectorCompBuilder* builder, tag_t vector);

// A point's coordinates and a direction's vector, as previews take them; zeros for 0, since a move being edited
// may lack them yet.
Math::Point3 PointOf(tag_t point);
Math::Vector3 DirectionOf(tag_t direction);

// The customization items of the linear and rotary moves, before their custom parameters.
inline constexpr int kCustomItems[] = {4293, 4295, 4294};
void AppendCustomItems(std::vector<int>& items, int count);

} // namespace VORN::CamBuilder::manualmove
