/*
 * Registers four parameter classes with the object model and implements the creating, editing and
 * reading calls on them. A creating call journals its arguments, checks the class of each tag,
 * gives a scripted failure its chance, and only then makes a parameter object, fills it through
 * attribute writes and hands it to saltra::CreateFeature. Edits and reads start from the feature,
 * find its parameter object and refuse one of another class. The static class and attribute ids
 * link it all: the row tables and registrants take their addresses, and the calls use their
 * values.
 */
#include "surface_region.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"
#include "glimora/isocline.hpp"
#include "kelmora/expression.hpp"
#include "kelmora/part.hpp"
#include "yandor/brep.hpp"

#include <cstring>

namespace OM = VORN::OM;

// Zero until the class is registered: the rows and the registrant below take its address, while
// Make and ParmsOf read its value at each call.
int SR_EXPLICIT_PARMS::ClassId = 0;
OM::AttributeId SR_EXPLICIT_PARMS::m_facesAttId, SR_EXPLICIT_PARMS::m_flagAttId;
int SR_SEED_PARMS::ClassId = 0;
OM::AttributeId SR_SEED_PARMS::m_seedAttId, SR_SEED_PARMS::m_boundaryAttId, SR_SEED_PARMS::m_traverseAttId,
    SR_SEED_PARMS::m_angleAttId, SR_SEED_PARMS::m_flagAttId;
int SR_FACES_PARMS::ClassId = 0;
OM::AttributeId SR_FACES_PARMS::m_bodyAttId;
int SR_STEEP_PARMS::ClassId = 0;
OM::AttributeId SR_STEEP_PARMS::m_bodyAttId, SR_STEEP_PARMS::m_isoclineAttId, SR_STEEP_PARMS::m_steepAttId;

namespace {
// Goes to the row of m_angle, the one reference attribute here. The null entry ends the list.
const char* const kExpClasses[] = {"VORN::EXP", nullptr};
constexpr int kTags = OM::VarArrayType(OM::TypeTag);

// Each row ties an attribute id to a name and a member offset, so its type must match the member's
// declaration. The number of rows is repeated by hand at the registration (2 for this table) and
// must change together with the table.
OM::ClassAttributeStruct g_explicitRows[] = {
    OM::HostRow(&SR_EXPLICIT_PARMS::ClassId, &SR_EXPLICIT_PARMS::m_facesAttId, "m_faces",
                HOST_OFFSET(SR_EXPLICIT_PARMS, m_faces), kTags, OM::FlagTextOrArray),
    OM::HostRow(&SR_EXPLICIT_PARMS::ClassId, &SR_EXPLICIT_PARMS::m_flagAttId, "m_flag",
                HOST_OFFSET(SR_EXPLICIT_PARMS, m_flag), OM::TypeInt, OM::FlagPlain),
};
// The faces are plain tags, but m_angle is an owned reference: the region keeps the expression
// itself, which is why SetAngle has to destroy the old one.
OM::ClassAttributeStruct g_seedRows[] = {
    OM::HostRow(&SR_SEED_PARMS::ClassId, &SR_SEED_PARMS::m_seedAttId, "m_seed", HOST_OFFSET(SR_SEED_PARMS, m_seed),
                OM::TypeTag, OM::FlagPlain),
    OM::HostRow(&SR_SEED_PARMS::ClassId, &SR_SEED_PARMS::m_boundaryAttId, "m_boundary",
                HOST_OFFSET(SR_SEED_PARMS, m_boundary), kTags, OM::FlagTextOrArray),
    OM::HostRow(&SR_SEED_PARMS::ClassId, &SR_SEED_PARMS::m_traverseAttId, "m_traverse",
                HOST_OFFSET(SR_SEED_PARMS, m_traverse), OM::TypeBool, OM::FlagPlain),
    OM::HostRow(&SR_SEED_PARMS::ClassId, &SR_SEED_PARMS::m_angleAttId, "m_angle", HOST_OFFSET(SR_SEED_PARMS, m_angle),
                OM::TypeReference, OM::FlagOwnedReference, kExpClasses),
    OM::HostRow(&SR_SEED_PARMS::ClassId, &SR_SEED_PARMS::m_flagAttId, "m_flag", HOST_OFFSET(SR_SEED_PARMS, m_flag),
                OM::TypeInt, OM::FlagPlain),
};
OM::ClassAttributeStruct g_facesRows[] = {
    OM::HostRow(&SR_FACES_PARMS::ClassId, &SR_FACES_PARMS::m_bodyAttId, "m_body", HOST_OFFSET(SR_FACES_PARMS, m_body),
                OM::TypeTag, OM::FlagPlain),
};
// The isocline feature is held as a plain tag, so the region refers to it without owning it.
OM::ClassAttributeStruct g_steepRows[] = {
    OM::HostRow(&SR_STEEP_PARMS::ClassId, &SR_STEEP_PARMS::m_bodyAttId, "m_body", HOST_OFFSET(SR_STEEP_PARMS, m_body),
                OM::TypeTag, OM::FlagPlain),
    OM::HostRow(&SR_STEEP_PARMS::ClassId, &SR_STEEP_PARMS::m_isoclineAttId, "m_isocline",
                HOST_OFFSET(SR_STEEP_PARMS, m_isocline), OM::TypeTag, OM::FlagPlain),
    OM::HostRow(&SR_STEEP_PARMS::ClassId, &SR_STEEP_PARMS::m_steepAttId, "m_steep",
                HOST_OFFSET(SR_STEEP_PARMS, m_steep), OM::TypeBool, OM::FlagPlain),
};

// T supplies the create and size functions while the id and rows come as arguments, so all of them
// must belong to the same class; the compiler does not check that they do.
template <class T>
OM::ClassRegistrant* SurfaceRegionRegister(const char* name, int* id, int count, OM::ClassAttributeStruct* rows)
{
    return new OM::ClassRegistrant(name, 0, nullptr, id, 0, 4096, count, rows, "VORN::FEATURE_PARMS", "VORN::CORVANE",
                                   0, nullptr, 0, OM::HostCreate<T>, OM::HostSizeOf<T>, nullptr, nullptr);
}
// Runs during static initialization and must stay below the row tables: objects in one source file
// are initialized in the order they are defined, and the registrants take those tables.
OM::ClassRegistrant* const g_surfaceRegionClasses[] = {
    SurfaceRegionRegister<SR_EXPLICIT_PARMS>("VORN::SR_EXPLICIT_PARMS", &SR_EXPLICIT_PARMS::ClassId, 2, g_explicitRows),
    SurfaceRegionRegister<SR_SEED_PARMS>("VORN::SR_SEED_PARMS", &SR_SEED_PARMS::ClassId, 5, g_seedRows),
    SurfaceRegionRegister<SR_FACES_PARMS>("VORN::SR_FACES_PARMS", &SR_FACES_PARMS::ClassId, 1, g_facesRows),
    SurfaceRegionRegister<SR_STEEP_PARMS>("VORN::SR_STEEP_PARMS", &SR_STEEP_PARMS::ClassId, 3, g_steepRows),
};

// The cast is unchecked. It holds because the class id of T was registered with the create
// function of T.
template <class T>
T* Make()
{
    return static_cast<T*>(OM::ObjectFactory::CreateObject(T::ClassId, 1, nullptr));
}

// Replaces the whole array. The length is set first because the elements are then written by
// index. With five old tags and two new ones, the length becomes 2, indexes 0 and 1 are written,
// and none of the old tags remain.
void SetTags(OM::Object* o, const OM::AttributeId& att, const tag_t* tags, int count)
{
    OM_set_array_length(o, att, count);
    for (int i = 0; i < count; ++i)
        OM::TagVla::SetOneWayTagValue(o, att, i, tags[i]);
}

// The count is set before the early return, so an empty array gives the caller 0 together with the
// null pointer.
tag_t* CopyTags(const OM::Vla<tag_t>& tags, int* count)
{
    *count = tags.size();
    if (tags.size() == 0)
        return nullptr;
    auto* out = static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * static_cast<std::size_t>(tags.size())));
    for (int i = 0; i < tags.size(); ++i)
        out[i] = tags[i];
    return out;
}

// Raises at the first tag that is not a face. Callers run it before they write anything, and a
// count of zero passes.
void CheckFaces(const tag_t* faces, int count)
{
    for (int i = 0; i < count; ++i)
        corvane::CheckClass(faces[i], PX_face::ClassId);
}

// Finds the parameter object of a feature and accepts T or a class derived from it. The error is
// raised on the parameter object if there is one, otherwise on the feature itself.
template <class T>
T* ParmsOf(FEATURE_RECORD* feature)
{
    FEATURE_PARMS* parms = FREC_ask_parms_of_frec(feature);
    if (!parms || !OM::IsSubClass(parms->GetClassId(), T::ClassId))
        OM::ThrowBadObjectError(parms ? static_cast<OM::Object*>(parms) : feature, T::ClassId);
    return static_cast<T*>(parms);
}

// The old expression is destroyed while the reference still leads to it; overwriting the reference
// first would leave the expression without an owner. Without an old expression only the second
// step runs.
void SetAngle(SR_SEED_PARMS* p, const char* angle)
{
    if (OM::Object* old = p->m_angle.get())
        old->AsMethodicObject()->cascade_destroy();
    OM::SetReferencedObject(p, SR_SEED_PARMS::m_angleAttId, EXP_create(angle));
}

// The object name is left empty; the edit calls put the feature's tag at the front of the
// arguments instead.
void SurfaceRegionRecord(const char* call, std::string args) { HOST_journal_record({call, "", 0, -1, std::move(args)}); }
} // namespace

// The separator goes before each tag except the first. With a count of zero the result is "[]" and
// the pointer is not read, so it may be null.
std::string corvane::TagsText(const tag_t* tags, int count)
{
    std::string out = "[";
    for (int i = 0; i < count; ++i)
        out += (i ? ", " : "") + std::to_string(tags[i]);
    return out + "]";
}

// Null and an empty name stay distinct in the journal: null is written bare, an empty name as two
// quotes.
std::string corvane::NameText(const char* name) { return name ? "\"" + std::string(name) + "\"" : "null"; }

// A derived class passes. A tag that leads to no object raises as well, with a null object in the
// error.
void corvane::CheckClass(tag_t tag, int classId)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || !OM::IsSubClass(o->GetClassId(), classId))
        OM::ThrowBadObjectError(o, classId);
}

// Journals before checking, so a refused call is on record too.
tag_t SR_EXPLICIT_create_feature(const tag_t* faces, int count, int flag, const char* name)
{
    SurfaceRegionRecord("SR_EXPLICIT_create_feature",
           corvane::TagsText(faces, count) + ", " + std::to_string(flag) + ", " + corvane::NameText(name));
    CheckFaces(faces, count);
    // The count is tested first, so a call without faces returns before the scripted failure is
    // looked up. It also protects the read of faces[0] below.
    if (count <= 0 || saltra::FeatureCallFails("SR_EXPLICIT_create_feature"))
        return NULL_TAG;
    // Made only after the checks and the scripted failure, so a refused call leaves no parameter
    // object behind.
    auto* p = Make<SR_EXPLICIT_PARMS>();
    SetTags(p, SR_EXPLICIT_PARMS::m_facesAttId, faces, count);
    OM_set_int(p, SR_EXPLICIT_PARMS::m_flagAttId, flag);
    return saltra::CreateFeature(PART_ask_part_of_object(faces[0]), p, name)->GetObjectTag();
}

// The boundary may be empty here, unlike the faces of an explicit region, because the part is
// taken from the seed.
tag_t SR_SEED_create_feature(tag_t seed, const tag_t* boundary, int count, bool traverse, const char* angle, int flag,
                             const char* name)
{
    SurfaceRegionRecord("SR_SEED_create_feature", std::to_string(seed) + ", " + corvane::TagsText(boundary, count) + ", " +
                                         (traverse ? "true" : "false") + ", " + corvane::NameText(angle) + ", " +
                                         std::to_string(flag) + ", " + corvane::NameText(name));
    corvane::CheckClass(seed, PX_face::ClassId);
    CheckFaces(boundary, count);
    if (saltra::FeatureCallFails("SR_SEED_create_feature"))
        return NULL_TAG;
    auto* p = Make<SR_SEED_PARMS>();
    OM_set_tag(p, SR_SEED_PARMS::m_seedAttId, seed);
    SetTags(p, SR_SEED_PARMS::m_boundaryAttId, boundary, count);
    OM_set_logical(p, SR_SEED_PARMS::m_traverseAttId, traverse);
    SetAngle(p, angle);
    OM_set_int(p, SR_SEED_PARMS::m_flagAttId, flag);
    return saltra::CreateFeature(PART_ask_part_of_object(seed), p, name)->GetObjectTag();
}

tag_t SR_FACES_create_feature(tag_t body, int flag, const char* name)
{
    SurfaceRegionRecord("SR_FACES_create_feature",
           std::to_string(body) + ", " + std::to_string(flag) + ", " + corvane::NameText(name));
    corvane::CheckClass(body, PX_body::ClassId);
    if (saltra::FeatureCallFails("SR_FACES_create_feature"))
        return NULL_TAG;
    auto* p = Make<SR_FACES_PARMS>();
    OM_set_tag(p, SR_FACES_PARMS::m_bodyAttId, body);
    return saltra::CreateFeature(PART_ask_part_of_object(body), p, name)->GetObjectTag();
}

tag_t SR_STEEP_create_feature(tag_t body, tag_t isocline, bool steep, const char* name)
{
    SurfaceRegionRecord("SR_STEEP_create_feature", std::to_string(body) + ", " + std::to_string(isocline) + ", " +
                                          (steep ? "true" : "false") + ", " + corvane::NameText(name));
    corvane::CheckClass(body, PX_body::ClassId);
    corvane::CheckClass(isocline, FEATURE_RECORD::ClassId);
    // Called only for its check: it raises unless the feature carries isocline parameters. The
    // class check above must come first, because the cast to FEATURE_RECORD is not checked.
    ParmsOf<SUBDIV_ISOCLINE_parms>(static_cast<FEATURE_RECORD*>(TAG_ask_pointer_of_tag(isocline)));
    if (saltra::FeatureCallFails("SR_STEEP_create_feature"))
        return NULL_TAG;
    auto* p = Make<SR_STEEP_PARMS>();
    OM_set_tag(p, SR_STEEP_PARMS::m_bodyAttId, body);
    OM_set_tag(p, SR_STEEP_PARMS::m_isoclineAttId, isocline);
    OM_set_logical(p, SR_STEEP_PARMS::m_steepAttId, steep);
    return saltra::CreateFeature(PART_ask_part_of_object(body), p, name)->GetObjectTag();
}

// A null feature is journalled as 0. Unlike creation, a count of zero is accepted and leaves the
// region without faces.
void SR_EXPLICIT_update_feature(FEATURE_RECORD* feature, const tag_t* faces, int count, int flag)
{
    SurfaceRegionRecord("SR_EXPLICIT_update_feature", std::to_string(feature ? feature->GetObjectTag() : 0) + ", " +
                                             corvane::TagsText(faces, count) + ", " + std::to_string(flag));
    auto* p = ParmsOf<SR_EXPLICIT_PARMS>(feature);
    CheckFaces(faces, count);
    SetTags(p, SR_EXPLICIT_PARMS::m_facesAttId, faces, count);
    OM_set_int(p, SR_EXPLICIT_PARMS::m_flagAttId, flag);
}

void SR_SEED_update_feature(FEATURE_RECORD* feature, tag_t seed, const tag_t* boundary, int count, bool traverse,
                            const char* angle, int flag)
{
    SurfaceRegionRecord("SR_SEED_update_feature", std::to_string(feature ? feature->GetObjectTag() : 0) + ", " +
                                         std::to_string(seed) + ", " + corvane::TagsText(boundary, count) + ", " +
                                         (traverse ? "true" : "false") + ", " + corvane::NameText(angle) + ", " +
                                         std::to_string(flag));
    // The feature, seed and boundary are all checked before the first write, so a wrong tag raises
    // with the old parameters still in place.
    auto* p = ParmsOf<SR_SEED_PARMS>(feature);
    corvane::CheckClass(seed, PX_face::ClassId);
    CheckFaces(boundary, count);
    OM_set_tag(p, SR_SEED_PARMS::m_seedAttId, seed);
    SetTags(p, SR_SEED_PARMS::m_boundaryAttId, boundary, count);
    OM_set_logical(p, SR_SEED_PARMS::m_traverseAttId, traverse);
    // The expression is replaced even when the text is the same, so an angle tag read before the
    // edit no longer names the region's angle.
    SetAngle(p, angle);
    OM_set_int(p, SR_SEED_PARMS::m_flagAttId, flag);
}

void SR_EXPLICIT_read_parms(FEATURE_RECORD* feature, tag_t** faces, int* count, int* flag)
{
    // Comes before the outputs are touched, so they keep their values when the feature is of
    // another kind.
    auto* p = ParmsOf<SR_EXPLICIT_PARMS>(feature);
    *faces = CopyTags(p->m_faces, count);
    *flag = p->m_flag;
}

void SR_SEED_read_parms(FEATURE_RECORD* feature, tag_t* seed, tag_t** boundary, int* count, bool* traverse,
                        tag_t* angle, int* flag)
{
    auto* p = ParmsOf<SR_SEED_PARMS>(feature);
    *seed = p->m_seed;
    *boundary = CopyTags(p->m_boundary, count);
    *traverse = p->m_traverse;
    *angle = p->m_angle.tag();
    // Makes the answer for a region without an angle the null tag, whatever tag() gives for an
    // empty reference.
    if (!p->m_angle)
        *angle = NULL_TAG;
    *flag = p->m_flag;
}
