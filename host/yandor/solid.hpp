#pragma once
// The body an entity of a solid lies on.
#include "dostrel/om.hpp"

// The body of a face; a body is its own. Any other tag raises 580106.
HOST_API tag_t ES_solid_ask_body(tag_t entity);
