/*
 * Collects a tracking point's adjust register and offsets into one record. Values a test set for
 * the point's tag are combined with the point's own status answers, and then the point's concrete
 * type overrides what it keeps itself. The given values live in a map that the reset hook clears,
 * and a point without an entry counts as all zeros there.
 */
#include "corvane/trackpoint_offsets.hpp"

#include "corvane/cutter.hpp"
#include "corvane/solid_trackpoint.hpp"
#include "corvane/turn_trackpoint.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <unordered_map>

namespace {

struct TrackpointOffsetsGiven {
    int flags[2] = {0, 0};
    double offsets[3] = {0, 0, 0};
};

std::unordered_map<tag_t, TrackpointOffsetsGiven>& trackpointOffsetsGiven()
{
    static std::unordered_map<tag_t, TrackpointOffsetsGiven> given;
    return given;
}

HOST_RESET_HOOK([] { trackpointOffsetsGiven().clear(); });

} // namespace

TRACKPOINT_offset_data_s TRACKPOINT_ask_offset_data(const TRACKPOINT* point)
{
    if (!point)
        ERROR_raise("trackpoint_offsets", __LINE__, PARAM_ERROR_BAD_ARGUMENT,
                    "TRACKPOINT_ask_offset_data received no tracking point.");
    if (HOST_read_trace_on())
        HOST_trace_read("TRACKPOINT_ask_offset_data", corvane::NameOf(point), 0);
    // A copy filled through find, so asking does not add an entry for the point.
    TrackpointOffsetsGiven given;
    if (auto found = trackpointOffsetsGiven().find(point->GetObjectTag()); found != trackpointOffsetsGiven().end())
        given = found->second;
    TRACKPOINT_offset_data_s data{};
    data.adjustRegisterFlag = point->ask_adjust_register_status();
    data.adjustRegister = point->ask_adjust_register();
    data.offsetFlags[0] = given.flags[0];
    data.offsetFlags[1] = given.flags[1];
    data.offsetFlags[2] = point->ask_z_offset_status();
    for (int k = 0; k < 3; ++k)
        data.offsets[k] = given.offsets[k];
    // This has to follow the loop above, whose values it replaces. A solid point replaces all
    // three offsets; a turning point keeps the given Z, so given 1, 2, 3 with its own 4 and 5
    // yields 4, 5, 3. The flags are not touched.
    if (auto* solid = dynamic_cast<const Cam::SolidTrackpoint*>(point)) {
        data.offsets[0] = solid->GetXoffset();
        data.offsets[1] = solid->GetYoffset();
        data.offsets[2] = solid->GetZoffset();
    } else if (auto* turn = dynamic_cast<const TURN_TRACKPOINT*>(point)) {
        const TURN_TRACKPOINT_data_s own = turn->ask_data();
        data.adjustRegister = own.adjustRegister;
        data.offsets[0] = own.xOffset;
        data.offsets[1] = own.yOffset;
    }
    return data;
}

void HOST_set_tracking_point_offsets(const TRACKPOINT* point, int xFlag, int yFlag, double x, double y, double z)
{
    if (!point)
        ERROR_raise("trackpoint_offsets", __LINE__, PARAM_ERROR_BAD_ARGUMENT,
                    "HOST_set_tracking_point_offsets received no tracking point.");
    // Each call overwrites both flags and all three offsets, so nothing from an earlier call
    // remains.
    TrackpointOffsetsGiven& given = trackpointOffsetsGiven()[point->GetObjectTag()];
    given.flags[0] = xFlag;
    given.flags[1] = yFlag;
    given.offsets[0] = x;
    given.offsets[1] = y;
    given.offsets[2] = z;
}
