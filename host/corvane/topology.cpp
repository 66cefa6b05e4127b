/*
 * Groups the items of a geometry list into shells according to a test's script and lets callers
 * walk, change and remove those shells. CTP_build reads the script and hangs a ring of anchors on
 * the list's data; each anchor leads to a shell, whose member nodes point at the same item data as
 * the list. The ask, count, material-side and remove functions work on that result, so the script
 * has to be set before the build, and the build has to come before them.
 */
#include "topology.hpp"
#include "dostrel/journal.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {
std::vector<HOST_Shell> g_corvaneTopologyScript;
bool g_onlyScripted = false; // items of no scripted shell belong to none
std::vector<double> g_buildTolerances;
std::vector<double> g_eclassAngles;

HOST_RESET_HOOK([] {
    g_corvaneTopologyScript.clear();
    g_onlyScripted = false;
    g_buildTolerances.clear();
    g_eclassAngles.clear();
});

// The pool memory is cast without running a constructor, so T has to be a plain struct; its
// lifetime is the pool's.
template <class T>
T* corvaneTopologyInPool(CMEM_pool_t pool)
{
    return static_cast<T*>(CMEM_private_alloc_in_pool(pool, sizeof(T)));
}

CAMGEOM_list_data_s* corvaneTopologyDataOf(RING_header_s* list) { return static_cast<CAMGEOM_list_data_s*>(list->data); }
CAMGEOM_item_s* corvaneTopologyItemOf(const RING_node_s* node) { return static_cast<CAMGEOM_item_s*>(node->data); }
CTP_shell_s* shellOf(const RING_node_s* anchor) { return static_cast<CTP_shell_s*>(anchor->data); }

void corvaneTopologyJournal(const char* call, std::string value)
{
    if (HOST_journal_on()) {
        HOST_JournalEntry e;
        e.call = call;
        e.value = std::move(value);
        HOST_journal_record(std::move(e));
    }
}

std::string members(const RING_node_s* anchor) { return std::to_string(shellOf(anchor)->members->count); }
} // namespace

void CTP_build(RING_header_s* list, double distanceTol)
{
    if (!list || !list->data)
        return;
    g_buildTolerances.push_back(distanceTol);
    auto* topology = corvaneTopologyInPool<CTP_topology_s>(list->pool);
    topology->anchors = hambry::NewRing(list->pool);
    corvaneTopologyDataOf(list)->topology = topology;
    // The shell of each scripted face, then the anchors in the order of their first item.
    std::unordered_map<tag_t, std::size_t> shellOfFace;
    // The first entry for a face is kept: a face scripted in shells 0 and 1 belongs to shell 0.
    for (std::size_t k = 0; k < g_corvaneTopologyScript.size(); ++k)
        for (tag_t face : g_corvaneTopologyScript[k].faces)
            shellOfFace.try_emplace(face, k);
    // Keyed by script index, so later items of a scripted shell join the one already made. With
    // faces 5 and 6 scripted together, a list of 5, 9, 6 gives two anchors by default, for {5, 6}
    // and {9}.
    std::unordered_map<std::size_t, CTP_shell_s*> built;
    for (RING_node_s* item = list->first; item; item = item->next) {
        auto it = shellOfFace.find(corvaneTopologyItemOf(item)->entity);
        if (it == shellOfFace.end() && g_onlyScripted)
            continue;
        CTP_shell_s* shell = it != shellOfFace.end() && built.count(it->second) ? built[it->second] : nullptr;
        if (!shell) {
            shell = corvaneTopologyInPool<CTP_shell_s>(list->pool);
            shell->members = hambry::NewRing(list->pool);
            if (it != shellOfFace.end()) {
                // The class counts are copied as scripted, not worked out from the items present.
                std::copy_n(g_corvaneTopologyScript[it->second].faceClasses.begin(), 3, shell->faceClasses);
                std::copy_n(g_corvaneTopologyScript[it->second].edgeClasses.begin(), 9, shell->edgeClasses);
                built[it->second] = shell;
            } else {
                shell->faceClasses[0] = 1;
            }
            hambry::Append(topology->anchors, shell);
        }
        // The member shares the list item's data, so a material side set through the shell shows
        // in the list, and CTP_remove_shell can match by pointer.
        hambry::Append(shell->members, item->data);
    }
    corvaneTopologyJournal("CTP_build", std::to_string(topology->anchors->count));
}

RING_node_s* CTP_ask_first_anchor(RING_header_s* list)
{
    if (!list || !list->data || !corvaneTopologyDataOf(list)->topology)
        return nullptr;
    return corvaneTopologyDataOf(list)->topology->anchors->first;
}

RING_node_s* CTP_ask_next_anchor(RING_node_s* anchor) { return anchor ? anchor->next : nullptr; }

RING_node_s* CTP_ask_next_member(RING_node_s* anchor, RING_node_s* member)
{
    if (!anchor)
        return nullptr;
    return member ? member->next : shellOf(anchor)->members->first;
}

void CTP_count_fclass(RING_node_s* anchor, int faceClasses[3])
{
    if (anchor && faceClasses)
        std::copy_n(shellOf(anchor)->faceClasses, 3, faceClasses);
}

void CTP_count_eclass(RING_node_s* anchor, double angleTol, int edgeClasses[9])
{
    // The angle is recorded even when the anchor or the output array is null.
    g_eclassAngles.push_back(angleTol);
    if (anchor && edgeClasses)
        std::copy_n(shellOf(anchor)->edgeClasses, 9, edgeClasses);
}

void CTP_unify_shell_mside(RING_node_s* anchor, const double toolAxis[3])
{
    if (!anchor)
        return;
    CTP_shell_s* shell = shellOf(anchor);
    // Class 2 must be added before it is zeroed: counts 1, 2, 3 become 1, 5, 0.
    shell->faceClasses[1] += shell->faceClasses[2];
    shell->faceClasses[2] = 0;
    for (RING_node_s* m = shell->members->first; m; m = m->next)
        static_cast<CAMGEOM_item_s*>(m->data)->materialSide = MATERIAL_SIDE_1;
    char axis[96] = "";
    // The axis goes into the journal text alone and does not affect the sides set above.
    if (toolAxis)
        std::snprintf(axis, sizeof axis, ", (%g, %g, %g)", toolAxis[0], toolAxis[1], toolAxis[2]);
    corvaneTopologyJournal("CTP_unify_shell_mside", members(anchor) + axis);
}

void CTP_reverse_shell_mside(RING_node_s* anchor)
{
    if (!anchor)
        return;
    CTP_shell_s* shell = shellOf(anchor);
    std::swap(shell->faceClasses[1], shell->faceClasses[2]);
    for (RING_node_s* m = shell->members->first; m; m = m->next) {
        MATERIAL_SIDE& side = static_cast<CAMGEOM_item_s*>(m->data)->materialSide;
        // Sides other than 1 and 2 stay as they are, so reversing twice restores the shell.
        side = side == MATERIAL_SIDE_1 ? MATERIAL_SIDE_2 : side == MATERIAL_SIDE_2 ? MATERIAL_SIDE_1 : side;
    }
    corvaneTopologyJournal("CTP_reverse_shell_mside", members(anchor));
}

void CTP_remove_shell(RING_header_s* list, RING_node_s* anchor)
{
    // The ring comparison turns away an anchor of another list or of an earlier build, whose shell
    // is not in this topology.
    if (!list || !list->data || !anchor || !corvaneTopologyDataOf(list)->topology || anchor->ring != corvaneTopologyDataOf(list)->topology->anchors)
        return;
    corvaneTopologyJournal("CTP_remove_shell", members(anchor));
    // The data pointers are gathered first because the list has its own nodes, distinct from the
    // member nodes.
    std::unordered_set<const void*> gone;
    for (RING_node_s* m = shellOf(anchor)->members->first; m; m = m->next)
        gone.insert(m->data);
    for (RING_node_s* item = list->first; item;) {
        // Fetched before the deletion, after which the item must not be read.
        RING_node_s* next = item->next;
        if (gone.count(item->data))
            CAMGEOM_delete_item(list, item);
        item = next;
    }
    hambry::Unlink(anchor);
}

void CTP_UnsetMsideUnifyFailure(RING_header_s* list)
{
    if (!list || !list->data)
        return;
    CTP_topology_s* topology = corvaneTopologyDataOf(list)->topology;
    corvaneTopologyJournal("CTP_UnsetMsideUnifyFailure", std::to_string(topology ? topology->anchors->count : 0));
}

void HOST_script_shells(std::vector<HOST_Shell> shells) { g_corvaneTopologyScript = std::move(shells); }
double HOST_ctp_build_tolerance() { return g_buildTolerances.empty() ? 0 : g_buildTolerances.back(); }
const std::vector<double>& HOST_ctp_build_tolerances() { return g_buildTolerances; }
void HOST_ctp_only_scripted_shells(bool on) { g_onlyScripted = on; }
const std::vector<double>& HOST_ctp_eclass_angles() { return g_eclassAngles; }
