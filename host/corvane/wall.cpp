/*
 * Answers the wall and blend calls from scripts set beforehand instead of computing geometry. Each
 * call first logs its arguments, then returns the scripted error or appends one item per scripted
 * tag to the caller's list. A script stays in force for later calls until it is replaced or the
 * reset clears it, together with the logs.
 */
#include "wall.hpp"
#include "dostrel/error.hpp"

#include <utility>

namespace {
// Serves both calls; for blends, walls holds the blend face tags.
struct WallScript {
    int result = 0;
    std::vector<tag_t> walls;
};
WallScript g_wallScript;
std::vector<HOST_WallCall> g_wallCalls;
WallScript g_blendScript;
std::vector<HOST_BlendCall> g_blendCalls;

HOST_RESET_HOOK([] {
    g_wallScript = WallScript{};
    g_wallCalls.clear();
    g_blendScript = WallScript{};
    g_blendCalls.clear();
});

std::vector<tag_t> wallEntities(const RING_header_s* list)
{
    // A null list gives an empty vector, so the log does not tell it from an empty list.
    std::vector<tag_t> out;
    for (const RING_node_s* n = list ? list->first : nullptr; n; n = n->next)
        out.push_back(static_cast<const CAMGEOM_item_s*>(n->data)->entity);
    return out;
}
} // namespace

int WGEOM_compute_wall(RING_header_s* part, RING_header_s* cutArea, double distanceTolerance, double angleTolerance,
                       RING_header_s* walls)
{
    // Logged before any exit, so calls that fail are recorded too.
    g_wallCalls.push_back({wallEntities(part), wallEntities(cutArea), distanceTolerance, angleTolerance, walls != nullptr});
    // A scripted error comes before the list check, so it is returned even when walls is null.
    if (g_wallScript.result != 0)
        return g_wallScript.result;
    if (!walls)
        ERROR_raise("wgeom", __LINE__, 1990104, "No wall list given.");
    for (tag_t entity : g_wallScript.walls)
        if (RING_node_s* item = CAMGEOM_create_item(walls))
            CAMGEOM_init_item(walls, item, entity, 0, CAMGEOM_HOLES_none, MATERIAL_SIDE_none);
    return 0;
}

void HOST_script_compute_wall(int result, std::vector<tag_t> walls) { g_wallScript = {result, std::move(walls)}; }

std::vector<HOST_WallCall> HOST_compute_wall_calls() { return g_wallCalls; }

int WGEOM_build_blend(void*, RING_header_s* part, RING_header_s* base, RING_header_s* between, RING_header_s* walls,
                      double distanceTolerance, double angleTolerance, RING_header_s* results[8])
{
    int given = 0;
    // A null results array counts as 0; an array with only entries 0 and 3 set counts as 2.
    for (int k = 0; results && k < 8; ++k)
        given += results[k] != nullptr;
    g_blendCalls.push_back(
        {wallEntities(part), wallEntities(base), wallEntities(between), wallEntities(walls), distanceTolerance, angleTolerance, given});
    if (g_blendScript.result != 0)
        return g_blendScript.result;
    // Only the first result list is required, as it is the one filled below.
    if (!results || !results[0])
        ERROR_raise("wgeom", __LINE__, 1990104, "No blend list given.");
    for (tag_t entity : g_blendScript.walls)
        if (RING_node_s* item = CAMGEOM_create_item(results[0]))
            CAMGEOM_init_item(results[0], item, entity, 0, CAMGEOM_HOLES_none, MATERIAL_SIDE_none);
    return 0;
}

void HOST_script_build_blend(int result, std::vector<tag_t> blends) { g_blendScript = {result, std::move(blends)}; }

std::vector<HOST_BlendCall> HOST_build_blend_calls() { return g_blendCalls; }
