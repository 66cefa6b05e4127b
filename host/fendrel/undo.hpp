#pragma once
// Undo marks of the part, over the object manager's undo log.
#include "dostrel/host_export.hpp"

typedef int UNDO_PYX_mark_t;

// Sets a mark; *status is 0 on success.
HOST_API UNDO_PYX_mark_t UNDO_PYX_set_mark(int visibility, const char* name, int* status);
// Rolls every logged object and item back to the mark; the mark stays. 0 on success.
HOST_API int UNDO_PYX_undo_to_mark(UNDO_PYX_mark_t mark, const char* name);
// Removes the mark and every later one, keeping the changes. 0 on success.
HOST_API int UNDO_PYX_delete_to_mark(UNDO_PYX_mark_t mark, const char* name);
HOST_API bool UNDO_PYX_ask_mark_exist(UNDO_PYX_mark_t mark);

// Test surface: a status UNDO_PYX_set_mark reports next (0 = succeed).
HOST_API void HOST_fail_next_mark(int status);
