#pragma once
// The simulation library's debug settings: one process-wide object (GetDebugData) with environment-style flags,
// trace categories, dumps, the dump output and the kinematic-model monitor.
//
// Every change is journalled in order, e.g. "Sim::EnvDebug::SetFlag(cse, 1)", "Sim::DumperTable::Dump(0)",
// "Sim::SimDebug::SetOutputType(3, out.txt)" (a null name as "null"), "Sim::KimMonitor::UpdateGraphics()".
// The host reset puts every setting back to its start: flags and traces off, dump selection 0, output type 0
// with the name "", active kinematic-model type 0, no dumps counted.
#include "dostrel/host_export.hpp"

#include <map>
#include <string>
#include <vector>

namespace Sim {

// Flags by name; a flag never set is off.
class HOST_API EnvDebug {
public:
    bool GetFlag(const char* name) const;
    void SetFlag(const char* name, bool value);

private:
    friend class SimDebug;
    std::map<std::string, bool> m_flags;
};

// Trace categories by name; one never set is off.
class HOST_API TraceOptions {
public:
    bool GetTraceOn(const char* category) const;
    void SetTraceOn(const char* category, bool on);

private:
    friend class SimDebug;
    std::map<std::string, bool> m_traces;
};

// Runs the dumps of the library; the host counts each run.
class HOST_API DumperTable {
public:
    void Dump(int which);

private:
    friend class SimDebug;
    std::vector<int> m_runs;
};

class HOST_API KimMonitor {
public:
    int GetActiveKimType() const { return m_activeType; }
    void SetActiveKimType(int type);
    // Redraws the monitor's graphics.
    void UpdateGraphics();

private:
    friend class SimDebug;
    int m_activeType = 0;
    int m_graphicsUpdates = 0;
};

class HOST_API SimDebug {
public:
    EnvDebug* GetEnvDebug() { return &m_env; }
    TraceOptions* GetTraceOptions() { return &m_trace; }
    DumperTable* GetDumpers() { return &m_dumpers; }
    KimMonitor* GetKimMonitor() { return &m_monitor; }
    // The dump chosen last; recording it runs nothing.
    int GetDumpSelection() const { return m_dumpSelection; }
    void SetDumpSelection(int which);
    int GetOutputType() const { return m_outputType; }
    // A null name leaves the stored file name as it is.
    void SetOutputType(int type, const char* fileName);
    const char* GetOutputFileName() const { return m_outputFileName.c_str(); }

    // Test surface.
    const std::map<std::string, bool>& Flags() const { return m_env.m_flags; }
    const std::map<std::string, bool>& Traces() const { return m_trace.m_traces; }
    const std::vector<int>& DumpsRun() const { return m_dumpers.m_runs; }
    int GraphicsUpdates() const { return m_monitor.m_graphicsUpdates; }
    void Reset();

private:
    EnvDebug m_env;
    TraceOptions m_trace;
    DumperTable m_dumpers;
    KimMonitor m_monitor;
    int m_dumpSelection = 0;
    int m_outputType = 0;
    std::string m_outputFileName;
};

} // namespace Sim

// The process-wide debug object; never null.
HOST_API Sim::SimDebug* GetDebugData();

// Test surface: the flags and trace categories ever set (with their values), the dumps run in order, and the
// graphics updates of the monitor, since the reset. Settings themselves are set through GetDebugData().
HOST_API std::map<std::string, bool> HOST_sim_debug_flags();
HOST_API std::map<std::string, bool> HOST_sim_debug_traces();
HOST_API std::vector<int> HOST_sim_debug_dumps();
HOST_API int HOST_sim_debug_graphics_updates();
