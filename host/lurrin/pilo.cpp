/*
 * Holds the tags of the marked transforms in a set, where being present is the mark.
 */
#include "pilo.hpp"

#include <unordered_set>

namespace {
std::unordered_set<tag_t> g_pilo;
const bool g_resetHook = (HOST_on_reset([] { g_pilo.clear(); }), true);
} // namespace

bool XFORM_is_pilo_xform(tag_t xform) { return g_pilo.count(xform) != 0; }

void HOST_set_pilo_xform(tag_t xform, bool pilo)
{
    if (pilo)
        g_pilo.insert(xform);
    else
        g_pilo.erase(xform);
}
