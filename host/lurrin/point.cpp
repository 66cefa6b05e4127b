#include "point.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"

#include <algorithm>

namespace OM = VORN::OM;

int ES_point::ClassId = 0;
OM::AttributeId ES_point::m_coordinatesAttId;

namespace {
OM::ClassAttributeStruct g_rows[] = {
    OM::HostRow(&ES_point::ClassId, &ES_point::m_coordinatesAttId, "m_coordinates",
                HOST_OFFSET(ES_point, m_coordinates), OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
};
OM::ClassRegistrant* const g_point =
    new OM::ClassRegistrant("VORN::ES_point", 0, nullptr, &ES_point::ClassId, 0, 4096, 1, g_rows,
                            "VORN::OM::TaggedObject", "VORN::ES", 0, nullptr, 0, OM::HostCreate<ES_point>,
                            OM::HostSizeOf<ES_point>, nullptr, nullptr);
} // namespace

void ES_ask_coordinates_of_point(tag_t point, double coordinates[3])
{
    OM::Object* o = TAG_ask_pointer_of_tag(point);
    if (!o || !OM::IsSubClass(o->GetClassId(), ES_point::ClassId))
        ERROR_raise("point", __LINE__, OM::ErrorWrongClass, "Tag %u is not a point.", point);
    const auto* p = static_cast<ES_point*>(o);
    std::copy(p->m_coordinates, p->m_coordinates + 3, coordinates);
}

tag_t HOST_create_point(double x, double y, double z)
{
    auto* p = static_cast<ES_point*>(OM::ObjectFactory::CreateObject(ES_point::ClassId, 1, nullptr));
    p->m_coordinates[0] = x;
    p->m_coordinates[1] = y;
    p->m_coordinates[2] = z;
    return p->GetObjectTag();
}
