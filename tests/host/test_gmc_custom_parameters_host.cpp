// The custom parameter entries of the core and the lists a generic-motion operation keeps per move type: who
// owns the entries a list takes and drops, what an undo brings back, and the name check that keeps case.
#include "corvane/gmc_op.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/journal.hpp"
#include "support/fixtures.hpp"
#include "zarric/name.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Copies the names out of a move type's list, so a result doesn't depend on the array staying
// valid. Where the getter answers null with a count of 0, the loop never touches the pointer.
// Listed entries must not be null, as each one is asked for its name.
std::vector<std::string> GmcListedNames(const Cam::GmcOp* op, int type)
{
    int count = -1;
    Cam::CustomParameterData* const* entries = op->GetCustomParameters(type, &count);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(entries[i]->GetName());
    return names;
}

TEST(GmcCustomParametersHost, EntriesAreCountedWhileTheyLiveAndCompareTheirGroupFlag)
{
    // Counts are compared with this starting value, so entries already alive elsewhere don't
    // disturb the test.
    const long before = HOST_live_custom_parameter_data();
    {
        Cam::CustomParameterData a(7, "G", "x");
        EXPECT_FALSE(a.GetGroupOpen());
        Cam::CustomParameterData b = a;
        EXPECT_EQ(a, b);
        // The flag is the only thing changed since the copy compared equal, so the inequality
        // below can only come from it.
        b.SetGroupOpen(true);
        EXPECT_TRUE(b.GetGroupOpen());
        EXPECT_NE(a, b);
        Cam::CustomParameterData moved = std::move(b);
        EXPECT_TRUE(moved.GetGroupOpen());
        auto* heap = new Cam::CustomParameterData(moved);
        // A moved-from entry is still a live object: a, b, moved and heap make four. Deleting heap
        // leaves three, and the end of the scope takes those.
        EXPECT_EQ(HOST_live_custom_parameter_data(), before + 4);
        delete heap;
        EXPECT_EQ(HOST_live_custom_parameter_data(), before + 3);
    }
    EXPECT_EQ(HOST_live_custom_parameter_data(), before);
}

TEST(GmcCustomParametersHost, ListsAreKeptPerMoveTypeAndTheSetterTakesTheEntriesOver)
{
    mtest::Fixture f;
    auto* op = f.make_operation<Cam::GmcOp>("GMC", f.group("G"));
    // Starting at -1 shows that the getter writes 0 itself when a type has no list.
    int count = -1;
    EXPECT_EQ(op->GetCustomParameters(110, &count), nullptr);
    EXPECT_EQ(count, 0);

    HOST_set_custom_parameters(op, 110, {Cam::CustomParameterData(0, "a"), Cam::CustomParameterData(1, "b")});
    EXPECT_EQ(GmcListedNames(op, 110), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(GmcListedNames(op, 111).empty());
    // The entries passed in were temporaries, so the pointers to follow are read back from the
    // operation. They are fetched now because the next setter call drops b from the list.
    Cam::CustomParameterData* a = op->GetCustomParameters(110, &count)[0];
    Cam::CustomParameterData* b = op->GetCustomParameters(110, &count)[1];

    // Null entries are left out, an entry given twice is listed once, the dropped one stays alive.
    auto* c = new Cam::CustomParameterData(2, "c");
    Cam::CustomParameterData* given[] = {c, nullptr, a, c};
    // Switched on and cleared only here, so the lines compared below hold nothing from the setup.
    HOST_journal_enable(true);
    HOST_journal_clear();
    op->SetCustomParameters(110, 4, given);
    EXPECT_EQ(GmcListedNames(op, 110), (std::vector<std::string>{"c", "a"}));
    // The journal gives the number of entries kept, not the number passed: four slots less the
    // null and the second c make 2.
    EXPECT_EQ(HOST_journal_lines(), std::vector<std::string>{"SetCustomParameters(GMC, 110, 2)"});
    EXPECT_STREQ(b->GetName(), "b");
    // Cam::GetCustomParameters sees the same list, so moves made after it take the new definitions.
    EXPECT_EQ(Cam::GetCustomParameters(op, 110, &count)[0], c);

    const long live = HOST_live_custom_parameter_data();
    // Null is accepted as the array when the count is 0. Emptying the list frees nothing, so the
    // live count stays the same until the reset, which frees a, b and c: hence live - 3.
    op->SetCustomParameters(110, 0, nullptr);
    EXPECT_TRUE(GmcListedNames(op, 110).empty());
    EXPECT_EQ(HOST_live_custom_parameter_data(), live);
    HOST_reset();
    EXPECT_EQ(HOST_live_custom_parameter_data(), live - 3);
}

TEST(GmcCustomParametersHost, AnUndoListsTheEntriesBeforeAgain)
{
    mtest::Fixture f;
    auto* op = f.make_operation<Cam::GmcOp>("GMC", f.group("G"));
    HOST_set_custom_parameters(op, 120, {Cam::CustomParameterData(0, "a")});
    int count = 0;
    Cam::CustomParameterData* a = op->GetCustomParameters(120, &count)[0];
    // The mark comes after the first list is set, so the undo goes back to "a" and not to an empty
    // list.
    UNDO_PYX_mark_t mark = f.mark();
    Cam::CustomParameterData* given[] = {new Cam::CustomParameterData(3, "n")};
    op->SetCustomParameters(120, 1, given);
    EXPECT_EQ(GmcListedNames(op, 120), std::vector<std::string>{"n"});
    f.undo_to(mark);
    // This has to be an ASSERT: the next line indexes the list, which could be null if the undo
    // had failed.
    ASSERT_EQ(GmcListedNames(op, 120), std::vector<std::string>{"a"});
    // Compares pointers, not names: the undo must list the very same entry again, not an equal
    // copy of it.
    EXPECT_EQ(op->GetCustomParameters(120, &count)[0], a);
    // The entry the undo dropped is still the store's: listing it again takes it back, not twice.
    op->SetCustomParameters(120, 1, given);
    EXPECT_EQ(GmcListedNames(op, 120), std::vector<std::string>{"n"});
}

TEST(GmcCustomParametersHost, EditingIsAllowedPerMoveTypeUntilTheReset)
{
    mtest::Fixture f;
    auto* op = f.make_operation<Cam::GmcOp>("GMC", f.group("G"));
    auto* other = f.make_operation<Cam::GmcOp>("OTHER", f.group("H"));
    EXPECT_FALSE(op->AllowsCustomParameterEditing(110));
    HOST_set_gmc_custom_parameters_editable(op, 110, true);
    EXPECT_TRUE(op->AllowsCustomParameterEditing(110));
    EXPECT_FALSE(op->AllowsCustomParameterEditing(111));
    EXPECT_FALSE(other->AllowsCustomParameterEditing(110));
    HOST_set_gmc_custom_parameters_editable(op, 110, false);
    EXPECT_FALSE(op->AllowsCustomParameterEditing(110));
    // Type 111 is left switched on so that the reset has something to clear; 110 is already off
    // and would prove nothing.
    HOST_set_gmc_custom_parameters_editable(op, 111, true);
    HOST_reset();
    mtest::Fixture g;
    auto* again = g.make_operation<Cam::GmcOp>("GMC", g.group("G"));
    EXPECT_FALSE(again->AllowsCustomParameterEditing(111));
}

TEST(GmcCustomParametersHost, TheCaseKeepingNameCheckAnswersAsTheNameCheck)
{
    // The two checks are compared with each other, so the test doesn't fix which code each name
    // gets.
    for (const char* name : {"Feed_1", "", "has space", "x.y-z"})
        EXPECT_EQ(CAM_name_validate_no_uc(0, name, 0), CAM_name_validate(0, name, 0)) << name;
    EXPECT_EQ(CAM_name_validate_no_uc(0, "Feed", 0), CAM_NAME_OK);
    EXPECT_EQ(CAM_name_validate_no_uc(0, nullptr, 0), CAM_NAME_EMPTY);
    // The same name passed just above, so the new answer comes from this refusal alone. The order
    // of the two checks matters.
    HOST_refuse_name("Feed", CAM_NAME_TOO_LONG);
    EXPECT_EQ(CAM_name_validate_no_uc(0, "Feed", 0), CAM_NAME_TOO_LONG);
}

} // namespace
