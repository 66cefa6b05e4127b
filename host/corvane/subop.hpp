#pragma once
// The CAM core's sub-operation protocol: one node of an operation's sub-operation tree (ISubop) and a
// container of nodes (ISubopContainer), with the core's default bodies; and the sub-operation types an
// operation offers.
#include "corvane/feed.hpp"
#include "corvane/param.hpp"
#include "dostrel/host_export.hpp"
#include "dostrel/om.hpp"
#include "wendal/math.hpp"

#include <vector>

class OPR;

namespace Cam {

class HOST_API ISubop {
public:
    virtual ~ISubop() = default;
    // The node's own feed, value and unit; false (and the record untouched) for a node without one.
    virtual bool GetFeed(FEED_content_s* feed) const;
    // The links of the node in its tree; null until set. Not undoable: a tree sets them again when it lists its
    // nodes. A node of the object manager is held by tag, so one deleted reads as null.
    virtual ISubop* GetNextSubop() const { return Linked(m_nextSubop, m_nextSubopTag); }
    virtual ISubop* GetPreviousSubop() const { return Linked(m_previousSubop, m_previousSubopTag); }
    virtual void SetNextSubop(ISubop* next) { Link(next, m_nextSubop, m_nextSubopTag); }
    virtual void SetPreviousSubop(ISubop* previous) { Link(previous, m_previousSubop, m_previousSubopTag); }

    // The navigator's questions; the core's answers for a plain node.
    virtual bool IsContainer() const { return false; }
    virtual bool CanAnimate() const { return false; }
    virtual bool CanBeDeleted() const { return true; }
    // Deletes the node; a plain node has nothing to delete.
    virtual void DeleteSubop() {}
    // Name and icon into the caller's buffers; "" for a plain node.
    virtual void GetSubopName(char* name) const;
    virtual void GetSmallIconName(char* name) const;
    // The navigator's tree item; null until set. Not undoable.
    virtual void* GetTlItem() const { return m_tlItem; }
    virtual void SetTlItem(void* item) { m_tlItem = item; }
    // The sub-operation that stands for this one in the automation layer (a move over a path event) and the one
    // it was made from (the path event a move made). Held by tag, so a node deleted reads as null; not undoable.
    virtual ISubop* GetApiSubop() const;
    virtual void SetApiSubop(ISubop* subop);
    virtual ISubop* GetSourceSubop() const;
    virtual void SetSourceSubop(ISubop* subop);
    // Recomputes the node from what it was made from; a node that is replaced by that answers its replacement.
    virtual ISubop* UpdateSubop() { return nullptr; }
    // Disposes of the node when its holder lets it go; a plain node has nothing to release.
    virtual void Release() {}

    // The node as an object of the object manager, and back; null for none.
    static VORN::OM::Object* ObjectOf(const ISubop* subop);
    static ISubop* OfTag(tag_t tag);

private:
    static ISubop* Linked(ISubop* node, tag_t tag) { return tag != NULL_TAG ? OfTag(tag) : node; }
    static void Link(ISubop* node, ISubop*& pointer, tag_t& tag);
    ISubop* m_nextSubop = nullptr; // a node that is no object of the manager
    ISubop* m_previousSubop = nullptr;
    tag_t m_nextSubopTag = NULL_TAG;
    tag_t m_previousSubopTag = NULL_TAG;
    void* m_tlItem = nullptr;
    tag_t m_apiSubop = NULL_TAG;
    tag_t m_sourceSubop = NULL_TAG;
};

// The core's defaults hold nothing: no nodes, every edit refused or ignored (GetSubops lists what the count and
// first node of a subclass give).
class HOST_API ISubopContainer {
public:
    virtual ~ISubopContainer() = default;
    // *subops := a host-heap array of the nodes (null when none), which the caller frees with SM_free; returns
    // their number. The core's body: GetSubopCount nodes from GetFirstSubop along the next links.
    virtual int GetSubops(ISubop*** subops);
    virtual void SetSubops(int count, ISubop** subops);
    virtual int GetSubopCount() { return 0; }
    virtual void SetSubopCount(int count);
    virtual ISubop* GetFirstSubop() { return nullptr; }
    virtual void SetFirstSubop(ISubop* subop);
    virtual ISubop* GetLastSubop() { return nullptr; }
    virtual void SetLastSubop(ISubop* subop);
    // 0: nothing appended or inserted.
    virtual int AppendSubop(ISubop* subop);
    virtual int InsertSubop(ISubop* subop, ISubop* reference);
    virtual bool RemoveSubop(ISubop* subop);
    // false: nothing deleted.
    virtual bool DeleteSubops(int count, ISubop** subops);
    virtual void PrepareToRemove(int count, ISubop** subops);
    virtual bool NeedToRebuildTree() { return false; }
    // Fits the node to the point after its neighbours changed; 0: nothing adjusted.
    virtual int AdjustSubop(ISubop* subop, bool extend, VORN::Math::Point3 point);
};

// A node of an operation's sub-operation tree that is a PARAM (manual moves, teach-mode items; its class is
// registered in corvane/manual_move.cpp).
class HOST_API Subop : public PARAM, public ISubop {
public:
    using BaseKind = PARAM;
    static constexpr const char* ClassName = "VORN::Cam::Subop";
    static int ClassId;
    Subop(int a, void* b) : PARAM(a, b) {}
};

} // namespace Cam

// The sub-operation types the operation offers, in its order; none for null and until a test gives some.
HOST_API std::vector<int> OPR_ask_available_subop_types(const OPR* operation);
HOST_API void HOST_set_available_subop_types(const OPR* operation, std::vector<int> types);
