#pragma once
// The CAM utilities' settings of an export of the setup to a virtual machine: what is exported, how tools are
// named, the triangulation tolerance, the destination and the NC programs. A plain store of its values; the
// export itself is its caller's.
#include "dostrel/ustring.hpp"

#include <string>
#include <vector>

namespace Cam {

// How exported tools are named; the utilities' own numbering, kept as given.
enum ToolNaming : int { ToolNamingToolName = 0, ToolNamingPocketNumber = 1 };
// How zero points are output; the utilities' own numbering, kept as given.
enum ZeroPointOutput : int { ZeroPointOutputNone = 0, ZeroPointOutputName = 1 };

class VmExportData {
public:
    bool GetExportTools() const { return m_exportTools; }
    void SetExportTools(bool on) { m_exportTools = on; }
    bool GetExportBlank() const { return m_exportBlank; }
    void SetExportBlank(bool on) { m_exportBlank = on; }
    bool GetExportPart() const { return m_exportPart; }
    void SetExportPart(bool on) { m_exportPart = on; }
    bool GetExportFixture() const { return m_exportFixture; }
    void SetExportFixture(bool on) { m_exportFixture = on; }
    bool GetExportNcPrograms() const { return m_exportNcPrograms; }
    void SetExportNcPrograms(bool on) { m_exportNcPrograms = on; }
    ToolNaming GetToolNaming() const { return m_toolNaming; }
    void SetToolNaming(ToolNaming naming) { m_toolNaming = naming; }
    double GetTriangleTolerance() const { return m_triangleTolerance; }
    void SetTriangleTolerance(double tolerance) { m_triangleTolerance = tolerance; }
    VORN::UString GetDestination() const { return VORN::UString(m_destination); }
    void SetDestination(const VORN::UString& destination) { m_destination = destination.GetText(); }
    int GetNumNcPrograms() const { return static_cast<int>(m_ncPrograms.size()); }
    // Programs added by the new count are empty; a negative count empties the list.
    void SetNumNcPrograms(int count) { m_ncPrograms.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }
    // "" outside the list.
    VORN::UString GetNcProgram(int i) const
    {
        return i >= 0 && i < GetNumNcPrograms() ? VORN::UString(m_ncPrograms[static_cast<std::size_t>(i)])
                                                : VORN::UString();
    }
    // Outside the list nothing happens.
    void SetNcProgram(int i, const VORN::UString& program)
    {
        if (i >= 0 && i < GetNumNcPrograms())
            m_ncPrograms[static_cast<std::size_t>(i)] = program.GetText();
    }

private:
    bool m_exportTools = false;
    bool m_exportBlank = false;
    bool m_exportPart = false;
    bool m_exportFixture = false;
    bool m_exportNcPrograms = false;
    ToolNaming m_toolNaming = ToolNamingToolName;
    double m_triangleTolerance = 0.0;
    std::string m_destination;
    std::vector<std::string> m_ncPrograms;
};

} // namespace Cam
