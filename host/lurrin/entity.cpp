#include "entity.hpp"
#include "kelmora/part_services.hpp"

int ES_ask_entity_type(tag_t object) { return RM_ask_entity_type(object); }
