// The customization of a generic-motion operation's dialog: the sub-operation manager's group in the layout,
// the data object of each move type, new move types, what a commit writes into the operation, and what goes
// with the builder.
#include "feature/CamBuilder_CustomizeSubops.hpp"

#include "corvane/gmc_op.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/param.hpp"
#include "corvane/subop.hpp"
#include "dostrel/memory.hpp"
#include "feature/CamBuilder_CustomizeSubopParameter.hpp"
#include "feature/CamBuilder_CustomizeSubopsData.hpp"
#include "feature/customize_lists.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

using customize_lists::Entries;
using customize_lists::Read;
using customize_lists::Records;

// Label of the entry with id 9999 that closes the manager's group. Layouts are compared text by
// text, so it must match the builder's wording exactly.
constexpr const char* kSubopsEnd = "Sub-Operation Manager End";

// A generic-motion operation offering four move types, two of them switched on, and the lists its dialog
// gives the builder. Move types: 300 and 100 on (ids 10001, 10002), 200 and 400 off (10003, 10004).
struct CustomizeSubopsDialog {
    mtest::Fixture f;
    Cam::GmcOp* op = f.make_operation<Cam::GmcOp>("GMC", f.group("G"));
    // These lists are read only when Make runs, so a test may replace one before that. Depth
    // stands in `all` but not in `last`, which makes it the one item left for the available list;
    // Feeds follows the manager in `last` and so shows where the inserted group ends.
    Entries all = {{10, "Tool"}, {4207, "Sub-Operations"}, {20, "Feeds"}, {30, "Depth"}};
    Entries defaults = {{10, "Tool"}};
    Entries last = {{10, "Tool"}, {4207, "Sub-Operations"}, {20, "Feeds"}};

    CustomizeSubopsDialog()
    {
        // The offered order, 100 to 400, differs from the current one, 300 then 100, so an
        // expected order tells which of them was followed: 300 and 100 become 10001 and 10002,
        // then the rest of the offer, 200 and 400, becomes 10003 and 10004.
        HOST_set_available_subop_types(op, {100, 200, 300, 400});
        op->SetCurrentMoveTypes({300, 100});
        HOST_set_gmc_move_type_name(op, 100, "Linear");
        HOST_set_gmc_move_type_name(op, 200, "Rotary");
        HOST_set_gmc_move_type_name(op, 300, "Probe");
        HOST_set_gmc_move_type_name(op, 400, "Follow");
    }

    // The records are kept in members because m_lists holds bare pointers into them; these stay
    // good while the dialog object lives and Make is not called again. A null param selects the
    // generic-motion operation.
    CB::CustomizeSubops* Make(PARAM* param = nullptr)
    {
        m_all = Records(all);
        m_defaults = Records(defaults);
        m_last = Records(last);
        m_lists[0] = {m_all.data(), static_cast<int>(m_all.size())};
        m_lists[1] = {m_defaults.data(), static_cast<int>(m_defaults.size())};
        m_lists[2] = {m_last.data(), static_cast<int>(m_last.size())};
        return CB::CustomizeSubopsFactory::Create(param ? param : op, &m_lists[0], &m_lists[1], &m_lists[2]);
    }

    std::vector<CAM_item_id_s> m_all, m_defaults, m_last;
    CAM_items_list_s m_lists[3] = {};
};

// The layout the dialog above starts with.
Entries InitialSubopsLayout()
{
    // Positions passed to the builder count from 1 in this list: 3 is Probe, 4 Linear, 7 the end
    // entry and 8 Feeds. Indexes into a Read result count from 0, so position 3 is element 2.
    return {{10, "Tool"},    {4207, "Sub-Operations"}, {10001, "Probe"},   {10002, "Linear"},
            {10003, "Rotary"}, {10004, "Follow"},       {9999, kSubopsEnd}, {20, "Feeds"}};
}

CB::CustomizeSubopsData* SubopsDataOf(int itemId)
{
    // The search runs over the live data objects of the host, not those of one builder, so the
    // answer is clear only while a single builder has move types. An id without a data object
    // gives nullptr.
    for (VORN::OM::Object* o : HOST_live_objects(CB::CustomizeSubopsDataClassId))
        if (auto* d = static_cast<CB::CustomizeSubopsData*>(o); d->GetItemID() == itemId)
            return d;
    return nullptr;
}

// The order of the data objects, as a commit with every type switched on hands it to the operation.
std::vector<int> SubopsTypeOrder(CB::CustomizeSubops* b, Cam::GmcOp* op)
{
    // A commit hands over checked types only, so all are switched on for the moment of the commit,
    // and the switches noted here are put back afterwards.
    std::vector<std::pair<CB::CustomizeSubopsData*, bool>> saved;
    for (VORN::OM::Object* o : HOST_live_objects(CB::CustomizeSubopsDataClassId)) {
        auto* d = static_cast<CB::CustomizeSubopsData*>(o);
        saved.emplace_back(d, d->IsChecked());
        d->SetChecked(true);
    }
    // The commit replaces the operation's current types, so they are saved here and restored
    // below. Anything else the commit writes, such as the names in item 7305, stays written.
    const std::vector<int> before = op->GetCurrentMoveTypes();
    b->CommitSubopTypes();
    std::vector<int> order = op->GetCurrentMoveTypes();
    op->SetCurrentMoveTypes(before);
    for (auto& [d, checked] : saved)
        d->SetChecked(checked);
    return order;
}

TEST(CustomizeSubops, BuildsADataObjectPerMoveTypeAndFillsTheManagerGroup)
{
    CustomizeSubopsDialog d;
    HOST_set_gmc_move_type_name(d.op, 400, std::string(200, 'x').c_str());
    CB::CustomizeSubops* b = d.Make();

    Entries expected = InitialSubopsLayout();
    // The layout entry carries 131 characters of the 200-character name, while the data object,
    // checked further down, keeps all 200.
    expected[5].second = std::string(131, 'x');
    EXPECT_EQ(Read(b->AskCustomList()), expected);
    EXPECT_EQ(Read(b->AskTemporaryCustomList()), expected);
    // The move-type entries are the builder's own: the available list offers only the dialog's items.
    EXPECT_EQ(Read(b->AskAvailableList()), (Entries{{30, "Depth"}}));

    // Switched-on types first, in the operation's order, checked; the others after them, in the order offered.
    const std::vector<std::pair<int, int>> types = {{10001, 300}, {10002, 100}, {10003, 200}, {10004, 400}};
    for (const auto& [id, type] : types) {
        SCOPED_TRACE(id);
        CB::CustomizeSubopsData* data = SubopsDataOf(id);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->GetMoveType(), type);
        // Types already on get their ids first, so with two of them on the bound 10002 separates
        // checked from unchecked.
        EXPECT_EQ(b->IsChecked(id), id <= 10002);
        ASSERT_NE(b->GetSubopBuilder(id), nullptr);
        EXPECT_EQ(b->GetSubopBuilder(id), data->GetBuilder());
        EXPECT_FALSE(b->IsCustomMoveType(id));
    }
    EXPECT_EQ(HOST_live_objects(CB::CustomizeSubopsDataClassId).size(), 4u);
    EXPECT_EQ(SubopsDataOf(10004)->GetName().GetText(), std::string(200, 'x'));
    EXPECT_EQ(SubopsTypeOrder(b, d.op), (std::vector<int>{300, 100, 200, 400}));
    // 10005 is one past the last of four data objects and 20 is an ordinary dialog item; neither
    // has a builder of its own.
    EXPECT_EQ(b->GetSubopBuilder(10005), nullptr);
    EXPECT_EQ(b->GetSubopBuilder(20), nullptr);

    // The 99 must vanish: the call replaces the vector's content and does not append to it.
    std::vector<int> valid = {99};
    b->GetValidItemTypes(valid);
    EXPECT_EQ(valid, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(b->AllowSubDialogEditing());
}

TEST(CustomizeSubops, ALayoutWithoutTheManagerIsUsedUnchangedUntilTheManagerIsAdded)
{
    CustomizeSubopsDialog d;
    d.last = {{10, "Tool"}, {20, "Feeds"}};
    CB::CustomizeSubops* b = d.Make();
    EXPECT_EQ(Read(b->AskCustomList()), d.last);
    ASSERT_EQ(Read(b->AskAvailableList()), (Entries{{4207, "Sub-Operations"}, {30, "Depth"}}));

    // The number is a position in the available list, not an id: 1 is the manager there. It goes
    // in at position 2 of the layout, ahead of Feeds, and brings its four move types and end entry
    // along.
    int manager = 1;
    b->AddCustomizableItems(2, 1, &manager);
    Entries expected = InitialSubopsLayout();
    EXPECT_EQ(Read(b->AskTemporaryCustomList()), expected);
    // Edits go to the temporary layout; the accepted one follows only with UpdateCustomList.
    EXPECT_EQ(Read(b->AskCustomList()), d.last);

    // Once the layout holds the manager, adding items leaves its group alone.
    b->UpdateCustomList();
    b->UpdateAvailableList();
    // With the manager now placed, the available list has shrunk to Depth, so position 1 means
    // another item than before. The layout has eight entries, and position 9 appends.
    int depth = 1;
    b->AddCustomizableItems(9, 1, &depth);
    expected.emplace_back(30, "Depth");
    EXPECT_EQ(Read(b->AskTemporaryCustomList()), expected);
}

TEST(CustomizeSubops, MoveTypeEntriesStayInTheManagerGroup)
{
    CustomizeSubopsDialog d;
    CB::CustomizeSubops* b = d.Make();
    struct Case {
        int group, id;
        bool accepts;
    };
    // The manager takes only ids that have a data object, so 10003 passes and 10005, one past the
    // last, does not. Another group such as 1017 is the reverse: it takes ordinary items and
    // refuses move types.
    for (const Case& c : {Case{4207, 10003, true}, Case{4207, 5500, false}, Case{1017, 10003, false},
                          Case{1017, 5500, true}, Case{4207, 10005, false}}) {
        SCOPED_TRACE(std::to_string(c.group) + " " + std::to_string(c.id));
        EXPECT_EQ(b->CanAcceptItem(c.group, c.id), c.accepts);
    }
    // The range of move-type ids includes its base, 10000, although the data objects start at
    // 10001. Its upper end follows the number of data objects, here four.
    for (int id : {10000, 10001, 10004}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(b->IsSubopItem(id));
        EXPECT_FALSE(b->CanBeDeleted(id));
        EXPECT_TRUE(b->RequiresCheckBox(id));
        EXPECT_FALSE(b->CanBeMovedOutsideOfGroup(id));
    }
    // The end entry's id lies just below the range, so it is treated as an ordinary item by these
    // four questions.
    for (int id : {9999, 10005, 20}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(b->IsSubopItem(id));
        EXPECT_TRUE(b->CanBeDeleted(id));
        EXPECT_FALSE(b->RequiresCheckBox(id));
        EXPECT_TRUE(b->CanBeMovedOutsideOfGroup(id));
    }
    EXPECT_TRUE(b->IsGroupingItem(4207));
    EXPECT_TRUE(b->IsEndGroupingItem(9999));
    EXPECT_EQ(b->GetGroupItem(4), 4207);

    EXPECT_TRUE(b->CheckItems(b->AskCustomList()->items, b->GetCustomListSize()));
    // Feeds stands between the manager and its end, where only move types may be. The names are
    // blank because the answer depends on the ids.
    std::vector<CAM_item_id_s> stray = Records({{4207, ""}, {10001, ""}, {20, "Feeds"}, {9999, ""}});
    EXPECT_FALSE(b->CheckItems(stray.data(), 4));
    // Past the manager's end anything goes; without a manager, too.
    EXPECT_TRUE(b->CheckItems(stray.data() + 3, 1));
    EXPECT_TRUE(b->CheckItems(stray.data() + 2, 1));
    // The first two records stop before the stray one. A group that is still open at the end of
    // the list is accepted.
    EXPECT_TRUE(b->CheckItems(stray.data(), 2));
}

TEST(CustomizeSubops, DeletingTheManagerRemovesItsWholeGroup)
{
    CustomizeSubopsDialog d;
    CB::CustomizeSubops* b = d.Make();
    int manager = 2;
    // Position 2 is the manager's start. With it go the four move types and the end entry, so two
    // of the eight entries remain.
    EXPECT_EQ(b->DeleteItems(1, 1, &manager), 2);
    EXPECT_EQ(Read(b->AskTemporaryCustomList()), (Entries{{10, "Tool"}, {20, "Feeds"}}));
    // The members leave the accepted layout at once; the start goes with the update.
    EXPECT_EQ(Read(b->AskCustomList()), (Entries{{10, "Tool"}, {4207, "Sub-Operations"}, {20, "Feeds"}}));

    // Another group is deleted as the base deletes it.
    CustomizeSubopsDialog g;
    // Here 1017 opens and 1018 closes an ordinary group around Feeds, and the manager comes last.
    // The builder fills in the four types and the end, which makes nine entries.
    g.last = {{1017, "G"}, {20, "Feeds"}, {1018, "G"}, {4207, "Sub-Operations"}};
    CB::CustomizeSubops* other = g.Make();
    int group = 1;
    EXPECT_EQ(other->DeleteItems(1, 1, &group), 2);
    // Only the two group markers go and Feeds survives, so seven entries are expected: the initial
    // layout without Tool at the front and Feeds at the back, then Feeds put first.
    Entries expected = InitialSubopsLayout();
    expected.erase(expected.begin());
    expected.pop_back();
    expected.insert(expected.begin(), {20, "Feeds"});
    EXPECT_EQ(Read(other->AskTemporaryCustomList()), expected);
    // Unlike the manager's members, nothing leaves the accepted layout before the update, so it
    // still counts nine.
    EXPECT_EQ(other->GetCustomListSize(), 9);
}

TEST(CustomizeSubops, NamesAndSwitchesChangeTheDataObjectsAtOnce)
{
    CustomizeSubopsDialog d;
    CB::CustomizeSubops* b = d.Make();

    // Position 3 is the entry of 10001. The new name reaches the data object and the temporary
    // layout at once, while the accepted layout keeps the old text.
    b->SetItemLabel(3, "Touch");
    EXPECT_EQ(std::string(SubopsDataOf(10001)->GetName().GetText()), "Touch");
    EXPECT_EQ(Read(b->AskTemporaryCustomList())[2], (std::pair<int, std::string>{10001, "Touch"}));
    EXPECT_EQ(Read(b->AskCustomList())[2], (std::pair<int, std::string>{10001, "Probe"}));
    // Position 1 is Tool, which has no data object, so no move type is renamed.
    b->SetItemLabel(1, "Cutter");
    EXPECT_EQ(std::string(SubopsDataOf(10001)->GetName().GetText()), "Touch");

    // Positions 5 and 3 are the entries of 10003 and 10001. Position 8 is Feeds, which has no
    // switch, so the call leaves it unchecked.
    b->UpdateCheckedStatus(5, true);
    b->UpdateCheckedStatus(3, false);
    b->UpdateCheckedStatus(8, false);
    EXPECT_TRUE(b->IsChecked(10003));
    EXPECT_FALSE(b->IsChecked(10001));
    EXPECT_TRUE(b->IsChecked(10002));
    EXPECT_FALSE(b->IsChecked(20));

    // A move type's name must differ from every data object's name, its own one included.
    struct Case {
        int position;
        const char* name;
        bool valid;
    };
    // Names are compared without surrounding blanks but with case, so "  Rotary " collides and
    // "rotary" does not. "Touch" collides because the data objects' current names count, not the
    // accepted layout's. Positions 8 and 2 are no move types, so their names are not compared.
    for (const Case& c : {Case{4, "Rotary", false}, Case{4, "Linear", false}, Case{4, "  Rotary ", false},
                          Case{4, "Touch", false}, Case{4, "Plunge", true}, Case{4, "rotary", true},
                          Case{8, "Rotary", true}, Case{2, "Linear", true}}) {
        SCOPED_TRACE(std::to_string(c.position) + " " + c.name);
        EXPECT_EQ(b->ValidateName(c.position, c.name), c.valid);
    }
    EXPECT_TRUE(b->AreAllNamesUnique());
    // Setting the name on the data object itself goes round ValidateName, which is how a duplicate
    // can come about here.
    SubopsDataOf(10004)->SetName("Linear");
    EXPECT_FALSE(b->AreAllNamesUnique());
}

TEST(CustomizeSubops, MovingMoveTypesReordersTheirDataObjects)
{
    CustomizeSubopsDialog d;
    CB::CustomizeSubops* b = d.Make();
    int pair[] = {4, 5};
    // Linear and Rotary move as a block past Probe; the result, 3, is the position where the block
    // now starts.
    EXPECT_EQ(b->MoveUp(2, pair), 3);
    EXPECT_EQ(Read(b->AskTemporaryCustomList()),
              (Entries{{10, "Tool"}, {4207, "Sub-Operations"}, {10002, "Linear"}, {10003, "Rotary"},
                       {10001, "Probe"}, {10004, "Follow"}, {9999, kSubopsEnd}, {20, "Feeds"}}));
    EXPECT_EQ(SubopsTypeOrder(b, d.op), (std::vector<int>{100, 200, 300, 400}));

    // Until the layout is accepted, the two lists disagree about position 5: Rotary in the old
    // one, Probe in the new. Accepting makes the position mean Probe in both.
    b->UpdateCustomList();
    int last[] = {5};
    EXPECT_EQ(b->MoveDown(1, last), 6);
    EXPECT_EQ(SubopsTypeOrder(b, d.op), (std::vector<int>{100, 200, 400, 300}));
    // The first data object stays first; entries of other kinds move no data object.
    int first[] = {3};
    b->UpdateCustomList();
    // Position 3 is the first move type. The entry above it is the manager's start, so there is no
    // data object to change places with.
    b->MoveUp(1, first);
    int tool[] = {1};
    b->MoveDown(1, tool);
    EXPECT_EQ(SubopsTypeOrder(b, d.op), (std::vector<int>{100, 200, 400, 300}));
}

TEST(CustomizeSubops, AddSubopMakesTheSmallestFreeCustomTypeBeforeTheMoveType)
{
    CustomizeSubopsDialog d;
    // With 1801 already offered by the operation, the smallest free custom number is 1802. The
    // offered type takes id 10005, so the added one gets 10006.
    HOST_set_available_subop_types(d.op, {100, 200, 300, 400, 1801});
    CB::CustomizeSubops* b = d.Make();
    ASSERT_EQ(SubopsDataOf(10005)->GetMoveType(), 1801);

    EXPECT_TRUE(b->AddSubop(4, "Drill"));
    CB::CustomizeSubopsData* drill = SubopsDataOf(10006);
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(drill->GetMoveType(), 1802);
    EXPECT_EQ(std::string(drill->GetName().GetText()), "Drill");
    EXPECT_TRUE(b->IsChecked(10006));
    EXPECT_TRUE(b->IsCustomMoveType(10006));
    // This type came from the operation, not from AddSubop: the number 1801 alone makes it custom.
    EXPECT_TRUE(b->IsCustomMoveType(10005));
    EXPECT_FALSE(b->IsCustomMoveType(10002));
    EXPECT_NE(b->GetSubopBuilder(10006), nullptr);
    Entries temp = Read(b->AskTemporaryCustomList());
    ASSERT_EQ(temp.size(), 10u);
    EXPECT_EQ(temp[3], (std::pair<int, std::string>{10006, "Drill"}));
    EXPECT_EQ(temp[4].first, 10002);
    EXPECT_EQ(b->GetCustomListSize(), 9);
    EXPECT_EQ(SubopsTypeOrder(b, d.op), (std::vector<int>{300, 1802, 100, 200, 400, 1801}));

    // Positions that name no move-type entry add nothing.
    const auto dataCount = [] { return HOST_live_objects(CB::CustomizeSubopsDataClassId).size(); };
    // The accepted layout still has nine entries, with the end at 8 and Feeds at 9. The temporary
    // one holds 10005 at position 8, yet 8 is refused, so positions are read against the accepted
    // layout.
    for (int position : {1, 2, 8, 9, 10, -1}) {
        SCOPED_TRACE(position);
        EXPECT_FALSE(b->AddSubop(position, "Bore"));
        EXPECT_EQ(dataCount(), 6u);
    }
}

TEST(CustomizeSubops, AddSubopFailsWhenEveryCustomTypeIsTaken)
{
    CustomizeSubopsDialog d;
    std::vector<int> offered = {100};
    // The numbers 1801 to 1999 are 199 custom types; with type 100 that makes 200 data objects.
    // Adding Tool, the manager's start, its end and Feeds gives the 204 entries checked below.
    for (int type = 1801; type <= 1999; ++type)
        offered.push_back(type);
    HOST_set_available_subop_types(d.op, offered);
    d.op->SetCurrentMoveTypes({});
    CB::CustomizeSubops* b = d.Make();
    const std::size_t made = HOST_live_objects(CB::CustomizeSubopsDataClassId).size();
    ASSERT_EQ(made, 200u);
    // Position 3 is a real move type, type 100, so the refusal comes from the lack of a free
    // number and not from the position.
    EXPECT_FALSE(b->AddSubop(3, "Extra"));
    EXPECT_EQ(HOST_live_objects(CB::CustomizeSubopsDataClassId).size(), made);
    EXPECT_EQ(b->GetCustomListSize(), 204);
}

TEST(CustomizeSubops, CommitWritesTheSwitchedOnTypesTheirNamesAndTheEditableParameters)
{
    CustomizeSubopsDialog d;
    // Types 100 and 200 are editable, with no parameter and one parameter. A commit writes both
    // although 200 is switched off, and writes nothing for 300, which is on but not editable.
    HOST_set_gmc_custom_parameters_editable(d.op, 100, true);
    HOST_set_gmc_custom_parameters_editable(d.op, 200, true);
    HOST_set_custom_parameters(d.op, 200, {Cam::CustomParameterData(0, "Count")});
    CB::CustomizeSubops* b = d.Make();

    // No custom type switched on: item 7305 keeps what it held.
    const char* kept[] = {"Old"};
    d.op->set_string_array(7305, 1, kept);
    EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitSubopTypes(); }),
              (std::vector<std::string>{"GmcOp::SetCurrentMoveTypes(GMC, [300, 100])",
                                        "SetCustomParameters(GMC, 100, 0)", "SetCustomParameters(GMC, 200, 1)"}));

    // Each addition is accepted before the next position is used. Drill becomes 1801 ahead of
    // Rotary, then Bore becomes 1802 ahead of Probe, which leaves Probe at position 4 and Follow
    // at 8.
    ASSERT_TRUE(b->AddSubop(5, "Drill"));
    b->UpdateCustomList();
    ASSERT_TRUE(b->AddSubop(3, "Bore"));
    b->UpdateCustomList();
    b->UpdateCheckedStatus(8, true); // Follow
    b->UpdateCheckedStatus(4, false); // Probe
    const std::vector<std::string> lines = mtest::Fixture::journal_of([&] { b->CommitSubopTypes(); });
    // Types and names both follow the layout, not the numbers: Bore, 1802, precedes Drill, 1801.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"GmcOp::SetCurrentMoveTypes(GMC, [1802, 100, 1801, 400])",
                                        "set_string_array(GMC, 7305, [\"Bore\", \"Drill\"])",
                                        "SetCustomParameters(GMC, 100, 0)", "SetCustomParameters(GMC, 200, 1)"}));
    int count = 2;
    char* names[2] = {};
    d.op->ask_string_array(7305, &count, names);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(names[0], "Bore");
    EXPECT_STREQ(names[1], "Drill");
    // The strings handed out belong to the caller, who frees each of them.
    SM_free(names[0]);
    SM_free(names[1]);
}

TEST(CustomizeSubops, APlainOperationGetsNoDataObjectsAndCommitsNothing)
{
    CustomizeSubopsDialog d;
    OPR* plain = d.f.operation("O", d.f.group("H"));
    // The plain operation offers move types as well, so it is the kind of operation, not an empty
    // offer, that keeps data objects from being made.
    HOST_set_available_subop_types(plain, {100, 200});
    CB::CustomizeSubops* b = d.Make(plain);
    EXPECT_EQ(Read(b->AskCustomList()), d.last);
    EXPECT_TRUE(HOST_live_objects(CB::CustomizeSubopsDataClassId).empty());
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { b->CommitSubopTypes(); }).empty());
    EXPECT_FALSE(b->IsSubopItem(10001));
    EXPECT_FALSE(b->AddSubop(2, "Drill"));
    EXPECT_TRUE(b->IsNameUnique("Linear"));
    EXPECT_TRUE(b->AreAllNamesUnique());
}

TEST(CustomizeSubops, AnUndoPutsBackTheDataObjectsAndTheirOrder)
{
    CustomizeSubopsDialog d;
    CB::CustomizeSubops* b = d.Make();
    // The mark is set after the builder is made, so the undo keeps the builder and its first four
    // data objects.
    const UNDO_PYX_mark_t mark = d.f.mark();
    ASSERT_TRUE(b->AddSubop(3, "Drill"));
    int pair[] = {4, 5};
    b->MoveDown(2, pair);
    b->UpdateCheckedStatus(4, false);
    d.f.undo_to(mark);
    EXPECT_EQ(HOST_live_objects(CB::CustomizeSubopsDataClassId).size(), 4u);
    EXPECT_TRUE(b->IsChecked(10002));
    // The range of move-type ids shrinks with the undone object, so 10005 is an ordinary id again.
    EXPECT_FALSE(b->IsSubopItem(10005));
    EXPECT_EQ(SubopsTypeOrder(b, d.op), (std::vector<int>{300, 100, 200, 400}));
    // The next new type takes the id the undone one had.
    ASSERT_TRUE(b->AddSubop(3, "Bore"));
    EXPECT_EQ(SubopsDataOf(10005)->GetMoveType(), 1801);
}

TEST(CustomizeSubops, DestructionTakesTheDataObjectsAndTheirBuildersAtTheNextUpdate)
{
    CustomizeSubopsDialog d;
    HOST_set_custom_parameters(d.op, 100, {Cam::CustomParameterData(0, "Count"), Cam::CustomParameterData(10, "")});
    // Both counts are taken after the dialog is set up and before the builder exists, so any
    // difference at the end is something the builder left behind.
    const int objectsBefore = HOST_live_object_count();
    const long entriesBefore = HOST_live_custom_parameter_data();
    CB::CustomizeSubops* b = d.Make();
    ASSERT_TRUE(b->AddSubop(3, "Drill"));
    std::vector<tag_t> builders;
    for (int id = 10001; id <= 10005; ++id)
        builders.push_back(b->GetSubopBuilder(id)->GetObjectTag());
    std::sort(builders.begin(), builders.end());

    // The data objects go at once, but their builders are only logged for deletion until the
    // update runs. Five are expected: four from the offer and Drill's. The order of the log does
    // not matter, hence the sorting.
    b->cascade_destroy();
    EXPECT_TRUE(HOST_live_objects(CB::CustomizeSubopsDataClassId).empty());
    std::vector<tag_t> logged = HOST_logged_deletions();
    std::sort(logged.begin(), logged.end());
    EXPECT_EQ(logged, builders);
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_object_count(), objectsBefore);
    EXPECT_EQ(HOST_live_custom_parameter_data(), entriesBefore);
    int count = 0;
    // The operation's own two parameters must survive; only what the builder made for itself is
    // gone.
    EXPECT_NE(Cam::GetCustomParameters(d.op, 100, &count), nullptr);
    EXPECT_EQ(count, 2);
}

} // namespace
