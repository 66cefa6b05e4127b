/*
 * Answers questions about managed parts from one in-memory state, which the HOST_set functions
 * fill and the host reset empties. Both part setters look a name up through managed() before
 * adding an entry, so a managed name occurs once, and the lookups scan the entries in the order
 * they were added. With the journal on, the predecessor and tag lookups record their call before
 * they answer.
 */
#include "data_manager.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"

#include <cstring>
#include <utility>

namespace {
struct Managed {
    std::string name;
    tag_t part;
    std::string fileName;
    std::string process;
};
struct DataManagerState {
    bool active = false;
    std::vector<std::string> predecessors;
    std::vector<Managed> parts;
};
DataManagerState& dataManagerState()
{
    static DataManagerState* s = new DataManagerState;
    return *s;
}
HOST_RESET_HOOK([] { dataManagerState() = DataManagerState{}; });

void dataManagerRecord(const char* call, const std::string& value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, "", 0, -1, value});
}
} // namespace

bool RTENV_ask_pyxmanager_active() { return dataManagerState().active; }

void PYXMGR_cam_getPredecessors(tag_t workPart, bool* found, std::vector<VORN::UString>& parts)
{
    dataManagerRecord("PYXMGR_cam_getPredecessors", std::to_string(workPart));
    // Names are appended: what the caller already has in parts stays. The work part is only
    // journalled and does not select the list.
    for (const std::string& name : dataManagerState().predecessors)
        parts.emplace_back(name);
    if (found)
        *found = !dataManagerState().predecessors.empty();
}

tag_t PYXMGR_cam_getValidPartTag(const VORN::UString& name, char* process)
{
    dataManagerRecord("PYXMGR_cam_getValidPartTag", name.GetText());
    for (const Managed& m : dataManagerState().parts)
        if (m.name == name.GetText()) {
            // Written on a match only, so for an unknown name the caller's buffer keeps its old
            // content. An entry without a part still gives its process name along with NULL_TAG.
            if (process) {
                std::strncpy(process, m.process.c_str(), PYXMGR_PROCESS_BUFSIZE - 1);
                // strncpy adds no NUL when the name fills its 132 bytes, so the last byte is set
                // here.
                process[PYXMGR_PROCESS_BUFSIZE - 1] = '\0';
            }
            return m.part;
        }
    return NULL_TAG;
}

void PYXMGR_cam_convert_name_to_cli(const char* fileName, char** name)
{
    *name = nullptr;
    for (const Managed& m : dataManagerState().parts)
        if (!m.fileName.empty() && fileName && m.fileName == fileName) {
            *name = SM_string_copy(m.name.c_str());
            return;
        }
}

void HOST_set_pyxmanager_active(bool on) { dataManagerState().active = on; }
void HOST_set_pyx_predecessors(const std::vector<std::string>& names) { dataManagerState().predecessors = names; }
namespace {
Managed* managed(const std::string& name)
{
    for (Managed& m : dataManagerState().parts)
        if (m.name == name)
            return &m;
    return nullptr;
}
} // namespace

void HOST_set_pyx_part(const char* name, tag_t part, const char* fileName, const char* process)
{
    // Null texts become empty ones. The entry is replaced whole, so a null process here also drops
    // a process name set before.
    Managed given{name ? name : "", part, fileName ? fileName : "", process ? process : ""};
    if (Managed* m = managed(given.name))
        *m = std::move(given); // the part's latest word, not its first
    else
        dataManagerState().parts.push_back(std::move(given));
}

void HOST_set_pyx_process(const char* name, const char* process)
{
    const std::string key = name ? name : "";
    if (Managed* m = managed(key))
        m->process = process ? process : "";
    else
        dataManagerState().parts.push_back({key, NULL_TAG, "", process ? process : ""});
}
