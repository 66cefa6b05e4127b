#pragma once
// The CAM core's sub-operation protocol: one node of an operation's sub-operation tree (ISubop) and a
// container of nodes (ISubopContainer), with the core's default bodies; and the sub-operation types an
// operation offers.
#include "corvane/feed.hpp"
#include "dostrel/host_export.hpp"

#include <vector>

class OPR;

namespace Cam {

class HOST_API ISubop {
public:
    virtual ~ISubop() = default;
    // The node's own feed, value and unit; false (and the record untouched) for a node without one.
    virtual bool GetFeed(FEED_content_s* feed) const;
    // The links of the node in its tree; null until set. Not undoable: a tree sets them again when it lists its
    // nodes.
    virtual ISubop* GetNextSubop() const { return m_nextSubop; }
    virtual ISubop* GetPreviousSubop() const { return m_previousSubop; }
    virtual void SetNextSubop(ISubop* next) { m_nextSubop = next; }
    virtual void SetPreviousSubop(ISubop* previous) { m_previousSubop = previous; }

private:
    ISubop* m_nextSubop = nullptr;
    ISubop* m_previousSubop = nullptr;
};

// The core's defaults hold nothing: no nodes, every edit refused or ignored.
class HOST_API ISubopContainer {
public:
    virtual ~ISubopContainer() = default;
    // *subops := a host-heap array of the nodes (null when none), which the caller frees with SM_free; returns
    // their number.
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
    virtual void DeleteSubops(int count, ISubop** subops);
    virtual void PrepareToRemove(int count, ISubop** subops);
    virtual bool NeedToRebuildTree() { return false; }
    virtual void AdjustSubop(ISubop* subop);
};

} // namespace Cam

// The sub-operation types the operation offers, in its order; none for null and until a test gives some.
HOST_API std::vector<int> OPR_ask_available_subop_types(const OPR* operation);
HOST_API void HOST_set_available_subop_types(const OPR* operation, std::vector<int> types);
