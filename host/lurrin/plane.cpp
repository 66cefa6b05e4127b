/*
 * Registers planes as a smart-object class and serves them through free functions and three
 * interfaces. Origin and normal are written by place, which scales the normal to length 1, and the
 * queries check the class through plane() before they read. Creations through PlaneCollection and
 * calls of Configure are also kept in two lists outside the model, which the host reset clears.
 * Each plane carries a watching flag, which decides whether HOST_set_plane marks it as modified.
 */
#include "plane.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace OM = VORN::OM;

int PLANE::ClassId = 0;
OM::AttributeId PLANE::m_originAttId, PLANE::m_normalAttId, PLANE::m_watchingAttId, PLANE::m_modifiedAttId;

namespace {
OM::ClassAttributeStruct g_lurrinPlaneRows[] = {
    OM::HostRow(&PLANE::ClassId, &PLANE::m_originAttId, "m_origin", HOST_OFFSET(PLANE, m_origin),
                OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&PLANE::ClassId, &PLANE::m_normalAttId, "m_normal", HOST_OFFSET(PLANE, m_normal),
                OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&PLANE::ClassId, &PLANE::m_watchingAttId, "m_watching", HOST_OFFSET(PLANE, m_watching),
                OM::TypeBool, OM::FlagPlain),
    OM::HostRow(&PLANE::ClassId, &PLANE::m_modifiedAttId, "m_modified", HOST_OFFSET(PLANE, m_modified),
                OM::TypeBool, OM::FlagPlain),
};
// The 4 before g_lurrinPlaneRows is its number of rows and has to be kept in step with the table.
OM::ClassRegistrant* const g_planeClass =
    new OM::ClassRegistrant("VORN::PLANE", 0, nullptr, &PLANE::ClassId, 0, 4096, 4, g_lurrinPlaneRows, "VORN::SO",
                            "VORN::PLANE", 0, nullptr, 0, OM::HostCreate<PLANE>, OM::HostSizeOf<PLANE>, nullptr,
                            nullptr);
const bool g_planeType = (RM_define_entity_type("VORN::PLANE", 46), true);

PLANE* plane(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || !OM::IsSubClass(o->GetClassId(), PLANE::ClassId))
        ERROR_raise("plane", __LINE__, OM::ErrorWrongClass, "Tag %u is not a plane.", tag);
    return static_cast<PLANE*>(o);
}

// With a value the entry reads like "12, true" for tag 12; without one it is the tag alone.
void planeRecord(const char* call, tag_t tag, const char* value = nullptr)
{
    if (HOST_journal_on())
        HOST_journal_record({call, "", 0, -1, std::to_string(tag) + (value ? std::string(", ") + value : "")});
}

std::vector<HOST_PlaneCreation> g_creations;
std::vector<std::pair<tag_t, int>> g_configurations;
HOST_RESET_HOOK([] {
    g_creations.clear();
    g_configurations.clear();
});

// Ten significant digits, so 1/3 is written 0.3333333333. A finite number takes at most 17
// characters, as in -1.234567891e-308, so three of them with brackets and separators need 57 and
// fit the buffer.
std::string Triple(const double v[3])
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.10g, %.10g, %.10g)", v[0], v[1], v[2]);
    return text;
}

class PlaneService : public IPlaneService {
public:
    PLANE_copy_s Copy(tag_t tag) override { return {ostrane::CopySmartObject(tag)}; }
    // Only writes the journal entry; the tag is not checked to be a plane.
    void Prepare(tag_t tag) override { planeRecord("Plane.Prepare", tag); }
};

class PlaneQueries : public IPlane {
public:
    void AskOrigin(tag_t tag, double origin[3]) override
    {
        const PLANE* p = plane(tag);
        std::copy(p->m_origin, p->m_origin + 3, origin);
    }
    void AskNormal(tag_t tag, double normal[3]) override
    {
        const PLANE* p = plane(tag);
        std::copy(p->m_normal, p->m_normal + 3, normal);
    }
    void Configure(tag_t tag, int options) override
    {
        // Called for its check alone: a tag that names no plane raises before the list or the
        // journal gets an entry.
        plane(tag);
        g_configurations.emplace_back(tag, options);
        planeRecord("IPlane.Configure", tag, std::to_string(options).c_str());
    }
};

class PlaneCollection : public IPlaneCollection {
public:
    tag_t CreatePlane(tag_t part, const double point[3], const double normal[3], int option) override
    {
        const tag_t made = PLANE_create(point, normal);
        // Part 0 leaves the new plane in whatever part creation gave it.
        if (part)
            HOST_set_part_of_object(made, part);
        // Keeps the point and normal as the caller gave them: for a normal of (0, 0, 2) the list
        // holds (0, 0, 2), while the plane itself holds (0, 0, 1).
        g_creations.push_back(
            {part, {point[0], point[1], point[2]}, {normal[0], normal[1], normal[2]}, option, made});
        if (HOST_journal_on())
            HOST_journal_record({"PlaneCollection.CreatePlane", "", 0, -1,
                                 std::to_string(part) + ", " + Triple(point) + ", " + Triple(normal) + ", " +
                                     std::to_string(option)});
        return made;
    }
};

const bool g_planeRegistered = [] {
    ZELTA::ClassInitializer::RegisterInterface("Plane", false, new PlaneService);
    ZELTA::ClassInitializer::RegisterInterface("IPlane", false, new PlaneQueries);
    ZELTA::ClassInitializer::RegisterInterface("PlaneCollection", false, new PlaneCollection);
    return true;
}();

void place(PLANE* p, const double origin[3], const double normal[3])
{
    double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    // A normal of (0, 3, 4) has length 5 and is stored as (0, 0.6, 0.8). For a zero normal the
    // factor 1 avoids dividing by zero, and the zeros are stored unchanged.
    double scale = length > 0 ? 1 / length : 1;
    for (int k = 0; k < 3; ++k) {
        p->m_origin[k] = origin[k];
        p->m_normal[k] = normal[k] * scale;
    }
}
} // namespace

// Passes on the origin and normal only; the watching and modified flags of the source do not go
// with the copy.
tag_t PLANE::make_copy() const { return PLANE_create(m_origin, m_normal); }

void PLANE::WatchModifications(bool watch)
{
    planeRecord("PLANE::WatchModifications", GetObjectTag(), watch ? "true" : "false");
    OM::OM__log(this);
    m_watching = watch;
    // Cleared whether watching is turned on or off, so a mark from before the call is not taken
    // for a later change.
    m_modified = false;
}

// Sets the mark whether or not the plane is being watched, unlike HOST_set_plane.
void PLANE::MarkAsModified()
{
    planeRecord("PLANE::MarkAsModified", GetObjectTag());
    OM::OM__log(this);
    m_modified = true;
}

tag_t PLANE_create(const double origin[3], const double normal[3])
{
    auto* p = static_cast<PLANE*>(OM::ObjectFactory::CreateObject(PLANE::ClassId, 1, nullptr));
    place(p, origin, normal);
    return p->GetObjectTag();
}

void PLANE_ask_point(tag_t tag, double point[3])
{
    const PLANE* p = plane(tag);
    std::copy(p->m_origin, p->m_origin + 3, point);
}

void PLANE_ask_direction(tag_t tag, double normal[3])
{
    const PLANE* p = plane(tag);
    std::copy(p->m_normal, p->m_normal + 3, normal);
}

// A reference to the live list, not a snapshot: later creations show up in it, and may move its
// elements, and the host reset empties it.
const std::vector<HOST_PlaneCreation>& HOST_plane_creations() { return g_creations; }
const std::vector<std::pair<tag_t, int>>& HOST_plane_configurations() { return g_configurations; }

tag_t HOST_create_plane(std::array<double, 3> origin, std::array<double, 3> normal)
{
    return PLANE_create(origin.data(), normal.data());
}

void HOST_set_plane(tag_t tag, std::array<double, 3> origin, std::array<double, 3> normal)
{
    PLANE* p = plane(tag);
    // Logged before place and the flag below, so the old values are still there to be kept for
    // undo.
    OM::OM__log(p);
    place(p, origin.data(), normal.data());
    // Old and new values are not compared, so setting a watched plane to what it already was marks
    // it too.
    if (p->m_watching)
        p->m_modified = true;
}
