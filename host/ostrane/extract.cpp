/*
 * Looks up occurrences by prototype and transform, and resolves references to displayed entities
 * through two tables that a host reset clears.
 */
#include "extract.hpp"
#include "varsk/occurrence.hpp"

#include <unordered_map>
#include <unordered_set>

namespace {
std::unordered_map<tag_t, tag_t> g_displayed;
std::unordered_set<tag_t> g_unresolved;
HOST_RESET_HOOK([] {
    g_displayed.clear();
    g_unresolved.clear();
});
} // namespace

tag_t EXTRACT_UTILS_AskOccurrenceFromProtoAndXform(tag_t xform, tag_t prototype)
{
    if (xform == NULL_TAG || prototype == NULL_TAG)
        return NULL_TAG;
    // Scans the live occurrences and returns the first that matches both tags.
    for (VORN::OM::Object* o : HOST_live_objects(OCC_occurrence::ClassId)) {
        auto* occ = static_cast<OCC_occurrence*>(o);
        if (occ->m_prototype == prototype && occ->m_xform == xform)
            return occ->GetObjectTag();
    }
    return NULL_TAG;
}

tag_t MOD_UI_disp_entity_of_ref(tag_t reference)
{
    // This check comes first, so an unresolved mark hides a displayed entity without deleting it.
    // A live, unmarked reference with no entry stands for itself.
    if (!TAG_ask_pointer_of_tag(reference) || g_unresolved.count(reference))
        return NULL_TAG;
    auto it = g_displayed.find(reference);
    return it == g_displayed.end() ? reference : it->second;
}

void HOST_set_displayed_entity(tag_t reference, tag_t entity)
{
    // Removing the entry makes the reference resolve to itself again, not to NULL_TAG.
    if (entity == NULL_TAG)
        g_displayed.erase(reference);
    else
        g_displayed[reference] = entity;
}

void HOST_set_reference_unresolved(tag_t reference, bool unresolved)
{
    if (unresolved)
        g_unresolved.insert(reference);
    else
        g_unresolved.erase(reference);
}
