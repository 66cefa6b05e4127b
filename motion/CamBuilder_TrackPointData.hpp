#pragma once
// The tracking-point data that the tracking-point and rotate-tool moves share: X, Y and Z offsets with their
// toggles and the adjust register with its toggle, as the move data holds them and as a tool's tracking point
// gives them; the attributes and accessors of the moves that hold it.
namespace Cam {
class MoveData;
}
class TRACKPOINT;

// The attributes of that data in the two moves' lists. Each move registers them in the order of the items its
// commit writes, so the list comes in pieces: the index, the deltas, the offsets with their toggles, the adjust
// register with its toggle, and the turning-tool flag.
#define MERROW_TRACK_POINT_INDEX(A) A(int, trackingPointIndex)
#define MERROW_TRACK_POINT_DELTAS(A)                                                                                 \
    A(double, xDelta)                                                                                                \
    A(double, yDelta)                                                                                                \
    A(double, zDelta)
#define MERROW_TRACK_POINT_OFFSETS(A)                                                                                \
    A(bool, xOffsetToggle)                                                                                           \
    A(double, xOffset)                                                                                               \
    A(bool, yOffsetToggle)                                                                                           \
    A(double, yOffset)                                                                                               \
    A(bool, zOffsetToggle)                                                                                           \
    A(double, zOffset)
#define MERROW_TRACK_POINT_ADJUST_REGISTER(A)                                                                        \
    A(bool, adjustRegisterToggle)                                                                                    \
    A(int, adjustRegister)
#define MERROW_TRACK_POINT_TURN_TOOL(A) A(bool, isTurnTool)

// Their accessors, the same in both moves; every setter logs for undo.
#define MERROW_TRACK_POINT_ACCESSORS                                                                                 \
    int GetTrackingPointIndex() const { return m_trackingPointIndex; }                                               \
    void SetTrackingPointIndex(int index) { merrow::glue::StoreValue(this, m_trackingPointIndex, index); }           \
    double GetXDelta() const { return m_xDelta; }                                                                    \
    void SetXDelta(double delta) { merrow::glue::StoreValue(this, m_xDelta, delta); }                                \
    double GetYDelta() const { return m_yDelta; }                                                                    \
    void SetYDelta(double delta) { merrow::glue::StoreValue(this, m_yDelta, delta); }                                \
    double GetZDelta() const { return m_zDelta; }                                                                    \
    void SetZDelta(double delta) { merrow::glue::StoreValue(this, m_zDelta, delta); }                                \
    double GetXOffset() const { return m_xOffset; }                                                                  \
    void SetXOffset(double offset) { merrow::glue::StoreValue(this, m_xOffset, offset); }                            \
    double GetYOffset() const { return m_yOffset; }                                                                  \
    void SetYOffset(double offset) { merrow::glue::StoreValue(this, m_yOffset, offset); }                            \
    double GetZOffset() const { return m_zOffset; }                                                                  \
    void SetZOffset(double offset) { merrow::glue::StoreValue(this, m_zOffset, offset); }                            \
    bool GetXoffsetToggleStatus() const { return m_xOffsetToggle; }                                                  \
    void SetXoffsetToggleStatus(bool on) { merrow::glue::StoreValue(this, m_xOffsetToggle, on); }                    \
    bool GetYoffsetToggleStatus() const { return m_yOffsetToggle; }                                                  \
    void SetYoffsetToggleStatus(bool on) { merrow::glue::StoreValue(this, m_yOffsetToggle, on); }                    \
    bool GetZoffsetToggleStatus() const { return m_zOffsetToggle; }                                                  \
    void SetZoffsetToggleStatus(bool on) { merrow::glue::StoreValue(this, m_zOffsetToggle, on); }                    \
    bool GetAdjustRegisterToggleStatus() const { return m_adjustRegisterToggle; }                                    \
    void SetAdjustRegisterToggleStatus(bool on) { merrow::glue::StoreValue(this, m_adjustRegisterToggle, on); }      \
    int GetAdjustRegister() const { return m_adjustRegister; }                                                       \
    void SetAdjustRegister(int value) { merrow::glue::StoreValue(this, m_adjustRegister, value); }                   \
    bool IsTurnTool() const { return m_isTurnTool; }                                                                 \
    void SetTurnTool(bool on) { merrow::glue::StoreValue(this, m_isTurnTool, on); }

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
