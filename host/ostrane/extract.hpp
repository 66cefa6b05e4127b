#pragma once
// Entities shown for references, and occurrences found from a prototype and a transform.
#include "dostrel/om.hpp"

// The occurrence of the prototype under the transform (one per pair is the rule); 0 when there is none.
HOST_API tag_t EXTRACT_UTILS_AskOccurrenceFromProtoAndXform(tag_t xform, tag_t prototype);

// The entity a reference object displays: the one a test gave it, else the object itself; 0 for a tag that names
// no object.
HOST_API tag_t MOD_UI_disp_entity_of_ref(tag_t reference);

// Test surface: the entity the reference displays (0 takes it back); the host reset forgets it.
HOST_API void HOST_set_displayed_entity(tag_t reference, tag_t entity);
// Test surface: the reference resolves to nothing (0) while unresolved is true; the host reset forgets it.
HOST_API void HOST_set_reference_unresolved(tag_t reference, bool unresolved);
