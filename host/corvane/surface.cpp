/*
 * Answers surface queries from values set beforehand for each entity, and logs the set-ups. cav902
 * fills the caller's record and adds a log entry; cav903 takes the entity from that record, so a
 * set-up must come first. The point and normal come back as scripted, whatever u and v are.
 */
#include "surface.hpp"

#include <cstring>
#include <limits>
#include <unordered_map>

namespace {
std::unordered_map<tag_t, HOST_Surface> g_surfaces;
std::vector<HOST_SurfaceCall> g_surfaceCalls;
HOST_RESET_HOOK([] {
    g_surfaces.clear();
    g_surfaceCalls.clear();
});
} // namespace

int cav902(tag_t entity, double draftAngle, int materialSide, const double toolAxis[3], srfdat* data)
{
    if (!data)
        return 1;
    // Zeroed before the lookup, so a failed set-up leaves no entity from an earlier one.
    std::memset(data, 0, sizeof *data);
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    HOST_SurfaceCall call{entity, draftAngle, materialSide, {}, nan, nan};
    if (toolAxis)
        call.toolAxis = {toolAxis[0], toolAxis[1], toolAxis[2]};
    // Logged before the lookup, so a set-up of an unknown entity shows too; its u and v stay NaN
    // until an evaluation.
    g_surfaceCalls.push_back(call);
    auto it = g_surfaces.find(entity);
    if (it == g_surfaces.end())
        return 1;
    data->entity = entity;
    data->draftAngle = draftAngle;
    data->materialSide = materialSide;
    std::memcpy(data->toolAxis, call.toolAxis.data(), sizeof data->toolAxis);
    data->range[0][0] = it->second.firstRange[0];
    data->range[0][1] = it->second.firstRange[1];
    return 0;
}

int cav903(const srfdat* data, double u, double v, double point[3], double normal[3])
{
    if (!data)
        return 1;
    // The evaluation belongs to the last set-up of the entity.
    for (auto c = g_surfaceCalls.rbegin(); c != g_surfaceCalls.rend(); ++c)
        if (c->entity == data->entity) {
            // A repeated evaluation overwrites the earlier u and v.
            c->u = u;
            c->v = v;
            break;
        }
    auto it = g_surfaces.find(data->entity);
    if (data->entity == NULL_TAG || it == g_surfaces.end())
        return 1;
    for (int k = 0; k < 3; ++k) {
        point[k] = it->second.point[k];
        normal[k] = it->second.normal[k];
    }
    return 0;
}

void HOST_script_surface(tag_t entity, HOST_Surface surface) { g_surfaces[entity] = surface; }

// The reference follows the live log, which the host reset empties; copy it to keep it.
const std::vector<HOST_SurfaceCall>& HOST_surface_calls() { return g_surfaceCalls; }
