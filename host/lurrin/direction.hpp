#pragma once
// Directions of the model: smart objects with an origin and a vector, and the "Direction" interface.
#include "ostrane/smart_object.hpp"
#include "ulmark/interfaces.hpp"

#include <array>

class HOST_API DIRR : public SO {
public:
    DIRR(int a, void* b) : SO(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_originAttId, m_vectorAttId;
    tag_t make_copy() const override;
    double m_origin[3];
    double m_vector[3];
};

// Axes of the model: an origin and a vector, as directions, but no direction. Axes and directions are of entity
// type 217.
class HOST_API AXIS : public SO {
public:
    AXIS(int a, void* b) : SO(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_originAttId, m_vectorAttId;
    double m_origin[3];
    double m_vector[3];
};

// The vector of an axis; a tag that names no axis raises 580106.
HOST_API void AXIS_ask_direction(tag_t axis, double vector[3]);

// A new direction with this origin and vector (the tag and the update option are not used here).
HOST_API tag_t DIRR_create_doubles(tag_t, int updateOption, const double origin[3], const double vector[3]);
// The vector of a direction; (0, 0, 0) for no direction (the null tag); any other tag that names no direction
// raises 580106.
HOST_API void DIRR_ask_direction(tag_t direction, double vector[3]);
// A new direction at the same origin, its vector reversed; a tag that names no direction raises 580106. Journal
// DIRR_flip_direction(<tag>).
HOST_API tag_t DIRR_flip_direction(tag_t direction);
// A new direction of the part (the update option is not used here) at the point's coordinates along the normal
// HOST_set_face_normal gave the face; 0 for a face without one. A point tag that names no point raises 580106.
// Journal DIRR_create_nor_to_surf_pt(<face>, <point>).
HOST_API tag_t DIRR_create_nor_to_surf_pt(tag_t part, int updateOption, tag_t face, tag_t point);

// "Direction" (unjournalled): queries of a direction; a tag that names no direction raises 580106.
class HOST_API IDirection : public ZELTA::Interface {
public:
    virtual void AskVector(tag_t direction, double vector[3]) = 0;
    virtual void AskOrigin(tag_t direction, double origin[3]) = 0;
};

// "Axis" (journalled): the vector of an axis or a direction; any other tag raises 580106. Each call is journalled as
// "Axis.AskDirection(<tag>)".
class HOST_API IAxis : public ZELTA::Interface {
public:
    virtual void AskDirection(tag_t axis, double vector[3]) = 0;
};

// Test surface.
// The directions DIRR_create_doubles made since the host reset.
HOST_API int HOST_directions_made();
HOST_API tag_t HOST_create_direction(std::array<double, 3> origin, std::array<double, 3> vector);
// A new axis (no direction) with this origin and vector.
HOST_API tag_t HOST_create_axis(std::array<double, 3> origin, std::array<double, 3> vector);
// Moves or turns a direction in place; undo-logged.
HOST_API void HOST_set_direction(tag_t direction, std::array<double, 3> origin, std::array<double, 3> vector);
// The normal DIRR_create_nor_to_surf_pt answers for the face, taken as given; the host reset forgets it.
HOST_API void HOST_set_face_normal(tag_t face, std::array<double, 3> normal);
