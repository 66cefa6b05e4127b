#pragma once
// Entities put to sleep: they stay in the part but take no part in modelling until woken.
#include "dostrel/om.hpp"

// Whether the entity sleeps; false unless a test put it to sleep.
HOST_API bool RM_ask_sleep_state(tag_t entity);

// Test surface, forgotten at the host reset.
HOST_API void HOST_set_sleep_state(tag_t entity, bool asleep);
