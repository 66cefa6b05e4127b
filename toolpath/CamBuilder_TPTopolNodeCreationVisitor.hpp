#pragma once
#include "framework/CamBuilder_Export.hpp"
#include "kestrin/tp_topol.hpp"

#include <vector>

namespace Cam {
class ISubop;
class ISubopContainer;
} // namespace Cam

namespace VORN::CamBuilder {

// Builds the navigator's nodes of a topology in one depth-first walk: for each depth k, the container that takes
// the new nodes of depth k + 1 and the counter that numbers them. The tables grow with the topology's depth.
class MERROW_API TPTopolNodeCreationVisitor : public Cam::TPVisitor {
public:
    // Depths 0 to firstDepth - 1 append under parent (a sub-operation that is a container).
    TPTopolNodeCreationVisitor(Cam::ISubop* parent, int firstDepth);

    using Cam::TPVisitor::Visit;
    int Visit(Cam::TPContainmentRoot* node) override { return VisitContainer(node); }
    int Visit(Cam::TPContourRoot* node) override { return VisitContainer(node); }
    int Visit(Cam::TPPatternRoot* node) override { return VisitContainer(node); }
    int Visit(Cam::TPRegionRoot* node) override { return VisitContainer(node); }
    int Visit(Cam::TPMove* node) override { return VisitMove(node); }
    int Visit(Cam::TPMoveRoot* node) override { return VisitMove(node); }

    int GetFirstDepth() const { return m_firstDepth; }
    int GetDepthLimit() const { return m_depthLimit; }

private:
    int VisitContainer(Cam::ITPNode* node);
    int VisitMove(Cam::ITPNode* node);
    // A new navigator node for the topology node, numbered by the counter of depth - 1 and appended under that
    // depth's container; none when that depth has no container.
    Cam::ISubop* Append(Cam::ITPNode* node, int depth);
    void Grow(int depth);

    std::vector<Cam::ISubop*> m_containers;
    std::vector<int> m_counters;
    int m_firstDepth;
    int m_depthLimit;
};

} // namespace VORN::CamBuilder
