/*
 * Edits the layout of a customizable dialog as flat lists of id and name records, in which a group
 * is a start marker, its entries and an end marker. InitCreate fills the lists from the caller's
 * records and from the events held by the PARAM object. The add, move and delete methods copy the
 * accepted layout into a temporary list and change that copy; UpdateCustomList and
 * UpdateAvailableList then make the copies the accepted state. Positions count from 1. The builder
 * owns its lists and a memory pool, and the pool holds the plain array copies given to callers.
 */
#include "feature/CamBuilder_CustomizeBuilder.hpp"
#include "corvane/dialog_layout.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/part.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <utility>

namespace VORN::CamBuilder {

// Named: the library builds its sources in unity batches.
namespace customize {

// LoadUDEList writes this text as the first entry of an event list and AddEvents compares against
// it, so both must keep using the same constant.
constexpr const char* kAllEvents = "All Events";
constexpr const char* kPoolName = "Custom Item Lists Pool";
constexpr int kNotApplicable = 2;

// With the checking level at 0 a failed condition passes silently, so a Check does not replace the
// null tests that follow it in the callers.
void Check(bool holds, int line, const char* condition)
{
    if (!holds && MACH__checking_level > 0)
        ERROR_assertion_failed(MERROW_FILE, line, "%s", condition);
}

// At most 131 bytes of text, cut before a UTF-8 character that would not fit whole.
void SetName(CAM_item_id_s& item, const char* text, std::size_t length)
{
    // One byte of the array is kept for the terminator.
    constexpr std::size_t room = sizeof item.name - 1;
    if (length > room) {
        length = room;
        // text[length] is the first byte left out. While it is a continuation byte (10xxxxxx) the
        // cut falls inside a character, so it moves back. With a two-byte character at bytes 130
        // and 131 the cut moves from 131 to 130, and the whole character is dropped.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(item.name, text, length);
    item.name[length] = '\0';
}

CAM_item_id_s Item(int id, const char* text)
{
    CAM_item_id_s item{};
    item.id = id;
    SetName(item, text, text ? std::strlen(text) : 0);
    return item;
}

// The records of a caller's list, read only as far as they go: a name without its terminator ends with
// the record.
void CopyFrom(CustomItemList& to, const CAM_items_list_s* from)
{
    // Cleared before the source is tested, so a null list, null items or a count of 0 or less
    // leaves the target empty rather than with its old entries.
    to.clear();
    if (!from || !from->items || from->count <= 0)
        return;
    to.reserve(static_cast<std::size_t>(from->count));
    for (int i = 0; i < from->count; ++i) {
        const CAM_item_id_s& r = from->items[i];
        CAM_item_id_s item{};
        item.id = r.id;
        // strnlen stops at the size of the array, so a record without a terminator is not read
        // past its end; SetName then cuts the last byte and terminates the copy.
        SetName(item, r.name, strnlen(r.name, sizeof r.name));
        to.push_back(item);
    }
}

bool Applies(const PARAM* param, int index) { return param->ask_status(index) != kNotApplicable; }

CAM_item_id_s Item(int id, const UString& text)
{
    CAM_item_id_s item{};
    item.id = id;
    SetName(item, text.c_str(), static_cast<std::size_t>(text.Length()));
    return item;
}

// The index a position names by the position rule; the list's size where it names none.
std::size_t At(const CustomItemList& list, long long position)
{
    // Zero and negative positions name the first entry. In a list of 5, position 1 gives index 0,
    // position 5 gives index 4, and position 6 or more gives 5, the size. In an empty list index 0
    // equals the size, so callers that compare with the size need no extra test for emptiness.
    if (position < 1)
        return 0;
    return static_cast<unsigned long long>(position) > list.size() ? list.size()
                                                                    : static_cast<std::size_t>(position - 1);
}

// The entries the positions name, each once, in the given order; positions that name none are left out.
std::vector<std::size_t> Selected(const CustomItemList& list, int count, const int* positions)
{
    // For a list of 4, the positions {3, 1, 3, 9} give the indices {2, 0}: the second 3 is a
    // repeat and 9 names nothing. Positions 0 and 1 both mean index 0, so they count as repeats of
    // each other too.
    std::vector<std::size_t> picked;
    std::vector<bool> seen(list.size());
    for (int i = 0; i < count; ++i) {
        const std::size_t at = At(list, positions[i]);
        if (at < list.size() && !seen[at]) {
            seen[at] = true;
            picked.push_back(at);
        }
    }
    return picked;
}

// The entries are copied by value, so the block stays valid when the source list is shortened
// afterwards. The indices must lie inside the list, as those from Selected do.
CustomItemList Entries(const CustomItemList& list, const std::vector<std::size_t>& indices)
{
    CustomItemList block;
    block.reserve(indices.size());
    for (std::size_t i : indices)
        block.push_back(list[i]);
    return block;
}

// By position, not by id: the other separators, labels or group markers of a code stay.
void TakeOut(CustomItemList& list, const std::vector<std::size_t>& indices)
{
    // Marking first and compacting once keeps the indices valid throughout; erasing one at a time
    // would shift the later ones. The indices may come in any order, and the remaining entries
    // keep theirs.
    std::vector<bool> gone(list.size());
    for (std::size_t i : indices)
        gone[i] = true;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!gone[i])
            list[kept++] = list[i];
    list.resize(kept);
}

// A position past the end appends, because At then gives the size. The block must be a different
// list, since a vector cannot insert a range of its own elements.
void InsertBefore(CustomItemList& list, long long position, const CustomItemList& block)
{
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(At(list, position)), block.begin(), block.end());
}

// Moves the entries [first, last) so that they stand before the index to (outside them).
void MoveRange(CustomItemList& list, std::size_t first, std::size_t last, std::size_t to)
{
    // A rotation moves the range in place and leaves the size unchanged. For A B C D E, first 3,
    // last 5 and to 1 give A D E B C; first 0, last 2 and to 4 give C D A B E.
    const auto at = [&](std::size_t i) { return list.begin() + static_cast<std::ptrdiff_t>(i); };
    if (to < first)
        std::rotate(at(to), at(first), at(last));
    else
        std::rotate(at(first), at(last), at(to));
}

} // namespace customize

// Deletes the pool this object made, not whatever m_memoryPool names. After dispose m_ownPool is
// null, because the pool has been deleted or passed to the undo entry.
CustomizeBuilder::~CustomizeBuilder() { CMEM_private_delete_pool(m_ownPool); }

void CustomizeBuilder::InitCreate(PARAM* param, CAM_items_list_s* allList, CAM_items_list_s* defaultList,
                                  CAM_items_list_s* lastSelection)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "CustomizeBuilder class received no PARAM object.");
    // The object must be set before InitLists runs, because the start and end event lists are read
    // from it.
    SetParamObject(param);
    customize::Check(allList != nullptr, __LINE__, "allList != NULL");
    customize::Check(defaultList != nullptr, __LINE__, "defaultList != NULL");
    customize::Check(lastSelection != nullptr, __LINE__, "lastSelection != NULL");
    InitLists(allList, defaultList, lastSelection);
    init_object(PART_ask_part_of_object_p(param));
}

PARAM* CustomizeBuilder::GetParamObject() const { return m_paramObject.get(); }

void CustomizeBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

// Returns the pool only when it is the one this builder made. A field that still names another
// pool, such as the original's pool in a copied builder, reads as null, so nothing is allocated
// from it.
CMEM_pool_s* CustomizeBuilder::GetMemoryPool() const
{
    return m_memoryPool && m_memoryPool == m_ownPool ? m_memoryPool : nullptr;
}

// Compares addresses and never reads through the pointer, so it can be asked about a list that no
// longer exists. The answer is the same pointer when this builder owns the list, otherwise null.
CustomItemList* CustomizeBuilder::Own(CustomItemList* list) const
{
    if (!list)
        return nullptr;
    for (const auto& own : m_ownLists)
        if (own.get() == list)
            return list;
    return nullptr;
}

// Can run again on the same builder: an existing pool and existing lists are kept, and the
// contents are filled anew.
void CustomizeBuilder::InitLists(CAM_items_list_s* allList, CAM_items_list_s* defaultList,
                                 CAM_items_list_s* lastSelection)
{
    if (!GetMemoryPool()) {
        // The lists handed out live in the pool this builder made: it is never replaced.
        if (!m_ownPool)
            m_ownPool = CMEM_private_create_pool(8, customize::kPoolName);
        customize::Check(m_ownPool != nullptr, __LINE__, "memoryPool != NULL");
        SetMemoryPool(m_ownPool);
    }

    struct Slot {
        CustomItemList* (CustomizeBuilder::*get)() const;
        void (CustomizeBuilder::*set)(CustomItemList*);
        const char* check;
    };
    // Each row pairs the getter and setter of one list with the text of its check. A new list
    // field needs a row here, an entry in Lists for copying, and a setter in the table in dispose.
    static constexpr Slot slots[] = {
        {&CustomizeBuilder::GetAllItemsList, &CustomizeBuilder::SetAllItemsList, "allItemsList != NULL"},
        {&CustomizeBuilder::GetAvailItemsList, &CustomizeBuilder::SetAvailItemsList, "availItemsList != NULL"},
        {&CustomizeBuilder::GetTempAvailItemsList, &CustomizeBuilder::SetTempAvailItemsList,
         "tempAvailItemsList != NULL"},
        {&CustomizeBuilder::GetDefaultItemsList, &CustomizeBuilder::SetDefaultItemsList, "defaultItemsList != NULL"},
        {&CustomizeBuilder::GetLastCustomItemsList, &CustomizeBuilder::SetLastCustomItemsList,
         "lastCustomItemsList != NULL"},
        {&CustomizeBuilder::GetStartUDEList, &CustomizeBuilder::SetStartUDEList, "startUDEList != NULL"},
        {&CustomizeBuilder::GetEndUDEList, &CustomizeBuilder::SetEndUDEList, "endUDEList != NULL"},
        {&CustomizeBuilder::GetCustomItemsList, &CustomizeBuilder::SetCustomItemsList, "customItemsList != NULL"},
        {&CustomizeBuilder::GetTempCustomItemsList, &CustomizeBuilder::SetTempCustomItemsList,
         "tempCustomItemsList != NULL"},
    };
    for (const Slot& slot : slots) {
        // A list that is already there keeps its address, so pointers to it that were given out
        // earlier still hold and see the new contents.
        if ((this->*slot.get)())
            continue;
        // The vector holds pointers to the lists, so its growth does not move the lists whose
        // addresses the setters store.
        m_ownLists.push_back(std::make_unique<CustomItemList>());
        CustomItemList* list = m_ownLists.back().get();
        customize::Check(list != nullptr, __LINE__, slot.check);
        (this->*slot.set)(list);
    }

    // The loop above has filled the empty slots, which is why the lists are dereferenced here
    // without a test. The last selection becomes the accepted layout.
    customize::CopyFrom(*GetAllItemsList(), allList);
    customize::CopyFrom(*GetDefaultItemsList(), defaultList);
    customize::CopyFrom(*GetCustomItemsList(), lastSelection);
    *GetTempCustomItemsList() = *GetCustomItemsList();
    // Must follow the filling of the complete list and the layout, since the available list is the
    // difference between them. The temporary available list is copied from the result afterwards.
    InitAvailableList();
    LoadStartUDEList();
    LoadEndUDEList();
    *GetTempAvailItemsList() = *GetAvailItemsList();
}

// Rebuilds the available list as the complete list without the ids in the layout: with 10, 20 and
// 30 in the complete list and 20 in the layout, 10 and 30 are left in their original order. The
// temporary available list is not touched.
void CustomizeBuilder::InitAvailableList() const
{
    CustomItemList* avail = GetAvailItemsList();
    if (!avail)
        return;
    avail->clear();
    const CustomItemList* all = GetAllItemsList();
    if (!all)
        return;
    std::unordered_set<int> used;
    if (const CustomItemList* layout = GetCustomItemsList())
        for (const CAM_item_id_s& item : *layout)
            used.insert(item.id);
    // The two event ids are left out here because events are offered through their own lists, from
    // which the same event can be added more than once.
    for (const CAM_item_id_s& item : *all)
        if (item.id != CUSTOMIZE_START_EVENT && item.id != CUSTOMIZE_END_EVENT && !used.count(item.id))
            avail->push_back(item);
}

// The events of the set the first applicable item holds, up to the first that is no user-defined event.
void CustomizeBuilder::LoadUDEList(CustomItemList* list, int id, const int* items, int itemCount)
{
    // The entry for all events goes in before anything can return, so the list holds at least this
    // one even without a PARAM object or an event set. The entries added later carry the same id
    // and differ by name.
    list->clear();
    list->push_back(customize::Item(id, customize::kAllEvents));
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // The choice depends on whether an item applies, not on whether it holds a set. If the first
    // applicable item has no tag, the search does not go on to the next one.
    const int* item =
        std::find_if(items, items + itemCount, [&](int index) { return customize::Applies(param, index); });
    if (item == items + itemCount)
        return;
    const tag_t tag = param->ask_tag_value(*item);
    OM::Object* set = tag ? TAG_ask_pointer_of_tag(tag) : nullptr;
    // The class is tested before the cast below, since the tag could belong to another kind of
    // object.
    if (!set || !OM::IsSubClass(set->GetClassId(), PATH_entity::ClassId))
        return;
    auto* entity = static_cast<PATH_entity*>(set);
    for (PATH_event* e = entity->ask_first_event(); e && OM::IsSubClass(e->GetClassId(), PATH_ude::ClassId);
         e = entity->ask_next_event(e, 1))
        list->push_back(customize::Item(id, e->name()));
}

void CustomizeBuilder::LoadStartUDEList()
{
    // The order is a priority: when 1600 applies, 114 and 121 are not looked at.
    static constexpr int items[] = {1600, 114, 121};
    if (CustomItemList* list = GetStartUDEList())
        LoadUDEList(list, CUSTOMIZE_START_EVENT, items, 3);
}

void CustomizeBuilder::LoadEndUDEList()
{
    // An operation with item 1600 lists all its events at the start.
    static constexpr int items[] = {115, 122};
    CustomItemList* list = GetEndUDEList();
    if (!list)
        return;
    PARAM* param = GetParamObject();
    const bool hasCommands = param && customize::Applies(param, 1600);
    // A count of 0 makes the search end at once, leaving just the entry for all events.
    LoadUDEList(list, CUSTOMIZE_END_EVENT, items, hasCommands ? 0 : 2);
}

// Makes a copy in the pool on each call. The copy does not follow later edits, and it lasts as
// long as the pool, so it belongs to the pool and not to the caller. Without a pool, as after
// dispose, the result is null.
CAM_items_list_s* CustomizeBuilder::AskCamItemsList(const CustomItemList* list)
{
    CMEM_pool_s* pool = GetMemoryPool();
    auto* out = pool ? static_cast<CAM_items_list_s*>(CMEM_private_alloc_in_pool(pool, sizeof(CAM_items_list_s)))
                     : nullptr;
    customize::Check(out != nullptr, __LINE__, "camItemsList != NULL");
    if (!out)
        return nullptr;
    const std::size_t count = list ? list->size() : 0;
    // An empty or missing list gives a valid record with count 0 and null items, so callers should
    // test the count before reading.
    out->count = static_cast<int>(count);
    out->items = nullptr;
    if (count > 0) {
        out->items = static_cast<CAM_item_id_s*>(CMEM_private_alloc_in_pool(pool, sizeof(CAM_item_id_s) * count));
        std::copy(list->begin(), list->end(), out->items);
    }
    return out;
}

CAM_items_list_s* CustomizeBuilder::AskAvailableList() { return AskCamItemsList(GetAvailItemsList()); }
CAM_items_list_s* CustomizeBuilder::AskTemporaryAvailableList() { return AskCamItemsList(GetTempAvailItemsList()); }
CAM_items_list_s* CustomizeBuilder::AskStartUDEList() { return AskCamItemsList(GetStartUDEList()); }
CAM_items_list_s* CustomizeBuilder::AskEndUDEList() { return AskCamItemsList(GetEndUDEList()); }
CAM_items_list_s* CustomizeBuilder::AskDefaultList() { return AskCamItemsList(GetDefaultItemsList()); }
CAM_items_list_s* CustomizeBuilder::AskCustomList() { return AskCamItemsList(GetCustomItemsList()); }
CAM_items_list_s* CustomizeBuilder::AskTemporaryCustomList() { return AskCamItemsList(GetTempCustomItemsList()); }

// The iterator form of the rule in At: positions below 1 give the first entry. For an empty list
// that is also the end, so comparing with end covers the empty case.
CustomItemList::iterator CustomizeBuilder::GetIterByIndex(CustomItemList& list, int position) const
{
    // Positions past the end name no entry rather than wrapping round to the front.
    if (position < 1)
        return list.begin();
    if (static_cast<std::size_t>(position) > list.size())
        return list.end();
    return list.begin() + (position - 1);
}

int CustomizeBuilder::GetCustomListSize()
{
    const CustomItemList* layout = GetCustomItemsList();
    return layout ? static_cast<int>(layout->size()) : 0;
}

// Gives -1 where the position names no entry. A position of 0 or below reads the first entry,
// whereas GetItemTag answers 0 for negative positions and for missing entries.
int CustomizeBuilder::GetItemType(int position) const
{
    CustomItemList* layout = GetCustomItemsList();
    if (!layout)
        return -1;
    auto it = GetIterByIndex(*layout, position);
    return it == layout->end() ? -1 : it->id;
}

unsigned int CustomizeBuilder::GetItemTag(int position)
{
    CustomItemList* layout = GetCustomItemsList();
    if (!layout || position < 0)
        return 0;
    auto it = GetIterByIndex(*layout, position);
    return it == layout->end() ? 0 : static_cast<unsigned int>(it->id);
}

// The label is left unchanged when there is no entry, so the caller's previous text stays in it.
void CustomizeBuilder::AskItemLabel(int position, UString* label)
{
    CustomItemList* layout = GetCustomItemsList();
    if (!layout || !label || position < 0)
        return;
    auto it = GetIterByIndex(*layout, position);
    if (it != layout->end())
        *label = UString(it->name);
}

bool CustomizeBuilder::IsTagExist(const CustomItemList& list, unsigned int id)
{
    return std::any_of(list.begin(), list.end(),
                       [id](const CAM_item_id_s& item) { return static_cast<unsigned int>(item.id) == id; });
}

bool CustomizeBuilder::IsItemTagExist(unsigned int id)
{
    const CustomItemList* layout = GetCustomItemsList();
    return layout && IsTagExist(*layout, id);
}

bool CustomizeBuilder::IsGroupItem(int position) { return IsGroupAt(position); }

// True for start markers only, not for end markers. A negative position reads the first entry, so
// a caller that must refuse one has to test for it separately, as DeleteItems does.
bool CustomizeBuilder::IsGroupAt(int position) const
{
    CustomItemList* layout = GetCustomItemsList();
    if (!layout)
        return false;
    auto it = GetIterByIndex(*layout, position);
    return it != layout->end() && IsGroupingItem(it->id);
}

int CustomizeBuilder::GetGroupItem(int position) { return EnclosingGroup(position); }

// Returns the id, not the position, of the innermost group around an entry, or -1 at the top level
// or past the end. The scan starts before the entry, so a group's start marker reports the group
// outside it, while its end marker reports the group it closes.
int CustomizeBuilder::EnclosingGroup(int position) const
{
    CustomItemList* layout = GetCustomItemsList();
    if (!layout)
        return -1;
    auto it = GetIterByIndex(*layout, position);
    if (it == layout->end())
        return -1;
    // Depth counts the closed groups still to be skipped. With a tab page start, a group start, a
    // group end and an item, asking for position 4 raises depth to 1 at the group end, lowers it
    // to 0 at the group start, and then returns the tab page.
    int depth = 0;
    while (it != layout->begin()) {
        --it;
        if (IsEndGroupingItem(it->id))
            ++depth;
        else if (IsGroupingItem(it->id)) {
            if (depth == 0)
                return it->id;
            --depth;
        }
    }
    return -1;
}

// Overwrites the temporary layout with the accepted one before searching, so a pending edit must
// be taken over with UpdateCustomList first or it is lost. Only open and closed groups are
// compared, not tab pages or areas.
bool CustomizeBuilder::IsGroupExist(const UString& name)
{
    CustomItemList* layout = GetCustomItemsList();
    CustomItemList* copy = GetTempCustomItemsList();
    if (!layout || !copy)
        return false;
    *copy = *layout;
    return std::any_of(copy->begin(), copy->end(), [&](const CAM_item_id_s& item) {
        return (item.id == CUSTOMIZE_GROUP_OPEN || item.id == CUSTOMIZE_GROUP_CLOSED) &&
               std::strcmp(item.name, name.c_str()) == 0;
    });
}

// Searches the complete list, not the layout, and leaves the name unchanged when the id is
// unknown.
void CustomizeBuilder::AskItemString(unsigned int id, UString* name) const
{
    const CustomItemList* all = GetAllItemsList();
    if (!all || !name)
        return;
    auto it = std::find_if(all->begin(), all->end(),
                           [id](const CAM_item_id_s& item) { return static_cast<unsigned int>(item.id) == id; });
    if (it != all->end())
        *name = UString(it->name);
}

void CustomizeBuilder::UpdateFromTemplate()
{
    PARAM* param = GetParamObject();
    CMEM_pool_s* pool = GetMemoryPool();
    CustomItemList* layout = GetCustomItemsList();
    if (!param || !layout)
        return;
    // Without a counterpart in the template parts the layout stays as it was.
    PARAM* counterpart = SETUP__ask_param_from_template_parts(param, pool);
    if (!counterpart)
        return;
    SETUP_dialog_item_s* records = nullptr;
    const int count = SETUP__ask_dialog_layout(counterpart, pool, &records);
    // Cleared after the query, so a counterpart without layout records leaves an empty layout.
    layout->clear();
    for (int i = 0; records && i < count; ++i) {
        CAM_item_id_s item{};
        item.id = records[i].id;
        customize::SetName(item, records[i].name, strnlen(records[i].name, sizeof records[i].name));
        // A record without a name takes the one the complete list has for its id. If the id is
        // unknown there as well, the name stays empty.
        if (item.name[0] == '\0') {
            UString name;
            AskItemString(static_cast<unsigned int>(item.id), &name);
            customize::SetName(item, name.c_str(), static_cast<std::size_t>(name.Length()));
        }
        layout->push_back(item);
    }
    InitAvailableList();
}

// Replaces the accepted layout directly and recomputes what is available. The temporary lists keep
// their contents until the next edit copies over them.
void CustomizeBuilder::ResetToDefault()
{
    CustomItemList* layout = GetCustomItemsList();
    const CustomItemList* defaults = GetDefaultItemsList();
    if (layout && defaults)
        *layout = *defaults;
    InitAvailableList();
}

// Takes over the pending edit. Each edit starts again from the accepted layout, so two edits in a
// row without this call between them keep only the second.
void CustomizeBuilder::UpdateCustomList()
{
    CustomItemList* layout = GetCustomItemsList();
    const CustomItemList* copy = GetTempCustomItemsList();
    if (layout && copy)
        *layout = *copy;
}

// Edits that move items between the layout and the available list change both temporary lists, so
// both updates belong together. With only the layout taken over after AddCustomizableItems, an
// item would stand in both accepted lists.
void CustomizeBuilder::UpdateAvailableList()
{
    CustomItemList* avail = GetAvailItemsList();
    const CustomItemList* copy = GetTempAvailItemsList();
    if (avail && copy)
        *avail = *copy;
}

// Changes the accepted layout directly, with no copy to take over. State 1 closes and 0 opens;
// other values, and entries that are not open or closed groups, are ignored. Both states share one
// end marker, so the pairing stays intact.
void CustomizeBuilder::SetGroupState(int position, int state)
{
    CustomItemList* layout = GetCustomItemsList();
    if (!layout || (state != 0 && state != 1))
        return;
    auto it = GetIterByIndex(*layout, position);
    if (it != layout->end() && (it->id == CUSTOMIZE_GROUP_OPEN || it->id == CUSTOMIZE_GROUP_CLOSED))
        it->id = state == 1 ? CUSTOMIZE_GROUP_CLOSED : CUSTOMIZE_GROUP_OPEN;
}

// These start markers, the end markers in IsEndGroupingItem and the pairs in GetEndGroupItemType
// must agree. A kind of group missing from one of them would upset the depth counts and the search
// for the group's end.
bool CustomizeBuilder::IsGroupingItem(int id) const
{
    switch (id) {
    case CUSTOMIZE_SCROLLED_AREA:
    case CUSTOMIZE_GROUP_AREA:
    case CUSTOMIZE_TAB_PAGE:
    case CUSTOMIZE_GROUPING:
    case CUSTOMIZE_GROUP_OPEN:
    case CUSTOMIZE_GROUP_CLOSED: return true;
    default: return false;
    }
}

bool CustomizeBuilder::IsEndGroupingItem(int id) const
{
    switch (id) {
    case CUSTOMIZE_SCROLLED_AREA_END:
    case CUSTOMIZE_GROUP_AREA_END:
    case CUSTOMIZE_TAB_PAGE_END:
    case CUSTOMIZE_GROUPING_END:
    case CUSTOMIZE_GROUP_END: return true;
    default: return false;
    }
}

// The 0 for an entry that starts no group is what GroupEndIndex uses to treat it as a single
// entry.
int CustomizeBuilder::GetEndGroupItemType(int id) const
{
    switch (id) {
    case CUSTOMIZE_SCROLLED_AREA: return CUSTOMIZE_SCROLLED_AREA_END;
    case CUSTOMIZE_GROUP_AREA: return CUSTOMIZE_GROUP_AREA_END;
    case CUSTOMIZE_TAB_PAGE: return CUSTOMIZE_TAB_PAGE_END;
    case CUSTOMIZE_GROUPING: return CUSTOMIZE_GROUPING_END;
    case CUSTOMIZE_GROUP_OPEN:
    case CUSTOMIZE_GROUP_CLOSED: return CUSTOMIZE_GROUP_END;
    default: return 0;
    }
}

// Gives the list's end when the position names no entry. Callers compare with end before they use
// or erase the result.
CustomItemList::iterator CustomizeBuilder::GetEndGroupIter(CustomItemList& list, int position) const
{
    auto start = GetIterByIndex(list, position);
    return start == list.end() ? list.end() : FindGroupEnd(list, start, GetEndGroupItemType(start->id));
}

// Replaces the contents with the types 0 to 10, both included.
void CustomizeBuilder::GetValidItemTypes(std::vector<int>& types) const
{
    types.clear();
    for (int type = 0; type <= 10; ++type)
        types.push_back(type);
}

// The first step of a layout edit: it discards what the temporary layout held and returns that
// same list, not a new one. Null means that one of the two lists is missing, as after dispose.
CustomItemList* CustomizeBuilder::CopyLayout() const
{
    CustomItemList* copy = GetTempCustomItemsList();
    const CustomItemList* layout = GetCustomItemsList();
    if (!copy || !layout)
        return nullptr;
    *copy = *layout;
    return copy;
}

CustomItemList* CustomizeBuilder::CopyAvailable() const
{
    CustomItemList* copy = GetTempAvailItemsList();
    const CustomItemList* avail = GetAvailItemsList();
    if (!copy || !avail)
        return nullptr;
    *copy = *avail;
    return copy;
}

// Takes and returns indices from 0, hence the +1 when a position is needed. An entry that is no
// group start is its own end. A group whose end is not found reaches to the last entry. The start
// must lie inside the list.
std::size_t CustomizeBuilder::GroupEndIndex(CustomItemList& list, std::size_t start) const
{
    if (GetEndGroupItemType(list[start].id) == 0)
        return start;
    const auto end = GetEndGroupIter(list, static_cast<int>(start) + 1);
    return end == list.end() ? list.size() - 1 : static_cast<std::size_t>(end - list.begin());
}

// A single group start goes to DeleteGroup, which gives a fixed result of 2. Otherwise the result
// is the number of items handed back to the available list. In a selection of several positions a
// group marker is removed on its own, and its partner stays unless it is named too.
int CustomizeBuilder::DeleteItems(int availPosition, int count, int* positions)
{
    if (count < 1 || !positions)
        return 0;
    if (count == 1 && IsGroupAt(positions[0])) {
        // A group deleted whole or not at all: a position below 0 deletes nothing.
        if (positions[0] < 0)
            return 0;
        DeleteGroup(positions[0]);
        return 2;
    }
    return DeleteCustomizableItems(availPosition, count, positions);
}

int CustomizeBuilder::DeleteCustomizableItems(int availPosition, int count, int* positions) const
{
    if (count < 1 || !positions)
        return 0;
    CustomItemList* layout = CopyLayout();
    CustomItemList* avail = CopyAvailable();
    const CustomItemList* all = GetAllItemsList();
    if (!layout || !avail || !all)
        return 0;
    // The ids that may return to the available list, held as a set so that each removed entry
    // needs one lookup.
    std::unordered_set<int> offered;
    for (const CAM_item_id_s& item : *all)
        offered.insert(item.id);
    const std::vector<std::size_t> picked = customize::Selected(*layout, count, positions);
    // Only the operation's dialog items go back; structure entries and events simply leave.
    CustomItemList returned;
    for (std::size_t i : picked) {
        const CAM_item_id_s& item = (*layout)[i];
        if (item.id != CUSTOMIZE_START_EVENT && item.id != CUSTOMIZE_END_EVENT && offered.count(item.id))
            returned.push_back(item);
    }
    // The entries to return were copied above, because taking entries out shifts the indices in
    // picked.
    customize::TakeOut(*layout, picked);
    customize::InsertBefore(*avail, availPosition, returned);
    // Can be less than the number removed: deleting one dialog item and one separator returns 1.
    return static_cast<int>(returned.size());
}

// Removes the two markers and keeps what stood between them: a group start, A, B and a group end
// become A, B. The available list does not change, since no item leaves the layout.
void CustomizeBuilder::DeleteGroup(int position) const
{
    CustomItemList* layout = CopyLayout();
    if (!layout || position < 0)
        return;
    const std::size_t start = customize::At(*layout, position);
    if (start >= layout->size())
        return;
    // The end first: the start's index stays put. The entries between move up one level.
    const auto end = GetEndGroupIter(*layout, static_cast<int>(start) + 1);
    if (end != layout->end())
        layout->erase(end);
    layout->erase(layout->begin() + static_cast<std::ptrdiff_t>(start));
}

void CustomizeBuilder::AddCustomizableItems(int position, int count, int* availPositions) const
{
    if (count < 1 || !availPositions)
        return;
    // Beyond the end the position rule would wrap round to the front.
    const CustomItemList* accepted = GetCustomItemsList();
    // One past the end is allowed and appends: with 3 entries, position 4 is accepted and 5 is
    // refused. The test comes before the copies, so a refused call leaves the temporary lists
    // alone.
    if (!accepted || static_cast<long long>(position) > static_cast<long long>(accepted->size()) + 1)
        return;
    CustomItemList* layout = CopyLayout();
    CustomItemList* avail = CopyAvailable();
    if (!layout || !avail)
        return;
    // The block is copied before the erase below, which would make the positions meaningless.
    const CustomItemList block = customize::Entries(*avail, customize::Selected(*avail, count, availPositions));
    std::unordered_set<int> taken;
    for (const CAM_item_id_s& item : block)
        taken.insert(item.id);
    // Removes by id, so further available entries with the same id go as well. This matches
    // InitAvailableList, which offers no id that the layout already uses.
    avail->erase(std::remove_if(avail->begin(), avail->end(),
                                [&](const CAM_item_id_s& item) { return taken.count(item.id) > 0; }),
                 avail->end());
    customize::InsertBefore(*layout, position, block);
}

// Copies events into the layout and leaves the event list unchanged, so the same event can be
// added again. The position limit is the same as in AddCustomizableItems.
void CustomizeBuilder::AddEvents(const CustomItemList* events, int eventId, int position, int count,
                                 const int* positions) const
{
    if (count < 1 || !positions || !events)
        return;
    const CustomItemList* accepted = GetCustomItemsList();
    if (!accepted || static_cast<long long>(position) > static_cast<long long>(accepted->size()) + 1)
        return;
    CustomItemList* layout = CopyLayout();
    if (!layout)
        return;
    CustomItemList block = customize::Entries(*events, customize::Selected(*events, count, positions));
    // In the layout an empty name stands for all events; the event list keeps its own entry as it is.
    for (CAM_item_id_s& item : block)
        if (item.id == eventId && std::strcmp(item.name, customize::kAllEvents) == 0)
            item.name[0] = '\0';
    customize::InsertBefore(*layout, position, block);
}

// The event positions count in the start event list, where position 1 is the entry for all events.
void CustomizeBuilder::AddStartUDE(int position, int count, int* eventPositions) const
{
    AddEvents(GetStartUDEList(), CUSTOMIZE_START_EVENT, position, count, eventPositions);
}

void CustomizeBuilder::AddEndUDE(int position, int count, int* eventPositions) const
{
    AddEvents(GetEndUDEList(), CUSTOMIZE_END_EVENT, position, count, eventPositions);
}

// Inserts the entries side by side, so a new group starts empty. The layout is copied before the
// range test, so a refused position also resets the temporary layout to the accepted one.
void CustomizeBuilder::AddStructure(int position, std::initializer_list<CAM_item_id_s> entries, bool appends,
                                    bool anyOnEmpty) const
{
    CustomItemList* layout = CopyLayout();
    if (!layout || position < 0)
        return;
    // With 3 entries, a caller with appends set may use positions 0 to 4, where 4 goes after the
    // last entry; without it the highest is 3, which goes before the last. On an empty layout
    // anyOnEmpty lifts the upper limit.
    const long long highest = static_cast<long long>(layout->size()) + (appends ? 1 : 0);
    if (position > highest && !(anyOnEmpty && layout->empty()))
        return;
    customize::InsertBefore(*layout, position, CustomItemList(entries));
}

// A non-zero closed makes the group closed. Both markers carry the name, which SetItemLabel keeps
// equal later. Added at position 2, the group has its start at 2 and its end at 3, so an entry
// then inserted at 3 lands inside it.
void CustomizeBuilder::AddGroup(int position, const UString& name, int closed) const
{
    const int start = closed != 0 ? CUSTOMIZE_GROUP_CLOSED : CUSTOMIZE_GROUP_OPEN;
    AddStructure(position, {customize::Item(start, name), customize::Item(CUSTOMIZE_GROUP_END, name)}, true, true);
}

void CustomizeBuilder::AddTabPage(int position, const UString& title) const
{
    AddStructure(position, {customize::Item(CUSTOMIZE_TAB_PAGE, title), customize::Item(CUSTOMIZE_TAB_PAGE_END, title)},
                 true, true);
}

void CustomizeBuilder::AddLabel(int position, const UString& text) const
{
    AddStructure(position, {customize::Item(CUSTOMIZE_LABEL, text)}, false, true);
}

void CustomizeBuilder::AddSeparator(int position) const
{
    AddStructure(position, {customize::Item(CUSTOMIZE_SEPARATOR, "")}, false, true);
}

void CustomizeBuilder::AddGroupArea(int position) const
{
    AddStructure(position,
                 {customize::Item(CUSTOMIZE_GROUP_AREA, "Group Area"),
                  customize::Item(CUSTOMIZE_GROUP_AREA_END, "Group Area")},
                 false, true);
}

void CustomizeBuilder::AddScrolledArea(int position) const
{
    AddStructure(position,
                 {customize::Item(CUSTOMIZE_SCROLLED_AREA, "Scrolled Area"),
                  customize::Item(CUSTOMIZE_SCROLLED_AREA_END, "Scrolled Area")},
                 false, true);
}

void CustomizeBuilder::AddPicture(int position, const UString& name) const
{
    AddStructure(position, {customize::Item(CUSTOMIZE_PICTURE, name)}, false, true);
}

// Unlike the other structure entries it has no free choice of position on an empty layout: there
// position 0 is accepted and 1 is refused.
void CustomizeBuilder::AddAllOtherItems(int position) const
{
    AddStructure(position, {customize::Item(CUSTOMIZE_ALL_OTHER, "All other Parameters")}, false, false);
}

int CustomizeBuilder::MoveUp(int count, int* positions) const { return MoveBlock(count, positions, true); }

int CustomizeBuilder::MoveDown(int count, int* positions) const { return MoveBlock(count, positions, false); }

int CustomizeBuilder::MoveBlock(int count, const int* positions, bool up) const
{
    if (count < 1 || !positions)
        return 0;
    // One group start moves together with its contents. In a longer selection the markers move
    // like ordinary entries, without what stands between them.
    if (count == 1 && IsGroupAt(positions[0]))
        return up ? MoveUpGroup(positions[0]) : MoveDownGroup(positions[0]);
    const CustomItemList* accepted = GetCustomItemsList();
    if (!accepted)
        return 0;
    // The first position given, not the lowest, decides where the block goes.
    const std::size_t first = customize::At(*accepted, positions[0]);
    if (first >= accepted->size())
        return 0;
    const std::vector<std::size_t> picked = customize::Selected(*accepted, count, positions);
    // A position in the list after the block has been taken out. In A B C D E, moving C from 3
    // down gives 4: A B D E becomes A B D C E. Moving B and D up gives 1: A C E becomes B D A C E,
    // so a scattered selection ends up together.
    const long long target = static_cast<long long>(first) + 1 + (up ? -1 : 1);
    // Past the end of the shortened list the position rule would wrap round to the front.
    if (target > static_cast<long long>(accepted->size() - picked.size()) + 1)
        return 0;
    // The copy has the same entries as the accepted layout, so the indices picked from the
    // accepted layout hold in it.
    CustomItemList* layout = CopyLayout();
    if (!layout)
        return 0;
    const CustomItemList block = customize::Entries(*layout, picked);
    customize::TakeOut(*layout, picked);
    customize::InsertBefore(*layout, target, block);
    return static_cast<int>(target);
}

// Moves the group one entry up, and returns its new position, or 0 when it cannot move. Only a tab
// page that directly follows another page passes more than one entry.
int CustomizeBuilder::MoveUpGroup(int position) const
{
    CustomItemList* accepted = GetCustomItemsList();
    if (!accepted)
        return 0;
    const std::size_t start = customize::At(*accepted, position);
    // Nothing stands before the first entry.
    if (start == 0 || start >= accepted->size() || !CopyLayout())
        return 0;
    CustomItemList& layout = *GetTempCustomItemsList();
    const std::size_t end = GroupEndIndex(layout, start);
    std::size_t to = start - 1;
    if (layout[start].id == CUSTOMIZE_TAB_PAGE && layout[start - 1].id == CUSTOMIZE_TAB_PAGE_END) {
        // Over the whole preceding page.
        for (std::size_t i = start - 1; i-- > 0;)
            if (layout[i].id == CUSTOMIZE_TAB_PAGE) {
                to = i;
                break;
            }
    }
    customize::MoveRange(layout, start, end + 1, to);
    return static_cast<int>(to) + 1;
}

int CustomizeBuilder::MoveDownGroup(int position) const
{
    CustomItemList* accepted = GetCustomItemsList();
    if (!accepted || position < 0)
        return 0;
    const std::size_t start = customize::At(*accepted, position);
    if (start >= accepted->size())
        return 0;
    // The first entry after the group. It is computed on the accepted layout, so that nothing is
    // copied when the move turns out to be impossible.
    const std::size_t next = GroupEndIndex(*accepted, start) + 1;
    // A group that ends the layout has nothing to pass.
    if (next >= accepted->size() || !CopyLayout())
        return 0;
    CustomItemList& layout = *GetTempCustomItemsList();
    const std::size_t end = next - 1;
    std::size_t after = next;
    // Only the following entry is tested, so a group of another kind also passes the whole page,
    // unlike in MoveUpGroup, where the moved group must itself be a tab page.
    if (layout[next].id == CUSTOMIZE_TAB_PAGE) {
        // Over the whole following page.
        for (std::size_t i = next + 1; i < layout.size(); ++i)
            if (layout[i].id == CUSTOMIZE_TAB_PAGE_END) {
                after = i;
                break;
            }
    }
    customize::MoveRange(layout, start, end + 1, after + 1);
    // The group moves down by the number of entries it passed. For G A /G X Y with G at position
    // 1, start is 0, end is 2 and after is 3, giving X G A /G Y and the new position 2.
    return static_cast<int>(start + (after - end)) + 1;
}

void CustomizeBuilder::SetItemLabel(int position, const UString& label) const
{
    CustomItemList* layout = CopyLayout();
    if (!layout || position < 0)
        return;
    const std::size_t at = customize::At(*layout, position);
    if (at >= layout->size())
        return;
    CAM_item_id_s& item = (*layout)[at];
    customize::SetName(item, label.c_str(), static_cast<std::size_t>(label.Length()));
    // The end marker of a group repeats its name, so it is renamed with the start. The name is
    // copied as already cut, which keeps the two equal.
    if (!IsGroupingItem(item.id))
        return;
    const auto end = GetEndGroupIter(*layout, static_cast<int>(at) + 1);
    if (end != layout->end())
        std::memcpy(end->name, item.name, sizeof item.name);
}

// Looks from a position up or down for a place where the moved entries are accepted, and returns
// the target's end if there is none. Going up, the enclosing group is read from the accepted
// layout while the scans read the target, so both must hold the same entries in the same order.
CustomItemList::iterator CustomizeBuilder::GetIterForMove(CustomItemList& moved, CustomItemList& target,
                                                          int position, bool up, int* newPosition) const
{
    // The scans read the target as an array in the pool, where it stays until dispose.
    const CAM_item_id_s* a = target.data();
    const long long size = static_cast<long long>(target.size());
    if (CMEM_pool_s* pool = GetMemoryPool(); pool && size > 0) {
        auto* copy =
            static_cast<CAM_item_id_s*>(CMEM_private_alloc_in_pool(pool, sizeof(CAM_item_id_s) * target.size()));
        std::copy(target.begin(), target.end(), copy);
        a = copy;
    }
    // Set before the search, so a search that fails leaves the starting position here; the
    // returned end iterator is what tells the failure.
    if (newPosition)
        *newPosition = position;
    // True for an empty moved list, since there is no entry to refuse.
    const auto acceptsAll = [&](int group) {
        return std::all_of(moved.begin(), moved.end(),
                           [&](const CAM_item_id_s& item) { return CanAcceptItem(group, item.id); });
    };
    const auto answer = [&](long long p) {
        if (newPosition)
            *newPosition = static_cast<int>(p);
        return GetIterByIndex(target, static_cast<int>(p));
    };
    // Each pass moves p strictly on, and a scan that finds nothing ends at the list's end rather than
    // starting again.
    if (up) {
        long long p = position;
        for (;;) {
            const int group = EnclosingGroup(static_cast<int>(p));
            // The top level, -1, takes everything without asking CanAcceptItem.
            if (group == -1 || acceptsAll(group))
                return answer(p);
            long long found = -1;
            int depth = 0;
            for (long long i = std::min(p - 1, size - 1); i >= 0 && found < 0; --i) {
                if (IsEndGroupingItem(a[i].id))
                    ++depth;
                else if (IsGroupingItem(a[i].id) && (depth == 0 || --depth == 0))
                    found = i;
            }
            if (found < 0)
                return target.end();
            // The start's index, read as a position, names the entry just before the group. For A
            // G B /G with position 3 and a G that refuses, the start is found at index 1, so p
            // becomes 1. That is at the top level, and the answer is A.
            p = found;
        }
    }
    // Every position outside the list reads as one just outside it.
    long long p = std::clamp<long long>(position, -2, size);
    for (;;) {
        const long long next = p + 1;
        // Only a group start that refuses an entry makes the search go on. In A B C with position
        // 1, next is 2 and C starts no group, so the answer is position 2, which is B.
        if (next < 0 || next >= size || !IsGroupingItem(a[next].id) || acceptsAll(a[next].id))
            return answer(next);
        long long found = -1;
        int depth = 0;
        for (long long i = next + 1; i < size && found < 0; ++i) {
            // Nested groups raise depth, so the end found is the one that closes the refusing
            // group, not one inside it.
            if (IsGroupingItem(a[i].id))
                ++depth;
            else if (IsEndGroupingItem(a[i].id) && depth-- == 0)
                found = i;
        }
        if (found < 0)
            return target.end();
        p = found + 1;
    }
}

// The list fields that post_copy walks through. A field missing here would keep naming the
// original's list in a copied builder.
const CustomizeBuilder::ListSlots& CustomizeBuilder::Lists()
{
    static constexpr ListSlots slots = {
        &CustomizeBuilder::m_allItemsList,       &CustomizeBuilder::m_availItemsList,
        &CustomizeBuilder::m_tempAvailItemsList, &CustomizeBuilder::m_defaultItemsList,
        &CustomizeBuilder::m_lastCustomItemsList, &CustomizeBuilder::m_startUDEList,
        &CustomizeBuilder::m_endUDEList,         &CustomizeBuilder::m_customItemsList,
        &CustomizeBuilder::m_tempCustomItemsList,
    };
    return slots;
}

const CustomizeBuilder* CustomizeBuilder::CopiedFrom() const { return merrow::glue::CopiedFrom(this); }

// After the base copy the list fields still name the original's lists. Each one the original owns
// is duplicated and others become null, so that the two builders never edit the same list or free
// it twice.
void CustomizeBuilder::post_copy()
{
    JAX_BASE_BUILDER::post_copy();
    // Only the original knows which of the lists it names it still owns; the copy reads as the original does.
    const CustomizeBuilder* original = CopiedFrom();
    for (CustomItemList* CustomizeBuilder::*slot : Lists()) {
        CustomItemList* mine = nullptr;
        if (const CustomItemList* theirs = original ? original->Own(this->*slot) : nullptr) {
            m_ownLists.push_back(std::make_unique<CustomItemList>(*theirs));
            mine = m_ownLists.back().get();
        }
        merrow::glue::Store(this, this->*slot, mine);
    }
    // The lists handed out stay in the original's pool, with its callers.
    if (original && original->GetMemoryPool())
        m_ownPool = CMEM_private_create_pool(8, customize::kPoolName);
    // Makes the field name this builder's own pool; GetMemoryPool reads any other value as null.
    SetMemoryPool(m_ownPool);
}

// The pool and lists a dispose gave up while an undo could reach it: an undo hands them back to the builder, else
// they go with the log.
class CustomizeBuilderDisposeUndo : public OM::UndoEntry {
public:
    CustomizeBuilderDisposeUndo(tag_t builder, CMEM_pool_s* pool, std::vector<std::unique_ptr<CustomItemList>> lists)
        : m_builder(builder), m_pool(pool), m_lists(std::move(lists))
    {
    }
    // Restore leaves m_pool null when it hands the pool back, so the builder's pool is not deleted
    // with this entry.
    ~CustomizeBuilderDisposeUndo() override { CMEM_private_delete_pool(m_pool); }
    void Restore() override
    {
        // The builder is looked up by tag when the undo happens, and nothing is restored if the
        // tag does not lead to a CustomizeBuilder.
        auto* b = dynamic_cast<CustomizeBuilder*>(TAG_ask_pointer_of_tag(m_builder));
        if (!b)
            return;
        // If the builder has made a new pool since, that one stays and the old pool goes with this
        // entry.
        if (!b->m_ownPool)
            b->m_ownPool = std::exchange(m_pool, nullptr);
        // The list objects move back at their old addresses, so Own recognises pointers to them
        // again. Only ownership is restored here; the fields that name the pool and the lists are
        // not written.
        for (auto& list : m_lists)
            b->m_ownLists.push_back(std::move(list));
        m_lists.clear();
    }

private:
    tag_t m_builder;
    CMEM_pool_s* m_pool;
    std::vector<std::unique_ptr<CustomItemList>> m_lists;
};

void CustomizeBuilder::dispose()
{
    // Ownership is taken out of the builder first, so its destructor cannot delete the pool a
    // second time.
    CMEM_pool_s* pool = std::exchange(m_ownPool, nullptr);
    // When no undo is active the lists live in this local until the function returns, after the
    // setters below have cleared the fields that name them.
    std::vector<std::unique_ptr<CustomItemList>> lists = std::move(m_ownLists);
    m_ownLists.clear();
    if (OM::UndoActive())
        OM::UndoRecord(new CustomizeBuilderDisposeUndo(GetObjectTag(), pool, std::move(lists)));
    else
        CMEM_private_delete_pool(pool);
    SetMemoryPool(nullptr);
    void (CustomizeBuilder::*setters[])(CustomItemList*) = {
        &CustomizeBuilder::SetAllItemsList,       &CustomizeBuilder::SetAvailItemsList,
        &CustomizeBuilder::SetTempAvailItemsList, &CustomizeBuilder::SetDefaultItemsList,
        &CustomizeBuilder::SetLastCustomItemsList, &CustomizeBuilder::SetStartUDEList,
        &CustomizeBuilder::SetEndUDEList,         &CustomizeBuilder::SetCustomItemsList,
        &CustomizeBuilder::SetTempCustomItemsList,
    };
    // With the fields null, later calls find no list and return early instead of reading one that
    // is gone.
    for (auto set : setters)
        (this->*set)(nullptr);
}

} // namespace VORN::CamBuilder
