#include "part.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"

namespace OM = VORN::OM;

int PART_part::ClassId = 0;
OM::AttributeId PART_part::m_unitsAttId;

namespace {
const char* const kFile = "part";

OM::ClassAttributeStruct g_partRows[] = {
    OM::HostRow(&PART_part::ClassId, &PART_part::m_unitsAttId, "m_units", HOST_OFFSET(PART_part, m_units),
                OM::TypeInt, OM::FlagPlain),
};

struct State {
    tag_t workPart = NULL_TAG;
};
State& state()
{
    static State* s = new State;
    return *s;
}

OM::ClassRegistrant* const g_partClass = new OM::ClassRegistrant("VORN::PART_part", 0, nullptr, &PART_part::ClassId, 0, 4096, 1, g_partRows,
                            "VORN::OM::TaggedObject", "VORN::PART", 0, nullptr, 0, OM::HostCreate<PART_part>,
                            OM::HostSizeOf<PART_part>, nullptr, nullptr);
const bool g_resetHook = (HOST_on_reset([] { state() = State{}; }), true);

PART_part* partOfTag(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || !OM::IsSubClass(o->GetClassId(), PART_part::ClassId))
        ERROR_raise(kFile, __LINE__, OM::ErrorWrongClass, "Tag %u is not a part.", tag);
    return static_cast<PART_part*>(o);
}
} // namespace

tag_t HOST_create_part(int units)
{
    auto* part = static_cast<PART_part*>(OM::ObjectFactory::CreateObject(PART_part::ClassId, 1, nullptr));
    part->m_units = units;
    return part->GetObjectTag();
}

tag_t CONTEXT_ask_work_part()
{
    State& s = state();
    if (!TAG_ask_pointer_of_tag(s.workPart))
        s.workPart = HOST_create_part(0);
    return s.workPart;
}

PART_part* PART_ask_part_of_object_p(const OM::Object* object)
{
    // Kept on the object itself, so it goes with the object.
    if (object && object->GetAssignedPart() != NULL_TAG && TAG_ask_pointer_of_tag(object->GetAssignedPart()))
        return partOfTag(object->GetAssignedPart());
    return partOfTag(CONTEXT_ask_work_part());
}

PART_part* PART_ask_cm_part_of_part_p(PART_part* part) { return part; }

int PART_ask_units(tag_t part) { return partOfTag(part)->m_units; }

void HOST_set_work_part(tag_t part) { state().workPart = partOfTag(part)->GetObjectTag(); }

void HOST_set_part_units(tag_t part, int units) { OM_set_int(partOfTag(part), PART_part::m_unitsAttId, units); }

void HOST_set_part_of_object(tag_t object, tag_t part)
{
    tag_t checked = partOfTag(part)->GetObjectTag();
    if (OM::Object* o = TAG_ask_pointer_of_tag(object))
        o->SetAssignedPart(checked);
}
