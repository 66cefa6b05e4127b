#pragma once
// A host library's watch on an array attribute of the object manager.
#include "om.hpp"

namespace VORN::OM {

// Told of an object whose variable-length array attribute may hold elements its owner's code did not
// store through a call it can see: its length was set above 0 (OM_set_array_length), an undo brought back
// a value with elements, or it was copied with elements (OM_deep_copy_object). The elements may still be
// written after the call.
using ArrayWatch = void (*)(Object* object);
// One watch per attribute; null takes it back. An attribute that is no registered variable-length array
// raises 580103.
HOST_API void WatchArray(const AttributeId& att, ArrayWatch watch);

} // namespace VORN::OM
