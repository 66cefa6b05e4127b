#pragma once
// Parts and the part context.
#include "dostrel/om.hpp"

class HOST_API PART_part : public VORN::OM::TaggedObject {
public:
    PART_part(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_unitsAttId;
    int m_units; // 1 inch, 0 millimetre
};

// The current work part, made on first use.
HOST_API tag_t CONTEXT_ask_work_part();
// The part that owns an object: the one it was assigned to, else the work part.
HOST_API PART_part* PART_ask_part_of_object_p(const VORN::OM::Object* object);
// The part whose CM objects (lists and the like) belong to the given part.
HOST_API PART_part* PART_ask_cm_part_of_part_p(PART_part* part);
HOST_API int PART_ask_units(tag_t part);
// The tag of the part that owns an object, as PART_ask_part_of_object_p; 0 for a tag that names no object.
HOST_API tag_t PART_ask_part_of_object(tag_t object);
// The loaded parts, in the order they were made: the one after part (0 starts), 0 after the last.
HOST_API tag_t PART_cycle_parts_in_world(tag_t part);
// The part's file name and full path, as host-heap texts the caller frees with SM_free. By default
// "part<tag>.prt" and "/parts/part<tag>.prt"; a tag that is no part raises 580106.
HOST_API void PART_ask_filename_of_part(tag_t part, char** name);
HOST_API void PART_get_part_file_spec(tag_t part, const char* reserved, char** spec);

// Test surface.
HOST_API tag_t HOST_create_part(int units);
HOST_API void HOST_set_work_part(tag_t part);
HOST_API void HOST_set_part_units(tag_t part, int units);
HOST_API void HOST_set_part_of_object(tag_t object, tag_t part);
// The file name and full path the part answers with; the host reset forgets them.
HOST_API void HOST_set_part_file(tag_t part, const char* name, const char* spec);
