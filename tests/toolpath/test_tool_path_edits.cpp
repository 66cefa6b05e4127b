// Editing a tool path: moves inserted as events with their feeds and link data, runs deleted in one pass with the
// adjustment after them, page maintenance, copies, mass feed edits and the motion preview.
#include "corvane/feed_data.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/motion_path.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"
#include "toolpath/CamBuilder_Page.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Collects the path's events in order into a snapshot that later edits don't change. Tests compare
// these pointers with the path after an edit, so an entry may stand for an event that has since
// been deleted and must then not be dereferenced.
std::vector<PATH_event*> EditedEvents(PATH_entity* path)
{
    std::vector<PATH_event*> events;
    for (PATH_event* e = path->ask_first_event(); e; e = path->ask_next_event(e, 1))
        events.push_back(e);
    return events;
}

// GoogleTest builds a new object of this class for each test, so every test starts with its own
// part, cutter and operation. Make wraps a path with that operation and cutter, and accepts a null
// path for the tests of a tool path over none.
class ToolPathEditTest : public ::testing::Test {
protected:
    CB::ToolPath* Make(PATH_entity* path) { return CB::ToolPathFactory::Create(path, op, tool); }
    // A move of the kind with its motion type (7028), feed type (1320), feed (1316) and unit (1402).
    Cam::ManualMove* Move(int kind, int motionType = 1, int feedType = 0, double feed = 0, int unit = 0)
    {
        Cam::ManualMove* move = HOST_create_manual_move(f.part(), kind);
        Cam::MoveData* data = move->GetManualMoveData();
        data->set_int(7028, motionType);
        data->set_int(1320, feedType);
        data->set_real(1316, feed);
        data->set_int(1402, unit);
        return move;
    }

    // The order of these members matters: tool and op are initialised from f, and op also takes
    // tool, so f must be declared first and op last.
    mtest::Fixture f;
    CUTTER* tool = f.tool("T1");
    OPR* op = f.operation("O", f.group("G"), {.tool = tool});
};

TEST_F(ToolPathEditTest, AMoveBecomesALinearEventAfterTheEventItsAnchorStandsFor)
{
    PATH_entity* path = HOST_create_tool_path(op, 3, 150);
    std::vector<PATH_event*> e = EditedEvents(path);
    // Set to 2 beforehand so that the 1 expected at the end shows that the insertion changed the
    // state.
    path->set_state(2);
    // Motion type 4, given to the move below, selects the operation's feed 7, so 250 and unit 2
    // must turn up in the new event. The move's own feed stays 0 with feed type 0 and must not be
    // used.
    HOST_set_operation_feed(op, 7, 250, 2);
    CB::ToolPath* tp = Make(path);
    Cam::ManualMove* anchor = HOST_create_manual_move(f.part(), 131);
    // The anchor is itself a move and not an event of the path. InsertSubop has to go through its
    // source subop to find e[0] and insert after that.
    anchor->SetSourceSubop(e[0]);
    Cam::ManualMove* move = Move(113, 4);

    // The result is 0 here, and also where no event is made (a kind that inserts nothing, or a
    // tool path over no path), so it doesn't tell whether the path grew. The event count does.
    EXPECT_EQ(tp->InsertSubop(move, anchor), 0);
    ASSERT_EQ(path->ask_event_count(), 4);
    PATH_event* made = path->ask_next_event(e[0], 1);
    EXPECT_EQ(made->ask_type(), 150);
    EXPECT_EQ(made->ask_feed_index(), 7);
    EXPECT_EQ(made->data().feed.value, 250);
    EXPECT_EQ(made->data().feed.unit, 2);
    EXPECT_EQ(made->data().feedRatio, 1.0);
    EXPECT_EQ(made->data().position.x, 0);
    EXPECT_EQ(made->data().axis.z, 1);
    EXPECT_EQ(path->ask_next_event(made, 1), e[1]);
    EXPECT_EQ(made->GetPathData(), e[0]->GetPathData());
    // Linked both ways, and recomputed once.
    EXPECT_EQ(made->GetApiSubop(), move);
    EXPECT_EQ(move->GetSourceSubop(), static_cast<Cam::ISubop*>(made));
    EXPECT_EQ(HOST_updated_subops().size(), 1u);
    // Between t 10 and 20.
    ASSERT_EQ(HOST_link_data_calls().size(), 1u);
    // Halfway between the neighbours: (10 + 20) / 2 = 15.
    EXPECT_EQ(HOST_link_data_calls()[0].t, 15);
    EXPECT_FALSE(PATH_ask_save_flag(path->GetObjectTag()));
    EXPECT_TRUE(OPR_ask_path_changed(op));
    EXPECT_EQ(path->ask_state(), 1);
}

TEST_F(ToolPathEditTest, TheMotionTypeChoosesTheOperationsFeed)
{
    PATH_entity* path = HOST_create_tool_path(op, 1, 150);
    CB::ToolPath* tp = Make(path);
    // Feed index by motion type, at position motion - 1: motion type 4 gives 7 and motion type 7
    // gives 10. The order is not regular, so the index can't be computed from the motion type.
    const int expected[9] = {1, 2, 3, 7, 4, 6, 10, 8, 9};
    for (int motion = 1; motion <= 9; ++motion) {
        // The feed value carries the motion type, so a mixed-up index shows in the value too:
        // motion type 4 sets feed 7 to 104.
        HOST_set_operation_feed(op, expected[motion - 1], 100 + motion, motion);
        // Odd motion types use kind 113 and even ones kind 110, so both kinds go through the same
        // feed choice. With a null anchor the event goes after the last one, which is why it is
        // read back with ask_last_event.
        tp->InsertSubop(Move(110 + (motion % 2) * 3, motion), nullptr);
        PATH_event* made = path->ask_last_event();
        EXPECT_EQ(made->ask_feed_index(), expected[motion - 1]) << motion;
        EXPECT_EQ(made->data().feed.value, 100 + motion) << motion;
    }
    // After the last event, t 10 then each new last: (t + t + 100) / 2.
    EXPECT_EQ(HOST_link_data_calls()[0].t, 60);
}

TEST_F(ToolPathEditTest, OwnFeedsCircularMovesAndEventMovesMakeTheirEvents)
{
    PATH_entity* path = HOST_create_tool_path(op, 1, 150);
    CB::ToolPath* tp = Make(path);
    // Feed 0 gets unit 3 while the moves below have unit 0. An event with its own feed is expected
    // to have unit 3, so a move's unit of 0 falls back to the operation's, while the value 250
    // stays the move's.
    HOST_set_operation_feed(op, 0, 100, 3);

    struct Case {
        int kind;
        int feedType;
        int type;
        int unit;
    };
    // Feed type 1 means the move brings its own feed, which also changes the event type: kind 814
    // gives 156 with the operation's feed and 158 with its own. Motion type 4 would select feed 7,
    // but an own feed is stored with index 0.
    for (const Case& c : {Case{131, 1, 152, 3}, Case{814, 0, 156, 0}, Case{814, 1, 158, 3}}) {
        SCOPED_TRACE(c.type);
        tp->InsertSubop(Move(c.kind, 4, c.feedType, 250, 0), nullptr);
        PATH_event* made = path->ask_last_event();
        EXPECT_EQ(made->ask_type(), c.type);
        // With feed type 0 the feed comes from the operation, so the case's unit has no meaning
        // there and is not compared.
        if (c.feedType) {
            EXPECT_EQ(made->ask_feed_index(), 0);
            EXPECT_EQ(made->data().feed.value, 250);
            EXPECT_EQ(made->data().feed.unit, c.unit);
        }
        if (c.kind == 814) {
            EXPECT_EQ(made->data().tolerance, 0.00001);
        }
    }

    // An event move: a copy of the first event of its set; none with an empty set.
    PATH_ud_entity* set = PATH_ud_entityFactory::object(f.part(), 3, false);
    Cam::ManualMove* emptySet = Move(901);
    // The move refers to its set by tag, and the set is read at each insertion. That is why the
    // same move makes no event now but does once the set has a marker.
    emptySet->GetManualMoveData()->set_tag_value(1600, set->GetObjectTag());
    int count = path->ask_event_count();
    tp->InsertSubop(emptySet, nullptr);
    EXPECT_EQ(path->ask_event_count(), count);
    PATH_markerFactory::object(set, "Tool_Change_Marker");
    tp->InsertSubop(emptySet, nullptr);
    // Stops the test if nothing was added, since the last event would then be the one from the
    // loop above and the next checks would look at the wrong event.
    ASSERT_EQ(path->ask_event_count(), count + 1);
    EXPECT_STREQ(path->ask_last_event()->name(), "Tool_Change_Marker");
    EXPECT_EQ(path->ask_last_event()->GetApiSubop(), emptySet);

    // Another kind inserts nothing but still marks the path.
    PATH_set_save_flag(path->GetObjectTag(), true);
    // The insertions before this one cleared the save flag, so it is set again first. Otherwise
    // the check below would pass without this call doing anything.
    EXPECT_EQ(tp->InsertSubop(Move(903), nullptr), 0);
    EXPECT_EQ(path->ask_event_count(), count + 1);
    EXPECT_FALSE(PATH_ask_save_flag(path->GetObjectTag()));
}

TEST_F(ToolPathEditTest, InsertingIntoAPathWithoutShownEventsGoesToItsStart)
{
    PATH_entity* path = HOST_create_tool_path(op, {100, 100});
    PATH_event* hidden = path->ask_first_event();
    CB::ToolPath* tp = Make(path);
    // A null anchor normally means after the last event. Neither event of type 100 counts as shown
    // here, so there is nothing to follow and the new event becomes the first of the path.
    tp->InsertSubop(Move(113), nullptr);
    EXPECT_EQ(path->ask_next_event(path->ask_first_event(), 1), hidden);
    EXPECT_EQ(path->ask_first_event()->ask_type(), 150);
}

TEST_F(ToolPathEditTest, ARunIsDeletedInOnePassWithOneAdjustmentAfterIt)
{
    // The adjuster may change the circular event in place or put a new one in its stead. Deletion
    // has to leave the same chain either way, but only a replacement calls for a rebuilt tree.
    for (bool makesNew : {false, true}) {
        SCOPED_TRACE(makesNew);
        HOST_adjust_makes_new_event(makesNew);
        PATH_entity* path = HOST_create_tool_path(op, {150, 150, 150, 150, 156, 150});
        std::vector<PATH_event*> e = EditedEvents(path);
        CB::ToolPath* tp = Make(path);
        // The log of adjustments grows over both passes of the loop, so the test counts from here
        // and not from zero.
        std::size_t adjustments = HOST_adjust_calls().size();
        // Taken before the deletion, because the adjuster may replace e[4] and the pointer could
        // then no longer be used to ask for its tag.
        tag_t circular = e[4]->GetObjectTag();
        Cam::ISubop* run[] = {e[1], e[2], e[3]};
        EXPECT_TRUE(tp->DeleteSubops(3, run));
        std::vector<PATH_event*> left = EditedEvents(path);
        ASSERT_EQ(left.size(), 3u);
        EXPECT_EQ(left[0], e[0]);
        EXPECT_EQ(left[2], e[5]);
        EXPECT_EQ(e[0]->GetNextSubop(), static_cast<Cam::ISubop*>(left[1]));
        // The circular event after the kept one, fitted to the last linear motion of the run.
        ASSERT_EQ(HOST_adjust_calls().size(), adjustments + 1);
        HOST_AdjustCall call = HOST_adjust_calls().back();
        EXPECT_EQ(call.event, circular);
        EXPECT_FALSE(call.helical);
        EXPECT_TRUE(call.extend);
        // The point comes from e[3], the last event of the run, which lies at x 3. The kept event
        // e[0] lies at x 0, so adjusting to the wrong end of the run would show.
        EXPECT_EQ(call.point.x, 3);
        EXPECT_EQ(tp->NeedToRebuildTree(), makesNew);
        EXPECT_EQ(left[1]->GetObjectTag() != circular, makesNew);
    }
}

TEST_F(ToolPathEditTest, WhatCannotBeDeletedIsLeftOrTakenAsTheKeptOne)
{
    // Of another type than the kept event before it: nothing is deleted, the tree is to be rebuilt.
    PATH_entity* path = HOST_create_tool_path(op, {150, 210, 150});
    std::vector<PATH_event*> e = EditedEvents(path);
    // e[1] refuses deletion, and its type 210 differs from the 150 of e[0] before it.
    HOST_event_data(e[1]).canDelete = false;
    CB::ToolPath* tp = Make(path);
    Cam::ISubop* one[] = {e[1]};
    // The result is true although nothing was deleted. A caller has to look at the event count or
    // at NeedToRebuildTree to learn what happened.
    EXPECT_TRUE(tp->DeleteSubops(1, one));
    EXPECT_EQ(path->ask_event_count(), 3);
    EXPECT_TRUE(tp->NeedToRebuildTree());

    // From the very first event: the next one is first, nothing is adjusted.
    PATH_entity* plain = HOST_create_tool_path(op, {150, 156, 150});
    std::vector<PATH_event*> p = EditedEvents(plain);
    CB::ToolPath* tp2 = Make(plain);
    // The event after the deleted one is of type 156, which would be adjusted after a kept event.
    // Here no event is left before it to adjust from, so the count must not move.
    std::size_t adjustments = HOST_adjust_calls().size();
    Cam::ISubop* first[] = {p[0]};
    EXPECT_TRUE(tp2->DeleteSubops(1, first));
    EXPECT_EQ(tp2->GetFirstSubop(), static_cast<Cam::ISubop*>(p[1]));
    EXPECT_EQ(tp2->GetSubopCount(), 2);
    EXPECT_EQ(HOST_adjust_calls().size(), adjustments);
    EXPECT_FALSE(tp2->NeedToRebuildTree());
}

// Events of another path given to a tool path stay that path's, whole: deleting one under it would leave the path
// linked to a dead event and its later events out of its reach.
TEST_F(ToolPathEditTest, AnotherPathsEventsAreLeftToThatPath)
{
    struct Case {
        const char* name;
        bool ownPath;                // the tool path is over a path of its own, else over none
        std::vector<int> ownGiven;   // indices of its own path's events given, before the other path's
        std::vector<int> otherGiven; // indices of the other path's events given
        std::size_t ownLeft;
    };
    const Case cases[] = {
        {"the other path's first events", true, {}, {0, 1}, 4},
        {"the other path's middle event", true, {}, {1}, 4},
        {"with an event of its own", true, {1}, {0}, 3},
        {"a tool path over no path", false, {}, {0, 1, 2}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This path is made in every case, even where the tool path is over none. In that case the
        // 4 events expected to be left show that it was not touched.
        PATH_entity* ownPath = HOST_create_tool_path(nullptr, 4, 150);
        PATH_entity* other = HOST_create_tool_path(nullptr, {150, 150, 150});
        std::vector<PATH_event*> own = EditedEvents(ownPath), theirs = EditedEvents(other);
        // The events are looked up by tag at the end, since the pointers in theirs can't be used
        // once their path is deleted.
        std::vector<tag_t> tags;
        for (PATH_event* e : theirs)
            tags.push_back(e->GetObjectTag());
        CB::ToolPath* tp = Make(c.ownPath ? ownPath : nullptr);
        std::vector<Cam::ISubop*> given;
        for (int i : c.ownGiven)
            given.push_back(own[static_cast<std::size_t>(i)]);
        for (int i : c.otherGiven)
            given.push_back(theirs[static_cast<std::size_t>(i)]);
        // Foreign events are passed over without failing the call. In the third case the tool
        // path's own e[1] is still deleted, which leaves 4 - 1 = 3, while the other path keeps its
        // 3 events in the same order.
        EXPECT_TRUE(tp->DeleteSubops(static_cast<int>(given.size()), given.data()));
        EXPECT_EQ(EditedEvents(ownPath).size(), c.ownLeft);
        EXPECT_EQ(EditedEvents(other), theirs);
        EXPECT_EQ(other->ask_event_count(), 3);
        // Deleting the other path takes every one of its events along.
        tp->cascade_destroy();
        other->delete_entity();
        UPDATE_do_update();
        for (tag_t t : tags)
            EXPECT_EQ(TAG_ask_pointer_of_tag(t), nullptr) << t;
    }
}

TEST_F(ToolPathEditTest, AdjustingUsesTheAdjusterOfTheNextMotion)
{
    struct Case {
        int type;
        bool adjusted;
        bool helical;
    };
    // The types sit on both sides of each change of behaviour: 155 is not adjusted but 156 is, 161
    // is adjusted as circular but 162 as helical, and after 167 comes 168 with no adjustment.
    const std::vector<Case> cases = {{150, false, false}, {155, false, false}, {156, true, false}, {161, true, false},
                                     {162, true, true},   {167, true, true},   {168, false, false}, {177, true, false},
                                     {179, true, false},  {180, false, false}, {183, true, false},  {185, true, false}};
    PATH_entity* path = HOST_create_tool_path(op, 1, 150);
    CB::ToolPath* tp = Make(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Each pass adds its event after the last one, so the event under test in one pass is the
        // kept event of the next.
        PATH_event* kept = path->ask_last_event();
        tp->InsertSubop(HOST_create_tool_path(nullptr, {c.type})->ask_first_event(), kept);
        std::size_t calls = HOST_adjust_calls().size();
        // The answer is 1 even for types that get no adjustment: it says that a motion follows,
        // not that it was changed. Whether the adjuster ran shows only in the call count.
        EXPECT_EQ(tp->AdjustSubop(kept, true, {1, 2, 3}), 1);
        ASSERT_EQ(HOST_adjust_calls().size(), calls + (c.adjusted ? 1 : 0));
        if (c.adjusted) {
            EXPECT_EQ(HOST_adjust_calls().back().helical, c.helical);
            EXPECT_EQ(HOST_adjust_calls().back().point.y, 2);
        }
    }
    // A new event gets its link data; without extending the answer stays 1.
    HOST_adjust_makes_new_event(true);
    PATH_event* kept = path->ask_first_event();
    std::size_t links = HOST_link_data_calls().size();
    // Inserted right after the first event and so ahead of those from the loop, which makes this
    // 156 the next motion that AdjustSubop finds.
    tp->InsertSubop(HOST_create_tool_path(nullptr, {156})->ask_first_event(), kept);
    EXPECT_EQ(tp->AdjustSubop(kept, false, {}), 1);
    // The answer 2 needs both a new event and extending; the call before it also had a new event
    // made but answers 1.
    EXPECT_EQ(tp->AdjustSubop(kept, true, {}), 2);
    EXPECT_EQ(HOST_link_data_calls().size(), links + 2);
    // No motion after it.
    EXPECT_EQ(tp->AdjustSubop(path->ask_last_event(), true, {}), 0);
    // A tool path is not an event, so there is nothing to adjust from and the answer is 0.
    EXPECT_EQ(tp->AdjustSubop(tp, true, {}), 0);
}

TEST_F(ToolPathEditTest, DeletingAtPageEndsMovesThePagesAndTheRebuildMakesThemAgain)
{
    // A page counts as an entry of the chain. The first 10000 events come before page 1; page 1
    // and its 9999 events e[10000] to e[19998] make the next 10000 entries; page 2 then starts
    // with e[19999].
    PATH_entity* path = HOST_create_tool_path(op, 20002, 150);
    std::vector<PATH_event*> e = EditedEvents(path);
    CB::ToolPath* tp = Make(path);
    auto* page1 = dynamic_cast<CB::Page*>(e[9999]->GetNextSubop());
    auto* page2 = dynamic_cast<CB::Page*>(e[19998]->GetNextSubop());
    ASSERT_NE(page1, nullptr);
    ASSERT_NE(page2, nullptr);
    // Kept as a tag because the list is gone after the update, when only a lookup by tag can still
    // be made.
    tag_t list = tp->GetPages()->GetObjectTag();
    int live = HOST_live_object_count();

    // The first event of page 1: its first and next move on.
    Cam::ISubop* first[] = {e[10000]};
    tp->DeleteSubops(1, first);
    // The page must let go of e[10000] before that event dies, or its first and next would point
    // to a deleted object.
    EXPECT_EQ(page1->GetFirstSubop(), static_cast<Cam::ISubop*>(e[10001]));
    EXPECT_EQ(page1->GetNextSubop(), static_cast<Cam::ISubop*>(e[10001]));
    EXPECT_EQ(e[10001]->GetPreviousSubop(), static_cast<Cam::ISubop*>(page1));
    // The last event of page 1: its last moves back, and page 2 follows that event.
    Cam::ISubop* last[] = {e[19998]};
    tp->DeleteSubops(1, last);
    EXPECT_EQ(page1->GetLastSubop(), static_cast<Cam::ISubop*>(e[19997]));
    EXPECT_EQ(page2->GetPreviousSubop(), static_cast<Cam::ISubop*>(e[19997]));
    EXPECT_EQ(e[19997]->GetNextSubop(), static_cast<Cam::ISubop*>(page2));
    // Handed over at each deletion.
    EXPECT_EQ(HOST_logged_deletions(), (std::vector<tag_t>{list, list}));

    // The update takes the list and its pages; the chain stops where they stood.
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(list), nullptr);
    // Two for the deleted events and three for the page list and its two pages.
    EXPECT_EQ(HOST_live_object_count(), live - 2 - 3);
    // The events behind the pages still exist in the path, but the chain no longer reaches them.
    // PreparePath has to run before the chain is walked again.
    EXPECT_EQ(e[9999]->GetNextSubop(), nullptr);
    EXPECT_EQ(e[19997]->GetNextSubop(), nullptr);
    // The pages are already gone, so a second removal must hand over nothing.
    tp->RemovePages();
    EXPECT_EQ(HOST_logged_deletions(), std::vector<tag_t>{});
    tp->PreparePath();
    // 20002 events less the 2 deleted, plus the 2 new pages, which GetSubopCount counts as well.
    EXPECT_EQ(tp->GetSubopCount(), 20000 + 2);
    EXPECT_NE(dynamic_cast<CB::Page*>(e[9999]->GetNextSubop()), nullptr);
}

TEST_F(ToolPathEditTest, ANextPageMakesNoFirstEvent)
{
    PATH_entity* path = HOST_create_tool_path(op, 10003, 150);
    std::vector<PATH_event*> e = EditedEvents(path);
    CB::ToolPath* tp = Make(path);
    auto* page1 = dynamic_cast<CB::Page*>(e[9999]->GetNextSubop());
    ASSERT_NE(page1, nullptr);
    // A page made by hand right after the page's only event left.
    CB::Page* next = CB::PageFactory::Create(tp, 9);
    // This cuts e[10001] and e[10002] out of the chain, so that what follows e[10000] is a page
    // and not an event.
    e[10000]->SetNextSubop(next);
    // Called directly, without deleting the event, to see the page upkeep alone. The page's next
    // may be another page, but its first must be an event of its own, so it becomes null.
    tp->UpdatePagesBeforeDeleteSubop(e[10000]);
    EXPECT_EQ(page1->GetFirstSubop(), nullptr);
    EXPECT_EQ(page1->GetNextSubop(), static_cast<Cam::ISubop*>(next));
}

TEST_F(ToolPathEditTest, RemovingAndCopyingEvents)
{
    PATH_entity* path = HOST_create_tool_path(op, 3, 150);
    std::vector<PATH_event*> e = EditedEvents(path);
    CB::ToolPath* tp = Make(path);
    // Removing takes the event out of the path but doesn't destroy it, unlike DeleteSubops. That
    // is why e[1] can still be asked for its entity, which is now null.
    EXPECT_TRUE(tp->RemoveSubop(e[1]));
    EXPECT_EQ(path->ask_event_count(), 2);
    EXPECT_EQ(e[1]->ask_entity(), nullptr);
    EXPECT_FALSE(PATH_ask_save_flag(path->GetObjectTag()));
    PATH_set_save_flag(path->GetObjectTag(), true);
    // This move was never inserted, so no event matches it. The call still returns true and still
    // clears the save flag.
    EXPECT_TRUE(tp->RemoveSubop(Move(113)));
    EXPECT_EQ(path->ask_event_count(), 2);
    EXPECT_FALSE(PATH_ask_save_flag(path->GetObjectTag()));

    Cam::ISubop* copy = tp->CopySubop(e[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, static_cast<Cam::ISubop*>(e[0]));
    // The copy belongs to the tool path that made it, though it isn't compared with the path's
    // events here.
    EXPECT_EQ(dynamic_cast<PATH_event*>(copy)->GetPathData(), static_cast<Cam::IPathData*>(tp));
    EXPECT_EQ(tp->CopySubop(tp), nullptr);

    CB::ToolPath* none = CB::ToolPathFactory::Create(nullptr, op, tool);
    // Without a path the removal still answers true, and e[0] stays in the path that owns it.
    EXPECT_TRUE(none->RemoveSubop(e[0]));
    EXPECT_EQ(path->ask_event_count(), 2);
    EXPECT_EQ(none->CopySubop(e[0]), nullptr);
    EXPECT_EQ(none->InsertSubop(Move(113), nullptr), 0);
}

TEST_F(ToolPathEditTest, MassEditChangesOnlyMovesAndReplacesTheirMotions)
{
    PATH_entity* path = HOST_create_tool_path(op, {150, 150, 210, 150});
    std::vector<PATH_event*> e = EditedEvents(path);
    CB::ToolPath* tp = Make(path);
    Cam::ManualMove* m1 = Move(113);
    Cam::ManualMove* m2 = Move(113);
    // The three subops cover the cases: e[0] has no move, e[1] is a motion with a move, and e[2]
    // has a move but is of type 210, which is not a motion.
    e[1]->SetApiSubop(m1);
    e[2]->SetApiSubop(m2);
    Cam::FeedData* data = tp->GetFeedData(m1);
    data->SetMotionType(4);
    data->SetFeedType(1);
    data->SetFeedValue(99);

    Cam::ISubop* subops[] = {e[0], e[1], e[2]};
    // Without feed data nothing is edited and the result is false.
    EXPECT_FALSE(tp->MassEditFeeds(3, subops, nullptr));
    EXPECT_TRUE(tp->MassEditFeeds(3, subops, data));
    // m2 was made with motion type 1, feed type 0 and feed 0, and the data was taken from m1, so
    // the values in m2 can only come from the mass edit. It is edited even though its event is not
    // replaced.
    for (Cam::ManualMove* m : {m1, m2}) {
        EXPECT_EQ(m->GetManualMoveData()->ask_int(7028), 4);
        EXPECT_EQ(m->GetManualMoveData()->ask_int(1320), 1);
        EXPECT_EQ(m->GetManualMoveData()->ask_real(1316), 99);
    }
    EXPECT_EQ(subops[0], static_cast<Cam::ISubop*>(e[0]));
    EXPECT_EQ(subops[2], static_cast<Cam::ISubop*>(e[2]));
    // The motion with a move is recomputed into a new event in its place.
    ASSERT_NE(subops[1], static_cast<Cam::ISubop*>(e[1]));
    auto* fresh = dynamic_cast<PATH_event*>(subops[1]);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetPathData(), static_cast<Cam::IPathData*>(tp));
    // The new event must be linked from both neighbours and to its move, or walking the chain in
    // one direction would still reach the old one.
    EXPECT_EQ(e[0]->GetNextSubop(), subops[1]);
    EXPECT_EQ(e[2]->GetPreviousSubop(), subops[1]);
    EXPECT_EQ(fresh->GetPreviousSubop(), static_cast<Cam::ISubop*>(e[0]));
    EXPECT_EQ(m1->GetSourceSubop(), subops[1]);
}

TEST_F(ToolPathEditTest, TheMotionPreviewSendsEveryEventFromFirstToLast)
{
    PATH_entity* path = HOST_create_tool_path(op, 10004, 150);
    std::vector<PATH_event*> e = EditedEvents(path);
    HOST_event_data(e[9999]).feedIndex = 3;
    HOST_set_operation_feed(op, 3, 42, 1);
    CB::ToolPath* tp = Make(path);
    // Compared again at the end of the test: the preview must give back every block of host memory
    // it takes.
    long blocks = HOST_memory_outstanding();

    Cam::RecordingMotionPath preview;
    // Both ends must be events. A tool path as the start or a null end sends nothing.
    tp->PopulateMotionPath(&preview, tp, e[2]);
    tp->PopulateMotionPath(&preview, e[2], nullptr);
    EXPECT_TRUE(preview.Data().empty());

    // Across the page before event 10001.
    tp->PopulateMotionPath(&preview, e[9998], e[10001]);
    // The events e[9998] to e[10001] make 4. The page between e[9999] and e[10000] is stepped over
    // and not sent.
    ASSERT_EQ(preview.Data().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(preview.Data()[i].event, e[9998 + i]->GetObjectTag());
    // Entry 1 is e[9999], whose feed index 3 is looked up in the operation and gives 42 with unit
    // 1. The entry before it was given no feed and stays at 0.
    EXPECT_EQ(preview.Data()[1].feed.value, 42);
    EXPECT_EQ(preview.Data()[1].feed.unit, 1);
    EXPECT_EQ(preview.Data()[0].feed.value, 0);

    // A chain that ends before the last: up to its end.
    Cam::RecordingMotionPath toEnd;
    // e[0] lies before the start, so the walk never meets it and ends with the chain after
    // e[10002] and e[10003].
    tp->PopulateMotionPath(&toEnd, e[10002], e[0]);
    EXPECT_EQ(toEnd.Data().size(), 2u);
    EXPECT_EQ(HOST_memory_outstanding(), blocks);
}

TEST_F(ToolPathEditTest, AppendingToAPagedPathExtendsItsLastPage)
{
    // One event more than fits before the first page, so the page holds e[10000] alone.
    PATH_entity* path = HOST_create_tool_path(op, 10001, 150);
    std::vector<PATH_event*> e = EditedEvents(path);
    CB::ToolPath* tp = Make(path);
    auto* page = dynamic_cast<CB::Page*>(e[9999]->GetNextSubop());
    ASSERT_NE(page, nullptr);
    Cam::ManualMove* move = Move(113);
    // AppendSubop answers 1 where InsertSubop answers 0, so the two results can't be read alike.
    EXPECT_EQ(tp->AppendSubop(move), 1);
    // The chain and the page end with the move itself, while the path gets a new event made for
    // it. The two are tied by the event's GetApiSubop, checked at the end.
    EXPECT_EQ(e[10000]->GetNextSubop(), static_cast<Cam::ISubop*>(move));
    EXPECT_EQ(move->GetPreviousSubop(), static_cast<Cam::ISubop*>(e[10000]));
    EXPECT_EQ(page->GetLastSubop(), static_cast<Cam::ISubop*>(move));
    EXPECT_EQ(path->ask_event_count(), 10002);
    EXPECT_EQ(path->ask_last_event()->GetApiSubop(), move);
}

} // namespace
