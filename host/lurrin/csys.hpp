#pragma once
// Coordinate systems of the model (entity type 45): an origin and the rows X, Y, Z of an orthonormal matrix,
// their own or, for a system made on a transform, the transform's.
#include "dostrel/om.hpp"
#include "lurrin/xform.hpp"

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
    static VORN::OM::AttributeId m_originAttId, m_matrixAttId, m_xformAttId;
    double m_origin[3];
    double m_matrix[9];
    // The transform the system is made on, which goes with it; none for a system of its own values.
    VORN::OM::Ref<XFORM> m_xform;
};
// The coordinate-system object as the CAM core's calls name it.
using CSYSTEM = CSYS;

// The matrix (rows X, Y, Z) and origin of the coordinate system *csys (its transform's when it is made on one); a
// tag that names none raises 580106.
HOST_API void CSYS_ask_csys_info(const tag_t* csys, double matrix[9], double origin[3]);

// The coordinate system of a model object into *csys: a coordinate system's own; a plane's (datum planes too)
// has the plane's origin and its normal as Z. Answers 0, or an error code without raising: 580106 for a tag that
// names neither (*csys untouched), or the code a test set for the object.
HOST_API int ES_ask_csys_of_object(tag_t object, CSYS_s* csys);

// Test surface: ES_ask_csys_of_object answers `code` for the object from now on (0 takes it back); the host
// reset forgets it.
HOST_API void HOST_fail_csys_of_object(tag_t object, int code);

// A new coordinate system in the part (or in the part of the object given in its place) on the transform, which it
// takes over (a tag that names no XForm raises 580106); the option is taken as given and not kept.
HOST_API CSYSTEM* CSYSTEM_xform_create(tag_t part, int option, tag_t xform);
// The transform a coordinate system is made on; 0 for none, and for a null system.
HOST_API tag_t CSYSTEM_xform_parms(const CSYSTEM* csys);

// Test surface: a coordinate system, not on a transform, with these X and Y axes (made orthonormal; Z = X × Y).
HOST_API tag_t HOST_create_csys(std::array<double, 3> origin, std::array<double, 3> xAxis = {1, 0, 0},
                                std::array<double, 3> yAxis = {0, 1, 0});

// ---- Junction systems: a coordinate system's origin and orientation as the entity services give them. The
// orientation is an entity of its own in the model; here a coordinate system is its own matrix entity.
struct MTX3_s;
// The matrix (rows X, Y, Z) of a coordinate system, or of a plane (Z its normal, X and Y square to it); a tag
// that names neither raises 580106.
HOST_API void ES_ask_matrix_values_of_entity(tag_t entity, double matrix[9]);
// The origin; a tag that names no coordinate system raises 580106.
HOST_API void ES_ask_csys_origin(tag_t csys, double origin[3]);
// The matrix entity of a coordinate system (the system itself here); 580106 as above.
HOST_API void ES_ask_matrix_tag_of_entity(tag_t entity, tag_t* matrix);
// The orientation (rows X, Y, Z) of a matrix entity; 580106 as above.
HOST_API void ES_ask_mtx3_of_matrix(tag_t matrix, MTX3_s* orientation);
// Moves the coordinate system's origin; undoable; journal "es4520(<tag>, (x, y, z))".
HOST_API void es4520(const tag_t* csys, const double origin[3]);

// ---- Coordinate systems made by the entity services.
// A new coordinate system of the work part at the origin, with the rows of the matrix as its X, Y and Z axes
// (taken as given) into *csys. Undoable; journal "ES_create_csys(<tag>)".
HOST_API void ES_create_csys(const double origin[3], const MTX3_s* matrix, tag_t* csys);
