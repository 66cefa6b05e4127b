/*
 * Keeps a growing array of sub-operation entries on the host heap, each holding a manager object's
 * tag or a bare pointer; At resolves a tag anew on every call, so a later deletion shows.
 */
#include "corvane/subop_selection.hpp"
#include "dostrel/memory.hpp"

#include <new>

namespace Cam {

ISubop* SubopList::At(int index) const
{
    if (index < 0 || index >= m_count)
        return nullptr;
    const Entry& e = m_entries[index];
    return e.tag != NULL_TAG ? ISubop::OfTag(e.tag) : e.node;
}

void SubopList::Append(ISubop* subop)
{
    if (m_count == m_capacity) {
        const int capacity = m_capacity ? m_capacity * 2 : 8;
        auto* grown = static_cast<Entry*>(SM_alloc(sizeof(Entry) * static_cast<std::size_t>(capacity)));
        for (int i = 0; i < m_count; ++i)
            grown[i] = m_entries[i];
        // Freed only after the entries are copied; the capacity runs 8, 16, 32 and so on.
        SM_free(m_entries);
        m_entries = grown;
        m_capacity = capacity;
    }
    VORN::OM::Object* object = ISubop::ObjectOf(subop);
    m_entries[m_count++] = object ? Entry{nullptr, object->GetObjectTag()} : Entry{subop, NULL_TAG};
}

void SubopList::Release()
{
    SM_free(m_entries);
    // Destroyed by hand because placement new built the list in SM_alloc memory; its holder must
    // not use it afterwards.
    this->~SubopList();
    SM_free(this);
}

SubopList* SubopListFactory::CreateSubopList() { return new (SM_alloc(sizeof(SubopList))) SubopList(); }

} // namespace Cam
