#pragma once
#include "framework/CamBuilder_Export.hpp"
#include "kestrin/tp_topol.hpp"

struct TOOL_LEN_s;

namespace VORN::CamBuilder {

// Keeps the largest minimum tool length over the contours of a topology.
class MERROW_API KvaroTpMinToolLenVisitor : public Cam::TPVisitor {
public:
    KvaroTpMinToolLenVisitor(const Cam::ITPTopol* topol, TOOL_LEN_s* toolLen) : m_topol(topol), m_toolLen(toolLen) {}

    using Cam::TPVisitor::Visit;
    // The contour's moves into a buffered path, measured, the path released; 0.
    int Visit(Cam::TPContourRoot* contour) override;
    int Visit(Cam::TPPathRoot*) override { return 0; }
    int Visit(Cam::TPRegionRoot*) override { return 0; }
    int Visit(Cam::TPPatternRoot*) override { return 0; }
    int Visit(Cam::TPMove*) override { return 0; }
    int GetNumberOfPasses() override { return 1; }
    void Reset() override {}
    void Flush() override {}

    double GetMinToolLen() const { return m_minToolLen; }
    TOOL_LEN_s* GetToolLenObject() const { return m_toolLen; }
    void SetToolLenObject(TOOL_LEN_s* toolLen) { m_toolLen = toolLen; }
    const Cam::ITPTopol* GetTPTopol() const { return m_topol; }

private:
    const Cam::ITPTopol* m_topol;
    TOOL_LEN_s* m_toolLen;
    double m_minToolLen = 0;
};

} // namespace VORN::CamBuilder
