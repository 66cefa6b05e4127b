/*
 * Reads and changes the name of a PARAM, accepting a null object throughout.
 */
#include "cam_object.hpp"
#include "dostrel/journal.hpp"

const char* CAM_object_ask_name(const PARAM* object) { return object ? object->ask_name() : ""; }

void CAM_object_set_name(PARAM* object, const char* name)
{
    if (!object)
        return;
    // Recorded before the rename, so the entry identifies the object as it was until then.
    if (HOST_journal_on())
        HOST_journal_record({"CAM_object_set_name", corvane::NameOf(object), 0, -1, name ? name : ""});
    object->set_name(name);
}

bool CAM_object_is_name_fixed(const PARAM* object) { return object && object->is_name_fixed(); }
