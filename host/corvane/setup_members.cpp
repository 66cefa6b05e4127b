// The task root and the member collection of a setup, and suppressed objects.
#include "corvane/param.hpp"
#include "corvane/session.hpp"
#include "dostrel/journal.hpp"
#include "hambry/ring.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {
// Both are held as tags: a root is resolved again at each read, and a suppressed object is
// recognised by its tag without being looked up.
struct SetupMembersState {
    std::map<tag_t, tag_t> taskRoots; // part -> root
    std::set<tag_t> suppressed;
};
SetupMembersState& setupMembersState()
{
    static SetupMembersState* s = new SetupMembersState;
    return *s;
}
HOST_RESET_HOOK([] { setupMembersState() = SetupMembersState{}; });

PARAM* setupMembersParamOf(tag_t tag)
{
    // The null tag, stored when a test sets a null root, is answered here without a lookup.
    VORN::OM::Object* o = tag == NULL_TAG ? nullptr : TAG_ask_pointer_of_tag(tag);
    return o && VORN::OM::IsSubClass(o->GetClassId(), PARAM::ClassId) ? static_cast<PARAM*>(o) : nullptr;
}

// The host's own walk: not traced.
bool isUnder(const PARAM* object, const PARAM* root)
{
    const bool trace = dostrel::g_readTraceOn;
    // The climb below would otherwise add its own parent reads to the trace; the caller's setting
    // is put back before returning.
    dostrel::g_readTraceOn = false;
    bool under = false;
    // Starting at the parent means that an object is not under itself, which keeps the root out of
    // its own member list.
    for (const PARAM* p = object->ask_parent(); p && !under; p = p->ask_parent())
        under = p == root;
    dostrel::g_readTraceOn = trace;
    return under;
}
} // namespace

PARAM* SETUP_ask_task_root(SETUP* setup)
{
    if (!setup)
        return nullptr;
    auto it = setupMembersState().taskRoots.find(setup->ask_part());
    return it == setupMembersState().taskRoots.end() ? nullptr : setupMembersParamOf(it->second);
}

RING_header_s* SETUP_ask_members(SETUP*, PARAM* root, CMEM_pool_s* pool)
{
    // The list is made before the root is checked, so a null root yields an empty list and not a
    // null pointer.
    RING_header_s* list = hambry::NewRing(pool);
    if (!root)
        return list;
    std::vector<PARAM*> members;
    for (VORN::OM::Object* o : HOST_live_objects(PARAM::ClassId))
        if (auto* p = static_cast<PARAM*>(o); isUnder(p, root))
            members.push_back(p);
    // Sorting by tag makes the result independent of the order in which HOST_live_objects delivers
    // the objects.
    std::sort(members.begin(), members.end(),
              [](const PARAM* a, const PARAM* b) { return a->GetObjectTag() < b->GetObjectTag(); });
    for (PARAM* p : members)
        hambry::Append(list, p);
    return list;
}

void SETUP_remove_suppressed(SETUP*, RING_header_s* list, int mode)
{
    if (!list || mode != 1)
        return;
    for (RING_node_s* n = list->first; n;) {
        // The successor is read before the node may be unlinked, as the node's own links cannot be
        // relied on afterwards. Each node's data must be a PARAM and not null, since it is used
        // unchecked.
        RING_node_s* next = n->next;
        if (setupMembersState().suppressed.count(static_cast<PARAM*>(n->data)->GetObjectTag()))
            hambry::Unlink(n);
        n = next;
    }
}

void HOST_set_task_root(tag_t part, PARAM* root) { setupMembersState().taskRoots[part] = root ? root->GetObjectTag() : NULL_TAG; }

void HOST_set_suppressed(PARAM* object, bool suppressed)
{
    if (!object)
        return;
    if (suppressed)
        setupMembersState().suppressed.insert(object->GetObjectTag());
    else
        setupMembersState().suppressed.erase(object->GetObjectTag());
}
