#pragma once
// What the roots over an operation's list of sub-operations share (the generic-motion and the teach-mode roots):
// the list linked in the operation's order, its elements by index, and a position on the root's path.
#include "wendal/math.hpp"

class PARAM;
namespace Cam {
class ISubop;
}

namespace VORN::CamBuilder {
class SubopRootContainer;
}

namespace VORN::CamBuilder::suboplist {

// The operation's sub-operations, linked again in its order (the first without a previous one, the last without a
// next one, so that one that has left or moved keeps no stale link), the first passed to the root's SetFirstSubop.
// *subops an SM array the caller frees, null for none; answers their number, 0 for a null operation.
int List(SubopRootContainer& root, const PARAM* operation, Cam::ISubop*** subops);
// Element n of the root's list (GetSubops); null below 0 and from the count on.
Cam::ISubop* Nth(SubopRootContainer& root, int n);
// The index of each given sub-operation in the root's list; an entry not found keeps its index.
void Indices(SubopRootContainer& root, int count, Cam::ISubop** subops, int* indices);
// Position and tool axis on the root's path at the first or the last motion event of the sub-operation; false
// without the event or the path.
bool PositionAt(const SubopRootContainer& root, Cam::ISubop* subop, bool firstEvent, Math::Point3* point,
                Math::Vector3* vector);

} // namespace VORN::CamBuilder::suboplist
