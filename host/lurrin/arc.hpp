#pragma once
// Arcs of the model (entity type 5): a radius is all the library asks of them.
#include "dostrel/om.hpp"

class HOST_API ES_arc : public VORN::OM::TaggedObject {
public:
    ES_arc(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    double m_radius = 0; // not an attribute: fixed when the test makes the arc
};

// The arc's radius; 0 on success, 580106 (radius untouched) when the tag names no arc.
HOST_API int ES_ask_radius_of_arc(tag_t arc, double* radius);

// Test surface: a new arc of the radius, in the work part.
HOST_API tag_t HOST_create_arc(double radius);
