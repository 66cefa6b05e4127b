/*
 * Reads a tool's axes and offsets from its part's attributes, and turns a pair of axes into
 * perpendicular unit vectors. Each attribute read goes through one helper that writes its output
 * on success alone, so a caller can fill in a default after a failure. No state is kept between
 * calls.
 */
#include "corvane/cutter_assembly.hpp"
#include "kelmora/part_attributes.hpp"

#include <cmath>
#include <cstring>
#include <vector>

namespace {
// An attribute with fewer than count values fails as a whole and leaves values untouched; extra
// values are ignored.
bool cutterAssemblyFirst(tag_t part, const char* title, int count, double* values)
{
    std::vector<double> stored;
    if (!HOST_part_attribute(part, title, &stored) || static_cast<int>(stored.size()) < count)
        return false;
    for (int k = 0; k < count; ++k)
        values[k] = stored[static_cast<std::size_t>(k)];
    return true;
}

// Unit length; false for a zero vector (or one of no length at all).
bool cutterAssemblyUnit(double v[3])
{
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // The negated comparison also catches a NaN length. A rejected vector keeps its old values.
    if (!(length > 1e-10) || !std::isfinite(length))
        return false;
    for (int k = 0; k < 3; ++k)
        v[k] /= length;
    return true;
}
} // namespace

bool CUTTER_AskAxisFromPartTag(tag_t part, const char* title, double axis[3])
{
    if (cutterAssemblyFirst(part, title, 3, axis))
        return true;
    const bool adapter = title && std::strcmp(title, "ADAPTER_AXIS") == 0;
    axis[0] = adapter ? 1 : 0;
    axis[1] = 0;
    axis[2] = adapter ? 0 : 1;
    return false;
}

bool CUTTER_AssmCheckVectors(double adapter[3], double normal[3])
{
    bool sound = cutterAssemblyUnit(adapter) && cutterAssemblyUnit(normal);
    if (sound) {
        // Adapter (1, 0, 0) and normal (0.6, 0, 0.8) give along 0.6; the normal becomes (0, 0,
        // 0.8), then (0, 0, 1).
        const double along = normal[0] * adapter[0] + normal[1] * adapter[1] + normal[2] * adapter[2];
        for (int k = 0; k < 3; ++k)
            normal[k] -= along * adapter[k];
        sound = cutterAssemblyUnit(normal);
    }
    // Both axes are replaced together, since the adapter may already be scaled when the normal
    // fails.
    if (!sound) {
        const double x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
        std::memcpy(adapter, x, sizeof x);
        std::memcpy(normal, z, sizeof z);
    }
    return sound;
}

void CUTTER_Assm_AskToolOffsetsFromPartAttributes(tag_t part, int count, double offsets[])
{
    static const char* const titles[] = {"CAM_TOOL_ATT_X(1)", "CAM_TOOL_ATT_Y(1)", "CAM_TOOL_ATT_Z(1)"};
    for (int k = 0; k < count && k < 3; ++k)
        if (!cutterAssemblyFirst(part, titles[k], 1, &offsets[k]) &&
            !(k == 2 && cutterAssemblyFirst(part, "G4ATT_LQ(1)", 1, &offsets[k])))
            offsets[k] = 0;
}
