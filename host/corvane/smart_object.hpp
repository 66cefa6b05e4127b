#pragma once
// Copies of smart objects for parameter items.
#include "dostrel/om.hpp"

// *copy becomes a new object of the same kind and geometry, or 0 when no copy was made: the tag names no smart
// object, its kind cannot be copied, or a test refuses copies (HOST_fail_smart_copies).
HOST_API void PARAM_copy_smart_object(tag_t object, tag_t* copy);
