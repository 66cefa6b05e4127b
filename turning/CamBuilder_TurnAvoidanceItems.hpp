#pragma once
// How the avoidance builders translate between the core's items and the dialog: an on/off item plus a kind item
// become one shown value, and angles and offsets of the spindle frame are shown in the work frame. Internal to
// the avoidance builders.
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "wendal/mtx3.hpp"
#include "wendal/wcs.hpp"

namespace VORN::CamBuilder::TurnAvoidance {

// A motion shown as 0 (off) or 1 + kind: kinds lo to hi are shown as kind + 1, any other kind as `other`;
// shown values 1 to top are stored as kind value - 1.
struct MotionRule {
    int lo, hi, other, top;
};
inline constexpr MotionRule kStartMotion{0, 4, 1, 5};
inline constexpr MotionRule kReturnMotion{0, 7, 2, 8};
inline constexpr MotionRule kGohomeMotion{1, 4, 1, 5};
inline constexpr MotionRule kDepartureMode{1, 3, 1, 4};

struct Pair {
    int on, kind;
};

inline int Shown(const MotionRule& rule, Pair stored)
{
    if (stored.on == 0)
        return 0;
    return stored.kind >= rule.lo && stored.kind <= rule.hi ? stored.kind + 1 : rule.other;
}

inline Pair Stored(const MotionRule& rule, int shown)
{
    return shown >= 1 && shown <= rule.top ? Pair{1, shown - 1} : Pair{0, 0};
}

// The point modes of start and return: kinds 0, 2 and any other show 1, 2, 3 while the on item is 1; the return
// shows 4 for any other on value.
inline int ShownMode(Pair stored, bool hasMode4)
{
    if (stored.on == 0)
        return 0;
    if (stored.on != 1 && hasMode4)
        return 4;
    return stored.kind == 0 ? 1 : stored.kind == 2 ? 2 : 3;
}

inline Pair StoredMode(int shown, bool hasMode4)
{
    switch (shown) {
    case 1:
        return {1, 0};
    case 2:
        return {1, 2};
    case 3:
        return {1, 1};
    case 4:
        return hasMode4 ? Pair{2, 0} : Pair{0, 0};
    default:
        return {0, 0};
    }
}

inline Pair ReadPair(const PARAM& param, int onItem, int kindItem)
{
    return {param.ask_int(onItem), param.ask_int(kindItem)};
}

// A kind the user changed, on an object that inherits it, becomes the object's own value; otherwise it is
// written plainly.
inline void WriteKind(PARAM& param, int item, int value, bool changed)
{
    if (param.has_local_value(item) || !changed)
        param.set_int(item, value);
    else
        param.set_int_inheritable(item, false, value);
}

constexpr double kToDegrees = 57.29577951308235;
constexpr double kToRadians = 0.01745329251994328;

inline MTX3_s SpindleOf(const PARAM& param)
{
    MTX3_s m;
    TURN_ask_spindleCS_matrix(&param, &m);
    return m;
}

inline MTX3_s WorkFrame()
{
    double w[9];
    WCS_ask_matrix(w);
    return {w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8]};
}

inline void Apply(const MTX3_s& m, const double v[3], double out[3])
{
    out[0] = m.xx * v[0] + m.xy * v[1] + m.xz * v[2];
    out[1] = m.yx * v[0] + m.yy * v[1] + m.yz * v[2];
    out[2] = m.zx * v[0] + m.zy * v[1] + m.zz * v[2];
}

inline void ApplyTransposed(const MTX3_s& m, const double v[3], double out[3])
{
    out[0] = m.xx * v[0] + m.yx * v[1] + m.zx * v[2];
    out[1] = m.xy * v[0] + m.yy * v[1] + m.zy * v[2];
    out[2] = m.xz * v[0] + m.yz * v[1] + m.zz * v[2];
}

// Angle item (radians, spindle frame) to degrees of the work frame, and back.
inline double ReadAngle(const PARAM& param, int item)
{
    const MTX3_s s = SpindleOf(param);
    return TURN_map_angle_s_w(&s, param.ask_double(item) * kToDegrees);
}

inline void WriteAngle(PARAM& param, int item, double degrees)
{
    const MTX3_s s = SpindleOf(param);
    param.set_double(item, TURN_map_angle_w_s(&s, degrees) * kToRadians);
}

// Offset items (x, y) of the spindle frame to the work frame, and back.
inline void ReadOffset(const PARAM& param, int xItem, int yItem, double& x, double& y)
{
    const MTX3_s s = SpindleOf(param), w = WorkFrame();
    const double stored[3] = {param.ask_double(xItem), param.ask_double(yItem), 0};
    double absolute[3], work[3];
    ApplyTransposed(s, stored, absolute);
    Apply(w, absolute, work);
    x = work[0];
    y = work[1];
}

inline void WriteOffset(PARAM& param, int xItem, int yItem, double x, double y)
{
    const MTX3_s s = SpindleOf(param), w = WorkFrame();
    const double work[3] = {x, y, 0};
    double absolute[3], stored[3];
    ApplyTransposed(w, work, absolute);
    Apply(s, absolute, stored);
    param.set_double(xItem, stored[0]);
    param.set_double(yItem, stored[1]);
}

} // namespace VORN::CamBuilder::TurnAvoidance
