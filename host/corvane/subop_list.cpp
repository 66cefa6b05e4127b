/*
 * Keeps, by operation tag, an ordered list of sub-operation tags and a count of how often it was
 * asked for. Holding tags rather than pointers lets a deleted member keep its place in the list
 * and be skipped when the list is read. Placing a move copies the stored tags, changes the copy
 * and passes it to HOST_replace_subops_undoable, which saves the earlier list before it stores the
 * new one.
 */
#include "corvane/subop_list.hpp"

#include "corvane/manual_move.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace {

struct SubopListState {
    std::unordered_map<tag_t, std::vector<tag_t>> lists; // by operation tag
    std::unordered_map<tag_t, int> asks;
};

SubopListState& subopListState()
{
    static SubopListState state;
    return state;
}

HOST_RESET_HOOK([] { subopListState() = {}; });

tag_t subopListTagOf(const PARAM* operation) { return operation ? operation->GetObjectTag() : NULL_TAG; }

} // namespace

int OPR_ask_subops(const PARAM* operation, Cam::Subop*** subops)
{
    // Set before the early returns, so the caller is not left with an old pointer when there is
    // nothing to hand out.
    if (subops)
        *subops = nullptr;
    if (!operation)
        return 0;
    if (HOST_read_trace_on())
        HOST_trace_read("OPR_ask_subops", corvane::NameOf(operation), 0);
    SubopListState& state = subopListState();
    const tag_t tag = subopListTagOf(operation);
    // Counted before the lookup, so asking about an operation without a list counts too; a null
    // operation has already returned.
    ++state.asks[tag];
    auto found = state.lists.find(tag);
    if (found == state.lists.end())
        return 0;
    std::vector<Cam::Subop*> live;
    live.reserve(found->second.size());
    // A tag whose object is gone, or is no Cam::Subop, drops out of the answer but stays stored:
    // three tags with one deleted give 2.
    for (tag_t member : found->second)
        if (auto* subop = dynamic_cast<Cam::Subop*>(TAG_ask_pointer_of_tag(member)))
            live.push_back(subop);
    // A null subops asks for the count alone, so no array is allocated that nobody could free.
    if (live.empty() || !subops)
        return static_cast<int>(live.size());
    auto** array = static_cast<Cam::Subop**>(SM_alloc(live.size() * sizeof(Cam::Subop*)));
    for (std::size_t i = 0; i < live.size(); ++i)
        array[i] = live[i];
    *subops = array;
    return static_cast<int>(live.size());
}

void HOST_set_subops(const PARAM* operation, const std::vector<Cam::Subop*>& subops)
{
    std::vector<tag_t> tags;
    tags.reserve(subops.size());
    for (Cam::Subop* subop : subops)
        if (subop)
            tags.push_back(subop->GetObjectTag());
    subopListState().lists[subopListTagOf(operation)] = std::move(tags);
}

std::vector<tag_t> HOST_subops(const PARAM* operation)
{
    auto found = subopListState().lists.find(subopListTagOf(operation));
    return found == subopListState().lists.end() ? std::vector<tag_t>{} : found->second;
}

int HOST_subop_list_asks(const PARAM* operation)
{
    auto found = subopListState().asks.find(subopListTagOf(operation));
    return found == subopListState().asks.end() ? 0 : found->second;
}

// ---- Edits of the list

namespace {

// Holds the list as it was before one edit. m_had tells an empty list from no list at all, so that
// Restore erases the entry in the second case instead of leaving an empty one.
class SubopListUndo : public VORN::OM::UndoEntry {
public:
    SubopListUndo(tag_t operation, bool had, std::vector<tag_t> before)
        : m_operation(operation), m_had(had), m_before(std::move(before))
    {
    }
    void Restore() override
    {
        if (m_had)
            subopListState().lists[m_operation] = m_before;
        else
            subopListState().lists.erase(m_operation);
    }

private:
    tag_t m_operation;
    bool m_had;
    std::vector<tag_t> m_before;
};

} // namespace

void HOST_replace_subops_undoable(const PARAM* operation, std::vector<tag_t> tags)
{
    SubopListState& state = subopListState();
    const tag_t tag = subopListTagOf(operation);
    auto found = state.lists.find(tag);
    const bool had = found != state.lists.end();
    // Recorded before the assignment below, while found still gives the old tags.
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new SubopListUndo(tag, had, had ? found->second : std::vector<tag_t>{}));
    state.lists[tag] = std::move(tags);
}

// ---- The automation layer's placement of a move in an operation's list

namespace {

void subopListJournal(const char* call, const OPR* operation, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, corvane::NameOf(operation), 0, -1, std::move(value)});
}

// The move as a sub-operation of the list: its tag, 0 for none.
tag_t subopListMoveTag(const PARAM* move)
{
    return dynamic_cast<const Cam::Subop*>(move) ? move->GetObjectTag() : NULL_TAG;
}

// Works on a copy, so the stored list stays as it is until the caller passes the result on. Taking
// the move out first keeps it from being listed twice.
std::vector<tag_t> subopListWithout(const OPR* operation, tag_t move)
{
    std::vector<tag_t> tags = HOST_subops(operation);
    tags.erase(std::remove(tags.begin(), tags.end(), move), tags.end());
    return tags;
}

} // namespace

int JA_CAM_OPERATION_append_move(OPR* operation, PARAM* move)
{
    const tag_t tag = subopListMoveTag(move);
    if (!operation || tag == NULL_TAG)
        return PARAM_ERROR_BAD_ARGUMENT;
    subopListJournal("JA_CAM_OPERATION_append_move", operation, std::to_string(tag));
    std::vector<tag_t> tags = subopListWithout(operation, tag);
    tags.push_back(tag);
    HOST_replace_subops_undoable(operation, std::move(tags));
    return 0;
}

int JA_CAM_OPERATION_insert_move(OPR* operation, Cam::Subop* index, PARAM* move)
{
    const tag_t tag = subopListMoveTag(move);
    const tag_t after = index ? index->GetObjectTag() : NULL_TAG;
    // A move given as its own index would be taken out before the search for it, and so would
    // wrongly end up last.
    if (!operation || tag == NULL_TAG || tag == after)
        return PARAM_ERROR_BAD_ARGUMENT;
    subopListJournal("JA_CAM_OPERATION_insert_move", operation, std::to_string(tag) + " after " + std::to_string(after));
    std::vector<tag_t> tags = subopListWithout(operation, tag);
    // Searched after the move is taken out: with 41, 42, 43 listed, inserting 41 after 42 leaves
    // 42, 43 and gives 42, 41, 43. When the index is not found, at is the end and must not be
    // stepped past.
    auto at = std::find(tags.begin(), tags.end(), after);
    tags.insert(at == tags.end() ? at : at + 1, tag);
    HOST_replace_subops_undoable(operation, std::move(tags));
    return 0;
}
