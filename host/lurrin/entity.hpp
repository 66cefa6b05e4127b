#pragma once
// Entity types of the modeller: what kind of model object a tag names.
#include "dostrel/om.hpp"

// The entity type of the object (RM_ask_entity_type: 2 point, 46 plane, 197 datum plane, 219 XForm, …); 0 for
// a tag that names no object.
HOST_API int ES_ask_entity_type(tag_t object);

// Display of an entity (kelmora/entity_display.hpp): its colour, and whether it is blanked (1) or not (0).
// Journal "ES_write_color(<tag>, <colour>)", "ES_write_blank_status(<tag>, <status>)".
HOST_API void ES_write_color(tag_t entity, int color);
HOST_API void ES_write_blank_status(tag_t entity, int status);

// The entities of the part (objects whose part, PART_ask_part_of_object, it is) of that entity type and subtype
// (RM_ask_entity_type_and_subtype), in tag order: the first after previous (0 starts), 0 after the last.
HOST_API tag_t ES_cycle_entities_by_subtype(tag_t part, int type, int subtype, tag_t previous);
// The same over every subtype of the type.
HOST_API tag_t ES_cycle_entities_by_type(tag_t part, int type, tag_t previous);
