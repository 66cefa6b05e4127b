#include "feature/CamBuilder_CustomizeBuilder.hpp"
#include "corvane/dialog_layout.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/error.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/part.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace VORN::CamBuilder {

// Named: the library builds its sources in unity batches.
namespace customize {

constexpr const char* kAllEvents = "All Events";
constexpr int kNotApplicable = 2;

void Check(bool holds, int line, const char* condition)
{
    if (!holds && MACH__checking_level > 0)
        ERROR_assertion_failed(MERROW_FILE, line, "%s", condition);
}

// At most 131 bytes of text, cut before a UTF-8 character that would not fit whole.
void SetName(CAM_item_id_s& item, const char* text, std::size_t length)
{
    constexpr std::size_t room = sizeof item.name - 1;
    if (length > room) {
        length = room;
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
    to.clear();
    if (!from || !from->items || from->count <= 0)
        return;
    to.reserve(static_cast<std::size_t>(from->count));
    for (int i = 0; i < from->count; ++i) {
        const CAM_item_id_s& r = from->items[i];
        CAM_item_id_s item{};
        item.id = r.id;
        SetName(item, r.name, strnlen(r.name, sizeof r.name));
        to.push_back(item);
    }
}

bool Applies(const PARAM* param, int index) { return param->ask_status(index) != kNotApplicable; }

} // namespace customize

CustomizeBuilder::~CustomizeBuilder() { CMEM_private_delete_pool(m_ownPool); }

void CustomizeBuilder::InitCreate(PARAM* param, CAM_items_list_s* allList, CAM_items_list_s* defaultList,
                                  CAM_items_list_s* lastSelection)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "CustomizeBuilder class received no PARAM object.");
    SetParamObject(param);
    customize::Check(allList != nullptr, __LINE__, "allList != NULL");
    customize::Check(defaultList != nullptr, __LINE__, "defaultList != NULL");
    customize::Check(lastSelection != nullptr, __LINE__, "lastSelection != NULL");
    InitLists(allList, defaultList, lastSelection);
    init_object(PART_ask_part_of_object_p(param));
}

PARAM* CustomizeBuilder::GetParamObject() const { return m_paramObject.get(); }

void CustomizeBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

CMEM_pool_s* CustomizeBuilder::GetMemoryPool() const
{
    return m_memoryPool && m_memoryPool == m_ownPool ? m_memoryPool : nullptr;
}

CustomItemList* CustomizeBuilder::Own(CustomItemList* list) const
{
    if (!list)
        return nullptr;
    for (const auto& own : m_ownLists)
        if (own.get() == list)
            return list;
    return nullptr;
}

void CustomizeBuilder::InitLists(CAM_items_list_s* allList, CAM_items_list_s* defaultList,
                                 CAM_items_list_s* lastSelection)
{
    if (!GetMemoryPool()) {
        // The lists handed out live in the pool this builder made: it is never replaced.
        if (!m_ownPool)
            m_ownPool = CMEM_private_create_pool(8, "Custom Item Lists Pool");
        customize::Check(m_ownPool != nullptr, __LINE__, "memoryPool != NULL");
        SetMemoryPool(m_ownPool);
    }

    struct Slot {
        CustomItemList* (CustomizeBuilder::*get)() const;
        void (CustomizeBuilder::*set)(CustomItemList*);
        const char* check;
    };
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
        if ((this->*slot.get)())
            continue;
        m_ownLists.push_back(std::make_unique<CustomItemList>());
        CustomItemList* list = m_ownLists.back().get();
        customize::Check(list != nullptr, __LINE__, slot.check);
        (this->*slot.set)(list);
    }

    customize::CopyFrom(*GetAllItemsList(), allList);
    customize::CopyFrom(*GetDefaultItemsList(), defaultList);
    customize::CopyFrom(*GetCustomItemsList(), lastSelection);
    *GetTempCustomItemsList() = *GetCustomItemsList();
    InitAvailableList();
    LoadStartUDEList();
    LoadEndUDEList();
    *GetTempAvailItemsList() = *GetAvailItemsList();
}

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
    for (const CAM_item_id_s& item : *all)
        if (item.id != CUSTOMIZE_START_EVENT && item.id != CUSTOMIZE_END_EVENT && !used.count(item.id))
            avail->push_back(item);
}

// The events of the set the first applicable item holds, up to the first that is no user-defined event.
void CustomizeBuilder::LoadUDEList(CustomItemList* list, int id, const int* items, int itemCount)
{
    list->clear();
    list->push_back(customize::Item(id, customize::kAllEvents));
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const int* item =
        std::find_if(items, items + itemCount, [&](int index) { return customize::Applies(param, index); });
    if (item == items + itemCount)
        return;
    const tag_t tag = param->ask_tag_value(*item);
    OM::Object* set = tag ? TAG_ask_pointer_of_tag(tag) : nullptr;
    if (!set || !OM::IsSubClass(set->GetClassId(), PATH_entity::ClassId))
        return;
    auto* entity = static_cast<PATH_entity*>(set);
    for (PATH_event* e = entity->ask_first_event(); e && OM::IsSubClass(e->GetClassId(), PATH_ude::ClassId);
         e = entity->ask_next_event(e, 1))
        list->push_back(customize::Item(id, e->name()));
}

void CustomizeBuilder::LoadStartUDEList()
{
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
    LoadUDEList(list, CUSTOMIZE_END_EVENT, items, hasCommands ? 0 : 2);
}

CAM_items_list_s* CustomizeBuilder::AskCamItemsList(const CustomItemList* list)
{
    CMEM_pool_s* pool = GetMemoryPool();
    auto* out = pool ? static_cast<CAM_items_list_s*>(CMEM_private_alloc_in_pool(pool, sizeof(CAM_items_list_s)))
                     : nullptr;
    customize::Check(out != nullptr, __LINE__, "camItemsList != NULL");
    if (!out)
        return nullptr;
    const std::size_t count = list ? list->size() : 0;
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

bool CustomizeBuilder::IsGroupItem(int position)
{
    CustomItemList* layout = GetCustomItemsList();
    if (!layout)
        return false;
    auto it = GetIterByIndex(*layout, position);
    return it != layout->end() && IsGroupingItem(it->id);
}

int CustomizeBuilder::GetGroupItem(int position)
{
    CustomItemList* layout = GetCustomItemsList();
    if (!layout)
        return -1;
    auto it = GetIterByIndex(*layout, position);
    if (it == layout->end())
        return -1;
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
    PARAM* counterpart = SETUP__ask_param_from_template_parts(param, pool);
    if (!counterpart)
        return;
    SETUP_dialog_item_s* records = nullptr;
    const int count = SETUP__ask_dialog_layout(counterpart, pool, &records);
    layout->clear();
    for (int i = 0; records && i < count; ++i) {
        CAM_item_id_s item{};
        item.id = records[i].id;
        customize::SetName(item, records[i].name, strnlen(records[i].name, sizeof records[i].name));
        if (item.name[0] == '\0') {
            UString name;
            AskItemString(static_cast<unsigned int>(item.id), &name);
            customize::SetName(item, name.c_str(), static_cast<std::size_t>(name.Length()));
        }
        layout->push_back(item);
    }
    InitAvailableList();
}

void CustomizeBuilder::ResetToDefault()
{
    CustomItemList* layout = GetCustomItemsList();
    const CustomItemList* defaults = GetDefaultItemsList();
    if (layout && defaults)
        *layout = *defaults;
    InitAvailableList();
}

void CustomizeBuilder::UpdateCustomList()
{
    CustomItemList* layout = GetCustomItemsList();
    const CustomItemList* copy = GetTempCustomItemsList();
    if (layout && copy)
        *layout = *copy;
}

void CustomizeBuilder::UpdateAvailableList()
{
    CustomItemList* avail = GetAvailItemsList();
    const CustomItemList* copy = GetTempAvailItemsList();
    if (avail && copy)
        *avail = *copy;
}

void CustomizeBuilder::SetGroupState(int position, int state)
{
    CustomItemList* layout = GetCustomItemsList();
    if (!layout || (state != 0 && state != 1))
        return;
    auto it = GetIterByIndex(*layout, position);
    if (it != layout->end() && (it->id == CUSTOMIZE_GROUP_OPEN || it->id == CUSTOMIZE_GROUP_CLOSED))
        it->id = state == 1 ? CUSTOMIZE_GROUP_CLOSED : CUSTOMIZE_GROUP_OPEN;
}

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

CustomItemList::iterator CustomizeBuilder::GetEndGroupIter(CustomItemList& list, int position) const
{
    auto start = GetIterByIndex(list, position);
    return start == list.end() ? list.end() : FindGroupEnd(list, start, GetEndGroupItemType(start->id));
}

void CustomizeBuilder::GetValidItemTypes(std::vector<int>& types) const
{
    types.clear();
    for (int type = 0; type <= 10; ++type)
        types.push_back(type);
}

// The edits arrive with the editing operations; until then they change nothing.
int CustomizeBuilder::DeleteItems(int, int, int*) { return 0; }
void CustomizeBuilder::AddCustomizableItems(int, int, int*) const {}
int CustomizeBuilder::MoveUp(int, int*) const { return 0; }
int CustomizeBuilder::MoveDown(int, int*) const { return 0; }
void CustomizeBuilder::SetItemLabel(int, const UString&) const {}

void CustomizeBuilder::dispose()
{
    CMEM_private_delete_pool(m_ownPool);
    m_ownPool = nullptr;
    SetMemoryPool(nullptr);
    void (CustomizeBuilder::*setters[])(CustomItemList*) = {
        &CustomizeBuilder::SetAllItemsList,       &CustomizeBuilder::SetAvailItemsList,
        &CustomizeBuilder::SetTempAvailItemsList, &CustomizeBuilder::SetDefaultItemsList,
        &CustomizeBuilder::SetLastCustomItemsList, &CustomizeBuilder::SetStartUDEList,
        &CustomizeBuilder::SetEndUDEList,         &CustomizeBuilder::SetCustomItemsList,
        &CustomizeBuilder::SetTempCustomItemsList,
    };
    for (auto set : setters)
        (this->*set)(nullptr);
    m_ownLists.clear();
}

} // namespace VORN::CamBuilder
