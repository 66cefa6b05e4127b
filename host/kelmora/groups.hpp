#pragma once
// Groups of the work part (entity type 15): ordered members by tag; the entity state of objects.
#include "dostrel/om.hpp"

class HOST_API ES_group : public VORN::OM::TaggedObject {
public:
    static int ClassId;
    ES_group(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
};

// A new empty group of the work part; its tag, 0 when a test refuses groups (HOST_refuse_groups).
HOST_API tag_t es1500();
// The member at a 1-based index, 0 outside the group or for a tag that names no group.
HOST_API tag_t es1510(tag_t group, int index);
HOST_API int ES_count_group_members(tag_t group);
// Appends a member (undoably); a tag that names no group raises 580106.
HOST_API void ES_add_group_member(tag_t group, tag_t member);
// 3 for a live object unless a test set another state; 0 for a tag that names none.
HOST_API int RM_ask_entity_state(tag_t tag);

namespace Attr {
class HOST_API UserName {
public:
    // Names the object, as OM::UserObjectName::Set; a tag that names no object raises 580105.
    static void Set(tag_t object, const char* name);
};
} // namespace Attr

// Test surface; the reset forgets it all.
HOST_API void HOST_refuse_groups(bool refuse);
HOST_API void HOST_set_entity_state(tag_t object, int state);
