/*
 * Registers the body, face and edge classes with the object manager, answers topology queries
 * about them and builds them for tests. A body lists its faces and edges, each of these names its
 * body, and an edge lists its faces, so HOST_add_face and HOST_add_edge have to write both ends of
 * a link. The PX_ queries and es7010_occ call query first, where armed failures raise, and use
 * kindOf to turn a tag into a checked object. Scripted failures, bodies and normals live in tables
 * beside the objects, which the host reset empties.
 */
#include "brep.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part_services.hpp"

#include <algorithm>
#include <unordered_map>

namespace OM = VORN::OM;

// The addresses of these statics go into the attribute rows and registrants below.
int PX_body::ClassId = 0;
OM::AttributeId PX_body::m_facesAttId, PX_body::m_edgesAttId;
int PX_face::ClassId = 0;
OM::AttributeId PX_face::m_bodyAttId, PX_face::m_boxAttId;
int PX_edge::ClassId = 0;
OM::AttributeId PX_edge::m_bodyAttId, PX_edge::m_facesAttId;

namespace {
constexpr const char* kBrepFile = "brep";

// Each row ties an attribute id and name to a member's offset and type, so a change to the member
// in the class has to be made here too.
OM::ClassAttributeStruct g_bodyRows[] = {
    OM::HostRow(&PX_body::ClassId, &PX_body::m_facesAttId, "m_faces", HOST_OFFSET(PX_body, m_faces),
                OM::VarArrayType(OM::TypeTag), OM::FlagTextOrArray),
    OM::HostRow(&PX_body::ClassId, &PX_body::m_edgesAttId, "m_edges", HOST_OFFSET(PX_body, m_edges),
                OM::VarArrayType(OM::TypeTag), OM::FlagTextOrArray),
};
// The fixed length 4 has to match the declared size of m_box.
OM::ClassAttributeStruct g_faceRows[] = {
    OM::HostRow(&PX_face::ClassId, &PX_face::m_bodyAttId, "m_body", HOST_OFFSET(PX_face, m_body), OM::TypeTag,
                OM::FlagPlain),
    OM::HostRow(&PX_face::ClassId, &PX_face::m_boxAttId, "m_box", HOST_OFFSET(PX_face, m_box),
                OM::FixedArrayType(4, OM::TypeDouble), OM::FlagPlain),
};
OM::ClassAttributeStruct g_edgeRows[] = {
    OM::HostRow(&PX_edge::ClassId, &PX_edge::m_bodyAttId, "m_body", HOST_OFFSET(PX_edge, m_body), OM::TypeTag,
                OM::FlagPlain),
    OM::HostRow(&PX_edge::ClassId, &PX_edge::m_facesAttId, "m_faces", HOST_OFFSET(PX_edge, m_faces),
                OM::VarArrayType(OM::TypeTag), OM::FlagTextOrArray),
};

// T supplies the class id, the create function and the size function; the caller has to pass the
// name and rows of that same class, since nothing here compares them.
template <class T>
OM::ClassRegistrant* brepRegisterClass(const char* name, OM::ClassAttributeStruct* rows)
{
    return new OM::ClassRegistrant(name, 0, nullptr, &T::ClassId, 0, 4096, 2, rows, "VORN::OM::TaggedObject",
                                   "VORN::PX", 0, nullptr, 0, OM::HostCreate<T>, OM::HostSizeOf<T>, nullptr, nullptr);
}
// Run during static initialisation, in the order of the file, so the row arrays have to stay above
// them.
OM::ClassRegistrant* const g_body = brepRegisterClass<PX_body>("VORN::PX_body", g_bodyRows);
OM::ClassRegistrant* const g_face = brepRegisterClass<PX_face>("VORN::PX_face", g_faceRows);
OM::ClassRegistrant* const g_edge = brepRegisterClass<PX_edge>("VORN::PX_edge", g_edgeRows);
// The comma expression runs the six definitions during static initialisation; the constant exists
// only to carry them.
const bool g_brepTypes = (RM_define_entity_type("VORN::PX_body", 70), RM_define_entity_type("VORN::PX_face", 70),
                      RM_define_entity_type("VORN::PX_edge", 70), RM_define_entity_subtype("VORN::PX_body", 0),
                      RM_define_entity_subtype("VORN::PX_face", 2), RM_define_entity_subtype("VORN::PX_edge", 3),
                      true);

struct Failure {
    int after = -1; // successful queries still to pass; -1 none armed
    int error = 0;
} g_failure;
std::unordered_map<tag_t, int> g_entityFailures; // every query about the entity raises the error
std::unordered_map<int, std::vector<tag_t>> g_scriptedBodies; // by maker
struct MidpointNormal {
    std::array<double, 3> point, normal;
    bool reversed;
};
std::unordered_map<tag_t, MidpointNormal> g_midpointNormals; // by face
HOST_RESET_HOOK([] {
    g_failure = {};
    g_entityFailures.clear();
    g_scriptedBodies.clear();
    g_midpointNormals.clear();
});

// Every query passes here first, with the entity it is about.
void query(tag_t entity)
{
    // Raises before the countdown below is touched, so a failure tied to an entity does not use up
    // one of the queries still to pass.
    if (auto it = g_entityFailures.find(entity); it != g_entityFailures.end())
        ERROR_raise(kBrepFile, __LINE__, it->second, "Solid query about %u failed.", entity);
    if (g_failure.after < 0)
        return;
    // With after = 2, two queries pass while the count goes 2, 1, 0, and the third raises.
    if (g_failure.after-- == 0) {
        // The number is saved first because the next line clears it; clearing before the raise
        // makes the failure happen once.
        int error = g_failure.error;
        g_failure = {};
        ERROR_raise(kBrepFile, __LINE__, error, "Solid query failed.");
    }
}

template <class T>
T* kindOf(tag_t tag, const char* what)
{
    // A tag without an object and an object of another class raise the same error; a subclass of T
    // is accepted. The check has to come before the cast, which tests nothing itself.
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || !OM::IsSubClass(o->GetClassId(), T::ClassId))
        ERROR_raise(kBrepFile, __LINE__, OM::ErrorWrongClass, "Tag %u is not %s.", tag, what);
    return static_cast<T*>(o);
}

// Hands the caller a separate copy, so a later append to the object's array does not change it.
int brepCopyOut(const OM::Vla<tag_t>& from, tag_t** to)
{
    int n = from.size();
    *to = n ? static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * static_cast<std::size_t>(n))) : nullptr;
    for (int i = 0; i < n; ++i)
        (*to)[i] = from[i];
    return n;
}

// The array has to be the member that att describes: the length is set through the attribute, the
// value written through the array.
void append(OM::Object* o, const OM::AttributeId& att, OM::Vla<tag_t>& array, tag_t value)
{
    // The old length is the index of the new slot, so it is read before the array grows;
    // array.data is read only afterwards.
    int n = array.size();
    OM_set_array_length(o, att, n + 1);
    static_cast<tag_t*>(array.data)[n] = value;
    OM::NoteStoredReference(o, value); // written past the setters: the holder count must see it
}
} // namespace

tag_t PX_face_ask_body_sm(tag_t face)
{
    query(face);
    return kindOf<PX_face>(face, "a face")->m_body;
}

int PX_face_ask_edges_sm(tag_t face, tag_t** edges)
{
    // Counts as one query however many edges are examined, because kindOf does not pass through
    // query.
    query(face);
    // The face's edges are those of its body that bound it.
    PX_body* body = kindOf<PX_body>(kindOf<PX_face>(face, "a face")->m_body, "a body");
    // Collected first because the size of the block to allocate is known only after the scan; the
    // order is that of the body's edge list.
    std::vector<tag_t> found;
    for (int i = 0; i < body->m_edges.size(); ++i) {
        const auto* e = kindOf<PX_edge>(body->m_edges[i], "an edge");
        for (int k = 0; k < e->m_faces.size(); ++k)
            if (e->m_faces[k] == face) {
                found.push_back(body->m_edges[i]);
                // An edge that lists the face twice is still reported once.
                break;
            }
    }
    int n = static_cast<int>(found.size());
    *edges = n ? static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * found.size())) : nullptr;
    // With no edges found the range is empty, so nothing is written through the null pointer.
    std::copy(found.begin(), found.end(), *edges);
    return n;
}

int PX_body_ask_faces_sm(tag_t body, tag_t** faces)
{
    query(body);
    return brepCopyOut(kindOf<PX_body>(body, "a body")->m_faces, faces);
}

void PX_ask_face_normal_at_midpoint(tag_t face, double normal[3], double point[3], bool* reversed)
{
    // The only check made on the tag: its kind is not tested, so a tag without a scripted normal
    // returns quietly below. Callers have to preset the outputs to notice that case.
    query(face);
    auto it = g_midpointNormals.find(face);
    if (it == g_midpointNormals.end())
        return;
    std::copy(it->second.normal.begin(), it->second.normal.end(), normal);
    std::copy(it->second.point.begin(), it->second.point.end(), point);
    *reversed = it->second.reversed;
}

int PX_body_ask_edges_sm(tag_t body, tag_t** edges)
{
    query(body);
    return brepCopyOut(kindOf<PX_body>(body, "a body")->m_edges, edges);
}

int PX_edge_ask_faces_sm(tag_t edge, tag_t** faces)
{
    query(edge);
    return brepCopyOut(kindOf<PX_edge>(edge, "an edge")->m_faces, faces);
}

tag_t PX_edge_ask_body_sm(tag_t edge)
{
    query(edge);
    return kindOf<PX_edge>(edge, "an edge")->m_body;
}

// Tells the kind from the object's class without passing through query, so armed failures neither
// affect it nor are used up by it. The results are not the registered subtypes: a face is 2 in
// both, but a body is 4 here against subtype 0, and an edge 5 against 3.
int es0017(tag_t entity)
{
    OM::Object* o = TAG_ask_pointer_of_tag(entity);
    if (!o)
        return 0;
    if (OM::IsSubClass(o->GetClassId(), PX_face::ClassId))
        return ES_KIND_FACE;
    if (OM::IsSubClass(o->GetClassId(), PX_body::ClassId))
        return ES_KIND_BODY;
    if (OM::IsSubClass(o->GetClassId(), PX_edge::ClassId))
        return ES_KIND_EDGE;
    return 0;
}

void es7010_occ(tag_t face, double box[4])
{
    query(face);
    const auto* f = kindOf<PX_face>(face, "a face");
    std::copy(f->m_box, f->m_box + 4, box);
}

tag_t HOST_create_body()
{
    return OM::ObjectFactory::CreateObject(PX_body::ClassId, 1, nullptr)->GetObjectTag();
}

tag_t HOST_add_face(tag_t body, std::array<double, 4> box)
{
    // Checked before the face is created, so a wrong body tag raises without leaving a face
    // behind.
    PX_body* b = kindOf<PX_body>(body, "a body");
    auto* f = static_cast<PX_face*>(OM::ObjectFactory::CreateObject(PX_face::ClassId, 1, nullptr));
    f->m_body = body;
    OM::NoteStoredReference(f, body); // written past the setters: the holder count must see it
    std::copy(box.begin(), box.end(), f->m_box);
    // The body's list is what PX_body_ask_faces_sm reads; m_body alone would not make the face
    // appear there.
    append(b, PX_body::m_facesAttId, b->m_faces, f->GetObjectTag());
    return f->GetObjectTag();
}

tag_t HOST_add_edge(tag_t body, std::vector<tag_t> faces)
{
    PX_body* b = kindOf<PX_body>(body, "a body");
    auto* e = static_cast<PX_edge*>(OM::ObjectFactory::CreateObject(PX_edge::ClassId, 1, nullptr));
    e->m_body = body;
    OM::NoteStoredReference(e, body); // written past the setters: the holder count must see it
    // A face of another body is left out without an error, while a tag that is no face raises.
    // Given one face of this body and one of another, the edge ends up with the first alone.
    for (tag_t f : faces)
        if (kindOf<PX_face>(f, "a face")->m_body == body)
            append(e, PX_edge::m_facesAttId, e->m_faces, f);
    // PX_face_ask_edges_sm searches this list, so without the entry the edge would be missing from
    // its faces' answers as well.
    append(b, PX_body::m_edgesAttId, b->m_edges, e->GetObjectTag());
    return e->GetObjectTag();
}

void HOST_set_face_midpoint_normal(tag_t face, std::array<double, 3> point, std::array<double, 3> normal,
                                   bool reversed)
{
    // Stored without checking the tag; a second call for the same face replaces the first.
    g_midpointNormals[face] = {point, normal, reversed};
}

// A negative count becomes 0, so the next query fails; stored as it is, it would mean that nothing
// is armed. A new call replaces a failure still waiting.
void HOST_fail_brep_query(int after, int error) { g_failure = {after < 0 ? 0 : after, error}; }

void HOST_fail_brep_queries_of(tag_t entity, int error)
{
    // Error 0 has to erase the entry, since query raises for any entry it finds, whatever its
    // number.
    if (error)
        g_entityFailures[entity] = error;
    else
        g_entityFailures.erase(entity);
}

std::vector<tag_t> yandor::NewBodies(HOST_BodyMaker maker, int count)
{
    // A scripted list wins whole and count is ignored: with an empty list scripted, a request for
    // 2 bodies gives none. Repeated calls return the same tags, whereas the unscripted path
    // creates new bodies each time.
    if (auto it = g_scriptedBodies.find(maker); it != g_scriptedBodies.end())
        return it->second;
    std::vector<tag_t> bodies;
    for (int i = 0; i < count; ++i)
        bodies.push_back(HOST_create_body());
    return bodies;
}

void HOST_script_new_bodies(HOST_BodyMaker maker, std::vector<tag_t> bodies)
{
    g_scriptedBodies[maker] = std::move(bodies);
}
