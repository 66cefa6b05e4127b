#include "quorra/mcs.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"

#include <string>

namespace {
struct State {
    bool result = false;
    MTX3_s matrix{};
    VORN::Math::Point3 origin;
    std::vector<HOST_WcsOrientationCall> calls;
};
State& state()
{
    static State* s = new State;
    return *s;
}
const bool g_resetHook = (HOST_on_reset([] { state() = State{}; }), true);
} // namespace

void MCS_update_objects(tag_t mcs, PARAM* group)
{
    if (HOST_journal_on())
        HOST_journal_record({"MCS_update_objects", group ? corvane::NameOf(group) : "", 0, -1, std::to_string(mcs)});
}

bool MCS_compute_wcs_orientation_and_origin(tag_t mcs, int workPlaneType, int xcMapping, int ycMapping, double offset,
                                            MTX3_s* matrix, VORN::Math::Point3* origin)
{
    state().calls.push_back({mcs, workPlaneType, xcMapping, ycMapping, offset});
    if (!state().result)
        return false;
    if (matrix)
        *matrix = state().matrix;
    if (origin)
        *origin = state().origin;
    return true;
}

void HOST_script_wcs_orientation(bool result, const MTX3_s& matrix, const VORN::Math::Point3& origin)
{
    state().result = result;
    state().matrix = matrix;
    state().origin = origin;
}

std::vector<HOST_WcsOrientationCall> HOST_wcs_orientation_calls() { return state().calls; }
