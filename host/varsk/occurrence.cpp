#include "occurrence.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace OM = VORN::OM;

int OCC_occurrence::ClassId = 0;
OM::AttributeId OCC_occurrence::m_prototypeAttId, OCC_occurrence::m_xformAttId;

namespace {
OM::ClassAttributeStruct g_occurrenceRows[] = {
    OM::HostRow(&OCC_occurrence::ClassId, &OCC_occurrence::m_prototypeAttId, "m_prototype",
                HOST_OFFSET(OCC_occurrence, m_prototype), OM::TypeTag, OM::FlagPlain),
    OM::HostRow(&OCC_occurrence::ClassId, &OCC_occurrence::m_xformAttId, "m_xform",
                HOST_OFFSET(OCC_occurrence, m_xform), OM::TypeTag, OM::FlagPlain),
};
OM::ClassRegistrant* const g_occurrenceClass = new OM::ClassRegistrant(
    "VORN::OCC_occurrence", 0, nullptr, &OCC_occurrence::ClassId, 0, 4096, 2, g_occurrenceRows, "VORN::OM::TaggedObject",
    "VORN::OCC", 0, nullptr, 0, OM::HostCreate<OCC_occurrence>, OM::HostSizeOf<OCC_occurrence>, nullptr, nullptr);

// Occurrences in the order they were made.
std::vector<tag_t>& made()
{
    static auto* v = new std::vector<tag_t>;
    return *v;
}
HOST_RESET_HOOK([] { made().clear(); });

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

bool OCC_is_occurrence_p(const OM::Object* object)
{
    return object && OM::IsSubClass(object->GetClassId(), OCC_occurrence::ClassId);
}

OM::Object* OCC_ask_prototype_of_occ_p(const OM::Object* occurrence)
{
    if (!OCC_is_occurrence_p(occurrence))
        return nullptr;
    return TAG_ask_pointer_of_tag(static_cast<const OCC_occurrence*>(occurrence)->m_prototype);
}

tag_t HOST_create_occurrence(tag_t prototype, tag_t xform)
{
    auto* o = static_cast<OCC_occurrence*>(OM::ObjectFactory::CreateObject(OCC_occurrence::ClassId, 1, nullptr));
    o->m_prototype = prototype;
    o->m_xform = xform;
    made().push_back(o->GetObjectTag());
    return o->GetObjectTag();
}

int OCC_ask_occs_of_entity_in_part(tag_t entity, tag_t part, tag_t** occurrences)
{
    std::vector<tag_t> found;
    for (tag_t t : made())
        if (OCC_occurrence* o = occurrenceOf(t); o && o->m_prototype == entity && PART_ask_part_of_object(t) == part)
            found.push_back(t);
    *occurrences = nullptr;
    if (!found.empty()) {
        *occurrences = static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * found.size()));
        std::copy(found.begin(), found.end(), *occurrences);
    }
    return static_cast<int>(found.size());
}

// ---- Lightweight occurrences
namespace {
std::set<tag_t>& lightweight()
{
    static auto* tags = new std::set<tag_t>;
    return *tags;
}
HOST_RESET_HOOK([] { lightweight().clear(); });
} // namespace

bool OCC_is_lw_occurrence(tag_t tag) { return occurrenceOf(tag) && lightweight().count(tag); }

void OCC_promote_lwo(tag_t occurrence)
{
    if (HOST_journal_on())
        HOST_journal_record({"OCC_promote_lwo", "", 0, -1, std::to_string(occurrence)});
    lightweight().erase(occurrence);
}

void HOST_set_lw_occurrence(tag_t occurrence) { lightweight().insert(occurrence); }
