/*
 * Keeps ranges of events of one tool path and selects new ones by walking that path. m_range is a
 * list with one node per added range, and the range itself hangs from the node as a subring;
 * copying, flattening and the range test all walk this shape. The three selections end in
 * SelectRangeFromTo, which orders the two ends and collects the events between them. A selection
 * is not stored until the caller passes it to AddRange. The path comes from the owner set in
 * InitCreate, so that has to run first.
 */
#include "toolpath/CamBuilder_TpeRangeSelectionBuilder.hpp"
#include "corvane/path.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"
#include "hambry/ring.hpp"
#include "kelmora/part.hpp"

#include <utility>

namespace VORN::CamBuilder {

namespace {
constexpr int kRangeCutLevelType = 418;

// The path event a range entry stands for. An entry is a path event or a sub-operation (the event's own face, or a
// move made from an event); the object that holds its address tells which, so nothing is read through a guess.
PATH_event* RangeEventOf(void* entry)
{
    OM::Object* object = OM_ask_object_containing(entry);
    if (!object)
        return nullptr;
    // A void pointer carries no type, so the cast starts from the containing object, and only when
    // the entry is that object's own address.
    if (entry == static_cast<void*>(object))
        if (auto* event = dynamic_cast<PATH_event*>(object))
            return event;
    // The ISubop part may lie at an offset inside its object, so the entry is compared with the
    // address of that part. An address elsewhere in the object stands for no event.
    auto* subop = dynamic_cast<Cam::ISubop*>(object);
    if (!subop || static_cast<void*>(subop) != entry)
        return nullptr;
    if (auto* event = dynamic_cast<PATH_event*>(subop))
        return event;
    // A move that is not itself an event answers for the event it was made from; without a source
    // it stands for none.
    Cam::ISubop* source = subop->GetSourceSubop();
    return source ? dynamic_cast<PATH_event*>(source) : nullptr;
}

bool RangeIsRapid(const PATH_event* event) { return event->ask_feed_index() == 1 || event->ask_feed_index() == 10; }

bool RangeIsCutLevel(const PATH_event* event) { return event->ask_type() == kRangeCutLevelType; }

// The nearest event from the given one in the direction (1 forward, -1 back) that matches, the given one included;
// null when the search runs off the path.
template <class Match>
PATH_event* RangeNearest(PATH_entity* path, PATH_event* event, int direction, Match match)
{
    for (PATH_event* e = event; e; e = path->ask_next_event(e, direction))
        if (match(e))
            return e;
    return nullptr;
}
} // namespace

TpeRangeSelectionBuilder::~TpeRangeSelectionBuilder()
{
    // A list the host let go already (at its reset) is not touched.
    if (hambry::OwnRingAlive(m_range))
        RING_delete(m_range);
}

void TpeRangeSelectionBuilder::post_copy()
{
    CamBuilder::post_copy();
    RING_header_s* shared = m_range;
    // Until here the copy names the original's list. Letting go of it before anything else keeps
    // the copy's destructor from deleting a list it does not own, also on the early return below.
    m_range = nullptr;
    if (!hambry::OwnRingAlive(shared))
        return;
    m_range = RING_create_private();
    for (RING_node_s* node = shared->first; node; node = node->next) {
        RING_node_s* own = RING_append(m_range, node->data);
        // The subring pointer is passed on, not its entries, so a change to a range shows in both
        // builders.
        if (RING_header_s* range = RING_ask_node_subring(node))
            RING_set_node_subring(own, range);
    }
}

void TpeRangeSelectionBuilder::InitCreate(ISubopRootContainer* owner)
{
    init_object(static_cast<PART_part*>(TAG_ask_pointer_of_tag(CONTEXT_ask_work_part())));
    // The cast gives null for a null owner and also for one that is not a SubopRootContainer, so
    // both end in the internal error.
    auto* root = dynamic_cast<SubopRootContainer*>(owner);
    if (!root)
        ERROR_internal(MERROW_FILE, __LINE__, "Invalid Operation");
    SetPathOwner(root);
    // One slot exists from the start, so SetStartEvent(0, event) fills it and index 1 is the first
    // that appends.
    SetNumEvents(1);
    merrow::glue::Store(this, m_range, RING_create_private());
}

void TpeRangeSelectionBuilder::SetPathOwner(ISubopRootContainer* owner)
{
    // An owner of another class casts to null and so clears the reference.
    OM::SetReferencedObject(this, m_pathOwnerAttId, dynamic_cast<SubopRootContainer*>(owner));
}

PATH_event* TpeRangeSelectionBuilder::GetStartEvent(int index) const
{
    if (m_startEvent.size() == 0)
        return nullptr;
    if (index < 0 || index >= m_startEvent.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_startEvent, index);
    return m_startEvent[index];
}

void TpeRangeSelectionBuilder::SetStartEvent(int index, PATH_event* event)
{
    merrow::glue::SetElement(this, m_startEventAttId, index, event);
}

void TpeRangeSelectionBuilder::SetEndEvent(PATH_event* event) { OM::SetReferencedObject(this, m_endEventAttId, event); }

RING_header_s* TpeRangeSelectionBuilder::GetFlattenedRange()
{
    RING_header_s* flat = RING_create_private();
    // Duplicates are kept: the ranges a, b and b, c give a, b, b, c. Without a list the result is
    // an empty list, not null.
    for (RING_node_s* node = m_range ? m_range->first : nullptr; node; node = node->next)
        if (RING_header_s* range = RING_ask_node_subring(node))
            for (RING_node_s* entry = range->first; entry; entry = entry->next)
                RING_append(flat, entry->data);
    return flat;
}

void TpeRangeSelectionBuilder::AddRange(RING_header_s* range)
{
    if (!m_range || !range)
        return;
    // The node carries no data of its own; readers find the range through the subring. The range
    // is not copied, so it must outlive its use here.
    RING_set_node_subring(RING_append(m_range, nullptr), range);
}

// Removes the nodes but keeps the list, so that AddRange still has one to append to.
void TpeRangeSelectionBuilder::DeleteRange() { RING_delete_all_nodes(m_range); }

bool TpeRangeSelectionBuilder::IsEventInRange(PATH_event* event)
{
    if (!event || !m_range)
        return false;
    const double t = PATH_EVENT__ask_tvalue(event);
    for (RING_node_s* node = m_range->first; node; node = node->next) {
        RING_header_s* range = RING_ask_node_subring(node);
        // An empty range has no ends to compare and is passed over.
        if (!range || !range->first || !range->last)
            continue;
        PATH_event* first = RangeEventOf(range->first->data);
        PATH_event* last = RangeEventOf(range->last->data);
        // Both bounds belong to the range: with ends at 2 and 5, the values 2 and 5 are inside.
        // Only the end entries are looked at, so a range must be in path order, and one whose end
        // stands for no event holds nothing.
        if (first && last && PATH_EVENT__ask_tvalue(first) <= t && t <= PATH_EVENT__ask_tvalue(last))
            return true;
    }
    return false;
}

PATH_entity* TpeRangeSelectionBuilder::OwnerPath() const
{
    ISubopRootContainer* owner = GetPathOwner();
    return owner ? owner->GetPath() : nullptr;
}

RING_header_s* TpeRangeSelectionBuilder::SelectRangeFromTo(PATH_event* from, PATH_event* to)
{
    RING_header_s* selected = RING_create_private();
    PATH_entity* path = OwnerPath();
    if (!path)
        return selected;
    // An end of another path counts as missing.
    const tag_t own = path->GetObjectTag();
    // A missing start means the first event and a missing end the last, so two nulls select the
    // whole path. The other selections rely on this when a search finds nothing.
    if (!from || from->m_entity != own)
        from = path->ask_first_event();
    if (!to || to->m_entity != own)
        to = path->ask_last_event();
    if (!from || !to)
        return selected;
    PATH_event* start = from;
    PATH_event* end = to;
    // The ends may come in either order: from 9 to 4 is walked from 4 to 9, since the loop below
    // only goes forward.
    if (PATH_EVENT__ask_tvalue(to) < PATH_EVENT__ask_tvalue(from))
        std::swap(start, end);
    for (PATH_event* e = start; e; e = path->ask_next_event(e, 1)) {
        // The cast comes before the pointer is stored as untyped data, because RangeEventOf
        // compares an entry with the ISubop address.
        RING_append(selected, static_cast<Cam::ISubop*>(e));
        if (e == end)
            break;
    }
    return selected;
}

RING_header_s* TpeRangeSelectionBuilder::SelectRangeBetweenRapids(PATH_event* event)
{
    PATH_entity* path = OwnerPath();
    // An event of another path gives no place to search from, so the whole own path is selected;
    // without a path the list is empty.
    if (!path || !event || event->m_entity != path->GetObjectTag())
        return SelectRangeFromTo(nullptr, nullptr);
    PATH_event* start = RangeNearest(path, event, -1, RangeIsRapid);
    PATH_event* next = RangeNearest(path, event, 1, RangeIsRapid);
    // The opening rapid is included and the closing one left out. For the events rapid A, cut B,
    // cut C, rapid D, starting at B, the start is A, next is D and the end is C. With no rapid
    // after the event, the end stays null and the range runs to the last event.
    PATH_event* end = next ? path->ask_next_event(next, -1) : nullptr;
    return SelectRangeFromTo(start, end);
}

RING_header_s* TpeRangeSelectionBuilder::SelectRangeCutLevel(PATH_event* event)
{
    PATH_entity* path = OwnerPath();
    if (!path || !event || event->m_entity != path->GetObjectTag())
        return SelectRangeFromTo(nullptr, nullptr);
    // Both cut level events found are part of the range, unlike the closing rapid above. A side
    // without one extends to that end of the path.
    return SelectRangeFromTo(RangeNearest(path, event, -1, RangeIsCutLevel), RangeNearest(path, event, 1, RangeIsCutLevel));
}

} // namespace VORN::CamBuilder
