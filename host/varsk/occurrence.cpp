#include "occurrence.hpp"
#include "dostrel/om_rows.hpp"

namespace OM = VORN::OM;

int OCC_occurrence::ClassId = 0;
OM::AttributeId OCC_occurrence::m_prototypeAttId, OCC_occurrence::m_xformAttId;

namespace {
OM::ClassAttributeStruct g_rows[] = {
    OM::HostRow(&OCC_occurrence::ClassId, &OCC_occurrence::m_prototypeAttId, "m_prototype",
                HOST_OFFSET(OCC_occurrence, m_prototype), OM::TypeTag, OM::FlagPlain),
    OM::HostRow(&OCC_occurrence::ClassId, &OCC_occurrence::m_xformAttId, "m_xform",
                HOST_OFFSET(OCC_occurrence, m_xform), OM::TypeTag, OM::FlagPlain),
};
OM::ClassRegistrant* const g_class = new OM::ClassRegistrant(
    "VORN::OCC_occurrence", 0, nullptr, &OCC_occurrence::ClassId, 0, 4096, 2, g_rows, "VORN::OM::TaggedObject",
    "VORN::OCC", 0, nullptr, 0, OM::HostCreate<OCC_occurrence>, OM::HostSizeOf<OCC_occurrence>, nullptr, nullptr);

OCC_occurrence* occurrenceOf(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), OCC_occurrence::ClassId) ? static_cast<OCC_occurrence*>(o) : nullptr;
}
} // namespace

bool OCC_is_occurrence(tag_t tag) { return occurrenceOf(tag) != nullptr; }

tag_t OCC_ask_prototype_of_occ(tag_t occurrence)
{
    OCC_occurrence* o = occurrenceOf(occurrence);
    return o ? o->m_prototype : NULL_TAG;
}

tag_t HOST_create_occurrence(tag_t prototype, tag_t xform)
{
    auto* o = static_cast<OCC_occurrence*>(OM::ObjectFactory::CreateObject(OCC_occurrence::ClassId, 1, nullptr));
    o->m_prototype = prototype;
    o->m_xform = xform;
    return o->GetObjectTag();
}
