/*
 * Keeps an integer tool flag per operation and one process-wide tracing switch, in a state object
 * that the host reset replaces with a fresh one. Mill and lathe calls share one read and one write
 * helper, passing their own names for errors, traces and journal entries. A write first saves the
 * previous entry if undo is active, then stores the flag and journals it.
 */
#include "corvane/milling.hpp"
#include "corvane/lathe_control.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

#include <map>
#include <string>

namespace {

const char* const kMillingFile = "milling";

struct MillingState {
    std::map<tag_t, int> toolFlags; // kept beside the operations by tag
    bool blankOverhangTracing = false;
};

MillingState& millingState()
{
    static MillingState* s = new MillingState; // outlives the objects destroyed at exit
    return *s;
}

HOST_RESET_HOOK([] { millingState() = MillingState{}; });

// Puts one map entry back as it was before a write. m_had tells a stored 0 from no entry, which is
// restored by erasing.
class ToolFlagUndo : public VORN::OM::UndoEntry {
public:
    ToolFlagUndo(tag_t tag, bool had, int before) : m_tag(tag), m_had(had), m_before(before) {}
    void Restore() override
    {
        if (m_had)
            millingState().toolFlags[m_tag] = m_before;
        else
            millingState().toolFlags.erase(m_tag);
    }

private:
    tag_t m_tag;
    bool m_had;
    int m_before;
};

// Mill and lathe machine-control operations keep their flags in one store by tag.
int AskToolFlag(OPR* operation, const char* call)
{
    // The lines below use the operation unchecked, so this relies on ERROR_raise not returning.
    if (!operation)
        ERROR_raise(kMillingFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no operation.", call);
    if (HOST_read_trace_on())
        HOST_trace_read(call, corvane::NameOf(operation), 0);
    auto it = millingState().toolFlags.find(operation->GetObjectTag());
    // Looked up with find, so reading an operation without a flag gives 0 and adds no entry.
    return it == millingState().toolFlags.end() ? 0 : it->second;
}

void SetToolFlag(OPR* operation, int flag, const char* call)
{
    if (!operation)
        ERROR_raise(kMillingFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no operation.", call);
    tag_t tag = operation->GetObjectTag();
    auto& flags = millingState().toolFlags;
    // Must run before the assignment, which would create the entry and overwrite the old value.
    // Changing 3 to 5 records (true, 3); a first write records (false, 0).
    if (VORN::OM::UndoActive()) {
        auto it = flags.find(tag);
        VORN::OM::UndoRecord(new ToolFlagUndo(tag, it != flags.end(), it != flags.end() ? it->second : 0));
    }
    flags[tag] = flag;
    if (HOST_journal_on()) {
        HOST_JournalEntry e;
        e.call = call;
        e.object = corvane::NameOf(operation);
        e.value = std::to_string(flag);
        HOST_journal_record(std::move(e));
    }
}

} // namespace

int MMCOP_ask_tool_flag(MMCOP* operation) { return AskToolFlag(operation, "MMCOP_ask_tool_flag"); }
void MMCOP_set_tool_flag(MMCOP* operation, int flag) { SetToolFlag(operation, flag, "MMCOP_set_tool_flag"); }
int LMCOP_ask_tool_flag(LMCOP* operation) { return AskToolFlag(operation, "LMCOP_ask_tool_flag"); }
void LMCOP_set_tool_flag(LMCOP* operation, int flag) { SetToolFlag(operation, flag, "LMCOP_set_tool_flag"); }

bool CAM_apply_blank_overhang_to_tracing() { return millingState().blankOverhangTracing; }

void HOST_set_apply_blank_overhang_to_tracing(bool on) { millingState().blankOverhangTracing = on; }
