// Teach-mode turning operations and their items in general: the settings item's factory, an item's operation,
// copy and data, the operation's list of items, its state query and its path.
#include "corvane/operations.hpp"
#include "corvane/items.hpp"
#include "corvane/path.hpp"
#include "corvane/subop_list.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a test scripted for one operation and what the calls on it recorded, kept beside the
// operation and found by its tag.
struct TeachmodeOperationState {
    std::map<int, int> answers; // state query answers by flag
    // Every flag asked, in order, repeats and flags without an answer included.
    std::vector<int> asks;
    // Held as a tag, not a pointer, so that generation can look up whether the path still exists.
    tag_t generatedPath = NULL_TAG;
    int generations = 0;
};

// Allocated once and not deleted, so the map stays usable while other static objects are destroyed
// at exit.
std::map<tag_t, TeachmodeOperationState>& teachmodeState()
{
    static auto* state = new std::map<tag_t, TeachmodeOperationState>;
    return *state;
}

// Drops the entries of all operations, so a reference from teachmodeOf must not be kept across a
// reset.
HOST_RESET_HOOK([] { teachmodeState().clear(); });

// Adds a default entry on first use, even for a mere query. The operation must not be null. Later
// insertions leave the reference valid, as a std::map does not move its elements.
TeachmodeOperationState& teachmodeOf(const TTMOPR* operation) { return teachmodeState()[operation->GetObjectTag()]; }

// A null object is journalled with an empty name, as the settings factory needs, whose item does
// not exist yet.
void teachmodeJournal(const char* call, const PARAM* object, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, object ? corvane::NameOf(object) : "", 0, -1, std::move(value)});
}

// The operation's list without the item.
std::vector<tag_t> teachmodeListWithout(const TTMOPR* operation, tag_t item)
{
    // A copy: the operation keeps its list until a caller passes the new one to
    // HOST_replace_subops_undoable.
    std::vector<tag_t> tags = HOST_subops(operation);
    tags.erase(std::remove(tags.begin(), tags.end(), item), tags.end());
    return tags;
}

// One item's own value from source to target, through the ordinary writes of its type.
void teachmodeCopyValue(TTMOPR_item* target, const TTMOPR_item* source, const param_index_att_s& att)
{
    const int index = att.index;
    switch (att.type) {
    case PARAM_TYPE_LOGICAL: target->set_logical(index, source->ask_logical(index)); break;
    case PARAM_TYPE_INT: target->set_int(index, source->ask_int(index)); break;
    case PARAM_TYPE_FEED:
        // The feed value is duplicated so that the two items do not share one object.
        target->set_feed_value(index, CPARAM_feed_valueFactory::dup(source->ask_feed_value(index)));
        break;
    case PARAM_TYPE_DOUBLE:
    case PARAM_TYPE_LENGTH: target->set_real(index, source->ask_real(index)); break;
    case PARAM_TYPE_POINT: {
        double xyz[3];
        source->ask_point(index, xyz);
        target->set_point(index, xyz);
        break;
    }
    case PARAM_TYPE_VECTOR: {
        double xyz[3];
        source->ask_vector(index, xyz);
        target->set_vector(index, xyz);
        break;
    }
    case PARAM_TYPE_2D: {
        double pair[2];
        source->ask_2d(index, pair);
        target->set_2d(index, pair);
        break;
    }
    case PARAM_TYPE_TAG: target->set_tag_value(index, source->ask_tag_value(index)); break;
    case PARAM_TYPE_TEXT: {
        char text[PARAM_STRING_BUFSIZE];
        source->ask_string(index, text);
        target->set_string(index, text);
        break;
    }
    case PARAM_TYPE_INT_ARRAY: {
        // The buffer is sized by ask_tag_array_count, which serves all the array types here, not
        // just tags.
        std::vector<int> values(static_cast<std::size_t>(source->ask_tag_array_count(index)));
        int count = static_cast<int>(values.size());
        // The count goes in by address, and the value it holds after the read is the number
        // written to the target.
        source->ask_int_array(index, &count, values.data());
        target->set_int_array(index, count, values.data());
        break;
    }
    case PARAM_TYPE_REAL_ARRAY: {
        std::vector<double> values(static_cast<std::size_t>(source->ask_tag_array_count(index)));
        int count = static_cast<int>(values.size());
        source->ask_real_array(index, &count, values.data());
        target->set_real_array(index, count, values.data());
        break;
    }
    case PARAM_TYPE_TAG_ARRAY: {
        std::vector<tag_t> values(static_cast<std::size_t>(source->ask_tag_array_count(index)));
        int count = static_cast<int>(values.size());
        source->ask_tag_array(index, &count, values.data());
        target->set_tag_array(index, count, values.data());
        break;
    }
    case PARAM_TYPE_STRING_ARRAY: {
        // The slots start as null, so the loop that frees them never meets an uninitialized
        // pointer.
        std::vector<char*> values(static_cast<std::size_t>(source->ask_tag_array_count(index)), nullptr);
        int count = static_cast<int>(values.size());
        source->ask_string_array(index, &count, values.data());
        target->set_string_array(index, count, values.data());
        // The texts are freed only after the target has been written from them.
        for (char* text : values)
            SM_free(text);
        break;
    }
    // A value of another type is passed over silently, and the copying of the remaining values
    // goes on.
    default: break;
    }
}

} // namespace

TTMOPR_setting* TTMOPR_settingFactory::Create(TTMOPR* operation)
{
    teachmodeJournal("TTMOPR_settingFactory::Create", nullptr, operation ? corvane::NameOf(operation) : "");
    auto* item = static_cast<TTMOPR_setting*>(HOST_create_param(TTMOPR_setting::ClassId, "SETTINGS", operation));
    // Without an operation there is no part to take, so none is set on the item.
    if (operation)
        HOST_set_part_of_object(item->GetObjectTag(), PART_ask_part_of_object_p(operation)->GetObjectTag());
    return item;
}

// Null for a null item, for one without a parent, and for one whose parent is not a teach-mode
// operation.
TTMOPR* TTMOPR_item__ask_operation(const TTMOPR_item* item)
{
    return item ? dynamic_cast<TTMOPR*>(item->ask_parent()) : nullptr;
}

// Changes only the parent. The operation's list of items is kept separately, by the append, insert
// and remove calls.
void TTMOPR_item__set_operation(TTMOPR_item* item, TTMOPR* operation)
{
    if (!item)
        return;
    teachmodeJournal("TTMOPR_item__set_operation", item, operation ? corvane::NameOf(operation) : "");
    HOST_set_parent(item, operation);
}

// The copy gets the class, name and part of the source, but no parent and no values;
// TTMOPR_item__take_over_data brings over the values.
TTMOPR_item* TTMOPR_item__copy(const TTMOPR_item* source)
{
    if (!source)
        return nullptr;
    teachmodeJournal("TTMOPR_item__copy", source, "");
    auto* copy = static_cast<TTMOPR_item*>(HOST_create_param(source->GetClassId(), corvane::NameOf(source), nullptr));
    HOST_set_part_of_object(copy->GetObjectTag(), PART_ask_part_of_object(source->GetObjectTag()));
    return copy;
}

void TTMOPR_item__take_over_data(TTMOPR_item* target, const TTMOPR_item* source)
{
    if (!target || !source || target == source)
        return;
    teachmodeJournal("TTMOPR_item__take_over_data", target, corvane::NameOf(source));
    for (int slot = 0, n = corvane::ItemSlotCount(); slot < n; ++slot) {
        const param_index_att_s att = corvane::ItemAtSlot(slot);
        // Only values set on the source itself are written. If the source has its own value for A
        // and the target for B, the target ends up with both, its B unchanged.
        if (att.index > 0 && source->has_local_value(att.index))
            teachmodeCopyValue(target, source, att);
    }
}

// An item already in the list moves to the end instead of appearing twice: appending 5 to [5, 7,
// 9] gives [7, 9, 5].
int TTMOPR__append_item(TTMOPR* operation, Cam::Subop* item)
{
    if (!operation || !item)
        return 0;
    const tag_t tag = item->GetObjectTag();
    teachmodeJournal("TTMOPR__append_item", operation, std::to_string(tag));
    std::vector<tag_t> tags = teachmodeListWithout(operation, tag);
    tags.push_back(tag);
    HOST_replace_subops_undoable(operation, std::move(tags));
    return 1;
}

int TTMOPR__insert_item(TTMOPR* operation, Cam::Subop* item, Cam::Subop* reference)
{
    // An item cannot be its own reference: it is taken out of the list before the reference is
    // looked up, so the lookup would fail.
    if (!operation || !item || item == reference)
        return 0;
    const tag_t tag = item->GetObjectTag();
    const tag_t after = reference ? reference->GetObjectTag() : NULL_TAG;
    teachmodeJournal("TTMOPR__insert_item", operation, std::to_string(tag) + " after " + std::to_string(after));
    std::vector<tag_t> tags = teachmodeListWithout(operation, tag);
    auto at = std::find(tags.begin(), tags.end(), after);
    // Places the item right after the reference, or at the end if the reference is null or not in
    // the list. Inserting 9 after 5 in [5, 7, 9] first leaves [5, 7], then gives [5, 9, 7]. The
    // end is handled apart because stepping past it is undefined.
    tags.insert(at == tags.end() ? at : at + 1, tag);
    HOST_replace_subops_undoable(operation, std::move(tags));
    return 1;
}

bool TTMOPR__remove_item(TTMOPR* operation, Cam::Subop* item)
{
    if (!operation || !item)
        return false;
    const tag_t tag = item->GetObjectTag();
    teachmodeJournal("TTMOPR__remove_item", operation, std::to_string(tag));
    std::vector<tag_t> tags = teachmodeListWithout(operation, tag);
    // An equal size means the item was not in the list. Returning here avoids an undoable change
    // that alters nothing, though the call is already journalled.
    if (tags.size() == HOST_subops(operation).size())
        return false;
    HOST_replace_subops_undoable(operation, std::move(tags));
    return true;
}

int TTMOPR__ask_state(const TTMOPR* operation, int flag)
{
    if (!operation)
        return 0;
    if (HOST_read_trace_on())
        HOST_trace_read("TTMOPR__ask_state", corvane::NameOf(operation), flag);
    TeachmodeOperationState& state = teachmodeOf(operation);
    // The flag is recorded before the lookup, so one without a scripted answer, which yields 0,
    // still shows among the asks.
    state.asks.push_back(flag);
    auto found = state.answers.find(flag);
    return found == state.answers.end() ? 0 : found->second;
}

void TTMOPR__generate_path(TTMOPR* operation)
{
    if (!operation)
        return;
    TeachmodeOperationState& state = teachmodeOf(operation);
    // Counts every call on an operation, including those that set no path.
    ++state.generations;
    teachmodeJournal("TTMOPR__generate_path", operation, "");
    // The operation keeps its present path when none was scripted or when the scripted tag no
    // longer leads to an object.
    if (state.generatedPath != NULL_TAG && TAG_ask_pointer_of_tag(state.generatedPath))
        HOST_set_path(operation, state.generatedPath);
}

// Null when the operation has no path and also when the tag leads to an object of another class.
PATH_entity* TTMOPR__ask_path_entity(const TTMOPR* operation)
{
    const tag_t path = operation ? operation->ask_path() : NULL_TAG;
    return path ? dynamic_cast<PATH_entity*>(TAG_ask_pointer_of_tag(path)) : nullptr;
}

void HOST_set_teachmode_state(const TTMOPR* operation, int flag, int answer)
{
    if (operation)
        teachmodeOf(operation).answers[flag] = answer;
}

// Returns a copy, so asks made later do not show up in it.
std::vector<int> HOST_teachmode_state_asks(const TTMOPR* operation)
{
    return operation ? teachmodeOf(operation).asks : std::vector<int>{};
}

// A null path takes the scripted one away, after which generation only counts.
void HOST_set_teachmode_generated_path(const TTMOPR* operation, PATH_entity* path)
{
    if (operation)
        teachmodeOf(operation).generatedPath = path ? path->GetObjectTag() : NULL_TAG;
}

int HOST_teachmode_generations(const TTMOPR* operation) { return operation ? teachmodeOf(operation).generations : 0; }
