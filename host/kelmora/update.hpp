#pragma once
// The host's update: deferred deletions and updates run after a commit's writes.
#include "dostrel/om.hpp"

HOST_API void UPDATE_do_update();
HOST_API void UPDATE_log_entity_to_delete(tag_t entity);
// Asks a tagged object's on_logged_to_delete() first; an answer false leaves it off the list.
HOST_API void UPDATE_log_object_to_delete(VORN::OM::Object* object);
HOST_API void UPDATE_log_object_to_update(VORN::OM::Object* object);

// Test surface: updates run so far (nested calls count once).
HOST_API int HOST_update_count();
