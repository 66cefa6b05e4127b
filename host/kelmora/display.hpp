#pragma once
// Objects of a part by entity type, their displayed names and their display properties.
#include "dostrel/om.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Called once per object; a non-zero answer ends the walk.
using RM_visitor_fn = int (*)(tag_t object, void* data);
// Visits the live objects of the part (PART_ask_part_of_object) whose entity type (RM_ask_entity_type) is type,
// in tag order. The flags are not used here.
HOST_API void RM_for_all_objects_of_type(tag_t part, RM_visitor_fn visitor, void* data, int type, int flags);

constexpr int REPR_NAME_BUFSIZE = 133;
// The name the object is shown under (at most 132 bytes and a NUL); "" for an object without one.
HOST_API void REPR_ask_displayed_name(tag_t object, char name[REPR_NAME_BUFSIZE]);

// The display record of an object: five 16-bit fields.
struct RM_display_data_s {
    std::int16_t field[5];
};
// Fills the record with the object's display data; an object without any leaves the record as it is.
HOST_API void RM_ask_display_data(tag_t object, bool inherited, RM_display_data_s* record);
// Writes one display property: 1 to 4 set fields 5, 3, 1 and 2 of the object's record (which starts as
// 1, 1, 2, 2, 1). Recorded (HOST_display_writes) and journalled as rmwdsp(<object>, <property>, <value>).
HOST_API void rmwdsp(tag_t object, int property, int value);

// Test surface; the host reset forgets it all.
HOST_API void HOST_set_displayed_name(tag_t object, const std::string& name);
HOST_API void HOST_set_display_data(tag_t object, std::array<std::int16_t, 5> fields);
struct HOST_DisplayWrite {
    tag_t object;
    int property;
    int value;
    bool operator==(const HOST_DisplayWrite&) const = default;
};
HOST_API std::vector<HOST_DisplayWrite> HOST_display_writes();
