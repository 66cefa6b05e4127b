#pragma once
#include "dostrel/om.hpp"
#include "feature/CamBuilder_CustomizeBuilder.hpp"

#include <memory>
#include <vector>

namespace Cam {
class GmcOp;
}

namespace VORN::CamBuilder {

extern MERROW_API int CustomizeSubopsClassId;
class CustomizeSubopParameter;
class CustomizeSubopsData;

// Codes of the sub-operation manager's entries in a layout.
enum CustomizeSubopsCode : int {
    CUSTOMIZE_SUBOP_MANAGER = 4207,
    CUSTOMIZE_SUBOP_MANAGER_END = 9999,
    CUSTOMIZE_SUBOP_ITEM_BASE = 10000, // move-type entries are numbered from 10001
};

// The data objects of the move types, in the order of the sub-operation manager group. Held by tag: an undo
// that deletes or brings back a data object then never leaves an entry naming freed memory.
using CustomizeSubopsDataList = std::vector<tag_t>;

// The customization of a generic-motion operation's dialog: the base layout model plus the sub-operation
// manager, a group (4207 ... 9999) of one entry per move type. Each move type has a data object with its
// name, its switch and the builder of its custom parameters; names, switches and new move types change the
// data objects at once, the operation only at CommitSubopTypes.
class MERROW_API CustomizeSubops : public CustomizeBuilder {
    MERROW_OM_CLASS(CustomizeSubops);

public:
    // An id of a move-type entry: 10000 to 10000 + the ids handed out.
    bool IsSubopItem(int id) const;
    int GetNextItemID();
    CustomizeSubopParameter* GetSubopBuilder(int id) const;
    // A move-type entry whose type is one the user made (1801 to 1999).
    bool IsCustomMoveType(int id) const;
    // The name, trimmed, is no data object's name (its own included).
    bool IsNameUnique(const UString& name) const;
    bool AreAllNamesUnique() const;
    // False when an entry between the first 4207 and the next 9999 (or the end) is no move-type entry.
    bool CheckItems(CAM_item_id_s* items, int count) const;
    // Takes the sub-operation manager's members and its end out of the accepted layout.
    void CleanupItemList() const;
    // A new move type (the smallest free of 1801 to 1999), switched on, before the move-type entry at the
    // position; false when none is free or the position names no move-type entry.
    bool AddSubop(int position, const UString& name);
    // The switched-on types in order, the names of the user's types (item 7305) and the custom parameters.
    // Without a list of move types (before the layout is read, after the destruction) nothing is written.
    void CommitSubopTypes() const;

    int DeleteItems(int availPosition, int count, int* positions) override;
    void AddCustomizableItems(int position, int count, int* availPositions) const override;
    int MoveUp(int count, int* positions) const override;
    int MoveDown(int count, int* positions) const override;
    void SetItemLabel(int position, const UString& label) const override;
    bool IsGroupingItem(int id) const override;
    bool IsEndGroupingItem(int id) const override;
    bool AllowSubDialogEditing() const override { return true; }
    bool AllowSubDialogEditingForItem(int id) const override;
    void GetValidItemTypes(std::vector<int>& types) const override;
    bool CanBeDeleted(int id) const override;
    bool RequiresCheckBox(int id) const override;
    bool IsChecked(int id) const override;
    bool CanBeMovedOutsideOfGroup(int id) const override;
    void UpdateCheckedStatus(int position, bool on) override;
    bool CanAcceptItem(int groupId, int id) const override;
    bool ValidateName(int position, const UString& name) const override;

    // Logs the parameter builders for deletion at the next update and destroys the data objects.
    void cascade_destroy() override;
    // The list and the data objects it names are the original's: a copy gets its own, in the same order.
    void post_copy() override;

protected:
    CustomizeSubops(int a, void* b) : CustomizeBuilder(a, b) {}
    void InitLists(CAM_items_list_s* allList, CAM_items_list_s* defaultList, CAM_items_list_s* lastSelection) override;
    int GetEndGroupItemType(int id) const override;

private:
    friend class CustomizeSubopsOrderUndo;

    void InitMap();
    CustomizeSubopsData* CreateDataObject(int moveType, int itemID, const UString& name) const;
    CustomizeSubopsData* FindDataObject(int itemID) const;
    // The data object of the entry id in the list; *found false (and the list's end) when none has it.
    CustomizeSubopsDataList::iterator GetIteratorByItemID(int itemID, bool* found) const;
    // The smallest of 1801 to 1999 no data object has; 0 when all are taken.
    int GetNextCustomMoveTypeID() const;
    // Null before InitMap and after the destruction.
    CustomizeSubopsDataList* GetAvailableTypes() const;
    void SetAvailableTypes(CustomizeSubopsDataList* types) { merrow::glue::Store(this, m_availableTypes, types); }
    // The live data objects, in order.
    std::vector<CustomizeSubopsData*> DataObjects() const;
    // Before the order of the data objects changes: an undo puts it back.
    void LogOrder() const;
    void implement_destroy();
    // The operation, when the PARAM is a generic-motion one.
    Cam::GmcOp* GetGmcOp() const;

#define CustomizeSubops_ATTRIBUTES(A)                                                                                 \
    A(int, numSubopItems)                                                                                             \
    A(CustomizeSubopsDataList*, availableTypes)
    MERROW_ATTRIBUTES(CustomizeSubops_ATTRIBUTES);
#define CustomizeSubops_KEPT(K) K(owned, ownTypes)
    MERROW_KEPT(CustomizeSubops_KEPT);

    // Not an attribute: the list this builder made, kept until it is freed, so that an undo that brings back
    // m_availableTypes finds it.
    std::unique_ptr<CustomizeSubopsDataList> m_ownTypes;
};

class MERROW_API CustomizeSubopsFactory {
public:
    static CustomizeSubops* Create(PARAM* param, CAM_items_list_s* allList, CAM_items_list_s* defaultList,
                                   CAM_items_list_s* lastSelection);
};

} // namespace VORN::CamBuilder
