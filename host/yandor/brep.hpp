#pragma once
// Solid bodies of the model with their faces and edges (entity type 70; subtypes 0 body, 2 face, 3 edge).
// Every face and edge belongs to one body; an edge bounds the faces it was made with.
#include "dostrel/om.hpp"

#include <array>
#include <vector>

class HOST_API PX_body : public VORN::OM::TaggedObject {
public:
    PX_body(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_facesAttId, m_edgesAttId;
    VORN::OM::Vla<tag_t> m_faces;
    VORN::OM::Vla<tag_t> m_edges;
};

class HOST_API PX_face : public VORN::OM::TaggedObject {
public:
    PX_face(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_bodyAttId, m_boxAttId;
    tag_t m_body;
    double m_box[4]; // parameter box: u low, u high, v low, v high
};

class HOST_API PX_edge : public VORN::OM::TaggedObject {
public:
    PX_edge(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_bodyAttId, m_facesAttId;
    tag_t m_body;
    VORN::OM::Vla<tag_t> m_faces;
};

// Related entities. The arrays come from the host heap (SM_free them; null when the count is 0), in the order
// the entities were made. A tag of the wrong kind raises 580106.
HOST_API tag_t PX_face_ask_body_sm(tag_t face);
HOST_API int PX_face_ask_edges_sm(tag_t face, tag_t** edges);
HOST_API int PX_body_ask_faces_sm(tag_t body, tag_t** faces);
// The face's normal and point at the middle of its parameter box, and whether the face is reversed against its
// surface (the normal given is the surface's). Outputs the face has none of (HOST_set_face_midpoint_normal) are
// left as they are.
HOST_API void PX_ask_face_normal_at_midpoint(tag_t face, double normal[3], double point[3], bool* reversed);
HOST_API int PX_body_ask_edges_sm(tag_t body, tag_t** edges);
HOST_API int PX_edge_ask_faces_sm(tag_t edge, tag_t** faces);
HOST_API tag_t PX_edge_ask_body_sm(tag_t edge);

// Kind of a solid entity: 2 face, 4 body, 5 edge; 0 for anything else.
enum : int { ES_KIND_FACE = 2, ES_KIND_BODY = 4, ES_KIND_EDGE = 5 };
HOST_API int es0017(tag_t entity);

// The parameter box of a face (u low, u high, v low, v high); a tag that is no face raises 580106.
HOST_API void es7010_occ(tag_t face, double box[4]);

// Test surface. A body, a face of it (with its parameter box) and an edge of it bounding the given faces.
HOST_API tag_t HOST_create_body();
HOST_API tag_t HOST_add_face(tag_t body, std::array<double, 4> box = {0, 1, 0, 1});
HOST_API tag_t HOST_add_edge(tag_t body, std::vector<tag_t> faces);
// What PX_ask_face_normal_at_midpoint answers for the face; the host reset forgets it.
HOST_API void HOST_set_face_midpoint_normal(tag_t face, std::array<double, 3> point, std::array<double, 3> normal,
                                            bool reversed = false);
// The query that follows the next `after` successful ones (PX_ and es7010_occ) raises `error`, once; the
// host reset lifts it.
HOST_API void HOST_fail_brep_query(int after, int error);
// Every such query about the entity (the tag it is asked of) raises `error`, before it looks at the tag and
// before the count above; 0 lifts it. The host reset lifts them all.
HOST_API void HOST_fail_brep_queries_of(tag_t entity, int error);

// The makers of new bodies a test can script: the bounding block of a blank
// (Cam::BoundingGeometry::CreateParametricBoundingBlock), the blanks of parametric geometry data
// (Cam::IParametricGeometryData::CreateBodies), the in-process-workpiece feature
// (Cam::InProcessWorkpieceParms::CreateIPW: the bodies its feature refers to) and the facet body of a
// workpiece flow (Cam::IpwFlow::CreateFacetBody: the first body, 0 for none).
enum HOST_BodyMaker : int {
    HOST_BODIES_BOUNDING_BLOCK = 0,
    HOST_BODIES_PARAMETRIC_DATA = 1,
    HOST_BODIES_IPW = 2,
    HOST_BODIES_FLOW_FACET = 3,
};
namespace yandor {
// For the host's own libraries: the bodies the maker hands out, those a test scripted, else count new bodies.
HOST_API std::vector<tag_t> NewBodies(HOST_BodyMaker maker, int count);
} // namespace yandor
// Test surface: every later call of the maker answers these bodies (any tags; none: it makes none) instead of
// new ones, until the host reset.
HOST_API void HOST_script_new_bodies(HOST_BodyMaker maker, std::vector<tag_t> bodies);
