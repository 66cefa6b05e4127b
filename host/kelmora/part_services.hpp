#pragma once
// Part-model services: part directories, entities of tags, immediate deletion.
#include "dostrel/om.hpp"
#include "part.hpp"

constexpr int PART_DIRECTORY_BUFSIZE = 257;

// The folder the part was loaded from or saved to, at most 256 characters; "" when it has none.
HOST_API void PART_get_part_directory(tag_t part, char directory[PART_DIRECTORY_BUFSIZE]);
// The entity a tag stands for: the tag itself while it names an object, else 0.
HOST_API tag_t RM_ask_entity_of_tag(tag_t tag, int);
// Deletes the objects now (with what they own) instead of at the next update; null entries are skipped.
HOST_API void UPDATE_delete_objects_immediately(VORN::OM::Object* const* objects, int count);

// Test surface.
HOST_API void HOST_set_part_directory(tag_t part, const char* directory);
