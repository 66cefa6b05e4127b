/*
 * Looks up a part's builder in a process-wide map that a setter fills and the host reset empties.
 */
#include "vetrix/mtb.hpp"

#include <map>

namespace {
std::map<tag_t, tag_t>& builders()
{
    static auto* b = new std::map<tag_t, tag_t>; // outlives the objects destroyed at exit
    return *b;
}
HOST_RESET_HOOK([] { builders().clear(); });
} // namespace

tag_t SV_MTB_find_in_part(tag_t part)
{
    auto it = builders().find(part);
    return it == builders().end() ? NULL_TAG : it->second;
}

void HOST_set_machine_tool_builder(tag_t part, tag_t builder)
{
    // A zero builder erases the entry, so a lookup finds nothing and gives NULL_TAG again.
    if (builder)
        builders()[part] = builder;
    else
        builders().erase(part);
}
