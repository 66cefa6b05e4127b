#include "point.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

namespace OM = VORN::OM;

int ES_point::ClassId = 0;
OM::AttributeId ES_point::m_coordinatesAttId;

namespace {
OM::ClassAttributeStruct g_lurrinPointRows[] = {
    OM::HostRow(&ES_point::ClassId, &ES_point::m_coordinatesAttId, "m_coordinates",
                HOST_OFFSET(ES_point, m_coordinates), OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
};
OM::ClassRegistrant* const g_point =
    new OM::ClassRegistrant("VORN::ES_point", 0, nullptr, &ES_point::ClassId, 0, 4096, 1, g_lurrinPointRows, "VORN::SO",
                            "VORN::ES", 0, nullptr, 0, OM::HostCreate<ES_point>, OM::HostSizeOf<ES_point>, nullptr,
                            nullptr);
const bool g_pointType = (RM_define_entity_type("VORN::ES_point", 2), true);

ES_point* point(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || !OM::IsSubClass(o->GetClassId(), ES_point::ClassId))
        ERROR_raise("point", __LINE__, OM::ErrorWrongClass, "Tag %u is not a point.", tag);
    return static_cast<ES_point*>(o);
}
} // namespace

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
        char text[96];
        std::snprintf(text, sizeof text, "(%.10g, %.10g, %.10g)", coordinates[0], coordinates[1], coordinates[2]);
        HOST_journal_record({"ES_create_point_in_part_condemn", "", 0, -1, text});
    }
    return made;
}

int HOST_condemned_points_made() { return g_condemnedPoints; }

namespace {
class JournalledPoint : public IPoint {
public:
    void AskCoordinates(tag_t tag, double coordinates[3]) override
    {
        if (HOST_journal_on())
            HOST_journal_record({"Point.AskCoordinates", "", 0, -1, std::to_string(tag)});
        ES_ask_coordinates_of_point(tag, coordinates);
    }
};
const bool g_pointInterfaceRegistered =
    (ZELTA::ClassInitializer::RegisterInterface("Point", true, new JournalledPoint), true);
} // namespace
