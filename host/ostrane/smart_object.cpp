#include "smart_object.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"

namespace OM = VORN::OM;

int SO::ClassId = 0;
OM::AttributeId SO::m_parmsAttId;

namespace {
OM::ClassAttributeStruct g_ostraneSmartObjectRows[] = {
    OM::HostRow(&SO::ClassId, &SO::m_parmsAttId, "m_parms", HOST_OFFSET(SO, m_parms), OM::TypeTag,
                OM::FlagHostTag),
};
// Abstract: only its kinds are made.
OM::ClassRegistrant* const g_ostraneSmartObjectClass =
    new OM::ClassRegistrant("VORN::SO", 0, nullptr, &SO::ClassId, 0, 4097, 1, g_ostraneSmartObjectRows, "VORN::OM::TaggedObject",
                            "VORN::SO", 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr);

bool g_failCopies = false;
HOST_RESET_HOOK([] { g_failCopies = false; });

SO* ostraneSmartObjectSmartObject(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), SO::ClassId) ? static_cast<SO*>(o) : nullptr;
}
} // namespace

bool SO_is_so(tag_t object) { return ostraneSmartObjectSmartObject(object) != nullptr; }

OM::Object* SO_ask_parms(tag_t object)
{
    const SO* so = ostraneSmartObjectSmartObject(object);
    return so ? TAG_ask_pointer_of_tag(so->m_parms) : nullptr;
}

tag_t ostrane::CopySmartObject(tag_t object)
{
    const SO* so = ostraneSmartObjectSmartObject(object);
    return so && !g_failCopies ? so->make_copy() : NULL_TAG;
}

void HOST_set_so_parms(tag_t object, tag_t parms)
{
    SO* so = ostraneSmartObjectSmartObject(object);
    if (!so)
        ERROR_raise("smart_object", __LINE__, OM::ErrorWrongClass, "Tag %u is not a smart object.", object);
    OM_set_tag(so, SO::m_parmsAttId, parms);
}

void HOST_fail_smart_copies(bool fail) { g_failCopies = fail; }
