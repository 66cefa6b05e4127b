/*
 * Orders a ring's points greedily by nearest neighbour and notes the level of each call. The
 * visiting order is worked out first on copies of the node and data pointers, then written back
 * into the nodes.
 */
#include "corvane/ptp_optim.hpp"
#include "dostrel/om.hpp"
#include "hambry/ring.hpp"

namespace {
std::vector<int> g_levels;
HOST_RESET_HOOK([] { g_levels.clear(); });
} // namespace

void PtpOptim(RING_header_s* list, int level, RING_node_s* first, void*, PtpDistance distance)
{
    // Noted before the check, so calls with an empty list count too.
    g_levels.push_back(level);
    if (!list || !list->first)
        return;
    // The nodes keep their places in the list; their data move.
    std::vector<RING_node_s*> nodes;
    for (RING_node_s* n = list->first; n; n = n->next)
        nodes.push_back(n);
    std::vector<bool> used(nodes.size(), false);
    std::vector<void*> order;
    // Stays at the first node when `first` is null or not in the list.
    std::size_t at = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i] == first)
            at = i;
    used[at] = true;
    order.push_back(nodes[at]->data);
    for (std::size_t step = 1; step < nodes.size(); ++step) {
        std::size_t best = nodes.size();
        double bestDistance = 0;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (used[i])
                continue;
            const double d = distance ? distance(nodes[at], nodes[i]) : 0;
            // The strict comparison keeps the earliest among equals; from 0, the points 0, 5, 2
            // become 0, 2, 5.
            if (best == nodes.size() || d < bestDistance)
                best = i, bestDistance = d;
        }
        used[best] = true;
        order.push_back(nodes[best]->data);
        at = best;
    }
    // Done last, since the distance function is given these nodes.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->data = order[i];
}

std::vector<int> HOST_ptp_optim_levels() { return g_levels; }
