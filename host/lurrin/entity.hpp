#pragma once
// Entity types of the modeller: what kind of model object a tag names.
#include "dostrel/om.hpp"

// The entity type of the object (RM_ask_entity_type: 2 point, 46 plane, 197 datum plane, 219 XForm, …); 0 for
// a tag that names no object.
HOST_API int ES_ask_entity_type(tag_t object);
