#pragma once
// Part-model services: part directories, entities of tags, immediate deletion.
#include "dostrel/om.hpp"
#include "part.hpp"

constexpr int PART_DIRECTORY_BUFSIZE = 257;

// The folder the part was loaded from or saved to, at most 256 characters; "" when it has none.
HOST_API void PART_get_part_directory(tag_t part, char directory[PART_DIRECTORY_BUFSIZE]);
// The entity a tag stands for: the tag itself while it names an object, else 0.
HOST_API tag_t RM_ask_entity_of_tag(tag_t tag, int);
// The entity type of the object a tag names: the object's own when a test set one, else that of its class
// or of the nearest ancestor class that has one; 0 for a tag that names no object or a class without one.
HOST_API int RM_ask_entity_type(tag_t tag);
// Host libraries give their classes an entity type, by class name, from a static initializer.
HOST_API void RM_define_entity_type(const char* className, int type);
// Deletes the objects now (with what they own) instead of at the next update; null entries are skipped.
HOST_API void UPDATE_delete_objects_immediately(VORN::OM::Object* const* objects, int count);

// Entity type (RM_ask_entity_type) and subtype of the object a tag names; solid entities are type 70 with subtype
// 0 body, 2 face, 3 edge. The subtype is the object's own when a test set one, else that of its class or of the
// nearest ancestor class that has one, else 0; 0 and 0 for a tag that names no object.
HOST_API void RM_ask_entity_type_and_subtype(tag_t tag, int* type, int* subtype);
// Host libraries give their classes a subtype, by class name, from a static initializer.
HOST_API void RM_define_entity_subtype(const char* className, int subtype);

// Test surface.
HOST_API void HOST_set_part_directory(tag_t part, const char* directory);
// The entity type RM_ask_entity_type gives for this one object; -1 gives it its class's type again.
HOST_API void HOST_set_entity_type(tag_t object, int type);
// The subtype RM_ask_entity_type_and_subtype gives for this one object; -1 gives it its class's subtype again.
HOST_API void HOST_set_entity_subtype(tag_t object, int subtype);
