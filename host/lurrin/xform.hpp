#pragma once
// Coordinate-system transforms of the model (XForms, entity type 219): an origin and the rows X, Y, Z of an
// orthonormal matrix.
#include "dostrel/om.hpp"

#include <array>

class HOST_API XFORM : public VORN::OM::TaggedObject {
public:
    XFORM(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_originAttId, m_matrixAttId;
    double m_origin[3];
    double m_matrix[9];
};

// Origin and matrix (rows X, Y, Z) of an XForm; a tag that names no XForm raises 580106.
HOST_API void XFORM_ask_origin_and_matrix(tag_t xform, double origin[3], double matrix[9]);

// A new XForm in the part (or in the part of the object given in its place) at the origin, with X along x and Y in
// the plane of x and y (made orthonormal; Z = X × Y). The option and the scale are taken as given and not kept: the stand-in knows scale 1 only.
HOST_API tag_t XFORM_create_doubles(tag_t part, int option, const double origin[3], const double x[3],
                                    const double y[3], double scale);
// Origin, X row and Y row of an XForm; a tag that names no XForm raises 580106.
HOST_API void XFORM_ask_point(tag_t xform, double origin[3]);
HOST_API void XFORM_ask_x_direction(tag_t xform, double x[3]);
HOST_API void XFORM_ask_y_direction(tag_t xform, double y[3]);
// Moves or turns an XForm (axes made orthonormal as at creation); undoable. A tag that names no XForm raises 580106.
HOST_API void XFORM_set_point(tag_t xform, const double origin[3]);
HOST_API void XFORM_set_xy_directions(tag_t xform, const double x[3], const double y[3]);

// Whether the transform is a "pilo" one: false unless a test marked it.
HOST_API bool XFORM_is_pilo_xform(tag_t xform);

// Test surface: an XForm with these X and Y axes (made orthonormal; Z = X × Y).
HOST_API tag_t HOST_create_xform(std::array<double, 3> origin, std::array<double, 3> xAxis,
                                 std::array<double, 3> yAxis);
// Marks a transform as a "pilo" one, or takes the mark back; the host reset forgets every mark.
HOST_API void HOST_set_pilo_xform(tag_t xform, bool pilo);
