/*
 * Answers group membership from the parent links of live PARAMs, keeping no member lists of its
 * own. The one state held here is the set of group tags that tests made refuse members, which the
 * host reset empties.
 */
#include "ncgeom.hpp"
#include "kelmora/part_services.hpp"

#include <algorithm>
#include <set>

CORVANE_DEFINE_KIND(NCGEOM);
CORVANE_DEFINE_KIND(NCGRP_null);

namespace {
std::set<tag_t>& refusing()
{
    static auto* s = new std::set<tag_t>;
    return *s;
}
HOST_RESET_HOOK([] { refusing().clear(); });
// The initialiser runs at program start for its side effects, registering type and subtype; the
// value itself is just true.
const bool g_types = (RM_define_entity_type("VORN::NCGEOM", 105), RM_define_entity_subtype("VORN::NCGEOM", 160), true);
} // namespace

std::vector<PARAM*> NCGRP_ask_members(const PARAM* group)
{
    std::vector<PARAM*> members;
    if (!group)
        return members;
    for (VORN::OM::Object* o : HOST_live_objects(PARAM::ClassId)) {
        auto* p = static_cast<PARAM*>(o);
        if (p != group && p->ask_parent() == group)
            members.push_back(p);
    }
    // Sorting by tag makes the order independent of how the live objects are listed.
    std::sort(members.begin(), members.end(),
              [](const PARAM* a, const PARAM* b) { return a->GetObjectTag() < b->GetObjectTag(); });
    return members;
}

bool NCGRP_can_accept_member(const PARAM* group, const PARAM* object)
{
    return group && object && !refusing().count(group->GetObjectTag());
}

bool NCGRP_is_member(const PARAM* group, const PARAM* object)
{
    if (!group || !object)
        return false;
    int depth = 0; // a cycle of parents made by a test ends the walk
    // Starts at the parent, so an object is not its own member. For A below B below C, asking C
    // about A matches at the second step.
    for (const PARAM* up = object->ask_parent(); up && depth < 1000; up = up->ask_parent(), ++depth)
        if (up == group)
            return true;
    return false;
}

void HOST_set_group_refuses_members(const PARAM* group, bool refuses)
{
    if (!group)
        return;
    if (refuses)
        refusing().insert(group->GetObjectTag());
    else
        refusing().erase(group->GetObjectTag());
}
