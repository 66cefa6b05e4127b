/*
 * Registers the smart-object classes and their parameter classes with the object manager, and
 * links the two. A smart object holds just the tag of its parameters object in m_parms, and that
 * object holds the defining objects in order. Tests build parameters with HOST_create_so_parms and
 * attach them with HOST_set_so_parms; SO_ask_parms then follows the tag back to the object. The
 * functions that take a smart object's tag share one checked lookup.
 */
#include "smart_object.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"

namespace OM = VORN::OM;

int SO::ClassId = 0;
OM::AttributeId SO::m_parmsAttId;
int SO_parms::ClassId = 0;
OM::AttributeId SO_parms::m_objectsAttId;
int POINT_on_surface_parms::ClassId = 0;

namespace {
OM::ClassAttributeStruct g_ostraneSmartObjectRows[] = {
    OM::HostRow(&SO::ClassId, &SO::m_parmsAttId, "m_parms", HOST_OFFSET(SO, m_parms), OM::TypeTag,
                OM::FlagHostTag),
};
// Abstract: only its kinds are made.
OM::ClassRegistrant* const g_ostraneSmartObjectClass =
    new OM::ClassRegistrant("VORN::SO", 0, nullptr, &SO::ClassId, 0, 4097, 1, g_ostraneSmartObjectRows, "VORN::OM::TaggedObject",
                            "VORN::SO", 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr);

OM::ClassAttributeStruct g_ostraneSoParmsRows[] = {
    OM::HostRow(&SO_parms::ClassId, &SO_parms::m_objectsAttId, "m_objects", HOST_OFFSET(SO_parms, m_objects),
                OM::VarArrayType(OM::TypeTag), OM::FlagTextOrArray),
};
OM::ClassRegistrant* const g_ostraneSoParmsClass = new OM::ClassRegistrant(
    "VORN::SO_parms", 0, nullptr, &SO_parms::ClassId, 0, 4096, 1, g_ostraneSoParmsRows, "VORN::OM::TaggedObject",
    "VORN::SO", 0, nullptr, 0, OM::HostCreate<SO_parms>, OM::HostSizeOf<SO_parms>, nullptr, nullptr);
// No rows of its own: the class names VORN::SO_parms as its parent and keeps its objects in the
// inherited m_objects.
OM::ClassRegistrant* const g_ostranePointOnSurfaceParmsClass = new OM::ClassRegistrant(
    "VORN::POINT_on_surface_parms", 0, nullptr, &POINT_on_surface_parms::ClassId, 0, 4096, 0, nullptr,
    "VORN::SO_parms", "VORN::SO", 0, nullptr, 0, OM::HostCreate<POINT_on_surface_parms>,
    OM::HostSizeOf<POINT_on_surface_parms>, nullptr, nullptr);

bool g_failCopies = false;
HOST_RESET_HOOK([] { g_failCopies = false; });

SO* ostraneSmartObjectSmartObject(tag_t tag)
{
    // The class is checked before the cast, so a tag of another kind of object gives null just as
    // a tag without an object does.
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
    // The refusal flag is tested before make_copy runs, so a refused copy creates no object. A
    // kind that does not override make_copy gives 0 as well.
    return so && !g_failCopies ? so->make_copy() : NULL_TAG;
}

tag_t SO_parms::ask_object(int position) const
{
    // With three objects, positions 0 to 2 pass and 3 raises the error.
    if (position < 0 || position >= m_objects.size())
        OM::ThrowIndexOutOfRange(position, 0, m_objects.size());
    return m_objects[position];
}

tag_t HOST_create_so_parms(int classId, const std::vector<tag_t>& objects)
{
    // This check must precede the creation, since the static_cast below relies on the new object
    // being an SO_parms or a kind of it.
    if (!OM::IsSubClass(classId, SO_parms::ClassId))
        ERROR_raise("smart_object", __LINE__, OM::ErrorWrongClass, "Class %d is no class of smart-object parameters.",
                    classId);
    auto* parms = static_cast<SO_parms*>(OM::ObjectFactory::CreateObject(classId, 1, nullptr));
    const int count = static_cast<int>(objects.size());
    // Sizes the array before the loop sets its elements by index.
    OM_set_array_length(parms, SO_parms::m_objectsAttId, count);
    for (int i = 0; i < count; ++i)
        OM::TagVla::SetOneWayTagValue(parms, SO_parms::m_objectsAttId, i, objects[static_cast<std::size_t>(i)]);
    return parms->GetObjectTag();
}

void HOST_set_so_parms(tag_t object, tag_t parms)
{
    SO* so = ostraneSmartObjectSmartObject(object);
    if (!so)
        ERROR_raise("smart_object", __LINE__, OM::ErrorWrongClass, "Tag %u is not a smart object.", object);
    OM_set_tag(so, SO::m_parmsAttId, parms);
}

void HOST_fail_smart_copies(bool fail) { g_failCopies = fail; }
