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
