#pragma once
// Points of the model: an object with absolute coordinates.
#include "dostrel/om.hpp"

class HOST_API ES_point : public VORN::OM::TaggedObject {
public:
    ES_point(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_coordinatesAttId;
    double m_coordinates[3];
};

// Absolute coordinates of a point; a tag that names no point raises 580106.
HOST_API void ES_ask_coordinates_of_point(tag_t point, double coordinates[3]);

// Test surface.
HOST_API tag_t HOST_create_point(double x, double y, double z);
