/*
 * Answers a caller's questions about milling tools from values that were set beforehand, and
 * records the shape and stepover calls so that a test can inspect them. The HOST_ setters fill one
 * shared state, the CUTTER_ and TOOL_ calls read it, and a host reset empties it, so values must
 * be set after the reset and before the call that needs them. Tracking points take another path:
 * they are objects of their own, which the tool lists by tag in one of its parameters.
 */
#include "cutter.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

CORVANE_DEFINE_KIND(TRACKPOINT);

namespace {
const char* const kCutterFile = "cutter";
constexpr int kCutterTrackingPoints = 1060;

// Hands the tool back so that a call can be chained onto it. The callers dereference the result at
// once, so they rely on the raise not returning.
const CUTTER* cutterCheckedTool(const CUTTER* tool, const char* call)
{
    if (!tool)
        ERROR_raise(kCutterFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no tool.", call);
    return tool;
}

struct CutterState {
    // Keyed by tag; a tool without an entry reads as 0, here and in toolTypes.
    std::unordered_map<tag_t, double> referenceLengths;
    std::unordered_map<tag_t, std::pair<int, int>> toolTypes; // type, subtype
    std::vector<double> shapeValues;
    double shapeLength = 0.0;
    std::unordered_set<tag_t> noShape; // tools that get none
    bool noShapeForAll = false;
    // Error number the next call raises, 0 for none; failStepover works the same way.
    int failShape = 0;
    int failStepover = 0;
    double stepover = 0.0;
    std::vector<HOST_MillToolShapeCall> shapeCalls;
    std::vector<HOST_StepoverOnPlaneCall> stepoverCalls;
};

CutterState& cutterState()
{
    static CutterState* s = new CutterState; // outlives the objects destroyed at exit
    return *s;
}
// Assigns a fresh state into the same object, so references to it stay usable while their contents
// go.
HOST_RESET_HOOK([] { cutterState() = CutterState{}; });

// A failure is raised once, by the call it was set for.
void raiseIfScripted(int& number, const char* call)
{
    // The number is cleared before the raise leaves the function. With 7 set, the first call
    // raises 7 and the second finds 0 and carries on.
    if (int n = std::exchange(number, 0))
        ERROR_raise(kCutterFile, __LINE__, n, "%s failed.", call);
}
} // namespace

double CUTTER_ask_reference_length(const CUTTER* tool)
{
    if (!tool)
        ERROR_raise(kCutterFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "CUTTER_ask_reference_length received no tool.");
    auto it = cutterState().referenceLengths.find(tool->GetObjectTag());
    return it == cutterState().referenceLengths.end() ? 0.0 : it->second;
}

int CUTTER_ask_tracking_point_num(CUTTER* tool)
{
    return cutterCheckedTool(tool, "CUTTER_ask_tracking_point_num")->ask_tag_array_count(kCutterTrackingPoints);
}

namespace {
// The tracking points in the tool's order; id(k, tag) gives what the first array holds for each.
template <class Id, class IdOf>
void askTrackpointData(CUTTER* tool, Id* ids, IdOf idOf, char** names, double* diameters, double* lengths)
{
    cutterCheckedTool(tool, "CUTTER_ask_mill_trackpoint_data");
    // The caller's arrays need room for this many entries, the number
    // CUTTER_ask_tracking_point_num gives.
    int count = tool->ask_tag_array_count(kCutterTrackingPoints);
    std::vector<tag_t> points(static_cast<std::size_t>(count));
    if (count)
        tool->ask_tag_array(kCutterTrackingPoints, &count, points.data());
    for (int k = 0; k < count; ++k) {
        const tag_t tag = points[static_cast<std::size_t>(k)];
        // A tag with no object, or with one of another class, still takes its slot, so index k
        // means the same point in each array. Its diameter is then 0, and its name is empty if
        // there is no object.
        auto* point = static_cast<PARAM*>(TAG_ask_pointer_of_tag(tag));
        auto* trackpoint = point && VORN::OM::IsSubClass(point->GetClassId(), TRACKPOINT::ClassId)
                               ? static_cast<TRACKPOINT*>(point)
                               : nullptr;
        if (ids)
            ids[k] = idOf(k, tag);
        // Both the array and each single buffer may be null; such a name is skipped.
        if (names && names[k]) {
            const char* name = point ? corvane::NameOf(point) : "";
            // A longer name is cut to leave one byte for the terminator, so each buffer must hold
            // CUTTER_TRACKPOINT_NAME_BUFSIZE characters.
            std::size_t n = std::min(std::strlen(name), std::size_t{CUTTER_TRACKPOINT_NAME_BUFSIZE - 1});
            std::memcpy(names[k], name, n);
            names[k][n] = '\0';
        }
        if (diameters)
            diameters[k] = trackpoint ? corvane::DiameterOf(trackpoint) : 0;
        if (lengths)
            lengths[k] = 0;
    }
}
} // namespace

void CUTTER_ask_mill_trackpoint_data(CUTTER* tool, int* ids, char** names, double* diameters, double* lengths)
{
    // Ids are positions counted from 1: three points give 1, 2, 3.
    askTrackpointData(tool, ids, [](int k, tag_t) { return k + 1; }, names, diameters, lengths);
}

void CUTTER_ask_mill_trackpoint_data(CUTTER* tool, tag_t* points, char** names, double* diameters, double* lengths)
{
    askTrackpointData(tool, points, [](int, tag_t tag) { return tag; }, names, diameters, lengths);
}

double corvane::DiameterOf(const TRACKPOINT* point) { return point->m_diameter; }

void HOST_set_tracking_point_diameter(TRACKPOINT* point, double diameter)
{
    if (point)
        point->m_diameter = diameter;
}

void HOST_set_tracking_point_answers(TRACKPOINT* point, int zOffset, int adjustRegister, int cutcomRegister)
{
    if (point) {
        // The positions in m_answers are fixed, so code that reads them must use the same order.
        point->m_answers[0] = zOffset;
        point->m_answers[1] = adjustRegister;
        point->m_answers[2] = cutcomRegister;
    }
}

int CUTTER_ask_type(const CUTTER* tool)
{
    auto it = cutterState().toolTypes.find(cutterCheckedTool(tool, "CUTTER_ask_type")->GetObjectTag());
    return it == cutterState().toolTypes.end() ? 0 : it->second.first;
}

int CUTTER_ask_subtype(const CUTTER* tool)
{
    auto it = cutterState().toolTypes.find(cutterCheckedTool(tool, "CUTTER_ask_subtype")->GetObjectTag());
    return it == cutterState().toolTypes.end() ? 0 : it->second.second;
}

namespace {
// A subtype set by the core goes back with an undo.
class ToolTypeUndo : public VORN::OM::UndoEntry {
public:
    // An empty `before` means the tool had no entry at all, which differs from an entry of zeros.
    ToolTypeUndo(tag_t tool, std::optional<std::pair<int, int>> before) : m_tool(tool), m_before(before) {}
    void Restore() override
    {
        // Puts back the whole pair, or removes the entry that the change created.
        if (m_before)
            cutterState().toolTypes[m_tool] = *m_before;
        else
            cutterState().toolTypes.erase(m_tool);
    }

private:
    tag_t m_tool;
    std::optional<std::pair<int, int>> m_before;
};
} // namespace

void CUTTER_set_subtype(CUTTER* tool, int subtype)
{
    const tag_t tag = cutterCheckedTool(tool, "CUTTER_set_subtype")->GetObjectTag();
    auto& types = cutterState().toolTypes;
    auto it = types.find(tag);
    // The old pair has to be copied before the write below, which changes it in place or inserts a
    // new entry.
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new ToolTypeUndo(tag, it == types.end() ? std::nullopt : std::optional(it->second)));
    // The type stays: {2, 1} set to subtype 5 becomes {2, 5}. A tool without an entry gets type 0.
    types[tag].second = subtype;
    if (HOST_journal_on()) {
        HOST_JournalEntry e;
        e.call = "CUTTER_set_subtype";
        e.object = corvane::NameOf(tool);
        e.value = std::to_string(subtype);
        HOST_journal_record(std::move(e));
    }
}

TRACKPOINT* HOST_add_tracking_point(CUTTER* tool, const char* name)
{
    cutterCheckedTool(tool, "HOST_add_tracking_point");
    auto* point = HOST_create<TRACKPOINT>(name);
    point->SetAssignedPart(tool->GetAssignedPart());
    int count = tool->ask_tag_array_count(kCutterTrackingPoints);
    // One slot more than the present count. With two points the new tag goes to index 2 and three
    // are written back, so the existing order is kept.
    std::vector<tag_t> points(static_cast<std::size_t>(count) + 1);
    if (count)
        tool->ask_tag_array(kCutterTrackingPoints, &count, points.data());
    points[static_cast<std::size_t>(count)] = point->GetObjectTag();
    tool->set_tag_array(kCutterTrackingPoints, count + 1, points.data());
    return point;
}

TOOL_shape_t CUTTER_create_mill_tool_shape(CUTTER* tool, CMEM_pool_t pool)
{
    CutterState& s = cutterState();
    // Recorded before the checks, so calls that raise or return no shape are listed too.
    s.shapeCalls.push_back({tool ? tool->GetObjectTag() : NULL_TAG, pool});
    if (!tool || !pool)
        ERROR_raise(kCutterFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "CUTTER_create_mill_tool_shape received no %s.",
                    tool ? "pool" : "tool");
    raiseIfScripted(s.failShape, "CUTTER_create_mill_tool_shape");
    // Having no shape is an ordinary answer here, given as null without an error.
    if (s.noShapeForAll || s.noShape.count(tool->GetObjectTag()))
        return nullptr;
    // The shape lives in the caller's pool and lasts no longer than that pool.
    auto* shape = static_cast<TOOL_shape_t>(CMEM_private_alloc_in_pool(pool, sizeof(TOOL_shape_s)));
    shape->tool = tool->GetObjectTag();
    shape->count = static_cast<int>(s.shapeValues.size());
    // Fits because HOST_script_mill_tool_shape refuses more values than the array holds; only the
    // first `count` entries are written.
    std::copy(s.shapeValues.begin(), s.shapeValues.end(), shape->values);
    shape->length = s.shapeLength;
    return shape;
}

double TOOL_get_stepover_on_plane(TOOL_shape_t shape, const double direction[3], const TOOL_csys_s* csys, bool flag1,
                                  const double vector[2], bool flag2, double value, double scallop)
{
    CutterState& s = cutterState();
    if (!shape || !direction || !csys || !vector)
        ERROR_raise(kCutterFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "TOOL_get_stepover_on_plane received a null argument.");
    // Copies the arrays and the coordinate system by value, and keeps the tool's tag instead of
    // the shape pointer, so the record stays readable after the caller's storage is gone.
    HOST_StepoverOnPlaneCall call{shape->tool, {direction[0], direction[1], direction[2]}, *csys, flag1,
                                  {vector[0], vector[1]}, flag2, value, scallop};
    s.stepoverCalls.push_back(call);
    // Comes after the recording, so a call that fails by script is still listed.
    raiseIfScripted(s.failStepover, "TOOL_get_stepover_on_plane");
    return s.stepover;
}

void HOST_set_tool_reference_length(const CUTTER* tool, double length)
{
    if (tool)
        cutterState().referenceLengths[tool->GetObjectTag()] = length;
}

void HOST_set_tool_type(const CUTTER* tool, int type, int subtype)
{
    // Replaces type and subtype together and, unlike CUTTER_set_subtype, leaves no undo entry or
    // journal record.
    if (tool)
        cutterState().toolTypes[tool->GetObjectTag()] = {type, subtype};
}

void HOST_script_mill_tool_shape(const std::vector<double>& values)
{
    if (values.size() > std::size(TOOL_shape_s{}.values))
        ERROR_raise(kCutterFile, __LINE__, PARAM_ERROR_BAD_COUNT, "A tool shape holds at most 8 values.");
    cutterState().shapeValues = values;
}

void HOST_script_mill_tool_shape_length(double length) { cutterState().shapeLength = length; }
void HOST_script_no_mill_tool_shape(const CUTTER* tool)
{
    // A null tool means every tool. Either setting lasts until the host reset.
    if (tool)
        cutterState().noShape.insert(tool->GetObjectTag());
    else
        cutterState().noShapeForAll = true;
}

void HOST_fail_mill_tool_shape(int number) { cutterState().failShape = number; }
void HOST_fail_stepover_on_plane(int number) { cutterState().failStepover = number; }
void HOST_script_stepover_on_plane(double result) { cutterState().stepover = result; }

// Refers to the live list, which grows with later calls and is emptied by a reset; copy it to keep
// it.
const std::vector<HOST_MillToolShapeCall>& HOST_mill_tool_shape_calls() { return cutterState().shapeCalls; }
const std::vector<HOST_StepoverOnPlaneCall>& HOST_stepover_on_plane_calls() { return cutterState().stepoverCalls; }

PARAM* corvane::NewTrackpointOf(int classId, tag_t tool, const char* factory)
{
    // A tag that is not a CUTTER's gives null before anything is created or journalled.
    VORN::OM::Object* o = TAG_ask_pointer_of_tag(tool);
    if (!o || !VORN::OM::IsSubClass(o->GetClassId(), CUTTER::ClassId))
        return nullptr;
    const auto* cutter = static_cast<const CUTTER*>(o);
    // A tool named MILL gives a point named MILL.trackpoint.
    const std::string name = std::string(NameOf(cutter)) + ".trackpoint";
    PARAM* point = HOST_create_param(classId, name.c_str(), nullptr);
    point->SetAssignedPart(cutter->GetAssignedPart());
    // The journal entry carries the new point's tag as text, under the caller's factory name. The
    // tool's own list of tracking points is not changed here.
    if (HOST_journal_on())
        HOST_journal_record({factory, NameOf(cutter), 0, -1, std::to_string(point->GetObjectTag())});
    return point;
}
