// What a tool keeps beside its items (library link, export of the tool part, cutting geometries), whether it is
// a turning tool, and the core's step between the tracking points of a turning tool's nose.
#include "corvane/cutter.hpp"
#include "corvane/ncmct.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace corvane {
// The tool's own state as it was, put back by an undo.
class CutterUndo : public VORN::OM::UndoEntry {
public:
    // Keeps the tag instead of a pointer, so the entry does not depend on the tool object staying
    // alive.
    CutterUndo(tag_t tool, CUTTER::Own before) : m_tool(tool), m_before(std::move(before)) {}
    void Restore() override
    {
        // When the tag no longer leads to a CUTTER, the undo does nothing. The saved state is
        // moved out, so an entry can restore it just once.
        if (auto* tool = dynamic_cast<CUTTER*>(TAG_ask_pointer_of_tag(m_tool)))
            tool->m_own = std::move(m_before);
    }

private:
    tag_t m_tool;
    CUTTER::Own m_before;
};
} // namespace corvane

namespace {
const char* const kCutterPartFile = "cutter";

struct CutterPartState {
    std::set<tag_t> turningTools;
    // Keyed by (from, to) in that order; a step and its reverse are separate entries.
    std::map<std::pair<int, int>, std::pair<double, double>> deltas;
    std::vector<HOST_TpDeltaCall> deltaCalls;
};

CutterPartState& cutterPartState()
{
    static CutterPartState* s = new CutterPartState; // outlives the objects destroyed at exit
    return *s;
}
HOST_RESET_HOOK([] { cutterPartState() = CutterPartState{}; });

// Returns the tool so that the check can sit inside the expression that uses it; call is the
// function name shown in the message.
CUTTER* cutterPartCheckedTool(CUTTER* tool, const char* call)
{
    if (!tool)
        ERROR_raise(kCutterPartFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no tool.", call);
    return tool;
}

void cutterPartRecord(const char* call, const CUTTER* tool, std::string value)
{
    // With the journal off, no entry is built and the object's name is not looked up.
    if (!HOST_journal_on())
        return;
    HOST_JournalEntry e;
    e.call = call;
    e.object = corvane::NameOf(tool);
    e.value = std::move(value);
    HOST_journal_record(std::move(e));
}
} // namespace

// The setters in this file change the tool's own state through here. The undo entry copies m_own,
// so it has to be made before the assignment; the other way round it would save the new state.
void CUTTER::write_own(Own own)
{
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new corvane::CutterUndo(GetObjectTag(), m_own));
    m_own = std::move(own);
}

void CUTTER::SetExportToolPartToggleState(bool exported)
{
    // Starts from a copy of the whole state, since write_own replaces all of it and the other
    // fields must survive.
    Own own = m_own;
    own.exportToolPart = exported;
    write_own(std::move(own));
    cutterPartRecord("CUTTER::SetExportToolPartToggleState", this, exported ? "true" : "false");
}

bool CUTTER::AskExportToolPartToggleState() const
{
    trace_read("AskExportToolPartToggleState");
    return m_own.exportToolPart;
}

int CUTTER::ask_cutting_geometries(tag_t** tags) const
{
    trace_read("ask_cutting_geometries");
    // The caller gets a copy in SM_alloc memory, so later changes to the tool do not reach it.
    const std::vector<tag_t>& held = m_own.cuttingGeometries;
    *tags = nullptr;
    // With nothing held, the caller gets a null pointer and 0, and no memory is allocated.
    if (held.empty())
        return 0;
    *tags = static_cast<tag_t*>(SM_alloc(held.size() * sizeof(tag_t)));
    std::copy(held.begin(), held.end(), *tags);
    return static_cast<int>(held.size());
}

void CUTTER::set_cutting_geometries(int count, const tag_t* tags)
{
    // A null tags is accepted with count 0, which clears the list.
    if (count < 0 || (count > 0 && !tags))
        ERROR_raise(kCutterPartFile, __LINE__, PARAM_ERROR_BAD_COUNT, "set_cutting_geometries received %d geometries.", count);
    Own own = m_own;
    own.cuttingGeometries.assign(tags, tags + count);
    // Tags 7 and 9 are journalled as "[7, 9]", an empty list as "[]".
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += (i ? ", " : "") + std::to_string(tags[i]);
    write_own(std::move(own));
    cutterPartRecord("set_cutting_geometries", this, list + "]");
}

// Undoable but not journalled here: CUTTER_remove_libref adds its own entry, while
// HOST_set_library_tool leaves none.
void CUTTER::set_library_tool(bool library)
{
    Own own = m_own;
    own.libraryTool = library;
    write_own(std::move(own));
}

bool CUTTER_is_library_tool(CUTTER* tool) { return cutterPartCheckedTool(tool, "CUTTER_is_library_tool")->is_library_tool(); }

void CUTTER_remove_libref(CUTTER* tool)
{
    cutterPartCheckedTool(tool, "CUTTER_remove_libref")->set_library_tool(false);
    cutterPartRecord("CUTTER_remove_libref", tool, "");
}

bool CUTTER_is_turning_tool(CUTTER* tool)
{
    return cutterPartState().turningTools.count(cutterPartCheckedTool(tool, "CUTTER_is_turning_tool")->GetObjectTag()) != 0;
}

int CUTTER__turn_compute_tp_delta_at_circles(const double centre1[2], const double centre2[2], double radius1,
                                             double radius2, int from, int to, double delta[2])
{
    CutterPartState& s = cutterPartState();
    // Recorded before the lookup, so calls for unscripted pairs are kept too.
    s.deltaCalls.push_back({{centre1[0], centre1[1]}, {centre2[0], centre2[1]}, radius1, radius2, from, to});
    // The circles do not affect the answer. After HOST_script_tp_delta(1, 3, 0.5, -0.2), going
    // from 1 to 3 gives (0.5, -0.2), and from 3 to 1 gives (0, 0) unless that pair is scripted as
    // well.
    auto it = s.deltas.find({from, to});
    delta[0] = it == s.deltas.end() ? 0.0 : it->second.first;
    delta[1] = it == s.deltas.end() ? 0.0 : it->second.second;
    return 0;
}

void HOST_set_library_tool(CUTTER* tool, bool library)
{
    // A null tool is ignored here, whereas the CUTTER_ functions raise an error for it.
    if (tool)
        tool->set_library_tool(library);
}

void HOST_set_turning_tool(const CUTTER* tool, bool turning)
{
    if (!tool)
        return;
    // Setting the same answer twice is harmless: the set holds a tag once, and erasing an absent
    // tag does nothing.
    if (turning)
        cutterPartState().turningTools.insert(tool->GetObjectTag());
    else
        cutterPartState().turningTools.erase(tool->GetObjectTag());
}

void HOST_script_tp_delta(int from, int to, double dx, double dy) { cutterPartState().deltas[{from, to}] = {dx, dy}; }
const std::vector<HOST_TpDeltaCall>& HOST_tp_delta_calls() { return cutterPartState().deltaCalls; }

void NCMCT_ManageToolJunctions(CUTTER* tool, bool manage)
{
    // The tool is checked while the arguments are evaluated, so a null one raises even with the
    // journal off. Beyond the journal entry, nothing is stored.
    cutterPartRecord("NCMCT_ManageToolJunctions", cutterPartCheckedTool(tool, "NCMCT_ManageToolJunctions"), manage ? "true" : "false");
}
