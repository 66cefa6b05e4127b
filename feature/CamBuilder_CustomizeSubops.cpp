/*
 * Shows an operation's move types in the customize layout as sub-operation items between a manager
 * item and its end item. InitMap makes a data object with its own parameter builder per move type
 * and keeps the tags in m_ownTypes, which the m_availableTypes attribute points at. Layout items
 * and data objects are matched by item id, and moves, renames and checks in the layout are carried
 * over to the data objects. Layout work for other items is left to CustomizeBuilder.
 * CommitSubopTypes writes the checked types, custom names and parameters to the operation.
 */
#include "feature/CamBuilder_CustomizeSubops.hpp"
#include "corvane/gmc_op.hpp"
#include "corvane/param.hpp"
#include "feature/CamBuilder_CustomizeSubopParameter.hpp"
#include "feature/CamBuilder_CustomizeSubopsData.hpp"
#include "kelmora/update.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace VORN::CamBuilder {

// Named: the library builds its sources in unity batches.
namespace customize_subops {

constexpr const char* kManagerEnd = "Sub-Operation Manager End";
constexpr int kFirstCustomType = 1801;
constexpr int kLastCustomType = 1999;
constexpr int kCustomTypeNames = 7305;
constexpr int kSubopItemType = 11;

// Both bounds belong to the range, so at most 199 custom types can exist at once.
bool IsCustomType(int type) { return type >= kFirstCustomType && type <= kLastCustomType; }

// At most 131 bytes of text, cut before a UTF-8 character that would not fit whole.
CAM_item_id_s Item(int id, const char* text)
{
    CAM_item_id_s item{};
    item.id = id;
    std::size_t length = text ? std::strlen(text) : 0;
    constexpr std::size_t room = sizeof item.name - 1;
    if (length > room) {
        length = room;
        // text[length] is the first byte left out; while it is a continuation byte, its character
        // began earlier and must go too. With a two-byte character at bytes 130 and 131, the
        // length drops from 131 to 130 and the whole character is left out.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    // A null text has length 0 and must not reach memcpy.
    if (length > 0)
        std::memcpy(item.name, text, length);
    item.name[length] = '\0';
    return item;
}

// Strips blanks at both ends and keeps those inside: " Cut 2 \n" gives "Cut 2". A null text, or
// one of blanks alone, gives an empty string.
std::string Trimmed(const char* text)
{
    std::string s = text ? text : "";
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.back()))
        s.pop_back();
    std::size_t first = 0;
    while (first < s.size() && blank(s[first]))
        ++first;
    return s.substr(first);
}

// The starting point lets a caller look for a group's end behind its start only.
CustomItemList::iterator FindId(CustomItemList& list, CustomItemList::iterator from, int id)
{
    return std::find_if(from, list.end(), [id](const CAM_item_id_s& item) { return item.id == id; });
}

} // namespace customize_subops

// Puts back the order of the data objects an edit changed.
class CustomizeSubopsOrderUndo : public OM::UndoEntry {
public:
    // Keeps the builder's tag instead of a pointer and looks the builder up again on Restore; if
    // the lookup yields no such builder, nothing is restored.
    CustomizeSubopsOrderUndo(const CustomizeSubops* builder, CustomizeSubopsDataList before)
        : m_builder(builder->GetObjectTag()), m_before(std::move(before))
    {
    }
    void Restore() override
    {
        auto* builder = dynamic_cast<CustomizeSubops*>(TAG_ask_pointer_of_tag(m_builder));
        // Only the contents are replaced, not the vector, so m_availableTypes still points at the
        // right list. Copying instead of moving keeps the saved order for another Restore.
        if (CustomizeSubopsDataList* types = builder ? builder->m_ownTypes.get() : nullptr)
            *types = m_before;
    }

private:
    tag_t m_builder;
    CustomizeSubopsDataList m_before;
};

Cam::GmcOp* CustomizeSubops::GetGmcOp() const
{
    // The class check must pass before the cast; a null or other object gives null, which callers
    // take as having no operation.
    PARAM* param = GetParamObject();
    return param && OM::IsSubClass(param->GetClassId(), Cam::GmcOp::ClassId) ? static_cast<Cam::GmcOp*>(param)
                                                                              : nullptr;
}

CustomizeSubopsDataList* CustomizeSubops::GetAvailableTypes() const
{
    // The attribute counts only while it points at this builder's own list. In a fresh copy it
    // would still hold the original's pointer, and after implement_destroy it is null; both cases
    // answer null.
    return m_availableTypes && m_availableTypes == m_ownTypes.get() ? m_availableTypes : nullptr;
}

std::vector<CustomizeSubopsData*> CustomizeSubops::DataObjects() const
{
    std::vector<CustomizeSubopsData*> objects;
    if (const CustomizeSubopsDataList* types = GetAvailableTypes()) {
        objects.reserve(types->size());
        for (tag_t tag : *types) {
            OM::Object* object = TAG_ask_pointer_of_tag(tag);
            // Tags that resolve to nothing or to another class are passed over, so the result can
            // be shorter than the list. The order is kept.
            if (object && OM::IsSubClass(object->GetClassId(), CustomizeSubopsDataClassId))
                objects.push_back(static_cast<CustomizeSubopsData*>(object));
        }
    }
    return objects;
}

void CustomizeSubops::LogOrder() const
{
    // Saves the order as it stands, so it has to be called before the change. With no undo active
    // nothing is recorded.
    if (const CustomizeSubopsDataList* types = GetAvailableTypes(); types && OM::UndoActive())
        OM::UndoRecord(new CustomizeSubopsOrderUndo(this, *types));
}

bool CustomizeSubops::IsSubopItem(int id) const
{
    // The sum is made in long long so that it cannot overflow an int. With three ids given out,
    // the last accepted is the base + 3. Passing says nothing about whether a data object with
    // that id exists.
    return id >= CUSTOMIZE_SUBOP_ITEM_BASE && static_cast<long long>(id) <= CUSTOMIZE_SUBOP_ITEM_BASE + static_cast<long long>(m_numSubopItems);
}

int CustomizeSubops::GetNextItemID()
{
    // The count goes up first, so the first id given out is the base + 1.
    merrow::glue::Store(this, m_numSubopItems, m_numSubopItems + 1);
    return CUSTOMIZE_SUBOP_ITEM_BASE + m_numSubopItems;
}

CustomizeSubopsDataList::iterator CustomizeSubops::GetIteratorByItemID(int itemID, bool* found) const
{
    CustomizeSubopsDataList* types = GetAvailableTypes();
    if (found)
        *found = false;
    // Without a list the iterator belongs to no container, so callers must look at found before
    // they compare or dereference it.
    if (!types)
        return {};
    for (auto it = types->begin(); it != types->end(); ++it) {
        OM::Object* object = TAG_ask_pointer_of_tag(*it);
        if (object && OM::IsSubClass(object->GetClassId(), CustomizeSubopsDataClassId) &&
            static_cast<CustomizeSubopsData*>(object)->GetItemID() == itemID) {
            if (found)
                *found = true;
            return it;
        }
    }
    return types->end();
}

CustomizeSubopsData* CustomizeSubops::FindDataObject(int itemID) const
{
    bool found = false;
    auto it = GetIteratorByItemID(itemID, &found);
    return found ? static_cast<CustomizeSubopsData*>(TAG_ask_pointer_of_tag(*it)) : nullptr;
}

CustomizeSubopParameter* CustomizeSubops::GetSubopBuilder(int id) const
{
    // The range check spares the search for ids of ordinary layout items.
    CustomizeSubopsData* data = IsSubopItem(id) ? FindDataObject(id) : nullptr;
    return data ? data->GetBuilder() : nullptr;
}

bool CustomizeSubops::IsCustomMoveType(int id) const
{
    CustomizeSubopsData* data = IsSubopItem(id) ? FindDataObject(id) : nullptr;
    return data && customize_subops::IsCustomType(data->GetMoveType());
}

int CustomizeSubops::GetNextCustomMoveTypeID() const
{
    const std::vector<CustomizeSubopsData*> objects = DataObjects();
    // Answers the lowest free number: with 1801 and 1803 taken, 1802. A number becomes free again
    // once no data object carries it.
    for (int type = customize_subops::kFirstCustomType; type <= customize_subops::kLastCustomType; ++type)
        if (std::none_of(objects.begin(), objects.end(),
                         [type](const CustomizeSubopsData* d) { return d->GetMoveType() == type; }))
            return type;
    // Zero lies outside the custom range and tells AddSubop that no number is left.
    return 0;
}

bool CustomizeSubops::IsNameUnique(const UString& name) const
{
    // Blanks around the given name do not make it differ: "Cut " clashes with a stored "Cut".
    const std::string trimmed = customize_subops::Trimmed(name.GetText());
    const std::vector<CustomizeSubopsData*> objects = DataObjects();
    return std::none_of(objects.begin(), objects.end(),
                        [&](const CustomizeSubopsData* d) { return trimmed == d->GetName().GetText(); });
}

bool CustomizeSubops::AreAllNamesUnique() const
{
    std::vector<std::string> names;
    for (const CustomizeSubopsData* d : DataObjects())
        names.emplace_back(d->GetName().GetText());
    // Sorting brings equal names next to each other, so comparing neighbours finds any repeat.
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) == names.end();
}

bool CustomizeSubops::CheckItems(CAM_item_id_s* items, int count) const
{
    if (!items || count <= 0)
        return true;
    const CAM_item_id_s* first = items;
    const CAM_item_id_s* end = items + count;
    const CAM_item_id_s* start =
        std::find_if(first, end, [](const CAM_item_id_s& item) { return item.id == CUSTOMIZE_SUBOP_MANAGER; });
    // A layout without the manager has no group to check and passes.
    if (start == end)
        return true;
    // Each item behind the manager must be a sub-operation item, up to the manager's end or, if
    // that is absent, up to the end of the array.
    for (const CAM_item_id_s* it = start + 1; it != end && it->id != CUSTOMIZE_SUBOP_MANAGER_END; ++it)
        if (!IsSubopItem(it->id))
            return false;
    return true;
}

void CustomizeSubops::CleanupItemList() const
{
    CustomItemList* layout = GetCustomItemsList();
    if (!layout)
        return;
    auto start = customize_subops::FindId(*layout, layout->begin(), CUSTOMIZE_SUBOP_MANAGER);
    if (start == layout->end())
        return;
    auto end = customize_subops::FindId(*layout, start + 1, CUSTOMIZE_SUBOP_MANAGER_END);
    // Removes the members and the end item but leaves the manager: [manager, s1, s2, end, x]
    // becomes [manager, x]. If the end item is absent, the group's extent is not known and nothing
    // is erased.
    if (end != layout->end())
        layout->erase(start + 1, end + 1);
}

CustomizeSubopsData* CustomizeSubops::CreateDataObject(int moveType, int itemID, const UString& name) const
{
    Cam::GmcOp* op = GetGmcOp();
    // A parameter builder needs an operation to read from; without one InitMap skips the type and
    // AddSubop fails.
    if (!op)
        return nullptr;
    CustomizeSubopParameter* builder = CustomizeSubopParameterFactory::Create(op, moveType);
    return CustomizeSubopsDataFactory::Create(builder, moveType, name, itemID);
}

void CustomizeSubops::InitMap()
{
    if (!m_ownTypes)
        m_ownTypes = std::make_unique<CustomizeSubopsDataList>();
    // Set before the operation is looked up, so without an operation the list is empty rather than
    // absent.
    SetAvailableTypes(m_ownTypes.get());
    Cam::GmcOp* op = GetGmcOp();
    if (!op)
        return;
    const std::vector<int> current = op->GetCurrentMoveTypes();
    // Appends to the list, so InitMap is meant to run once per builder; a second run would list
    // every type again.
    const auto add = [&](int type, bool checked) {
        CustomizeSubopsData* data = CreateDataObject(type, GetNextItemID(), UString(op->GetMoveTypeName(type)));
        if (!data)
            return;
        if (checked)
            data->SetChecked(true);
        m_ownTypes->push_back(data->GetObjectTag());
    };
    // Types in use come first, in the operation's order, followed by the rest unchecked. With {3,
    // 1} current and {1, 2, 3} available, the list is 3 and 1 checked, then 2 unchecked.
    for (int type : current)
        add(type, true);
    for (int type : op->GetAvailableMoveTypes())
        if (std::find(current.begin(), current.end(), type) == current.end())
            add(type, false);
}

void CustomizeSubops::InitLists(CAM_items_list_s* allList, CAM_items_list_s* defaultList,
                                CAM_items_list_s* lastSelection)
{
    // Must run first, because the layout below is built from the data objects it makes.
    InitMap();
    Cam::GmcOp* op = GetGmcOp();
    const bool given = lastSelection && lastSelection->items && lastSelection->count > 0;
    const CAM_item_id_s* records = given ? lastSelection->items : nullptr;
    const int count = given ? lastSelection->count : 0;
    // With no usable selection both ends are null, so the search runs over an empty range and
    // answers its end, which the next test treats as no manager.
    const CAM_item_id_s* manager = std::find_if(
        records, records + count, [](const CAM_item_id_s& item) { return item.id == CUSTOMIZE_SUBOP_MANAGER; });
    if (!op || manager == records + count) {
        CustomizeBuilder::InitLists(allList, defaultList, lastSelection);
        return;
    }
    // The manager's group gets one entry per move type and its end right after its start.
    const std::vector<CustomizeSubopsData*> objects = DataObjects();
    // Takes the records up to and including the manager. With two move types, [a, manager, b]
    // becomes [a, manager, s1, s2, end, b].
    std::vector<CAM_item_id_s> layout(records, manager + 1);
    layout.reserve(static_cast<std::size_t>(count) + objects.size() + 1);
    for (const CustomizeSubopsData* d : objects)
        layout.push_back(customize_subops::Item(d->GetItemID(), op->GetMoveTypeName(d->GetMoveType()).c_str()));
    layout.push_back(customize_subops::Item(CUSTOMIZE_SUBOP_MANAGER_END, customize_subops::kManagerEnd));
    layout.insert(layout.end(), manager + 1, records + count);
    // Only points into layout, which has to outlive the base call below.
    CAM_items_list_s filled{layout.data(), static_cast<int>(layout.size())};
    CustomizeBuilder::InitLists(allList, defaultList, &filled);
}

int CustomizeSubops::DeleteItems(int availPosition, int count, int* positions)
{
    // Below 0 the base deletes no group.
    if (count == 1 && positions && positions[0] >= 0 && GetItemType(positions[0]) == CUSTOMIZE_SUBOP_MANAGER)
        CleanupItemList();
    // The cleanup erased only items behind the manager, so positions[0] still names it for the
    // base.
    return CustomizeBuilder::DeleteItems(availPosition, count, positions);
}

void CustomizeSubops::AddCustomizableItems(int position, int count, int* availPositions) const
{
    // Looked at before the base call: if the accepted layout already had the manager, its members
    // are there too and must not be added again.
    const CustomItemList* accepted = GetCustomItemsList();
    const bool had = accepted && std::any_of(accepted->begin(), accepted->end(), [](const CAM_item_id_s& item) {
                         return item.id == CUSTOMIZE_SUBOP_MANAGER;
                     });
    CustomizeBuilder::AddCustomizableItems(position, count, availPositions);
    CustomItemList* layout = GetTempCustomItemsList();
    if (had || !layout)
        return;
    // The base may have added items other than the manager; then there is nothing to fill in.
    auto start = customize_subops::FindId(*layout, layout->begin(), CUSTOMIZE_SUBOP_MANAGER);
    if (start == layout->end())
        return;
    CustomItemList members;
    // Names come from the data objects, so a label given through SetItemLabel survives taking the
    // manager out and adding it again.
    for (const CustomizeSubopsData* d : DataObjects())
        members.push_back(customize_subops::Item(d->GetItemID(), d->GetName().GetText()));
    members.push_back(customize_subops::Item(CUSTOMIZE_SUBOP_MANAGER_END, customize_subops::kManagerEnd));
    layout->insert(start + 1, members.begin(), members.end());
}

int CustomizeSubops::MoveUp(int count, int* positions) const
{
    CustomItemList* layout = GetCustomItemsList();
    CustomizeSubopsDataList* types = GetAvailableTypes();
    if (layout && types && positions && count > 0) {
        // Recorded ahead of the swaps, so one entry covers the whole move.
        LogOrder();
        // Works front to back through positions, which suits ascending ones: moving b and c up in
        // [a, b, c] gives [b, a, c] and then [b, c, a].
        for (int i = 0; i < count; ++i) {
            auto entry = GetIterByIndex(*layout, positions[i]);
            if (entry == layout->end() || !IsSubopItem(entry->id))
                continue;
            bool found = false;
            auto it = GetIteratorByItemID(entry->id, &found);
            // The first data object has no place above it and stays.
            if (found && it != types->begin())
                std::iter_swap(it, it - 1);
        }
    }
    // The base comes last, because the loop reads ids from the layout by positions that hold only
    // before the move.
    return CustomizeBuilder::MoveUp(count, positions);
}

int CustomizeSubops::MoveDown(int count, int* positions) const
{
    CustomItemList* layout = GetCustomItemsList();
    CustomizeSubopsDataList* types = GetAvailableTypes();
    if (layout && types && positions && count > 0) {
        LogOrder();
        // Works back to front, so neighbours do not swap with each other: moving a and b down in
        // [a, b, c] gives [a, c, b] and then [c, a, b].
        for (int i = count - 1; i >= 0; --i) {
            auto entry = GetIterByIndex(*layout, positions[i]);
            if (entry == layout->end() || !IsSubopItem(entry->id))
                continue;
            bool found = false;
            auto it = GetIteratorByItemID(entry->id, &found);
            // The last data object has no place below it and stays.
            if (found && it + 1 != types->end())
                std::iter_swap(it, it + 1);
        }
    }
    return CustomizeBuilder::MoveDown(count, positions);
}

void CustomizeSubops::SetItemLabel(int position, const UString& label) const
{
    CustomizeBuilder::SetItemLabel(position, label);
    CustomItemList* layout = GetCustomItemsList();
    if (!layout || position < 0)
        return;
    auto entry = GetIterByIndex(*layout, position);
    if (entry == layout->end() || !IsSubopItem(entry->id))
        return;
    // Keeps the data object's name in step with the label, since the name checks and the commit
    // read the data object and not the layout.
    if (CustomizeSubopsData* data = FindDataObject(entry->id))
        data->SetName(label);
}

// The manager and its end form a group pair of their own beside the base's pairs. This method,
// IsEndGroupingItem and GetEndGroupItemType have to agree on that pair.
bool CustomizeSubops::IsGroupingItem(int id) const
{
    return id == CUSTOMIZE_SUBOP_MANAGER || CustomizeBuilder::IsGroupingItem(id);
}

bool CustomizeSubops::IsEndGroupingItem(int id) const
{
    return id == CUSTOMIZE_SUBOP_MANAGER_END || CustomizeBuilder::IsEndGroupingItem(id);
}

int CustomizeSubops::GetEndGroupItemType(int id) const
{
    return id == CUSTOMIZE_SUBOP_MANAGER ? CUSTOMIZE_SUBOP_MANAGER_END : CustomizeBuilder::GetEndGroupItemType(id);
}

bool CustomizeSubops::AllowSubDialogEditingForItem(int id) const
{
    CustomizeSubopsData* data = IsSubopItem(id) ? FindDataObject(id) : nullptr;
    Cam::GmcOp* op = GetGmcOp();
    // Uses the operation's own answer for the move type, the same one that decides in
    // CommitSubopTypes whether parameters are written.
    return data && op && op->AllowsCustomParameterEditing(data->GetMoveType());
}

void CustomizeSubops::GetValidItemTypes(std::vector<int>& types) const
{
    CustomizeBuilder::GetValidItemTypes(types);
    types.push_back(customize_subops::kSubopItemType);
}

// A sub-operation is switched off by clearing its check, which leaves it out of the types that
// CommitSubopTypes sets.
bool CustomizeSubops::CanBeDeleted(int id) const { return !IsSubopItem(id); }

bool CustomizeSubops::RequiresCheckBox(int id) const { return IsSubopItem(id); }

bool CustomizeSubops::IsChecked(int id) const
{
    CustomizeSubopsData* data = IsSubopItem(id) ? FindDataObject(id) : nullptr;
    return data && data->IsChecked();
}

bool CustomizeSubops::CanBeMovedOutsideOfGroup(int id) const { return !IsSubopItem(id); }

void CustomizeSubops::UpdateCheckedStatus(int position, bool on)
{
    CustomItemList* layout = GetCustomItemsList();
    if (!layout)
        return;
    auto entry = GetIterByIndex(*layout, position);
    if (entry == layout->end() || !IsSubopItem(entry->id))
        return;
    // Changes the data object alone; the operation learns of it at CommitSubopTypes.
    if (CustomizeSubopsData* data = FindDataObject(entry->id))
        data->SetChecked(on);
}

bool CustomizeSubops::CanAcceptItem(int groupId, int id) const
{
    // The rule works both ways: the manager's group takes sub-operation items only, and any other
    // group takes everything else. CanBeMovedOutsideOfGroup must stay in line with it.
    return groupId == CUSTOMIZE_SUBOP_MANAGER ? IsSubopItem(id) : !IsSubopItem(id);
}

bool CustomizeSubops::ValidateName(int position, const UString& name) const
{
    CustomItemList* layout = GetCustomItemsList();
    if (!layout)
        return true;
    auto entry = GetIterByIndex(*layout, position);
    // Only sub-operation names are tested; a position that names no item, or another kind of item,
    // passes.
    return entry == layout->end() || !IsSubopItem(entry->id) || IsNameUnique(name);
}

bool CustomizeSubops::AddSubop(int position, const UString& name)
{
    CustomItemList* accepted = GetCustomItemsList();
    CustomItemList* layout = GetTempCustomItemsList();
    CustomizeSubopsDataList* types = GetAvailableTypes();
    if (!accepted || !layout || !types)
        return false;
    *layout = *accepted;
    if (position < 0 || (!layout->empty() && static_cast<std::size_t>(position) > layout->size()))
        return false;
    const int type = GetNextCustomMoveTypeID();
    // All custom numbers are in use, so nothing can be added.
    if (type == 0)
        return false;
    // The id is not given back when a later test fails, so ids can have gaps; looking up such an
    // id finds no data object.
    const CAM_item_id_s item = customize_subops::Item(GetNextItemID(), name.GetText());
    auto before = GetIterByIndex(*layout, position);
    // The new item goes in front of an existing sub-operation item, which keeps it inside the
    // manager's group.
    if (before == layout->end() || !IsSubopItem(before->id))
        return false;
    bool found = false;
    // Kept as an offset rather than an iterator. The subtraction holds even when nothing is found,
    // as types is not null here and the search then answers its end.
    const auto at = GetIteratorByItemID(before->id, &found) - types->begin();
    if (!found)
        return false;
    CustomizeSubopsData* data = CreateDataObject(type, item.id, name);
    if (!data)
        return false;
    // No test can refuse the addition from here on, so the layout and the list of data objects
    // change together.
    layout->insert(before, item);
    data->SetChecked(true);
    // Has to come before the insert, so that an undo returns to the list without the new tag.
    LogOrder();
    // Goes before the same neighbour as in the layout: adding in front of s2 turns [s1, s2] into
    // [s1, new, s2].
    types->insert(types->begin() + at, data->GetObjectTag());
    return true;
}

void CustomizeSubops::CommitSubopTypes() const
{
    Cam::GmcOp* op = GetGmcOp();
    // No list is no choice: it must not switch off every type.
    if (!op || !GetAvailableTypes())
        return;
    // Follows the list's order, so moves made in the layout decide the order in which the
    // operation gets its types.
    const std::vector<CustomizeSubopsData*> objects = DataObjects();
    std::vector<int> checked;
    std::vector<std::string> names;
    for (const CustomizeSubopsData* d : objects) {
        if (!d->IsChecked())
            continue;
        checked.push_back(d->GetMoveType());
        // Only checked custom types give a name, in the same order as they stand in checked.
        if (customize_subops::IsCustomType(d->GetMoveType()))
            names.emplace_back(d->GetName().GetText());
    }
    op->SetCurrentMoveTypes(checked);
    if (!names.empty()) {
        // Points into the strings of names, which must not change until the call below has
        // returned.
        std::vector<const char*> texts;
        texts.reserve(names.size());
        for (const std::string& n : names)
            texts.push_back(n.c_str());
        op->set_string_array(customize_subops::kCustomTypeNames, static_cast<int>(texts.size()), texts.data());
    }
    // Runs over unchecked types too: their parameters are written as long as the operation allows
    // editing them.
    for (const CustomizeSubopsData* d : objects)
        if (CustomizeSubopParameter* builder = d->GetBuilder();
            builder && op->AllowsCustomParameterEditing(d->GetMoveType()))
            builder->CommitTo();
}

void CustomizeSubops::post_copy()
{
    CustomizeBuilder::post_copy();
    // An undo to before the copy deletes it: the list is set without a log.
    m_availableTypes = nullptr;
    // The tags have to be read through the original, since this copy has no list of its own yet.
    const CustomizeSubops* original = merrow::glue::CopiedFrom(this);
    if (!original || !original->GetAvailableTypes())
        return;
    m_ownTypes = std::make_unique<CustomizeSubopsDataList>();
    m_availableTypes = m_ownTypes.get();
    // Each data object copy makes its own parameter builder. Should one fail, the host takes back only this
    // copy: the ones made before go here.
    std::vector<CustomizeSubopsData*> made;
    try {
        for (CustomizeSubopsData* data : original->DataObjects()) {
            // Noted in made before its tag is stored, so the handler below also reaches a copy
            // whose push_back into m_ownTypes failed.
            made.push_back(static_cast<CustomizeSubopsData*>(OM_deep_copy_object(data, this)));
            m_ownTypes->push_back(made.back()->GetObjectTag());
        }
    } catch (...) {
        for (CustomizeSubopsData* data : made) {
            // The builder is reached only through its data object, so it has to go first.
            if (CustomizeSubopParameter* builder = data->GetBuilder())
                builder->cascade_destroy();
            data->cascade_destroy();
        }
        // Cleared before the list is freed, so the attribute does not point at freed memory while
        // the exception travels on.
        m_availableTypes = nullptr;
        m_ownTypes.reset();
        throw;
    }
}

void CustomizeSubops::implement_destroy()
{
    // Gathered first: once the attribute is cleared below, DataObjects answers an empty list.
    const std::vector<CustomizeSubopsData*> objects = DataObjects();
    // The builders are logged for deletion while the data objects that name them still exist.
    for (CustomizeSubopsData* d : objects)
        if (CustomizeSubopParameter* builder = d->GetBuilder())
            UPDATE_log_object_to_delete(builder);
    SetAvailableTypes(nullptr);
    // The data objects go with the builder: nothing else holds them.
    for (CustomizeSubopsData* d : objects)
        d->cascade_destroy();
}

void CustomizeSubops::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
