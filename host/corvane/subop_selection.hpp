#pragma once
// A list of sub-operations that a dialog hands to the core: the navigator's selection. Entries may be empty.
#include "corvane/subop.hpp"
#include "dostrel/host_export.hpp"

namespace Cam {

class HOST_API SubopList {
public:
    int Count() const { return m_count; }
    // The entry at the index; null for an empty one, a node of the object manager that is gone, or an index
    // outside the list.
    ISubop* At(int index) const;
    // Appends an entry (null: an empty one). A node of the object manager is held by its tag.
    void Append(ISubop* subop);
    // Deletes the list and its entries (not the nodes).
    void Release();

private:
    friend struct SubopListFactory;
    SubopList() = default;
    ~SubopList() = default;
    struct Entry {
        ISubop* node; // a node that is no object of the manager
        tag_t tag;
    };
    Entry* m_entries = nullptr; // host heap, so that a list never released shows in HOST_memory_outstanding
    int m_count = 0;
    int m_capacity = 0;
};

struct HOST_API SubopListFactory {
    // A new empty list on the host heap; its holder releases it (SubopList::Release).
    static SubopList* CreateSubopList();
};

} // namespace Cam
