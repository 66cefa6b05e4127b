#pragma once
// The tracking-point data that the tracking-point and rotate-tool moves share: X, Y and Z offsets with their
// toggles and the adjust register with its toggle, as the move data holds them and as a tool's tracking point
// gives them.
namespace Cam {
class MoveData;
}
class TRACKPOINT;

namespace VORN::CamBuilder::manualmove {

struct TrackPointData {
    bool offsetOn[3] = {false, false, false}; // X, Y, Z
    double offsets[3] = {0, 0, 0};
    bool adjustRegisterOn = false;
    int adjustRegister = 0;
};

// The move data's items: toggles 1104, 1105, 1160 and 7048 (on when non-zero), offsets 1035, 1036, 1034 (X, Y, Z),
// adjust register 7043.
TrackPointData ReadTrackPointData(const Cam::MoveData* data);
// A tool's tracking point: its adjust register counts as on only for the flag 1.
TrackPointData TrackPointDataOf(const TRACKPOINT* point);

// Writes of the move data: the deltas (7011 to 7013); the offsets with their toggles as 1 or 0 (1104, 1035, 1105,
// 1036, 1160, 1034); the adjust register's toggle as 1 or 0, then the register (7048, 7043).
void WriteDeltas(Cam::MoveData* data, const double deltas[3]);
void WriteOffsets(Cam::MoveData* data, const TrackPointData& values);
void WriteAdjustRegister(Cam::MoveData* data, const TrackPointData& values);

// A tracking-point or rotate-tool builder's data, and the data given to one (both have the same accessors).
template <class Builder>
TrackPointData TrackPointDataOfBuilder(const Builder& b)
{
    TrackPointData out;
    out.offsetOn[0] = b.GetXoffsetToggleStatus();
    out.offsetOn[1] = b.GetYoffsetToggleStatus();
    out.offsetOn[2] = b.GetZoffsetToggleStatus();
    out.offsets[0] = b.GetXOffset();
    out.offsets[1] = b.GetYOffset();
    out.offsets[2] = b.GetZOffset();
    out.adjustRegisterOn = b.GetAdjustRegisterToggleStatus();
    out.adjustRegister = b.GetAdjustRegister();
    return out;
}
template <class Builder>
void StoreTrackPointData(Builder& b, const TrackPointData& values)
{
    b.SetXoffsetToggleStatus(values.offsetOn[0]);
    b.SetXOffset(values.offsets[0]);
    b.SetYoffsetToggleStatus(values.offsetOn[1]);
    b.SetYOffset(values.offsets[1]);
    b.SetZoffsetToggleStatus(values.offsetOn[2]);
    b.SetZOffset(values.offsets[2]);
    b.SetAdjustRegisterToggleStatus(values.adjustRegisterOn);
    b.SetAdjustRegister(values.adjustRegister);
}

// Item numbers of the data.
inline constexpr int kTrackPointIndexItem = 7042;
inline constexpr int kTrackPointDeltaItems[3] = {7011, 7012, 7013};
inline constexpr int kTrackPointOffsetOnItems[3] = {1104, 1105, 1160};
inline constexpr int kTrackPointOffsetItems[3] = {1035, 1036, 1034};
inline constexpr int kTrackPointAdjustOnItem = 7048;
inline constexpr int kTrackPointAdjustItem = 7043;
inline constexpr int kTrackPointTurnToolItem = 7044;

} // namespace VORN::CamBuilder::manualmove
