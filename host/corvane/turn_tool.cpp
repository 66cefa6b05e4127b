/*
 * Keeps a workspace and a holder angle per tool and a spindle frame per operation, and converts
 * tracking-point numbers, offsets and angles between the two sides of a workspace. The maps use
 * only the frame passed to them and rest on two facts drawn from it: the sign of its determinant
 * and its turn about Z. Points and line ends are brought into a coordinate system by subtracting
 * its origin and projecting on its X and Y rows. The tables are keyed by object tag, filled by the
 * HOST_set functions, read with an identity or zero fallback, and emptied by the host reset.
 */
#include "turn_tool.hpp"
#include "corvane/operations.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/line.hpp"
#include "lurrin/point.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>

namespace {
const char* const kTurnToolFile = "turn_tool";
constexpr MTX3_s kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// A mirrored tool swaps these tracking points.
constexpr int kMirroredPoint[10] = {0, 2, 1, 4, 3, 7, 6, 5, 8, 9};

std::unordered_map<tag_t, MTX3_s>& workspaces()
{
    static auto* w = new std::unordered_map<tag_t, MTX3_s>; // outlives the objects destroyed at exit
    return *w;
}
std::unordered_map<tag_t, double>& holderAngles()
{
    static auto* a = new std::unordered_map<tag_t, double>; // outlives the objects destroyed at exit
    return *a;
}
HOST_RESET_HOOK([] {
    workspaces().clear();
    holderAngles().clear();
});

// Gives the tool back so that the check can stand inside an expression; call is the name shown in
// the error text.
const CUTTER* turnToolCheckedTool(const CUTTER* tool, const char* call)
{
    if (!tool)
        ERROR_raise(kTurnToolFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no tool.", call);
    return tool;
}

double determinant(const double m[9])
{
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
           m[2] * (m[3] * m[7] - m[4] * m[6]);
}

double determinant(const MTX3_s& m)
{
    const double rows[9] = {m.xx, m.xy, m.xz, m.yx, m.yy, m.yz, m.zx, m.zy, m.zz};
    return determinant(rows);
}

// A null frame counts as not mirrored, which is what lets mapPoint hand numbers back unchanged for
// it.
bool mirrored(const MTX3_s* workspace) { return workspace && determinant(*workspace) < 0; }

// The range test keeps the index inside the ten-entry table. The table only swaps pairs (5 becomes
// 7, and 7 becomes 5), so the same lookup serves both directions.
int mapPoint(const MTX3_s* workspace, int n) { return mirrored(workspace) && n >= 1 && n <= 9 ? kMirroredPoint[n] : n; }

constexpr double kTurnToolPi = 3.14159265358979323846;
constexpr double kDegree = kTurnToolPi / 180.0;

// The frame's turn about Z in degrees: the X row in the absolute XY plane (made proper first when the frame is
// mirrored), or the Y row turned back by 90 degrees when X runs along Z.
double turnOf(const MTX3_s& m)
{
    // Negating the X row of a mirrored frame makes it right-handed. For the rows (-1,0,0),
    // (0,1,0), (0,0,1) the determinant is -1, the X row is taken as (1,0), and the turn is 0
    // instead of 180.
    const double s = determinant(m) < 0 ? -1.0 : 1.0;
    const double x = s * m.xx, y = s * m.xy;
    if (std::hypot(x, y) > 1e-12)
        return std::atan2(y, x) / kDegree;
    // Here X has no direction in the XY plane, so Y gives the turn: a Y row of (0,1,0) gives 0 and
    // one of (-1,0,0) gives 90.
    return std::atan2(-m.yx, m.yy) / kDegree;
}

void turnBy(double degrees, double* x, double* y)
{
    if (degrees == 0.0)
        return;
    const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
    // Both results are computed before either is written, because the new y still needs the old x.
    // A turn of 90 takes (1,0) to (0,1), up to rounding.
    const double nx = c * *x - s * *y, ny = s * *x + c * *y;
    *x = nx;
    *y = ny;
}

void offsetStoredToWork(const MTX3_s* frame, double* x, double* y)
{
    if (!frame || !x || !y)
        return;
    // The sign change must come before the turn, and offsetWorkToStored undoes the two in the
    // opposite order. In a mirrored frame with a turn of 90, (1,0) becomes (-1,0) and then (0,-1);
    // the way back gives (-1,0) and then (1,0).
    if (mirrored(frame))
        *x = -*x;
    turnBy(turnOf(*frame), x, y);
}

void offsetWorkToStored(const MTX3_s* frame, double* x, double* y)
{
    if (!frame || !x || !y)
        return;
    turnBy(-turnOf(*frame), x, y);
    if (mirrored(frame))
        *x = -*x;
}

double angleStoredToWork(const MTX3_s* frame, double degrees)
{
    if (!frame)
        return degrees;
    const double t = turnOf(*frame);
    // With a turn of 30, a stored 45 becomes 75 in a plain frame and 165 in a mirrored one.
    return mirrored(frame) ? t + 180.0 - degrees : degrees + t;
}

double angleWorkToStored(const MTX3_s* frame, double degrees)
{
    if (!frame)
        return degrees;
    const double t = turnOf(*frame);
    // The mirrored formula equals the one in angleStoredToWork because subtracting from a fixed
    // sum undoes itself: with a turn of 30, 165 gives 45 again. Only the plain case changes sign.
    return mirrored(frame) ? t + 180.0 - degrees : degrees - t;
}

void turnToolRecord(const char* call, const CUTTER* tool, std::string value)
{
    if (!HOST_journal_on())
        return;
    HOST_JournalEntry e;
    e.call = call;
    e.object = corvane::NameOf(tool);
    e.value = std::move(value);
    HOST_journal_record(std::move(e));
}
} // namespace

void CUTTER_ask_tool_workspace(const CUTTER* tool, MTX3_s* workspace)
{
    auto it = workspaces().find(turnToolCheckedTool(tool, "CUTTER_ask_tool_workspace")->GetObjectTag());
    *workspace = it == workspaces().end() ? kIdentity : it->second;
}

int CUTTER_check_tool_workspace(const CUTTER* tool, const double matrix[9], bool* isMirrored)
{
    MTX3_s workspace;
    // The tool is checked here first so that the error names this call and not
    // CUTTER_ask_tool_workspace. Only handedness is compared: a mirrored workspace against a
    // mirrored matrix gives false, however the two are turned.
    CUTTER_ask_tool_workspace(turnToolCheckedTool(tool, "CUTTER_check_tool_workspace"), &workspace);
    *isMirrored = (determinant(workspace) < 0) != (determinant(matrix) < 0);
    return 0;
}

int TURN_map_toolTP_w_s(const MTX3_s* workspace, int pointNumber) { return mapPoint(workspace, pointNumber); }
int TURN_map_toolTP_s_w(const MTX3_s* workspace, int pointNumber) { return mapPoint(workspace, pointNumber); }
void TURN_map_toolOffset_w_s(const MTX3_s* workspace, double* x, double* y) { offsetWorkToStored(workspace, x, y); }
void TURN_map_toolOffset_s_w(const MTX3_s* workspace, double* x, double* y) { offsetStoredToWork(workspace, x, y); }
double TURN_map_angle_w_s(const MTX3_s* workspace, double degrees) { return angleWorkToStored(workspace, degrees); }
double TURN_map_angle_s_w(const MTX3_s* workspace, double degrees) { return angleStoredToWork(workspace, degrees); }

double CUTTER__get_turn_holder_angle_parameter_value(const CUTTER* tool)
{
    const char* const call = "CUTTER__get_turn_holder_angle_parameter_value";
    const tag_t tag = turnToolCheckedTool(tool, call)->GetObjectTag();
    // The trace follows the null check, so a call that raises leaves no read behind.
    if (HOST_read_trace_on())
        HOST_trace_read(call, corvane::NameOf(tool), 0);
    auto it = holderAngles().find(tag);
    return it == holderAngles().end() ? 0.0 : it->second;
}

void HOST_set_turn_holder_angle(const CUTTER* tool, double degrees)
{
    // A null tool is ignored here, while the matching query raises an error for it.
    if (tool)
        holderAngles()[tool->GetObjectTag()] = degrees;
}

void HOST_set_tool_workspace(const CUTTER* tool, const MTX3_s& workspace)
{
    if (tool)
        workspaces()[tool->GetObjectTag()] = workspace;
}

TURN_orient* CUTTER::GetTurnOrientGroup() const
{
    trace_read("GetTurnOrientGroup");
    // The group is held as a tag and looked up on each call; an object of another class gives null
    // through the cast.
    return dynamic_cast<TURN_orient*>(TAG_ask_pointer_of_tag(m_own.turnOrientGroup));
}

void CUTTER::SetTurnOrientGroup(TURN_orient* group)
{
    // The whole record is copied, changed in one member and handed to write_own, so the other
    // members keep their values. A null group is stored as NULL_TAG.
    Own own = m_own;
    own.turnOrientGroup = group ? group->GetObjectTag() : NULL_TAG;
    write_own(std::move(own));
    turnToolRecord("CUTTER::SetTurnOrientGroup", this, group ? corvane::NameOf(group) : "none");
}

void CUTTER::refresh(int first, int second)
{
    // Only the journal entry is made; nothing in the tool changes.
    turnToolRecord("CUTTER::refresh", this, std::to_string(first) + ", " + std::to_string(second));
}

void CUTTER::note_trackpoints_changed(int flag) { turnToolRecord("CUTTER::note_trackpoints_changed", this, std::to_string(flag)); }

// Spindle frames of turning operations and groups.
namespace {
// The defaults also serve an operation that was set only in part: one given just an origin keeps
// the identity matrix.
struct SpindleFrame {
    MTX3_s matrix = kIdentity;
    double origin[3] = {0, 0, 0};
};

std::unordered_map<tag_t, SpindleFrame>& spindleFrames()
{
    static auto* m = new std::unordered_map<tag_t, SpindleFrame>; // outlives the objects destroyed at exit
    return *m;
}
HOST_RESET_HOOK([] { spindleFrames().clear(); });

const PARAM* checkedOperation(const PARAM* operation, const char* call)
{
    if (!operation)
        ERROR_raise(kTurnToolFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no operation.", call);
    return operation;
}

// Returns a copy and looks up with find, so asking about an operation never adds an entry for it.
SpindleFrame frameOf(const PARAM* operation)
{
    auto it = spindleFrames().find(operation->GetObjectTag());
    return it == spindleFrames().end() ? SpindleFrame{} : it->second;
}

bool orthonormal(const MTX3_s& m)
{
    const double r[3][3] = {{m.xx, m.xy, m.xz}, {m.yx, m.yy, m.yz}, {m.zx, m.zy, m.zz}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double dot = r[i][0] * r[j][0] + r[i][1] * r[j][1] + r[i][2] * r[j][2];
            // Written as a negated comparison so that a NaN entry is refused too. A row of length
            // 1.001 has a dot product of 1.002001 with itself and fails. Handedness is not tested,
            // so mirrored frames pass.
            if (!(std::fabs(dot - (i == j ? 1.0 : 0.0)) <= 1e-9))
                return false;
        }
    return true;
}
} // namespace

void TURN_ask_spindleCS_matrix(const PARAM* operation, MTX3_s* matrix)
{
    *matrix = frameOf(checkedOperation(operation, "TURN_ask_spindleCS_matrix")).matrix;
}

void TURN_ask_spindleCS(const PARAM* operation, CSYS_s* csys)
{
    const SpindleFrame frame = frameOf(checkedOperation(operation, "TURN_ask_spindleCS"));
    std::copy(std::begin(frame.origin), std::end(frame.origin), csys->origin);
    const MTX3_s& m = frame.matrix;
    // The order matters to the readers of the system: the coordinate functions below take entries
    // 0 to 2 as its X axis and 3 to 5 as its Y axis.
    const double rows[9] = {m.xx, m.xy, m.xz, m.yx, m.yy, m.yz, m.zx, m.zy, m.zz};
    std::copy(std::begin(rows), std::end(rows), csys->matrix);
}

void TURN_ask_coordinates_of_point(const CSYS_s* csys, tag_t point, double coordinates[2])
{
    if (!csys)
        ERROR_raise(kTurnToolFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "TURN_ask_coordinates_of_point received no system.");
    double p[3];
    ES_ask_coordinates_of_point(point, p);
    // The rows are unit axes in absolute coordinates, so each dot product is the distance along
    // one axis. With identity axes and origin (10,0,0), the point (12,5,7) gives (2,5).
    const double d[3] = {p[0] - csys->origin[0], p[1] - csys->origin[1], p[2] - csys->origin[2]};
    const double* m = csys->matrix;
    coordinates[0] = m[0] * d[0] + m[1] * d[1] + m[2] * d[2];
    coordinates[1] = m[3] * d[0] + m[4] * d[1] + m[5] * d[2];
}

namespace {
// The same projection as in TURN_ask_coordinates_of_point, for a position already at hand as
// coordinates; csys must not be null, which the caller checks.
void TtInFrame(const CSYS_s* csys, const double p[3], double coordinates[2])
{
    const double d[3] = {p[0] - csys->origin[0], p[1] - csys->origin[1], p[2] - csys->origin[2]};
    const double* m = csys->matrix;
    coordinates[0] = m[0] * d[0] + m[1] * d[1] + m[2] * d[2];
    coordinates[1] = m[3] * d[0] + m[4] * d[1] + m[5] * d[2];
}
} // namespace

void TURN_ask_coordinates_of_line(tag_t line, const CSYS_s* csys, double first[2], double second[2])
{
    if (!csys)
        ERROR_raise(kTurnToolFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "TURN_ask_coordinates_of_line received no system.");
    double start[3];
    double end[3];
    ES_ask_ends_of_line(line, start, end);
    TtInFrame(csys, start, first);
    TtInFrame(csys, end, second);
}

double TURN_g2d_normalize_angle(double angle, double period, double tolerance)
{
    if (!(period > 0) || !std::isfinite(angle))
        return angle;
    // Rounding down lifts negative angles into the range: -90 with a period of 360 gives a floor
    // of -1 and so 270.
    double r = angle - period * std::floor(angle / period);
    // A tiny negative angle such as -1e-20 rounds to exactly 360 above, which lies outside the
    // range. The second test takes in values just below the period: 359.9999999 with a tolerance
    // of 1e-6 gives 0.
    if (r >= period || period - r <= tolerance)
        r = 0.0;
    return r;
}

void HOST_set_spindle_matrix(const PARAM* operation, const MTX3_s& matrix)
{
    if (!operation)
        return;
    // Checked before the table is touched, so a refused matrix neither changes nor creates an
    // entry. An origin set earlier stays.
    if (!orthonormal(matrix))
        ERROR_raise(kTurnToolFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "HOST_set_spindle_matrix received no frame.");
    spindleFrames()[operation->GetObjectTag()].matrix = matrix;
}

void HOST_set_spindle_origin(const PARAM* operation, const double origin[3])
{
    if (!operation)
        return;
    // The lookup creates an entry with the identity matrix if the operation has none yet, and
    // leaves a matrix set earlier alone.
    SpindleFrame& frame = spindleFrames()[operation->GetObjectTag()];
    std::copy(origin, origin + 3, frame.origin);
}

MTX3_s HOST_rotation(const double axis[3], double degrees)
{
    const double n = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    // An axis of zero length, or one with a NaN in it, has no direction and gives the identity.
    if (!(n > 0))
        return kIdentity;
    const double x = axis[0] / n, y = axis[1] / n, z = axis[2] / n;
    const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree), k = 1 - c;
    // R turns vectors about the axis; the frame's rows are the turned axes, the columns of R.
    const double r[3][3] = {{c + x * x * k, x * y * k - z * s, x * z * k + y * s},
                            {y * x * k + z * s, c + y * y * k, y * z * k - x * s},
                            {z * x * k - y * s, z * y * k + x * s, c + z * z * k}};
    // The columns of r are written out as rows. For 90 degrees about Z the X row becomes (0,1,0),
    // for which turnOf gives 90, so the sign of the angle agrees with the maps above.
    return {r[0][0], r[1][0], r[2][0], r[0][1], r[1][1], r[2][1], r[0][2], r[1][2], r[2][2]};
}
