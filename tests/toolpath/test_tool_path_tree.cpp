// The tool path as a tree of its path events: hidden ends, pages spliced into the chain, navigation, the
// selection filter, what the events ask of it, and what goes when it goes.
#include "corvane/feed_data.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_Page.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Collects the events by stepping forward one at a time until the path returns null. The vector
// keeps path order, so events[i] is the event that the chain text calls i + 1: events[9999] is
// event 10000.
std::vector<PATH_event*> TreeEvents(PATH_entity* path)
{
    std::vector<PATH_event*> events;
    for (PATH_event* e = path->ask_first_event(); e; e = path->ask_next_event(e, 1))
        events.push_back(e);
    return events;
}

// The chain from the first shown node to the last, as text: event numbers from 1, pages as "P<n>[<first>..<last>]".
// Every link is checked both ways on the way.
std::string TreeChain(CB::ToolPath* tp, const std::vector<PATH_event*>& events)
{
    // Searches linearly by pointer. An event is cast to its Cam::ISubop base before the
    // comparison, as the chain hands out pointers of that type. A null pointer or a node from
    // elsewhere gives "?", so a page without events would read "[?..?]".
    auto number = [&](Cam::ISubop* s) {
        for (std::size_t i = 0; i < events.size(); ++i)
            if (static_cast<Cam::ISubop*>(events[i]) == s)
                return std::to_string(i + 1);
        return std::string("?");
    };
    std::string text;
    Cam::ISubop* last = tp->GetLastSubop();
    // Stays null for the first node, so its back link is not compared. It also marks that node as
    // the start of a run.
    Cam::ISubop* previous = nullptr;
    for (Cam::ISubop* s = tp->GetFirstSubop(); s; s = s->GetNextSubop()) {
        // Returns the text built so far with the reason appended. The comparison in the test then
        // fails and shows how far the chain was sound.
        if (previous && s->GetPreviousSubop() != previous)
            return text + " <broken back link>";
        // A page sits in the chain in front of its own events, so stepping on from it must lead to
        // its first event. The page prints its range, and the loop then walks those same events as
        // ordinary nodes.
        if (auto* page = dynamic_cast<CB::Page*>(s)) {
            text += " P" + std::to_string(page->GetNumber()) + "[" + number(page->GetFirstSubop()) + ".." +
                    number(page->GetLastSubop()) + "]";
            if (page->GetNextSubop() != page->GetFirstSubop())
                return text + " <page next is not its first>";
        } else {
            // Runs of events are shown by their ends.
            Cam::ISubop* next = s->GetNextSubop();
            // An event is inside a run when it has plain events on both sides and is not the last
            // shown node. In a chain of 10001 events, event 10000 is followed by a page and event
            // 10001 is preceded by one, so both are printed by number, while 2 to 9999 are not.
            bool runGoesOn = previous && !dynamic_cast<CB::Page*>(previous) && next && !dynamic_cast<CB::Page*>(next) &&
                             s != last;
            // The first inner event writes " .." and the following ones find the text already
            // ending in "..", so 9998 inner events leave a single mark. The linear number search
            // therefore runs just for the ends of runs and pages.
            if (!runGoesOn)
                text += " " + number(s);
            else if (text.size() < 2 || text.substr(text.size() - 2) != "..")
                text += " ..";
        }
        // Ends at the last shown node even if something is still linked behind it. If that node is
        // never met, the walk ends at a null link instead.
        if (s == last)
            break;
        previous = s;
    }
    return text;
}

class ToolPathTreeTest : public ::testing::Test {
protected:
    CB::ToolPath* Make(PATH_entity* path) { return CB::ToolPathFactory::Create(path, op, tool); }

    // The order of these members matters: tool is made from f, and op from both f and tool, and
    // C++ initializes members in the order they are declared.
    mtest::Fixture f;
    CUTTER* tool = f.tool("T1");
    OPR* op = f.operation("O", f.group("G"), {.tool = tool});
};

// The first 10000 shown events stand without a page. After that, a page node and its events
// together fill 10000 places, so a full page holds 9999 events.
TEST_F(ToolPathTreeTest, LongPathsArePagedAfterTheFirstPageSizeOfShownEvents)
{
    struct Case {
        int events;
        const char* chain;
        int count;
    };
    // The count includes the page nodes. For 25000 events, page 1 takes 10001 to 19999 (9999
    // events) and page 2 takes 20000 to 25000 (5001 events), giving 25000 + 2 = 25002. Exactly
    // 10000 events still need no page.
    for (const Case& c : {Case{10000, " 1 .. 10000", 10000}, Case{10001, " 1 .. 10000 P1[10001..10001] 10001", 10002},
                          Case{25000, " 1 .. 10000 P1[10001..19999] 10001 .. 19999 P2[20000..25000] 20000 .. 25000",
                               25002}}) {
        SCOPED_TRACE(c.events);
        PATH_entity* path = HOST_create_tool_path(op, c.events, 150);
        CB::ToolPath* tp = Make(path);
        std::vector<PATH_event*> events = TreeEvents(path);
        EXPECT_EQ(TreeChain(tp, events), c.chain);
        EXPECT_EQ(tp->GetSubopCount(), c.count);
        EXPECT_EQ(tp->IsPagingActive(), c.events > 10000);
        EXPECT_EQ(tp->GetPages() != nullptr, c.events > 10000);
        // Paging must not cut events off from their tool path: those behind a page point to it
        // just as the first 10000 do.
        for (PATH_event* e : events)
            ASSERT_EQ(e->GetPathData(), static_cast<Cam::IPathData*>(tp));
        // Of the three cases, this one alone has a full page followed by another, which is needed
        // to see where a page's events stop.
        if (c.events == 25000) {
            // events[9999] is event 10000, the last one before the splice, so its next node is
            // page 1 and not event 10001.
            auto* page1 = dynamic_cast<CB::Page*>(events[9999]->GetNextSubop());
            ASSERT_NE(page1, nullptr);
            EXPECT_EQ(page1->GetSubopCount(), 9999);
            char name[134];
            page1->GetSubopName(name);
            EXPECT_STREQ(name, "Page 1");
            page1->GetSmallIconName(name);
            EXPECT_STREQ(name, "page");
            EXPECT_EQ(page1->GetContainer(), static_cast<CB::ISubopRootContainer*>(tp));
            EXPECT_TRUE(page1->IsContainer());
            EXPECT_FALSE(page1->CanAnimate());
            EXPECT_FALSE(page1->CanBeDeleted());

            // The page's events stop at the next page, in one array the caller frees.
            long blocks = HOST_memory_outstanding();
            Cam::ISubop** subops = nullptr;
            ASSERT_EQ(page1->GetSubops(&subops), 9999);
            EXPECT_EQ(HOST_memory_outstanding(), blocks + 1);
            EXPECT_EQ(subops[0], static_cast<Cam::ISubop*>(events[10000]));
            // Index 9998 is the last of the 9999 entries. It holds event 19999, the one just
            // before page 2.
            EXPECT_EQ(subops[9998], static_cast<Cam::ISubop*>(events[19998]));
            SM_free(subops);
            EXPECT_EQ(HOST_memory_outstanding(), blocks);
        }
        // The tool path goes before the path because its destruction still reaches the events,
        // clearing their link back to it.
        tp->destroy();
        path->delete_entity();
    }
}

// The variable has to be set before the first tool path is made. With a size of 20000, the path of
// 20001 events gets one page holding a single event.
TEST_F(ToolPathTreeTest, PageSizeComesFromTheEnvironmentOnceAndOnlyUpwards)
{
    HOST_set_environment_variable("TESKA_CAM_TOOLPATH_PAGE_SIZE", "20000");
    PATH_entity* path = HOST_create_tool_path(op, 20001, 150);
    CB::ToolPath* tp = Make(path);
    EXPECT_EQ(TreeChain(tp, TreeEvents(path)), " 1 .. 20000 P1[20001..20001] 20001");

    // Read once in the session: a later value changes nothing.
    HOST_set_environment_variable("TESKA_CAM_TOOLPATH_PAGE_SIZE", "5000");
    // If this were read again, the rebuild at the end of the test would come out without pages.
    HOST_set_environment_variable("TESKA_CAM_TOOLPATH_USE_PAGES", "off");
    // 20000 events are exactly one page size, so no page is due. Had the size fallen back to the
    // default of 10000, this path would be paged, which makes it a test of the remembered value.
    PATH_entity* exact = HOST_create_tool_path(op, 20000, 150);
    CB::ToolPath* second = Make(exact);
    EXPECT_FALSE(second->IsPagingActive());
    EXPECT_EQ(second->GetSubopCount(), 20000);
    // Removing and preparing again forces a fresh paging decision on the first tool path, now
    // under the changed environment.
    tp->RemovePages();
    tp->PreparePath();
    EXPECT_TRUE(tp->IsPagingActive());
}

// If 5000 were accepted, the first page would start at event 5001. The chain shows the first page
// at 10001, so the default holds.
TEST_F(ToolPathTreeTest, APageSizeBelowTheDefaultIsIgnored)
{
    HOST_set_environment_variable("TESKA_CAM_TOOLPATH_PAGE_SIZE", "5000");
    PATH_entity* path = HOST_create_tool_path(op, 10001, 150);
    EXPECT_EQ(TreeChain(Make(path), TreeEvents(path)), " 1 .. 10000 P1[10001..10001] 10001");
}

// The parameter pairs a value of the variable with whether paging is expected to stay on.
class ToolPathUsePagesTest : public ToolPathTreeTest, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

// The words are matched without regard to case, but as a whole: "FALSE" switches paging off, while
// "FALSE " with a trailing space does not. A null value leaves paging on. A path of 10001 events
// is the shortest that is paged by default, so the count shows the decision as 10002 or 10001.
TEST_P(ToolPathUsePagesTest, OnlyTheOffWordsSwitchPagingOff)
{
    HOST_set_environment_variable("TESKA_CAM_TOOLPATH_USE_PAGES", GetParam().first);
    CB::ToolPath* tp = Make(HOST_create_tool_path(op, 10001, 150));
    EXPECT_EQ(tp->IsPagingActive(), GetParam().second);
    EXPECT_EQ(tp->GetSubopCount(), GetParam().second ? 10002 : 10001);
    EXPECT_EQ(tp->GetPages() != nullptr, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Values, ToolPathUsePagesTest,
                         ::testing::Values(std::pair<const char*, bool>{"false", false},
                                           std::pair<const char*, bool>{"FALSE", false},
                                           std::pair<const char*, bool>{"0", false},
                                           std::pair<const char*, bool>{"No", false},
                                           std::pair<const char*, bool>{"OFF", false},
                                           std::pair<const char*, bool>{"TRUE", true},
                                           std::pair<const char*, bool>{"", true},
                                           std::pair<const char*, bool>{"FALSE ", true},
                                           std::pair<const char*, bool>{nullptr, true}));

TEST_F(ToolPathTreeTest, HiddenEndsAreLeftOutOfTheTreeAndLoseTheirTreeItems)
{
    // Not shown, a shown container, then shown events; two trailing events that are not shown.
    PATH_entity* path = HOST_create_tool_path(op, {100, 205, 150, 300, 210, 230, 100});
    std::vector<PATH_event*> events = TreeEvents(path);
    // Type 205 is normally shown, so this flag is what hides the event here.
    HOST_event_data(events[1]).container = true;
    int item = 0;
    // Each event gets a tree item first, so that the ones cleared by the tool path can be told
    // from those it left alone.
    for (PATH_event* e : events)
        e->SetTlItem(&item);
    CB::ToolPath* tp = Make(path);
    EXPECT_EQ(tp->GetFirstSubop(), static_cast<Cam::ISubop*>(events[2]));
    EXPECT_EQ(tp->GetLastSubop(), static_cast<Cam::ISubop*>(events[4]));
    EXPECT_EQ(tp->GetSubopCount(), 3);
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Indexes 2 to 4 are the shown span. The events outside it lose their tree item and get no
        // link to the tool path.
        bool shown = i >= 2 && i <= 4;
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i]->GetTlItem(), shown ? &item : nullptr);
        EXPECT_EQ(events[i]->GetPathData(), shown ? static_cast<Cam::IPathData*>(tp) : nullptr);
    }
}

// The codes are tested at the edges of what is shown, with a hidden neighbour beside them: 204 is
// hidden and 205 shown, 229 shown and 230 hidden. The codes from 149 to 200 do the same for the
// motion events, shown at 150 and 199 and hidden at 149 and 200.
TEST_F(ToolPathTreeTest, EventTypesShownWithoutAMotionAreExactlyTheListedOnes)
{
    const std::vector<std::pair<int, bool>> types = {
        {204, false}, {205, true},  {229, true},  {230, false}, {231, true},  {241, true},  {242, false},
        {243, false}, {244, true},  {245, false}, {610, false}, {611, true},  {612, true},  {613, false},
        {616, false}, {617, true},  {618, true},  {619, false}, {622, false}, {623, true},  {624, true},
        {625, false}, {149, false}, {150, true},  {162, true},  {199, true},  {200, false}};
    for (auto [type, shown] : types) {
        SCOPED_TRACE(type);
        // A path of one event makes the answer direct: the tree has either one node or none.
        CB::ToolPath* tp = Make(HOST_create_tool_path(op, {type}));
        EXPECT_EQ(tp->GetSubopCount(), shown ? 1 : 0);
        EXPECT_EQ(tp->GetFirstSubop() != nullptr, shown);
        tp->destroy();
    }
}

TEST_F(ToolPathTreeTest, APathWithEveryEventHiddenHasNoNodesAndNoPages)
{
    // One event over the page size, all of a type that is not shown, so the size of the path and
    // the number of shown nodes disagree on purpose.
    PATH_entity* path = HOST_create_tool_path(op, 10001, 100);
    CB::ToolPath* tp = Make(path);
    EXPECT_EQ(tp->GetFirstSubop(), nullptr);
    EXPECT_EQ(tp->GetLastSubop(), nullptr);
    EXPECT_EQ(tp->GetSubopCount(), 0);
    EXPECT_EQ(tp->GetNthSubop(0), nullptr);
    // Paged by its size, but no page is made for events the tree does not show.
    ASSERT_NE(tp->GetPages(), nullptr);
    EXPECT_EQ(tp->GetPages()->count(), 0);
    EXPECT_EQ(path->ask_first_event()->GetPathData(), nullptr);

    // A tool path may be made without a path. It then acts as an empty tree and does not page.
    CB::ToolPath* none = CB::ToolPathFactory::Create(nullptr, op, tool);
    EXPECT_EQ(none->GetSubopCount(), 0);
    EXPECT_EQ(none->GetFirstSubop(), nullptr);
    EXPECT_FALSE(none->IsPagingActive());
}

TEST_F(ToolPathTreeTest, PagesNameThemselvesAndAnEmptyPageHasNoEvents)
{
    CB::ToolPath* tp = Make(HOST_create_tool_path(op, 3, 150));
    // The page is made by hand on a tool path too short for paging, and takes the number it is
    // given.
    CB::Page* page = CB::PageFactory::Create(tp, 12);
    char name[134];
    page->GetSubopName(name);
    EXPECT_STREQ(name, "Page 12");
    // The output pointer starts as non-null, so the null found afterwards shows that GetSubops
    // clears it. No array is allocated for an empty page, and the caller has nothing to free.
    Cam::ISubop* stale = page;
    Cam::ISubop** subops = &stale;
    long blocks = HOST_memory_outstanding();
    EXPECT_EQ(page->GetSubops(&subops), 0);
    EXPECT_EQ(subops, nullptr);
    EXPECT_EQ(HOST_memory_outstanding(), blocks);
    EXPECT_EQ(page->GetSubopCount(), 0);
    EXPECT_EQ(page->InsertSubop(nullptr, nullptr), 0);

    // Appending makes the first event of an empty page; a next node that is no page becomes its first too.
    PATH_event* a = tp->GetPath()->ask_first_event();
    PATH_event* b = tp->GetPath()->ask_next_event(a, 1);
    EXPECT_EQ(page->AppendSubop(a), 1);
    EXPECT_EQ(page->GetFirstSubop(), static_cast<Cam::ISubop*>(a));
    EXPECT_EQ(page->GetLastSubop(), static_cast<Cam::ISubop*>(a));
    // For an event, the next node and the first event are one and the same, so this replaces a by
    // b as the page's first.
    page->SetNextSubop(b);
    EXPECT_EQ(page->GetFirstSubop(), static_cast<Cam::ISubop*>(b));
    CB::Page* other = CB::PageFactory::Create(tp, 13);
    // A page as next node changes the link but leaves the first event alone. An empty page could
    // otherwise take another page for its own event.
    page->SetNextSubop(other);
    EXPECT_EQ(page->GetFirstSubop(), static_cast<Cam::ISubop*>(b));
    EXPECT_EQ(page->GetNextSubop(), static_cast<Cam::ISubop*>(other));
}

TEST_F(ToolPathTreeTest, APageNeedsAContainer)
{
    // Counted before the failing call, so a page left half made would show up as an extra live
    // object.
    int live = HOST_live_object_count();
    VORN::ERROR::Exception e = mtest::Raised([] { CB::PageFactory::Create(nullptr, 1); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "No Container");
    EXPECT_EQ(HOST_live_object_count(), live);
}

// Type 1 takes extendable events, 2 edited ones, and 3 both plunges and spikes. Types 0 and 7 take
// any path event, yet still refuse null and nodes that are no path event.
TEST_F(ToolPathTreeTest, TheFilterTakesEventsByTheirKind)
{
    PATH_entity* path = HOST_create_tool_path(op, {150, 150, 150, 150, 150});
    std::vector<PATH_event*> e = TreeEvents(path);
    // Each of the first four events gets one trait and the fifth gets none, so a row of the table
    // shows which trait its filter type looks at.
    HOST_event_data(e[0]).extendable = true;
    HOST_event_data(e[1]).edited = 2;
    HOST_event_data(e[2]).plungeRadius = 5; // a plunge for a tool of radius 5 or more
    HOST_event_data(e[3]).spike = true;
    // The 10 set here reaches the plunge test as a radius of 5, just enough for the event whose
    // plunge radius is 5.
    tool->set_length(1000, 10);
    CB::ToolPath* tp = Make(path);
    const std::vector<std::pair<int, std::vector<bool>>> cases = {
        {1, {true, false, false, false, false}}, {2, {false, true, false, false, false}},
        {3, {false, false, true, true, false}},  {7, {true, true, true, true, true}},
        {0, {true, true, true, true, true}}};
    for (const auto& [type, taken] : cases) {
        SCOPED_TRACE(type);
        tp->SetSubopFilterType(type);
        EXPECT_EQ(tp->GetSubopFilterType(), type);
        for (std::size_t i = 0; i < e.size(); ++i)
            EXPECT_EQ(tp->ValidateSubop(e[i]), taken[i]) << i;
        // Nothing that is no path event.
        EXPECT_FALSE(tp->ValidateSubop(tp));
        EXPECT_FALSE(tp->ValidateSubop(nullptr));
    }
    EXPECT_EQ(HOST_plunge_radii().front(), 5);

    // Without a diameter the plunge test has radius 0.
    CB::ToolPath* bare = CB::ToolPathFactory::Create(path, op, nullptr);
    bare->SetSubopFilterType(3);
    EXPECT_FALSE(bare->ValidateSubop(e[2]));
    EXPECT_EQ(HOST_plunge_radii().back(), 0);
}

TEST_F(ToolPathTreeTest, TheFilterTypeIsNoEditToUndo)
{
    CB::ToolPath* tp = Make(HOST_create_tool_path(op, 2, 150));
    // The mark is set before the filter changes, so an undoable change would be rolled back by the
    // next step but one.
    auto mark = f.mark();
    tp->SetSubopFilterType(3);
    f.undo_to(mark);
    EXPECT_EQ(tp->GetSubopFilterType(), 3);
}

TEST_F(ToolPathTreeTest, EventsGetTheOperationsFeedOfTheirMotionType)
{
    CB::ToolPath* tp = Make(HOST_create_tool_path(op, 2, 150));
    HOST_set_operation_feed(op, 7, 250, 2);
    // Motion type 42 is mapped to feed index 7, so asking for 42 must find the same feed of 250 as
    // asking for 7.
    HOST_set_motion_type_index(42, 7);
    // Starts with values that no feed here has, so both a filled and a cleared record can be told
    // from an untouched one.
    FEED_content_s feed{9, 9};
    EXPECT_TRUE(tp->GetFeedForMotionType(7, &feed));
    EXPECT_EQ(feed.value, 250);
    EXPECT_EQ(feed.unit, 2);
    feed = {9, 9};
    EXPECT_TRUE(tp->GetFeedForMotionType(42, &feed));
    EXPECT_EQ(feed.value, 250);

    // No feed object at the index, or no operation: false, and the feed cleared.
    feed = {9, 9};
    EXPECT_FALSE(tp->GetFeedForMotionType(8, &feed));
    EXPECT_EQ(feed.value, 0);
    EXPECT_EQ(feed.unit, 0);
    CB::ToolPath* orphan = CB::ToolPathFactory::Create(tp->GetPath(), nullptr, nullptr);
    feed = {9, 9};
    EXPECT_FALSE(orphan->GetFeedForMotionType(7, &feed));
    EXPECT_EQ(feed.value, 0);
}

// In this path the x of an event's position equals its index, so x tells which event answered.
// From e[2], which is no motion, the search goes back to e[1] and gives 1, while e[3] answers for
// itself with 3.
TEST_F(ToolPathTreeTest, ThePositionIsThatOfTheNearestAnimatableEventBack)
{
    PATH_entity* path = HOST_create_tool_path(op, {210, 150, 210, 150});
    std::vector<PATH_event*> e = TreeEvents(path);
    // Gives e[3] an axis of its own, to show that point and axis come from the same event.
    HOST_event_data(e[3]).axis = {1, 0, 0};
    CB::ToolPath* tp = Make(path);
    VORN::Math::Point3 point;
    VORN::Math::Vector3 axis;
    ASSERT_TRUE(tp->GetPosition(e[2], &point, &axis));
    EXPECT_EQ(point.x, 1);
    ASSERT_TRUE(tp->GetPosition(e[3], &point, &axis));
    EXPECT_EQ(point.x, 3);
    EXPECT_EQ(axis.x, 1);
    // Without a sub-operation: the path's first motion event.
    ASSERT_TRUE(tp->GetPosition(nullptr, &point, &axis));
    EXPECT_EQ(point.x, 1);
    EXPECT_EQ(axis.z, 1);
    // Nothing animatable back from there, or no position reported.
    EXPECT_FALSE(tp->GetPosition(e[0], &point, &axis));
    HOST_event_data(e[1]).hasPosition = false;
    EXPECT_FALSE(tp->GetPosition(e[2], &point, &axis));
    CB::ToolPath* still = Make(HOST_create_tool_path(op, {210, 211}));
    EXPECT_FALSE(still->GetPosition(nullptr, &point, &axis));

    EXPECT_EQ(tp->GetToolAxis().z, 1);
    // Changed after the tool path was made: the new axis is seen at once, so it is read from the
    // path and not kept from creation.
    HOST_set_path_tool_axis(path, {0, 1, 0});
    EXPECT_EQ(tp->GetToolAxis().y, 1);
    EXPECT_EQ(tp->GetPathObject(), path);
}

TEST_F(ToolPathTreeTest, AFeedRecordHandedOutReplacesTheOneBefore)
{
    CB::ToolPath* tp = Make(HOST_create_tool_path(op, 2, 150));
    Cam::ManualMove* move = HOST_create_manual_move(f.part(), 113);
    // Taken with the tool path and the move already alive. One feed record makes live + 1, and a
    // second call keeps it there because the first record goes. Destroying the tool path takes the
    // remaining record along and leaves live - 1, the move being still there.
    int live = HOST_live_object_count();
    Cam::FeedData* first = tp->GetFeedData(move);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSubop(), move);
    // The tag is saved while the record exists, because the next call deletes it and the pointer
    // must not be used after that.
    tag_t firstTag = first->GetObjectTag();
    Cam::FeedData* second = tp->GetFeedData(move);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(firstTag), nullptr);
    EXPECT_EQ(tp->GetFeedDataRecord(), second);
    EXPECT_EQ(HOST_live_object_count(), live + 1);
    tp->destroy();
    EXPECT_EQ(HOST_live_object_count(), live - 1);
}

TEST_F(ToolPathTreeTest, PagesRemovedBeforeTheNextPreparationLeaveOneSet)
{
    PATH_entity* path = HOST_create_tool_path(op, 10001, 150);
    std::vector<PATH_event*> events = TreeEvents(path);
    // Counted before the tool path is made, so the final count covers the tool path and what it
    // owns.
    int live = HOST_live_object_count();
    CB::ToolPath* tp = Make(path);
    UICOMPJA_list* first = tp->GetPages();
    // Started after the first build, so the journal holds just the removal and the rebuild: one
    // Empty and one AppendObject for the single new page.
    f.start_journal();
    tp->RemovePages();
    // The getter reads null at once, but the old list object lives on until the next update. That
    // is why its tag can still be asked for further down.
    EXPECT_EQ(tp->GetPages(), nullptr);
    EXPECT_EQ(TreeChain(tp, events), " 1 .. 10001");
    tp->PreparePath();
    EXPECT_EQ(TreeChain(tp, events), " 1 .. 10000 P1[10001..10001] 10001");
    EXPECT_EQ(tp->GetSubopCount(), 10002);
    // The list is edited through the journalled object list.
    std::vector<std::string> lines = mtest::Only(f.journal_lines(), {"ObjectList"});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("ObjectList.Empty"), std::string::npos);
    EXPECT_NE(lines[1].find("ObjectList.AppendObject"), std::string::npos);

    tag_t oldList = first->GetObjectTag();
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(oldList), nullptr);
    // The tool path, its list and one page.
    EXPECT_EQ(HOST_live_object_count(), live + 3);
}

TEST_F(ToolPathTreeTest, APageListDeletedByAnUpdateReadsAsNoneAndIsBuiltAgain)
{
    PATH_entity* path = HOST_create_tool_path(op, 10001, 150);
    std::vector<PATH_event*> events = TreeEvents(path);
    CB::ToolPath* tp = Make(path);
    // Deletes the list behind the tool path's back, without RemovePages, so the events around the
    // page are not joined again.
    UPDATE_log_object_to_delete(tp->GetPages());
    UPDATE_do_update();
    EXPECT_EQ(tp->GetPages(), nullptr);
    // The page is gone and the chain is open on both sides: event 10000 has no next and event
    // 10001 no previous. RemovePages, in contrast, leaves an unbroken chain of 10001 events.
    EXPECT_EQ(events[9999]->GetNextSubop(), nullptr);
    EXPECT_EQ(events[10000]->GetPreviousSubop(), nullptr);
    EXPECT_EQ(tp->GetSubopCount(), 10001);

    // With no list left there is nothing to remove, and no deletion may be logged. PreparePath
    // then closes the gap with a new page.
    tp->RemovePages();
    EXPECT_EQ(HOST_logged_deletions(), std::vector<tag_t>{});
    tp->PreparePath();
    EXPECT_EQ(TreeChain(tp, events), " 1 .. 10000 P1[10001..10001] 10001");
}

TEST_F(ToolPathTreeTest, CreatingAPagedTreeUndoesWhole)
{
    PATH_entity* path = HOST_create_tool_path(op, 10001, 150);
    std::vector<PATH_event*> events = TreeEvents(path);
    int live = HOST_live_object_count();
    auto mark = f.mark();
    Make(path);
    f.undo_to(mark);
    EXPECT_EQ(HOST_live_object_count(), live);
    // Undo restores the direct link between events 10000 and 10001 that the page had been spliced
    // into, as well as deleting the new objects.
    EXPECT_EQ(events[9999]->GetNextSubop(), static_cast<Cam::ISubop*>(events[10000]));
    EXPECT_EQ(events[10000]->GetPreviousSubop(), static_cast<Cam::ISubop*>(events[9999]));
    EXPECT_EQ(events[0]->GetPathData(), nullptr);
}

class ToolPathDestroyTest : public ToolPathTreeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ToolPathDestroyTest, GoingLetsGoOfEveryEventAndMove)
{
    bool shares = GetParam();
    OPR* other = f.operation("P", f.group("H"));
    PATH_entity* otherPath = HOST_create_tool_path(other, 2, 150);
    PATH_entity* path = HOST_create_tool_path(op, 10001, 150);
    // The other operation is listed on op in both runs. Whether its path is let go as well depends
    // on the sharing flag alone.
    tag_t others[] = {other->GetObjectTag()};
    op->set_tag_array(126, 1, others);
    HOST_set_shares_paths(op, shares);
    // Both counts are taken with the two paths in place but before any move or tool path, so
    // returning to them at the end means that all made since has been released.
    long blocks = HOST_memory_outstanding();
    int live = HOST_live_object_count();

    // Moves over events, as an insertion leaves them.
    auto attach = [&](PATH_event* e) {
        Cam::ManualMove* move = HOST_create_manual_move(f.part(), 113);
        e->SetApiSubop(move);
        move->SetSourceSubop(e);
        return move;
    };
    PATH_event* event = path->ask_first_event();
    PATH_event* otherEvent = otherPath->ask_first_event();
    Cam::ManualMove* move = attach(event);
    Cam::ManualMove* otherMove = attach(otherEvent);
    CB::ToolPath* otherTp = CB::ToolPathFactory::Create(otherPath, other, nullptr);
    CB::ToolPath* tp = Make(path);
    tp->GetFeedData(move);
    // The tag is read before the destruction, as the list cannot be reached through the tool path
    // later. The list itself disappears with the update, not with destroy.
    tag_t pages = tp->GetPages()->GetObjectTag();

    tp->destroy();
    for (PATH_event* e = path->ask_first_event(); e; e = path->ask_next_event(e, 1))
        ASSERT_EQ(e->GetPathData(), nullptr);
    EXPECT_EQ(event->GetApiSubop(), nullptr);
    EXPECT_EQ(move->GetSourceSubop(), nullptr);
    // Comparing two booleans covers both runs: the other operation's event is cleared when paths
    // are shared and must be untouched when they are not.
    EXPECT_EQ(otherEvent->GetApiSubop() == nullptr, shares);
    EXPECT_EQ(otherEvent->GetPathData() == nullptr, shares);
    // The order counts in this comparison: the move on the operation's own path is released first,
    // the one on the shared path after it.
    std::vector<tag_t> released = {move->GetObjectTag()};
    if (shares)
        released.push_back(otherMove->GetObjectTag());
    EXPECT_EQ(HOST_released_moves(), released);

    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(pages), nullptr);
    // The other tool path lets its own move go as it goes.
    otherTp->destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), blocks);
}

INSTANTIATE_TEST_SUITE_P(SharedPaths, ToolPathDestroyTest, ::testing::Bool());

TEST_F(ToolPathTreeTest, TheRootsOwnAnswers)
{
    CB::ToolPath* tp = Make(HOST_create_tool_path(op, 3, 150));
    EXPECT_EQ(mtest::JournalName(tp), "CAM.SubopCollector");
    EXPECT_EQ(tp->GetAvailableSubopTypes(), (std::vector<int>{131, 113, 110, 814, 901}));
    // Null although the path has three shown events: the tool path does not hand out nodes by
    // index.
    EXPECT_EQ(tp->GetNthSubop(0), nullptr);
    EXPECT_FALSE(tp->SupportRounding());
    EXPECT_FALSE(tp->NeedToRebuildTree());

    // Checks the registered class data, where a page is a plain tagged object while the tool path
    // derives from the sub-operation root container.
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::ToolPathClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::SubopRootContainer");
    EXPECT_EQ(info.attributeCount, 8);
    ASSERT_TRUE(HOST_class_info(CB::PageClassId, &info));
    EXPECT_EQ(info.parent, "VORN::OM::TaggedObject");
    EXPECT_EQ(info.attributeCount, 8);
}

} // namespace
