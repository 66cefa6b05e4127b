// The custom parameter list of one move type of a generic-motion operation: entries, groups and the
// standard-parameters entry, the edits of the list and its entries, and what reaches the operation.
#include "feature/CamBuilder_CustomizeSubopParameter.hpp"

#include "corvane/gmc_op.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"
#include "zarric/name.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

// The one move type these tests fill with entries. The commit test asks for the next number to
// show that a commit leaves other move types alone.
constexpr int kSubopParamMoveType = 110;

// An operation whose move type holds entries named by their type and name.
struct SubopParamFixture {
    mtest::Fixture f;
    Cam::GmcOp* op = f.make_operation<Cam::GmcOp>("GMC", f.group("G"));

    // Replaces the operation's list, then creates the builder over it. The order matters because
    // the builder takes its list, and the first copies that ResetToInitial works from, when it is
    // created. A loop can call this for each case and start from the same entries; the caller
    // destroys the builder.
    CB::CustomizeSubopParameter* Builder(std::vector<Cam::CustomParameterData> entries)
    {
        HOST_set_custom_parameters(op, kSubopParamMoveType, entries);
        return CB::CustomizeSubopParameterFactory::Create(op, kSubopParamMoveType);
    }
    // The operation's own list, as "type:name".
    std::vector<std::string> Listed() const
    {
        int count = 0;
        Cam::CustomParameterData* const* entries = op->GetCustomParameters(kSubopParamMoveType, &count);
        std::vector<std::string> listed;
        for (int i = 0; i < count; ++i)
            listed.push_back(std::to_string(entries[i]->GetType()) + ":" + entries[i]->GetName());
        return listed;
    }
};

// The builder's list, as "type:name".
std::vector<std::string> SubopParamItems(CB::CustomizeSubopParameter* b)
{
    std::vector<std::string> items;
    for (int i = 0; i < b->GetNumberOfItems(); ++i) {
        // GetLabel gives the caller a string to free with SM_free. It is freed after the text has
        // been joined into items, which holds its own copy.
        const char* label = b->GetLabel(i);
        items.push_back(std::to_string(b->GetItemType(i)) + ":" + label);
        SM_free(const_cast<char*>(label));
    }
    return items;
}

// Copies a string the builder handed out and frees it. The text may be empty but not null, since a
// std::string cannot be built from null; the getters therefore have to answer a real string even
// for an index outside the list.
std::string SubopParamText(const char* text)
{
    std::string s = text;
    SM_free(const_cast<char*>(text));
    return s;
}

using Items = std::vector<std::string>;

TEST(CustomizeSubopParameter, IsRegisteredUnderTheHostBuilderBaseWithFourAttributes)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::CustomizeSubopParameterClassId, &info));
    EXPECT_EQ(info.name, "VORN::CamBuilder::CustomizeSubopParameter");
    EXPECT_EQ(info.parent, "VORN::JAX_BASE_BUILDER");
    EXPECT_EQ(info.attributeCount, 4);
}

TEST(CustomizeSubopParameter, ListsTheOperationsOwnEntriesAndAnswersEmptyForOtherIndices)
{
    SubopParamFixture s;
    Cam::CustomParameterData option(4, "Mode", "b");
    // Given as b, a and expected back as a, b: the entry holds its options as a sorted set.
    option.SetOptions({"b", "a"});
    CB::CustomizeSubopParameter* b = s.Builder({Cam::CustomParameterData(0, "Count", "3"), option,
                                                Cam::CustomParameterData(7, "G"), Cam::CustomParameterData(9, "G-End"),
                                                Cam::CustomParameterData(10, "Standard Parameters")});
    EXPECT_EQ(SubopParamItems(b), (Items{"0:Count", "4:Mode", "7:G", "9:G-End", "10:Standard Parameters"}));
    EXPECT_EQ(SubopParamText(b->GetDefaultValue(0)), "3");
    const std::vector<const char*> options = b->GetEnumerationOptions(1);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_STREQ(options[0], "a");
    EXPECT_STREQ(options[1], "b");
    for (const char* o : options)
        SM_free(const_cast<char*>(o));

    // One string serves the whole loop, so the empty text expected for 5 and -1 shows that
    // GetItemString clears what the case before left in it, instead of leaving the caller's text
    // alone.
    VORN::UString text("untouched");
    struct Case {
        int index;
        const char* text;
    };
    for (const Case& c : {Case{0, "Integer: Count"}, Case{1, "Enumeration: Mode"}, Case{2, "Group: G"},
                          Case{3, "Standard Parameters"}, Case{4, "Standard Parameters"}, Case{5, ""}, Case{-1, ""}}) {
        b->GetItemString(c.index, &text);
        EXPECT_STREQ(text.GetText(), c.text) << c.index;
    }
    // Below the list, just past its five entries, and far beyond. A bad index raises nothing here:
    // the type is answered as 11, texts and options are empty, and CanBeDeleted says true, so that
    // answer does not prove the entry exists.
    for (int bad : {-1, 5, 1 << 30}) {
        EXPECT_EQ(b->GetItemType(bad), 11);
        EXPECT_EQ(SubopParamText(b->GetLabel(bad)), "");
        EXPECT_EQ(SubopParamText(b->GetDefaultValue(bad)), "");
        EXPECT_TRUE(b->GetEnumerationOptions(bad).empty());
        EXPECT_TRUE(b->CanBeDeleted(bad));
        EXPECT_FALSE(b->IsGroupingItem(bad) || b->IsEndGroupingItem(bad) || b->IsStandardParameter(bad));
    }
    EXPECT_TRUE(b->IsGroupingItem(2));
    EXPECT_TRUE(b->IsEndGroupingItem(3));
    EXPECT_TRUE(b->IsStandardParameter(4));
    EXPECT_FALSE(b->CanBeDeleted(4));
    EXPECT_TRUE(b->CanBeDeleted(2));
    b->cascade_destroy();
}

TEST(CustomizeSubopParameter, NamesAreFoundExactlyAndGroupNamesNeedNoCheck)
{
    SubopParamFixture s;
    CB::CustomizeSubopParameter* b =
        s.Builder({Cam::CustomParameterData(0, "Feed"), Cam::CustomParameterData(1, "Depth")});
    EXPECT_EQ(b->GetItemIndexByName("Depth"), 1);
    EXPECT_EQ(b->GetItemIndexByName("depth"), -1);
    EXPECT_EQ(b->GetItemIndexByName(""), -1);
    EXPECT_EQ(b->GetItemIndexByName(nullptr), -1);
    VORN::UString feed("Feed"), other("Other"), bad("has space");
    EXPECT_FALSE(b->IsNameUnique(feed));
    EXPECT_TRUE(b->IsNameUnique(other));
    EXPECT_TRUE(b->AreAllNamesUnique());
    // ModifyName takes a name that is already in use. Feed now stands at 0 and 1, and it is left
    // to AreAllNamesUnique to tell.
    b->ModifyName(1, feed);
    EXPECT_FALSE(b->AreAllNamesUnique());

    // The first argument is an entry type, not an index. Types 7 and 8 start groups and accept the
    // name with a space that type 0 refuses.
    EXPECT_EQ(b->IsNameValid(0, bad), CAM_NAME_BAD_CHARACTER);
    EXPECT_EQ(b->IsNameValid(0, other), CAM_NAME_OK);
    EXPECT_EQ(b->IsNameValid(7, bad), CAM_NAME_OK);
    EXPECT_EQ(b->IsNameValid(8, bad), CAM_NAME_OK);
    HOST_refuse_name("Other", CAM_NAME_TOO_LONG);
    EXPECT_EQ(b->IsNameValid(2, other), CAM_NAME_TOO_LONG);
    b->cascade_destroy();
}

TEST(CustomizeSubopParameter, AddItemPlacesEntriesAndGroupEnds)
{
    SubopParamFixture s;
    CB::CustomizeSubopParameter* empty = s.Builder({});
    VORN::UString n("N");
    // With -1 the entry goes to the end, and the answer is the old length plus one: 1 for the
    // empty list, then 2 for the group, although that call adds two entries.
    EXPECT_EQ(empty->AddItem(-1, 0, n), 1);
    EXPECT_EQ(SubopParamItems(empty), Items{"0:N"});
    VORN::UString g("G");
    EXPECT_EQ(empty->AddItem(-1, 8, g), 2);
    // Adding a group writes the name of its end entry into the caller's string, so the string no
    // longer holds the group's name afterwards.
    EXPECT_STREQ(g.GetText(), "G-End");
    EXPECT_EQ(SubopParamItems(empty), (Items{"0:N", "8:G", "9:G-End"}));
    // The list has three entries, so 3 is the first index too many, and -1 is the one negative
    // value accepted. A refused call adds nothing and leaves the string as it was.
    for (int bad : {-2, 3, 100}) {
        VORN::UString x("X");
        EXPECT_EQ(empty->AddItem(bad, 0, x), -1);
        EXPECT_STREQ(x.GetText(), "X");
    }
    EXPECT_EQ(empty->GetNumberOfItems(), 3);
    empty->cascade_destroy();

    // After a plain entry, the group and its end come right after it.
    CB::CustomizeSubopParameter* b = s.Builder({Cam::CustomParameterData(0, "A"), Cam::CustomParameterData(7, "O"),
                                                Cam::CustomParameterData(7, "I"), Cam::CustomParameterData(9, "I-End"),
                                                Cam::CustomParameterData(9, "O-End"), Cam::CustomParameterData(1, "Z")});
    VORN::UString group("G");
    EXPECT_EQ(b->AddItem(0, 7, group), 0);
    EXPECT_STREQ(group.GetText(), "G-End");
    EXPECT_EQ(SubopParamItems(b), (Items{"0:A", "7:G", "9:G-End", "7:O", "7:I", "9:I-End", "9:O-End", "1:Z"}));
    // On a group start: the new entry is the group's last member, past the nested group.
    VORN::UString last("L");
    EXPECT_EQ(b->AddItem(3, 2, last), 3);
    EXPECT_EQ(SubopParamItems(b),
              (Items{"0:A", "7:G", "9:G-End", "7:O", "7:I", "9:I-End", "2:L", "9:O-End", "1:Z"}));
    // Nothing reaches the operation before the commit.
    EXPECT_EQ(s.Listed(), (Items{"0:A", "7:O", "7:I", "9:I-End", "9:O-End", "1:Z"}));
    b->cascade_destroy();
}

TEST(CustomizeSubopParameter, EntryEditsActOnTheOperationsEntriesAtOnce)
{
    SubopParamFixture s;
    CB::CustomizeSubopParameter* b =
        s.Builder({Cam::CustomParameterData(4, "Mode"), Cam::CustomParameterData(8, "G"), Cam::CustomParameterData(0, "N")});
    int count = 0;
    Cam::CustomParameterData* mode = s.op->GetCustomParameters(kSubopParamMoveType, &count)[0];
    VORN::UString name("Style"), value("fast");
    b->ModifyName(0, name);
    b->ModifyDefaultValue(0, value);
    // The repeated fast and the null both drop out, leaving two options.
    std::vector<const char*> options{"fast", "slow", "fast", nullptr};
    b->ModifyEnumerationOptions(0, options);
    EXPECT_STREQ(mode->GetName(), "Style");
    EXPECT_STREQ(mode->GetDefaultValue(), "fast");
    EXPECT_EQ(mode->GetOptions(), (std::set<std::string>{"fast", "slow"}));

    // The open state of a group shows in its type: open makes it 7, closed makes it 8.
    b->ModifyGroupState(1, true);
    EXPECT_EQ(b->GetItemType(1), 7);
    b->ModifyGroupState(1, false);
    EXPECT_EQ(b->GetItemType(1), 8);
    b->ModifyGroupState(2, true); // no group
    EXPECT_EQ(b->GetItemType(2), 0);
    // Invalid indices change nothing.
    b->ModifyName(3, name);
    b->ModifyDefaultValue(-1, value);
    b->ModifyEnumerationOptions(7, options);
    b->ModifyGroupState(9, true);
    EXPECT_EQ(s.Listed(), (Items{"4:Style", "8:G", "0:N"}));
    b->cascade_destroy();
}

TEST(CustomizeSubopParameter, MovesCarryGroupsAsBlocks)
{
    SubopParamFixture s;
    const std::vector<Cam::CustomParameterData> entries{
        Cam::CustomParameterData(0, "A"),     Cam::CustomParameterData(7, "G"), Cam::CustomParameterData(1, "B"),
        Cam::CustomParameterData(9, "G-End"), Cam::CustomParameterData(2, "C"), Cam::CustomParameterData(3, "D")};
    struct Case {
        bool up;
        std::vector<int> indices;
        // Up answers the first index given, down that index plus one, even when the entry cannot
        // move: 0 stays 0 at the top, and 5 gives 6 at the bottom.
        int result;
        Items after;
    };
    // A group start moves with its members and end: up from 1 lifts G, B and G-End over A. An
    // entry that is not a group start passes one neighbour, even a group's start or end, and so
    // enters or leaves the group: down from 2 puts B behind G-End, and down from 0 puts A between
    // G and B. Neighbours chosen together move as one block, so 4 and 5 go up past G-End in order.
    const Case cases[] = {
        {true, {0}, 0, {"0:A", "7:G", "1:B", "9:G-End", "2:C", "3:D"}},
        {true, {1}, 1, {"7:G", "1:B", "9:G-End", "0:A", "2:C", "3:D"}},
        {true, {4, 5}, 4, {"0:A", "7:G", "1:B", "2:C", "3:D", "9:G-End"}},
        // Apart, each moves one place.
        {true, {2, 5}, 2, {"0:A", "1:B", "7:G", "9:G-End", "3:D", "2:C"}},
        {false, {1}, 2, {"0:A", "2:C", "7:G", "1:B", "9:G-End", "3:D"}},
        {false, {5}, 6, {"0:A", "7:G", "1:B", "9:G-End", "2:C", "3:D"}},
        {false, {4, 0}, 5, {"7:G", "0:A", "1:B", "9:G-End", "3:D", "2:C"}},
        {false, {2}, 3, {"0:A", "7:G", "9:G-End", "1:B", "2:C", "3:D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.up ? "up" : "down") << " from " << c.indices[0]);
        CB::CustomizeSubopParameter* b = s.Builder(entries);
        std::vector<int> indices = c.indices;
        EXPECT_EQ(c.up ? b->MoveUp(indices) : b->MoveDown(indices), c.result);
        EXPECT_EQ(SubopParamItems(b), c.after);
        b->cascade_destroy();
    }
}

TEST(CustomizeSubopParameter, DeleteDropsAGroupStartWithItsEndAndKeepsTheMembers)
{
    SubopParamFixture s;
    const std::vector<Cam::CustomParameterData> entries{
        Cam::CustomParameterData(7, "G"), Cam::CustomParameterData(8, "H"), Cam::CustomParameterData(0, "A"),
        Cam::CustomParameterData(9, "H-End"), Cam::CustomParameterData(9, "G-End"), Cam::CustomParameterData(1, "B")};
    struct Case {
        std::vector<int> indices;
        Items after;
    };
    // Indices mean positions before the call, whatever their order: in {1, 5} the 5 is still B
    // although H and its end go too. Deleting 0 takes the end at 4 and not the nearer one at 3,
    // which is H's. Repeated and out-of-range indices have no further effect, so {5, 2, 2, -1, 9}
    // drops just A and B.
    const Case cases[] = {
        {{0}, {"8:H", "0:A", "9:H-End", "1:B"}},
        {{1, 5}, {"7:G", "0:A", "9:G-End"}},
        // The end that went with its start takes no other entry with it.
        {{1, 3}, {"7:G", "0:A", "9:G-End", "1:B"}},
        {{5, 2, 2, -1, 9}, {"7:G", "8:H", "9:H-End", "9:G-End"}},
        {{}, {"7:G", "8:H", "0:A", "9:H-End", "9:G-End", "1:B"}},
    };
    for (const Case& c : cases) {
        CB::CustomizeSubopParameter* b = s.Builder(entries);
        std::vector<int> indices = c.indices;
        b->Delete(indices);
        EXPECT_EQ(SubopParamItems(b), c.after) << testing::PrintToString(c.indices);
        b->cascade_destroy();
    }
}

TEST(CustomizeSubopParameter, AGroupWithoutItsEndReachesTheEndOfTheList)
{
    SubopParamFixture s;
    const std::vector<Cam::CustomParameterData> entries{Cam::CustomParameterData(0, "A"), Cam::CustomParameterData(7, "G"),
                                                        Cam::CustomParameterData(1, "B")};
    CB::CustomizeSubopParameter* b = s.Builder(entries);
    std::vector<int> one{1};
    // Without an end, G and B form a block that already touches the bottom, so nothing changes,
    // though the answer is still 2.
    EXPECT_EQ(b->MoveDown(one), 2);
    EXPECT_EQ(SubopParamItems(b), (Items{"0:A", "7:G", "1:B"}));
    // The same block goes up over A, and A then counts as a member as well, because the group
    // without an end now reaches past it. That is why C is added behind A below.
    EXPECT_EQ(b->MoveUp(one), 1);
    EXPECT_EQ(SubopParamItems(b), (Items{"7:G", "1:B", "0:A"}));
    std::vector<int> zero{0};
    VORN::UString c("C");
    EXPECT_EQ(b->AddItem(0, 2, c), 0);
    EXPECT_EQ(SubopParamItems(b), (Items{"7:G", "1:B", "0:A", "2:C"}));
    b->Delete(zero);
    EXPECT_EQ(SubopParamItems(b), (Items{"1:B", "0:A", "2:C"}));
    b->cascade_destroy();
}

TEST(CustomizeSubopParameter, ResetsGiveTheStandardEntryOrFreshCopiesOfTheFirstList)
{
    SubopParamFixture s;
    Cam::CustomParameterData mode(4, "Mode", "a");
    mode.SetOptions({"a", "b"});
    mode.SetValue("current");
    Cam::CustomParameterData open(7, "G");
    Cam::CustomParameterData closed(8, "H");
    // The flag now says open while type 8 says closed. The fresh copy has to follow the type, so
    // listed[2] is expected closed.
    closed.SetGroupOpen(true);
    CB::CustomizeSubopParameter* b = s.Builder({mode, open, closed});
    int count = 0;
    Cam::CustomParameterData* own = s.op->GetCustomParameters(kSubopParamMoveType, &count)[0];
    VORN::UString renamed("Renamed");
    // This renames the operation's entry at once. The first list is a set of copies made before
    // that, which is why the reset brings back Mode.
    b->ModifyName(0, renamed);

    b->ResetToDefault();
    EXPECT_EQ(SubopParamItems(b), Items{"10:Standard Parameters"});
    EXPECT_FALSE(b->CanBeDeleted(0));

    b->ResetToInitial();
    EXPECT_EQ(SubopParamItems(b), (Items{"4:Mode", "7:G", "8:H"}));
    std::vector<int> all{0, 1, 2};
    b->Delete(all);
    // A second reset after everything was deleted still finds the whole first list: each reset
    // puts in new copies and keeps the first ones.
    b->ResetToInitial();
    b->CommitTo();
    Cam::CustomParameterData* const* listed = s.op->GetCustomParameters(kSubopParamMoveType, &count);
    ASSERT_EQ(count, 3);
    EXPECT_NE(listed[0], own);
    EXPECT_STREQ(listed[0]->GetDefaultValue(), "a");
    EXPECT_EQ(listed[0]->GetOptions(), (std::set<std::string>{"a", "b"}));
    EXPECT_STREQ(listed[0]->GetValue(), ""); // name, type, value text and options only
    EXPECT_TRUE(listed[1]->GetGroupOpen());
    EXPECT_FALSE(listed[2]->GetGroupOpen());
    EXPECT_STREQ(own->GetName(), "Renamed");
    b->cascade_destroy();
}

TEST(CustomizeSubopParameter, CommitHandsTheOperationTheListInOrder)
{
    SubopParamFixture s;
    CB::CustomizeSubopParameter* b = s.Builder({Cam::CustomParameterData(0, "A"), Cam::CustomParameterData(1, "B")});
    int count = 0;
    Cam::CustomParameterData* a = s.op->GetCustomParameters(kSubopParamMoveType, &count)[0];
    VORN::UString c("C");
    // From A, B the list becomes A, B, C, then B, C, and the move up of index 1 gives C, B. The
    // operation sees none of it until the commit.
    b->AddItem(-1, 2, c);
    std::vector<int> first{0};
    b->Delete(first);
    std::vector<int> up{1};
    b->MoveUp(up);
    EXPECT_EQ(s.Listed(), (Items{"0:A", "1:B"}));
    b->CommitTo();
    EXPECT_EQ(s.Listed(), (Items{"2:C", "1:B"}));
    // A dropped entry of the operation is still there for whoever points at it.
    EXPECT_STREQ(a->GetName(), "A");
    // Other move types keep theirs.
    EXPECT_EQ(s.op->GetCustomParameters(kSubopParamMoveType + 1, &count), nullptr);

    // The committed entries are the operation's: destroying the builder leaves them.
    const long live = HOST_live_custom_parameter_data();
    b->cascade_destroy();
    EXPECT_EQ(s.Listed(), (Items{"2:C", "1:B"}));
    EXPECT_EQ(HOST_live_custom_parameter_data(), live - 2); // the two first copies
}

TEST(CustomizeSubopParameter, DestructionFreesWhatTheBuilderStillOwnsAndNothingElse)
{
    SubopParamFixture s;
    // Set before the counts are taken, so the operation's two entries belong to the baseline and
    // anything extra at the end is the builder's.
    HOST_set_custom_parameters(s.op, kSubopParamMoveType,
                               {Cam::CustomParameterData(7, "G"), Cam::CustomParameterData(0, "A")});
    const long live = HOST_live_custom_parameter_data();
    const long memory = HOST_memory_outstanding();
    CB::CustomizeSubopParameter* b = CB::CustomizeSubopParameterFactory::Create(s.op, kSubopParamMoveType);
    VORN::UString n("N");
    // These edits take entries out of the list again that the builder made itself: N, the reset
    // copies and the standard entry. None of them was handed to the operation, so the builder has
    // to have freed them by the time it is gone.
    b->AddItem(0, 1, n);
    b->ResetToInitial();
    b->ResetToDefault();
    std::vector<int> all{0};
    b->Delete(all);
    b->cascade_destroy();
    EXPECT_EQ(HOST_live_custom_parameter_data(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
    EXPECT_EQ(s.Listed(), (Items{"7:G", "0:A"}));

    // Without an operation the list is empty and the commit writes nothing.
    CB::CustomizeSubopParameter* none = CB::CustomizeSubopParameterFactory::Create(nullptr, kSubopParamMoveType);
    EXPECT_EQ(none->GetNumberOfItems(), 0);
    // With no operation to take it over, N stays the builder's through the commit and goes away
    // with it.
    none->AddItem(-1, 0, n);
    none->CommitTo();
    none->cascade_destroy();
    EXPECT_EQ(HOST_live_custom_parameter_data(), live);
}

TEST(CustomizeSubopParameter, AnUndoBringsBackTheListBeforeTheEdits)
{
    SubopParamFixture s;
    CB::CustomizeSubopParameter* b = s.Builder({Cam::CustomParameterData(0, "A"), Cam::CustomParameterData(7, "G"),
                                                Cam::CustomParameterData(9, "G-End")});
    UNDO_PYX_mark_t mark = s.f.mark();
    VORN::UString n("N");
    // The list goes from A, G, N, G-End to G, N, G-End, A, and the deletion of index 1 then drops
    // N, leaving G, G-End, A.
    b->AddItem(1, 3, n);
    std::vector<int> one{1};
    b->MoveUp(one);
    b->Delete(one);
    b->ResetToDefault();
    // The commit lies after the mark as well, so the undo has to give the operation its old list
    // back too.
    b->CommitTo();
    EXPECT_EQ(s.Listed(), Items{"10:Standard Parameters"});
    s.f.undo_to(mark);
    EXPECT_EQ(SubopParamItems(b), (Items{"0:A", "7:G", "9:G-End"}));
    EXPECT_EQ(s.Listed(), (Items{"0:A", "7:G", "9:G-End"}));
    b->CommitTo();
    b->cascade_destroy();
    EXPECT_EQ(s.Listed(), (Items{"0:A", "7:G", "9:G-End"}));
}

// A copy keeps its own lists and copies of the entries the original made; the operation's entries stay shared.
TEST(CustomizeSubopParameter, ACopyOutlivesTheOriginalsListsAndEntries)
{
    struct Case {
        const char* what;
        bool withOperation;
        void (*edit)(CB::CustomizeSubopParameter*); // leaves an entry of its own at 1 with the value "x"
        Items items;
        Items initial; // after ResetToInitial
    };
    // Over an operation, Mode is renamed in place, then C goes in behind Count and pushes it to 2,
    // so the value x lands on C. The first list still says Mode, being copies. Without an
    // operation, D and C are both the builder's own and there is no first list, so the reset gives
    // an empty one.
    const Case cases[] = {
        {"over an operation", true,
         [](CB::CustomizeSubopParameter* b) {
             VORN::UString style("Style"), name("C"), value("x");
             b->ModifyName(1, style);
             b->AddItem(0, 2, name);
             b->ModifyDefaultValue(1, value);
         },
         {"0:Count", "2:C", "4:Style", "7:G", "9:G-End"}, {"0:Count", "4:Mode", "7:G", "9:G-End"}},
        {"without an operation", false,
         [](CB::CustomizeSubopParameter* b) {
             VORN::UString d("D"), name("C"), value("x");
             b->AddItem(-1, 1, d);
             b->AddItem(-1, 2, name);
             b->ModifyDefaultValue(1, value);
         },
         {"1:D", "2:C"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SubopParamFixture s;
        Cam::CustomParameterData mode(4, "Mode", "b");
        mode.SetOptions({"a", "b"});
        HOST_set_custom_parameters(s.op, kSubopParamMoveType,
                                   {Cam::CustomParameterData(0, "Count", "3"), mode, Cam::CustomParameterData(7, "G"),
                                    Cam::CustomParameterData(9, "G-End")});
        const long live = HOST_live_custom_parameter_data();
        CB::CustomizeSubopParameter* original =
            CB::CustomizeSubopParameterFactory::Create(c.withOperation ? s.op : nullptr, kSubopParamMoveType);
        c.edit(original);
        ASSERT_EQ(SubopParamItems(original), c.items);

        // The original is destroyed and the update run before the copy is read, so any list or
        // entry it had merely borrowed from the original would be gone by then.
        auto* copy = static_cast<CB::CustomizeSubopParameter*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr);
        original->cascade_destroy();
        UPDATE_do_update();

        EXPECT_EQ(SubopParamItems(copy), c.items);
        EXPECT_EQ(SubopParamText(copy->GetDefaultValue(1)), "x");
        if (c.withOperation) {
            // The operation's entries are still edited in place.
            VORN::UString counter("Counter");
            copy->ModifyName(0, counter);
            EXPECT_EQ(s.Listed(), (Items{"0:Counter", "4:Style", "7:G", "9:G-End"}));
            copy->CommitTo();
            EXPECT_EQ(s.Listed(), (Items{"0:Counter", "2:C", "4:Style", "7:G", "9:G-End"}));
            // The copy's C, now the operation's, and its copies of the first list.
            EXPECT_EQ(HOST_live_custom_parameter_data(), live + 5);
        }
        copy->ResetToInitial();
        EXPECT_EQ(SubopParamItems(copy), c.initial);
        copy->cascade_destroy();
        UPDATE_do_update();
        // Committed, C stays with the operation when the copy goes, which leaves one more entry
        // than before. Without an operation nothing was handed over and nothing remains.
        EXPECT_EQ(HOST_live_custom_parameter_data(), live + (c.withOperation ? 1 : 0));
    }
}

} // namespace

// An entry the builder made is its own until the commit hands it over: an undo gives back what it held. The
// operation's own entries change at once, as the operation's.
TEST(CustomizeSubopParameter, AnUndoGivesBackTheEntriesTheBuilderMade)
{
    SubopParamFixture s;
    CB::CustomizeSubopParameter* b = s.Builder({Cam::CustomParameterData(4, "Mode")});
    VORN::UString n("N"), g("G");
    b->AddItem(-1, 0, n);
    b->AddItem(-1, 8, g);
    // N, G and G-End exist before the mark, so the undo takes back the edits to them and not the
    // entries.
    UNDO_PYX_mark_t mark = s.f.mark();
    VORN::UString name("Renamed"), value("7");
    std::vector<const char*> options{"a", "b"};
    b->ModifyName(1, name);
    b->ModifyDefaultValue(1, value);
    b->ModifyEnumerationOptions(1, options);
    b->ModifyGroupState(2, true);
    EXPECT_EQ(SubopParamItems(b), (Items{"4:Mode", "0:Renamed", "7:G", "9:G-End"}));
    s.f.undo_to(mark);
    EXPECT_EQ(SubopParamItems(b), (Items{"4:Mode", "0:N", "8:G", "9:G-End"}));
    EXPECT_EQ(SubopParamText(b->GetDefaultValue(1)), "");
    EXPECT_TRUE(b->GetEnumerationOptions(1).empty());
    b->CommitTo();
    EXPECT_EQ(s.Listed(), (Items{"4:Mode", "0:N", "8:G", "9:G-End"}));

    // Handed over, the entries are the operation's: an edit acts on them at once.
    int count = 0;
    Cam::CustomParameterData* named = s.op->GetCustomParameters(kSubopParamMoveType, &count)[1];
    b->ModifyName(1, name);
    EXPECT_STREQ(named->GetName(), "Renamed");
    b->cascade_destroy();
}

// A commit that an undo takes back gives the builder its entries back: an edit of one changes a copy of its own,
// which the next undo drops, and a copy's edit leaves the original's entry.
TEST(CustomizeSubopParameter, AnUndoneCommitGivesTheBuilderItsEntriesBack)
{
    struct Case {
        const char* what;
        // Renames entry 1 after the undo of the commit and answers the builder to commit.
        CB::CustomizeSubopParameter* (*rename)(SubopParamFixture&, CB::CustomizeSubopParameter*);
    };
    // The first case renames on the same builder and undoes that; the second renames on a copy,
    // which is destroyed without a commit. Both return the original, whose N must be unchanged.
    const Case cases[] = {
        {"an undone rename",
         [](SubopParamFixture& s, CB::CustomizeSubopParameter* b) {
             UNDO_PYX_mark_t mark = s.f.mark();
             VORN::UString renamed("Renamed");
             b->ModifyName(1, renamed);
             s.f.undo_to(mark);
             return b;
         }},
        {"a copy's rename",
         [](SubopParamFixture&, CB::CustomizeSubopParameter* b) {
             auto* copy = static_cast<CB::CustomizeSubopParameter*>(OM_deep_copy_object(b, nullptr));
             VORN::UString renamed("Renamed");
             copy->ModifyName(1, renamed);
             EXPECT_EQ(SubopParamItems(copy), (Items{"4:Mode", "0:Renamed"}));
             copy->cascade_destroy();
             return b;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SubopParamFixture s;
        CB::CustomizeSubopParameter* b = s.Builder({Cam::CustomParameterData(4, "Mode")});
        VORN::UString n("N");
        b->AddItem(-1, 0, n);
        // Set after N is added but before the commit, so the undo takes N from the operation and
        // leaves it in the builder's list.
        UNDO_PYX_mark_t mark = s.f.mark();
        b->CommitTo();
        s.f.undo_to(mark);
        ASSERT_EQ(s.Listed(), Items{"4:Mode"});
        ASSERT_EQ(SubopParamItems(b), (Items{"4:Mode", "0:N"}));

        // Whichever way the rename went, the commit has to hand over N under its old name. If the
        // rename had stuck to the original's entry, Renamed would turn up in both lists.
        c.rename(s, b)->CommitTo();
        EXPECT_EQ(SubopParamItems(b), (Items{"4:Mode", "0:N"}));
        EXPECT_EQ(s.Listed(), (Items{"4:Mode", "0:N"}));
        b->cascade_destroy();
    }
}
