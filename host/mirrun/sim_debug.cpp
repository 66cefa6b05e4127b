/*
 * Holds the debug settings in one process-wide object and journals each change made through its
 * setters. A setter stores the value first and then records the call with its arguments; reading
 * leaves no record. The host reset restores the object in place, so pointers from GetDebugData and
 * to its sub-objects stay valid.
 */
#include "mirrun/sim_debug.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

namespace {

// Made on first use, so static initialisers may call it in whatever order they run, and never
// deleted, so it lasts until the process ends.
Sim::SimDebug& simDebugObject()
{
    static Sim::SimDebug* s = new Sim::SimDebug;
    return *s;
}
HOST_RESET_HOOK([] { simDebugObject().Reset(); });

void simDebugRecord(const char* call, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, "", 0, -1, std::move(value)});
}

// A std::string cannot be built from a null pointer, hence the word null in its place.
std::string simDebugNamed(const char* name, bool value)
{
    return std::string(name ? name : "null") + ", " + (value ? "1" : "0");
}

} // namespace

namespace Sim {

bool EnvDebug::GetFlag(const char* name) const
{
    // Uses find, not the index operator, which would add an entry and make a flag that was only
    // asked for appear among those set.
    auto it = m_flags.find(name ? name : "");
    return it != m_flags.end() && it->second;
}

void EnvDebug::SetFlag(const char* name, bool value)
{
    // Switching off stores false and keeps the entry, so the flag remains listed in
    // HOST_sim_debug_flags.
    m_flags[name ? name : ""] = value;
    simDebugRecord("Sim::EnvDebug::SetFlag", simDebugNamed(name, value));
}

bool TraceOptions::GetTraceOn(const char* category) const
{
    auto it = m_traces.find(category ? category : "");
    return it != m_traces.end() && it->second;
}

void TraceOptions::SetTraceOn(const char* category, bool on)
{
    m_traces[category ? category : ""] = on;
    simDebugRecord("Sim::TraceOptions::SetTraceOn", simDebugNamed(category, on));
}

void DumperTable::Dump(int which)
{
    // Repeats are kept: Dump(2) twice gives two entries.
    m_runs.push_back(which);
    simDebugRecord("Sim::DumperTable::Dump", std::to_string(which));
}

void KimMonitor::SetActiveKimType(int type)
{
    m_activeType = type;
    simDebugRecord("Sim::KimMonitor::SetActiveKimType", std::to_string(type));
}

void KimMonitor::UpdateGraphics()
{
    ++m_graphicsUpdates;
    simDebugRecord("Sim::KimMonitor::UpdateGraphics", "");
}

void SimDebug::SetDumpSelection(int which)
{
    m_dumpSelection = which;
    simDebugRecord("Sim::SimDebug::SetDumpSelection", std::to_string(which));
}

void SimDebug::SetOutputType(int type, const char* fileName)
{
    m_outputType = type;
    // After (3, "out.txt"), a call with (4, null) gives type 4 and keeps out.txt.
    if (fileName)
        m_outputFileName = fileName;
    simDebugRecord("Sim::SimDebug::SetOutputType", std::to_string(type) + ", " + (fileName ? fileName : "null"));
}

// Journals nothing. A setting added directly to SimDebug needs its own line here; one inside a
// sub-object is covered by the assignments.
void SimDebug::Reset()
{
    m_env = EnvDebug{};
    m_trace = TraceOptions{};
    m_dumpers = DumperTable{};
    m_monitor = KimMonitor{};
    m_dumpSelection = 0;
    m_outputType = 0;
    m_outputFileName.clear();
}

} // namespace Sim

Sim::SimDebug* GetDebugData() { return &simDebugObject(); }

std::map<std::string, bool> HOST_sim_debug_flags() { return simDebugObject().Flags(); }
std::map<std::string, bool> HOST_sim_debug_traces() { return simDebugObject().Traces(); }
std::vector<int> HOST_sim_debug_dumps() { return simDebugObject().DumpsRun(); }
int HOST_sim_debug_graphics_updates() { return simDebugObject().GraphicsUpdates(); }
