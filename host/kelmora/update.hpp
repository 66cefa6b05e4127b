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

// Deletes at once what was logged for deletion, without an update: objects logged for update stay pending and
// HOST_update_count() is unchanged; inside an update too. Journal "UPDATE_do_delete_no_update()".
HOST_API void UPDATE_do_delete_no_update();

// Test surface: calls of UPDATE_do_delete_no_update since the reset.
HOST_API int HOST_delete_no_update_count();
// On, UPDATE_do_delete_no_update deletes nothing, so that a test sees what was logged; off after each reset.
HOST_API void HOST_hold_logged_deletions(bool hold);
// The tags logged for deletion and not yet deleted, in order.
HOST_API std::vector<tag_t> HOST_logged_deletions();

// Test surface: updates run so far (nested calls count once).
HOST_API int HOST_update_count();
HOST_API int HOST_hidden_update_count();
// Objects logged as changed, with their flags, in order since the reset.
struct HOST_ObjectChanged {
    tag_t object;
    int flags;
};
HOST_API std::vector<HOST_ObjectChanged> HOST_objects_changed();
