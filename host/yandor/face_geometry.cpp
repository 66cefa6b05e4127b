/*
 * Answers questions about faces and edges from tables keyed by tag, which the HOST_ setters fill;
 * it computes no geometry and does not check that a tag exists. A missing entry gives 0, false or
 * status 1, depending on the query. The tables are independent, except that HOST_set_edge_circle
 * and HOST_set_face_sphere fill several so that related answers agree. An armed kernel failure
 * affects only the two BX_ queries.
 */
#include "face_geometry.hpp"

#include <unordered_map>
#include <unordered_set>

namespace {
struct FaceGeometryAnswers {
    // Shared by faces and edges, unlike the type tables, which are separate.
    std::unordered_map<tag_t, int> forms;
    std::unordered_map<tag_t, int> edgeTypes;
    std::unordered_map<tag_t, double> circleRadii;
    std::unordered_map<tag_t, double> faceRadii;
    std::unordered_map<tag_t, int> faceTypes;
    // Keyed by face tag, which also serves as the surface tag because BX_FACE_ask_surf returns the
    // face itself.
    std::unordered_map<tag_t, BX_SPHERE_sf_t> spheres;
    std::unordered_set<tag_t> solidFaces;
    int kernelFailure = 0;
};

FaceGeometryAnswers& faceGeometryAnswers()
{
    static auto* answers = new FaceGeometryAnswers; // outlives the objects destroyed at exit
    return *answers;
}
HOST_RESET_HOOK([] { faceGeometryAnswers() = FaceGeometryAnswers{}; });

template <class Map, class Value>
Value faceGeometryFind(const Map& map, tag_t tag, Value none)
{
    // Searching with find leaves the table unchanged, so asking about an unknown tag adds no
    // entry.
    auto it = map.find(tag);
    return it == map.end() ? none : it->second;
}
} // namespace

int es_solid_read_entity_form(tag_t entity) { return faceGeometryFind(faceGeometryAnswers().forms, entity, 0); }

int PX_edge_ask_type(tag_t edge) { return faceGeometryFind(faceGeometryAnswers().edgeTypes, edge, 0); }

int PX_edge_ask_circle_radius(tag_t edge, double* radius)
{
    const auto& radii = faceGeometryAnswers().circleRadii;
    auto it = radii.find(edge);
    // Depends on the radius table alone: an edge given type 3002 through HOST_set_edge_type still
    // answers 1 here.
    if (it == radii.end())
        return 1;
    *radius = it->second;
    return 0;
}

int PX_face_ask_radius(tag_t face, double* radius)
{
    // Separate from the spheres: a face made spherical by HOST_set_face_sphere answers 1 until
    // HOST_set_face_radius is called for it.
    const auto& radii = faceGeometryAnswers().faceRadii;
    auto it = radii.find(face);
    if (it == radii.end())
        return 1;
    *radius = it->second;
    return 0;
}

int PX_face_ask_type(tag_t face) { return faceGeometryFind(faceGeometryAnswers().faceTypes, face, 0); }

int BX_FACE_ask_surf(tag_t face, tag_t* surface)
{
    // An armed failure returns before surface is written, so the caller's value stays.
    if (int failure = faceGeometryAnswers().kernelFailure)
        return failure;
    *surface = face;
    return 0;
}

int BX_SPHERE_ask(tag_t surface, BX_SPHERE_sf_t* sphere)
{
    FaceGeometryAnswers& answers = faceGeometryAnswers();
    // Tested before the lookup, so the armed status also replaces the 1 for a surface without a
    // sphere.
    if (answers.kernelFailure)
        return answers.kernelFailure;
    auto it = answers.spheres.find(surface);
    if (it == answers.spheres.end())
        return 1;
    *sphere = it->second;
    return 0;
}

bool CONSTRAINT_is_face_solid(tag_t face) { return faceGeometryAnswers().solidFaces.count(face) != 0; }

void HOST_set_solid_entity_form(tag_t entity, int form) { faceGeometryAnswers().forms[entity] = form; }

void HOST_set_edge_type(tag_t edge, int type) { faceGeometryAnswers().edgeTypes[edge] = type; }

void HOST_set_edge_circle(tag_t edge, double radius)
{
    FaceGeometryAnswers& answers = faceGeometryAnswers();
    // The three entries belong together; a later HOST_set_edge_type changes the type but leaves
    // the form and radius of the circle.
    answers.edgeTypes[edge] = 3002;
    answers.forms[edge] = 3;
    answers.circleRadii[edge] = radius;
}

void HOST_set_face_radius(tag_t face, double radius) { faceGeometryAnswers().faceRadii[face] = radius; }

void HOST_set_face_type(tag_t face, int type) { faceGeometryAnswers().faceTypes[face] = type; }

void HOST_set_face_sphere(tag_t face, const double centre[3], double radius)
{
    FaceGeometryAnswers& answers = faceGeometryAnswers();
    answers.faceTypes[face] = 4004;
    answers.spheres[face] = {{centre[0], centre[1], centre[2]}, radius};
}

void HOST_set_face_solid(tag_t face, bool solid)
{
    if (solid)
        faceGeometryAnswers().solidFaces.insert(face);
    else
        faceGeometryAnswers().solidFaces.erase(face);
}

// Stays in force for every later BX_ call until 0 is set or the host resets, unlike the one-time
// failure of HOST_fail_brep_query.
void HOST_fail_kernel_calls(int status) { faceGeometryAnswers().kernelFailure = status; }

bool yandor::SphereOf(tag_t face, BX_SPHERE_sf_t* sphere)
{
    // Reads the table without looking at kernelFailure, which is how it differs from
    // BX_SPHERE_ask.
    const auto& spheres = faceGeometryAnswers().spheres;
    auto it = spheres.find(face);
    if (it == spheres.end())
        return false;
    *sphere = it->second;
    return true;
}
