/*
 * Stands in for the work coordinate system calls: the orientation call returns what was last
 * scripted and its arguments are logged, while the object update only writes a journal entry.
 * Script and log share one state, which the host reset replaces with a fresh one.
 */
#include "quorra/mcs.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"

#include <string>

namespace {
struct McsState {
    bool result = false;
    MTX3_s matrix{};
    VORN::Math::Point3 origin;
    std::vector<HOST_WcsOrientationCall> calls;
};
McsState& mcsState()
{
    static McsState* s = new McsState;
    return *s;
}
HOST_RESET_HOOK([] { mcsState() = McsState{}; });
} // namespace

void MCS_update_objects(tag_t mcs, PARAM* group)
{
    if (HOST_journal_on())
        HOST_journal_record({"MCS_update_objects", group ? corvane::NameOf(group) : "", 0, -1, std::to_string(mcs)});
}

bool MCS_compute_wcs_orientation_and_origin(tag_t mcs, int workPlaneType, int xcMapping, int ycMapping, double offset,
                                            MTX3_s* matrix, VORN::Math::Point3* origin)
{
    // Logged before the result is looked at, so calls that return false are listed too.
    mcsState().calls.push_back({mcs, workPlaneType, xcMapping, ycMapping, offset});
    if (!mcsState().result)
        return false;
    // Either output may be null and is then skipped.
    if (matrix)
        *matrix = mcsState().matrix;
    if (origin)
        *origin = mcsState().origin;
    return true;
}

void HOST_script_wcs_orientation(bool result, const MTX3_s& matrix, const VORN::Math::Point3& origin)
{
    mcsState().result = result;
    mcsState().matrix = matrix;
    mcsState().origin = origin;
}

std::vector<HOST_WcsOrientationCall> HOST_wcs_orientation_calls() { return mcsState().calls; }
