/*
 * Keeps directions and axes as two separately registered smart-object classes with the same fields
 * and entity type, and answers for their vectors and origins. Tags pass a class check before any
 * field is read, and the copy, create, flip and surface-normal calls all build their result
 * through makeDirection. The "Direction" and "Axis" interfaces are thin layers over the same
 * lookups, the second taking objects of both classes. Beside the model there are only a count of
 * created directions and a table of face normals, both emptied by the host reset.
 */
#include "direction.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/point.hpp"

#include <algorithm>
#include <map>
#include <string>

namespace OM = VORN::OM;

// A constant initialiser, so the id is in place before the registrant below, built during dynamic
// initialisation, is handed its address.
int DIRR::ClassId = 0;
OM::AttributeId DIRR::m_originAttId, DIRR::m_vectorAttId;
int AXIS::ClassId = 0;
OM::AttributeId AXIS::m_originAttId, AXIS::m_vectorAttId;

namespace {
// Each row ties an attribute id to the offset and type of one field, so a field that is renamed or
// retyped in the class has to be changed here too.
OM::ClassAttributeStruct g_directionRows[] = {
    OM::HostRow(&DIRR::ClassId, &DIRR::m_originAttId, "m_origin", HOST_OFFSET(DIRR, m_origin),
                OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&DIRR::ClassId, &DIRR::m_vectorAttId, "m_vector", HOST_OFFSET(DIRR, m_vector),
                OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
};
// The 2 before g_directionRows is its number of rows and has to follow when a row is added or
// taken away.
OM::ClassRegistrant* const g_directionClass =
    new OM::ClassRegistrant("VORN::DIRR", 0, nullptr, &DIRR::ClassId, 0, 4096, 2, g_directionRows, "VORN::SO", "VORN::DIRR",
                            0, nullptr, 0, OM::HostCreate<DIRR>, OM::HostSizeOf<DIRR>, nullptr, nullptr);

OM::ClassAttributeStruct g_axisRows[] = {
    OM::HostRow(&AXIS::ClassId, &AXIS::m_originAttId, "m_origin", HOST_OFFSET(AXIS, m_origin),
                OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&AXIS::ClassId, &AXIS::m_vectorAttId, "m_vector", HOST_OFFSET(AXIS, m_vector),
                OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
};
// AXIS has VORN::SO as its parent, not VORN::DIRR, which is why direction() refuses an axis and
// IAxis has to test for both classes.
OM::ClassRegistrant* const g_axisClass =
    new OM::ClassRegistrant("VORN::AXIS", 0, nullptr, &AXIS::ClassId, 0, 4096, 2, g_axisRows, "VORN::SO", "VORN::DIRR",
                            0, nullptr, 0, OM::HostCreate<AXIS>, OM::HostSizeOf<AXIS>, nullptr, nullptr);
// The comma expression runs both calls while the globals are initialised; the bool exists only to
// give them a place to run.
const bool g_directionTypes = (RM_define_entity_type("VORN::DIRR", 217), RM_define_entity_type("VORN::AXIS", 217), true);

DIRR* direction(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    // The cast below relies on ERROR_raise not returning. IsSubClass lets objects of classes
    // derived from DIRR through as well.
    if (!o || !OM::IsSubClass(o->GetClassId(), DIRR::ClassId))
        ERROR_raise("direction", __LINE__, OM::ErrorWrongClass, "Tag %u is not a direction.", tag);
    return static_cast<DIRR*>(o);
}

class Direction : public IDirection {
public:
    void AskVector(tag_t tag, double vector[3]) override { DIRR_ask_direction(tag, vector); }
    void AskOrigin(tag_t tag, double origin[3]) override
    {
        const DIRR* d = direction(tag);
        std::copy(d->m_origin, d->m_origin + 3, origin);
    }
};
const bool g_directionRegistered = (ZELTA::ClassInitializer::RegisterInterface("Direction", false, new Direction), true);


// Directions DIRR_create_doubles made since the host reset; copies and the test's own are not counted.
int g_directionsMade = 0;
HOST_RESET_HOOK([] { g_directionsMade = 0; });

// Stores the vector as it comes, without scaling it to unit length, and leaves the counter alone
// so that callers decide what counts.
tag_t makeDirection(const double origin[3], const double vector[3])
{
    auto* d = static_cast<DIRR*>(OM::ObjectFactory::CreateObject(DIRR::ClassId, 1, nullptr));
    std::copy(origin, origin + 3, d->m_origin);
    std::copy(vector, vector + 3, d->m_vector);
    return d->GetObjectTag();
}
} // namespace

tag_t DIRR::make_copy() const { return makeDirection(m_origin, m_vector); }

tag_t DIRR_create_doubles(tag_t, int, const double origin[3], const double vector[3])
{
    ++g_directionsMade;
    return makeDirection(origin, vector);
}

int HOST_directions_made() { return g_directionsMade; }

void DIRR_ask_direction(tag_t tag, double vector[3])
{
    // Handled before direction(), which would otherwise be asked to look up the null tag;
    // AskOrigin has no such case and goes straight to the check.
    if (tag == NULL_TAG) {
        std::fill(vector, vector + 3, 0.0);
        return;
    }
    const DIRR* d = direction(tag);
    std::copy(d->m_vector, d->m_vector + 3, vector);
}

void AXIS_ask_direction(tag_t tag, double vector[3])
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || !OM::IsSubClass(o->GetClassId(), AXIS::ClassId))
        ERROR_raise("direction", __LINE__, OM::ErrorWrongClass, "Tag %u is not an axis.", tag);
    const AXIS* a = static_cast<const AXIS*>(o);
    std::copy(a->m_vector, a->m_vector + 3, vector);
}

tag_t HOST_create_axis(std::array<double, 3> origin, std::array<double, 3> vector)
{
    auto* a = static_cast<AXIS*>(OM::ObjectFactory::CreateObject(AXIS::ClassId, 1, nullptr));
    std::copy(origin.begin(), origin.end(), a->m_origin);
    std::copy(vector.begin(), vector.end(), a->m_vector);
    return a->GetObjectTag();
}

tag_t HOST_create_direction(std::array<double, 3> origin, std::array<double, 3> vector)
{
    return makeDirection(origin.data(), vector.data());
}

void HOST_set_direction(tag_t tag, std::array<double, 3> origin, std::array<double, 3> vector)
{
    DIRR* d = direction(tag);
    // Logged before the fields are written, so that undo has the old origin and vector to go back
    // to.
    OM::OM__log(d);
    std::copy(origin.begin(), origin.end(), d->m_origin);
    std::copy(vector.begin(), vector.end(), d->m_vector);
}

namespace {
class JournalledAxis : public IAxis {
public:
    void AskDirection(tag_t tag, double vector[3]) override
    {
        // Recorded before the tag is looked at, so a call that then raises is in the journal too.
        if (HOST_journal_on())
            HOST_journal_record({"Axis.AskDirection", "", 0, -1, std::to_string(tag)});
        OM::Object* o = TAG_ask_pointer_of_tag(tag);
        // A tag without an object also takes the else branch and raises there, so the zeros
        // DIRR_ask_direction gives for the null tag do not come out of this interface.
        if (o && OM::IsSubClass(o->GetClassId(), DIRR::ClassId))
            DIRR_ask_direction(tag, vector);
        else
            AXIS_ask_direction(tag, vector);
    }
};
const bool g_axisInterfaceRegistered =
    (ZELTA::ClassInitializer::RegisterInterface("Axis", true, new JournalledAxis), true);
} // namespace

namespace {
// The face normals a test gave, by face.
std::map<tag_t, std::array<double, 3>> g_faceNormals;
HOST_RESET_HOOK([] { g_faceNormals.clear(); });
} // namespace

void HOST_set_face_normal(tag_t face, std::array<double, 3> normal) { g_faceNormals[face] = normal; }

tag_t DIRR_flip_direction(tag_t tag)
{
    const DIRR* d = direction(tag);
    // Only the signs change and the length stays: (0, 0, 2) becomes (-0, -0, -2), where -0
    // compares equal to 0.
    const double reversed[3] = {-d->m_vector[0], -d->m_vector[1], -d->m_vector[2]};
    if (HOST_journal_on())
        HOST_journal_record({"DIRR_flip_direction", "", 0, -1, std::to_string(tag)});
    return makeDirection(d->m_origin, reversed);
}

tag_t DIRR_create_nor_to_surf_pt(tag_t, int, tag_t face, tag_t point)
{
    double at[3];
    // Read first, so a tag that is no point raises before anything is journalled, even when the
    // face has no normal.
    ES_ask_coordinates_of_point(point, at);
    if (HOST_journal_on())
        HOST_journal_record({"DIRR_create_nor_to_surf_pt", "", 0, -1, std::to_string(face) + ", " + std::to_string(point)});
    const auto found = g_faceNormals.find(face);
    // The null face is tested on its own because HOST_set_face_normal accepts any key, 0 included.
    // The call is already journalled when it answers 0.
    if (face == NULL_TAG || found == g_faceNormals.end())
        return NULL_TAG;
    return makeDirection(at, found->second.data());
}
