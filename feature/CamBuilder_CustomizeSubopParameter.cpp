/*
 * Keeps an editable list of typed parameter entries for one move type and gives it to the
 * operation on commit. InitCreate fills a working list with the operation's own entry pointers and
 * an initial list with copies, which ResetToInitial reads. Edits of order or membership build a
 * fresh list with NewList and store it with SetItemVector; field edits first pass through
 * ItemToChange. Groups are not nested objects: a start and an end entry in the flat list are
 * paired by counting depth. m_ownLists and m_ownEntries own what is allocated here, until
 * CommitToImpl releases the entries it handed over.
 */
#include "feature/CamBuilder_CustomizeSubopParameter.hpp"
#include "corvane/gmc_op.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "dostrel/str.hpp"
#include "kelmora/part.hpp"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace VORN::CamBuilder {

// Named: the library builds its sources in unity batches.
namespace subop_parameter {

// Serves both as the name of the entry ResetToDefault makes and as the display text of types
// without a prefix.
constexpr const char* kStandardParameters = "Standard Parameters";

bool IsGroupStart(int type) { return type == CUSTOM_SUBOP_PARAM_GROUP_OPEN || type == CUSTOM_SUBOP_PARAM_GROUP_CLOSED; }

// A null entry reads as NONE, so callers can classify the result of a failed lookup without a null
// check of their own.
int TypeOf(const Cam::CustomParameterData* entry) { return entry ? entry->GetType() : CUSTOM_SUBOP_PARAM_NONE; }

// The index of the end entry that closes the group starting at start (nested groups counted); the list's
// size when the group never closes. Entries marked in skip are not there.
std::size_t MatchingEnd(const CustomParameterList& list, std::size_t start, const std::vector<bool>* skip = nullptr)
{
    // The start itself counts as depth 1. For [open, integer, open, end, end] from index 0, the
    // depth goes to 2 at index 2, back to 1 at index 3 and to 0 at index 4, which is the answer.
    int depth = 1;
    for (std::size_t k = start + 1; k < list.size(); ++k) {
        if (skip && (*skip)[k])
            continue;
        const int type = TypeOf(list[k]);
        if (IsGroupStart(type))
            ++depth;
        else if (type == CUSTOM_SUBOP_PARAM_GROUP_END && --depth == 0)
            return k;
    }
    return list.size();
}

const char* Prefix(int type)
{
    // Indexed by the type's value, 0 to 8, so the order must follow CustomSubopParameterType. Open
    // and closed groups read the same.
    static const char* const prefixes[] = {"Integer: ", "Double: ", "String: ",  "Boolean: ", "Enumeration: ",
                                           "Point: ",   "Vector: ", "Group: ",   "Group: "};
    // Group ends, the standard entry and NONE lie above the table and answer null, which
    // GetItemString takes as its cue for the standard text.
    return type >= 0 && type <= CUSTOM_SUBOP_PARAM_GROUP_CLOSED ? prefixes[type] : nullptr;
}

// The selection, valid indices only, each once, in ascending order.
std::vector<int> Selection(const std::vector<int>& indices, int size)
{
    std::vector<int> selected;
    for (int i : indices)
        if (i >= 0 && i < size)
            selected.push_back(i);
    // std::unique drops only neighbouring repeats, so the sort has to come first. With size 4, {3,
    // 9, 1, 3} becomes {1, 3}. MoveUp, MoveDown and Delete also rely on the order.
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    return selected;
}

} // namespace subop_parameter

namespace sp = subop_parameter;

CustomizeSubopParameter::~CustomizeSubopParameter()
{
    // Entries listed by the operation at creation never enter m_ownEntries, and committed ones
    // have left it, so neither kind is deleted here.
    for (Cam::CustomParameterData* entry : m_ownEntries)
        delete entry;
}

void CustomizeSubopParameter::InitCreate(Cam::GmcOp* operation, int moveType)
{
    SetGmcObject(operation);
    merrow::glue::Store(this, m_moveType, moveType);
    // Without an operation: the work part.
    init_object(PART_ask_part_of_object_p(operation));
    // Both lists are made even when there is no operation; they then stay empty and the loop below
    // does not run.
    CustomParameterList* items = NewList({});
    CustomParameterList* initial = NewList({});
    int count = 0;
    Cam::CustomParameterData* const* entries = operation ? operation->GetCustomParameters(moveType, &count) : nullptr;
    for (int i = 0; entries && i < count; ++i) {
        const Cam::CustomParameterData* entry = entries[i];
        // Dropping null entries here lets ResetToInitial read the initial list without a null
        // check.
        if (!entry)
            continue;
        // The working list takes the operation's pointer itself, while the initial list gets a
        // copy. Later field edits act on the shared entry and so cannot alter what a reset brings
        // back.
        items->push_back(entries[i]);
        Cam::CustomParameterData* copy = NewEntry(entry->GetType(), entry->GetName());
        copy->SetDefaultValue(entry->GetDefaultValue());
        copy->SetOptions(entry->GetOptions());
        copy->SetGroupOpen(entry->GetType() == CUSTOM_SUBOP_PARAM_GROUP_OPEN);
        initial->push_back(copy);
    }
    SetItemVector(items);
    SetInitialItemVector(initial);
}

void CustomizeSubopParameter::SetGmcObject(Cam::GmcOp* operation)
{
    OM::SetReferencedObject(this, m_gmcObjectAttId, operation);
}

Cam::GmcOp* CustomizeSubopParameter::GetGmcObject() const { return m_gmcObject.get(); }

PARAM* CustomizeSubopParameter::GetParamObject() const { return GetGmcObject(); }

const CustomParameterList& CustomizeSubopParameter::Items() const
{
    // Gives callers a reference to an empty list while no list is stored, so queries need no null
    // check.
    static const CustomParameterList none;
    return m_items ? *m_items : none;
}

CustomParameterList* CustomizeSubopParameter::NewList(const CustomParameterList& from)
{
    // Each list has its own allocation, so growth of m_ownLists moves only the owning pointers.
    // The raw pointers in m_items and m_initialItems, and references from Items(), stay valid.
    m_ownLists.push_back(std::make_unique<CustomParameterList>(from));
    return m_ownLists.back().get();
}

Cam::CustomParameterData* CustomizeSubopParameter::NewEntry(int type, const char* name)
{
    auto* entry = new Cam::CustomParameterData(type, name);
    m_ownEntries.push_back(entry);
    return entry;
}

Cam::CustomParameterData* CustomizeSubopParameter::NewEntry(const Cam::CustomParameterData& from)
{
    // Room is made before the allocation, so the push_back cannot throw and leave the new entry
    // without an owner.
    m_ownEntries.reserve(m_ownEntries.size() + 1);
    auto* entry = new Cam::CustomParameterData(from);
    m_ownEntries.push_back(entry);
    return entry;
}

bool CustomizeSubopParameter::IsOperationsEntry(const Cam::CustomParameterData* entry) const
{
    int count = 0;
    const Cam::GmcOp* operation = GetGmcObject();
    Cam::CustomParameterData* const* listed = operation ? operation->GetCustomParameters(m_moveType, &count) : nullptr;
    // Compares pointers, not contents: a copy with equal fields is not the operation's entry.
    return entry && listed && std::find(listed, listed + count, entry) != listed + count;
}

void CustomizeSubopParameter::post_copy()
{
    JAX_BASE_BUILDER::post_copy();
    // The entries the operation lists are shared, so that the copy's edits act on them as the original's do; every
    // other entry is copied, as the original deletes those it made.
    std::unordered_set<const Cam::CustomParameterData*> operations;
    if (const Cam::GmcOp* operation = GetGmcObject()) {
        int count = 0;
        Cam::CustomParameterData* const* listed = operation->GetCustomParameters(m_moveType, &count);
        operations.insert(listed, listed + count);
    }
    // Shared by both calls of own below, so an entry that appears twice, or in both lists, gets
    // one copy and the sharing is kept.
    std::unordered_map<const Cam::CustomParameterData*, Cam::CustomParameterData*> copies;
    const auto own = [&](const CustomParameterList* from) -> CustomParameterList* {
        if (!from)
            return nullptr;
        CustomParameterList* list = NewList({});
        list->reserve(from->size());
        for (Cam::CustomParameterData* entry : *from) {
            // A null keeps its place as well, so indices mean the same in the copy as in the
            // original.
            if (!entry || operations.count(entry) != 0) {
                list->push_back(entry);
                continue;
            }
            // The first lookup puts a null into the map; as copy is a reference, assigning it
            // records the new entry for later hits.
            Cam::CustomParameterData*& copy = copies[entry];
            if (!copy)
                copy = NewEntry(*entry);
            list->push_back(copy);
        }
        return list;
    };
    // An undo to before the copy deletes it: the lists are set without a log.
    m_items = own(m_items);
    // Until these two assignments the attributes still point at the lists of the original.
    m_initialItems = own(m_initialItems);
}

bool CustomizeSubopParameter::IsIndexValid(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < Items().size();
}

Cam::CustomParameterData* CustomizeSubopParameter::Item(int index) const
{
    return IsIndexValid(index) ? Items()[static_cast<std::size_t>(index)] : nullptr;
}

// ---- Queries.

int CustomizeSubopParameter::GetNumberOfItems() const { return static_cast<int>(Items().size()); }

int CustomizeSubopParameter::GetItemType(int index) const { return sp::TypeOf(Item(index)); }

bool CustomizeSubopParameter::IsStandardParameter(int index) const
{
    return GetItemType(index) == CUSTOM_SUBOP_PARAM_STANDARD;
}

bool CustomizeSubopParameter::IsGroupingItem(int index) const { return sp::IsGroupStart(GetItemType(index)); }

bool CustomizeSubopParameter::IsEndGroupingItem(int index) const
{
    return GetItemType(index) == CUSTOM_SUBOP_PARAM_GROUP_END;
}

bool CustomizeSubopParameter::CanBeDeleted(int index) const { return !IsStandardParameter(index); }

const char* CustomizeSubopParameter::GetLabel(int index) const
{
    const Cam::CustomParameterData* entry = Item(index);
    return SM_string_copy(entry ? entry->GetName() : "");
}

const char* CustomizeSubopParameter::GetDefaultValue(int index) const
{
    const Cam::CustomParameterData* entry = Item(index);
    return SM_string_copy(entry ? entry->GetDefaultValue() : "");
}

std::vector<const char*> CustomizeSubopParameter::GetEnumerationOptions(int index)
{
    std::vector<const char*> options;
    if (const Cam::CustomParameterData* entry = Item(index))
        for (const std::string& option : entry->GetOptions())
            options.push_back(SM_string_copy(option.c_str()));
    return options;
}

void CustomizeSubopParameter::GetItemString(int index, UString* text) const
{
    if (!text)
        return;
    const Cam::CustomParameterData* entry = Item(index);
    if (!entry) {
        *text = UString();
        return;
    }
    if (const char* prefix = sp::Prefix(entry->GetType())) {
        // An entry of type 0 named "Depth" reads "Integer: Depth".
        UString string(nat110(prefix));
        string += UString(entry->GetName());
        *text = string;
    } else {
        *text = UString(nat110(sp::kStandardParameters));
    }
}

int CustomizeSubopParameter::GetItemIndexByName(const char* name) const
{
    // An empty name is refused before the search, so an entry whose name is empty is not found by
    // it.
    if (!name || !*name)
        return -1;
    const CustomParameterList& items = Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] && std::string_view(items[i]->GetName()) == name)
            return static_cast<int>(i);
    return -1;
}

bool CustomizeSubopParameter::IsNameUnique(UString& name) const { return GetItemIndexByName(name.GetText()) == -1; }

CAM_name_result_t CustomizeSubopParameter::IsNameValid(int type, UString& name) const
{
    // A group's name is accepted as it is; only the other types go through the name check.
    if (sp::IsGroupStart(type))
        return CAM_NAME_OK;
    return CAM_name_validate_no_uc(0, name.GetText(), 0);
}

bool CustomizeSubopParameter::AreAllNamesUnique() const
{
    // The views refer to the entries' own texts, which nothing changes during the loop. Group ends
    // take part too, and the first failed insert ends the search.
    std::unordered_set<std::string_view> names;
    for (const Cam::CustomParameterData* entry : Items())
        if (entry && !names.insert(entry->GetName()).second)
            return false;
    return true;
}

// ---- Edits.

int CustomizeSubopParameter::AddItem(int index, int type, UString& name)
{
    const int size = GetNumberOfItems();
    // Refused before a list or an entry is made, so a bad index changes nothing.
    if (index != -1 && !IsIndexValid(index))
        return -1;
    CustomParameterList* list = NewList(Items());
    std::size_t at = list->size();
    int result = 0;
    if (index == -1) {
        // With three entries an append answers 4, although the new entry sits at index 3.
        result = size + 1;
    } else {
        // For [open, a, end] and index 0 the place becomes 2, giving [open, a, new, end]. A group
        // that never closes yields the list's size, so the entry is appended.
        at = static_cast<std::size_t>(index) + 1;
        // On a group start the new entry closes the group's members.
        if (sp::IsGroupStart(sp::TypeOf((*list)[static_cast<std::size_t>(index)])))
            at = sp::MatchingEnd(*list, static_cast<std::size_t>(index));
        result = index;
    }
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), NewEntry(type, name.GetText()));
    if (sp::IsGroupStart(type)) {
        // The start entry was created above from the plain name; this must come after it, because
        // name is overwritten here for the caller.
        UString end(name);
        end += UString("-End");
        name = end;
        // Placed directly behind its start, so a new group begins empty.
        list->insert(list->begin() + static_cast<std::ptrdiff_t>(at) + 1,
                     NewEntry(CUSTOM_SUBOP_PARAM_GROUP_END, name.GetText()));
    }
    SetItemVector(list);
    return result;
}

// The operation's own entries change at once, as the operation's. Any other entry is the builder's state, which an
// undo must give back: an undo brings back the list pointer, not an entry's fields, so the change goes to a copy in a
// new list. Which entries are the operation's is asked of it each time, so that an undone commit gives the builder its
// entries back.
Cam::CustomParameterData* CustomizeSubopParameter::ItemToChange(int index)
{
    Cam::CustomParameterData* entry = Item(index);
    if (!entry || IsOperationsEntry(entry))
        return entry;
    // The stored list is left alone: it keeps the old entry, while the new list has the copy at
    // the same index.
    CustomParameterList* list = NewList(Items());
    Cam::CustomParameterData* copy = NewEntry(*entry);
    (*list)[static_cast<std::size_t>(index)] = copy;
    SetItemVector(list);
    return copy;
}

void CustomizeSubopParameter::ModifyName(int index, UString& name)
{
    if (Cam::CustomParameterData* entry = ItemToChange(index))
        entry->SetName(name.GetText());
}

void CustomizeSubopParameter::ModifyDefaultValue(int index, UString& value)
{
    if (Cam::CustomParameterData* entry = ItemToChange(index))
        entry->SetDefaultValue(value.GetText());
}

void CustomizeSubopParameter::ModifyEnumerationOptions(int index, std::vector<const char*>& options)
{
    Cam::CustomParameterData* entry = ItemToChange(index);
    if (!entry)
        return;
    // The set sorts the options and drops repeats: {"b", "a", "b"} is stored as {"a", "b"}. Null
    // options are passed over.
    std::set<std::string> set;
    for (const char* option : options)
        if (option)
            set.insert(option);
    entry->SetOptions(std::move(set));
}

void CustomizeSubopParameter::ModifyGroupState(int index, bool open)
{
    // Without this check a plain parameter would have its type overwritten and become a group
    // start with no end.
    if (!sp::IsGroupStart(GetItemType(index)))
        return;
    if (Cam::CustomParameterData* entry = ItemToChange(index))
        entry->SetType(open ? CUSTOM_SUBOP_PARAM_GROUP_OPEN : CUSTOM_SUBOP_PARAM_GROUP_CLOSED);
}

int CustomizeSubopParameter::MoveUp(std::vector<int>& indices)
{
    if (indices.empty())
        return -1;
    // Ascending order matters: a rotation changes only places at - 1 to last, so the indices still
    // to come name the same entries as before.
    const std::vector<int> selected = sp::Selection(indices, GetNumberOfItems());
    CustomParameterList* list = NewList(Items());
    bool moved = false;
    std::size_t blockEnd = 0; // the last entry moved with a group, by its index before the move
    for (int i : selected) {
        const auto at = static_cast<std::size_t>(i);
        // The first entry has nothing above it, and a member of a group that just moved has
        // already travelled with it. In [x, open, a, end] with 1 and 2 selected, the group's move
        // gives [open, a, end, x] and index 2 is passed over.
        if (at == 0 || (moved && at <= blockEnd))
            continue;
        // The entry before travels behind the entry, or behind the group's end.
        std::size_t last = at;
        // A group that never closes is taken to run to the end of the list; the limit keeps the
        // rotation within it.
        if (sp::IsGroupStart(sp::TypeOf((*list)[at])))
            last = std::min(sp::MatchingEnd(*list, at), list->size() - 1);
        std::rotate(list->begin() + static_cast<std::ptrdiff_t>(at) - 1, list->begin() + static_cast<std::ptrdiff_t>(at),
                    list->begin() + static_cast<std::ptrdiff_t>(last) + 1);
        moved = true;
        blockEnd = last;
    }
    // When nothing moved, the stored list stays and no change is recorded for undo.
    if (moved)
        SetItemVector(list);
    return indices[0];
}

int CustomizeSubopParameter::MoveDown(std::vector<int>& indices)
{
    if (indices.empty())
        return -1;
    std::vector<int> selected = sp::Selection(indices, GetNumberOfItems());
    // Going from the back keeps neighbours together. With 0 and 1 selected in [a, b, c, d], b
    // moves first to give [a, c, b, d], then a gives [c, a, b, d]; from the front, a would move
    // twice.
    std::reverse(selected.begin(), selected.end());
    CustomParameterList* list = NewList(Items());
    bool moved = false;
    for (int i : selected) {
        const auto at = static_cast<std::size_t>(i);
        std::size_t last = at;
        // A group that never closes gets the list's size here, so the test below leaves it where
        // it is.
        if (sp::IsGroupStart(sp::TypeOf((*list)[at])))
            last = sp::MatchingEnd(*list, at);
        // The entry after the entry, or after the group's end, travels before it; none: nothing moves.
        if (last + 1 >= list->size())
            continue;
        // The mirror of MoveUp: the one entry behind the block is brought to the block's front.
        std::rotate(list->begin() + static_cast<std::ptrdiff_t>(at), list->begin() + static_cast<std::ptrdiff_t>(last) + 1,
                    list->begin() + static_cast<std::ptrdiff_t>(last) + 2);
        moved = true;
    }
    if (moved)
        SetItemVector(list);
    // The largest int is answered unchanged, as adding 1 to it would overflow.
    return indices[0] == std::numeric_limits<int>::max() ? indices[0] : indices[0] + 1;
}

void CustomizeSubopParameter::Delete(std::vector<int>& indices)
{
    const CustomParameterList& items = Items();
    const std::vector<int> selected = sp::Selection(indices, GetNumberOfItems());
    if (selected.empty())
        return;
    // Marked by their places before the edit, so that an end removed with its start takes no other entry.
    std::vector<bool> removed(items.size(), false);
    for (int i : selected) {
        const auto at = static_cast<std::size_t>(i);
        // An end that was selected along with its start is already marked.
        if (removed[at])
            continue;
        removed[at] = true;
        // Only the start and its end are marked, so members move out of the group: deleting index
        // 0 of [open, a, end, b] leaves [a, b].
        if (sp::IsGroupStart(sp::TypeOf(items[at])))
            if (std::size_t end = sp::MatchingEnd(items, at, &removed); end < items.size())
                removed[end] = true;
    }
    // The reference in items stays good while this list is made, since NewList does not move the
    // stored one.
    CustomParameterList* list = NewList({});
    for (std::size_t k = 0; k < items.size(); ++k)
        if (!removed[k])
            list->push_back(items[k]);
    // Dropped entries are not deleted here, because earlier lists that an undo may restore still
    // point at them.
    SetItemVector(list);
}

void CustomizeSubopParameter::ResetToDefault()
{
    CustomParameterList* list = NewList({});
    list->push_back(NewEntry(CUSTOM_SUBOP_PARAM_STANDARD, sp::kStandardParameters));
    SetItemVector(list);
}

void CustomizeSubopParameter::ResetToInitial()
{
    CustomParameterList* list = NewList({});
    if (m_initialItems)
        for (const Cam::CustomParameterData* initial : *m_initialItems) {
            // The initial entries themselves must stay out of the working list: a commit would
            // hand them to the operation, and they would no longer be the builder's to reset from.
            Cam::CustomParameterData* copy = NewEntry(initial->GetType(), initial->GetName());
            copy->SetDefaultValue(initial->GetDefaultValue());
            copy->SetOptions(initial->GetOptions());
            copy->SetGroupOpen(initial->GetType() == CUSTOM_SUBOP_PARAM_GROUP_OPEN);
            list->push_back(copy);
        }
    SetItemVector(list);
}

void CustomizeSubopParameter::CommitToImpl()
{
    Cam::GmcOp* operation = GetGmcObject();
    if (!operation)
        return;
    const CustomParameterList& items = Items();
    operation->SetCustomParameters(m_moveType, static_cast<int>(items.size()), items.data());
    // The operation deletes what it was handed, even after an undo of this.
    const std::unordered_set<const Cam::CustomParameterData*> handed(items.begin(), items.end());
    // An entry left in m_ownEntries would be deleted a second time by the destructor.
    std::erase_if(m_ownEntries, [&](const Cam::CustomParameterData* e) { return handed.count(e) != 0; });
}

} // namespace VORN::CamBuilder
