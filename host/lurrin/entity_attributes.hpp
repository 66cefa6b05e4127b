#pragma once
// String attributes of model entities: a title and a text value on any object with a tag (the geometry of the
// machine's components carries its machining role this way). Undoable and journalled.
#include "dostrel/om.hpp"

#include <string>

// Sets the entity's attribute of that title (an existing one takes the new value). A tag that names no object
// raises 580105; a null title is refused with 580103 and a null value stored as "".
// Journal "ES_add_attribute(<tag>, "<title>", "<value>")".
HOST_API void ES_add_attribute(tag_t entity, const char* title, const char* value);
// Takes the attribute of that title off the entity; nothing when it has none (nor for a null title).
// Journal "ES_remove_attribute(<tag>, "<title>")" for every call on a live entity.
HOST_API void ES_remove_attribute(tag_t entity, const char* title);

// Test surface, forgotten at the host reset: whether the entity has the attribute, and its value.
HOST_API bool HOST_entity_string_attribute(tag_t entity, const char* title, std::string* value = nullptr);
// How many string attributes the entity has.
HOST_API int HOST_entity_string_attribute_count(tag_t entity);
