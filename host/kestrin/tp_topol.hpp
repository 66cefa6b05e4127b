#pragma once
// The CAM core's tool-path topology: a path as a tree (or graph) of nodes (path root, regions, contours, patterns,
// containment roots, moves and move roots), each made with the builder that composes its children and outputs or
// displays its moves; iterators that walk it depth first and hand each node to a visitor by its kind.
#include "dostrel/host_export.hpp"

#include <vector>

struct CMEM_pool_s;

typedef int MOTION_type_t;

namespace Cam {

class IMotionPath;
class IRegDef;
class ITPNode;
class ITPTopol;
class TPNodeFactory;
class TPPathRoot;
class TPRegionRoot;
class TPContourRoot;
class TPPatternRoot;
class TPContainmentRoot;
class TPMove;
class TPMoveRoot;

// What a visitor does with each kind of node; the base does nothing and answers 0.
class HOST_API TPVisitor {
public:
    virtual ~TPVisitor() = default;
    virtual int Visit(TPPathRoot*) { return 0; }
    virtual int Visit(TPRegionRoot*) { return 0; }
    virtual int Visit(TPContourRoot*) { return 0; }
    virtual int Visit(TPPatternRoot*) { return 0; }
    virtual int Visit(TPContainmentRoot*) { return 0; }
    virtual int Visit(TPMove*) { return 0; }
    virtual int Visit(TPMoveRoot*) { return 0; }
    // An iteration runs Reset, then as many passes as the visitor asks, then Flush.
    virtual int GetNumberOfPasses() { return 1; }
    virtual void Reset() {}
    virtual void Flush() {}
};

// The builder a node is made with: composes the node's children, outputs its moves into a motion path, displays
// them, and names the node.
class HOST_API ITPBuilder {
public:
    virtual ~ITPBuilder() = default;
    virtual int Compose(const ITPTopol* topol, ITPNode* node) = 0;
    virtual int Output(ITPNode* node, IMotionPath* target) = 0;
    virtual void Display(ITPNode* node) = 0;
    // The node's name; "" for none.
    virtual const char* GetName() const = 0;
    virtual ITPBuilder* Clone() const = 0;
    virtual ITPBuilder& operator=(const ITPBuilder& other) = 0;

protected:
    ITPBuilder() = default;
    ITPBuilder(const ITPBuilder&) = default;
};

// The core's builder: composes nothing, outputs nothing (0), displays nothing, no name.
class HOST_API TPBuilder : public ITPBuilder {
public:
    TPBuilder() = default;
    TPBuilder(const TPBuilder&) = default;
    int Compose(const ITPTopol*, ITPNode*) override { return 0; }
    int Output(ITPNode*, IMotionPath*) override { return 0; }
    void Display(ITPNode*) override {}
    const char* GetName() const override { return ""; }
    ITPBuilder* Clone() const override { return new TPBuilder(*this); }
    TPBuilder& operator=(const ITPBuilder&) override { return *this; }
    TPBuilder& operator=(const TPBuilder&) { return *this; }
};

// One node. It owns its builder and its children (a graph's node shared by several parents is owned by the first).
class HOST_API ITPNode {
public:
    enum class Kind { PathRoot, RegionRoot, ContourRoot, PatternRoot, ContainmentRoot, Move, MoveRoot };

    // Takes the builder over (may be none).
    ITPNode(Kind kind, ITPBuilder* builder);
    virtual ~ITPNode();
    ITPNode(const ITPNode&) = delete;
    ITPNode& operator=(const ITPNode&) = delete;

    Kind GetKind() const { return m_kind; }
    ITPBuilder* GetBuilder() const { return m_builder; }
    // Double dispatch: the visitor's Visit for this node's kind.
    virtual int Accept(TPVisitor& visitor) = 0;

    // Children in order. AddChild attaches a node (the first parent owns it; a later one only links it, which
    // makes a graph); a node above this one, or itself, is refused. Depth is the first parent's depth + 1, 0 at the
    // top.
    const std::vector<ITPNode*>& GetChildren() const { return m_children; }
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    void AddChild(ITPNode* child);
    ITPNode* GetParent() const { return m_parent; }
    int GetDepth() const { return m_depth; }
    // The builder's name; the kind's own name ("Path root", "Move", ...) when the builder has none.
    const char* GetName() const;
    // Whether the topology below is a graph, and the node it names as its first; false and none until set.
    bool IsGraph() const { return m_graph; }
    void SetGraph(bool graph) { m_graph = graph; }
    ITPNode* GetFirstNode() const { return m_firstNode; }
    void SetFirstNode(ITPNode* node) { m_firstNode = node; }
    // Through the builder; what a node without one does: 0, nothing.
    int Compose(const ITPTopol* topol) { return m_builder ? m_builder->Compose(topol, this) : 0; }
    int Output(IMotionPath* target) { return m_builder ? m_builder->Output(this, target) : 0; }
    void Display();

private:
    Kind m_kind;
    ITPBuilder* m_builder;
    ITPNode* m_parent = nullptr;
    int m_depth = 0;
    std::vector<ITPNode*> m_children;
    std::vector<ITPNode*> m_owned;
    bool m_graph = false;
    ITPNode* m_firstNode = nullptr;
};

#define KESTRIN_TP_NODE_KIND(Class, KindName)                                                                        \
    class HOST_API Class : public ITPNode {                                                                          \
    public:                                                                                                          \
        explicit Class(ITPBuilder* builder) : ITPNode(Kind::KindName, builder) {}                                    \
        int Accept(TPVisitor& visitor) override { return visitor.Visit(this); }                                      \
    };
KESTRIN_TP_NODE_KIND(TPPathRoot, PathRoot)
KESTRIN_TP_NODE_KIND(TPRegionRoot, RegionRoot)
KESTRIN_TP_NODE_KIND(TPContourRoot, ContourRoot)
KESTRIN_TP_NODE_KIND(TPPatternRoot, PatternRoot)
KESTRIN_TP_NODE_KIND(TPContainmentRoot, ContainmentRoot)
KESTRIN_TP_NODE_KIND(TPMove, Move)
KESTRIN_TP_NODE_KIND(TPMoveRoot, MoveRoot)
#undef KESTRIN_TP_NODE_KIND

// Walks nodes depth first, parents before children, handing each to the visitor it holds.
class HOST_API ITPIterator {
public:
    virtual ~ITPIterator() = default;
    // Takes the visitor over (deletes it with itself or with the next one set).
    virtual void SetVisitor(TPVisitor* visitor) = 0;
    // Iterates from the node with the visitor it holds; 0, or the first answer of a visit that is not 0 (which
    // ends the pass).
    virtual int Iterate(ITPNode* from) = 0;
    // The same with a visitor the caller keeps.
    virtual int Iterate(ITPNode* from, TPVisitor* visitor) = 0;
    // Deletes the iterator and its visitor.
    virtual void Release() = 0;
};

class HOST_API TPIteratorFactory {
public:
    // A tree iterator visits every child link; a graph iterator visits a node reached twice only once.
    static ITPIterator* MakeDepthFirstTreeIterator();
    static ITPIterator* MakeDepthFirstGraphIterator();
};

class HOST_API ITPTopol {
public:
    virtual ~ITPTopol() = default;
    virtual ITPNode* GetRoot() const = 0;
    virtual TPNodeFactory* GetFactory() const = 0;
    virtual ITPIterator* GetIterator() const = 0;
    // Composes the tree: each node's builder, parents before children (a node composed once).
    virtual int Compose() = 0;
    // Iterates from the root with the caller's visitor.
    virtual int Traverse(TPVisitor* visitor) = 0;
};

// A topology owns its root (and with it every node), its iterator, and the life of its factory, whose memory
// belongs to the pool it was made in.
class HOST_API TPTopol : public ITPTopol {
public:
    TPTopol(TPNodeFactory* factory, ITPNode* root, ITPIterator* iterator);
    ~TPTopol() override;
    TPTopol(const TPTopol&) = delete;
    TPTopol& operator=(const TPTopol&) = delete;
    ITPNode* GetRoot() const override { return m_root; }
    TPNodeFactory* GetFactory() const override { return m_factory; }
    ITPIterator* GetIterator() const override { return m_iterator; }
    int Compose() override;
    int Traverse(TPVisitor* visitor) override;

private:
    TPNodeFactory* m_factory;
    ITPNode* m_root;
    ITPIterator* m_iterator;
};

} // namespace Cam

// Test surface: the host deletes the topology at the next reset (for topologies whose nodes objects still show).
HOST_API void HOST_keep_topology(Cam::ITPTopol* topol);
// Nodes alive and display calls of nodes, in order (by node), since the reset.
HOST_API int HOST_tp_nodes_alive();
HOST_API std::vector<const Cam::ITPNode*> HOST_tp_node_displays();
