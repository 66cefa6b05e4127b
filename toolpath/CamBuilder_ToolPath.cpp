/*
 * Presents the events of a tool path as a chain of sub-operations, and edits that chain and the
 * path together. PreparePath hides unshown events at both ends, ties the shown ones to this object
 * and, for long paths, links Page objects in between them. Edits go to the path entity first of
 * all, while the previous and next links and the pages are kept in step by hand, so the order of
 * calls matters in the delete and append code. Most walks along the links carry a step limit.
 * Destruction unlinks the pages and detaches the events and their manual moves.
 */
#include "toolpath/CamBuilder_ToolPath.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/motion_path.hpp"
#include "corvane/path.hpp"
#include "dostrel/environment.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "toolpath/CamBuilder_Page.hpp"
#include "ulmark/interfaces.hpp"

#include <cstdlib>
#include <strings.h>
#include <unordered_set>
#include <vector>

namespace VORN::CamBuilder {

namespace {

// Events per page unless the environment asks for more.
constexpr int kToolPathPageSize = 10000;

// Path events that stand in the tree without being motions.
bool IsShownEventType(int type)
{
    // Type 230 lies between the two ranges and is not shown unless the path reports it as a
    // motion.
    return (type >= 205 && type <= 229) || (type >= 231 && type <= 241) || type == 244 || type == 611 || type == 612 ||
           type == 617 || type == 618 || type == 623 || type == 624;
}

bool IsShownEvent(const PATH_entity* path, PATH_event* event)
{
    return path->ask_motion_event(event, 0) != nullptr || IsShownEventType(event->ask_type());
}

// The page size and whether paging is on, as the environment said at the first decision of the session.
int ToolPathPageSize()
{
    static const System::EnvironmentVariable size("TESKA_CAM_TOOLPATH_PAGE_SIZE",
                                                  System::EnvironmentVariable::Reading::Session);
    // Only a whole number above 10000 that fits an int is taken: "20000" gives 20000, while "500"
    // and "20000x" both give 10000.
    const char* text = size.Value();
    if (!text || !*text)
        return kToolPathPageSize;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value <= kToolPathPageSize || value > 0x7fffffffL)
        return kToolPathPageSize;
    return static_cast<int>(value);
}

bool ToolPathPagingOn()
{
    static const System::EnvironmentVariable use("TESKA_CAM_TOOLPATH_USE_PAGES",
                                                 System::EnvironmentVariable::Reading::Session);
    // Case is ignored, so "no" and "No" both turn paging off. An unset variable, or any other
    // text, leaves it on.
    const char* text = use.Value();
    if (!text)
        return true;
    for (const char* off : {"FALSE", "0", "NO", "OFF"})
        if (strcasecmp(text, off) == 0)
            return false;
    return true;
}

// Reads and the set-up of a list go through the unjournalled interface, appending and emptying
// through the journalled one. The result may be null, and callers check for that.
IObjectList* ToolPathLists(bool journalled)
{
    ZELTA::Interface* lists = journalled ? ZELTA::ClassInitializer::GetJournalledInterface("ObjectList")
                                         : ZELTA::ClassInitializer::GetUnjournalledInterface("ObjectList");
    return static_cast<IObjectList*>(lists);
}

// The pages of a page list, in order.
std::vector<Page*> ToolPathPagesOf(UICOMPJA_list* list)
{
    // The pages are gathered into a vector of their own, so a caller can unlink them or change the
    // list while it walks them. Entries that are not pages are skipped.
    std::vector<Page*> pages;
    IObjectList* lists = ToolPathLists(false);
    if (!list || !lists)
        return pages;
    tag_t tag = list->GetObjectTag();
    for (int i = 0, n = lists->GetCount(tag); i < n; ++i)
        if (auto* page = dynamic_cast<Page*>(TAG_ask_pointer_of_tag(lists->GetObject(tag, i))))
            pages.push_back(page);
    return pages;
}

PATH_entity* ToolPathOperationPath(const OPR* operation)
{
    return operation ? dynamic_cast<PATH_entity*>(TAG_ask_pointer_of_tag(operation->ask_path())) : nullptr;
}

} // namespace

void ToolPath::InitCreate(PATH_entity* path, OPR* operation, CUTTER* cutter)
{
    // The base is initialised first because PreparePath reads the path back through GetPath.
    SubopRootContainer::InitCreate(path, operation, path, cutter);
    PreparePath();
}

// Gives the event only if it belongs to this path. A null, a page, or an event of another entity
// gives null, which callers use as their test for membership.
PATH_event* ToolPath::EventOf(Cam::ISubop* subop) const
{
    auto* event = subop ? dynamic_cast<PATH_event*>(subop) : nullptr;
    PATH_entity* path = GetPath();
    return event && path && event->m_entity == path->GetObjectTag() ? event : nullptr;
}

void ToolPath::SetPages(UICOMPJA_list* pages) { OM::SetReferencedObject(this, m_pagesAttId, pages); }

void ToolPath::SetFeedData(Cam::FeedData* data)
{
    Cam::FeedData* old = m_feedData.get();
    if (old == data)
        return;
    // The reference moves to the new record before the old one is deleted, so the field does not
    // name a deleted object. An old record that GetFeedData did not make is only let go.
    OM::SetReferencedObject(this, m_feedDataAttId, data);
    // A record it made was handed out for one dialog; nobody else holds it.
    if (const tag_t made = old ? old->GetObjectTag() : NULL_TAG; made != NULL_TAG && made == m_madeFeedData) {
        merrow::glue::DeleteOwn(this, old, merrow::glue::AnyObjectClass(), merrow::glue::Deletion::Temporary);
        merrow::glue::HandOverMade(this, &ToolPath::m_madeFeedData, made);
    }
}

// Works out the hidden ends, decides on paging, then links pages into the chain. The offsets come
// first because GetFirstSubop and GetLastSubop below depend on them.
void ToolPath::PreparePath()
{
    PATH_entity* path = GetPath();
    if (!path)
        return;

    int pageSize = kToolPathPageSize;
    // Counts the events to skip at the front; a container there is skipped even if its type is
    // shown. With 12 events, 2 hidden in front and 1 behind, the offsets are 2 and 1 and the tree
    // shows 9.
    int leading = 0;
    for (PATH_event* e = path->ask_first_event(); e; e = path->ask_next_event(e, 1)) {
        if (IsShownEvent(path, e) && !e->IsContainer())
            break;
        e->SetTlItem(nullptr);
        ++leading;
    }
    int trailing = 0;
    for (PATH_event* e = path->ask_last_event(); e && !IsShownEvent(path, e); e = path->ask_next_event(e, -1)) {
        e->SetTlItem(nullptr);
        ++trailing;
    }
    if (leading != m_startOffset)
        SetStartOffset(leading);
    if (trailing != m_endOffset)
        SetEndOffset(trailing);

    bool paging = ToolPathPagingOn();
    pageSize = ToolPathPageSize();
    // The limit is compared with all events of the path, hidden ones included. A path of exactly
    // the page size is not paged.
    paging = paging && path->ask_event_count() > pageSize;
    UICOMPJA_list* pages = nullptr;
    if (paging) {
        SetPageSize(pageSize);
        auto* workPart = dynamic_cast<PART_part*>(TAG_ask_pointer_of_tag(CONTEXT_ask_work_part()));
        pages = UICOMPJA_listFactory::object(workPart);
        if (IObjectList* lists = ToolPathLists(false))
            lists->SetUp(pages->GetObjectTag());
    }
    if (paging != m_usePaging)
        SetPaging(paging);
    // Stores null when paging is off, which drops a list left from an earlier call.
    SetPages(pages);

    auto* current = dynamic_cast<PATH_event*>(GetFirstSubop());
    if (current) {
        auto* last = dynamic_cast<PATH_event*>(GetLastSubop());
        auto* self = static_cast<Cam::IPathData*>(this);
        IObjectList* journalled = ToolPathLists(true);
        Page* page = nullptr;
        int pageCount = 0;
        int counter = 0;
        bool whole = true;
        // Each event is tied to this object before stepping on, so the last one is left for after
        // the loop. Running out of events before reaching the last clears the flag, and the last
        // is then not tied.
        while (current != last) {
            current->SetPathData(self);
            PATH_event* previous = current;
            current = path->ask_next_event(current, 1);
            if (!current) {
                whole = false;
                break;
            }
            ++counter;
            // The events before the first page hang directly under the root. With a size of 10000,
            // events 0 to 9999 come first, page 1 starts at event 10000, and as the counter
            // restarts at 1, page 2 starts at event 19999.
            if (paging && counter == pageSize) {
                page = PageFactory::Create(static_cast<ISubopRootContainer*>(this), ++pageCount);
                if (journalled)
                    journalled->AppendObject(pages->GetObjectTag(), page->GetObjectTag());
                // The page stands in the chain between two events, and its next node is also its
                // first child. Walks along the links therefore meet pages as well as events.
                previous->SetNextSubop(page);
                page->SetPreviousSubop(previous);
                page->SetNextSubop(current);
                page->SetFirstSubop(current);
                current->SetPreviousSubop(page);
                counter = 1;
            }
            // The open page's end and count are updated at every event, so the last page is right
            // however many events it gets.
            if (page) {
                page->SetLastSubop(current);
                page->SetSubopCount(counter);
            }
        }
        if (whole && last)
            last->SetPathData(self);
    }
    SetFeedData(nullptr);
}

// Goes by the path and the hidden offset, not by the links, so it is not affected by links that
// are changed halfway through an edit.
Cam::ISubop* ToolPath::GetFirstSubop()
{
    PATH_entity* path = GetPath();
    PATH_event* first = path ? path->ask_first_event() : nullptr;
    return first ? path->ask_next_event(first, m_startOffset) : nullptr;
}

Cam::ISubop* ToolPath::GetLastSubop()
{
    PATH_entity* path = GetPath();
    PATH_event* last = path ? path->ask_last_event() : nullptr;
    return last ? path->ask_next_event(last, -m_endOffset) : nullptr;
}

int ToolPath::GetSubopCount()
{
    PATH_entity* path = GetPath();
    if (!path)
        return 0;
    // If all 5 events of a path are hidden, both offsets are 5 and this gives -5, which is
    // returned as 0.
    int count = path->ask_event_count() - m_startOffset - m_endOffset;
    // Every event hidden: the two ends overlap.
    if (count <= 0)
        return 0;
    // Pages stand in the chain beside the events, so they count as well.
    if (m_usePaging)
        if (UICOMPJA_list* pages = GetPages(); pages && ToolPathLists(false))
            count += ToolPathLists(false)->GetCount(pages->GetObjectTag());
    return count;
}

void ToolPath::RemovePages()
{
    UICOMPJA_list* list = GetPages();
    if (!m_usePaging || !list)
        return;
    // Joins each page's neighbours to one another, so the events form an unbroken chain again,
    // then clears the page's own links.
    for (Page* page : ToolPathPagesOf(list)) {
        Cam::ISubop* previous = page->GetPreviousSubop();
        Cam::ISubop* next = page->GetNextSubop();
        if (previous)
            previous->SetNextSubop(next);
        if (next)
            next->SetPreviousSubop(previous);
        page->SetNextSubop(nullptr);
        page->SetPreviousSubop(nullptr);
    }
    // The reference is dropped before the list is emptied and logged for deletion; the local
    // pointer is what the later steps use.
    SetPages(nullptr);
    if (IObjectList* journalled = ToolPathLists(true))
        journalled->Empty(list->GetObjectTag());
    UPDATE_log_object_to_delete(list);
}

// Anything that is not a path event fails, whatever the filter. An event passes when the filter is
// none of the three listed.
bool ToolPath::ValidateSubop(Cam::ISubop* subop) const
{
    auto* event = subop ? dynamic_cast<PATH_event*>(subop) : nullptr;
    if (!event)
        return false;
    switch (m_selectionType) {
    case SubopSelectionFilterTypesExtendable:
        return PATH_EVENT__ask_extendable(event);
    case SubopSelectionFilterTypesEdited:
        return PATH_EVENT__ask_edited(event) != 0;
    case SubopSelectionFilterTypesPlungeOrSpike: {
        CUTTER* cutter = GetCutter();
        // Half of the cutter's value, so 10 gives a radius of 5. Without a cutter or a value the
        // radius is 0.
        double radius = cutter && cutter->has_value(1000) ? cutter->ask_real(1000) / 2 : 0;
        return PATH_EVENT__ask_plunge(event, radius) || PATH_EVENT__ask_spike(event);
    }
    default:
        return true;
    }
}

bool ToolPath::GetFeedForMotionType(int motionType, FEED_content_s* feed)
{
    // Cleared first, so a false result leaves zeros. With a null feed the call only tells whether
    // the operation has a feed for this motion.
    if (feed)
        *feed = FEED_content_s{0, 0};
    OPR* operation = GetOperation();
    const CPARAM_feed_value* value = operation ? OPR_ask_feed(operation, PARAM_GetIndexFromMotionType(motionType)) : nullptr;
    if (!value)
        return false;
    if (feed)
        value->ask_value_and_unit(&feed->value, &feed->unit);
    return true;
}

Math::Vector3 ToolPath::GetToolAxis()
{
    Math::Vector3 axis{0, 0, 1};
    if (PATH_entity* path = GetPath())
        path->ask_tool_axis(&axis);
    return axis;
}

// Writes the origin and the Z axis first, so the outputs are defined even when false is returned.
// Either output may be null.
bool ToolPath::GetPosition(Cam::ISubop* subop, Math::Point3* point, Math::Vector3* axis)
{
    if (point)
        *point = Math::Point3{0, 0, 0};
    if (axis)
        *axis = Math::Vector3{0, 0, 1};
    PATH_entity* path = GetPath();
    if (!path)
        return false;
    PATH_event* event = nullptr;
    if (subop) {
        // Back through the chain: the path's events and a page before each run of them at most.
        Cam::ISubop* node = subop;
        // An event that cannot be animated takes the position of the nearest one before it that
        // can. The step limit ends the walk if the links form a loop.
        for (int steps = 2 * path->ask_event_count() + 1; node && !node->CanAnimate() && steps > 0; --steps)
            node = node->GetPreviousSubop();
        event = node && node->CanAnimate() ? EventOf(node) : nullptr;
    } else if (PATH_event* first = path->ask_first_event()) {
        event = path->ask_motion_event(first, 0);
        if (!event)
            event = path->ask_motion_event(first, 1);
    }
    return event && path->ask_event_position(event, point, axis);
}

Cam::FeedData* ToolPath::GetFeedData(Cam::Subop* subop)
{
    // Clearing first deletes the record made by the previous call, so a caller must not keep that
    // pointer past the next call.
    SetFeedData(nullptr);
    Cam::FeedData* data = Cam::FeedDataFactory::Create(subop);
    // The tag is noted before the record is stored; SetFeedData compares against it later to know
    // that the record is its own to delete.
    if (data)
        merrow::glue::KeepMade(this, &ToolPath::m_madeFeedData, data->GetObjectTag());
    SetFeedData(data);
    return data;
}

// These are the same five kinds that InsertSubop turns into events; a kind added here needs a
// branch there.
std::vector<int> ToolPath::GetAvailableSubopTypes() { return {131, 113, 110, 814, 901}; }

// Cuts each event's tie to its tool path and, where it has a manual move, both links between the
// two before the move is released. Neither side is then left pointing at the other.
void ToolPath::DetachPath(PATH_entity* path)
{
    if (!path)
        return;
    for (PATH_event* e = path->ask_first_event(); e; e = path->ask_next_event(e, 1)) {
        e->SetPathData(nullptr);
        auto* move = dynamic_cast<Cam::ManualMove*>(e->GetApiSubop());
        if (!move)
            continue;
        move->SetSourceSubop(nullptr);
        e->SetApiSubop(nullptr);
        move->Release();
    }
}

void ToolPath::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // Pages are unlinked first, while the events around them are still in place.
        RemovePages();
        SetFeedData(nullptr);
        OPR* operation = GetOperation();
        PATH_entity* operationPath = ToolPathOperationPath(operation);
        DetachPath(operationPath);
        // The operation's path was detached above, so this tool path's own one is handled only
        // when it is a different entity.
        if (GetPath() != operationPath)
            DetachPath(GetPath());
        // Operations that share paths are listed in item 126, and their paths are detached too,
        // except the one already done.
        if (operation && OPR_ask_shares_paths(operation) && operation->has_value(126)) {
            int count = operation->ask_tag_array_count(126);
            for (int i = 0; i < count; ++i) {
                auto* other = dynamic_cast<OPR*>(TAG_ask_pointer_of_tag(PARAM_ask_tag_vla_nth(operation, 126, i)));
                PATH_entity* otherPath = ToolPathOperationPath(other);
                if (otherPath != operationPath)
                    DetachPath(otherPath);
            }
        }
    });
}

// ---- Editing.

namespace {

// Kinds of manual moves a tool path makes events of.
constexpr int kToolPathKindVector = 110;
constexpr int kToolPathKindDelta = 113;
constexpr int kToolPathKindPoint = 131;
constexpr int kToolPathKindCircular = 814;
constexpr int kToolPathKindEvent = 901;

// Motion type of a move (item 7028, 1 to 9) to the operation's feed index.
int ToolPathFeedIndexOfMotion(int motionType)
{
    // The table is indexed from motion type 1: type 4 gives 7 and type 5 gives 4. Types outside 1
    // to 9, such as 0 or 10, give index 0.
    static constexpr int kIndex[9] = {1, 2, 3, 7, 4, 6, 10, 8, 9};
    return motionType >= 1 && motionType <= 9 ? kIndex[motionType - 1] : 0;
}

FEED_content_s ToolPathOperationFeed(const OPR* operation, int index)
{
    FEED_content_s feed{0, 0};
    if (const CPARAM_feed_value* value = OPR_ask_feed(operation, index))
        value->ask_value_and_unit(&feed.value, &feed.unit);
    return feed;
}

bool IsHelicalType(int type) { return type >= 162 && type <= 167; }

// Shares no type with the helical range, so the order of the tests in AdjustSubop does not matter.
// Types 156 and 158, which InsertSubop creates, fall in here.
bool IsCircularType(int type)
{
    return (type >= 156 && type <= 161) || (type >= 177 && type <= 179) || (type >= 183 && type <= 185);
}

// The path event a sub-operation stands for: itself, or the event a move was made into.
PATH_event* ToolPathEventOfSubop(Cam::ISubop* subop)
{
    if (!subop)
        return nullptr;
    if (auto* event = dynamic_cast<PATH_event*>(subop))
        return event;
    Cam::ISubop* source = subop->GetSourceSubop();
    return source ? dynamic_cast<PATH_event*>(source) : nullptr;
}

// A sub-operation that stands for an event of another entity: that entity's, which the event's deletion would leave
// linked to a dead event.
bool ToolPathOfAnotherPath(Cam::ISubop* subop, const PATH_entity* path)
{
    const PATH_event* event = ToolPathEventOfSubop(subop);
    // An event with no entity does not count as another path's. With a null path, any event that
    // has an entity does.
    return event && event->m_entity != NULL_TAG && (!path || event->m_entity != path->GetObjectTag());
}

} // namespace

// Gives the event a t value halfway between its neighbours'. The event must already be in the
// path, as the neighbours are looked up there.
void ToolPath::CreateLinkData(PATH_event* event)
{
    PATH_entity* path = GetPath();
    if (!path || !event)
        return;
    PATH_event* before = path->ask_next_event(event, -1);
    PATH_event* after = path->ask_next_event(event, 1);
    PATH_event* last = path->ask_last_event();
    // Between 200 and 300 the event gets 250. At the end, after 200, the upper bound is taken as
    // 300 and it gets 250 too. Alone in the path, it gets 150 from 100 and 200.
    double low = before ? PATH_EVENT__ask_tvalue(before) : last && last != event ? PATH_EVENT__ask_tvalue(last) : 100;
    double high = after ? PATH_EVENT__ask_tvalue(after) : low + 100;
    bool flag = false;
    PATH_EVENT__create_linktd(path, event, (low + high) / 2, 0, false, &flag, nullptr);
}

void ToolPath::InsertPathEvent(PATH_event* anchor, PATH_event* event)
{
    PATH_entity* path = GetPath();
    if (!path || !event)
        return;
    path->insert_event_after(anchor, event);
    CreateLinkData(event);
}

// Takes a manual move, for which a path event is made, or a path event as it is. Other input
// inserts nothing, yet the path is still marked as modified and 0 returned.
int ToolPath::InsertSubop(Cam::ISubop* subop, Cam::ISubop* after)
{
    PATH_entity* path = GetPath();
    if (!path)
        return 0;
    PATH_event* event = nullptr;
    auto* move = subop ? dynamic_cast<Cam::ManualMove*>(subop) : nullptr;
    if (move) {
        Cam::MoveData* data = move->GetManualMoveData();
        int kind = data ? data->ask_int(6100) : 0;
        OPR* operation = GetOperation();
        if (kind == kToolPathKindVector || kind == kToolPathKindDelta || kind == kToolPathKindPoint ||
            kind == kToolPathKindCircular) {
            // A move with its own feed uses index 0 and event type 152 or 158. Otherwise the feed
            // comes from the operation by motion type, with event type 150 or 156.
            bool ownFeed = data->ask_int(1320) != 0;
            int feedIndex = 0;
            FEED_content_s feed{0, 0};
            if (!ownFeed) {
                feedIndex = ToolPathFeedIndexOfMotion(data->ask_int(7028));
                feed = ToolPathOperationFeed(operation, feedIndex);
            } else {
                feed.value = data->ask_real(1316);
                feed.unit = data->ask_int(1402);
                // An own feed without a unit borrows that of the operation's feed 0.
                if (feed.unit == 0)
                    feed.unit = ToolPathOperationFeed(operation, 0).unit;
            }
            // Placeholders: the move's recomputation below gives the event its geometry.
            const Math::Point3 origin{0, 0, 0};
            const Math::Vector3 z{0, 0, 1};
            if (kind == kToolPathKindCircular)
                event = path->create_circular_event(ownFeed ? 158 : 156, feedIndex, feed, 1.0, origin, origin, z, z,
                                                    0.00001);
            else
                event = path->create_linear_event(ownFeed ? 152 : 150, feedIndex, feed, 1.0, origin, z);
        } else if (kind == kToolPathKindEvent) {
            // This kind carries a path entity of its own, and only the first event of that entity
            // is copied in.
            auto* events = dynamic_cast<PATH_entity*>(TAG_ask_pointer_of_tag(data->ask_tag_value(1600)));
            if (PATH_event* first = events ? events->ask_first_event() : nullptr)
                event = path->copy_event_in(first);
        }
        if (event) {
            // Linked both ways: the event finds its move through the API sub-operation, and the
            // move finds its event through the source. DetachPath undoes both.
            event->SetApiSubop(move);
            move->SetSourceSubop(event);
        }
    } else if (subop) {
        event = dynamic_cast<PATH_event*>(subop);
    }

    if (event) {
        // After the event the given sub-operation stands for; an event given itself stands for itself.
        Cam::ISubop* anchorSubop = GetLastSubop();
        if (after) {
            anchorSubop = after->GetSourceSubop();
            if (!anchorSubop && dynamic_cast<PATH_event*>(after))
                anchorSubop = after;
        }
        // A page or an event of another path gives a null anchor here.
        PATH_event* anchor = EventOf(anchorSubop);
        // An event cannot be placed after itself, so the one before it in the path becomes the
        // anchor.
        if (anchor == event)
            anchor = path->ask_next_event(event, -1);
        InsertPathEvent(anchor, event);
        event->SetPathData(anchor ? anchor->GetPathData() : static_cast<Cam::IPathData*>(this));
        // Runs last, once the event has its place in the path and its path data.
        if (move)
            event->UpdateSubop();
    }
    SetModified();
    return 0;
}

int ToolPath::AppendSubop(Cam::ISubop* subop)
{
    if (m_usePaging) {
        // The new node is tied to the end of the last page before it enters the path. InsertSubop
        // still finds the old last event as its anchor, since GetLastSubop goes by the path and
        // not by these links.
        std::vector<Page*> pages = ToolPathPagesOf(GetPages());
        if (!pages.empty() && subop) {
            Page* page = pages.back();
            if (Cam::ISubop* last = page->GetLastSubop()) {
                last->SetNextSubop(subop);
                subop->SetPreviousSubop(last);
            }
            page->AppendSubop(subop);
        }
    }
    InsertSubop(subop, nullptr);
    return 1;
}

// Takes the event out of the path but does not delete it; DeleteSubops does that afterwards. An
// event of another path stays where it is, and the result is true either way.
bool ToolPath::RemoveSubop(Cam::ISubop* subop)
{
    PATH_entity* path = GetPath();
    if (!path)
        return true;
    if (PATH_event* event = EventOf(subop))
        path->remove_event(event);
    SetModified();
    return true;
}

// Works from the last given sub-operation to the first and deletes whole runs of neighbours at
// once. For each run it finds the kept nodes on both sides, deletes what lies between, joins the
// two and refits the one before.
bool ToolPath::DeleteSubops(int count, Cam::ISubop** givenSubops)
{
    SetNeedToRebuildTree(false);
    if (!givenSubops || count <= 0)
        return true;
    PATH_entity* path = GetPath();
    // Only this tree's: a run of another path's events is left to that path.
    std::vector<Cam::ISubop*> own;
    own.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        if (!ToolPathOfAnotherPath(givenSubops[i], path))
            own.push_back(givenSubops[i]);
    count = static_cast<int>(own.size());
    Cam::ISubop** subops = own.data();
    // Events are compared rather than the given pointers, so a move and the event made from it
    // count as the same entry.
    std::unordered_set<const PATH_event*> given;
    for (int i = 0; i < count; ++i)
        if (PATH_event* event = ToolPathEventOfSubop(subops[i]))
            given.insert(event);
    auto inRun = [&](Cam::ISubop* node) {
        // The set holds no null, so a node that stands for no event ends a run.
        return node->CanBeDeleted() && given.count(ToolPathEventOfSubop(node)) != 0;
    };
    // Nodes deleted so far: a given one deleted with an earlier run is not touched again.
    std::unordered_set<const Cam::ISubop*> deleted;
    // Chains hold the path's events and a page before each run of them at most.
    const int bound = 2 * (path ? path->ask_event_count() : 0) + count + 2;

    for (int i = count - 1; i >= 0; --i) {
        Cam::ISubop* s = subops[i];
        if (!s || deleted.count(s))
            continue;
        PATH_event* started = ToolPathEventOfSubop(s);
        // Finds the kept nodes around the run. In the chain A B C D E with B, C and D given, the
        // pass starts at D, gets A and E here, then steps back to B.
        Cam::ISubop* p = s->GetPreviousSubop();
        for (int steps = bound; p && inRun(p) && steps > 0; --steps)
            p = p->GetPreviousSubop();
        Cam::ISubop* n = s->GetNextSubop();
        for (int steps = bound; n && inRun(n) && steps > 0; --steps)
            n = n->GetNextSubop();
        // One pass takes the whole run: step back to its first given sub-operation.
        while (s->GetPreviousSubop() != p && s->CanBeDeleted() && i > 0 && subops[i - 1] &&
               !deleted.count(subops[i - 1]))
            s = subops[--i];

        bool deletable = s->CanBeDeleted();
        PATH_event* pEvent = ToolPathEventOfSubop(p);
        // A sub-operation that cannot be deleted is left alone and the tree flagged for
        // rebuilding, unless its event type equals that of the kept node before. A missing event
        // counts as type 0.
        if (!deletable && (started ? started->ask_type() : 0) != (pEvent ? pEvent->ask_type() : 0)) {
            SetNeedToRebuildTree(true);
            continue;
        }
        if (!deletable)
            p = s->GetPreviousSubop();

        // The end point the kept sub-operation before is fitted to: the last linear motion up to the run's end.
        Math::Point3 end{0, 0, 0};
        // Read before the deletion, because the events it is taken from are gone afterwards.
        PATH_event* runEnd = n && path ? EventOf(ToolPathEventOfSubop(n->GetPreviousSubop())) : nullptr;
        if (runEnd) {
            PATH_event* motion = path->ask_motion_event(runEnd, 0);
            if (!motion)
                motion = path->ask_motion_event(runEnd, -1);
            int motionType = 0;
            if (!motion || !PATH_3x_linear(motion, &end, &motionType))
                end = Math::Point3{0, 0, 0};
        }

        // The run is gathered in full first, since a deleted node's next link can no longer be
        // followed. The set stops the walk if the links loop.
        std::vector<Cam::ISubop*> run;
        std::unordered_set<const Cam::ISubop*> inRunAlready;
        Cam::ISubop* node = p ? p->GetNextSubop() : s;
        for (; node && node != n && node != p && inRunAlready.insert(node).second; node = node->GetNextSubop())
            run.push_back(node);
        for (Cam::ISubop* victim : run) {
            // Links set by hand may lead into another path.
            if (ToolPathOfAnotherPath(victim, path))
                continue;
            // The order matters: the page update reads the victim's neighbours, the removal needs
            // the event alive, and the deletion comes last. The pointer kept in the deleted set is
            // only compared after that.
            UpdatePagesBeforeDeleteSubop(victim);
            RemoveSubop(victim);
            deleted.insert(victim);
            victim->DeleteSubop();
        }
        if (p && n) {
            p->SetNextSubop(n);
            n->SetPreviousSubop(p);
        }
        // A result of 2 means that refitting made another event, which the tree does not show yet.
        if (deletable && p && AdjustSubop(p, true, end) == 2)
            SetNeedToRebuildTree(true);
    }
    return true;
}

// Returns 0 when there is no motion to adjust, 1 when no event was added, and 2 when extending
// made a new one. A linear motion falls in neither branch and gives 1.
int ToolPath::AdjustSubop(Cam::ISubop* subop, bool extend, Math::Point3 point)
{
    PATH_entity* path = GetPath();
    PATH_event* event = EventOf(ToolPathEventOfSubop(subop));
    PATH_event* motion = path && event ? path->ask_motion_event(event, 1) : nullptr;
    if (!motion)
        return 0;
    PATH_event* fresh = nullptr;
    if (IsHelicalType(motion->ask_type()))
        path->AdjustHelicalEvent(motion, extend, point, &fresh);
    else if (IsCircularType(motion->ask_type()))
        path->AdjustCircularEvent(motion, extend, point, &fresh);
    if (!extend || !fresh)
        return 1;
    // The new event needs a t value of its own, just like an inserted one.
    CreateLinkData(fresh);
    return 2;
}

// Copies path events only; a manual move or a page gives null. The copy takes over the path data
// of its source, and linking it into the chain is left to the caller.
Cam::ISubop* ToolPath::CopySubop(Cam::ISubop* subop)
{
    PATH_entity* path = GetPath();
    auto* event = subop ? dynamic_cast<PATH_event*>(subop) : nullptr;
    if (!path || !event)
        return nullptr;
    PATH_event* copy = path->copy_event_in(event);
    copy->SetPathData(event->GetPathData());
    return copy;
}

void ToolPath::SetModified()
{
    PATH_entity* path = GetPath();
    if (!path)
        return;
    PATH_set_save_flag(path->GetObjectTag(), false);
    if (OPR* operation = GetOperation())
        OPR_mark_path_changed(operation);
    // Only state 2 is lowered to 1; any other state is kept.
    if (path->ask_state() == 2)
        path->set_state(1);
}

// Writes the feed into each sub-operation's manual move and has its event recomputed. Entries
// without a manual move are skipped, and only null data gives false.
bool ToolPath::MassEditFeeds(int count, Cam::ISubop** subops, Cam::FeedData* data)
{
    if (!data)
        return false;
    for (int i = count - 1; subops && i >= 0; --i) {
        Cam::ISubop* subop = subops[i];
        auto* move = subop ? dynamic_cast<Cam::ManualMove*>(subop->GetApiSubop()) : nullptr;
        if (!move)
            continue;
        if (Cam::MoveData* moveData = move->GetManualMoveData()) {
            moveData->set_int(7028, data->GetMotionType());
            moveData->set_int(1320, data->GetFeedType());
            moveData->set_real(1316, data->GetFeedValue());
        }
        // The move keeps its new values even when there is no motion event to recompute.
        auto* event = dynamic_cast<PATH_event*>(subop);
        if (!event || !event->is_motion())
            continue;
        // The neighbours are read before the update, because it may return a different event that
        // has to be linked in place of the old one.
        Cam::ISubop* previous = event->GetPreviousSubop();
        Cam::ISubop* next = event->GetNextSubop();
        auto* fresh = dynamic_cast<PATH_event*>(event->UpdateSubop());
        if (!fresh)
            continue;
        fresh->SetPathData(this);
        // The caller's array is changed to hold the new event, so it can go on using its entries.
        subops[i] = fresh;
        if (previous) {
            previous->SetNextSubop(fresh);
            fresh->SetPreviousSubop(previous);
        }
        if (next) {
            next->SetPreviousSubop(fresh);
            fresh->SetNextSubop(next);
        }
    }
    return true;
}

// Appends the events from the first to the last, both included. Both ends must be path events, or
// nothing is appended.
void ToolPath::PopulateMotionPath(Cam::IMotionPath* motionPath, Cam::ISubop* from, Cam::ISubop* to)
{
    PATH_entity* path = GetPath();
    auto* first = from ? dynamic_cast<PATH_event*>(from) : nullptr;
    auto* last = to ? dynamic_cast<PATH_event*>(to) : nullptr;
    if (!path || !motionPath || !first || !last)
        return;
    OPR* operation = GetOperation();
    // One record is refilled for every event. It is created after the early return, so each
    // creation meets the single free at the end.
    CEVENT cevent = CEVENT_create_event();
    // A page between two events is stepped over: its next node is its first event.
    int steps = 2 * path->ask_event_count() + 2;
    for (Cam::ISubop* node = first; node && steps > 0; node = node->GetNextSubop(), --steps) {
        if (auto* event = dynamic_cast<PATH_event*>(node)) {
            FEED_content_s feed = ToolPathOperationFeed(operation, event->ask_feed_index());
            if (PATH_entity_event_to_cevent(path, event, &feed, cevent))
                motionPath->AppendData(*CEVENT_ask_const_data(cevent));
        }
        // Tested after the append, so the end event is included. If it is not reached, the walk
        // stops at the end of the chain or at the step limit.
        if (node == to)
            break;
    }
    CEVENT_free(cevent);
}

// Must run while the sub-operation still has its links, as the neighbours are read from them. Only
// the first page that starts or ends with it is changed.
void ToolPath::UpdatePagesBeforeDeleteSubop(Cam::ISubop* subop)
{
    UICOMPJA_list* list = GetPages();
    if (!m_usePaging || !list || !subop)
        return;
    std::vector<Page*> pages = ToolPathPagesOf(list);
    for (std::size_t k = 0; k < pages.size(); ++k) {
        Page* page = pages[k];
        if (page->GetFirstSubop() == subop) {
            Cam::ISubop* next = subop->GetNextSubop();
            page->SetNextSubop(next);
            if (dynamic_cast<Page*>(next))
                page->SetFirstSubop(nullptr);
            break;
        }
        if (page->GetLastSubop() == subop) {
            Cam::ISubop* previous = subop->GetPreviousSubop();
            page->SetLastSubop(dynamic_cast<Page*>(previous) ? nullptr : previous);
            // The next page is linked behind this node, so its back link moves to the node before.
            if (k + 1 < pages.size())
                pages[k + 1]->SetPreviousSubop(previous);
            break;
        }
    }
    // The host rebuilds the tree from the path at its next update; the list then reads as none.
    UPDATE_log_object_to_delete(list);
}

} // namespace VORN::CamBuilder
