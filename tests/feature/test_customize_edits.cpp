// Editing a dialog layout: deleting, adding, moving and renaming entries in the working copies, and where a
// moved block may land past groups that refuse it.
#include "feature/CamBuilder_CustomizeBuilder.hpp"

#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "feature/customize_lists.hpp"
#include "hambry/cmem.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace VORN::CamBuilder {

extern int RefusingCustomizeBuilderClassId;

// Refuses moved entries into groups of one code, or into every group.
class RefusingCustomizeBuilder : public CustomizeBuilder {
    MERROW_OM_CLASS(RefusingCustomizeBuilder);

public:
    bool CanAcceptItem(int group, int) const override { return !refuseAll && group != refused; }
    // Passes straight on to GetIterForMove, so a test can look at the landing place by itself,
    // without carrying out a move.
    CustomItemList::iterator ForMove(CustomItemList& moved, CustomItemList& target, int position, bool up,
                                     int* newPosition) const
    {
        return GetIterForMove(moved, target, position, up, newPosition);
    }
    // Gives the builder's own list by reference, not a copy, so iterators returned by ForMove can
    // be measured against its begin().
    CustomItemList& Layout() const { return *GetCustomItemsList(); }

    int refused = CUSTOMIZE_GROUP_AREA;
    // Overrides the single refused code: while it is set, CanAcceptItem returns false whatever the
    // group is.
    bool refuseAll = false;

protected:
    RefusingCustomizeBuilder(int a, void* b) : CustomizeBuilder(a, b) {}
    void InitCreate(PARAM* param, CAM_items_list_s* all, CAM_items_list_s* defaults, CAM_items_list_s* last)
    {
        CustomizeBuilder::InitCreate(param, all, defaults, last);
    }
};

class RefusingCustomizeBuilderFactory {
public:
    static RefusingCustomizeBuilder* Create(PARAM* param, CAM_items_list_s* all, CAM_items_list_s* defaults,
                                            CAM_items_list_s* last);
};

MERROW_CLASS_RECORD(RefusingCustomizeBuilder);
MERROW_FACTORY(RefusingCustomizeBuilder,
               (PARAM * param, CAM_items_list_s* all, CAM_items_list_s* defaults, CAM_items_list_s* last),
               (param, all, defaults, last));
MERROW_CLASS_SCHEMA(RefusingCustomizeBuilder, "VORN::CamBuilder::CustomizeBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using customize_lists::Entries;
using customize_lists::Read;
using customize_lists::Records;
using VORN::UString;

// An operation and the lists its customization dialog gives: every item it offers and the chosen layout.
struct Layouts {
    mtest::Fixture f;
    OPR* op = f.operation("O", f.geometry("G"));

    // Builds a builder whose accepted layout is the given one. The default list is left empty, and
    // "all" may be left out when a test does not look at the available items. A test with its own
    // builder class must name both the class and its factory.
    template <class Builder = CB::CustomizeBuilder, class Factory = CB::CustomizeBuilderFactory>
    Builder* Make(const Entries& layout, const Entries& all = {})
    {
        m_records[0] = Records(all);
        m_records[1] = Records({});
        m_records[2] = Records(layout);
        // The descriptors take the vectors' data pointers, so they are filled after all three
        // assignments, which may replace the storage. Both are members so that the pointers
        // outlive this call.
        for (int i = 0; i < 3; ++i)
            m_lists[i] = {m_records[i].data(), static_cast<int>(m_records[i].size())};
        return Factory::Create(op, &m_lists[0], &m_lists[1], &m_lists[2]);
    }

    std::vector<CAM_item_id_s> m_records[3];
    CAM_items_list_s m_lists[3] = {};
};

// Edits land in the temporary lists that these two helpers read. AskCustomList and
// AskAvailableList show the accepted state, which changes when UpdateCustomList and
// UpdateAvailableList are called.
Entries Temp(CB::CustomizeBuilder* b) { return Read(b->AskTemporaryCustomList()); }
Entries TempAvail(CB::CustomizeBuilder* b) { return Read(b->AskTemporaryAvailableList()); }

// The builder offers as available whatever is here and not yet in the layout. With 10, 20, 30 and
// 4118 placed, only 40 is left.
const Entries kAll = {{10, "Tool"}, {20, "Feeds"}, {30, "Depth"}, {40, "Step"}, {4118, "Start"}};

TEST(CustomizeEdits, DeletingReturnsOnlyDialogItemsBeforeTheAvailablePosition)
{
    Layouts d;
    const Entries layout = {{10, "Tool"}, {1000, ""}, {20, "Feeds"}, {1001, "Note"}, {4118, "Ev"}, {30, "Depth"}};
    auto* b = d.Make(layout, kAll);
    int positions[] = {1, 2, 3, 4, 5};
    // A count of zero or a null position array deletes nothing, returns 0 and leaves the working
    // copy as it was.
    EXPECT_EQ(b->DeleteItems(1, 0, positions), 0);
    EXPECT_EQ(b->DeleteItems(1, 3, nullptr), 0);
    EXPECT_EQ(Temp(b), layout);

    // Taken out from the last position to the first: each position names the entry it named before.
    EXPECT_EQ(b->DeleteItems(1, 5, positions), 2);
    EXPECT_EQ(Temp(b), (Entries{{30, "Depth"}}));
    // Five entries went but the result was 2: Tool and Feeds came back, in layout order and before
    // Step, while the separator, the label and the event entry were simply dropped.
    EXPECT_EQ(TempAvail(b), (Entries{{10, "Tool"}, {20, "Feeds"}, {40, "Step"}}));
    EXPECT_EQ(Read(b->AskCustomList()), layout);
    EXPECT_EQ(Read(b->AskAvailableList()), (Entries{{40, "Step"}}));

    // Past the available list's end the item goes last; the earlier edit was never accepted.
    int last[] = {6};
    EXPECT_EQ(b->DeleteCustomizableItems(9, 1, last), 1);
    EXPECT_EQ(TempAvail(b), (Entries{{40, "Step"}, {30, "Depth"}}));
    // The five entries deleted before are here again because this deletion started from the
    // accepted layout; just Depth, at position 6, is missing.
    EXPECT_EQ(Temp(b), (Entries(layout.begin(), layout.end() - 1)));
}

TEST(CustomizeEdits, DeletingALoneGroupStartTakesItsEndAndKeepsTheContents)
{
    Layouts d;
    auto* b = d.Make({{10, "Tool"}, {1017, "G"}, {20, "Feeds"}, {1004, "Group Area"}, {30, "Depth"},
                      {1005, "Group Area"}, {1018, "G"}, {40, "Step"}},
                     kAll);
    // Position 2 is the group start 1017, whose end 1018 stands at position 7. The group area
    // nested between them has its own start and end, and both must survive.
    int group[] = {2};
    EXPECT_EQ(b->DeleteItems(1, 1, group), 2);
    EXPECT_EQ(Temp(b), (Entries{{10, "Tool"}, {20, "Feeds"}, {1004, "Group Area"}, {30, "Depth"},
                                {1005, "Group Area"}, {40, "Step"}}));
    // No dialog item left the layout, so the available working copy still equals the accepted one.
    EXPECT_EQ(TempAvail(b), Read(b->AskAvailableList()));

    // Below 0 names no group to delete.
    Layouts e;
    // The group stands first on purpose: a position of -1 that was taken for the start of the list
    // would delete it.
    auto* first = e.Make({{1017, "G"}, {10, "Tool"}, {1018, "G"}}, kAll);
    int below[] = {-1};
    EXPECT_EQ(first->DeleteItems(1, 1, below), 0);
    EXPECT_EQ(Temp(first), Read(first->AskCustomList()));
}

TEST(CustomizeEdits, AddingItemsTakesEveryEntryOfTheirIdFromTheAvailableCopy)
{
    Layouts d;
    auto* b = d.Make({{20, "Feeds"}}, {{10, "Tool"}, {20, "Feeds"}, {30, "Depth"}, {10, "Tool again"}, {40, "Step"}});
    const Entries avail = {{10, "Tool"}, {30, "Depth"}, {10, "Tool again"}, {40, "Step"}};
    ASSERT_EQ(Read(b->AskAvailableList()), avail);

    // Positions in the available list, in the order picked: Step is fourth and Tool first, so Step
    // enters the layout ahead of Tool. "Tool again" was not picked, but it shares id 10 with Tool
    // and leaves the available copy too.
    int picked[] = {4, 1};
    b->AddCustomizableItems(1, 2, picked);
    EXPECT_EQ(Temp(b), (Entries{{40, "Step"}, {10, "Tool"}, {20, "Feeds"}}));
    EXPECT_EQ(TempAvail(b), (Entries{{30, "Depth"}}));
    EXPECT_EQ(Read(b->AskAvailableList()), avail);

    // Beyond count + 1 nothing changes, not even the working copies.
    b->AddCustomizableItems(3, 2, picked);
    // The bound comes from the accepted layout, which holds one entry, so position 3 is past count
    // + 1 = 2 even though the working copy already has three. The refused call leaves the earlier
    // pending edit in place.
    EXPECT_EQ(Temp(b), (Entries{{40, "Step"}, {10, "Tool"}, {20, "Feeds"}}));

    int one[] = {2};
    b->AddCustomizableItems(2, 1, one);
    // Position 2 is exactly count + 1 and appends. Pick 2 is Depth, counted in the accepted
    // available list, and the pending Step and Tool are gone because the call started over.
    EXPECT_EQ(Temp(b), (Entries{{20, "Feeds"}, {30, "Depth"}}));
    // The two lists are accepted separately, so both calls are needed; with just one, Depth would
    // be in both accepted lists or in neither.
    b->UpdateCustomList();
    b->UpdateAvailableList();
    EXPECT_EQ(Read(b->AskAvailableList()), (Entries{{10, "Tool"}, {10, "Tool again"}, {40, "Step"}}));
}

TEST(CustomizeEdits, AllEventsEntersTheLayoutWithoutItsName)
{
    Layouts d;
    PATH_ud_entity* set = PATH_ud_entityFactory::object(d.f.part(), 1, false);
    HOST_create_event(set, mtest::EventDef("Coolant", {}));
    HOST_create_event(set, mtest::EventDef("Opstop", {}));
    // Hangs the event set on the operation before the builder is made.
    d.op->set_tag_value(1600, set->GetObjectTag());
    auto* b = d.Make({{10, "Tool"}, {20, "Feeds"}}, kAll);
    const Entries avail = TempAvail(b);

    // The event list begins with the "All Events" entry, followed by the set's events, so 1 and 3
    // pick "All Events" and "Opstop". The first goes into the layout with an empty label, the
    // second with its name.
    int events[] = {1, 3};
    b->AddStartUDE(2, 2, events);
    EXPECT_EQ(Temp(b), (Entries{{10, "Tool"}, {4118, ""}, {4118, "Opstop"}, {20, "Feeds"}}));
    EXPECT_EQ(Read(b->AskStartUDEList()), (Entries{{4118, "All Events"}, {4118, "Coolant"}, {4118, "Opstop"}}));
    // Events are taken from a list of their own, so the available dialog items do not change.
    EXPECT_EQ(TempAvail(b), avail);

    int all[] = {1};
    b->AddEndUDE(3, 1, all);
    // Position 3 is count + 1 for the two accepted entries, so the end event goes last, under code
    // 4119 instead of 4118. The start events added before were not accepted and have gone.
    EXPECT_EQ(Temp(b), (Entries{{10, "Tool"}, {20, "Feeds"}, {4119, ""}}));
    EXPECT_EQ(Read(b->AskEndUDEList()), (Entries{{4119, "All Events"}}));
    // Beyond count + 1 nothing changes, not even the working copy.
    b->AddEndUDE(4, 1, all);
    EXPECT_EQ(Temp(b), (Entries{{10, "Tool"}, {20, "Feeds"}, {4119, ""}}));
}

TEST(CustomizeEdits, StructureEntriesGoBeforeTheirPositionWithinTheirBound)
{
    using Add = std::function<void(CB::CustomizeBuilder*)>;
    struct Case {
        const char* what;
        Entries layout;
        Add add;
        Entries result; // empty: the layout as it was
    };
    // Two entries make the bounds easy to see: position 2 is the count and position 3 is count +
    // 1.
    const Entries two = {{10, "A"}, {20, "B"}};
    // Entries that come as a start and end pair, here the group and the tab page, may be appended
    // at count + 1 = 3. Single entries, such as a label, separator or picture, stop at the count,
    // 2. On an empty layout a label goes in even at 5, while "all other" is taken at 0 and refused
    // at 1. The last argument of AddGroup chooses the start code, 1019 for 1 and 1017 for 0; the
    // end is 1018 for both.
    const Case cases[] = {
        {"closed group appended", two, [](auto* b) { b->AddGroup(3, "N", 1); },
         {{10, "A"}, {20, "B"}, {1019, "N"}, {1018, "N"}}},
        {"open group", two, [](auto* b) { b->AddGroup(1, "N", 0); }, {{1017, "N"}, {1018, "N"}, {10, "A"}, {20, "B"}}},
        {"group past the end", two, [](auto* b) { b->AddGroup(4, "N", 0); }, {}},
        {"tab page appended", two, [](auto* b) { b->AddTabPage(3, "T"); },
         {{10, "A"}, {20, "B"}, {1010, "T"}, {1011, "T"}}},
        {"label at count + 1", two, [](auto* b) { b->AddLabel(3, "L"); }, {}},
        {"label at count", two, [](auto* b) { b->AddLabel(2, "L"); }, {{10, "A"}, {1001, "L"}, {20, "B"}}},
        {"separator", two, [](auto* b) { b->AddSeparator(2); }, {{10, "A"}, {1000, ""}, {20, "B"}}},
        {"separator at count + 1", two, [](auto* b) { b->AddSeparator(3); }, {}},
        {"group area", two, [](auto* b) { b->AddGroupArea(0); },
         {{1004, "Group Area"}, {1005, "Group Area"}, {10, "A"}, {20, "B"}}},
        {"scrolled area", two, [](auto* b) { b->AddScrolledArea(2); },
         {{10, "A"}, {1002, "Scrolled Area"}, {1003, "Scrolled Area"}, {20, "B"}}},
        {"picture", two, [](auto* b) { b->AddPicture(1, "P"); }, {{1016, "P"}, {10, "A"}, {20, "B"}}},
        {"picture at count + 1", two, [](auto* b) { b->AddPicture(3, "P"); }, {}},
        {"all other", two, [](auto* b) { b->AddAllOtherItems(2); },
         {{10, "A"}, {1014, "All other Parameters"}, {20, "B"}}},
        {"all other at count + 1", two, [](auto* b) { b->AddAllOtherItems(3); }, {}},
        {"position -1", two, [](auto* b) { b->AddTabPage(-1, "T"); }, {}},
        {"all other on empty at 0", {}, [](auto* b) { b->AddAllOtherItems(0); }, {{1014, "All other Parameters"}}},
        {"all other on empty at 1", {}, [](auto* b) { b->AddAllOtherItems(1); }, {}},
        {"label on empty", {}, [](auto* b) { b->AddLabel(5, "L"); }, {{1001, "L"}}},
        {"separator on empty at -1", {}, [](auto* b) { b->AddSeparator(-1); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case keeps a pending edit from carrying over into the next.
        Layouts d;
        auto* b = d.Make(c.layout);
        c.add(b);
        // An empty expected result means that the call was refused; none of the cases expects an
        // edit to empty a layout.
        EXPECT_EQ(Temp(b), c.result.empty() ? c.layout : c.result);
        EXPECT_EQ(Read(b->AskCustomList()), c.layout);
    }
}

TEST(CustomizeEdits, MovesShiftTheSelectionByOneOrOverAWholeGroup)
{
    using Move = std::function<int(CB::CustomizeBuilder*)>;
    struct Case {
        const char* what;
        Entries layout;
        Move move;
        // The 1-based position where the first moved entry now stands, or 0 when nothing moved.
        int result;
        Entries moved; // empty: the layout as it was
    };
    const Entries five = {{10, "A"}, {20, "B"}, {30, "C"}, {40, "D"}, {50, "E"}};
    // Moving page Q up swaps it whole with page P. Groups behave differently: H moved up goes
    // inside G, just before G's end, and returns 3.
    const Entries pages = {{1010, "P"}, {10, "A"}, {1011, "P"}, {1010, "Q"}, {20, "B"}, {1011, "Q"}};
    const Entries swapped = {{1010, "Q"}, {20, "B"}, {1011, "Q"}, {1010, "P"}, {10, "A"}, {1011, "P"}};
    const Entries groups = {{1017, "G"}, {10, "A"}, {1018, "G"}, {1017, "H"}, {20, "B"}, {1018, "H"}};
    // Each helper keeps its own copy of the positions inside the returned function. The move takes
    // a pointer to non-const int, so the lambda has to be mutable.
    const auto up = [](std::vector<int> p) {
        return [p](CB::CustomizeBuilder* b) mutable { return b->MoveUp(static_cast<int>(p.size()), p.data()); };
    };
    const auto down = [](std::vector<int> p) {
        return [p](CB::CustomizeBuilder* b) mutable { return b->MoveDown(static_cast<int>(p.size()), p.data()); };
    };
    // "Block down" takes B and C from 2 and 3 over D, so B ends at 3. "Scattered up" gathers B and
    // E into one block at 1, one place above the first of them. A block that already touches the
    // end, an empty selection or a position past the end returns 0. The separator and label cases
    // have two entries with the same code, so the move has to go by position and not by id.
    const Case cases[] = {
        {"block up", five, up({3, 4}), 2, {{10, "A"}, {30, "C"}, {40, "D"}, {20, "B"}, {50, "E"}}},
        {"block down", five, down({2, 3}), 3, {{10, "A"}, {40, "D"}, {20, "B"}, {30, "C"}, {50, "E"}}},
        {"scattered up", five, up({2, 5}), 1, {{20, "B"}, {50, "E"}, {10, "A"}, {30, "C"}, {40, "D"}}},
        {"one down to the end", five, down({4}), 5, {{10, "A"}, {20, "B"}, {30, "C"}, {50, "E"}, {40, "D"}}},
        {"last down", five, down({5}), 0, {}},
        {"block at the end down", five, down({4, 5}), 0, {}},
        {"nothing selected", five, up({}), 0, {}},
        {"past the end", five, up({6}), 0, {}},
        {"one of two separators", {{1000, ""}, {10, "A"}, {1000, ""}, {20, "B"}}, down({1}), 2,
         {{10, "A"}, {1000, ""}, {1000, ""}, {20, "B"}}},
        {"label up past another", {{1001, "X"}, {1001, "Y"}, {10, "A"}}, up({2}), 1,
         {{1001, "Y"}, {1001, "X"}, {10, "A"}}},
        {"page up over a page", pages, up({4}), 1, swapped},
        {"page down over a page", pages, down({1}), 4, swapped},
        {"group up into a group", groups, up({4}), 3,
         {{1017, "G"}, {10, "A"}, {1017, "H"}, {20, "B"}, {1018, "H"}, {1018, "G"}}},
        {"group down past an entry", {{1017, "G"}, {10, "A"}, {1018, "G"}, {30, "C"}}, down({1}), 2,
         {{30, "C"}, {1017, "G"}, {10, "A"}, {1018, "G"}}},
        {"first group up", groups, [](auto* b) { return b->MoveUpGroup(1); }, 0, {}},
        {"group ending the layout down", groups, down({4}), 0, {}},
        {"group down below 0", groups, [](auto* b) { return b->MoveDownGroup(-1); }, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layouts d;
        auto* b = d.Make(c.layout);
        EXPECT_EQ(c.move(b), c.result);
        // The whole layout is compared, so a group that left its contents or its end behind would
        // fail here.
        EXPECT_EQ(Temp(b), c.moved.empty() ? c.layout : c.moved);
        EXPECT_EQ(Read(b->AskCustomList()), c.layout);
    }
}

TEST(CustomizeEdits, AnEditNotAcceptedIsLostAtTheNext)
{
    Layouts d;
    auto* b = d.Make({{10, "A"}, {20, "B"}});
    b->AddSeparator(1);
    // The label call starts from the accepted A and B, not from the pending separator, so position
    // 2 still means B.
    b->AddLabel(2, "L");
    EXPECT_EQ(Temp(b), (Entries{{10, "A"}, {1001, "L"}, {20, "B"}}));
    b->UpdateCustomList();
    // This time the label was accepted first, so the separator is added in front of a layout that
    // keeps it.
    b->AddSeparator(1);
    EXPECT_EQ(Temp(b), (Entries{{1000, ""}, {10, "A"}, {1001, "L"}, {20, "B"}}));
}

TEST(CustomizeEdits, RenamingAGroupRenamesItsEnd)
{
    // The two groups are nested and both end with code 1018, the inner at position 5 and the outer
    // at 6. Renaming the outer start at 2 must pass over the inner end and change position 6;
    // renaming the inner start at 3 changes position 5. Position 1 is a plain item and changes
    // alone, and 7 is one past the six entries.
    const Entries layout = {{10, "A"}, {1017, "G"}, {1019, "I"}, {20, "B"}, {1018, "I"}, {1018, "G"}};
    struct Case {
        int position;
        Entries result; // empty: the layout as it was
    };
    const Case cases[] = {
        {1, {{10, "X"}, {1017, "G"}, {1019, "I"}, {20, "B"}, {1018, "I"}, {1018, "G"}}},
        {2, {{10, "A"}, {1017, "X"}, {1019, "I"}, {20, "B"}, {1018, "I"}, {1018, "X"}}},
        {3, {{10, "A"}, {1017, "G"}, {1019, "X"}, {20, "B"}, {1018, "X"}, {1018, "G"}}},
        {7, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Layouts d;
        auto* b = d.Make(layout);
        b->SetItemLabel(c.position, "X");
        EXPECT_EQ(Temp(b), c.result.empty() ? layout : c.result);
    }
}

TEST(CustomizeEdits, MovesLandOutsideGroupsThatRefuse)
{
    Layouts d;
    // With the builder's defaults the group area at positions 2 to 4 refuses entries, while the
    // group at 6 to 8 accepts them.
    auto* b = d.Make<CB::RefusingCustomizeBuilder, CB::RefusingCustomizeBuilderFactory>(
        {{10, "A"}, {1004, "Group Area"}, {20, "B"}, {1005, "Group Area"}, {30, "C"}, {1017, "G"}, {40, "D"},
         {1018, "G"}});
    CB::CustomItemList& layout = b->Layout();
    // This entry is not in the layout. The calls below only search for a place and insert nothing,
    // so all of them see the same eight entries.
    CB::CustomItemList moved(1, CAM_item_id_s{50, "E"});
    // Turns an iterator into a 0-based index, whereas positions passed to ForMove and returned in
    // newPosition count from 1; index 7 therefore goes with position 8.
    const auto at = [&](CB::CustomItemList::iterator it) { return it - layout.begin(); };
    int newPosition = 0;

    // Up to the refusing area's end: above the area.
    EXPECT_EQ(at(b->ForMove(moved, layout, 4, true, &newPosition)), 0);
    EXPECT_EQ(newPosition, 1);
    // Into a group that accepts: where asked.
    EXPECT_EQ(at(b->ForMove(moved, layout, 8, true, &newPosition)), 7);
    EXPECT_EQ(newPosition, 8);
    // Down over the refusing area to the entry after it.
    EXPECT_EQ(at(b->ForMove(moved, layout, 0, false, &newPosition)), 4);
    EXPECT_EQ(newPosition, 5);

    // Every group refusing: down past them all to the end.
    b->refuseAll = true;
    EXPECT_EQ(b->ForMove(moved, layout, 0, false, &newPosition), layout.end());
    // The end iterator is a real landing place here, and newPosition says so: eight entries plus
    // one is 9.
    EXPECT_EQ(newPosition, 9);

    // No place fits: the target's end, newPosition as given.
    CB::CustomItemList open(layout.begin(), layout.begin() + 3);
    EXPECT_EQ(b->ForMove(moved, open, 0, false, &newPosition), open.end());
    // The variable still held 9 from the call before, so 0 shows that a failed search writes back
    // the position it was asked for. Since end() is also returned for a landing at the end,
    // newPosition is what tells the two apart.
    EXPECT_EQ(newPosition, 0);
    CB::CustomItemList none;
    EXPECT_EQ(b->ForMove(moved, none, 3, true, &newPosition), none.end());
    EXPECT_EQ(newPosition, 3);

    // The scans' copy of the target stays in the pool until dispose.
    CB::CustomItemList big(40, CAM_item_id_s{60, "F"});
    // Measured after the list is built, so that its own storage does not count as growth caused by
    // the search.
    const long before = HOST_memory_outstanding();
    b->ForMove(moved, big, 2, true, &newPosition);
    EXPECT_GT(HOST_memory_outstanding(), before);
    // Disposing of the builder must release its pool as well. The builder and the layout reference
    // taken from it must not be used after this.
    b->dispose();
    EXPECT_EQ(HOST_cmem_pools_alive("Custom Item Lists Pool"), 0);
}

} // namespace
