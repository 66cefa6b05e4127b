// The model behind the dialog that customizes an operation's dialog: its lists, position queries, event
// lists from the operation's event sets, the template layout and the resets.
#include "feature/CamBuilder_CustomizeBuilder.hpp"

#include "corvane/dialog_layout.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "feature/customize_lists.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/update.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

using customize_lists::Entries;
using customize_lists::Read;
using customize_lists::Records;
// The pool name under which the host counts the builder's pools. The tests use that count to see
// whether a pool is still alive.
constexpr const char* kPool = "Custom Item Lists Pool";

// The texts of the host's recorded assertions in the order they were reported, so a comparison
// checks their order too.
std::vector<std::string> Assertions()
{
    std::vector<std::string> texts;
    for (const HOST_Report& r : HOST_assertions())
        texts.push_back(r.text);
    return texts;
}


// An operation and the three lists its customization dialog gives the builder.
struct CustomizeBuilderDialog {
    // Members are initialized in the order they are declared, so the fixture has to stay above the
    // operation made from it.
    mtest::Fixture f;
    OPR* op = f.operation("O", f.geometry("G"));
    Entries all = {{10, "Tool"}, {20, "Feeds"}, {4118, "Start"}, {30, "Depth"}, {4119, "End"}, {40, "Stepover"}};
    Entries defaults = {{1017, "Main"}, {10, "Tool"}, {1018, "Main"}, {40, "Stepover"}};
    Entries last = {{20, "Feeds"}, {1001, "Note"}, {30, "Depth"}};

    // Turns the three entry lists into records and creates the builder from them. A test changes
    // all, defaults or last before calling it. The records are kept in members, so the pointers in
    // m_lists stay valid after the call. A second call refills them from the current entries.
    CB::CustomizeBuilder* Make()
    {
        m_all = Records(all);
        m_defaults = Records(defaults);
        m_last = Records(last);
        m_lists[0] = {m_all.data(), static_cast<int>(m_all.size())};
        m_lists[1] = {m_defaults.data(), static_cast<int>(m_defaults.size())};
        m_lists[2] = {m_last.data(), static_cast<int>(m_last.size())};
        return CB::CustomizeBuilderFactory::Create(op, &m_lists[0], &m_lists[1], &m_lists[2]);
    }

    // An event set of the operation in the item, holding user-defined events by name and, for names
    // starting with '!', markers.
    PATH_ud_entity* Events(int item, const std::vector<std::string>& names)
    {
        PATH_ud_entity* set = PATH_ud_entityFactory::object(f.part(), 1, false);
        for (const std::string& name : names) {
            // The '!' only selects the kind of entity and is not part of the marker's name.
            if (name[0] == '!')
                PATH_markerFactory::object(set, name.c_str() + 1);
            else
                HOST_create_event(set, mtest::EventDef(name.c_str(), {}));
        }
        // The item holds the set's tag, so a test can later point the item elsewhere or delete the
        // set under it.
        op->set_tag_value(item, set->GetObjectTag());
        return set;
    }

    std::vector<CAM_item_id_s> m_all, m_defaults, m_last;
    CAM_items_list_s m_lists[3] = {};
};

TEST(CustomizeBuilder, WithoutParamNothingIsCreated)
{
    CustomizeBuilderDialog d;
    // The lists are present but empty, which leaves the PARAM as the only thing missing.
    CAM_items_list_s empty{nullptr, 0};
    auto e = mtest::Raised([&] { CB::CustomizeBuilderFactory::Create(nullptr, &empty, &empty, &empty); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "CustomizeBuilder class received no PARAM object.");
    EXPECT_TRUE(HOST_live_objects(CB::CustomizeBuilderClassId).empty());
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 0);
}

TEST(CustomizeBuilder, MissingListsAreReportedAndCountAsEmpty)
{
    CustomizeBuilderDialog d;
    auto records = Records(d.all);
    CAM_items_list_s all = {records.data(), static_cast<int>(records.size())};

    auto* b = CB::CustomizeBuilderFactory::Create(d.op, nullptr, nullptr, nullptr);
    EXPECT_TRUE(HOST_assertions().empty()); // reported only when the checks are on
    EXPECT_EQ(b->GetCustomListSize(), 0);

    // From here on the same creation also reports each missing list, one assertion per list in the
    // order of the arguments.
    MACH__checking_level = 1;
    b = CB::CustomizeBuilderFactory::Create(d.op, nullptr, nullptr, nullptr);
    EXPECT_EQ(Assertions(),
              (std::vector<std::string>{"allList != NULL", "defaultList != NULL", "lastSelection != NULL"}));
    EXPECT_EQ(b->GetCustomListSize(), 0);
    EXPECT_TRUE(Read(b->AskAvailableList()).empty());
    EXPECT_TRUE(Read(b->AskDefaultList()).empty());

    // Drops the earlier reports, so the next comparison sees only those of the creation that
    // follows.
    HOST_clear_reports();
    b = CB::CustomizeBuilderFactory::Create(d.op, &all, nullptr, nullptr);
    EXPECT_EQ(Assertions(), (std::vector<std::string>{"defaultList != NULL", "lastSelection != NULL"}));
    // With no last selection the layout is empty and removes nothing. Of the six entries in the
    // all list only the event entries 4118 and 4119 are left out, which gives four.
    EXPECT_EQ(Read(b->AskAvailableList()), (Entries{{10, "Tool"}, {20, "Feeds"}, {30, "Depth"}, {40, "Stepover"}}));

    // A list whose count runs negative, or without its array, is empty too.
    HOST_clear_reports();
    // Both lists are there as structures, so nothing is asserted although the checks are still on.
    // Only their contents are unusable.
    CAM_items_list_s negative = {records.data(), -3}, noArray = {nullptr, 4};
    b = CB::CustomizeBuilderFactory::Create(d.op, &all, &negative, &noArray);
    EXPECT_TRUE(HOST_assertions().empty());
    EXPECT_TRUE(Read(b->AskDefaultList()).empty());
    EXPECT_EQ(b->GetCustomListSize(), 0);
}

TEST(CustomizeBuilder, ListsStartFromTheGivenOnes)
{
    CustomizeBuilderDialog d;
    // Gives id 20 a second entry in the all list. As 20 is in the layout, both of its entries have
    // to vanish from the available list.
    d.all.emplace_back(20, "Feeds again");
    auto* b = d.Make();
    EXPECT_EQ(Read(b->AskCustomList()), d.last);
    EXPECT_EQ(Read(b->AskTemporaryCustomList()), d.last);
    EXPECT_EQ(Read(b->AskDefaultList()), d.defaults);
    // In the all list's order, without the layout's ids (however often they occur) and the event entries.
    const Entries avail = {{10, "Tool"}, {40, "Stepover"}};
    EXPECT_EQ(Read(b->AskAvailableList()), avail);
    EXPECT_EQ(Read(b->AskTemporaryAvailableList()), avail);
    EXPECT_EQ(b->GetCustomListSize(), 3);
    EXPECT_TRUE(b->IsItemTagExist(1001));
    // The query looks at the layout only: 10 is in the all list and the available list but not in
    // the layout.
    EXPECT_FALSE(b->IsItemTagExist(10));
    EXPECT_EQ(b->GetParamObject(), d.op);
}

TEST(CustomizeBuilder, PositionsNameEntriesFromOne)
{
    CustomizeBuilderDialog d;
    d.last = {{10, "Tool"}, {1017, "Main"}, {20, "Feeds"}, {1018, "Main"}};
    auto* b = d.Make();
    struct Case {
        int position;
        int type;
        unsigned tag;
        const char* label; // "-": left as it was
        bool group;
    };
    // Position 0 answers like position 1. A negative position still gives the first entry's type,
    // 10, but tag 0 and no label. The layout has four entries, so 5 is the first position past the
    // end, where the type is -1. Of the grouping entries the opening 1017 is a group item and the
    // closing 1018 is not.
    const Case cases[] = {
        {-7, 10, 0, "-", false}, {-1, 10, 0, "-", false},        {0, 10, 10, "Tool", false},
        {1, 10, 10, "Tool", false}, {2, 1017, 1017, "Main", true}, {4, 1018, 1018, "Main", false},
        {5, -1, 0, "-", false},     {9, -1, 0, "-", false},       {1 << 30, -1, 0, "-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(b->GetItemType(c.position), c.type);
        EXPECT_EQ(b->GetItemTag(c.position), c.tag);
        // Starting from "-" shows the difference between a label left alone and one set to an
        // empty text.
        VORN::UString label("-");
        b->AskItemLabel(c.position, &label);
        EXPECT_STREQ(label.c_str(), c.label);
        EXPECT_EQ(b->IsGroupItem(c.position), c.group);
    }
}

TEST(CustomizeBuilder, GroupItemIsTheInnermostEnclosingGrouping)
{
    CustomizeBuilderDialog d;
    // The page spans positions 1 to 10, the group 2 to 8 inside it, and the pair 1004 and 1005
    // positions 4 to 6 inside the group.
    d.last = {{1010, "Page"}, {1017, "G"}, {10, ""}, {1004, ""}, {20, ""}, {1005, ""},
              {30, ""},       {1018, "G"}, {40, ""}, {1011, "Page"}, {50, ""}};
    auto* b = d.Make();
    // An opening entry answers with the grouping around it, so position 2 gives the page's 1010
    // and position 1 gives -1. A closing entry still belongs to its own grouping: position 6 gives
    // 1004 and position 8 gives 1017. Positions outside the page or past the end give -1.
    const std::pair<int, int> cases[] = {{0, -1}, {1, -1}, {2, 1010}, {3, 1017}, {5, 1004}, {6, 1004},
                                         {7, 1017}, {8, 1017}, {9, 1010}, {11, -1}, {12, -1}, {40, -1}};
    for (auto [position, group] : cases)
        EXPECT_EQ(b->GetGroupItem(position), group) << position;
}

TEST(CustomizeBuilder, GroupEndMatchesOverNestedPairs)
{
    // The search is tested on a bare list without a builder, so the indexes here count from 0,
    // unlike the builder's positions.
    CB::CustomItemList list;
    for (const auto& r : Records({{1017, "A"}, {1019, "B"}, {10, ""}, {1018, "B"}, {1010, "P"}, {1010, "Q"},
                                  {1011, "Q"}, {1011, "P"}, {1018, "A"}, {1002, ""}, {1000, ""}}))
        list.push_back(r);
    const auto at = [&](int i) { return list.begin() + i; };
    // Expresses the iterator found as an index. A search that finds nothing returns the list's
    // end, which becomes the list's size, 11.
    const auto end = [&](int i, int kind) { return CB::FindGroupEnd(list, at(i), kind) - list.begin(); };
    const auto none = static_cast<long>(list.size());
    // The search from A at index 0 meets the closed group B at 1, so the 1018 at index 3 ends B
    // and the one at 8 ends A.
    EXPECT_EQ(end(0, 1018), 8); // a closed group inside an open one counts as a group
    EXPECT_EQ(end(1, 1018), 3);
    EXPECT_EQ(end(4, 1011), 7);
    EXPECT_EQ(end(5, 1011), 6);
    EXPECT_EQ(end(9, 1003), none); // never closed
    EXPECT_EQ(end(10, 0), none);   // no end kind
    // Starting at the end is allowed and gives the end back.
    EXPECT_EQ(CB::FindGroupEnd(list, list.end(), 1018), list.end());
}

TEST(CustomizeBuilder, StartEventsFromPostCommandsWhenTheyApply)
{
    CustomizeBuilderDialog d;
    d.Events(1600, {"Coolant", "Opstop"});
    // Item 115 holds a set too, yet its event must not show up: while 1600 applies, the end list
    // keeps only its leading "All Events" entry.
    d.Events(115, {"Ignored"});
    auto* b = d.Make();
    EXPECT_EQ(Read(b->AskStartUDEList()), (Entries{{4118, "All Events"}, {4118, "Coolant"}, {4118, "Opstop"}}));
    EXPECT_EQ(Read(b->AskEndUDEList()), (Entries{{4119, "All Events"}}));
}

TEST(CustomizeBuilder, EventItemsFallBackInOrder)
{
    struct Case {
        std::vector<int> notApplicable;
        Entries start, end;
    };
    // The start list takes its events from 1600, then 114, then 121, and the end list from 115,
    // then 122. Each row rules out more items. In the second, 1600 and 114 are out, so the start
    // list shows S121 while the end list still shows E115. With every item ruled out only the "All
    // Events" entries remain.
    const Case cases[] = {
        {{1600}, {{4118, "All Events"}, {4118, "S114"}}, {{4119, "All Events"}, {4119, "E115"}}},
        {{1600, 114}, {{4118, "All Events"}, {4118, "S121"}}, {{4119, "All Events"}, {4119, "E115"}}},
        {{1600, 114, 115}, {{4118, "All Events"}, {4118, "S121"}}, {{4119, "All Events"}, {4119, "E122"}}},
        {{1600, 114, 121, 115, 122}, {{4118, "All Events"}}, {{4119, "All Events"}}},
    };
    for (const Case& c : cases) {
        // Each case needs its own operation, because the item statuses set below would otherwise
        // carry over into the next one.
        CustomizeBuilderDialog d;
        d.Events(114, {"S114"});
        d.Events(121, {"S121"});
        d.Events(115, {"E115"});
        d.Events(122, {"E122"});
        for (int item : c.notApplicable)
            HOST_set_item_status(d.op, item, 2);
        auto* b = d.Make();
        EXPECT_EQ(Read(b->AskStartUDEList()), c.start);
        EXPECT_EQ(Read(b->AskEndUDEList()), c.end);
    }
}

TEST(CustomizeBuilder, EventWalkEndsAtAnEventThatIsNoUserDefinedOne)
{
    CustomizeBuilderDialog d;
    // The marker stands between B and C, so an event list that merely skipped it would still show
    // C.
    PATH_ud_entity* set = d.Events(1600, {"A", "B", "!Marker", "C"});
    auto* b = d.Make();
    EXPECT_EQ(Read(b->AskStartUDEList()), (Entries{{4118, "All Events"}, {4118, "A"}, {4118, "B"}}));

    // A chosen item without a set stops there: the items after it are not asked.
    d.op->set_tag_value(1600, NULL_TAG);
    // Gives 114 a set of its own, so that a wrong step on to it would show up as S114 in the list.
    d.Events(114, {"S114"});
    // The list does not follow changes of the operation by itself here, so it is loaded again
    // after each one.
    b->LoadStartUDEList();
    EXPECT_EQ(Read(b->AskStartUDEList()), (Entries{{4118, "All Events"}}));

    // A set deleted under the item reads as none.
    d.op->set_tag_value(1600, set->GetObjectTag());
    set->delete_entity();
    b->LoadStartUDEList();
    EXPECT_EQ(Read(b->AskStartUDEList()), (Entries{{4118, "All Events"}}));
}

TEST(CustomizeBuilder, LongNamesAreCutWithinTheRecord)
{
    CustomizeBuilderDialog d;
    // 130 bytes and a two-byte character would straddle the 131st byte.
    const std::string ascii(140, 'x');
    // A cut at 131 bytes would keep the first byte of the two-byte character and lose the second.
    // The expected name therefore stops before it, at 130 bytes, while the plain ASCII name keeps
    // all 131.
    const std::string wide = std::string(130, 'y') + "\xc3\xa9" + "zzzzzzz";
    d.Events(1600, {ascii, wide});
    auto* b = d.Make();
    const Entries start = Read(b->AskStartUDEList());
    // Three entries, because "All Events" comes before the two names at index 0.
    ASSERT_EQ(start.size(), 3u);
    EXPECT_EQ(start[1].second, ascii.substr(0, 131));
    EXPECT_EQ(start[2].second, wide.substr(0, 130));

    // A caller's record without a terminator ends with the record.
    CAM_item_id_s full{};
    full.id = 77;
    // Fills the name to its last byte, so no terminator is left to stop a read.
    std::memset(full.name, 'n', sizeof full.name);
    CAM_items_list_s list = {&full, 1};
    b = CB::CustomizeBuilderFactory::Create(d.op, &list, &list, &list);
    const Entries layout = Read(b->AskCustomList());
    ASSERT_EQ(layout.size(), 1u);
    EXPECT_EQ(layout[0].second, std::string(131, 'n'));
}

TEST(CustomizeBuilder, TemplateLayoutReplacesTheLayout)
{
    CustomizeBuilderDialog d;
    OPR* counterpart = d.f.operation("T", d.f.geometry("TG"));
    // Covers the three ways a name can turn out: 40 is empty and known to the all list, 99 is
    // empty and unknown there, and 30 brings its own name, which wins over "Depth".
    HOST_set_dialog_layout(counterpart, {{1010, "Page"}, {40, ""}, {99, ""}, {1011, "Page"}, {30, "Own"}});
    auto* b = d.Make();
    const Entries tempAvail = Read(b->AskTemporaryAvailableList());

    // No counterpart: nothing changes.
    b->UpdateFromTemplate();
    EXPECT_EQ(Read(b->AskCustomList()), d.last);
    EXPECT_EQ(HOST_template_counterpart_asks(), 1);

    HOST_set_template_counterpart(d.op, counterpart);
    b->UpdateFromTemplate();
    EXPECT_NE(HOST_template_counterpart_pool(), nullptr);
    // Empty names take the all list's; an id the all list lacks keeps its empty name.
    EXPECT_EQ(Read(b->AskCustomList()),
              (Entries{{1010, "Page"}, {40, "Stepover"}, {99, ""}, {1011, "Page"}, {30, "Own"}}));
    // The available list is worked out again from the new layout: 30 and 40 are now in use, which
    // leaves 10 and 20. The working copies checked next stay as they were.
    EXPECT_EQ(Read(b->AskAvailableList()), (Entries{{10, "Tool"}, {20, "Feeds"}}));
    EXPECT_EQ(Read(b->AskTemporaryCustomList()), d.last);
    EXPECT_EQ(Read(b->AskTemporaryAvailableList()), tempAvail);
}

TEST(CustomizeBuilder, ResetToDefaultKeepsTheWorkingCopies)
{
    CustomizeBuilderDialog d;
    auto* b = d.Make();
    b->ResetToDefault();
    EXPECT_EQ(Read(b->AskCustomList()), d.defaults);
    // The defaults use 10 and 40, so 20 and 30 become available, the reverse of the start.
    EXPECT_EQ(Read(b->AskAvailableList()), (Entries{{20, "Feeds"}, {30, "Depth"}}));
    EXPECT_EQ(Read(b->AskTemporaryCustomList()), d.last);
    EXPECT_EQ(Read(b->AskTemporaryAvailableList()), (Entries{{10, "Tool"}, {40, "Stepover"}}));

    // The updates make the working copies the lists.
    b->UpdateCustomList();
    b->UpdateAvailableList();
    EXPECT_EQ(Read(b->AskCustomList()), d.last);
    EXPECT_EQ(Read(b->AskAvailableList()), (Entries{{10, "Tool"}, {40, "Stepover"}}));
}

TEST(CustomizeBuilder, IsGroupExistCopiesTheLayoutFirst)
{
    CustomizeBuilderDialog d;
    // Adds a closed group and a tab page to the defaults, which become the layout through the
    // reset below.
    d.defaults.emplace_back(1019, "Closed");
    d.defaults.emplace_back(1010, "Page");
    auto* b = d.Make();
    b->ResetToDefault();
    // The working copy still holds the last selection here, which has no group at all. "Main" can
    // be found only because the call first copies the layout over it.
    EXPECT_TRUE(b->IsGroupExist("Main"));
    EXPECT_EQ(Read(b->AskTemporaryCustomList()), d.defaults);
    EXPECT_TRUE(b->IsGroupExist("Closed"));
    // Names are compared with their case.
    EXPECT_FALSE(b->IsGroupExist("main"));
    EXPECT_FALSE(b->IsGroupExist("Page")); // a tab page is no group
    EXPECT_FALSE(b->IsGroupExist("Tool"));
}

TEST(CustomizeBuilder, GroupStateOpensAndClosesGroupsOnly)
{
    CustomizeBuilderDialog d;
    d.last = {{1017, "G"}, {10, "Tool"}, {1018, "G"}, {1010, "P"}, {1011, "P"}};
    auto* b = d.Make();
    const struct {
        int position, state, id;
    } steps[] = {{1, 1, 1019}, {1, 2, 1019}, {1, 0, 1017}, {1, -1, 1017}, {4, 1, 1010}, {2, 1, 10}, {3, 1, 1018}};
    for (auto s : steps) {
        b->SetGroupState(s.position, s.state);
        EXPECT_EQ(b->GetItemType(s.position), s.id) << s.position << " " << s.state;
    }
    EXPECT_EQ(Read(b->AskTemporaryCustomList()), d.last); // the layout itself changes
}

TEST(CustomizeBuilder, DefaultAnswersOfTheVirtualQueries)
{
    CustomizeBuilderDialog d;
    auto* b = d.Make();
    // The value 99 has to disappear, which shows that the call replaces the contents of the vector
    // and does not append to them.
    std::vector<int> types = {99};
    b->GetValidItemTypes(types);
    EXPECT_EQ(types, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(b->AllowSubDialogEditing());
    EXPECT_FALSE(b->AllowSubDialogEditingForItem(10));
    EXPECT_TRUE(b->CanBeDeleted(1));
    EXPECT_FALSE(b->RequiresCheckBox(1));
    EXPECT_FALSE(b->IsChecked(1));
    EXPECT_TRUE(b->CanBeMovedOutsideOfGroup(1));
    EXPECT_TRUE(b->CanAcceptItem(1017, 10));
    EXPECT_TRUE(b->ValidateName(1, ""));
    // Runs over the neighbouring ids as well, so an id wrongly taken for a grouping is noticed.
    // Both 1017 and 1019 open a group, and 1018 is the one end for either.
    for (int id = 990; id < 1030; ++id) {
        const bool opens = id == 1002 || id == 1004 || id == 1010 || id == 1012 || id == 1017 || id == 1019;
        const bool ends = id == 1003 || id == 1005 || id == 1011 || id == 1013 || id == 1018;
        EXPECT_EQ(b->IsGroupingItem(id), opens) << id;
        EXPECT_EQ(b->IsEndGroupingItem(id), ends) << id;
    }
}

TEST(CustomizeBuilder, ListsHandedOutLiveInThePoolUntilDispose)
{
    CustomizeBuilderDialog d;
    const long before = HOST_memory_outstanding();
    auto* b = d.Make();
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 1);
    // Each call hands out a new list with its own array, even when nothing changed in between.
    // These lists live in the builder's pool, so they are read before the dispose.
    CAM_items_list_s* first = b->AskCustomList();
    CAM_items_list_s* second = b->AskCustomList();
    EXPECT_NE(first, second);
    EXPECT_NE(first->items, second->items);
    EXPECT_EQ(Read(first), Read(second));
    EXPECT_EQ(Read(b->AskEndUDEList()), (Entries{{4119, "All Events"}}));

    b->dispose();
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 0);
    char null[32];
    // How %p prints a null pointer depends on the platform, so the expected text is made with the
    // same format and not written out.
    std::snprintf(null, sizeof null, "%p", static_cast<void*>(nullptr));
    const std::set<std::string> gone = {"m_memoryPool",     "m_allItemsList",      "m_availItemsList",
                                        "m_tempAvailItemsList", "m_defaultItemsList", "m_lastCustomItemsList",
                                        "m_startUDEList",   "m_endUDEList",        "m_customItemsList",
                                        "m_tempCustomItemsList"};
    std::set<std::string> seen;
    for (const HOST_Attribute& a : HOST_attributes(b))
        if (gone.count(a.name)) {
            EXPECT_EQ(a.value, null) << a.name;
            seen.insert(a.name);
        }
    // Without this check an attribute that was renamed or no longer listed would go unnoticed,
    // since the loop above compares only the names it finds.
    EXPECT_EQ(seen, gone);
    EXPECT_EQ(b->GetCustomListSize(), 0);
    EXPECT_EQ(b->GetItemType(1), -1);

    MACH__checking_level = 1;
    // With its lists gone the builder returns null and, as the checks are on, reports the missing
    // list.
    EXPECT_EQ(b->AskCustomList(), nullptr);
    EXPECT_EQ(Assertions(), std::vector<std::string>{"camItemsList != NULL"});
    b->cascade_destroy();
    // The dispose frees the pool, but the builder itself still holds host memory, so the balance
    // is compared only after its destruction.
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

TEST(CustomizeBuilder, UndoneDisposeGivesTheListsAndPoolBack)
{
    CustomizeBuilderDialog d;
    auto* b = d.Make();
    CAM_items_list_s* handed = b->AskCustomList();
    const Entries custom = Read(handed);
    // The mark is set after the builder is made, so the undo takes back the dispose and not the
    // builder.
    auto mark = d.f.mark();
    b->dispose();
    EXPECT_EQ(b->GetCustomListSize(), 0);
    // The log keeps them while the undo can reach the dispose.
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 1);
    d.f.undo_to(mark);
    // The builder answers as before the dispose; what it handed out lives on in its pool.
    EXPECT_EQ(b->GetCustomListSize(), 3);
    EXPECT_EQ(Read(b->AskCustomList()), custom);
    EXPECT_EQ(Read(handed), custom);
    EXPECT_NE(b->AskAvailableList(), nullptr);
    // Uses the restored lists for more than reading: the reset brings the defaults in, the
    // template step finds no counterpart and changes nothing, and "Main" is then found among the
    // defaults.
    b->ResetToDefault();
    b->UpdateFromTemplate();
    EXPECT_TRUE(b->IsGroupExist("Main"));

    // Disposed again and the mark dropped: nothing stays.
    b->dispose();
    // While the mark exists the log could still restore the pool, so the pool count reaches zero
    // only after the mark is dropped.
    UNDO_PYX_delete_to_mark(mark, nullptr);
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 0);
    b->cascade_destroy();
}

// Every list the builder hands out, and the pool they live in.
struct CustomizeBuilderState {
    // In the order CustomizeBuilderStateOf() asks for them: available, its working copy, start
    // events, end events, defaults, the layout at index 5 and the layout's working copy.
    std::vector<Entries> lists;
    std::string pool;
    // Compares the pool as well, so the states of a builder and its copy are equal only once the
    // pool has been evened out.
    bool operator==(const CustomizeBuilderState&) const = default;
};
CustomizeBuilderState CustomizeBuilderStateOf(CB::CustomizeBuilder* b)
{
    CustomizeBuilderState state;
    // Every ask hands out a new list, so the contents are kept and not the pointers. A null list
    // is recorded as an entry with id -1, which keeps it apart from an empty one.
    for (CAM_items_list_s* list : {b->AskAvailableList(), b->AskTemporaryAvailableList(), b->AskStartUDEList(),
                                   b->AskEndUDEList(), b->AskDefaultList(), b->AskCustomList(),
                                   b->AskTemporaryCustomList()})
        state.lists.push_back(list ? Read(list) : Entries{{-1, "none"}});
    for (const HOST_Attribute& a : HOST_attributes(b))
        if (a.name == "m_memoryPool")
            state.pool = a.value;
    return state;
}

// A copy works on lists and a pool of its own: the original's go with it, or with its dispose.
TEST(CustomizeBuilder, ACopyOutlivesTheOriginalsListsAndPool)
{
    CustomizeBuilderDialog d;
    d.Events(1600, {"Coolant"});
    auto* original = d.Make();
    // The label goes into the working copy, and the update makes that the layout, which grows from
    // three entries to four. The item added afterwards stays in the working copy, so the two lists
    // differ and a copy that mixed them up would be caught.
    original->AddLabel(1, "Note");
    original->UpdateCustomList();
    int picked[] = {1};
    original->AddCustomizableItems(2, 1, picked);
    const CustomizeBuilderState before = CustomizeBuilderStateOf(original);
    ASSERT_EQ(before.lists[5].size(), 4u);

    auto* copy = static_cast<CB::CustomizeBuilder*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    CustomizeBuilderState copied = CustomizeBuilderStateOf(copy);
    EXPECT_NE(copied.pool, before.pool);
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 2);
    // The copy's dispose leaves the original's lists.
    auto* second = static_cast<CB::CustomizeBuilder*>(OM_deep_copy_object(original, nullptr));
    second->dispose();
    EXPECT_EQ(CustomizeBuilderStateOf(original).lists, before.lists);
    second->cascade_destroy();

    original->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 1);
    // The pools were already shown to differ. Setting them equal lets the next comparison judge
    // the lists alone.
    copied.pool = before.pool;
    EXPECT_EQ(copied, before);
    // The earlier state was read while the original was alive. Reading the copy again now shows
    // that its lists did not go away with the original's pool.
    EXPECT_EQ(CustomizeBuilderStateOf(copy).lists, before.lists);
    copy->UpdateCustomList();
    // The copy also took over the pending working copy: its fifth entry is the item added to the
    // original after its update.
    EXPECT_EQ(copy->GetCustomListSize(), 5);
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 0);

    // After an undone dispose the original answers as before it, and so does its copy, in a pool of its own.
    auto* disposed = d.Make();
    const CustomizeBuilderState made = CustomizeBuilderStateOf(disposed);
    auto mark = d.f.mark();
    disposed->dispose();
    d.f.undo_to(mark);
    // The pool is part of this comparison, so the undo has to bring back the same pool and not
    // just equal lists.
    EXPECT_EQ(CustomizeBuilderStateOf(disposed), made);
    auto* again = static_cast<CB::CustomizeBuilder*>(OM_deep_copy_object(disposed, nullptr));
    EXPECT_EQ(CustomizeBuilderStateOf(again).lists, made.lists);
    EXPECT_EQ(again->GetCustomListSize(), 3);
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 2);
    UNDO_PYX_delete_to_mark(mark, nullptr);
    again->cascade_destroy();
    disposed->cascade_destroy();
    UPDATE_do_update();
}

} // namespace
