// The tool-path topology: nodes, depth-first iterators with double dispatch, and the topology that owns them.
#include "kestrin/tp_topol.hpp"
#include "dostrel/om.hpp"
#include "trevalt/tp_node_factory.hpp"

#include <memory>
#include <unordered_set>

namespace {

// Nodes count themselves in and out of nodesAlive. displays holds bare pointers that a node's
// deletion does not remove, so they identify nodes and are not for following; kept holds
// topologies owned until the next reset.
struct TpTopolState {
    int nodesAlive = 0;
    std::vector<const Cam::ITPNode*> displays;
    std::vector<Cam::ITPTopol*> kept;
};

// The state is never freed, so nodes destroyed while the program exits can still count themselves
// out.
TpTopolState& tpTopolState()
{
    static auto* state = new TpTopolState;
    return *state;
}

HOST_RESET_HOOK([] {
    std::vector<Cam::ITPTopol*> kept;
    kept.swap(tpTopolState().kept);
    for (Cam::ITPTopol* topol : kept)
        delete topol;
    tpTopolState().displays.clear();
});

const char* tpKindName(Cam::ITPNode::Kind kind)
{
    switch (kind) {
    case Cam::ITPNode::Kind::PathRoot: return "Path root";
    case Cam::ITPNode::Kind::RegionRoot: return "Region root";
    case Cam::ITPNode::Kind::ContourRoot: return "Contour root";
    case Cam::ITPNode::Kind::PatternRoot: return "Pattern root";
    case Cam::ITPNode::Kind::ContainmentRoot: return "Containment root";
    case Cam::ITPNode::Kind::Move: return "Move";
    case Cam::ITPNode::Kind::MoveRoot: return "Move root";
    }
    return "";
}

// Depth first, parents before children. A graph iterator remembers what it visited; the walk keeps its own stack,
// so that a deep topology costs no call depth.
class TpDepthFirstIterator : public Cam::ITPIterator {
public:
    explicit TpDepthFirstIterator(bool graph) : m_graph(graph) {}
    void SetVisitor(Cam::TPVisitor* visitor) override { m_visitor.reset(visitor); }
    int Iterate(Cam::ITPNode* from) override { return Iterate(from, m_visitor.get()); }
    // The pass count is asked once, after Reset. An answer other than 0 skips the remaining passes
    // but not Flush: if the first of 3 passes answers 5, the other two do not run, Flush does, and
    // 5 is returned.
    int Iterate(Cam::ITPNode* from, Cam::TPVisitor* visitor) override
    {
        if (!from || !visitor)
            return 0;
        visitor->Reset();
        int answer = 0;
        for (int pass = 0, passes = visitor->GetNumberOfPasses(); pass < passes && answer == 0; ++pass)
            answer = Walk(from, *visitor);
        visitor->Flush();
        return answer;
    }
    void Release() override { delete this; }

private:
    int Walk(Cam::ITPNode* from, Cam::TPVisitor& visitor)
    {
        // Made anew for each pass, so a second pass of a graph iterator visits the nodes again.
        std::unordered_set<const Cam::ITPNode*> seen;
        std::vector<Cam::ITPNode*> stack{from};
        while (!stack.empty()) {
            Cam::ITPNode* node = stack.back();
            stack.pop_back();
            if (m_graph && !seen.insert(node).second)
                continue;
            if (int answer = node->Accept(visitor))
                return answer;
            // Read after the visit, so children the visit attached are walked too. They are pushed
            // last to first because the stack hands back the newest: with children A and B, and C
            // below A, the order is A, C, B.
            const std::vector<Cam::ITPNode*>& children = node->GetChildren();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(*it);
        }
        return 0;
    }

    bool m_graph;
    std::unique_ptr<Cam::TPVisitor> m_visitor;
};

} // namespace

namespace Cam {

ITPNode::ITPNode(Kind kind, ITPBuilder* builder) : m_kind(kind), m_builder(builder) { ++tpTopolState().nodesAlive; }

ITPNode::~ITPNode()
{
    // The owned nodes below go one by one, each with nothing left to own, so that a deep chain costs no call depth.
    std::vector<ITPNode*> below(m_owned.rbegin(), m_owned.rend());
    while (!below.empty()) {
        ITPNode* node = below.back();
        below.pop_back();
        below.insert(below.end(), node->m_owned.rbegin(), node->m_owned.rend());
        // Without this the node's own destructor would delete the nodes just moved to the list a
        // second time.
        node->m_owned.clear();
        delete node;
    }
    delete m_builder;
    --tpTopolState().nodesAlive;
}

void ITPNode::AddChild(ITPNode* child)
{
    if (!child)
        return;
    // A node above this one (or itself) is refused: the tree would own itself.
    for (const ITPNode* above = this; above; above = above->m_parent)
        if (above == child)
            return;
    // The link is made even when the child already has a parent; only the first parent goes on to
    // own it, so a shared node is deleted once.
    m_children.push_back(child);
    if (child->m_parent)
        return;
    child->m_parent = this;
    m_owned.push_back(child);
    // The depths of what hangs below the child follow it.
    std::vector<ITPNode*> below{child};
    // Only owned links are followed, so a node is met after its parent and can take its depth from
    // it. A child with one node below it, attached to a node of depth 2, gets 3 and the node below
    // gets 4.
    while (!below.empty()) {
        ITPNode* node = below.back();
        below.pop_back();
        node->m_depth = node->m_parent->m_depth + 1;
        below.insert(below.end(), node->m_owned.begin(), node->m_owned.end());
    }
}

const char* ITPNode::GetName() const
{
    const char* name = m_builder ? m_builder->GetName() : nullptr;
    return name && *name ? name : tpKindName(m_kind);
}

void ITPNode::Display()
{
    tpTopolState().displays.push_back(this);
    if (m_builder)
        m_builder->Display(this);
}

ITPIterator* TPIteratorFactory::MakeDepthFirstTreeIterator() { return new TpDepthFirstIterator(false); }

ITPIterator* TPIteratorFactory::MakeDepthFirstGraphIterator() { return new TpDepthFirstIterator(true); }

TPTopol::TPTopol(TPNodeFactory* factory, ITPNode* root, ITPIterator* iterator)
    : m_factory(factory), m_root(root), m_iterator(iterator)
{
}

TPTopol::~TPTopol()
{
    delete m_root;
    if (m_iterator)
        m_iterator->Release();
    // Only the destructor runs: a delete would also try to free memory that the pool owns.
    if (m_factory)
        m_factory->~TPNodeFactory();
}

int TPTopol::Compose()
{
    // Children a builder attaches are composed in their turn.
    std::unordered_set<const ITPNode*> composed;
    std::vector<ITPNode*> stack;
    if (m_root)
        stack.push_back(m_root);
    while (!stack.empty()) {
        ITPNode* node = stack.back();
        stack.pop_back();
        if (!composed.insert(node).second)
            continue;
        if (int answer = node->Compose(this))
            return answer;
        const std::vector<ITPNode*>& children = node->GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
    return 0;
}

int TPTopol::Traverse(TPVisitor* visitor)
{
    if (!m_root || !visitor)
        return 0;
    if (m_iterator)
        return m_iterator->Iterate(m_root, visitor);
    // Without an iterator of its own the topology is walked as a tree, so a node shared by two
    // parents is visited twice. The visitor is only lent to the walk.
    TpDepthFirstIterator walk(false);
    return walk.Iterate(m_root, visitor);
}

} // namespace Cam

void HOST_keep_topology(Cam::ITPTopol* topol)
{
    // Ownership passes here: a topology must be handed over only once, as the reset deletes each
    // entry.
    if (topol)
        tpTopolState().kept.push_back(topol);
}

int HOST_tp_nodes_alive() { return tpTopolState().nodesAlive; }

std::vector<const Cam::ITPNode*> HOST_tp_node_displays() { return tpTopolState().displays; }
