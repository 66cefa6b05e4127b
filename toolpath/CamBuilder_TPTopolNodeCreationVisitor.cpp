/*
 * Turns a topology walk into linked navigator nodes. Each visit reads the node's depth and hangs a
 * new node under the container held for the depth above; a container may then take the slot of its
 * own depth for the nodes that follow. The walk therefore has to reach a parent before its
 * children.
 */
#include "toolpath/CamBuilder_TPTopolNodeCreationVisitor.hpp"
#include "corvane/subop.hpp"
#include "toolpath/CamBuilder_TPTopolNode.hpp"

namespace VORN::CamBuilder {

namespace {

// The slots the walk starts with; deeper topologies grow them.
constexpr int kCreationVisitorSlots = 200;

} // namespace

TPTopolNodeCreationVisitor::TPTopolNodeCreationVisitor(Cam::ISubop* parent, int firstDepth)
    : m_containers(kCreationVisitorSlots, nullptr), m_counters(kCreationVisitorSlots, 0), m_firstDepth(firstDepth),
      m_depthLimit(firstDepth)
{
    Grow(firstDepth);
    for (int k = 0; k < firstDepth; ++k)
        m_containers[static_cast<std::size_t>(k)] = parent;
}

void TPTopolNodeCreationVisitor::Grow(int depth)
{
    if (depth >= 0 && static_cast<std::size_t>(depth) >= m_containers.size()) {
        m_containers.resize(static_cast<std::size_t>(depth) + 1, nullptr);
        m_counters.resize(static_cast<std::size_t>(depth) + 1, 0);
    }
}

Cam::ISubop* TPTopolNodeCreationVisitor::Append(Cam::ITPNode* node, int depth)
{
    // Needs a depth of at least 1, which both callers check. The counter moves on even when no
    // node is made.
    const auto above = static_cast<std::size_t>(depth - 1);
    int number = ++m_counters[above];
    Cam::ISubop* container = m_containers[above];
    auto* parent = container ? dynamic_cast<Cam::ISubopContainer*>(container) : nullptr;
    // No container at that depth (a topology deeper than its walk has opened): no node that nothing would hold.
    if (!parent)
        return nullptr;
    TPTopolNode* created = TPTopolNodeFactory::Create(node, number);
    if (Cam::ISubop* last = parent->GetFirstSubop() ? parent->GetLastSubop() : nullptr) {
        last->SetNextSubop(created);
        created->SetPreviousSubop(last);
    } else {
        parent->SetFirstSubop(created);
        created->SetPreviousSubop(nullptr);
    }
    parent->SetSubopCount(parent->GetSubopCount() + 1);
    parent->SetLastSubop(created);
    return created;
}

int TPTopolNodeCreationVisitor::VisitContainer(Cam::ITPNode* node)
{
    int depth = node ? node->GetDepth() : 0;
    if (depth <= 0)
        return 0;
    // The limit is the depth at which the next container opens. Starting at 1, containers at
    // depths 1 and 2 raise it to 3; another one at depth 1 pulls it back to 1, replaces slot 1,
    // restarts its numbering and leaves the limit at 2.
    if (depth < m_depthLimit)
        m_depthLimit = depth;
    Grow(depth);
    Cam::ISubop* created = Append(node, depth);
    if (depth == m_depthLimit) {
        m_containers[static_cast<std::size_t>(depth)] = created;
        m_counters[static_cast<std::size_t>(depth)] = 0;
        ++m_depthLimit;
    }
    return 0;
}

int TPTopolNodeCreationVisitor::VisitMove(Cam::ITPNode* node)
{
    int depth = node ? node->GetDepth() : 0;
    if (depth <= 0)
        return 0;
    Grow(depth);
    // A move opens no depth but shares the counter with its sibling containers: after containers 1
    // and 2 it gets 3.
    Append(node, depth);
    return 0;
}

} // namespace VORN::CamBuilder
