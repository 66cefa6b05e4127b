/*
 * Registers the arc class and its entity type while statics are initialized. The creator makes an
 * arc through the object factory by class id and stores the radius in it; the query checks a tag's
 * class before reading the radius back.
 */
#include "arc.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part_services.hpp"

namespace OM = VORN::OM;

int ES_arc::ClassId = 0;

namespace {
OM::ClassRegistrant* const g_lurrinArc =
    new OM::ClassRegistrant("VORN::ES_arc", 0, nullptr, &ES_arc::ClassId, 0, 4096, 0, nullptr, "VORN::OM::TaggedObject",
                            "VORN::ES", 0, nullptr, 0, OM::HostCreate<ES_arc>, OM::HostSizeOf<ES_arc>, nullptr, nullptr);
// The comma expression gives the call a value, so that it can run as an initializer.
const bool g_lurrinArcType = (RM_define_entity_type("VORN::ES_arc", 5), true);
} // namespace

int ES_ask_radius_of_arc(tag_t tag, double* radius)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || !OM::IsSubClass(o->GetClassId(), ES_arc::ClassId))
        return OM::ErrorWrongClass;
    *radius = static_cast<ES_arc*>(o)->m_radius;
    return 0;
}

tag_t HOST_create_arc(double radius)
{
    auto* arc = static_cast<ES_arc*>(OM::ObjectFactory::CreateObject(ES_arc::ClassId, 1, nullptr));
    arc->m_radius = radius;
    return arc->GetObjectTag();
}
