#pragma once
// Points of the model: smart objects with absolute coordinates.
#include "ostrane/smart_object.hpp"
#include "ulmark/interfaces.hpp"

class HOST_API ES_point : public SO {
public:
    ES_point(int a, void* b) : SO(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_coordinatesAttId;
    tag_t make_copy() const override;
    double m_coordinates[3];
};

// Absolute coordinates of a point; a tag that names no point raises 580106.
HOST_API void ES_ask_coordinates_of_point(tag_t point, double coordinates[3]);
// A new point at the coordinates of the given one (update option and the last argument are not used here);
// a tag that names no point raises 580106.
HOST_API tag_t POINT_create_extract(tag_t part, int updateOption, tag_t point, int);
// A new point of the part at the centre of a spherical face (yandor/face_geometry.hpp, HOST_set_face_sphere); 0 for a
// face without sphere. Journal POINT_create_sphere_center(<face>).
HOST_API tag_t POINT_create_sphere_center(tag_t part, tag_t face, int updateOption);

// A new point of the part at the coordinates, condemned: the part's to delete once nothing holds it (here it
// lives until deleted or the host reset). Journal ES_create_point_in_part_condemn((x, y, z)).
HOST_API tag_t ES_create_point_in_part_condemn(tag_t part, const double coordinates[3]);

// Test surface. Points are of entity type 2.
// The points ES_create_point_in_part_condemn made since the host reset.
HOST_API int HOST_condemned_points_made();
HOST_API tag_t HOST_create_point(double x, double y, double z);
// Moves a point; undo-logged. A tag that names no point raises 580106.
HOST_API void HOST_set_point(tag_t point, double x, double y, double z);

// Smart scalars: a value of the model, with the object it was made in the context of.
class HOST_API SO_scalar : public SO {
public:
    SO_scalar(int a, void* b) : SO(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_valueAttId, m_contextAttId;
    double m_value;
    tag_t m_context;
};
// A new scalar of the value (update and dimension options are not used here). Journal
// SCALAR_create_double(<value>).
HOST_API tag_t SCALAR_create_double(double value, tag_t context, int updateOption, int dimensionOption);
// The value of a scalar; a tag that names no scalar raises 580106.
HOST_API double SCALAR_ask_value(tag_t scalar);
// A new point at the values of three scalars, which keeps its coordinates (the context and update option are
// not used here); a tag that names no scalar raises 580106. Journal POINT_create_three_scalars((x, y, z)).
HOST_API tag_t POINT_create_three_scalars(tag_t context, int updateOption, tag_t x, tag_t y, tag_t z);
// Test surface: the scalars SCALAR_create_double made since the host reset.
HOST_API int HOST_scalars_made();
// "Point" (journalled): the absolute coordinates of a point; a tag that names no point raises 580106. Each call is
// journalled as "Point.AskCoordinates(<tag>)".
class HOST_API IPoint : public ZELTA::Interface {
public:
    virtual void AskCoordinates(tag_t point, double coordinates[3]) = 0;
};

// The face of a point on a surface: the first defining object of its POINT_on_surface_parms (ostrane), status 0.
// Status 1 with face 0 for a point of other parameters, of none, or with none there.
HOST_API int POINT_ask_surface_parms(tag_t point, tag_t* face);
