#pragma once
// Partial loading of parts: a part may be open with only some of its data, and is loaded fully on demand.
#include "dostrel/om.hpp"

#include <vector>

// What a load reports: whether any part failed, and per part its status (0 loaded) and file name.
struct PART_load_status_t {
    bool failed = false;
    int n_parts = 0;
    int* statuses = nullptr;    // host heap
    char** file_names = nullptr; // host heap, each a host-heap text
};

// Whether the part is open with only some of its data.
HOST_API bool PART_partially_loaded(tag_t part);
// Loads the parts fully; those that fail are reported in status (free it with PART_free_load_status).
// Journal "PART_ensure_parts_fully_loaded(<tag>, ...)".
HOST_API void PART_ensure_parts_fully_loaded(int count, const tag_t* parts, PART_load_status_t* status);
HOST_API void PART_free_load_status(PART_load_status_t* status);

// Test surface, forgotten at the host reset: a part open partially; the codes its full load fails with (empty:
// it loads).
HOST_API void HOST_set_part_partially_loaded(tag_t part, bool partial);
HOST_API void HOST_fail_part_load(tag_t part, std::vector<int> codes);
