// Ranges of path events selected in a tool path, and whether an event lies in one of them.
#include "corvane/manual_move.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "fendrel/undo.hpp"
#include "hambry/ring.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_TpeRangeSelectionBuilder.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// The path, events, tool path and builder stay empty or null until a test calls MakePath, which
// has to come before any use of them.
class TpeRangeSelectionTest : public ::testing::Test {
protected:
    // A tool path of the types; the feed indexes given are set before the tool path is made.
    void MakePath(std::vector<int> types, std::vector<int> feeds = {})
    {
        path = HOST_create_tool_path(op, types);
        // The events are gathered in path order, so e[i] belongs to types[i]. The feed list may be
        // shorter than the types but not longer, as it indexes the same vector.
        for (PATH_event* ev = path->ask_first_event(); ev; ev = path->ask_next_event(ev, 1))
            e.push_back(ev);
        for (std::size_t i = 0; i < feeds.size(); ++i)
            HOST_event_data(e[i]).feedIndex = feeds[i];
        tree = CB::ToolPathFactory::Create(path, op, nullptr);
        b = CB::TpeRangeSelectionBuilderFactory::Create(tree);
    }
    // Reads the ring and then deletes it, so a ring that a builder still holds must not be passed
    // in.
    std::vector<PATH_event*> Events(RING_header_s* list)
    {
        std::vector<PATH_event*> events;
        // The selections store the ISubop face of an event as an untyped pointer. It has to be
        // cast back to that same type first, and only then can dynamic_cast find the event.
        for (RING_node_s* n = list->first; n; n = n->next)
            events.push_back(dynamic_cast<PATH_event*>(static_cast<Cam::ISubop*>(n->data)));
        RING_delete(list);
        return events;
    }
    // Both ends are included, hence the + 1: Span(1, 3) is e[1], e[2] and e[3].
    std::vector<PATH_event*> Span(int from, int to) const { return {e.begin() + from, e.begin() + to + 1}; }

    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    PATH_entity* path = nullptr;
    std::vector<PATH_event*> e;
    CB::ToolPath* tree = nullptr;
    CB::TpeRangeSelectionBuilder* b = nullptr;
};

TEST_F(TpeRangeSelectionTest, CreationNeedsAnOwnerAndGivesOneStartEvent)
{
    VORN::ERROR::Exception error = mtest::Raised([] { CB::TpeRangeSelectionBuilderFactory::Create(nullptr); });
    EXPECT_EQ(error.Number(), ERROR_INTERNAL_NUMBER);
    EXPECT_EQ(error.Message(), "Invalid Operation");

    MakePath({150, 150});
    EXPECT_EQ(b->GetPathOwner(), static_cast<VORN::CamBuilder::ISubopRootContainer*>(tree));
    EXPECT_EQ(b->GetNumEvents(), 1);
    EXPECT_EQ(b->GetStartEvent(0), nullptr);
    // With a count of 1 only index 0 is valid, so index 1 raises an error.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetStartEvent(1); }), 580100);
    EXPECT_EQ(b->commit(), b->GetObjectTag());
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(mtest::JournalName(b), "VORN::CamBuilder::TpeRangeSelectionBuilder");
    ASSERT_NE(b->GetRanges(), nullptr);
    EXPECT_EQ(b->GetRanges()->count, 0);
    // With a count of 0 the index is not held to the range: index 3 gives null where index 1
    // raised an error above.
    b->SetNumEvents(0);
    EXPECT_EQ(b->GetStartEvent(3), nullptr);
}

TEST_F(TpeRangeSelectionTest, FromToRunsForwardFromTheEarlierEventAndMissingEndsAreThePathsEnds)
{
    MakePath({150, 150, 150, 150, 150});
    EXPECT_EQ(Events(b->SelectRangeFromTo(e[1], e[3])), Span(1, 3));
    EXPECT_EQ(Events(b->SelectRangeFromTo(e[3], e[1])), Span(1, 3));
    EXPECT_EQ(Events(b->SelectRangeFromTo(nullptr, e[2])), Span(0, 2));
    EXPECT_EQ(Events(b->SelectRangeFromTo(e[2], nullptr)), Span(2, 4));
    EXPECT_EQ(Events(b->SelectRangeFromTo(e[2], e[2])), Span(2, 2));
    // A far end the walk never meets: to the end of the path.
    HOST_event_data(e[0]).tvalue = 100;
    // The raised value makes e[0] rank after e[1], so the ends are not swapped as they were for
    // e[3] and e[1]. The walk starts at e[1], does not find e[0] ahead of it and runs on to e[4].
    EXPECT_EQ(Events(b->SelectRangeFromTo(e[1], e[0])), Span(1, 4));
}

TEST_F(TpeRangeSelectionTest, BetweenRapidMoves)
{
    // Event 3, with feed index 10, is the rapid that splits the path. A range stops just before
    // the next rapid and starts on the previous one: from e[1] it ends at e[2], from e[4] it
    // begins at e[3].
    MakePath({150, 150, 150, 150, 150, 150}, {1, 0, 0, 10, 0, 0});
    EXPECT_EQ(Events(b->SelectRangeBetweenRapids(e[1])), Span(0, 2));
    EXPECT_EQ(Events(b->SelectRangeBetweenRapids(e[3])), Span(2, 3)); // a rapid: the one before it and itself
    EXPECT_EQ(Events(b->SelectRangeBetweenRapids(e[4])), Span(3, 5)); // no rapid after: to the end
    EXPECT_EQ(Events(b->SelectRangeBetweenRapids(nullptr)).size(), 6u);
}

TEST_F(TpeRangeSelectionTest, OneCutLevel)
{
    // The events of type 418, at 1 and 4, bound the levels, and both bounds belong to the range.
    // Where there is none on one side, the end of the path takes its place, as for e[0] and e[5].
    MakePath({150, 418, 150, 150, 418, 150});
    EXPECT_EQ(Events(b->SelectRangeCutLevel(e[2])), Span(1, 4));
    EXPECT_EQ(Events(b->SelectRangeCutLevel(e[1])), Span(1, 1)); // a lone cut level
    EXPECT_EQ(Events(b->SelectRangeCutLevel(e[0])), Span(0, 1));
    EXPECT_EQ(Events(b->SelectRangeCutLevel(e[5])), Span(4, 5));
}

TEST_F(TpeRangeSelectionTest, ASelectedRangeAddedAsItIsAnswersItsOwnEvents)
{
    MakePath({150, 150, 150, 150, 150, 150});
    EXPECT_FALSE(b->IsEventInRange(e[2]));
    RING_header_s* middle = b->SelectRangeFromTo(e[1], e[3]);
    RING_header_s* last = b->SelectRangeFromTo(e[5], e[5]);
    b->AddRange(middle);
    b->AddRange(last);
    // A null range is accepted and changes none of the answers below.
    b->AddRange(nullptr);
    const bool expected[] = {false, true, true, true, false, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(b->IsEventInRange(e[i]), expected[i]) << i;
    EXPECT_FALSE(b->IsEventInRange(nullptr));

    // The flattened list is a new ring with the ranges one after the other in the order added.
    // Events deletes it, while middle and last stay intact.
    std::vector<PATH_event*> flat = Events(b->GetFlattenedRange());
    EXPECT_EQ(flat, (std::vector<PATH_event*>{e[1], e[2], e[3], e[5]}));

    // Empties the builder's list without freeing the rings, so the test deletes both itself below.
    b->DeleteRange();
    EXPECT_FALSE(b->IsEventInRange(e[2]));
    EXPECT_TRUE(Events(b->GetFlattenedRange()).empty());
    RING_delete(middle);
    RING_delete(last);
}

// A range may hold the events themselves, their sub-operation faces (as the selections give them), or moves made
// from events; each entry is taken for what it is.
TEST_F(TpeRangeSelectionTest, RangesOfEventsFacesAndMovesAnswerAlike)
{
    MakePath({150, 150, 150, 150, 150, 150});
    // An event and its ISubop face may have different addresses, so the cast settles which pointer
    // goes into the ring as void*. The move's source is the event it has to answer for.
    auto moveOf = [&](PATH_event* event) {
        Cam::ManualMove* move = HOST_create_manual_move(f.part(), 113);
        move->SetSourceSubop(event);
        return static_cast<void*>(static_cast<Cam::ISubop*>(move));
    };
    const struct {
        const char* kind;
        std::function<void*(PATH_event*)> entry;
    } kinds[] = {
        {"events", [](PATH_event* event) { return static_cast<void*>(event); }},
        {"faces", [](PATH_event* event) { return static_cast<void*>(static_cast<Cam::ISubop*>(event)); }},
        {"moves", moveOf},
    };
    for (const auto& k : kinds) {
        RING_header_s* range = RING_create_private();
        for (int i = 2; i <= 4; ++i)
            RING_append(range, k.entry(e[i]));
        b->AddRange(range);
        const bool expected[] = {false, false, true, true, true, false};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(b->IsEventInRange(e[i]), expected[i]) << k.kind << " " << i;
        // The builder lets go of the range before the ring is deleted, so it is not left with a
        // freed one.
        b->DeleteRange();
        RING_delete(range);
    }

    // Ends of different kinds in one range; an entry that is no sub-operation stands for no event.
    RING_header_s* mixed = RING_create_private();
    // Only e[1] and e[3] are in the ring, yet e[2] is expected to lie in the range: the first and
    // last entries are its ends, and what lies between them on the path counts.
    RING_append(mixed, e[1]);
    RING_append(mixed, static_cast<Cam::ISubop*>(e[3]));
    int notAnEntry = 0;
    RING_header_s* unknown = RING_create_private();
    RING_append(unknown, &notAnEntry);
    RING_append(unknown, op);
    // The range without usable entries is added first, so the search has to pass over it and still
    // reach the mixed one.
    b->AddRange(unknown);
    b->AddRange(mixed);
    const bool expected[] = {false, true, true, true, false, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(b->IsEventInRange(e[i]), expected[i]) << "mixed " << i;
    b->DeleteRange();
    RING_delete(mixed);
    RING_delete(unknown);
}

TEST_F(TpeRangeSelectionTest, EverySetterIsUndoneByAnUndoToAMark)
{
    MakePath({150, 150, 150});
    // The values are taken before the mark, so they are the state the undo has to bring back.
    const std::vector<HOST_Attribute> before = HOST_attributes(b);
    UNDO_PYX_mark_t mark = f.mark();
    b->SetSelectionMethod(CB::TpeRangeSelectionBuilder::SelectionMethods{2});
    b->SetStartEvent(0, e[0]);
    b->SetStartEvent(1, e[1]);
    b->SetNumEvents(3);
    b->SetEndEvent(e[2]);
    b->SetPathOwner(nullptr);
    f.undo_to(mark);
    const std::vector<HOST_Attribute> after = HOST_attributes(b);
    // The attributes are compared by position, so the two lists must have the same length before
    // the loop runs.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].value, before[i].value) << after[i].name;
    EXPECT_EQ(b->GetNumEvents(), 1);
}

// The list of ranges goes with the original: a copy keeps a list of its own naming the same ranges, which stay their
// maker's; an undone copy leaves nothing.
TEST_F(TpeRangeSelectionTest, ACopyOutlivesTheOriginalsListOfRanges)
{
    MakePath({150, 150, 150, 150, 150, 150});
    RING_header_s* middle = b->SelectRangeFromTo(e[1], e[2]);
    RING_header_s* last = b->SelectRangeFromTo(e[4], e[5]);
    b->AddRange(middle);
    b->AddRange(last);
    // The copy made next is undone and its mark deleted. Memory must then be back at this figure,
    // so the copy's own list may not stay behind.
    const long memory = HOST_memory_outstanding();
    UNDO_PYX_mark_t mark = f.mark();
    OM_deep_copy_object(b, nullptr);
    f.undo_to(mark);
    UNDO_PYX_delete_to_mark(mark, nullptr);
    EXPECT_EQ(HOST_memory_outstanding(), memory);

    auto* copy = static_cast<CB::TpeRangeSelectionBuilder*>(OM_deep_copy_object(b, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetRanges(), b->GetRanges());
    b->cascade_destroy();
    UPDATE_do_update();
    // The builder is destroyed, so the fixture's pointer is cleared and the copy is used from here
    // on.
    b = nullptr;

    ASSERT_NE(copy->GetRanges(), nullptr);
    EXPECT_EQ(copy->GetRanges()->count, 2);
    // The ranges cover events 1 to 2 and 4 to 5, which leaves 0 and 3 outside.
    const bool expected[] = {false, true, true, false, true, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(copy->IsEventInRange(e[i]), expected[i]) << i;
    EXPECT_EQ(Events(copy->GetFlattenedRange()), (std::vector<PATH_event*>{e[1], e[2], e[4], e[5]}));
    copy->DeleteRange();
    EXPECT_FALSE(copy->IsEventInRange(e[1]));
    copy->cascade_destroy();
    UPDATE_do_update();
    // The ranges were never the builders'.
    EXPECT_EQ(Events(middle), Span(1, 2));
    EXPECT_EQ(Events(last), Span(4, 5));
}

} // namespace
