#pragma once
// Straight lines of the model: smart objects between two absolute points.
#include "ostrane/smart_object.hpp"

class HOST_API ES_line : public SO {
public:
    ES_line(int a, void* b) : SO(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_endsAttId;
    // Start x, y, z, then end x, y, z.
    double m_ends[6];
};

// The absolute start and end of a line; a tag that names no line raises 580106.
HOST_API void ES_ask_ends_of_line(tag_t line, double start[3], double end[3]);
// The same under the entity services' name.
HOST_API void ES_ask_coordinates_of_line(tag_t line, double start[3], double end[3]);

// Test surface. Lines are of entity type 3.
HOST_API tag_t HOST_create_line(const double start[3], const double end[3]);
