#pragma once
// The names undo marks were set under, for tests to find a mark by: kept beside the mark store, which asks
// nothing of it.
#include "fendrel/undo.hpp"

namespace fendrel {
// For UNDO_PYX_set_mark: the mark was set under that name (null: "").
HOST_API void RememberMarkName(UNDO_PYX_mark_t mark, const char* name);
} // namespace fendrel

// Test surface: the latest mark set under that name that still exists; 0 when there is none. The host reset
// forgets the names with the marks.
HOST_API UNDO_PYX_mark_t HOST_find_mark(const char* name);
