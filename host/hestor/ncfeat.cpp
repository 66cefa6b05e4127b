/*
 * Keeps the start and end events of a machining feature for each operation, as pairs at equal
 * positions in two tag arrays. The public setters and deleters all go through set, which drops the
 * operation's old pair before it appends a new one; the getters look the operation up with find.
 * The feature's name, operations and entities are not stored in the object but in maps keyed by
 * its tag, which the test functions fill and the host reset clears.
 */
#include "ncfeat.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace OM = VORN::OM;

int NCFEAT::ClassId = 0;
OM::AttributeId NCFEAT::m_startOpsAttId, NCFEAT::m_startEventsAttId, NCFEAT::m_endOpsAttId, NCFEAT::m_endEventsAttId;

namespace {
constexpr int kNcfeatTagArray = OM::VarArrayType(OM::TypeTag);
OM::ClassAttributeStruct g_ncfeatRows[] = {
    OM::HostRow(&NCFEAT::ClassId, &NCFEAT::m_startOpsAttId, "m_startOps", HOST_OFFSET(NCFEAT, m_startOps), kNcfeatTagArray,
                OM::FlagTextOrArray),
    OM::HostRow(&NCFEAT::ClassId, &NCFEAT::m_startEventsAttId, "m_startEvents", HOST_OFFSET(NCFEAT, m_startEvents),
                kNcfeatTagArray, OM::FlagTextOrArray),
    OM::HostRow(&NCFEAT::ClassId, &NCFEAT::m_endOpsAttId, "m_endOps", HOST_OFFSET(NCFEAT, m_endOps), kNcfeatTagArray,
                OM::FlagTextOrArray),
    OM::HostRow(&NCFEAT::ClassId, &NCFEAT::m_endEventsAttId, "m_endEvents", HOST_OFFSET(NCFEAT, m_endEvents),
                kNcfeatTagArray, OM::FlagTextOrArray),
};
// The row count of 4 has to match g_ncfeatRows, and the parent name ties the class to
// Cam::Feature, whose rows hold the volume and axis.
OM::ClassRegistrant* const g_feature =
    new OM::ClassRegistrant("VORN::NCFEAT", 0, nullptr, &NCFEAT::ClassId, 0, 4096, 4, g_ncfeatRows, "VORN::Cam::Feature",
                            "VORN::HESTOR", 0, nullptr, 0, OM::HostCreate<NCFEAT>, OM::HostSizeOf<NCFEAT>, nullptr,
                            nullptr);

// By feature tag: the entities it lies on.
std::map<tag_t, std::vector<tag_t>>& entitiesOn()
{
    // Made on first use and not freed, so it is there for static initializers and still there
    // during shutdown.
    static auto* m = new std::map<tag_t, std::vector<tag_t>>;
    return *m;
}
struct Named {
    std::string name;
    std::vector<tag_t> operations;
};
// By feature tag: its name and operations.
std::map<tag_t, Named>& named()
{
    static auto* m = new std::map<tag_t, Named>;
    return *m;
}
HOST_RESET_HOOK([] {
    entitiesOn().clear();
    named().clear();
});

// Runs before find, which reads the operation's tag without a null test.
PARAM* ncfeatChecked(PARAM* operation)
{
    if (!operation)
        ERROR_raise("ncfeat", __LINE__, PARAM_ERROR_BAD_ARGUMENT, "A feature's events need an operation.");
    return operation;
}

// Gives null for a tag whose object is gone or is no PATH_entity, so callers can treat a stale
// events tag like a missing one.
PATH_entity* ncfeatEntityOf(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), PATH_entity::ClassId) ? static_cast<PATH_entity*>(o) : nullptr;
}
} // namespace

int NCFEAT::find(bool start, const PARAM* operation) const
{
    const auto& ops = start ? m_startOps : m_endOps;
    for (int i = 0; i < ops.size(); ++i)
        if (ops[i] == operation->GetObjectTag())
            return i;
    return -1;
}

// The position must come from find on the same side. The shift writes through the raw data
// pointer, so the object is logged before the first slot changes. With position 1 of four tags, a
// b c d becomes a c d d, and cutting the length to 3 drops the spare d.
void NCFEAT::remove(bool start, int position)
{
    OM::OM__log(this);
    for (auto* array : {start ? &m_startOps : &m_endOps, start ? &m_startEvents : &m_endEvents}) {
        auto* tags = static_cast<tag_t*>(array->data);
        for (int i = position; i + 1 < array->size(); ++i)
            tags[i] = tags[i + 1];
    }
    // Taken once, before either array is cut, so that both end at the same length and stay
    // parallel.
    int n = (start ? m_startOps : m_endOps).size() - 1;
    OM_set_array_length(this, start ? m_startOpsAttId : m_endOpsAttId, n);
    OM_set_array_length(this, start ? m_startEventsAttId : m_endEventsAttId, n);
}

// Replacing is a removal followed by an append, so the operation moves to the end: with operations
// A, B, setting A again gives B, A. Null events stop after the removal, which is how the Delete
// methods work.
void NCFEAT::set(bool start, PARAM* operation, PATH_entity* events)
{
    int at = find(start, ncfeatChecked(operation));
    if (at >= 0) {
        // Handing in the entity already held must not delete it, as its tag is stored again below.
        if (PATH_entity* old = ncfeatEntityOf((start ? m_startEvents : m_endEvents)[at]); old && old != events)
            old->delete_entity();
        remove(start, at);
    }
    if (!events)
        return;
    const OM::AttributeId& ops = start ? m_startOpsAttId : m_endOpsAttId;
    const OM::AttributeId& entities = start ? m_startEventsAttId : m_endEventsAttId;
    // The old length is the index of the new slot in both arrays; both are grown before either
    // slot is written.
    int n = OM_ask_array_length(this, ops);
    OM_set_array_length(this, ops, n + 1);
    OM_set_array_length(this, entities, n + 1);
    OM::TagVla::SetOneWayTagValue(this, ops, n, operation->GetObjectTag());
    OM::TagVla::SetOneWayTagValue(this, entities, n, events->GetObjectTag());
}

PATH_entity* NCFEAT::GetStartEvents(PARAM* operation) const
{
    int at = find(true, ncfeatChecked(operation));
    return at < 0 ? nullptr : ncfeatEntityOf(m_startEvents[at]);
}

PATH_entity* NCFEAT::GetEndEvents(PARAM* operation) const
{
    int at = find(false, ncfeatChecked(operation));
    return at < 0 ? nullptr : ncfeatEntityOf(m_endEvents[at]);
}

void NCFEAT::DeleteStartEvents(PARAM* operation) { set(true, operation, nullptr); }
void NCFEAT::DeleteEndEvents(PARAM* operation) { set(false, operation, nullptr); }
void NCFEAT::SetStartEvents(PARAM* operation, PATH_entity* events) { set(true, operation, events); }
void NCFEAT::SetEndEvents(PARAM* operation, PATH_entity* events) { set(false, operation, events); }

bool NCFEAT::IsOnEntity(tag_t entity) const
{
    // Looked up with find and not with operator[], so that asking does not add an entry. NULL_TAG
    // gives false even if the list contains it.
    auto it = entitiesOn().find(GetObjectTag());
    return entity != NULL_TAG && it != entitiesOn().end() &&
           std::find(it->second.begin(), it->second.end(), entity) != it->second.end();
}

void HOST_set_feature_entities(const NCFEAT* feature, const std::vector<tag_t>& entities)
{
    if (feature)
        entitiesOn()[feature->GetObjectTag()] = entities;
}

// The pointer refers to the string in the map, so it holds only until the name is set again or the
// host is reset.
const char* NCFEAT::AskName() const
{
    auto it = named().find(GetObjectTag());
    return it == named().end() ? "" : it->second.name.c_str();
}

std::vector<tag_t> NCFEAT::AskOperations() const
{
    // Gone operations are left out of the copy only; the stored list keeps their tags.
    std::vector<tag_t> out;
    auto it = named().find(GetObjectTag());
    if (it != named().end())
        for (tag_t t : it->second.operations)
            if (TAG_ask_pointer_of_tag(t))
                out.push_back(t);
    return out;
}

void HOST_set_feature_name(const NCFEAT* feature, const char* name)
{
    if (feature)
        named()[feature->GetObjectTag()].name = name ? name : "";
}

void HOST_set_feature_operations(const NCFEAT* feature, const std::vector<tag_t>& operations)
{
    if (feature)
        named()[feature->GetObjectTag()].operations = operations;
}

void HOST_add_feature_operations(const NCFEAT* feature, const std::vector<tag_t>& operations)
{
    if (feature) {
        // An operation already in the list is added again, so AskOperations can return it twice.
        std::vector<tag_t>& held = named()[feature->GetObjectTag()].operations;
        held.insert(held.end(), operations.begin(), operations.end());
    }
}

NCFEAT* HOST_create_feature()
{
    return static_cast<NCFEAT*>(OM::ObjectFactory::CreateObject(NCFEAT::ClassId, 1, nullptr));
}
