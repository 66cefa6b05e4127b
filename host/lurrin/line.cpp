/*
 * Registers straight lines as a smart-object class and makes or reads them by tag. Both queries
 * end in line(), which checks the class before the cast, and one attribute of six doubles carries
 * the two end points together.
 */
#include "line.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part_services.hpp"

#include <algorithm>

namespace OM = VORN::OM;

int ES_line::ClassId = 0;
OM::AttributeId ES_line::m_endsAttId;

namespace {
OM::ClassAttributeStruct g_lineRows[] = {
    OM::HostRow(&ES_line::ClassId, &ES_line::m_endsAttId, "m_ends", HOST_OFFSET(ES_line, m_ends),
                OM::FixedArrayType(6, OM::TypeDouble), OM::FlagPlain),
};
OM::ClassRegistrant* const g_line =
    new OM::ClassRegistrant("VORN::ES_line", 0, nullptr, &ES_line::ClassId, 0, 4096, 1, g_lineRows, "VORN::SO",
                            "VORN::ES", 0, nullptr, 0, OM::HostCreate<ES_line>, OM::HostSizeOf<ES_line>, nullptr,
                            nullptr);
const bool g_lineType = (RM_define_entity_type("VORN::ES_line", 3), true);

const ES_line* line(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    // Raising here keeps the cast below from being reached with a null pointer or an object of
    // another class.
    if (!o || !OM::IsSubClass(o->GetClassId(), ES_line::ClassId))
        ERROR_raise("line", __LINE__, OM::ErrorWrongClass, "Tag %u is not a line.", tag);
    return static_cast<const ES_line*>(o);
}
} // namespace

void ES_ask_ends_of_line(tag_t tag, double start[3], double end[3])
{
    const ES_line* l = line(tag);
    std::copy(l->m_ends, l->m_ends + 3, start);
    // The end begins at index 3: m_ends of {1, 2, 3, 4, 5, 6} gives start (1, 2, 3) and end (4, 5,
    // 6).
    std::copy(l->m_ends + 3, l->m_ends + 6, end);
}

void ES_ask_coordinates_of_line(tag_t tag, double start[3], double end[3]) { ES_ask_ends_of_line(tag, start, end); }

// Equal points are accepted, giving a line of length zero.
tag_t HOST_create_line(const double start[3], const double end[3])
{
    auto* l = static_cast<ES_line*>(OM::ObjectFactory::CreateObject(ES_line::ClassId, 1, nullptr));
    std::copy(start, start + 3, l->m_ends);
    std::copy(end, end + 3, l->m_ends + 3);
    return l->GetObjectTag();
}
