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

// The latest mark that still exists; 0 when there is none.
HOST_API UNDO_PYX_mark_t UNDO_PYX_ask_latest_mark();
// A cleanup the undo runs with data once an undo reaches the mark (an undo to it or to an earlier one); it goes
// with the mark (none is kept for a mark that does not exist). kind and visibility are kept for the record. Journal UNDO_PYX_register_misc_cb(<kind>, <mark>).
typedef void (*UNDO_PYX_misc_cb_t)(void* data);
HOST_API void UNDO_PYX_register_misc_cb(int kind, UNDO_PYX_mark_t mark, int visibility, UNDO_PYX_misc_cb_t callback,
                                        void* data);

// Test surface: a status UNDO_PYX_set_mark reports next (0 = succeed).
HOST_API void HOST_fail_next_mark(int status);
// The callbacks registered and not yet run or dropped, oldest first.
struct HOST_MiscCallback {
    int kind;
    UNDO_PYX_mark_t mark;
    int visibility;
    UNDO_PYX_misc_cb_t callback;
    void* data;
};
#include <vector>
HOST_API std::vector<HOST_MiscCallback> HOST_misc_callbacks();
