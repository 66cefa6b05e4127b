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

// Test surface.
HOST_API tag_t HOST_create_part(int units);
HOST_API void HOST_set_work_part(tag_t part);
HOST_API void HOST_set_part_units(tag_t part, int units);
HOST_API void HOST_set_part_of_object(tag_t object, tag_t part);
