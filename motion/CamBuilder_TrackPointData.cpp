/*
 * Carries the offsets and the adjust register, each with its toggle, between move data, a tool's
 * tracking point and TrackPointData. The two readers fill the struct from either source, and the
 * writers put it, and the deltas, into move data item by item. Array positions 0, 1 and 2 are X, Y
 * and Z throughout.
 */
#include "motion/CamBuilder_TrackPointData.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/trackpoint_offsets.hpp"

namespace VORN::CamBuilder::manualmove {

TrackPointData ReadTrackPointData(const Cam::MoveData* data)
{
    TrackPointData out;
    for (int k = 0; k < 3; ++k) {
        out.offsetOn[k] = data->ask_int(kTrackPointOffsetOnItems[k]) != 0;
        out.offsets[k] = data->GetLength(kTrackPointOffsetItems[k]);
    }
    out.adjustRegisterOn = data->ask_int(kTrackPointAdjustOnItem) != 0;
    out.adjustRegister = data->ask_int(kTrackPointAdjustItem);
    return out;
}

TrackPointData TrackPointDataOf(const TRACKPOINT* point)
{
    const TRACKPOINT_offset_data_s given = TRACKPOINT_ask_offset_data(point);
    TrackPointData out;
    for (int k = 0; k < 3; ++k) {
        out.offsetOn[k] = given.offsetFlags[k] != 0;
        out.offsets[k] = given.offsets[k];
    }
    // Stricter than the offset flags above: a flag of 2 would turn an offset on but leaves the
    // register off.
    out.adjustRegisterOn = given.adjustRegisterFlag == 1;
    out.adjustRegister = given.adjustRegister;
    return out;
}

void WriteDeltas(Cam::MoveData* data, const double deltas[3])
{
    for (int k = 0; k < 3; ++k)
        data->SetLength(kTrackPointDeltaItems[k], deltas[k]);
}

void WriteOffsets(Cam::MoveData* data, const TrackPointData& values)
{
    for (int k = 0; k < 3; ++k) {
        data->set_int(kTrackPointOffsetOnItems[k], values.offsetOn[k] ? 1 : 0);
        // Written even when the toggle is off, so a later read gets the number back.
        data->SetLength(kTrackPointOffsetItems[k], values.offsets[k]);
    }
}

void WriteAdjustRegister(Cam::MoveData* data, const TrackPointData& values)
{
    data->set_int(kTrackPointAdjustOnItem, values.adjustRegisterOn ? 1 : 0);
    data->set_int(kTrackPointAdjustItem, values.adjustRegister);
}

} // namespace VORN::CamBuilder::manualmove
