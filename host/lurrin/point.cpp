/*
 * Keeps points and smart scalars as objects of the model that callers handle by tag. Every point
 * made here comes from HOST_create_point, which writes the coordinates into a new object; the
 * services around it work out the coordinates, place the point in a part where they support one,
 * and journal the call if journalling is on. Reading and moving go back from tag to object through
 * a checked lookup that raises for a wrong class. Two counters record what was made until the host
 * reset clears them.
 */
#include "point.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "yandor/face_geometry.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

namespace OM = VORN::OM;

int ES_point::ClassId = 0;
OM::AttributeId ES_point::m_coordinatesAttId;

namespace {
// The row describes m_coordinates to the object model by offset and type, so the 3 here has to
// match the length of the member.
OM::ClassAttributeStruct g_lurrinPointRows[] = {
    OM::HostRow(&ES_point::ClassId, &ES_point::m_coordinatesAttId, "m_coordinates",
                HOST_OFFSET(ES_point, m_coordinates), OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
};
// The 1 before the rows is their number; the scalar class below passes 2 for its two rows. A new
// row needs the count raised with it.
OM::ClassRegistrant* const g_point =
    new OM::ClassRegistrant("VORN::ES_point", 0, nullptr, &ES_point::ClassId, 0, 4096, 1, g_lurrinPointRows, "VORN::SO",
                            "VORN::ES", 0, nullptr, 0, OM::HostCreate<ES_point>, OM::HostSizeOf<ES_point>, nullptr,
                            nullptr);
// The comma expression makes the call during static initialisation and yields true, the flag being
// there only to hold the result.
const bool g_pointType = (RM_define_entity_type("VORN::ES_point", 2), true);

// Null is tested before the class, as GetClassId needs an object. Subclasses of ES_point pass too.
// The cast is unchecked, so it relies on ERROR_raise not returning.
ES_point* point(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || !OM::IsSubClass(o->GetClassId(), ES_point::ClassId))
        ERROR_raise("point", __LINE__, OM::ErrorWrongClass, "Tag %u is not a point.", tag);
    return static_cast<ES_point*>(o);
}
} // namespace

// Copies the coordinates only: the new point belongs to no part yet and takes over no smart-object
// parameters.
tag_t ES_point::make_copy() const
{
    return HOST_create_point(m_coordinates[0], m_coordinates[1], m_coordinates[2]);
}

void ES_ask_coordinates_of_point(tag_t tag, double coordinates[3])
{
    const ES_point* p = point(tag);
    std::copy(p->m_coordinates, p->m_coordinates + 3, coordinates);
}

tag_t POINT_create_extract(tag_t, int, tag_t tag, int)
{
    // The lookup comes before the journal, so a tag that names no point raises without leaving a
    // record. The record holds the source tag, not the copy's.
    tag_t copy = point(tag)->make_copy();
    if (HOST_journal_on())
        HOST_journal_record({"POINT_create_extract", "", 0, -1, std::to_string(tag)});
    return copy;
}

tag_t HOST_create_point(double x, double y, double z)
{
    auto* p = static_cast<ES_point*>(OM::ObjectFactory::CreateObject(ES_point::ClassId, 1, nullptr));
    p->m_coordinates[0] = x;
    p->m_coordinates[1] = y;
    p->m_coordinates[2] = z;
    return p->GetObjectTag();
}

void HOST_set_point(tag_t tag, double x, double y, double z)
{
    ES_point* p = point(tag);
    // Logged before the first write, so that undo gets the old coordinates; after the writes it
    // would see the new ones.
    OM::OM__log(p);
    p->m_coordinates[0] = x;
    p->m_coordinates[1] = y;
    p->m_coordinates[2] = z;
}

namespace {
int g_condemnedPoints = 0;
HOST_RESET_HOOK([] { g_condemnedPoints = 0; });
} // namespace

tag_t ES_create_point_in_part_condemn(tag_t part, const double coordinates[3])
{
    tag_t made = HOST_create_point(coordinates[0], coordinates[1], coordinates[2]);
    if (part != NULL_TAG)
        HOST_set_part_of_object(made, part);
    ++g_condemnedPoints;
    if (HOST_journal_on()) {
        // Ten significant digits: 1/3 is written as 0.3333333333, so the journal can differ
        // slightly from the stored value. A number takes at most 17 characters, as in
        // -1.234567891e-308; three of them with brackets and separators make 57, which fits.
        char text[96];
        std::snprintf(text, sizeof text, "(%.10g, %.10g, %.10g)", coordinates[0], coordinates[1], coordinates[2]);
        HOST_journal_record({"ES_create_point_in_part_condemn", "", 0, -1, text});
    }
    return made;
}

int HOST_condemned_points_made() { return g_condemnedPoints; }

// ---- smart scalars and points of three scalars

int SO_scalar::ClassId = 0;
OM::AttributeId SO_scalar::m_valueAttId;
OM::AttributeId SO_scalar::m_contextAttId;

namespace {
// The context is flagged as a tag, unlike the plain value, since it refers to another object.
OM::ClassAttributeStruct g_lurrinScalarRows[] = {
    OM::HostRow(&SO_scalar::ClassId, &SO_scalar::m_valueAttId, "m_value", HOST_OFFSET(SO_scalar, m_value),
                OM::TypeDouble, OM::FlagPlain),
    OM::HostRow(&SO_scalar::ClassId, &SO_scalar::m_contextAttId, "m_context", HOST_OFFSET(SO_scalar, m_context),
                OM::TypeTag, OM::FlagHostTag),
};
OM::ClassRegistrant* const g_scalar =
    new OM::ClassRegistrant("VORN::SO_scalar", 0, nullptr, &SO_scalar::ClassId, 0, 4096, 2, g_lurrinScalarRows,
                            "VORN::SO", "VORN::ES", 0, nullptr, 0, OM::HostCreate<SO_scalar>,
                            OM::HostSizeOf<SO_scalar>, nullptr, nullptr);
int g_scalarsMade = 0;
HOST_RESET_HOOK([] { g_scalarsMade = 0; });

// The counterpart of point() for scalars, with the same order of checks.
SO_scalar* scalarOf(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || !OM::IsSubClass(o->GetClassId(), SO_scalar::ClassId))
        ERROR_raise("point", __LINE__, OM::ErrorWrongClass, "Tag %u is not a scalar.", tag);
    return static_cast<SO_scalar*>(o);
}
} // namespace

tag_t SCALAR_create_double(double value, tag_t context, int, int)
{
    auto* s = static_cast<SO_scalar*>(OM::ObjectFactory::CreateObject(SO_scalar::ClassId, 1, nullptr));
    s->m_value = value;
    s->m_context = context;
    // A null context refers to nothing, so there is no reference to note.
    if (context != NULL_TAG)
        OM::NoteStoredReference(s, context); // written in place: the scalar holds its context
    ++g_scalarsMade;
    if (HOST_journal_on()) {
        char text[48];
        std::snprintf(text, sizeof text, "%.10g", value);
        HOST_journal_record({"SCALAR_create_double", "", 0, -1, text});
    }
    return s->GetObjectTag();
}

double SCALAR_ask_value(tag_t scalar) { return scalarOf(scalar)->m_value; }

tag_t POINT_create_three_scalars(tag_t, int, tag_t x, tag_t y, tag_t z)
{
    // All three scalars are read before the point is made, so a wrong tag leaves no point behind.
    // They are looked up in the order x, y, z, and the first wrong one raises.
    const double c[3] = {scalarOf(x)->m_value, scalarOf(y)->m_value, scalarOf(z)->m_value};
    tag_t made = HOST_create_point(c[0], c[1], c[2]);
    if (HOST_journal_on()) {
        char text[96];
        std::snprintf(text, sizeof text, "(%.10g, %.10g, %.10g)", c[0], c[1], c[2]);
        HOST_journal_record({"POINT_create_three_scalars", "", 0, -1, text});
    }
    return made;
}

int HOST_scalars_made() { return g_scalarsMade; }

namespace {
class JournalledPoint : public IPoint {
public:
    void AskCoordinates(tag_t tag, double coordinates[3]) override
    {
        // Journalled before the lookup, so a call with a wrong tag leaves its record and then
        // raises, the reverse of POINT_create_extract.
        if (HOST_journal_on())
            HOST_journal_record({"Point.AskCoordinates", "", 0, -1, std::to_string(tag)});
        ES_ask_coordinates_of_point(tag, coordinates);
    }
};
const bool g_pointInterfaceRegistered =
    (ZELTA::ClassInitializer::RegisterInterface("Point", true, new JournalledPoint), true);
} // namespace

tag_t POINT_create_sphere_center(tag_t part, tag_t face, int)
{
    // Recorded before the face is examined: a face without a sphere still leaves a record,
    // although no point is made.
    if (HOST_journal_on())
        HOST_journal_record({"POINT_create_sphere_center", "", 0, -1, std::to_string(face)});
    BX_SPHERE_sf_t sphere{};
    if (!yandor::SphereOf(face, &sphere))
        return NULL_TAG;
    const tag_t made = HOST_create_point(sphere.centre[0], sphere.centre[1], sphere.centre[2]);
    if (part != NULL_TAG)
        HOST_set_part_of_object(made, part);
    return made;
}

int POINT_ask_surface_parms(tag_t point, tag_t* face)
{
    *face = NULL_TAG;
    // The face was set to null first, so each return with status 1 leaves it null. The class is
    // compared exactly, not with IsSubClass, so parameters of a derived class also give status 1,
    // as does a null first object.
    OM::Object* parms = SO_ask_parms(point);
    if (!parms || parms->GetClassId() != POINT_on_surface_parms::ClassId)
        return 1;
    const auto* onSurface = static_cast<const SO_parms*>(parms);
    if (onSurface->ask_object_count() == 0)
        return 1;
    *face = onSurface->ask_object(0);
    return *face == NULL_TAG ? 1 : 0;
}
