/*
 * Keeps ordered member lists for group objects, and answers state and naming requests for tagged
 * objects. The group object itself carries no members: they sit in a side table keyed by the
 * group's tag, next to the states set for single objects. Each access to members first checks that
 * the tag still names a live group. An append saves the earlier list for undo before changing it.
 */
#include "groups.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"
#include "dostrel/user_name.hpp"
#include "kelmora/part_services.hpp"

#include <unordered_map>
#include <vector>

namespace OM = VORN::OM;

int ES_group::ClassId = 0;

namespace {
OM::ClassRegistrant* const g_esGroup =
    new OM::ClassRegistrant("VORN::ES_group", 0, nullptr, &ES_group::ClassId, 0, 4096, 0, nullptr, "VORN::OM::TaggedObject",
                            "VORN::ES", 0, nullptr, 0, OM::HostCreate<ES_group>, OM::HostSizeOf<ES_group>, nullptr,
                            nullptr);
const bool g_esGroupType = (RM_define_entity_type("VORN::ES_group", 15), true);

struct EsGroupsState {
    std::unordered_map<tag_t, std::vector<tag_t>> members;
    std::unordered_map<tag_t, int> states;
    bool refuse = false;
};
EsGroupsState& esGroupsState()
{
    // The reset hook assigns a fresh state to this one instance, which drops members, states and
    // the refusal together.
    static auto* state = new EsGroupsState; // outlives the objects destroyed at exit
    return *state;
}
HOST_RESET_HOOK([] { esGroupsState() = EsGroupsState{}; });

// Holds the whole member list as it was before an append, not just the added tag. Restore moves
// that list back, so an entry can restore it once.
class EsGroupMembersUndo : public OM::UndoEntry {
public:
    EsGroupMembersUndo(tag_t group, std::vector<tag_t> before) : m_group(group), m_before(std::move(before)) {}
    void Restore() override { esGroupsState().members[m_group] = std::move(m_before); }

private:
    tag_t m_group;
    std::vector<tag_t> m_before;
};

bool esGroupAlive(tag_t group)
{
    OM::Object* o = TAG_ask_pointer_of_tag(group);
    return o && OM::IsSubClass(o->GetClassId(), ES_group::ClassId);
}
} // namespace

tag_t es1500()
{
    if (esGroupsState().refuse)
        return NULL_TAG;
    return OM::ObjectFactory::CreateObject(ES_group::ClassId, 1, nullptr)->GetObjectTag();
}

tag_t es1510(tag_t group, int index)
{
    if (!esGroupAlive(group))
        return NULL_TAG;
    // Looking up a live group that has had no members yet creates an empty list for it, so the
    // size test below works without a special case.
    const std::vector<tag_t>& m = esGroupsState().members[group];
    // Index 1 reads m[0]; with three members, 0 and 4 both give NULL_TAG.
    return index >= 1 && index <= static_cast<int>(m.size()) ? m[static_cast<std::size_t>(index - 1)] : NULL_TAG;
}

int ES_count_group_members(tag_t group)
{
    return esGroupAlive(group) ? static_cast<int>(esGroupsState().members[group].size()) : 0;
}

void ES_add_group_member(tag_t group, tag_t member)
{
    if (!esGroupAlive(group))
        ERROR_raise("groups", __LINE__, 580106, "Tag %u is not a group.", group);
    std::vector<tag_t>& m = esGroupsState().members[group];
    // The list is copied into the entry before push_back; recorded afterwards, undo would bring
    // back the new member too.
    if (OM::UndoActive())
        OM::UndoRecord(new EsGroupMembersUndo(group, m));
    m.push_back(member);
}

int RM_ask_entity_state(tag_t tag)
{
    if (!TAG_ask_pointer_of_tag(tag))
        return 0;
    auto it = esGroupsState().states.find(tag);
    return it == esGroupsState().states.end() ? 3 : it->second;
}

void Attr::UserName::Set(tag_t object, const char* name)
{
    OM::Object* o = TAG_ask_pointer_of_tag(object);
    if (!o)
        ERROR_raise("groups", __LINE__, 580105, "Tag %u names no object.", object);
    OM::UserObjectName::Set(o, name);
}

void HOST_refuse_groups(bool refuse) { esGroupsState().refuse = refuse; }
void HOST_set_entity_state(tag_t object, int state) { esGroupsState().states[object] = state; }
