#pragma once
// The CAM processors' data of one operation, as a processor sees it: its part geometry, its tolerances and its
// tool. The stand-in answers what a test gave the operation (by tag); every operation starts with no part
// geometry, tolerances 0 and no tool.
#include "dostrel/host_export.hpp"
#include "dostrel/om.hpp"

#include <string>
#include <vector>

class CUTTER;
class OPR;

namespace Cam {

// The operation's tool as the processors keep it: the diameter, then the offset.
struct ToolRecord {
    double diameter = 0;
    double offset = 0;
};

class HOST_API OprGeom {
public:
    // The part geometry of the operation, one tag per geometry entry.
    const std::vector<tag_t>& GetPartList() const { return m_partList; }

protected:
    std::vector<tag_t> m_partList;
};

class HOST_API OprCommon {
public:
    double GetOprIntol() const { return m_intol; }
    double GetOprOutol() const { return m_outtol; }
    // Null when the operation has no tool.
    const ToolRecord* GetTool() const { return m_hasTool ? &m_tool : nullptr; }

protected:
    double m_intol = 0;
    double m_outtol = 0;
    bool m_hasTool = false;
    ToolRecord m_tool;
};

// Made for an operation (the tool and the flag are not used here); journal
// "ProcessorData(<operation>, <tool tag>, true)" and, when deleted, "~ProcessorData(<operation>)". A null
// operation has no geometry, tolerances or tool.
class HOST_API ProcessorData : public OprGeom, public OprCommon {
public:
    ProcessorData(OPR* operation, CUTTER* tool, bool full);
    ~ProcessorData();
    ProcessorData(const ProcessorData&) = delete;
    ProcessorData& operator=(const ProcessorData&) = delete;

private:
    std::string m_operation;
};

} // namespace Cam

// Test surface, each for one operation (by tag) until the host reset; a null operation raises
// PARAM_ERROR_BAD_ARGUMENT.
HOST_API void HOST_set_processor_part_list(OPR* operation, std::vector<tag_t> parts);
HOST_API void HOST_set_processor_tolerances(OPR* operation, double intol, double outtol);
HOST_API void HOST_set_processor_tool(OPR* operation, double diameter, double offset);
// Takes the operation's tool away again: processor data made from now on have none.
HOST_API void HOST_clear_processor_tool(OPR* operation);
// How many processor data objects live now.
HOST_API int HOST_live_processor_data();
