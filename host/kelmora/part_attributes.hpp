#pragma once
// Attributes of a part: numbered values under a title, held by the part's attribute holder.
#include "dostrel/om.hpp"

#include <vector>

// The part's attribute holder: the part itself here; 0 for part 0.
HOST_API tag_t ES_get_part_attribute_from_part(tag_t part);
// Whether the holder has an attribute of exactly that title (null: false).
HOST_API bool ES_has_attribute_matching(tag_t holder, const char* title);

// Test surface, forgotten at the host reset: the part's attribute of that title, with its values (a direction's
// three components, an offset's one number); setting again replaces them. The values, or false without one.
HOST_API void HOST_set_part_attribute(tag_t part, const char* title, std::vector<double> values);
HOST_API void HOST_remove_part_attribute(tag_t part, const char* title);
HOST_API bool HOST_part_attribute(tag_t part, const char* title, std::vector<double>* values);
