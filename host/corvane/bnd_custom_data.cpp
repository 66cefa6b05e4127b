/*
 * Keeps a list object on a wire geometry by its tag and supports undo and the journal for each
 * change. The setter records the old tag, stores the new one and then journals it; the getter
 * turns the tag back into a pointer on each call.
 */
#include "bnd_custom_data.hpp"
#include "dostrel/journal.hpp"
#include "kelmora/list.hpp"

#include <string>

namespace Cam {

CORVANE_DEFINE_KIND(WireGeometryGroup);
CORVANE_DEFINE_KIND(WireGeometry);

class BndCustomDataUndo : public VORN::OM::UndoEntry {
public:
    BndCustomDataUndo(tag_t owner, tag_t list) : m_owner(owner), m_list(list) {}
    void Restore() override
    {
        // The owner is looked up again by tag, and nothing is restored when that gives no object
        // with the interface.
        if (auto* data = dynamic_cast<IBndCustomData*>(TAG_ask_pointer_of_tag(m_owner)))
            data->m_list = m_list;
    }

private:
    tag_t m_owner;
    tag_t m_list;
};

UICOMPJA_list* IBndCustomData::GetBndCustomDataList() const
{
    return m_list ? dynamic_cast<UICOMPJA_list*>(TAG_ask_pointer_of_tag(m_list)) : nullptr;
}

void IBndCustomData::SetBndCustomDataList(UICOMPJA_list* list)
{
    PARAM* owner = BndCustomDataOwner();
    // Must come before the assignment below, since the entry needs the old tag.
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new BndCustomDataUndo(owner->GetObjectTag(), m_list));
    m_list = list ? list->GetObjectTag() : NULL_TAG;
    if (HOST_journal_on())
        HOST_journal_record({"Cam::IBndCustomData::SetBndCustomDataList", corvane::NameOf(owner), 0, -1,
                             std::to_string(m_list)});
}

} // namespace Cam
