#include "wall.hpp"
#include "dostrel/error.hpp"

#include <utility>

namespace {
struct Script {
    int result = 0;
    std::vector<tag_t> walls;
};
Script g_script;
std::vector<HOST_WallCall> g_calls;
Script g_blendScript;
std::vector<HOST_BlendCall> g_blendCalls;

const bool g_resetHook = (HOST_on_reset([] {
                              g_script = Script{};
                              g_calls.clear();
                              g_blendScript = Script{};
                              g_blendCalls.clear();
                          }),
                          true);

std::vector<tag_t> entities(const RING_header_s* list)
{
    std::vector<tag_t> out;
    for (const RING_node_s* n = list ? list->first : nullptr; n; n = n->next)
        out.push_back(static_cast<const CAMGEOM_item_s*>(n->data)->entity);
    return out;
}
} // namespace

int WGEOM_compute_wall(RING_header_s* part, RING_header_s* cutArea, double distanceTolerance, double angleTolerance,
                       RING_header_s* walls)
{
    g_calls.push_back({entities(part), entities(cutArea), distanceTolerance, angleTolerance, walls != nullptr});
    if (g_script.result != 0)
        return g_script.result;
    if (!walls)
        ERROR_raise("wgeom", __LINE__, 1990104, "No wall list given.");
    for (tag_t entity : g_script.walls)
        if (RING_node_s* item = CAMGEOM_create_item(walls))
            CAMGEOM_init_item(walls, item, entity, 0, CAMGEOM_HOLES_none, MATERIAL_SIDE_none);
    return 0;
}

void HOST_script_compute_wall(int result, std::vector<tag_t> walls) { g_script = {result, std::move(walls)}; }

std::vector<HOST_WallCall> HOST_compute_wall_calls() { return g_calls; }

int WGEOM_build_blend(void*, RING_header_s* part, RING_header_s* base, RING_header_s* between, RING_header_s* walls,
                      double distanceTolerance, double angleTolerance, RING_header_s* results[8])
{
    int given = 0;
    for (int k = 0; results && k < 8; ++k)
        given += results[k] != nullptr;
    g_blendCalls.push_back(
        {entities(part), entities(base), entities(between), entities(walls), distanceTolerance, angleTolerance, given});
    if (g_blendScript.result != 0)
        return g_blendScript.result;
    if (!results || !results[0])
        ERROR_raise("wgeom", __LINE__, 1990104, "No blend list given.");
    for (tag_t entity : g_blendScript.walls)
        if (RING_node_s* item = CAMGEOM_create_item(results[0]))
            CAMGEOM_init_item(results[0], item, entity, 0, CAMGEOM_HOLES_none, MATERIAL_SIDE_none);
    return 0;
}

void HOST_script_build_blend(int result, std::vector<tag_t> blends) { g_blendScript = {result, std::move(blends)}; }

std::vector<HOST_BlendCall> HOST_build_blend_calls() { return g_blendCalls; }
