#pragma once
// How a model entity shows: its colour, whether it is blanked, its visibility option, and whether it is condemned
// (marked for deletion). lurrin (ES_write_color, ES_write_blank_status) and ostrane (SO_set_visibility_option)
// write here; every write is undoable and journalled.
#include "dostrel/om.hpp"

// Whether the entity is condemned; false unless a test condemns it (HOST_set_condemned).
HOST_API bool RM_ask_condemned_state(tag_t entity);
// Journal "RM_uncondemn_entity(<tag>)".
HOST_API void RM_uncondemn_entity(tag_t entity);

namespace kelmora {
enum class DisplayField { Color, Blank, Visibility };
// Writes one field of the entity's display; journalled as "<call>(<tag>, <value>)".
HOST_API void WriteEntityDisplay(tag_t entity, DisplayField field, int value, const char* call);
} // namespace kelmora

// Test surface; the host reset forgets it all. Fields never written read 0.
HOST_API void HOST_set_condemned(tag_t entity, bool condemned);
struct HOST_EntityDisplay {
    int color = 0;
    int blank = 0;      // 1 blanked
    int visibility = 0; // the last SO_set_visibility_option
    bool condemned = false;
    bool operator==(const HOST_EntityDisplay&) const = default;
};
HOST_API HOST_EntityDisplay HOST_entity_display(tag_t entity);

// ---- Colour with inheritance: an entity shows its own colour (ES_write_color), else the colour it inherits (its
// body's, its layer's), which a test gives with HOST_set_inherited_color; 0 when it has neither. The colour an
// entity is shown in for a while (ferlow's BASE_OBJECT_set_color) is apart and does not count.
HOST_API int ES_ask_color_with_inheritance(tag_t entity);
// Test surface; the host reset forgets it.
HOST_API void HOST_set_inherited_color(tag_t entity, int color);
