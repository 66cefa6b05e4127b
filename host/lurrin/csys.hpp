#pragma once
// Coordinate systems of the model (entity type 45): an origin and the rows X, Y, Z of an orthonormal matrix.
#include "dostrel/om.hpp"

#include <array>

// The host's coordinate-system record: origin, then the matrix row by row (rows X, Y, Z).
struct CSYS_s {
    double origin[3];
    double matrix[9];
};

class HOST_API CSYS : public VORN::OM::TaggedObject {
public:
    CSYS(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_originAttId, m_matrixAttId;
    double m_origin[3];
    double m_matrix[9];
};

// The matrix (rows X, Y, Z) and origin of the coordinate system *csys; a tag that names none raises 580106.
HOST_API void CSYS_ask_csys_info(const tag_t* csys, double matrix[9], double origin[3]);

// Test surface: a coordinate system with these X and Y axes (made orthonormal; Z = X × Y).
HOST_API tag_t HOST_create_csys(std::array<double, 3> origin, std::array<double, 3> xAxis = {1, 0, 0},
                                std::array<double, 3> yAxis = {0, 1, 0});

// ---- Junction systems: a coordinate system's origin and orientation as the entity services give them. The
// orientation is an entity of its own in the model; here a coordinate system is its own matrix entity.
struct MTX3_s;
// The origin; a tag that names no coordinate system raises 580106.
HOST_API void ES_ask_csys_origin(tag_t csys, double origin[3]);
// The matrix entity of a coordinate system (the system itself here); 580106 as above.
HOST_API void ES_ask_matrix_tag_of_entity(tag_t entity, tag_t* matrix);
// The orientation (rows X, Y, Z) of a matrix entity; 580106 as above.
HOST_API void ES_ask_mtx3_of_matrix(tag_t matrix, MTX3_s* orientation);
// Moves the coordinate system's origin; undoable; journal "es4520(<tag>, (x, y, z))".
HOST_API void es4520(const tag_t* csys, const double origin[3]);
