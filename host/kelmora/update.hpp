#pragma once
// The host's update: deferred deletions and updates run after a commit's writes.
#include "dostrel/om.hpp"

#include <vector>

HOST_API void UPDATE_do_update();
// The same update without display: journal "UPDATE_do_update_hidden()"; counted by HOST_update_count() and
// HOST_hidden_update_count().
HOST_API void UPDATE_do_update_hidden();
HOST_API void UPDATE_log_entity_to_delete(tag_t entity);
// Asks a tagged object's on_logged_to_delete() first; an answer false leaves it off the list.
HOST_API void UPDATE_log_object_to_delete(VORN::OM::Object* object);
HOST_API void UPDATE_log_object_to_update(VORN::OM::Object* object);
// Marks the object as changed in the ways the flags say, so that the next update brings it up to date.
// Journal "UPDATE_log_object_changed(<tag>, 0x<flags>)".
HOST_API void UPDATE_log_object_changed(VORN::OM::Object* object, int flags);

// Test surface: updates run so far (nested calls count once).
HOST_API int HOST_update_count();
HOST_API int HOST_hidden_update_count();
// Objects logged as changed, with their flags, in order since the reset.
struct HOST_ObjectChanged {
    tag_t object;
    int flags;
};
HOST_API std::vector<HOST_ObjectChanged> HOST_objects_changed();
