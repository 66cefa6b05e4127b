#include "turn_tool.hpp"
#include "corvane/operations.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <string>
#include <unordered_map>
#include <utility>

namespace {
const char* const kFile = "turn_tool";
constexpr MTX3_s kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// A mirrored tool swaps these tracking points.
constexpr int kMirroredPoint[10] = {0, 2, 1, 4, 3, 7, 6, 5, 8, 9};

std::unordered_map<tag_t, MTX3_s>& workspaces()
{
    static auto* w = new std::unordered_map<tag_t, MTX3_s>; // outlives the objects destroyed at exit
    return *w;
}
const bool g_resetHook = (HOST_on_reset([] { workspaces().clear(); }), true);

const CUTTER* checkedTool(const CUTTER* tool, const char* call)
{
    if (!tool)
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no tool.", call);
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

bool mirrored(const MTX3_s* workspace) { return workspace && determinant(*workspace) < 0; }

int mapPoint(const MTX3_s* workspace, int n) { return mirrored(workspace) && n >= 1 && n <= 9 ? kMirroredPoint[n] : n; }

void mapOffset(const MTX3_s* workspace, double* x, double*)
{
    if (mirrored(workspace) && x)
        *x = -*x;
}

double mapAngle(const MTX3_s* workspace, double degrees) { return mirrored(workspace) ? 180.0 - degrees : degrees; }

void record(const char* call, const CUTTER* tool, std::string value)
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
    auto it = workspaces().find(checkedTool(tool, "CUTTER_ask_tool_workspace")->GetObjectTag());
    *workspace = it == workspaces().end() ? kIdentity : it->second;
}

int CUTTER_check_tool_workspace(const CUTTER* tool, const double matrix[9], bool* isMirrored)
{
    MTX3_s workspace;
    CUTTER_ask_tool_workspace(checkedTool(tool, "CUTTER_check_tool_workspace"), &workspace);
    *isMirrored = (determinant(workspace) < 0) != (determinant(matrix) < 0);
    return 0;
}

int TURN_map_toolTP_w_s(const MTX3_s* workspace, int pointNumber) { return mapPoint(workspace, pointNumber); }
int TURN_map_toolTP_s_w(const MTX3_s* workspace, int pointNumber) { return mapPoint(workspace, pointNumber); }
void TURN_map_toolOffset_w_s(const MTX3_s* workspace, double* x, double* y) { mapOffset(workspace, x, y); }
void TURN_map_toolOffset_s_w(const MTX3_s* workspace, double* x, double* y) { mapOffset(workspace, x, y); }
double TURN_map_angle_w_s(const MTX3_s* workspace, double degrees) { return mapAngle(workspace, degrees); }
double TURN_map_angle_s_w(const MTX3_s* workspace, double degrees) { return mapAngle(workspace, degrees); }

void HOST_set_tool_workspace(const CUTTER* tool, const MTX3_s& workspace)
{
    if (tool)
        workspaces()[tool->GetObjectTag()] = workspace;
}

TURN_orient* CUTTER::GetTurnOrientGroup() const
{
    trace_read("GetTurnOrientGroup");
    return dynamic_cast<TURN_orient*>(TAG_ask_pointer_of_tag(m_own.turnOrientGroup));
}

void CUTTER::SetTurnOrientGroup(TURN_orient* group)
{
    Own own = m_own;
    own.turnOrientGroup = group ? group->GetObjectTag() : NULL_TAG;
    write_own(std::move(own));
    record("CUTTER::SetTurnOrientGroup", this, group ? corvane::NameOf(group) : "none");
}

void CUTTER::refresh(int first, int second)
{
    record("CUTTER::refresh", this, std::to_string(first) + ", " + std::to_string(second));
}

void CUTTER::note_trackpoints_changed(int flag) { record("CUTTER::note_trackpoints_changed", this, std::to_string(flag)); }

// Spindle frames of turning operations.
namespace {
std::unordered_map<tag_t, MTX3_s>& spindleMatrices()
{
    static auto* m = new std::unordered_map<tag_t, MTX3_s>; // outlives the objects destroyed at exit
    return *m;
}
const bool g_spindleResetHook = (HOST_on_reset([] { spindleMatrices().clear(); }), true);
} // namespace

void TURN_ask_spindleCS_matrix(const PARAM* operation, MTX3_s* matrix)
{
    if (!operation)
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "TURN_ask_spindleCS_matrix received no operation.");
    auto it = spindleMatrices().find(operation->GetObjectTag());
    *matrix = it == spindleMatrices().end() ? kIdentity : it->second;
}

void HOST_set_spindle_matrix(const PARAM* operation, const MTX3_s& matrix)
{
    if (operation)
        spindleMatrices()[operation->GetObjectTag()] = matrix;
}
