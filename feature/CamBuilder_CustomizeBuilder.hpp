#pragma once
#include "dostrel/ustring.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

class PARAM;
struct CMEM_pool_s;

// One entry of a dialog layout, exchanged with the host dialog as arrays: its layout is fixed.
struct CAM_item_id_s {
    int id;
    char name[132]; // UTF-8, NUL-terminated: at most 131 bytes of text
};
static_assert(sizeof(CAM_item_id_s) == 136, "the host dialog reads arrays of these records");

struct CAM_items_list_s {
    CAM_item_id_s* items;
    int count;
};

namespace VORN::CamBuilder {

extern MERROW_API int CustomizeBuilderClassId;

// Ids of the structure entries of a layout; any other id is one of the operation's dialog items.
enum CustomizeItemCode : int {
    CUSTOMIZE_SEPARATOR = 1000,
    CUSTOMIZE_LABEL = 1001,
    CUSTOMIZE_SCROLLED_AREA = 1002,
    CUSTOMIZE_SCROLLED_AREA_END = 1003,
    CUSTOMIZE_GROUP_AREA = 1004,
    CUSTOMIZE_GROUP_AREA_END = 1005,
    CUSTOMIZE_TAB_PAGE = 1010,
    CUSTOMIZE_TAB_PAGE_END = 1011,
    CUSTOMIZE_GROUPING = 1012,
    CUSTOMIZE_GROUPING_END = 1013,
    CUSTOMIZE_ALL_OTHER = 1014,
    CUSTOMIZE_PICTURE = 1016,
    CUSTOMIZE_GROUP_OPEN = 1017,
    CUSTOMIZE_GROUP_END = 1018,
    CUSTOMIZE_GROUP_CLOSED = 1019,
    CUSTOMIZE_START_EVENT = 4118,
    CUSTOMIZE_END_EVENT = 4119,
};

// An ordered list of layout entries; entries are told apart by id alone.
using CustomItemList = std::vector<CAM_item_id_s>;

// The end entry matching the grouping entry at start, whose end kind is endKind: scanning from start, the
// first entry at which the entries opening a pair of start's kind (both group codes count as one) and the
// end entries balance. The list's end when endKind is 0 or nothing balances.
inline CustomItemList::iterator FindGroupEnd(CustomItemList& list, CustomItemList::iterator start, int endKind)
{
    if (start == list.end() || endKind == 0)
        return list.end();
    const auto opens = [kind = start->id](int id) {
        const auto isGroup = [](int c) { return c == CUSTOMIZE_GROUP_OPEN || c == CUSTOMIZE_GROUP_CLOSED; };
        return isGroup(kind) ? isGroup(id) : id == kind;
    };
    int opened = 0;
    int closed = 0;
    for (auto it = start; it != list.end(); ++it) {
        if (opens(it->id))
            ++opened;
        else if (it->id == endKind)
            ++closed;
        if (opened == closed)
            return it;
    }
    return list.end();
}

// The model behind the dialog that customizes one operation's dialog: the items it offers, the default
// and chosen layouts with working copies that edits change, and the operation's start and end events.
// It works in memory: the caller reads the layout back and stores it; nothing goes into the PARAM.
class MERROW_API CustomizeBuilder : public merrow::glue::Forgets<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(CustomizeBuilder);
    friend class CustomizeBuilderDisposeUndo;

public:
    // Lists in the builder's pool, equal to their source; they live until dispose and the caller does not
    // free them. Null once the pool is gone.
    CAM_items_list_s* AskAvailableList();
    CAM_items_list_s* AskTemporaryAvailableList();
    CAM_items_list_s* AskStartUDEList();
    CAM_items_list_s* AskEndUDEList();
    CAM_items_list_s* AskDefaultList();
    CAM_items_list_s* AskCustomList();
    CAM_items_list_s* AskTemporaryCustomList();

    // Queries on the layout. Position 1 is the first entry (below 1 too), count + 1 and beyond name none.
    int GetCustomListSize();
    unsigned int GetItemTag(int position);
    void AskItemLabel(int position, UString* label);
    bool IsItemTagExist(unsigned int id);
    bool IsGroupItem(int position);
    int GetGroupItem(int position);
    bool IsGroupExist(const UString& name);

    void LoadStartUDEList();
    void LoadEndUDEList();
    void UpdateFromTemplate();
    void ResetToDefault();
    void UpdateCustomList();
    void UpdateAvailableList();
    void SetGroupState(int position, int state);

    PARAM* GetParamObject() const;

    // Edits change only the working copies, from the lists as last accepted; positions that name no entry
    // make an edit do nothing (and answer 0). Positions of a selection are read once each.
    virtual int DeleteItems(int availPosition, int count, int* positions);
    int DeleteCustomizableItems(int availPosition, int count, int* positions) const;
    void DeleteGroup(int position) const;
    void AddStartUDE(int position, int count, int* eventPositions) const;
    void AddEndUDE(int position, int count, int* eventPositions) const;
    void AddGroup(int position, const UString& name, int closed) const;
    void AddTabPage(int position, const UString& title) const;
    void AddLabel(int position, const UString& text) const;
    void AddSeparator(int position) const;
    void AddGroupArea(int position) const;
    void AddScrolledArea(int position) const;
    void AddPicture(int position, const UString& name) const;
    void AddAllOtherItems(int position) const;
    int MoveUpGroup(int position) const;
    int MoveDownGroup(int position) const;
    virtual void AddCustomizableItems(int position, int count, int* availPositions) const;
    virtual int MoveUp(int count, int* positions) const;
    virtual int MoveDown(int count, int* positions) const;
    virtual void SetItemLabel(int position, const UString& label) const;
    virtual bool IsGroupingItem(int id) const;
    virtual bool IsEndGroupingItem(int id) const;
    virtual bool AllowSubDialogEditing() const { return false; }
    virtual bool AllowSubDialogEditingForItem(int) const { return false; }
    virtual void GetValidItemTypes(std::vector<int>& types) const;
    virtual int GetItemType(int position) const;
    virtual bool CanBeDeleted(int) const { return true; }
    virtual bool RequiresCheckBox(int) const { return false; }
    virtual bool IsChecked(int) const { return false; }
    virtual bool CanBeMovedOutsideOfGroup(int) const { return true; }
    virtual void UpdateCheckedStatus(int, bool) {}
    virtual bool CanAcceptItem(int, int) const { return true; }
    virtual bool ValidateName(int, const UString&) const { return true; }

protected:
    CustomizeBuilder(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    ~CustomizeBuilder() override;
    // A missing list is reported and counts as empty.
    void InitCreate(PARAM* param, CAM_items_list_s* allList, CAM_items_list_s* defaultList,
                    CAM_items_list_s* lastSelection);

    virtual void InitLists(CAM_items_list_s* allList, CAM_items_list_s* defaultList, CAM_items_list_s* lastSelection);
    virtual int GetEndGroupItemType(int id) const;

    CMEM_pool_s* GetMemoryPool() const;
    CustomItemList* GetCustomItemsList() const { return Own(m_customItemsList); }
    CustomItemList* GetTempCustomItemsList() const { return Own(m_tempCustomItemsList); }
    // The entry at a position of the list; its end where the position names none.
    CustomItemList::iterator GetIterByIndex(CustomItemList& list, int position) const;
    // Where moved entries may land in the target so that they enter only groups that accept them all:
    // from the position, up or down past the groups that refuse. The target's end, with newPosition left
    // as given, when no place fits.
    CustomItemList::iterator GetIterForMove(CustomItemList& moved, CustomItemList& target, int position, bool up,
                                            int* newPosition) const;

private:
    virtual void InitAvailableList() const;
    virtual void AskItemString(unsigned int id, UString* name) const;
    // The end entry matching the grouping entry at the position; the list's end when there is none.
    virtual CustomItemList::iterator GetEndGroupIter(CustomItemList& list, int position) const;

    CustomItemList* GetAllItemsList() const { return Own(m_allItemsList); }
    CustomItemList* GetAvailItemsList() const { return Own(m_availItemsList); }
    CustomItemList* GetTempAvailItemsList() const { return Own(m_tempAvailItemsList); }
    CustomItemList* GetDefaultItemsList() const { return Own(m_defaultItemsList); }
    CustomItemList* GetLastCustomItemsList() const { return Own(m_lastCustomItemsList); }
    CustomItemList* GetStartUDEList() const { return Own(m_startUDEList); }
    CustomItemList* GetEndUDEList() const { return Own(m_endUDEList); }

    void SetParamObject(PARAM* param);
    void SetMemoryPool(CMEM_pool_s* pool) { merrow::glue::Store(this, m_memoryPool, pool); }
    void SetAllItemsList(CustomItemList* list) { merrow::glue::Store(this, m_allItemsList, list); }
    void SetAvailItemsList(CustomItemList* list) { merrow::glue::Store(this, m_availItemsList, list); }
    void SetTempAvailItemsList(CustomItemList* list) { merrow::glue::Store(this, m_tempAvailItemsList, list); }
    void SetDefaultItemsList(CustomItemList* list) { merrow::glue::Store(this, m_defaultItemsList, list); }
    void SetLastCustomItemsList(CustomItemList* list) { merrow::glue::Store(this, m_lastCustomItemsList, list); }
    void SetStartUDEList(CustomItemList* list) { merrow::glue::Store(this, m_startUDEList, list); }
    void SetEndUDEList(CustomItemList* list) { merrow::glue::Store(this, m_endUDEList, list); }
    void SetCustomItemsList(CustomItemList* list) { merrow::glue::Store(this, m_customItemsList, list); }
    void SetTempCustomItemsList(CustomItemList* list) { merrow::glue::Store(this, m_tempCustomItemsList, list); }

    // The working copies, made equal to the accepted lists first; null once the lists are gone.
    CustomItemList* CopyLayout() const;
    CustomItemList* CopyAvailable() const;
    int EnclosingGroup(int position) const;
    bool IsGroupAt(int position) const;
    // The index of the end entry matching the entry at the index: the entry itself when it opens no pair,
    // the last entry when its pair never closes.
    std::size_t GroupEndIndex(CustomItemList& list, std::size_t start) const;
    void AddEvents(const CustomItemList* events, int eventId, int position, int count, const int* positions) const;
    void AddStructure(int position, std::initializer_list<CAM_item_id_s> entries, bool appends,
                      bool anyOnEmpty) const;
    int MoveBlock(int count, const int* positions, bool up) const;
    CAM_items_list_s* AskCamItemsList(const CustomItemList* list);
    static bool IsTagExist(const CustomItemList& list, unsigned int id);
    // The list an attribute names while this builder still owns it: an undo may bring back one deleted since.
    CustomItemList* Own(CustomItemList* list) const;
    void LoadUDEList(CustomItemList* list, int id, const int* items, int itemCount);
    // In a copy's post_copy: the builder it is being made from; null elsewhere.
    const CustomizeBuilder* CopiedFrom() const;
    // The attributes that name the builder's lists.
    using ListSlots = std::array<CustomItemList* CustomizeBuilder::*, 9>;
    static const ListSlots& Lists();

#define CustomizeBuilder_ATTRIBUTES(A)                                                                                 \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                     \
    A(CMEM_pool_s*, memoryPool)                                                                                       \
    A(CustomItemList*, allItemsList)                                                                                  \
    A(CustomItemList*, availItemsList)                                                                                \
    A(CustomItemList*, tempAvailItemsList)                                                                            \
    A(CustomItemList*, defaultItemsList)                                                                              \
    A(CustomItemList*, lastCustomItemsList)                                                                           \
    A(CustomItemList*, startUDEList)                                                                                  \
    A(CustomItemList*, endUDEList)                                                                                    \
    A(CustomItemList*, customItemsList)                                                                               \
    A(CustomItemList*, tempCustomItemsList)
    MERROW_ATTRIBUTES(CustomizeBuilder_ATTRIBUTES);
#define CustomizeBuilder_KEPT(K) K(owned, ownPool) K(owned, ownLists)
    MERROW_KEPT(CustomizeBuilder_KEPT);

public:
    // Deletes the pool, with every list handed out, and the builder's lists; while an undo can reach the change, the
    // undo log keeps them, and an undo gives them back.
    virtual void dispose();
    // The pool and the lists named are the original's: the copy takes copies of the lists the original still owns,
    // and a pool of its own while the original has one.
    void post_copy() override;

private:

    // Not an attribute: the pool this builder made, until dispose (an undo of the dispose gives it back). An undo
    // may bring m_memoryPool back after the pool is gone; only this one is used.
    CMEM_pool_s* m_ownPool = nullptr;
    // Not an attribute: the lists this builder made, until dispose (an undo of the dispose gives them back).
    std::vector<std::unique_ptr<CustomItemList>> m_ownLists;
};

class MERROW_API CustomizeBuilderFactory {
public:
    static CustomizeBuilder* Create(PARAM* param, CAM_items_list_s* allList, CAM_items_list_s* defaultList,
                                    CAM_items_list_s* lastSelection);
};

} // namespace VORN::CamBuilder
