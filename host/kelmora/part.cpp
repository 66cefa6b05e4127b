/*
 * Makes parts, tracks which one is the work part and finds the part that owns an object. Functions
 * taking a part tag resolve it through asPart, which raises an error for anything that isn't a
 * part, except the cycle, which just searches its list. Ownership is read from the object itself
 * and falls back to the work part, which is created when none is alive. The registry beside the
 * objects keeps creation order and file names, and the host reset clears it together with the work
 * part.
 */
#include "part.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace OM = VORN::OM;

int PART_part::ClassId = 0;
OM::AttributeId PART_part::m_unitsAttId;

namespace {
const char* const kPartFile = "part";

OM::ClassAttributeStruct g_partRows[] = {
    OM::HostRow(&PART_part::ClassId, &PART_part::m_unitsAttId, "m_units", HOST_OFFSET(PART_part, m_units),
                OM::TypeInt, OM::FlagPlain),
};

// Constant-initialised: usable from any static initialiser, nothing to guard on the way in.
tag_t g_workPart = NULL_TAG;

OM::ClassRegistrant* const g_partClass = new OM::ClassRegistrant("VORN::PART_part", 0, nullptr, &PART_part::ClassId, 0, 4096, 1, g_partRows,
                            "VORN::OM::TaggedObject", "VORN::PART", 0, nullptr, 0, OM::HostCreate<PART_part>,
                            OM::HostSizeOf<PART_part>, nullptr, nullptr);
// Loaded parts in the order they were made, and the file names tests gave them.
struct PartRegistry {
    std::vector<tag_t> loaded;
    std::map<tag_t, std::pair<std::string, std::string>> files;
};
PartRegistry& partRegistry()
{
    static PartRegistry* r = new PartRegistry;
    return *r;
}
HOST_RESET_HOOK([] {
    g_workPart = NULL_TAG;
    partRegistry() = PartRegistry{};
});

[[noreturn, gnu::noinline]] void notAPart(tag_t tag)
{
    ERROR_raise(kPartFile, __LINE__, OM::ErrorWrongClass, "Tag %u is not a part.", tag);
}

// The object of the tag, which must be a part; parts are seldom subclassed, so the class is looked at first.
PART_part* asPart(OM::Object* o, tag_t tag)
{
    if (!o)
        notAPart(tag);
    int id = o->GetClassId();
    // An exact class match skips the subclass query. An id of 0 or less doesn't count as a match,
    // because an unregistered PART_part::ClassId is 0 as well and would compare equal.
    if ((id != PART_part::ClassId || id <= 0) && !OM::IsSubClass(id, PART_part::ClassId))
        notAPart(tag);
    return static_cast<PART_part*>(o);
}

PART_part* partOfTag(tag_t tag) { return asPart(TAG_ask_pointer_of_tag(tag), tag); }
} // namespace

tag_t HOST_create_part(int units)
{
    auto* part = static_cast<PART_part*>(OM::ObjectFactory::CreateObject(PART_part::ClassId, 1, nullptr));
    part->m_units = units;
    // Parts enter the cycle order here and are not taken out on deletion;
    // PART_cycle_parts_in_world drops dead tags later.
    partRegistry().loaded.push_back(part->GetObjectTag());
    return part->GetObjectTag();
}

tag_t CONTEXT_ask_work_part()
{
    // Besides the first use, this catches a work part that has since been deleted, for instance by
    // undoing its creation. The replacement has units 0, millimetres.
    if (!TAG_ask_pointer_of_tag(g_workPart)) [[unlikely]]
        g_workPart = HOST_create_part(0);
    return g_workPart;
}

PART_part* PART_ask_part_of_object_p(const OM::Object* object)
{
    // Kept on the object itself, so it goes with the object.
    tag_t part = object ? object->GetAssignedPart() : NULL_TAG;
    OM::Object* o = part != NULL_TAG ? TAG_ask_pointer_of_tag(part) : nullptr;
    // Reached when the object is null, has no assigned part, or its part no longer exists. The
    // current work part is tried directly, and a new one is made only if that is dead too.
    if (!o) {
        part = g_workPart;
        o = TAG_ask_pointer_of_tag(part);
        if (!o) [[unlikely]] {
            part = CONTEXT_ask_work_part();
            o = TAG_ask_pointer_of_tag(part);
        }
    }
    return asPart(o, part);
}

PART_part* PART_ask_cm_part_of_part_p(PART_part* part) { return part; }

int PART_ask_units(tag_t part) { return partOfTag(part)->m_units; }

void HOST_set_work_part(tag_t part) { g_workPart = partOfTag(part)->GetObjectTag(); }

// Goes through the attribute setter, unlike the plain write in HOST_create_part, where the part
// has only just been made.
void HOST_set_part_units(tag_t part, int units) { OM_set_int(partOfTag(part), PART_part::m_unitsAttId, units); }

void HOST_set_part_of_object(tag_t object, tag_t part)
{
    // The part is checked before the object is looked up, so a wrong part tag raises even if the
    // object tag names nothing; an unknown object alone is ignored.
    tag_t checked = partOfTag(part)->GetObjectTag();
    if (OM::Object* o = TAG_ask_pointer_of_tag(object))
        o->SetAssignedPart(checked);
}

tag_t PART_ask_part_of_object(tag_t object)
{
    OM::Object* o = TAG_ask_pointer_of_tag(object);
    return o ? PART_ask_part_of_object_p(o)->GetObjectTag() : NULL_TAG;
}

tag_t PART_cycle_parts_in_world(tag_t part)
{
    std::vector<tag_t>& loaded = partRegistry().loaded;
    // Parts deleted since (an undo of their creation) are no longer loaded.
    std::erase_if(loaded, [](tag_t t) { return !TAG_ask_pointer_of_tag(t); });
    // With parts 5 and 8 loaded, 0 gives 5, 5 gives 8 and 8 gives 0. A tag not in the list also
    // gives 0 and so ends the cycle.
    auto it = part == NULL_TAG ? loaded.begin() : std::find(loaded.begin(), loaded.end(), part);
    if (part != NULL_TAG && it != loaded.end())
        ++it;
    return it == loaded.end() ? NULL_TAG : *it;
}

namespace {
const std::pair<std::string, std::string>& filesOf(tag_t part)
{
    tag_t checked = partOfTag(part)->GetObjectTag();
    auto& files = partRegistry().files;
    auto it = files.find(checked);
    // Default names are made on the first question and then kept: part 12 gets "part12.prt" and
    // "/parts/part12.prt". The returned reference stays valid while other parts are added, since
    // map entries don't move.
    if (it == files.end()) {
        std::string name = "part" + std::to_string(checked) + ".prt";
        it = files.emplace(checked, std::make_pair(name, "/parts/" + name)).first;
    }
    return it->second;
}
} // namespace

void PART_ask_filename_of_part(tag_t part, char** name) { *name = SM_string_copy(filesOf(part).first.c_str()); }

void PART_get_part_file_spec(tag_t part, const char*, char** spec)
{
    *spec = SM_string_copy(filesOf(part).second.c_str());
}

void HOST_set_part_file(tag_t part, const char* name, const char* spec)
{
    // Replaces both names at once; a null one becomes "" and does not bring the default back.
    partRegistry().files[partOfTag(part)->GetObjectTag()] = {name ? name : "", spec ? spec : ""};
}
